/*
 * Edits the family record's list of main-form rows and its uncle/aunt entries, keeping the counts
 * sibling and child in step with the list. Each edit inserts or removes list items at positions
 * that RecordLayout computes from the current counts, so a count must change in the same step as
 * the list. invariantsHold checks the whole shape afterwards, and the UncleEntry functions keep
 * one uncle or aunt entry in shape.
 */
#include "core/FamilyRecord.h"

using namespace RecordLayout;

void FamilyRecord::addSiblingCell()
{
    // The new empty row goes at the current married row, so it becomes the last brother/sister
    // row; sibling is raised after the insert because marriedRow() is computed from it.
    kinvoraVal.insert(marriedRow(), QString());
    ++sibling;
}

void FamilyRecord::addRows(qsizetype siblings, bool married, qsizetype children)
{
    while (sibling < siblings)
        addSiblingCell();
    if (!married)
        return;
    // A record that is not married gets its spouse and first child rows here, with child set to 1,
    // so the loop below only adds the further children.
    if (!isMarried())
        toggleMarried();
    while (child < children)
        addChildCell();
}

bool FamilyRecord::isRemovableRow(qint64 row) const
{
    // The first brother/sister and the first child stay: their rows hold the add buttons.
    const bool laterSibling = row > firstSiblingRow && row <= lastSiblingRow(sibling);
    const bool laterChild = isMarried() && row > firstChildRow() && row <= lastChildRow(sibling, child);
    return laterSibling || laterChild;
}

bool FamilyRecord::removeCell(qint64 row)
{
    if (!isRemovableRow(row))
        return false;
    // Rows past the married row are child rows and the rest are brother/sister rows; the matching
    // count drops so the layout computed from it fits the shorter list.
    if (row > marriedRow())
        --child;
    else
        --sibling;
    kinvoraVal.removeAt(row);
    return true;
}

void FamilyRecord::toggleMarried()
{
    // Not married: child becomes 1 and two empty rows are inserted just before the last (button)
    // row, first the spouse row and then the first child row.
    if (child == 0) {
        child = 1;
        kinvoraVal.insert(kinvoraVal.size() - 1, QString());
        kinvoraVal.insert(kinvoraVal.size() - 1, QString());
        return;
    }
    // Married: child rows are removed one at a time at the first child row, so each later one
    // slides down into it; then the spouse row goes and child ends at 0.
    while (child > 0) {
        kinvoraVal.removeAt(firstChildRow());
        --child;
    }
    kinvoraVal.removeAt(spouseRow());
}

void FamilyRecord::addChildCell()
{
    if (!isMarried())
        return;
    // The new row goes right after the last child row; nothing happens when not married, as there
    // is no child row to follow.
    kinvoraVal.insert(lastChildRow(sibling, child) + 1, QString());
    ++child;
}

bool FamilyRecord::isNameRow(qint64 row) const
{
    // Rows from 0 up to, but not including, the button row count, except the two fixed empty rows.
    return row >= 0 && row < buttonRow() && row != fatherSiblingRow && row != marriedRow();
}

bool FamilyRecord::setName(qint64 row, const QString& name)
{
    if (!isNameRow(row))
        return false;
    kinvoraVal[row] = name;
    return true;
}

bool FamilyRecord::invariantsHold() const
{
    if (sibling < 1 || child < 0)
        return false;
    if (kinvoraVal.size() != rowCount(sibling, child))
        return false;
    if (!kinvoraVal[fatherSiblingRow].isEmpty() || !kinvoraVal[marriedRow()].isEmpty()
        || !kinvoraVal[buttonRow()].isEmpty())
        return false;
    if (finalArraySibling.size() > maxUncles)
        return false;
    for (const QStringList& entry : finalArraySibling) {
        if (!UncleEntry::isWellFormed(entry))
            return false;
    }
    return true;
}

namespace UncleEntry {

QStringList make()
{
    return QStringList(unmarriedUncleLength, QString());
}

bool isMarried(const QStringList& entry)
{
    return entry.size() > unmarriedUncleLength;
}

void toggleMarried(QStringList& entry)
{
    // Married: the spouse and the first cousin's rows appear; unmarried: both go, with every cousin.
    if (!isMarried(entry)) {
        entry.insert(uncleSpouseIndex, QString());
        entry.insert(firstCousinIndex, QString());
        return;
    }
    entry.resize(unmarriedUncleLength);
}

bool addCousin(QStringList& entry)
{
    // A cousin is appended only to a married entry, and never past maxUncleLength items.
    if (entry.size() >= maxUncleLength || !isMarried(entry))
        return false;
    entry.append(QString());
    return true;
}

bool removeCousin(QStringList& entry, qsizetype index)
{
    // The first cousin stays, as the first child row does in the main form; the index must also
    // lie inside the entry.
    if (index <= firstCousinIndex || index >= entry.size())
        return false;
    entry.removeAt(index);
    return true;
}

bool isWellFormed(const QStringList& entry)
{
    // Either exactly the unmarried length, or long enough to hold the first cousin and no longer
    // than the limit; in both shapes the item at uncleMarriedIndex must be empty.
    const bool shapeOk = entry.size() == unmarriedUncleLength
        || (entry.size() > firstCousinIndex && entry.size() <= maxUncleLength);
    return shapeOk && entry[uncleMarriedIndex].isEmpty();
}

} // namespace UncleEntry
