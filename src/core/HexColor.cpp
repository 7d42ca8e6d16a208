/*
 * Converts between colour text and RgbColor: reading never fails and keeps only the low 24 bits of
 * the scanned number, while writing clamps, truncates and zero-pads to six lower-case digits.
 */
#include "core/HexColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Scans like a default text scanner reading a hex int: leading blanks skipped,
// an optional 0x/0X prefix, then the longest run of hex digits; saturates at 32 bits.
std::uint32_t scanHexInt(const QString& text, qsizetype pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    // The 0x prefix is skipped only when a hex digit follows it, so a bare "0x" is read as its
    // leading 0 and gives black.
    const bool hasPrefix = text.mid(pos, 2).compare(u"0x", Qt::CaseInsensitive) == 0;
    if (hasPrefix && pos + 2 < text.size() && hexDigitValue(text[pos + 2]) >= 0)
        pos += 2;

    std::uint64_t value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0)
            break;
        // Once the value passes 32 bits, digits are still consumed but no longer added, and the
        // result saturates to 0xFFFFFFFF, whose low 24 bits read as white.
        if (!overflow) {
            value = value * 16 + static_cast<std::uint64_t>(digit);
            overflow = value > std::numeric_limits<std::uint32_t>::max();
        }
    }
    return overflow ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(value);
}

std::int64_t componentByte(double component)
{
    if (!std::isfinite(component))
        return 0;
    const double clamped = std::clamp(component, 0.0, 1.0);
    // Truncates: 0.5 gives 127.5 and so 127 (7f); 1.0 gives 255 (ff).
    return static_cast<std::int64_t>(clamped * 255.0);
}

} // namespace

QColor RgbColor::toQColor() const
{
    // Only alpha is clamped here; the colour components are passed on as they are.
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
        static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

RgbColor colorWithHexString(const QString& hex, double alpha)
{
    const QString trimmed = hex.trimmed();
    const qsizetype start = trimmed.startsWith(u'#') ? 1 : 0;
    // For " #1A2B3C " the trimmed text skips the '#', the number is 0x1A2B3C and red becomes 0x1A
    // / 255, about 0.102.
    const std::uint32_t number = scanHexInt(trimmed, start);
    return RgbColor {
        static_cast<double>((number >> 16) & 0xFF) / 255.0,
        static_cast<double>((number >> 8) & 0xFF) / 255.0,
        static_cast<double>(number & 0xFF) / 255.0,
        alpha,
    };
}

QString toHexString(const RgbColor& color)
{
    const std::int64_t value
        = (componentByte(color.red) << 16) | (componentByte(color.green) << 8) | componentByte(color.blue);
    // The 06 width pads small values: pure blue gives 0x0000ff and prints as #0000ff.
    return QString::asprintf("#%06llx", static_cast<long long>(value));
}
