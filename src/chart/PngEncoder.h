#pragma once

#include <QByteArray>
#include <QImage>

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

} // namespace PngEncoder
