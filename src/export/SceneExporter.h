#pragma once

#include "core/ChartScene.h"
#include "core/PixelBudget.h"
#include "core/Result.h"
#include "export/ExportFormat.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// Draws a chart, over its background or alone, into a PNG, SVG or PDF on a device,
// or into an image. ExportExecutor runs it for every export.
namespace SceneExporter {

using Format = ExportFormat;

// Raster outputs past the pixel budget (at the requested scale) are refused rather
// than drawn. SVG and PDF have no limit.
using PixelBudget::maxPixels;
using PixelBudget::maxSide;
// The largest page side PDF readers accept, in points; larger charts are drawn
// on a page scaled down to it (they are vectors, so nothing is lost).
inline constexpr double maxPdfPageSide = 14'400;

// Held while a PDF is drawn. Qt's PDF engine keeps its fonts in a hash and writes
// them in the hash's order, which follows the process's random hash seed: the same
// chart then gives differently ordered font objects from one run to the next. The
// guard makes hashes made meanwhile use a fixed seed, and restores a random one.
class RepeatablePdf {
public:
    RepeatablePdf();
    ~RepeatablePdf();
    RepeatablePdf(const RepeatablePdf&) = delete;
    RepeatablePdf& operator=(const RepeatablePdf&) = delete;
};

// Qt stamps a PDF with the time it is made. When SOURCE_DATE_EPOCH is set (seconds
// since 1970, the convention of reproducible builds) that moment, in UTC, is put in
// its place, so the same chart gives the same bytes whenever it is drawn. The date
// keeps its place in the file (blanks make up the length), so no offset moves.
void applySourceDate(QByteArray& pdf);

// "png", "svg" or "pdf" by the file name's extension, in any case.
std::optional<Format> formatForFileName(const QString& fileName);

// The part of the content the output shows: the scroll view's frame after the
// build (the chart's measured extent).
QRectF chartArea(const ChartScene& scene);
QSize outputSize(const ChartScene& scene, double scale);
// The PDF page in points: the chart's size times the scale, shrunk to fit maxPdfPageSide.
QSizeF pdfPageSize(const ChartScene& scene, double scale);

// Refused when the scale is not a positive number, or a raster output would
// break the pixel limits; the exports check it first.
Result<void> canExport(const ChartScene& scene, double scale, Format format = Format::Png);

Result<void> exportTo(QIODevice* device, Format format, const ChartScene& scene, double scale = 1.0,
    bool withBackground = true);
// The chart drawn into one image, over its background or alone on a transparent ground.
Result<QImage> renderImage(const ChartScene& scene, double scale = 1.0, bool withBackground = true);

// Writes an image as PNG with the settings chosen for speed.
Result<void> writePng(QIODevice* device, const QImage& image);

} // namespace SceneExporter
