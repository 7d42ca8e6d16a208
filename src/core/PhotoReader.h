#pragma once

#include "core/Result.h"

#include <QImage>
#include <QString>

// Reads a person's photo from a file, refusing what is not a picture or would
// take an unreasonable amount of memory to decode (a small file can declare
// 30000 x 30000 pixels).

namespace PhotoReader {

// Decoded size limit: larger pictures are refused before any pixel is read.
inline constexpr qint64 maxPixels = 64'000'000;
// What a decoder may allocate, in megabytes: enough for the largest photo allowed
// (64 megapixels of 4 bytes), and a stop for formats that cannot tell their size
// up front. Qt's limit is process-wide; the default (128) would refuse large
// camera photos with a less helpful message.
inline constexpr int allocationLimitMb = 256;

// The photo cropped to its centred square, and scaled down to at most `maxSide`
// pixels a side when `maxSide` > 0 (JPEGs are then decoded at the smaller size).
Result<QImage> read(const QString& path, int maxSide = 0);

} // namespace PhotoReader
