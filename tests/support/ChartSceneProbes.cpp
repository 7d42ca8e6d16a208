/*
 * Gives gtest readable printouts for Qt geometry, plus small lookups over a ChartScene's views and
 * connectors. showing, viewsOf and zIndex scan the view list in its back-to-front order. boxOf and
 * frameOf read a view's centre and size.
 */
#include "support/ChartSceneProbes.h"

#include <algorithm>
#include <limits>

void PrintTo(const QPointF& point, std::ostream* os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QRectF& rect, std::ostream* os)
{
    *os << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

void PrintTo(const QSizeF& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}

namespace probe {

const SceneView* showing(const ChartScene& scene, ViewKind kind, const QString& person)
{
    // The first match in back-to-front order wins when several views show the same person.
    for (const SceneView& view : scene.views) {
        if (view.kind == kind && view.person == person)
            return &view;
    }
    return nullptr;
}

QPointF boxOf(const ChartScene& scene, const QString& person)
{
    const SceneView* box = showing(scene, ViewKind::Box, person);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN makes any comparison with an expected point fail, instead of matching a box at the
    // origin.
    return box ? box->center : QPointF(nan, nan);
}

std::vector<const SceneView*> viewsOf(const ChartScene& scene, ViewKind kind)
{
    std::vector<const SceneView*> views;
    for (const SceneView& view : scene.views) {
        if (view.kind == kind)
            views.push_back(&view);
    }
    return views;
}

bool hasConnector(const ChartScene& scene, const QRectF& rect)
{
    return countConnectors(scene, rect) > 0;
}

qsizetype countConnectors(const ChartScene& scene, const QRectF& rect)
{
    return std::count_if(scene.connectors.begin(), scene.connectors.end(), [&](const QRectF& connector) {
        // Exact equality on all four fields, with no tolerance: a connector at x 10.0000001 does
        // not match x 10.
        return connector.x() == rect.x() && connector.y() == rect.y() && connector.width() == rect.width()
            && connector.height() == rect.height();
    });
}

// Views are matched by address, so `view` must point into this scene's own vector; a copy gives
// -1.
qsizetype zIndex(const ChartScene& scene, const SceneView* view)
{
    for (size_t i = 0; i < scene.views.size(); ++i) {
        if (&scene.views[i] == view)
            return qsizetype(i);
    }
    return -1;
}

QRectF frameOf(const SceneView& view)
{
    // For example, centre (100, 50) and size 40 x 20 give the rectangle at (80, 40), 40 wide and
    // 20 high.
    return QRectF(view.center.x() - view.size.width() / 2, view.center.y() - view.size.height() / 2,
        view.size.width(), view.size.height());
}

} // namespace probe
