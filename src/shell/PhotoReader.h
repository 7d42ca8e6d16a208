#pragma once

#include <QImage>
#include <QString>

// Reads a person's photo from a file, refusing what is not a picture or would
// take an unreasonable amount of memory to decode (a small file can declare
// 30000 x 30000 pixels).
struct PhotoReadResult {
    QImage image;
    QString error; // empty on success
};

namespace PhotoReader {

// Decoded size limit: larger pictures are refused before any pixel is read.
inline constexpr qint64 maxPixels = 64'000'000;
// What the decoder may allocate, in megabytes, for formats that cannot tell their
// size up front.
inline constexpr int allocationLimitMb = 512;

// The photo cropped to its centred square, and scaled down to at most `maxSide`
// pixels a side when `maxSide` > 0 (JPEGs are then decoded at the smaller size).
PhotoReadResult read(const QString& path, int maxSide = 0);

} // namespace PhotoReader
