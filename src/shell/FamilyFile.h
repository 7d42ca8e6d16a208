#pragma once

#include "chart/ChartBuilder.h"
#include "core/FamilyDocument.h"
#include "core/Result.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class PhotoBudget;

// A family written as JSON (the command line's input), turned into the family
// document through the same operations the entry forms use, and checked with the
// forms' own rules. Besides the family itself it holds only what reading the file
// needs: where its photos are, and what went wrong reading them.
struct FamilyFile {
    // The people, background and settings; life dates and, once loaded, photos go in
    // through the document's setters, so they carry the name and place they were given for.
    FamilyDocument family;
    // Person key ("record/<row>", "uncle/<j>/<index>" or "maternal/...", as the chart's views name
    // their person) to the photo's path, resolved against the file's folder.
    // In the order the file names them.
    QList<std::pair<QString, QString>> photoPaths;
    // Photos read but damaged (a JPEG cut short), one line each; filled by loadPhotos().
    QStringList photoWarnings;

    ChartInput chartInput() const;
    // Reads every photo the file names into the family, each file once however many
    // names lead to it, all of them within one chart's photo budget; the first that
    // fails gives the message. Without a budget, a chart's usual one.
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
