#pragma once

#include "core/ChartScene.h"

#include <QPointF>
#include <QRectF>

#include <vector>

using ViewId = qsizetype;
constexpr ViewId noView = -1;

// The chart's content view while it is being built. Views keep the stacking rules
// of the phone toolkit: adding a view puts it on top, adding it again or bringing
// it to the front moves it on top. Moving is O(1): each view carries a stacking
// key and the back-to-front order is put together once, when the views are taken.
// Views are addressed by the id they got when made, never by tag, so a layout step
// always reaches the view it made even when tags of a large family collide.
class SceneCanvas {
public:
    // Room for this many views and connectors, so a large family is not copied while it grows.
    void reserve(qsizetype views, qsizetype connectors);

    // Makes a view without adding it to the content view.
    ViewId createView(SceneView view);
    // Makes a view and adds it on top.
    ViewId addView(SceneView view);
    // addSubview: adds a made view on top, or moves an added one on top.
    void addSubview(ViewId id);
    // bringSubviewToFront: ignored for a view that was never added.
    void bringSubviewToFront(ViewId id);

    SceneView* view(ViewId id);
    const SceneView* view(ViewId id) const;
    void moveView(ViewId id, QPointF delta);

    qsizetype addConnector(const QRectF& rect);
    QRectF* connector(qsizetype index);
    const std::vector<QRectF>& connectors() const { return m_connectors; }

    // Moves the added views out, back to front; the canvas keeps no views afterwards.
    std::vector<SceneView> takeViewsBackToFront();
    std::vector<QRectF> takeConnectors() { return std::move(m_connectors); }

private:
    struct Slot {
        SceneView view;
        quint64 stackKey = 0; // 0 while not added
    };
    std::vector<Slot> m_slots;
    std::vector<QRectF> m_connectors;
    quint64 m_nextKey = 1;
};
