#pragma once

#include <QColor>
#include <QString>

// A colour with double-precision components, as colours travel through the app
// (palette entries, the chart background). QColor keeps only 16 bits a channel,
// which would break the exact byte round trip, so the codec works on this type.
struct RgbColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    QColor toQColor() const;
    bool operator==(const RgbColor&) const = default;
};

// Reads "#RRGGBB" or "RRGGBB" (blanks around it, an optional 0x prefix, either
// case). Never fails: no digits gives black, more than 32 bits of digits gives
// white, and only the low 24 bits of the number count.
RgbColor colorWithHexString(const QString& hex, double alpha = 1.0);

// "#rrggbb", lower case; components are truncated, not rounded. Components outside
// 0..1 are clamped and non-finite ones read as 0, so the text is always 6 digits.
QString toHexString(const RgbColor& color);
