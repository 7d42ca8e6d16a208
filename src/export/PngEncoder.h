#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

// A PNG writer tuned for charts: large areas of flat colour. Each row is stored as
// the difference to the row above (PNG's "Up" filter, so flat areas become runs of
// zeros) and deflated at zlib's fastest level, in bands on several cores. Several
// times faster than the general-purpose writer, which tries every filter on every
// row at a slower level, for files about 1.5 times as large.
namespace PngEncoder {

// RGB without alpha for opaque formats, RGBA otherwise. Large images are cut into
// `bandCount` bands of rows compressed at once, one per core when 0. A null image
// gives empty bytes.
QByteArray encode(const QImage& image, int bandCount = 0);

// An opaque picture of `size`, drawn and compressed strip by strip: `paintStrip`
// fills each strip (an RGB32 image whose first row is row `firstRow` of the
// picture) on the calling thread, while the other cores compress the strips
// already drawn. A strip may hold an earlier strip's pixels: paint all of it.
// Memory stays small and drawing overlaps compressing.
using StripPainter = std::function<void(QImage& strip, int firstRow)>;
QByteArray encodeStrips(QSize size, const StripPainter& paintStrip, int stripRows = 0);

} // namespace PngEncoder
