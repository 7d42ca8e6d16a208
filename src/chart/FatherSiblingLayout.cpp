/*
 * Places the father's siblings and their spouses as level-2 boxes beside the parents, joins them
 * by up-lines to a bar level with the father's, and hangs their children on the row below, grouped
 * per sibling. build runs the steps in order: side sums, boxes, connectors, cousin counts, then
 * each side's cousins. All work goes through the shared ChartBuildState: boxes are appended to
 * level2Boxes after the parents and cousins to the side's level-3 list, with tags added to the
 * matching model lists, so later steps find earlier boxes by index.
 */
#include "chart/FatherSiblingLayout.h"
#include "chart/ChartGeometry.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"

using namespace ChartGeometry;

FatherSiblingLayout::FatherSiblingLayout(ChartBuildState& state)
    : m_state(state)
    , m_builders(state)
{
}

void FatherSiblingLayout::build()
{
    ChartModel& model = m_state.model;
    // placeBoxes reads fatherleft and fatherright, so the side sums come first.
    model.computeSides();
    // Uncles and aunts hang from the father's line: without a parent box there is nothing to join them to.
    const bool drawn
        = !model.finalDictArray.isEmpty() && m_state.box(m_state.level2Boxes, 0) && model.level2 > 0;
    if (drawn) {
        placeBoxes();
        connectBoxes();
    }
    // Cousin counts are set even when nothing is drawn.
    model.computeCousinCounts();
    if (drawn) {
        placeCousins(true);
        placeCousins(false);
    }
}

// Persons in the order placeBoxes lays that side's boxes: per summary its own box, then the
// spouse's when married.
QStringList FatherSiblingLayout::boxPersons(bool leftSide) const
{
    const ChartModel& model = m_state.model;
    QStringList persons;
    for (qsizetype j = 0; j < model.finalDictArray.size(); ++j) {
        if (model.isLeftSide(j) != leftSide)
            continue;
        persons.append(PersonKey::uncle(j, RecordLayout::uncleNameIndex));
        if (model.marriedOf(j) == 1)
            persons.append(PersonKey::uncle(j, RecordLayout::uncleSpouseIndex));
    }
    return persons;
}

void FatherSiblingLayout::placeBoxes()
{
    ChartModel& model = m_state.model;
    SceneCanvas& canvas = m_state.canvas;
    const ViewId father = m_state.level2Boxes.front();
    const qint64 firstTag = model.kinvoraTreeLevel2.front();

    const QStringList leftPersons = boxPersons(true);
    ViewId before = father;
    // Each left box goes two box widths left of the one before, starting at the father, so a
    // spouse lies further out than its sibling; a missing person gives an empty key.
    for (qint64 k = 0; k < model.fatherleft; ++k) {
        const SceneView* q = canvas.view(before);
        SceneView box
            = ChartBuildState::personBox(firstTag + ChartTag::leftUncleBox + k, leftPersons.value(k));
        box.center = QPointF(q->center.x() - 2 * q->size.width(), q->center.y());
        before = canvas.addView(std::move(box));
        model.kinvoraTreeLevel2.append(firstTag + ChartTag::leftUncleBox + k);
        m_state.level2Boxes.push_back(before);
    }

    const QStringList rightPersons = boxPersons(false);
    const bool twoParents = model.level2 >= 2 && m_state.level2Boxes.size() >= 2;
    // The right side starts from the mother's box and tag when both parents are drawn, else from
    // the father's.
    const qint64 rightTag = twoParents ? model.kinvoraTreeLevel2[1] : firstTag;
    before = twoParents ? m_state.level2Boxes[1] : father;
    for (qint64 k = 0; k < model.fatherright; ++k) {
        const SceneView* q = canvas.view(before);
        SceneView box
            = ChartBuildState::personBox(rightTag + ChartTag::rightUncleBox + k, rightPersons.value(k));
        box.center = QPointF(q->center.x() + 2 * q->size.width(), q->center.y());
        before = canvas.addView(std::move(box));
        model.kinvoraTreeLevel2.append(rightTag + ChartTag::rightUncleBox + k);
        // Left boxes are appended before right ones, and left summaries are always the leading
        // ones, so box order follows summary order, which firstBoxIndexOf relies on.
        m_state.level2Boxes.push_back(before);
    }
}

// Parents come first, then one or two boxes per earlier summary; e.g. two parents, summary 0
// married, summary 1 single: summary 2 starts at 2 + 2 + 1 = 5.
qint64 FatherSiblingLayout::firstBoxIndexOf(qsizetype summary) const
{
    qint64 index = m_state.model.level2;
    for (qsizetype j = 0; j < summary; ++j)
        index += m_state.model.boxesOf(j);
    return index;
}

