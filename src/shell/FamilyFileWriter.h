#pragma once

#include "core/FamilyRecord.h"
#include "core/MotherSide.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Writes a family as a family file (the JSON the command line and "Open family…"
// read), fields in the order people read them. Reading it back gives the same record.
namespace FamilyFileWriter {

// photos: person key (as PersonKey names people) -> the path to write, relative
// to the family file's folder.
// A family without the mother's side is written exactly as before she had one.
QByteArray toJson(const FamilyRecord& record, const QString& background, const QHash<QString, QString>& photos = {},
    const MotherSide& motherSide = {});

} // namespace FamilyFileWriter
