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
    scale = std::min(scale, std::sqrt(double(maxPixels) / pixels));
    scale = std::min(scale, maxSide / contentSize.width());
    scale = std::min(scale, maxSide / contentSize.height());
    return scale;
}

ChartCapture ChartCapture::take(const ChartScene& scene, const QString& background)
{
    ChartCapture capture;
    capture.imageName = background;
    const QSizeF content = scene.scrollContentSize;
    capture.scale = scaleFor(content);
    if (capture.scale <= 0)
        return capture;
    const QSize size(std::max(1, qFloor(content.width() * capture.scale)),
        std::max(1, qFloor(content.height() * capture.scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return capture;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(capture.scale, capture.scale);
    // The content's origin is the scroll view's frame origin in chart coordinates.
    painter.translate(-scene.frame.normalized().topLeft());
    ScenePainter::paintScene(painter, scene);
    painter.end();
    capture.imageC = image;
    capture.scene = std::make_shared<const ChartScene>(scene);
    return capture;
}