void FatherSiblingLayout::connectBoxes()
{
    ChartModel& model = m_state.model;
    SceneCanvas& canvas = m_state.canvas;
    const qsizetype n = model.finalDictArray.size();
    for (qsizetype j = 0; j < n; ++j) {
        // TMarried and TUnmaried count the summaries already handled, so this equals
        // firstBoxIndexOf(j) when both start at zero.
        const qint64 index = model.level2 + 2 * model.TMarried + model.TUnmaried;
        const ViewId ownId = m_state.boxId(m_state.level2Boxes, index);
        const SceneView* own = canvas.view(ownId);
        if (model.marriedOf(j) == 1) {
            const ViewId spouseId = m_state.boxId(m_state.level2Boxes, index + 1);
            const SceneView* spouse = canvas.view(spouseId);
            ++model.TMarried;
            if (own && spouse) {
                // On the left the spouse lies outside the sibling, on the right inside it; the
                // couple bar runs rightwards from the leftmost of the two.
                const SceneView* coupleLeft = model.isLeftSide(j) ? spouse : own;
                canvas.addConnector(
                    QRectF(coupleLeft->center.x(), coupleLeft->center.y(), levelSpacing, lineWidth));
                if (model.childOf(j) > 0) {
                    // The cousins' drop line starts one box side along the bar, midway between
                    // centres levelSpacing apart.
                    canvas.addConnector(QRectF(
                        coupleLeft->center.x() + boxSide, coupleLeft->center.y(), lineWidth, upLineLength));
                }
                canvas.bringSubviewToFront(ownId);
                canvas.bringSubviewToFront(spouseId);
            }
        } else {
            ++model.TUnmaried;
        }
        if (own)
            canvas.addConnector(QRectF(own->center.x(), own->center.y(), lineWidth, -uncleUpLineLength));
    }

    const SceneView* father = m_state.box(m_state.level2Boxes, 0);
    canvas.addConnector(
        QRectF(father->center.x(), father->center.y() - uncleUpLineLength, lineWidth, uncleUpLineLength));
    // The bar runs from the outermost left sibling (summary 1 with three or more, else 0) to the
    // outermost right one, or to the father when the only sibling is on the left.
    const SceneView* start = m_state.box(m_state.level2Boxes, firstBoxIndexOf(n >= 3 ? 1 : 0));
    const SceneView* end = n == 1 ? father : m_state.box(m_state.level2Boxes, firstBoxIndexOf(n - 1));
    if (!start || !end)
        return;
    model.connectionStartCor = start->center - QPointF(0, uncleUpLineLength);
    model.connectionEndCor = end->center - QPointF(0, uncleUpLineLength);
    canvas.addConnector(QRectF(model.connectionStartCor.x(), model.connectionStartCor.y(),
        model.connectionEndCor.x() - model.connectionStartCor.x(), lineWidth));
}

void FatherSiblingLayout::placeCousins(bool leftSide)
{
    ChartModel& model = m_state.model;
    SceneCanvas& canvas = m_state.canvas;
    const QStringList& names = leftSide ? model.Fatherleftchild : model.FatherRightChild;
    const QStringList& persons = leftSide ? model.FatherleftchildPerson : model.FatherRightChildPerson;
    QList<qint64>& tags = leftSide ? model.kinvoraTreeLevel3left : model.kinvoraTreeLevel3right;
    std::vector<ViewId>& boxes = leftSide ? m_state.level3leftBoxes : m_state.level3rightBoxes;
    const qsizetype n = model.finalDictArray.size();

    const qint64 firstLevel3Tag = model.kinvoraTreeLevel3.isEmpty() ? 0 : model.kinvoraTreeLevel3.front();
    // c counts the cousins of the sibling nearest the parents on this side: summary 0 on the left;
    // on the right summary 1 of two, summary 2 of three or more, none of one. These are the first
    // c names.
    const qint64 c
        = leftSide ? model.childOf(0) : (n == 2 ? model.childOf(1) : (n >= 3 ? model.childOf(2) : 0));
    const bool twoParents = model.level2 >= 2 && m_state.level2Boxes.size() >= 2;
    const ViewId anchor = !leftSide && twoParents ? m_state.level2Boxes[1] : m_state.level2Boxes[0];
    const qint64 count = names.size();

    CousinGroup inner;
    CousinGroup outer;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 tag
            = firstLevel3Tag + (leftSide ? ChartTag::leftCousinBox : ChartTag::rightCousinBox) + i;
        // The box stays out of the stacking order until addSubview below; previous is this side's
        // last box before it, or noView.
        const ViewId id = canvas.createView(ChartBuildState::personBox(tag, persons[i]));
        const ViewId previous = boxes.empty() ? noView : boxes.back();
        tags.append(tag);
        boxes.push_back(id);

        // Cousins past the first c go to the branch builders; their button, strip and up-line join
        // the outer group so they move with it.
        const bool placedHere = i < c;
        CousinGroup& group = placedHere ? inner : outer;
        if (placedHere) {
            placeInnerCousin(*canvas.view(id), i, c, leftSide, anchor, previous);
        } else {
            const BranchDecoration decoration = leftSide ? m_builders.setSibling2ChildWithKinvoraView(id, i)
                                                         : m_builders.setSibling4ChildWithKinvoraView(id, i);
            group.views.push_back(decoration.button);
            group.views.push_back(decoration.strip);
            group.connectors.push_back(decoration.upLine);
        }

        const QPointF center = canvas.view(id)->center;
        const ViewId button = canvas.createView(ChartBuildState::photoButton(
            (leftSide ? ChartTag::leftCousinButton : ChartTag::rightCousinButton) + i, center, persons[i]));
        // The caption is stacked first, then the box, then its button, so the button lies on top.
        const ViewId label = canvas.addView(ChartBuildState::caption(center, names[i], persons[i]));
        group.connectors.push_back(
            canvas.addConnector(QRectF(center.x(), center.y(), lineWidth, -upLineLength)));
        canvas.addSubview(id);
        canvas.addSubview(button);
        group.views.insert(group.views.end(), { label, id, button });
        if (group.firstBox == noView)
            group.firstBox = id;
        group.lastBox = id;
        ++group.count;

        // A group's bar is added after its last cousin, only when the group has two or more.
        if (placedHere && i == c - 1 && c >= 2)
            inner.connectors.push_back(addGroupBar(inner));
        if (!placedHere && i == count - 1 && outer.count >= 2)
            outer.connectors.push_back(addGroupBar(outer));
    }
    separateOuterGroup(inner, outer, leftSide);
}

