#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace GedcomNames {

// A NAME value as people read it: "John /Smith/ Jr." -> "John Smith Jr." Every
// slash is a blank, runs of blanks and tabs are one blank, "@@" is one "@".
QString clean(QStringView value);

// The year of a GEDCOM date: the first date of a range or period, whatever its
// qualifier (ABT, BEF, AFT, CAL, EST, INT); B.C. years are negative. Dates in the
// French Republican and Hebrew calendars are moved to the common era's years.
std::optional<int> year(QStringView date);

} // namespace GedcomNames
