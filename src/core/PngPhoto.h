#pragma once

#include "core/Result.h"

#include <QImage>
#include <QSize>

#include <cstdio>
#include <memory>

class QFileDevice;

// PNG photos are decoded here rather than through Qt's reader: libpng's own
// reader prints its errors straight to standard error ("libpng error: ..."), so a
// damaged photo would put raw library lines in front of the user. Here every
// error comes back as a message the caller reports in its own words.
class PngPhoto {
public:
    // True when the file starts with the PNG signature; the position is kept.
    static bool hasSignature(QFileDevice& file);

    // Reads the header of an open PNG file (from its start).
    static Result<PngPhoto> open(QFileDevice& file);

    PngPhoto(PngPhoto&&) noexcept;
    PngPhoto& operator=(PngPhoto&&) noexcept;
    ~PngPhoto();

    QSize size() const;
    // The size of a pixel as the picture stores it (64 for 16 bits a channel).
    int storedBitsPerPixel() const;

    // The whole picture, 8 bits a channel (ARGB32 when it has transparency, RGB32
    // otherwise). Once only.
    Result<QImage> read();

private:
    struct State;
    explicit PngPhoto(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};