// The first cousin hangs levelSpacing below the anchor; later ones step from the previous box.
// E.g. left, c = 3: x + 30, then 180 left each time: x + 30, x − 150, x − 330. A missing anchor or
// previous box leaves the centre unchanged.
void FatherSiblingLayout::placeInnerCousin(
    SceneView& box, qint64 i, qint64 c, bool leftSide, ViewId anchor, ViewId previous)
{
    const SceneView* a = m_state.canvas.view(anchor);
    const SceneView* p = m_state.canvas.view(previous);
    const bool oneParent = m_state.model.level2 == 1;
    if (i == 0) {
        if (!a)
            return;
        double dx = 0;
        if (c == 1)
            dx = leftSide ? -300 : 300;
        else if (c == 2)
            dx = leftSide ? -levelSpacing : levelSpacing;
        else
            dx = leftSide || !oneParent ? 30 : 160;
        box.center = a->center + QPointF(dx, levelSpacing);
        return;
    }
    if (!p)
        return;
    double dx = 0;
    if (c == 2)
        dx = leftSide ? -levelSpacing : levelSpacing;
    else if (leftSide)
        dx = c == 4 ? -120 : -180;
    else
        dx = oneParent ? 110 : 160;
    box.center = p->center + QPointF(dx, 0);
}

// Joins the tops of the group's up-lines; the width is negative when the last box lies left of the
// first. The index lets the bar move with its group.
qsizetype FatherSiblingLayout::addGroupBar(const CousinGroup& group)
{
    const SceneView* first = m_state.canvas.view(group.firstBox);
    const SceneView* last = m_state.canvas.view(group.lastBox);
    return m_state.canvas.addConnector(QRectF(first->center.x(), first->center.y() - upLineLength,
        last->center.x() - first->center.x(), lineWidth));
}

// The gap is measured outwards; e.g. left side, inner last at x = 100, outer first at x = 40: gap
// 60, so the outer group moves 50 left.
void FatherSiblingLayout::separateOuterGroup(
    const CousinGroup& inner, const CousinGroup& outer, bool leftSide)
{
    // The outer sibling's cousins are placed from its own box, which may leave its
    // first cousin on top of the inner sibling's last one: move them outwards.
    if (inner.count == 0 || outer.count == 0)
        return;
    const SceneView* before = m_state.canvas.view(inner.lastBox);
    const SceneView* first = m_state.canvas.view(outer.firstBox);
    const double gap
        = leftSide ? before->center.x() - first->center.x() : first->center.x() - before->center.x();
    if (gap >= cousinSpacing)
        return;
    const QPointF delta((leftSide ? -1 : 1) * (cousinSpacing - gap), 0);
    for (ViewId id : outer.views)
        m_state.canvas.moveView(id, delta);
    for (qsizetype index : outer.connectors) {
        if (QRectF* rect = m_state.canvas.connector(index))
            rect->translate(delta);
    }
}
