/*
 * Places the cousin boxes of the second and fourth father's siblings relative to boxes already in
 * the shared ChartBuildState, then decorates each at its final centre. Each setter reads that
 * sibling's child count n from the model and picks an offset. The first cousin hangs one
 * levelSpacing below a level-2 reference box, and later ones step sideways from the previous
 * level-3 box. The previous box is read at size − 2 of the level-3 list, the one before its last
 * entry.
 */
#include "chart/BranchBuilders.h"
#include "chart/ChartGeometry.h"

#include <optional>

using namespace ChartGeometry;

BranchBuilders::BranchBuilders(ChartBuildState& state)
    : m_state(state)
{
}

BranchDecoration BranchBuilders::setSibling2ChildWithKinvoraView(ViewId view, qint64 i)
{
    const ChartModel& model = m_state.model;
    SceneView* box = m_state.canvas.view(view);
    // A view id with no view gives an empty decoration, with no views added.
    if (!box)
        return {};
    if (model.finalDictArray.size() >= 2) {
        const qint64 n = model.childOf(1);
        const qint64 m = model.marriedOf(0);
        // `first` holds only for i equal to fatherSibLeftChild − n. For example,
        // fatherSibLeftChild 7 and n 3 make i = 4 the first.
        const bool first = i == model.fatherSibLeftChild - n;
        const SceneView* previous = i == 0
            ? m_state.box(m_state.level2Boxes, 0)
            : m_state.box(m_state.level3leftBoxes, qint64(m_state.level3leftBoxes.size()) - 2);
        // The second father's sibling's own box: after the first one's box, and its
        // spouse's when married, whatever the number of parents.
        const SceneView* reference
            = m_state.box(m_state.level2Boxes, m == 0 ? model.level2 + 1 : model.level2 + 2);
        std::optional<QPointF> center;
        // With three cousins, the first sits at the reference plus (90, levelSpacing) and each
        // later one 110 further left. When n is 0, no case matches and the box is not moved.
        if (n == 1 && reference)
            center = reference->center + QPointF(-boxSide, levelSpacing);
        else if (n == 2 && first && reference)
            center = reference->center + QPointF(0, levelSpacing);
        else if (n == 2 && !first && previous)
            center = previous->center + QPointF(-levelSpacing, 0);
        else if (n >= 3 && first && reference)
            center = reference->center + QPointF(90, levelSpacing);
        else if (n >= 3 && !first && previous)
            center = previous->center + QPointF(-110, 0);
        if (center)
            box->center = *center;
    }
    // Decorating after the move puts the button, caption and up-line at the new centre.
    return decorate(view, ChartTag::outerLeftCousinButton + i);
}

BranchDecoration BranchBuilders::setSibling4ChildWithKinvoraView(ViewId view, qint64 i)
{
    const ChartModel& model = m_state.model;
    SceneView* box = m_state.canvas.view(view);
    if (!box)
        return {};
    if (model.finalDictArray.size() >= 4) {
        const qint64 n = model.childOf(3);
        const bool first = i == model.fatherSibRightChild - n;
        // For i = 0 the previous box is level2Boxes[0] when model.level2 is 1, otherwise
        // level2Boxes[1].
        const SceneView* previous = i == 0
            ? m_state.box(m_state.level2Boxes, model.level2 == 1 ? 0 : 1)
            : m_state.box(m_state.level3rightBoxes, qint64(m_state.level3rightBoxes.size()) - 2);
        const SceneView* reference = m_state.box(m_state.level2Boxes, qint64(m_state.level2Boxes.size()) - 2);
        std::optional<QPointF> center;
        if (n == 1 && reference)
            center = reference->center + QPointF(boxSide, levelSpacing);
        else if (n >= 2 && first && reference)
            center = reference->center + QPointF(0, levelSpacing);
        else if (n == 2 && !first && previous)
            center = previous->center + QPointF(levelSpacing, 0);
        else if (n >= 3 && !first && previous)
            center = previous->center + QPointF(110, 0);
        if (center)
            box->center = *center;
    }
    return decorate(view, ChartTag::outerRightCousinButton + i);
}

BranchDecoration BranchBuilders::decorate(ViewId view, qint64 buttonTag)
{
    SceneCanvas& canvas = m_state.canvas;
    const QPointF center = canvas.view(view)->center;
    BranchDecoration decoration;
    decoration.button = canvas.createView(ChartBuildState::photoButton(buttonTag, center, QString()));
    canvas.addSubview(view);
    canvas.addSubview(decoration.button);
    decoration.strip = canvas.addView(ChartBuildState::caption(center, QString(), QString()));
    // The negative height makes the line reach upLineLength above the box centre.
    decoration.upLine = canvas.addConnector(QRectF(center.x(), center.y(), lineWidth, -upLineLength));
    return decoration;
}
