#include "core/FamilyRecord.h"

void FamilyRecord::addSiblingCell()
{
    kinvoraVal.insert(6 + sibling, QString());
    ++sibling;
}

bool FamilyRecord::isRemovableRow(qint64 row) const
{
    const bool laterSibling = row >= 7 && row <= 5 + sibling;
    const bool laterChild = isMarried() && row >= 9 + sibling && row <= 7 + sibling + child;
    return laterSibling || laterChild;
}

bool FamilyRecord::removeCell(qint64 row)
{
    if (!isRemovableRow(row))
        return false;
    if (row > 6 + sibling)
        --child;
    else
        --sibling;
    kinvoraVal.removeAt(row);
    return true;
}

void FamilyRecord::toggleMarried()
{
    if (child == 0) {
        child = 1;
        kinvoraVal.insert(kinvoraVal.size() - 1, QString());
        kinvoraVal.insert(kinvoraVal.size() - 1, QString());
        return;
    }
    while (child > 0) {
        kinvoraVal.removeAt(8 + sibling);
        --child;
    }
    kinvoraVal.removeAt(7 + sibling);
}

void FamilyRecord::addChildCell()
{
    if (!isMarried())
        return;
    kinvoraVal.insert(sibling + 9 + child, QString());
    ++child;
}

bool FamilyRecord::isNameRow(qint64 row) const
{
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
    const qint64 expected = child == 0 ? sibling + 8 : sibling + 9 + child;
    if (kinvoraVal.size() != expected)
        return false;
    if (!kinvoraVal[fatherSiblingRow].isEmpty() || !kinvoraVal[marriedRow()].isEmpty()
        || !kinvoraVal[buttonRow()].isEmpty())
        return false;
    if (finalArraySibling.size() > 4)
        return false;
    for (const QStringList& entry : finalArraySibling) {
        if (!UncleEntry::isWellFormed(entry))
            return false;
    }
    return true;
}

namespace UncleEntry {

QStringList make() { return { QString(), QString() }; }

bool isMarried(const QStringList& entry) { return entry.size() > 2; }

void toggleMarried(QStringList& entry)
{
    if (entry.size() == 2) {
        entry.insert(2, QString());
        entry.append(QString());
        return;
    }
    while (entry.size() > 2)
        entry.removeAt(2);
}

bool addCousin(QStringList& entry)
{
    if (entry.size() >= maxLength || !isMarried(entry))
        return false;
    entry.append(QString());
    return true;
}

bool removeCousin(QStringList& entry, qsizetype index)
{
    if (index < 4 || index >= entry.size())
        return false;
    entry.removeAt(index);
    return true;
}

bool isWellFormed(const QStringList& entry)
{
    const bool shapeOk = entry.size() == 2 || (entry.size() >= 4 && entry.size() <= maxLength);
    return shapeOk && entry[1].isEmpty();
}

} // namespace UncleEntry
