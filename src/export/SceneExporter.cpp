#include "export/SceneExporter.h"

#include "core/BackgroundCatalog.h"
#include "core/ScenePainter.h"
#include "export/PngEncoder.h"
#include "export/SvgSceneWriter.h"

#include <QCoreApplication>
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

std::optional<SceneExporter::Format> SceneExporter::formatForFileName(const QString& fileName)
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

QSizeF SceneExporter::pdfPageSize(const ChartScene& scene, double scale)
{
    const QSizeF page = chartArea(scene).size() * scale;
    if (page.width() <= maxPdfPageSide && page.height() <= maxPdfPageSide)
        return page;
    return page.scaled(QSizeF(maxPdfPageSide, maxPdfPageSide), Qt::KeepAspectRatio);
}

bool SceneExporter::canExport(const ChartScene& scene, double scale, Format format)
{
    m_errorString.clear();
    if (!(scale > 0) || !std::isfinite(scale)) {
        m_errorString = tr("The scale must be a number greater than 0.");
        return false;
    }
    const QRectF area = chartArea(scene);
    const double width = area.width() * scale;
    const double height = area.height() * scale;
    const double pixels = width * height;
    if (!(width >= 0.5 && height >= 0.5)) {
        m_errorString = tr("The chart is too small to draw at scale %1.").arg(scale);
        return false;
    }
    if (!isRaster(format))
        return true;
    if (pixels > double(maxPixels) || width > maxSide || height > maxSide) {
        // The largest scale that fits, rounded down to two decimals.
        const double fit = std::min({ std::sqrt(double(maxPixels) / (area.width() * area.height())),
            maxSide / area.width(), maxSide / area.height() });
        const double suggestion = std::floor(fit * 100) / 100;
        m_errorString
            = tr("The chart would be %1 x %2 pixels at scale %3; pictures are limited to %4 megapixels "
                 "and %5 pixels a side.")
                  .arg(std::ceil(width), 0, 'f', 0)
                  .arg(std::ceil(height), 0, 'f', 0)
                  .arg(scale)
                  .arg(maxPixels / 1'000'000)
                  .arg(maxSide);
        if (suggestion > 0)
            m_errorString += u' ' + tr("Use a scale of %1 or less.").arg(suggestion);
        else
            m_errorString += u' ' + tr("The family is too large to draw as one picture.");
        return false;
    }
    return true;
}

QImage SceneExporter::renderImage(const ChartScene& scene, double scale, bool withBackground)
{
    if (!canExport(scene, scale, Format::Image))
        return {};
    const QSize size = outputSize(scene, scale);
    // Every background is opaque, so with one the image needs no alpha channel:
    // painting and encoding both get cheaper, and the PNG is smaller.
    QImage image(size, withBackground ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull() && !withBackground)
        image.fill(Qt::transparent);
    if (image.isNull()) {
        m_errorString = tr("Not enough memory for a %1 x %2 picture.").arg(size.width()).arg(size.height());
        return {};
    }
    const QRectF area = chartArea(scene);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area, withBackground);
    painter.end();
    return image;
}

bool SceneExporter::writePng(QIODevice* device, const QImage& image, QString* errorString)
{
    const QByteArray png = PngEncoder::encode(image);
    if (png.isEmpty()) {
        if (errorString)
            *errorString = tr("could not compress the picture");
        return false;
    }
    if (writeAll(device, png))
        return true;
    if (errorString)
        *errorString = device->errorString();
    return false;
}

bool SceneExporter::exportTo(
    QIODevice* device, Format format, const ChartScene& scene, double scale, bool withBackground)
{
    m_errorString.clear();
    if (!device || !device->isWritable()) {
        m_errorString = tr("The output is not open for writing.");
        return false;
    }
    switch (format) {
    case Format::Png:
        return exportPng(device, scene, scale, withBackground);
    case Format::Svg:
        return exportSvg(device, scene, scale, withBackground);
    case Format::Pdf:
        return exportPdf(device, scene, scale, withBackground);
    case Format::Image:
        m_errorString = tr("An image is kept in memory, not written to a device.");
        return false;
    }
    return false;
}

bool SceneExporter::exportPng(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    if (!canExport(scene, scale, Format::Png))
        return false;
    QByteArray png;
    if (!withBackground || BackgroundCatalog::isPicture(scene.background)) {
        const QImage image = renderImage(scene, scale, withBackground);
        if (image.isNull())
            return false;
        png = PngEncoder::encode(image);
    } else {
        // On a plain colour the chart is drawn strip by strip while other cores
        // compress the strips already drawn; the picture is the same.
        const QRectF area = chartArea(scene);
        const QColor background = BackgroundCatalog::colorOf(scene.background);
        png = PngEncoder::encodeStrips(outputSize(scene, scale), [&](QImage& strip, int firstRow) {
            strip.fill(background);
            QPainter painter(&strip);
            painter.translate(0, -firstRow);
            painter.scale(scale, scale);
            painter.translate(-area.topLeft());
            // What the strip shows, with a point to spare for lines on its edges.
            const QRectF shown(
                area.left(), area.top() + firstRow / scale, area.width(), strip.height() / scale);
            ScenePainter::paintScene(painter, scene, shown.adjusted(-1, -1, 1, 1));
        });
    }
    if (png.isEmpty()) {
        m_errorString = tr("Could not compress the picture.");
        return false;
    }
    if (!writeAll(device, png)) {
        m_errorString = tr("Could not write the PNG: %1").arg(device->errorString());
        return false;
    }
    return true;
}

bool SceneExporter::exportSvg(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    if (!canExport(scene, scale, Format::Svg))
        return false;
    SvgSceneWriter writer;
    if (!writer.write(device, scene, chartArea(scene), outputSize(scene, scale), withBackground)) {
        m_errorString = tr("Could not write the SVG: %1").arg(writer.errorString());
        return false;
    }
    return true;
}

bool SceneExporter::exportPdf(QIODevice* device, const ChartScene& scene, double scale, bool withBackground)
{
    if (!canExport(scene, scale, Format::Pdf))
        return false;
    const QRectF area = chartArea(scene);
    const QSizeF page = pdfPageSize(scene, scale);
    // One page the size of the chart, in points, times the scale.
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Kinvora Tree"));
    writer.setTitle(tr("Family chart"));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) {
        m_errorString = tr("Could not start the PDF.");
        return false;
    }
    painter.scale(page.width() / area.width(), page.height() / area.height());
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area, withBackground);
    if (!painter.end()) {
        m_errorString = tr("Could not write the PDF.");
        return false;
    }
    return true;
}
