#include "export/SceneExporter.h"

#include "core/BackgroundCatalog.h"
#include "core/ScenePainter.h"
#include "export/PngEncoder.h"
#include "export/SvgSceneWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHashSeed>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SceneExporter", text);
}

void paintChart(QPainter& painter, const ChartScene& scene, const QRectF& area, bool withBackground)
{
    if (withBackground)
        ScenePainter::paintBackground(painter, area, scene.background);
    ScenePainter::paintScene(painter, scene, area);
}

// Devices may take part of a write; the rest is written again, and a device that
// takes nothing more has failed (with its reason in errorString()).
bool writeAll(QIODevice* device, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = device->write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

std::optional<ExportFormat> SceneExporter::formatForFileName(const QString& fileName)
{
    return exportFormatForFileName(fileName);
}

QRectF SceneExporter::chartArea(const ChartScene& scene)
{
    if (!scene.frame.isEmpty())
        return scene.frame;
    // A scene whose extent was never measured: everything drawn, with the frame's margins.
    QRectF bounds;
    for (const SceneView& view : scene.views)
        bounds |= QRectF(view.center - QPointF(view.size.width() / 2, view.size.height() / 2), view.size);
    for (const QRectF& connector : scene.connectors)
        bounds |= connector.normalized();
    if (bounds.isEmpty())
        return QRectF(QPointF(0, 0), scene.contentSize);
    return bounds.adjusted(-25, -100, 25, 100);
}

QSize SceneExporter::outputSize(const ChartScene& scene, double scale)
{
    const QRectF area = chartArea(scene);
    const double width = std::ceil(area.width() * scale - 1e-9);
    const double height = std::ceil(area.height() * scale - 1e-9);
    if (!(width >= 1 && height >= 1) || width > 1e9 || height > 1e9)
        return QSize();
    return QSize(int(width), int(height));
}

SceneExporter::RepeatablePdf::RepeatablePdf()
{
    QHashSeed::setDeterministicGlobalSeed();
}

SceneExporter::RepeatablePdf::~RepeatablePdf()
{
    QHashSeed::resetRandomGlobalSeed();
}

void SceneExporter::applySourceDate(QByteArray& pdf)
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok || seconds < 0)
        return;
    static const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0)
        return;
    const qsizetype start = at + key.size() - 3; // the opening parenthesis
    const qsizetype end = pdf.indexOf(')', start);
    if (end < 0)
        return;
    const QByteArray date = "(D:"
        + QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
              .toString(QStringLiteral("yyyyMMddHHmmss"))
              .toLatin1()
        + "Z)";
    const qsizetype length = end + 1 - start;
    if (date.size() > length)
        return;
    pdf.replace(start, length, date + QByteArray(length - date.size(), ' '));
}

QSizeF SceneExporter::pdfPageSize(const ChartScene& scene, double scale)
{
    const QSizeF page = chartArea(scene).size() * scale;
    if (page.width() <= maxPdfPageSide && page.height() <= maxPdfPageSide)
        return page;
    return page.scaled(QSizeF(maxPdfPageSide, maxPdfPageSide), Qt::KeepAspectRatio);
}

Result<void> SceneExporter::canExport(const ChartScene& scene, double scale, ExportFormat format)
{
    if (!(scale > 0) || !std::isfinite(scale)) {
        return Failure(tr("The scale must be a number greater than 0."));
    }
    const QRectF area = chartArea(scene);
    const double width = area.width() * scale;
    const double height = area.height() * scale;
    const double pixels = width * height;
    if (!(width >= 0.5 && height >= 0.5)) {
        return Failure(tr("The chart is too small to draw at scale %1.").arg(scale));
    }
    if (!isRaster(format))
        return {};
    if (pixels > double(maxPixels) || width > maxSide || height > maxSide) {
        // The largest scale that fits, rounded down to two decimals.
        const double fit = std::min({ std::sqrt(double(maxPixels) / (area.width() * area.height())),
            maxSide / area.width(), maxSide / area.height() });
        const double suggestion = std::floor(fit * 100) / 100;
        QString message
            = tr("The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels "
                 "and %5 pixels a side.")
                  .arg(std::ceil(width), 0, 'f', 0)
                  .arg(std::ceil(height), 0, 'f', 0)
                  .arg(scale)
                  .arg(maxPixels / 1'000'000)
                  .arg(maxSide);
        if (suggestion > 0)
            message += u' ' + tr("Use a scale of %1 or less.").arg(suggestion);
        else
            message += u' ' + tr("The family is too large to draw as one picture.");
        return Failure(message);
    }
    return {};
}

