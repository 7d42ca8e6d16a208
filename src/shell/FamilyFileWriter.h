#pragma once

#include "core/ChartSettings.h"
#include "core/FamilyDocument.h"
#include "core/FamilyRecord.h"
#include "core/LifeYears.h"
#include "core/MotherSide.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Writes a family as a family file (the JSON the command line and "Open family…"
// read), fields in the order people read them. Reading it back gives the same record.
namespace FamilyFileWriter {

// What a family carries besides its people: their life dates (person key -> dates)
// and the chart's settings, written only when they are not the defaults so a family
// without them is written exactly as before.
struct Extras {
    QHash<QString, LifeDates> lifeDates;
    ChartSettings settings;
};

// The dates of the people still in the document, and its settings.
Extras extrasOf(const FamilyDocument& document);

// photos: person key (as PersonKey names people) -> the path to write, relative
// to the family file's folder.
// A family without the mother's side is written exactly as before she had one.
QByteArray toJson(const FamilyRecord& record, const QString& background,
    const QHash<QString, QString>& photos = {}, const MotherSide& motherSide = {}, const Extras& extras = {});

// The whole document: its people, background, the dates of the people still in it and
// its settings; photos as above.
QByteArray toJson(const FamilyDocument& document, const QHash<QString, QString>& photos);

} // namespace FamilyFileWriter
