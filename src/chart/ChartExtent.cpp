/*
 * Fits the scene's frame and scroll sizes to the spread of box centres, adding ChartGeometry
 * margins; views that are not boxes are ignored.
 */
#include "chart/ChartExtent.h"
#include "chart/ChartGeometry.h"

#include <cmath>
#include <limits>

void applyChartExtent(ChartScene& scene)
{
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    bool anyBox = false;
    // Every box counts: a fixed set of candidates misses lone parents, wide rows of
    // children and outer cousins.
    for (const SceneView& view : scene.views) {
        if (view.kind != ViewKind::Box)
            continue;
        anyBox = true;
        left = std::min(left, view.center.x());
        right = std::max(right, view.center.x());
        top = std::min(top, view.center.y());
        bottom = std::max(bottom, view.center.y());
    }
    // A scene without boxes keeps its frame and scroll sizes unchanged.
    if (!anyBox)
        return;
    using namespace ChartGeometry;
    // When all box centres share one x, singleColumnFrameWidth replaces the two side margins.
    // Otherwise, boxes at x 100 and 300 give a width of 200 + 2 × frameSideMargin.
    const bool singleColumn = left == right;
    const double width
        = singleColumn ? right - left + singleColumnFrameWidth : right - left + 2 * frameSideMargin;
    scene.frame = QRectF(
        left - frameSideMargin, top - frameVerticalMargin, width, bottom - top + 2 * frameVerticalMargin);
    // The scroll height adds scrollviewHeightMargin rather than the frame's vertical margins.
    scene.scrollviewHeight = bottom - top + scrollviewHeightMargin;
    scene.scrollviewWidth
        = singleColumn ? std::abs(right - left) + singleColumnFrameWidth : right - left + 2 * frameSideMargin;
    scene.scrollContentSize = scene.frame.size();
}
