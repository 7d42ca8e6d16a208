#pragma once

#include "core/FamilyRecord.h"
#include "core/LifeYears.h"
#include "core/MotherSide.h"
#include "gedcom/GedcomData.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// One person's family out of a GEDCOM file, as the entry forms hold it.
struct GedcomImport {
    FamilyRecord record;
    // The mother's parents and her brothers and sisters, mapped as the father's are.
    MotherSide motherSide;
    // Person key (as PersonKey names people) -> the photo's FILE, as written in the file.
    QList<std::pair<QString, QString>> photos;
    // Person key -> the years of the person's first BIRT and DEAT dates.
    QHash<QString, LifeDates> lifeDates;
    // What was left out, which family was taken, what was filled in: for the user.
    QStringList notes;
};

namespace GedcomFamilyMapper {

// The name written where the forms need one and the file has none.
inline const QString unknownName = QStringLiteral("Unknown");

// The family of data.individuals()[person]. The result always passes the forms'
// rules: where a required name is missing, "Unknown" stands in, with a note.
GedcomImport map(const GedcomData& data, qsizetype person);

} // namespace GedcomFamilyMapper
