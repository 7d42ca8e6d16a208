/*
 * Derives the chart model in passes that fill the model's own fields. splitRecord sorts each
 * record position into a chart level, the user's generation or the children.
 * summarizeFatherSiblings builds one summary and the cousin name lists per father's sibling.
 * computeSides and computeCousinCounts then sum boxes and cousins per side from those summaries,
 * so they must run after it.
 */
#include "chart/ChartModel.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"

#include <algorithm>
#include <tuple>

using namespace RecordLayout;

void ChartModel::splitRecord()
{
    // Each position's row is judged against the sibling count as handed over, before the loop
    // below may lower sibling.
    const qint64 s = sibling;
    kinvoraLevel.reserve(kinvoraArr.size());
    for (qsizetype p = 0; p < kinvoraArr.size(); ++p) {
        const Row row = rowAt(p, s, child, kinvoraArr.size());
        // Father's sibling rows get no level entry, so an entry's index in kinvoraLevel can differ
        // from its record index; position keeps the latter.
        if (row == Row::FatherSiblings)
            continue;
        const QString& name = kinvoraArr[p];
        const bool filled = !name.isEmpty();
        const QString person = filled ? PersonKey::record(p) : QString();
        // Level 0 (not drawn): unnamed people, the married and the button rows.
        int level = 0;
        // Only named positions get a level; an empty one still gets an entry, at level 0 and with
        // an empty person key.
        if (filled) {
            switch (row) {
            case Row::GrandFather:
            case Row::GrandMother:
                ++level1;
                level = 1;
                break;
            case Row::Father:
            case Row::Mother:
                ++level2;
                level = 2;
                break;
            // A named spouse sets wife and falls through, so the spouse's name joins the user's
            // generation on level 3.
            case Row::Spouse:
                wife = 1;
                [[fallthrough]];
            case Row::Self:
            case Row::Sibling:
                kinvoraSibling.append(name);
                kinvoraSiblingPerson.append(person);
                level = 3;
                break;
            case Row::Child:
                kinvoraChild.append(name);
                kinvoraChildPerson.append(person);
                level = 4;
                break;
            default:
                break;
            }
        }
        if (p == firstSiblingRow && !filled)
            --sibling;
        kinvoraLevel.append(LevelEntry { name, level, p, person });
    }
    // Afterwards sibling also counts the spouse (wife is 0 or 1) plus one; e.g. 2 handed over,
    // first sibling row filled and a spouse named gives 4.
    sibling = sibling + wife + 1;
}

qsizetype ChartModel::fatherSiblingCount() const
{
    // With more entries than maxUncles, only the first maxUncles are summarized or drawn.
    return std::min<qsizetype>(fatherSibling.size(), maxUncles);
}

void ChartModel::summarizeFatherSiblings()
{
    const qsizetype n = fatherSiblingCount();
    for (qsizetype j = 0; j < n; ++j) {
        const QStringList& entry = fatherSibling[j];
        // Side rule, the same as isLeftSide: with two siblings only the first is on the left,
        // otherwise the first two are; e.g. three gives j 0 and 1 left and 2 right.
        const bool left = n == 2 ? j == 0 : j <= 1;
        for (qsizetype k = 0; k < entry.size(); ++k) {
            // The married slot is skipped; being married is read from a named spouse instead.
            if (k == uncleMarriedIndex)
                continue;
            const QString& name = entry[k];
            if (name.isEmpty())
                continue;
            // Name and spouse become level-2 boxes; fatherSib is not reset here, so it totals them
            // over all siblings.
            if (k == uncleNameIndex || k == uncleSpouseIndex) {
                FatherlevelSibling.append(name);
                FatherlevelSiblingPerson.append(PersonKey::uncle(j, k));
                ++fatherSib;
                if (k == uncleSpouseIndex)
                    fatherSibMarried = 1;
                continue;
            }
            // Every other named slot is a cousin, listed on its parent's side in summary order, so
            // each side's list starts with the cousins of the sibling nearest the parents.
            ++fatherSibchild;
            (left ? Fatherleftchild : FatherRightChild).append(name);
            (left ? FatherleftchildPerson : FatherRightChildPerson).append(PersonKey::uncle(j, k));
        }
        // The per-sibling counters are stored in the summary and reset, so the next sibling starts
        // from zero; dictFatherSib keeps only the last summary.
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

// Takes the per-sibling count as a pointer to a const member function, so one loop serves boxes
// and cousins; e.g. three summaries, the first married, give 3 boxes left (2 + 1) and 1 right.
std::pair<qint64, qint64> ChartModel::sumBySide(qint64 (ChartModel::*perSibling)(qsizetype) const) const
{
    const qsizetype n = finalDictArray.size();
    if (n < 1 || n > maxUncles)
        return { 0, 0 };
    qint64 left = 0;
    qint64 right = 0;
    for (qsizetype j = 0; j < n; ++j)
        (isLeftSide(j) ? left : right) += (this->*perSibling)(j);
    return { left, right };
}

void ChartModel::computeSides()
{
    std::tie(fatherleft, fatherright) = sumBySide(&ChartModel::boxesOf);
}

void ChartModel::computeCousinCounts()
{
    std::tie(fatherSibLeftChild, fatherSibRightChild) = sumBySide(&ChartModel::childOf);
}
