#pragma once

#include "core/Result.h"

#include <QHashFunctions>
#include <QImage>
#include <QString>

#include <optional>

class PhotoBudget;

// Reads a person's photo from a file, refusing what is not a picture or would
// take an unreasonable amount of memory to decode (a small file can declare
// 30000 x 30000 pixels). Safe to call from any thread.

// The same file under any name (hard links, symbolic links, "a/../b"): device and inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
inline size_t qHash(const FileIdentity& identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.device, identity.inode);
}

struct DecodedPhoto {
    QImage image;
    // Set when the picture was read but is damaged (a JPEG cut short shows grey
    // where its end is missing).
    QString warning;
};

struct PhotoReadOptions {
    // true: the centred square, at most `maxSide` pixels a side.
    // false: the whole picture, its shorter side at most `maxSide` pixels.
    bool square = true;
    int maxSide = 0; // 0: the picture's own size
    PhotoBudget* budget = nullptr; // charged for the pixels decoded and the photo kept
};

namespace PhotoReader {

// Decoded size limit: larger pictures are refused before any pixel is read.
inline constexpr qint64 maxPixels = 64'000'000;
// What a decoder may allocate, in megabytes: enough for the largest photo allowed
// (64 megapixels of 4 bytes), and a stop for formats that cannot tell their size
// up front. Qt's limit is process-wide; the default (128) would refuse large
// camera photos with a less helpful message.
inline constexpr int allocationLimitMb = 256;

// A photo box is 100 points; kept at 3 pixels a point it stays sharp on a phone's
// screen and in a capture.
inline constexpr int boxSide = 300;
// The picture the crop step shows: enough pixels that a frame a quarter of its
// shorter side still fills a box.
inline constexpr int cropSourceSide = 4 * boxSide;

// The photo cropped to its centred square, and scaled down to at most `maxSide`
// pixels a side when `maxSide` > 0 (JPEGs and PNGs are then decoded at the smaller size).
Result<QImage> read(const QString& path, int maxSide = 0);
Result<DecodedPhoto> decode(const QString& path, const PhotoReadOptions& options);

// The file's identity; nothing when it cannot be examined.
std::optional<FileIdentity> identify(const QString& path);

} // namespace PhotoReader
