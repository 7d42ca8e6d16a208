/*
 * Renders the preview screen as one opaque image: the background across the whole root size, then
 * the chart fitted into its frame. The capture overload works out the shown size and passes the
 * capture's parts to the parts overload. When a scene is present, the chart is repainted at the
 * output scale; otherwise the captured image is stretched into the fitted rectangle.
 */
#include "export/PreviewScreenImage.h"

#include "core/ScenePainter.h"
#include "export/SceneExporter.h"

#include <QPainter>

#include <cmath>

namespace PreviewScreenImage {

// Example: a 200 x 100 image in a 100 x 100 frame at the origin becomes 100 x 50 at y 25. Empty
// input gives an empty rect, and render then draws no chart.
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
    return render(
        ExportJob::Screen { rootSize, chartFrame, shownSize(capture), capture.imageName, capture.imageC },
        capture.scene.get(), capture.imageC, capture.scale, scale);
}

QImage render(const ExportJob::Screen& screen, const ChartScene* scene, const QImage& captured,
    double captureScale, double scale)
{
    // The epsilon stops rounding noise from adding a pixel. For example, 390 * 3 computed as
    // 1170.0000000001 still gives 1170.
    const QSize pixels(int(std::ceil(screen.root.width() * scale - 1e-9)),
        int(std::ceil(screen.root.height() * scale - 1e-9)));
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
    ScenePainter::paintBackground(painter, QRectF(QPointF(0, 0), screen.root), screen.background);

    const QRectF fit = aspectFitRect(screen.shown, screen.chartFrame);
    if (fit.isEmpty())
        return image;
    painter.setClipRect(fit);
    if (scene) {
        // The captured image shows the chart area from its top left corner at
        // captureScale pixels a point; the same mapping, applied to the scene.
        const QRectF area = SceneExporter::chartArea(*scene);
        // fit.width over shown.width is screen points per captured pixel, and captureScale is
        // pixels per chart point. For example, 300 / 600 * 2 = 1 screen point per chart point.
        const double pointsPerChartPoint = fit.width() / screen.shown.width() * captureScale;
        painter.translate(fit.topLeft());
        painter.scale(pointsPerChartPoint, pointsPerChartPoint);
        painter.translate(-area.topLeft());
        ScenePainter::paintScene(painter, *scene, area);
    } else {
        // The fit keeps the captured image's aspect ratio, so stretching into it does not distort.
        painter.drawImage(fit, captured);
    }
    painter.end();
    return image;
}

} // namespace PreviewScreenImage
