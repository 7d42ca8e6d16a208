#pragma once

#include "core/ChartScene.h"

#include <QImage>
#include <QString>

#include <memory>

// What "Preview" hands to the preview screen: the chart drawn alone on a transparent
// ground (`imageC`: the scroll view's content size in points, one pixel per point,
// or less where a huge chart would not fit the pixel budget), the background choice
// (`imageName`), and the scene it was drawn from, so the preview can draw the chart
// again sharply at its own resolution.
struct ChartCapture {
    QImage imageC;
    QString imageName;
    std::shared_ptr<const ChartScene> scene;
    // Image pixels per content point: 1.0 normally, less for a chart scaled down to fit.
    double scale = 1.0;
};
