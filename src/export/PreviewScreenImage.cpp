#include "export/PreviewScreenImage.h"

#include "core/ScenePainter.h"
#include "export/SceneExporter.h"

#include <QPainter>

#include <cmath>

namespace PreviewScreenImage {

QRectF aspectFitRect(const QSizeF& imageSize, const QRectF& frame)
{
    if (imageSize.isEmpty() || frame.isEmpty())
        return {};
    const QSizeF fitted = imageSize.scaled(frame.size(), Qt::KeepAspectRatio);
    return QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QSizeF shownSize(const ChartCapture& capture)
{
    if (!capture.imageC.isNull())
        return capture.imageC.size();
    if (capture.scene)
        return SceneExporter::chartArea(*capture.scene).size() * capture.scale;
    return {};
}

QImage render(const ChartCapture& capture, const QSizeF& rootSize, const QRectF& chartFrame, double scale)
{
    const QSize pixels(
        int(std::ceil(rootSize.width() * scale - 1e-9)), int(std::ceil(rootSize.height() * scale - 1e-9)));
    if (pixels.isEmpty())
        return {};
    // Opaque, as the screen is: every background fills it.
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    ScenePainter::paintBackground(painter, QRectF(QPointF(0, 0), rootSize), capture.imageName);

    const QSizeF shown = shownSize(capture);
    const QRectF fit = aspectFitRect(shown, chartFrame);
    if (fit.isEmpty())
        return image;
    painter.setClipRect(fit);
    if (capture.scene) {
        // The captured image shows the chart area from its top left corner at
        // capture.scale pixels a point; the same mapping, applied to the scene.
        const QRectF area = SceneExporter::chartArea(*capture.scene);
        const double pointsPerChartPoint = fit.width() / shown.width() * capture.scale;
        painter.translate(fit.topLeft());
        painter.scale(pointsPerChartPoint, pointsPerChartPoint);
        painter.translate(-area.topLeft());
        ScenePainter::paintScene(painter, *capture.scene, area);
    } else {
        painter.drawImage(fit, capture.imageC);
    }
    painter.end();
    return image;
}

} // namespace PreviewScreenImage
