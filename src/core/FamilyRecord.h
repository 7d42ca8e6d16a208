#pragma once

#include "core/RecordLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

// The family as the two entry forms collect it: positional, one entry per row of
// the main form (the layout is in RecordLayout.h). Row index == index in kinvoraVal
// == tag of the row's text field.
//
// Invariants: S >= 1; C == 0 (not married) or C >= 1; size is
// RecordLayout::rowCount(S, C); the father's-siblings, married and button rows are
// empty; at most RecordLayout::maxUncles well-formed uncle/aunt entries.
struct FamilyRecord {
    QStringList kinvoraVal = QStringList(RecordLayout::rowCount(1, 0), QString());
    QList<QStringList> finalArraySibling;
    qint64 sibling = 1;
    qint64 child = 0;

    static constexpr int selfRow = RecordLayout::selfRow;
    static constexpr int fatherRow = RecordLayout::fatherRow;
    static constexpr int fatherSiblingRow = RecordLayout::fatherSiblingRow;
    static constexpr int motherRow = RecordLayout::motherRow;
    static constexpr int grandFatherRow = RecordLayout::grandFatherRow;
    static constexpr int grandMotherRow = RecordLayout::grandMotherRow;
    static constexpr int firstSiblingRow = RecordLayout::firstSiblingRow;

    qint64 marriedRow() const { return RecordLayout::marriedRow(sibling); }
    qint64 spouseRow() const { return RecordLayout::spouseRow(sibling); }
    qint64 firstChildRow() const { return RecordLayout::firstChildRow(sibling); }
    qint64 buttonRow() const { return kinvoraVal.size() - 1; }
    RecordLayout::Row rowAt(qint64 row) const
    {
        return RecordLayout::rowAt(row, sibling, child, kinvoraVal.size());
    }
    bool isMarried() const { return child >= 1; }

    // Operations of the main form's buttons.
    void addSiblingCell();
    // Grows the record to `siblings` brother/sister rows and, when married, `children`
    // child rows (one of each at least), as the buttons would. Brothers and sisters come
    // first, so each row lands just before the short tail and a large family is linear.
    void addRows(qsizetype siblings, bool married, qsizetype children);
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
// (4 to RecordLayout::maxUncleLength entries) when married.
namespace UncleEntry {

QStringList make();
bool isMarried(const QStringList& entry);
void toggleMarried(QStringList& entry);
// Refused (false) when the entry already holds RecordLayout::maxCousins cousins.
bool addCousin(QStringList& entry);
// Removes a cousin after the first (index firstCousinIndex + 1 or more); other indexes are refused.
bool removeCousin(QStringList& entry, qsizetype index);
bool isWellFormed(const QStringList& entry);
} // namespace UncleEntry
