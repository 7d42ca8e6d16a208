#include "chart/ChartModel.h"
#include "core/PersonKey.h"

#include <tuple>

#include <algorithm>

QString ChartModel::recordPerson(qsizetype position) { return PersonKey::record(position); }

QString ChartModel::unclePerson(qsizetype j, qsizetype index) { return PersonKey::uncle(j, index); }

void ChartModel::splitRecord()
{
    const qint64 s = sibling;
    const qsizetype last = kinvoraArr.size() - 1;
    const bool married = child >= 1;
    kinvoraLevel.reserve(kinvoraArr.size());
    for (qsizetype p = 0; p < kinvoraArr.size(); ++p) {
        if (p == 2)
            continue;
        const QString& name = kinvoraArr[p];
        const bool filled = !name.isEmpty();
        const QString person = filled ? recordPerson(p) : QString();
        int level = 0;
        if (p == 0) {
            if (filled) {
                kinvoraSibling.append(name);
                kinvoraSiblingPerson.append(person);
                level = 3;
            }
        } else if (p == 1 || p == 3) {
            if (filled) {
                ++level2;
                level = 2;
            }
        } else if (p == 4 || p == 5) {
            if (filled) {
                ++level1;
                level = 1;
            }
        } else if (p == last) {
            level = 0; // the button row
        } else if (p <= 5 + s) {
            if (filled) {
                kinvoraSibling.append(name);
                kinvoraSiblingPerson.append(person);
                level = 3;
            }
        } else if (p == 6 + s) {
            level = 0; // the married toggle row
        } else if (married && p == 7 + s) {
            if (filled) {
                wife = 1;
                kinvoraSibling.append(name);
                kinvoraSiblingPerson.append(person);
                level = 3;
            }
        } else if (married) {
            if (filled) {
                kinvoraChild.append(name);
                kinvoraChildPerson.append(person);
                level = 4;
            }
        }
        if (p == 6 && !filled)
            --sibling;
        kinvoraLevel.append(LevelEntry { name, level, p, person });
    }
    sibling = sibling + wife + 1;
}

qsizetype ChartModel::fatherSiblingCount() const
{
    return std::min(fatherSibling.size(), maxFatherSiblings);
}

void ChartModel::summarizeFatherSiblings()
{
    const qsizetype n = fatherSiblingCount();
    for (qsizetype j = 0; j < n; ++j) {
        const QStringList& entry = fatherSibling[j];
        const bool left = n == 2 ? j == 0 : j <= 1;
        for (qsizetype k = 0; k < entry.size(); ++k) {
            if (k == 1)
                continue;
            const QString& name = entry[k];
            if (name.isEmpty())
                continue;
            if (k == 0 || k == 2) {
                FatherlevelSibling.append(name);
                FatherlevelSiblingPerson.append(unclePerson(j, k));
                ++fatherSib;
                if (k == 2)
                    fatherSibMarried = 1;
                continue;
            }
            ++fatherSibchild;
            (left ? Fatherleftchild : FatherRightChild).append(name);
            (left ? FatherleftchildPerson : FatherRightChildPerson).append(unclePerson(j, k));
        }
        fathersibTotalMarried += fatherSibMarried;
        dictFatherSib = FatherSiblingSummary { entry, fatherSibMarried, fatherSibchild };
        finalDictArray.append(dictFatherSib);
        fatherSibMarried = 0;
        fatherSibchild = 0;
    }
}

qint64 ChartModel::boxesOf(qsizetype j) const
{
    if (j < 0 || j >= finalDictArray.size())
        return 0;
    return finalDictArray[j].married == 1 ? 2 : 1;
}

qint64 ChartModel::childOf(qsizetype j) const
{
    return j >= 0 && j < finalDictArray.size() ? finalDictArray[j].child : 0;
}

qint64 ChartModel::marriedOf(qsizetype j) const
{
    return j >= 0 && j < finalDictArray.size() ? finalDictArray[j].married : 0;
}

bool ChartModel::isLeftSide(qsizetype j) const
{
    const qsizetype n = finalDictArray.size();
    if (n == 1)
        return true;
    return n == 2 ? j == 0 : j <= 1;
}

std::pair<qint64, qint64> ChartModel::sumBySide(qint64 (ChartModel::*perSibling)(qsizetype) const) const
{
    const qsizetype n = finalDictArray.size();
    if (n < 1 || n > 4)
        return { 0, 0 };
    qint64 left = 0;
    qint64 right = 0;
    for (qsizetype j = 0; j < n; ++j)
        (isLeftSide(j) ? left : right) += (this->*perSibling)(j);
    return { left, right };
}

void ChartModel::computeSides() { std::tie(fatherleft, fatherright) = sumBySide(&ChartModel::boxesOf); }

void ChartModel::computeCousinCounts()
{
    std::tie(fatherSibLeftChild, fatherSibRightChild) = sumBySide(&ChartModel::childOf);
}
