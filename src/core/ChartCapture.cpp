/*
 * Turns a chart scene into a transparent bitmap, at a scale that keeps it within the pixel budget,
 * and packages it with the background choice and a shared copy of the scene.
 */
#include "core/ChartCapture.h"
#include "core/ScenePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

double ChartCapture::scaleFor(const QSizeF& contentSize)
{
    if (contentSize.isEmpty())
        return 0.0;
    const double pixels = contentSize.width() * contentSize.height();
    double scale = 1.0;
    // Each limit can only lower the scale: content four times the pixel budget gets sqrt(1/4) =
    // 0.5, unless a side limit is tighter.
    scale = std::min(scale, std::sqrt(double(maxPixels) / pixels));
    scale = std::min(scale, maxSide / contentSize.width());
    scale = std::min(scale, maxSide / contentSize.height());
    return scale;
}

QImage ChartCapture::draw(const ChartScene& scene, double scale)
{
    const QSizeF content = scene.scrollContentSize;
    if (scale <= 0 || content.isEmpty())
        return {};
    const QSize size(
        std::max(1, qFloor(content.width() * scale)), std::max(1, qFloor(content.height() * scale)));
    // A failed allocation gives a null image, which is passed on as the "no room" result.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling first makes the translate below work in content units.
    painter.scale(scale, scale);
    // The content's origin is the scroll view's frame origin in chart coordinates.
    painter.translate(-scene.frame.normalized().topLeft());
    ScenePainter::paintScene(painter, scene);
    painter.end();
    return image;
}

ChartCapture ChartCapture::take(const ChartScene& scene, const QString& background)
{
    ChartCapture capture;
    capture.imageName = background;
    capture.scale = scaleFor(scene.scrollContentSize);
    capture.imageC = draw(scene, capture.scale);
    // The scene is kept only when an image was drawn; an empty content gives scale 0 and no image.
    if (!capture.imageC.isNull())
        capture.scene = std::make_shared<const ChartScene>(scene);
    return capture;
}
