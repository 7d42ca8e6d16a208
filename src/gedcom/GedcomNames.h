#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace GedcomNames {

// A slash typed in a name ("Ann /Smith/", "AC/DC") cannot stand in a NAME value,
// where slashes mark the surname, and GEDCOM has no escape for it: it is written
// as U+2215 DIVISION SLASH, which other programs show as a slash, and read back
// as a slash.
inline constexpr char16_t writtenSlash = 0x2215;

// A name part as written into a NAME value: its slashes as writtenSlash.
QString namePart(QStringView part);

// A NAME value as people read it: "John /Smith/ Jr." -> "John Smith Jr." Every
// slash is a blank, runs of blanks and tabs are one blank, "@@" is one "@", a
// writtenSlash is a slash.
QString clean(QStringView value);

// The year of a GEDCOM date: the first date of a range or period, whatever its
// qualifier (ABT, BEF, AFT, CAL, EST, INT); B.C. years are negative. Dates in the
// French Republican and Hebrew calendars are moved to the common era's years.
std::optional<int> year(QStringView date);

} // namespace GedcomNames
