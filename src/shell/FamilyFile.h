#pragma once

#include "chart/ChartBuilder.h"
#include "core/BackgroundCatalog.h"
#include "core/ChartScene.h"
#include "core/ChartSettings.h"
#include "core/FamilyRecord.h"
#include "core/LifeYears.h"
#include "core/MotherSide.h"
#include "core/Result.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class PhotoBudget;

// A family written as JSON (the command line's input), turned into the family
// record through the same operations the entry forms use, and checked with the
// forms' own rules.
struct FamilyFile {
    FamilyRecord record;
    MotherSide motherSide;
    QString background = BackgroundCatalog::initialChoice;
    // Person key ("record/<row>", "uncle/<j>/<index>" or "maternal/...", as the chart's views name
    // their person) to the photo's path, resolved against the file's folder.
    // In the order the file names them.
    QList<std::pair<QString, QString>> photoPaths;
    // Person key -> the birth and death the file gives them.
    QHash<QString, LifeDates> lifeDates;
    ChartSettings settings;
    QHash<QString, QImage> photos; // filled by loadPhotos()
    // Photos read but damaged (a JPEG cut short), one line each; filled by loadPhotos().
    QStringList photoWarnings;

    ChartInput chartInput() const;
    // Puts each loaded photo into the photo button of its person.
    void putPhotosInto(ChartScene& scene) const;
    // Puts each person's life years into their caption, and the settings into the scene.
    void putLifeYearsInto(ChartScene& scene) const;
    // Reads every photo the file names, each file once however many names lead to
    // it, all of them within one chart's photo budget; the first that fails gives
    // the message. Without a budget, a chart's usual one.
    Result<void> loadPhotos(int maxSide = 0, PhotoBudget* budget = nullptr);
};

using FamilyFileError = ReadError;

using FamilyFileResult = Result<FamilyFile, FamilyFileError>;

namespace FamilyFileReader {

// Larger files are refused unread: a family of that size is not a family.
inline constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;

FamilyFileResult parse(const QByteArray& json, const QDir& baseDir);
FamilyFileResult read(const QString& path);

} // namespace FamilyFileReader