Result<QImage> SceneExporter::renderImage(const ChartScene& scene, double scale, bool withBackground)
{
    if (auto allowed = canExport(scene, scale, ExportFormat::Image); !allowed)
        return Failure(allowed.error());
    const QSize size = outputSize(scene, scale);
    // Every background is opaque, so with one the image needs no alpha channel:
    // painting and encoding both get cheaper, and the PNG is smaller.
    QImage image(size, withBackground ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull() && !withBackground)
        image.fill(Qt::transparent);
    if (image.isNull()) {
        return Failure(tr("Not enough memory for a %1 x %2 picture.").arg(size.width()).arg(size.height()));
    }
    const QRectF area = chartArea(scene);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area, withBackground);
    painter.end();
    return image;
}

Result<void> SceneExporter::writePng(QIODevice* device, const QImage& image)
{
    const QByteArray png = PngEncoder::encode(image);
    if (png.isEmpty())
        return Failure(tr("Could not compress the picture."));
    if (!writeAll(device, png))
        return Failure(tr("Could not write the PNG: %1").arg(device->errorString()));
    return {};
}

namespace {

// How many strips a chart on a background picture is drawn in.
constexpr int picturesStrips = 32;

// A picture is drawn whole into every strip it shows in (its shapes are many), so its
// strips are fewer and taller: a few megabytes each rather than the whole picture.
int stripRowsFor(const ChartScene& scene, double scale)
{
    if (!BackgroundCatalog::isPicture(scene.background))
        return 0; // the encoder's own choice
    const int rows = SceneExporter::outputSize(scene, scale).height();
    return qMax(16, (rows + picturesStrips - 1) / picturesStrips);
}

Result<void> exportPng(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    if (!withBackground) {
        const Result<QImage> image = SceneExporter::renderImage(scene, scale, withBackground);
        if (!image)
            return Failure(image.error());
        return SceneExporter::writePng(device, *image);
    }
    // The chart is drawn strip by strip, its background included, while other cores
    // compress the strips already drawn: the whole picture is never in memory at
    // once, and compressing starts with the first strip. The picture is the same.
    const QRectF area = SceneExporter::chartArea(scene);
    const QByteArray png = PngEncoder::encodeStrips(
        SceneExporter::outputSize(scene, scale),
        [&](QImage& strip, int firstRow) {
            QPainter painter(&strip);
            painter.translate(0, -firstRow);
            painter.scale(scale, scale);
            painter.translate(-area.topLeft());
            // What the strip shows, with a point to spare for lines on its edges.
            const QRectF shown(
                area.left(), area.top() + firstRow / scale, area.width(), strip.height() / scale);
            ScenePainter::paintBackground(painter, area, scene.background);
            ScenePainter::paintScene(painter, scene, shown.adjusted(-1, -1, 1, 1));
        },
        stripRowsFor(scene, scale));
    if (png.isEmpty())
        return Failure(tr("Could not compress the picture."));
    if (!writeAll(device, png))
        return Failure(tr("Could not write the PNG: %1").arg(device->errorString()));
    return {};
}

Result<void> exportSvg(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    SvgSceneWriter writer;
    if (!writer.write(device, scene, SceneExporter::chartArea(scene), SceneExporter::outputSize(scene, scale),
            withBackground))
        return Failure(tr("Could not write the SVG: %1").arg(writer.errorString()));
    return {};
}

Result<void> exportPdf(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    const QRectF area = SceneExporter::chartArea(scene);
    const QSizeF page = SceneExporter::pdfPageSize(scene, scale);
    const SceneExporter::RepeatablePdf repeatable;
    // Made in memory (vectors: small), dated, then written, every byte checked.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // One page the size of the chart, in points, times the scale.
    QPdfWriter writer(&pdf);
    writer.setCreator(QStringLiteral("Kinvora Tree"));
    writer.setTitle(tr("Family chart"));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer))
        return Failure(tr("Could not start the PDF."));
    painter.scale(page.width() / area.width(), page.height() / area.height());
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area, withBackground);
    if (!painter.end())
        return Failure(tr("Could not write the PDF."));
    SceneExporter::applySourceDate(pdf.buffer());
    // The PDF writer itself does not report a device that stops taking bytes.
    if (!writeAll(device, pdf.buffer()))
        return Failure(tr("Could not write the PDF: %1").arg(device->errorString()));
    return {};
}

} // namespace

Result<void> SceneExporter::exportTo(
    QIODevice* device, ExportFormat format, const ChartScene& scene, double scale, bool withBackground)
{
    if (!device || !device->isWritable())
        return Failure(tr("The output is not open for writing."));
    if (auto allowed = canExport(scene, scale, format); !allowed)
        return allowed;
    switch (format) {
    case ExportFormat::Png:
        return exportPng(device, scene, scale, withBackground);
    case ExportFormat::Svg:
        return exportSvg(device, scene, scale, withBackground);
    case ExportFormat::Pdf:
        return exportPdf(device, scene, scale, withBackground);
    case ExportFormat::Image:
        break;
    }
    return Failure(tr("An image is kept in memory, not written to a device."));
}
