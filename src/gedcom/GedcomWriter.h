#pragma once

#include "core/FamilyRecord.h"
#include "core/LifeYears.h"
#include "core/MotherSide.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

// Writes a family as GEDCOM 5.5.1 in UTF-8: a person for every name row, a family
// for every couple with their children, sexes where the role tells them, photos as
// OBJE FILE links. The importer reads it back into the same family.
namespace GedcomWriter {

struct Options {
    QDate date; // the header's DATE; none written when null
    QString version = QStringLiteral("0.1.0"); // of this program, in SOUR VERS
    // Person key (as PersonKey names people) -> the photo's path as it is to be written.
    QHash<QString, QString> photos;
    // Person key -> birth and death, written as BIRT and DEAT dates as they are given.
    QHash<QString, LifeDates> lifeDates;
    // The mother's parents and her brothers and sisters, written after everyone else so
    // a family without them comes out as it always did.
    MotherSide motherSide;
};

QByteArray write(const FamilyRecord& record, const Options& options);

} // namespace GedcomWriter
