#pragma once

#include <QString>
#include <QtGlobal>

// Where everything sits in the family record, stated once. The main form's rows, the
// chart's split of the record, the family file and the forms' limits all read it
// here, so adding a row or changing a limit is one edit.
//
// Main form (kinvoraVal), S brothers/sisters (S >= 1) and C children (C == 0: not married):
//
//   0 self, 1 father, 2 father's-siblings row (always ""), 3 mother,
//   4 grandfather, 5 grandmother, 6..5+S brothers/sisters, 6+S married row (""),
//   when married: 7+S spouse, 8+S..7+S+C children; last: button row ("").
//
// An uncle or aunt (one entry of finalArraySibling):
//
//   0 name, 1 married flag (always ""), when married: 2 spouse, 3.. cousins.
namespace RecordLayout {

inline constexpr int selfRow = 0;
inline constexpr int fatherRow = 1;
inline constexpr int fatherSiblingRow = 2;
inline constexpr int motherRow = 3;
inline constexpr int grandFatherRow = 4;
inline constexpr int grandMotherRow = 5;
inline constexpr int firstSiblingRow = 6;

constexpr qint64 lastSiblingRow(qint64 siblings)
{
    return firstSiblingRow + siblings - 1;
}
constexpr qint64 marriedRow(qint64 siblings)
{
    return firstSiblingRow + siblings;
}
constexpr qint64 spouseRow(qint64 siblings)
{
    return marriedRow(siblings) + 1;
}
constexpr qint64 firstChildRow(qint64 siblings)
{
    return marriedRow(siblings) + 2;
}
constexpr qint64 lastChildRow(qint64 siblings, qint64 children)
{
    return firstChildRow(siblings) + children - 1;
}
// Rows of a record with S brothers/sisters and C children, the button row included.
constexpr qint64 rowCount(qint64 siblings, qint64 children)
{
    return children == 0 ? marriedRow(siblings) + 2 : lastChildRow(siblings, children) + 2;
}

// What a row of the main form holds.
enum class Row {
    Self,
    Father,
    FatherSiblings,
    Mother,
    GrandFather,
    GrandMother,
    Sibling,
    Married,
    Spouse,
    Child,
    Button,
    None, // past the children of a record that is not married (only a malformed record has it)
};

// The row at `row` of a record of `rowCount` entries holding S brothers/sisters and C
// children (C == 0: not married). The last row is always the button row.
Row rowAt(qint64 row, qint64 siblings, qint64 children, qint64 rowCount);

// Uncle and aunt entries.
inline constexpr int maxUncles = 4;
inline constexpr int maxCousins = 4;
inline constexpr int uncleNameIndex = 0;
inline constexpr int uncleMarriedIndex = 1;
inline constexpr int uncleSpouseIndex = 2;
inline constexpr int firstCousinIndex = 3;
inline constexpr qsizetype unmarriedUncleLength = 2;
inline constexpr qsizetype maxUncleLength = firstCousinIndex + maxCousins;

} // namespace RecordLayout

// Reuse identifiers of the forms' cells: each is also the name of its cell class and
// of the cell's .ui layout.
namespace CellIdentifier {
inline const QString tableViewCell = QStringLiteral("tableViewCell");
inline const QString removableTableCell = QStringLiteral("RemovableTableCell");
inline const QString tableMarriedCell = QStringLiteral("TableMarriedCell");
inline const QString buttonTableViewCell = QStringLiteral("ButtonTableViewCell");
} // namespace CellIdentifier
