#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Image files a test writes at run time.

// A PNG of a few hundred bytes that declares `size` pixels: its header is honest
// about the size, its pixel data is a sliver (a decompression bomb's shape).
bool writeHugeDeclaredPng(const QString& path, QSize size);
// The same with `bitsPerChannel` (8 or 16) of RGB.
bool writeHugeDeclaredPng(const QString& path, QSize size, int bitsPerChannel);

// `image` as a JPEG whose EXIF says how to turn it for display (1 upright,
// 3 upside down, 6 turn clockwise, 8 turn anticlockwise), as phones write them.
bool writeJpegWithOrientation(const QString& path, const QImage& image, int orientation);

// A photo of three side-by-side thirds of `left`, `middle` and `right`; its centred
// square (for a wide photo) is all `middle`.
bool writeThirdsPhoto(const QString& path, QSize size, QColor left, QColor middle, QColor right);

// A text file wearing an image's name.
bool writeNotAnImage(const QString& path);
