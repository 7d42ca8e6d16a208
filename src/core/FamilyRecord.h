#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The family as the two entry forms collect it: positional, one entry per row of
// the main form. Row index == index in kinvoraVal == tag of the row's text field.
//
//   0 self, 1 father, 2 (father's-siblings row, always ""), 3 mother,
//   4 grandfather, 5 grandmother, 6..5+S brothers/sisters, 6+S married row (""),
//   when married: 7+S spouse, 8+S..7+S+C children; last: button row ("").
//
// Invariants: S >= 1; C == 0 (not married) or C >= 1; size is S + 8 when C == 0
// and S + 9 + C otherwise; entries 2, 6+S and the last are empty.
struct FamilyRecord {
    QStringList kinvoraVal = QStringList(9, QString());
    QList<QStringList> finalArraySibling;
    qint64 sibling = 1;
    qint64 child = 0;

    static constexpr int selfRow = 0;
    static constexpr int fatherRow = 1;
    static constexpr int fatherSiblingRow = 2;
    static constexpr int motherRow = 3;
    static constexpr int grandFatherRow = 4;
    static constexpr int grandMotherRow = 5;
    static constexpr int firstSiblingRow = 6;

    qint64 marriedRow() const { return 6 + sibling; }
    qint64 spouseRow() const { return 7 + sibling; }
    qint64 firstChildRow() const { return 8 + sibling; }
    qint64 buttonRow() const { return kinvoraVal.size() - 1; }
    bool isMarried() const { return child >= 1; }

    // Operations of the main form's buttons.
    void addSiblingCell();
    // Removes a removable brother/sister or child row; other rows are left alone
    // (returns false) so the invariants cannot be broken by a stray tag.
    bool removeCell(qint64 row);
    bool isRemovableRow(qint64 row) const;
    void toggleMarried();
    void addChildCell();
    // Writes a name into a name row; fixed empty rows and out-of-range rows are refused.
    bool setName(qint64 row, const QString& name);
    bool isNameRow(qint64 row) const;

    bool invariantsHold() const;
    bool operator==(const FamilyRecord&) const = default;
};

// One uncle or aunt: [name, ""] when unmarried; [name, "", spouse, cousin, ...]
// (4 to 7 entries) when married.
namespace UncleEntry {
constexpr int maxCousins = 4;
constexpr qsizetype maxLength = 3 + maxCousins;

QStringList make();
bool isMarried(const QStringList& entry);
void toggleMarried(QStringList& entry);
// Refused (false) when the entry already holds four cousins.
bool addCousin(QStringList& entry);
// Removes the cousin at index (4 or more); other indexes are refused.
bool removeCousin(QStringList& entry, qsizetype index);
bool isWellFormed(const QStringList& entry);
} // namespace UncleEntry
