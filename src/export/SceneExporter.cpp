#include "export/SceneExporter.h"

#include "core/BackgroundCatalog.h"
#include "export/PngEncoder.h"
#include "core/ScenePainter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SceneExporter", text);
}

void paintChart(QPainter& painter, const ChartScene& scene, const QRectF& area)
{
    ScenePainter::paintBackground(painter, area, scene.background);
    ScenePainter::paintScene(painter, scene, area);
}

} // namespace

std::optional<SceneExporter::Format> SceneExporter::formatForFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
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

bool SceneExporter::canExport(const ChartScene& scene, double scale)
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

QImage SceneExporter::renderImage(const ChartScene& scene, double scale)
{
    if (!canExport(scene, scale))
        return {};
    const QSize size = outputSize(scene, scale);
    // Every background is opaque, so the image needs no alpha channel: painting and
    // encoding both get cheaper, and the PNG is smaller.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        m_errorString = tr("Not enough memory for a %1 x %2 picture.").arg(size.width()).arg(size.height());
        return {};
    }
    const QRectF area = chartArea(scene);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area);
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
    if (device->write(png) == png.size())
        return true;
    if (errorString)
        *errorString = device->errorString();
    return false;
}

bool SceneExporter::exportTo(QIODevice* device, Format format, const ChartScene& scene, double scale)
{
    m_errorString.clear();
    if (!device || !device->isWritable()) {
        m_errorString = tr("The output is not open for writing.");
        return false;
    }
    switch (format) {
    case Format::Png:
        return exportPng(device, scene, scale);
    case Format::Svg:
        return exportSvg(device, scene, scale);
    case Format::Pdf:
        return exportPdf(device, scene, scale);
    }
    return false;
}

bool SceneExporter::exportPng(QIODevice* device, const ChartScene& scene, double scale)
{
    if (!canExport(scene, scale))
        return false;
    QByteArray png;
    if (BackgroundCatalog::isPicture(scene.background)) {
        png = PngEncoder::encode(renderImage(scene, scale));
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
    if (device->write(png) != png.size()) {
        m_errorString = tr("Could not write the PNG: %1").arg(device->errorString());
        return false;
    }
    return true;
}

bool SceneExporter::exportSvg(QIODevice* device, const ChartScene& scene, double scale)
{
    if (!canExport(scene, scale))
        return false;
    const QRectF area = chartArea(scene);
    const QSize size = outputSize(scene, scale);
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(size);
    generator.setViewBox(QRectF(QPointF(0, 0), area.size()));
    generator.setResolution(96); // so viewers show it at its pixel size
    generator.setTitle(tr("Family chart"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        m_errorString = tr("Could not start the SVG.");
        return false;
    }
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area);
    painter.end();
    // The generator reports no write errors; a file device that got nothing did fail.
    if (!device->isSequential() && device->pos() == 0) {
        m_errorString = tr("Could not write the SVG: %1").arg(device->errorString());
        return false;
    }
    return true;
}

bool SceneExporter::exportPdf(QIODevice* device, const ChartScene& scene, double scale)
{
    if (!canExport(scene, scale))
        return false;
    const QRectF area = chartArea(scene);
    // One page the size of the chart, in points, times the scale.
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Kinvora Tree"));
    writer.setTitle(tr("Family chart"));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(area.size() * scale, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) {
        m_errorString = tr("Could not start the PDF.");
        return false;
    }
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paintChart(painter, scene, area);
    if (!painter.end()) {
        m_errorString = tr("Could not write the PDF.");
        return false;
    }
    return true;
}
