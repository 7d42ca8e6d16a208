#pragma once

#include "core/ChartScene.h"
#include "core/PixelBudget.h"

#include <QImage>
#include <QMetaType>
#include <QString>

#include <memory>

// What "Preview" hands to the preview screen: the chart drawn alone on a transparent
// ground (`imageC`), the background choice (`imageName`), and the scene it was drawn
// from, so the preview can draw the chart again sharply at its own resolution.
struct ChartCapture {
    QImage imageC;
    QString imageName;
    std::shared_ptr<const ChartScene> scene;
    // Image pixels per content point: 1.0, or less for a chart too large for the budget.
    double scale = 1.0;

    // A capture larger than this is drawn at the largest scale that fits, so a
    // chart of thousands of people costs at most a few hundred megabytes.
    static constexpr qint64 maxPixels = PixelBudget::maxPixels;
    static constexpr int maxSide = PixelBudget::maxSide;

    // The scale a content of this size is captured at.
    static double scaleFor(const QSizeF& contentSize);
    // The whole content of the scroll view, from its origin, without the background,
    // at `scale`; null when there is no room for it.
    static QImage draw(const ChartScene& scene, double scale);
    // The whole content of the scroll view, from its origin, without the background;
    // no capture (nullopt-like: a null imageC) for an empty content size.
    static ChartCapture take(const ChartScene& scene, const QString& background);
};
Q_DECLARE_METATYPE(ChartCapture)
