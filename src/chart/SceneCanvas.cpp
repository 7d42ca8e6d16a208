/*
 * Keeps views in slots addressed by index and connectors in a separate list. A view gets a
 * stacking key only when added as a subview; later keys stack higher, and key 0 marks a view
 * created but never added. takeViewsBackToFront hands over the added views in stacking order and
 * empties the slots; connectors stay.
 */
#include "chart/SceneCanvas.h"

#include <algorithm>

void SceneCanvas::reserve(qsizetype views, qsizetype connectors)
{
    // Pointers from view and connector stay valid only until a later addition grows its vector
    // beyond this reservation.
    m_slots.reserve(size_t(std::max<qsizetype>(views, 0)));
    m_connectors.reserve(size_t(std::max<qsizetype>(connectors, 0)));
}

ViewId SceneCanvas::createView(SceneView view)
{
    m_slots.push_back(Slot { std::move(view), 0 });
    return ViewId(m_slots.size()) - 1;
}

ViewId SceneCanvas::addView(SceneView view)
{
    const ViewId id = createView(std::move(view));
    addSubview(id);
    return id;
}

void SceneCanvas::addSubview(ViewId id)
{
    if (id < 0 || id >= ViewId(m_slots.size()))
        return;
    // Adding an already added view again gives it a new key, moving it to the top.
    m_slots[size_t(id)].stackKey = m_nextKey++;
}

void SceneCanvas::bringSubviewToFront(ViewId id)
{
    // A view never added stays out; this does not add it.
    if (id < 0 || id >= ViewId(m_slots.size()) || m_slots[size_t(id)].stackKey == 0)
        return;
    m_slots[size_t(id)].stackKey = m_nextKey++;
}

SceneView* SceneCanvas::view(ViewId id)
{
    if (id < 0 || id >= ViewId(m_slots.size()))
        return nullptr;
    return &m_slots[size_t(id)].view;
}

const SceneView* SceneCanvas::view(ViewId id) const
{
    return const_cast<SceneCanvas*>(this)->view(id);
}

void SceneCanvas::moveView(ViewId id, QPointF delta)
{
    if (SceneView* v = view(id))
        v->center += delta;
}

qsizetype SceneCanvas::addConnector(const QRectF& rect)
{
    m_connectors.push_back(rect);
    return qsizetype(m_connectors.size()) - 1;
}

QRectF* SceneCanvas::connector(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_connectors.size()))
        return nullptr;
    return &m_connectors[size_t(index)];
}

std::vector<SceneView> SceneCanvas::takeViewsBackToFront()
{
    // Stacking keys are unique and below m_nextKey, so one pass puts the views in order.
    std::vector<Slot*> byKey(size_t(m_nextKey), nullptr);
    for (Slot& slot : m_slots) {
        if (slot.stackKey != 0)
            byKey[size_t(slot.stackKey)] = &slot;
    }
    std::vector<SceneView> views;
    views.reserve(m_slots.size());
    for (Slot* slot : byKey) {
        if (slot)
            views.push_back(std::move(slot->view));
    }
    m_slots.clear();
    m_nextKey = 1;
    return views;
}
