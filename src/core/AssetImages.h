#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The one place that maps the image names the code uses ("add2.png", "back",
// "background_one.png", "background_one_thumb.png", ...) to the files compiled
// into the program. Icons and pictures are drawn as SVG, so an image can be made
// at any size without blurring.
namespace AssetImages {

// Makes ":/icons/..." and ":/backgrounds/..." available. Every function here calls
// it; code that opens those paths itself (QIcon(":/icons/back.svg")) calls it first.
void registerResources();

// The asset as an icon for buttons ("check1", "back", ...); a null icon when missing.
QIcon icon(const QString& name);

// ":/icons/add2.svg" for "add2.png"; empty when no asset has that name.
QString resourcePath(const QString& name);
bool exists(const QString& name);

// The size the asset was drawn at; invalid when there is no such asset.
QSize naturalSize(const QString& name);

// The asset drawn at `size` (its natural size when `size` is empty); a null image
// when there is no such asset. Images are cached per name and size.
QImage image(const QString& name, const QSize& size = QSize());

// Draws the asset stretched into `target`: as vectors on vector devices (SVG, PDF),
// from a cached image of the right pixel size on raster ones. False when missing.
bool paint(QPainter& painter, const QString& name, const QRectF& target);

// Draws the asset scaled to fill `area` keeping its aspect ratio, centred and cut
// to the area. Pictures are drawn straight at the device's resolution, so they
// stay sharp however large the chart or the output scale. False when missing.
bool paintFilling(QPainter& painter, const QString& name, const QRectF& area);

} // namespace AssetImages
