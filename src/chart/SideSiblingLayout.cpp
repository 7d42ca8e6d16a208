/*
 * Turns uncle and aunt records into entries and lays them out outward from an anchor box on the
 * parents' level. entriesOf filters the records and gives each person a key. build walks the
 * entries in order, placing each own box, an optional spouse box further out, and the cousins on a
 * lower row. It does this through addPerson, which adds a box, its photo button and its caption.
 * Two running distances carry state from one entry to the next: where the next box may start, and
 * the outermost cousin that the next family must stay clear of.
 */
#include "chart/SideSiblingLayout.h"

#include "chart/ChartGeometry.h"
#include "core/RecordLayout.h"

#include <algorithm>

using namespace ChartGeometry;

SideSiblingLayout::SideSiblingLayout(ChartBuildState& state)
    : m_state(state)
{
}

QList<SideSiblingLayout::Entry> SideSiblingLayout::entriesOf(
    const QList<QStringList>& records, const std::function<QString(qsizetype, qsizetype)>& keyOf)
{
    using namespace RecordLayout;
    QList<Entry> entries;
    // Records past maxUncles are dropped. j stays the record's own index, so keyOf still points at
    // the right record even when earlier records were skipped.
    for (qsizetype j = 0; j < records.size() && j < maxUncles; ++j) {
        const QStringList& record = records[j];
        // Nobody to draw (an entry the forms would refuse).
        if (record.value(uncleNameIndex).isEmpty())
            continue;
        Entry entry;
        entry.own = { record[uncleNameIndex], keyOf(j, uncleNameIndex) };
        if (!record.value(uncleSpouseIndex).isEmpty())
            entry.spouse = { record[uncleSpouseIndex], keyOf(j, uncleSpouseIndex) };
        // Only cousin slots inside the record and within the first maxCousins are read. Empty
        // slots are skipped without closing the gap, so each key still carries the slot index k.
        for (qsizetype k = firstCousinIndex; k < record.size() && k < firstCousinIndex + maxCousins; ++k) {
            if (!record[k].isEmpty())
                entry.cousins.append({ record[k], keyOf(j, k) });
        }
        entries.append(entry);
    }
    return entries;
}

ViewId SideSiblingLayout::addPerson(qint64 boxTag, qint64 buttonTag, QPointF center, const Person& person)
{
    SceneView box = ChartBuildState::personBox(boxTag, person.key);
    box.center = center;
    // The box is added first and the button and caption after it, so both stack above the box.
    // Only the box id is returned.
    const ViewId id = m_state.canvas.addView(std::move(box));
    m_state.canvas.addView(ChartBuildState::photoButton(buttonTag, center, person.key));
    m_state.canvas.addView(ChartBuildState::caption(center, person.name, person.key));
    return id;
}

SideSiblingLayout::Result SideSiblingLayout::build(
    const QList<Entry>& entries, const Placement& placement, const Tags& tags)
{
    SceneCanvas& canvas = m_state.canvas;
    const SceneView* anchor = canvas.view(placement.anchor);
    Result result;
    if (!anchor || entries.isEmpty())
        return result;
    const double d = placement.direction;
    const QPointF origin = anchor->center;
    const double levelY = origin.y();
    // Distances below are measured outward from the anchor: x = origin.x + d * u.
    const auto xAt = [&](double u) { return origin.x() + d * u; };

    double nextBox = placement.firstBoxOffset;
    double cousinsClearOf = placement.innerLimit;
    // Both counters run across all entries, so each tag function gets consecutive indices 0, 1, 2,
    // … over the whole side, not per family.
    qint64 boxIndex = 0;
    qint64 cousinIndex = 0;
    for (const Entry& entry : entries) {
        const bool married = !entry.spouse.name.isEmpty();
        const qint64 c = qint64(entry.cousins.size());
        const double halfGroup = c > 0 ? (c - 1) * cousinSpacing / 2 : 0;
        // The couple's line comes down between the two; a single parent's from below the box.
        const double dropOffset = married ? boxSide : 0;
        double own = nextBox;
        // Pushes the box out so that the first cousin, at own + dropOffset - halfGroup, lands at
        // least cousinSpacing beyond the previous family's last cousin. Example: three cousins,
        // unmarried, limit L: halfGroup is 110, so own ≥ L + 220 and the first cousin sits at own
        // - 110 ≥ L + 110.
        if (c > 0)
            own = std::max(own, cousinsClearOf + cousinSpacing + halfGroup - dropOffset);
        addPerson(tags.box(boxIndex), tags.button(boxIndex), QPointF(xAt(own), levelY), entry.own);
        ++boxIndex;
        // Up to the bar that joins the brothers and sisters.
        canvas.addConnector(QRectF(xAt(own), levelY - uncleUpLineLength, lineWidth, uncleUpLineLength));
        if (married) {
            const double spouse = own + levelSpacing;
            addPerson(tags.box(boxIndex), tags.button(boxIndex), QPointF(xAt(spouse), levelY), entry.spouse);
            ++boxIndex;
            canvas.addConnector(QRectF(std::min(xAt(own), xAt(spouse)), levelY, levelSpacing, lineWidth));
        }
        // The next entry starts one level further out, or two when a spouse box took the next
        // slot.
        nextBox = own + (married ? 2 : 1) * levelSpacing;
        result.any = true;
        // Entries only move outward, so the last own box written here is the outermost one.
        result.outermostOwnX = xAt(own);
        if (c == 0)
            continue;

        const double drop = own + dropOffset;
        const double barY = placement.cousinRowY - upLineLength;
        canvas.addConnector(QRectF(xAt(drop), levelY, lineWidth, barY - levelY));
        double first = drop - halfGroup;
        double last = drop + halfGroup;
        for (qint64 i = 0; i < c; ++i) {
            const double u = first + i * cousinSpacing;
            const QPointF center(xAt(u), placement.cousinRowY);
            addPerson(tags.cousinBox(cousinIndex), tags.cousinButton(cousinIndex), center, entry.cousins[i]);
            ++cousinIndex;
            canvas.addConnector(QRectF(center.x(), barY, lineWidth, upLineLength));
        }
        if (c >= 2) {
            const double left = std::min(xAt(first), xAt(last));
            // Taking the left end and an absolute width keeps the rect's width positive when the
            // side grows to the left.
            canvas.addConnector(QRectF(left, barY, std::abs(xAt(last) - xAt(first)), lineWidth));
        }
        // Distances are outward, so last is this family's outermost cousin, the limit the next
        // family must clear.
        cousinsClearOf = last;
    }
    return result;
}
