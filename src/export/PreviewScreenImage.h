#pragma once

#include "core/ChartCapture.h"
#include "export/ExportJob.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

// The picture Save and Share make of the preview screen: its background with the
// chart over it, laid out exactly as the screen shows them, and nothing else (no
// button, no list). The chart is drawn again from the captured scene at the
// picture's own resolution, so it is sharp however much the screen enlarges it.
// Safe to run off the main thread.
namespace PreviewScreenImage {

// A phone's screen has three pixels a point; the phone window stands for one.
inline constexpr double screenScale = 3.0;

// Where an image of `imageSize` is shown when fitted into `frame` whole, without
// distortion, centred. The screen's image view uses the same rule.
QRectF aspectFitRect(const QSizeF& imageSize, const QRectF& frame);

// The size in points of what the capture shows: the captured image's, or, without
// one, the chart area's.
QSizeF shownSize(const ChartCapture& capture);

// `rootSize`: the screen's root view; `chartFrame`: the chart's image view in it.
// Null when the picture would not fit in memory.
QImage render(const ChartCapture& capture, const QSizeF& rootSize, const QRectF& chartFrame,
    double scale = screenScale);

// The same from its parts: the captured chart drawn again from `scene` at the
// mapping its capture (`captured`, taken at `captureScale`) had; without a scene,
// the captured picture itself.
QImage render(const ExportJob::Screen& screen, const ChartScene* scene, const QImage& captured,
    double captureScale, double scale = screenScale);

} // namespace PreviewScreenImage
