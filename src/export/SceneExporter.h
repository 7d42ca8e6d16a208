#pragma once

#include "core/ChartScene.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// Draws a chart over its background into a PNG, SVG or PDF. The preview's Save and
// the command line both call it.
class SceneExporter {
public:
    enum class Format { Png, Svg, Pdf };

    // Outputs above this many pixels (at the requested scale), or with a side longer
    // than maxSide, are refused rather than drawn: a raster that size would take
    // hundreds of megabytes and seconds to encode.
    static constexpr qint64 maxPixels = 64'000'000;
    static constexpr int maxSide = 32'767;

    // "png", "svg" or "pdf" by the file name's extension, in any case.
    static std::optional<Format> formatForFileName(const QString& fileName);

    // The part of the content the output shows: the scroll view's frame after the
    // build (the chart's measured extent).
    static QRectF chartArea(const ChartScene& scene);
    static QSize outputSize(const ChartScene& scene, double scale);

    // False (with errorString()) when the scale is not a positive number or the output
    // would break the pixel limits; exportTo() and renderImage() check it first.
    bool canExport(const ChartScene& scene, double scale);

    bool exportTo(QIODevice* device, Format format, const ChartScene& scene, double scale = 1.0);
    // Background and chart drawn into one image; null (with errorString()) when refused.
    QImage renderImage(const ChartScene& scene, double scale = 1.0);
    QString errorString() const { return m_errorString; }

    // Writes an image as PNG with the settings chosen for speed.
    static bool writePng(QIODevice* device, const QImage& image, QString* errorString = nullptr);

private:
    bool exportPng(QIODevice* device, const ChartScene& scene, double scale);
    bool exportSvg(QIODevice* device, const ChartScene& scene, double scale);
    bool exportPdf(QIODevice* device, const ChartScene& scene, double scale);

    QString m_errorString;
};
