/*
 * Names a colour by finding the closest entry in a fixed table of Material hues, using a weighted
 * red-green-blue distance. The winning name is then translated in the "ColorNames" context.
 */
#include "core/ColorNames.h"

#include <QCoreApplication>

#include <limits>

namespace {

// Pairs a colour value with its untranslated name; the name is only marked for translation
// extraction.
struct NamedColour {
    QRgb rgb;
    const char* name;
};

// The Material hues at their 500 shade, and at 300 as the "light" ones.
constexpr NamedColour namedColours[] = {
    { 0xF44336, QT_TRANSLATE_NOOP("ColorNames", "Red") },
    { 0xE57373, QT_TRANSLATE_NOOP("ColorNames", "Light red") },
    { 0xE91E63, QT_TRANSLATE_NOOP("ColorNames", "Pink") },
    { 0xF06292, QT_TRANSLATE_NOOP("ColorNames", "Light pink") },
    { 0x9C27B0, QT_TRANSLATE_NOOP("ColorNames", "Purple") },
    { 0xBA68C8, QT_TRANSLATE_NOOP("ColorNames", "Light purple") },
    { 0x673AB7, QT_TRANSLATE_NOOP("ColorNames", "Deep purple") },
    { 0x9575CD, QT_TRANSLATE_NOOP("ColorNames", "Light deep purple") },
    { 0x3F51B5, QT_TRANSLATE_NOOP("ColorNames", "Indigo") },
    { 0x7986CB, QT_TRANSLATE_NOOP("ColorNames", "Light indigo") },
    { 0x2196F3, QT_TRANSLATE_NOOP("ColorNames", "Blue") },
    { 0x64B5F6, QT_TRANSLATE_NOOP("ColorNames", "Light blue") },
    { 0x03A9F4, QT_TRANSLATE_NOOP("ColorNames", "Sky blue") },
    { 0x4FC3F7, QT_TRANSLATE_NOOP("ColorNames", "Light sky blue") },
    { 0x00BCD4, QT_TRANSLATE_NOOP("ColorNames", "Cyan") },
    { 0x4DD0E1, QT_TRANSLATE_NOOP("ColorNames", "Light cyan") },
    { 0x009688, QT_TRANSLATE_NOOP("ColorNames", "Teal") },
    { 0x4DB6AC, QT_TRANSLATE_NOOP("ColorNames", "Light teal") },
    { 0x4CAF50, QT_TRANSLATE_NOOP("ColorNames", "Green") },
    { 0x81C784, QT_TRANSLATE_NOOP("ColorNames", "Light green") },
    { 0x8BC34A, QT_TRANSLATE_NOOP("ColorNames", "Leaf green") },
    { 0xAED581, QT_TRANSLATE_NOOP("ColorNames", "Light leaf green") },
    { 0xCDDC39, QT_TRANSLATE_NOOP("ColorNames", "Lime") },
    { 0xDCE775, QT_TRANSLATE_NOOP("ColorNames", "Light lime") },
    { 0xFFEB3B, QT_TRANSLATE_NOOP("ColorNames", "Yellow") },
    { 0xFFF176, QT_TRANSLATE_NOOP("ColorNames", "Light yellow") },
    { 0xFFC107, QT_TRANSLATE_NOOP("ColorNames", "Amber") },
    { 0xFFD54F, QT_TRANSLATE_NOOP("ColorNames", "Light amber") },
    { 0xFF9800, QT_TRANSLATE_NOOP("ColorNames", "Orange") },
    { 0xFFB74D, QT_TRANSLATE_NOOP("ColorNames", "Light orange") },
    { 0xFF5722, QT_TRANSLATE_NOOP("ColorNames", "Deep orange") },
    { 0xFF8A65, QT_TRANSLATE_NOOP("ColorNames", "Light deep orange") },
    { 0x795548, QT_TRANSLATE_NOOP("ColorNames", "Brown") },
    { 0xA1887F, QT_TRANSLATE_NOOP("ColorNames", "Light brown") },
    { 0x9E9E9E, QT_TRANSLATE_NOOP("ColorNames", "Grey") },
    { 0xE0E0E0, QT_TRANSLATE_NOOP("ColorNames", "Light grey") },
    { 0x607D8B, QT_TRANSLATE_NOOP("ColorNames", "Blue grey") },
    { 0x90A4AE, QT_TRANSLATE_NOOP("ColorNames", "Light blue grey") },
    { 0x000000, QT_TRANSLATE_NOOP("ColorNames", "Black") },
    { 0xFFFFFF, QT_TRANSLATE_NOOP("ColorNames", "White") },
};

// A cheap perceptual distance ("redmean"): green counts most, red and blue by how red the pair is.
long distance(QRgb a, QRgb b)
{
    const long meanRed = (qRed(a) + qRed(b)) / 2;
    const long r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    // The red weight grows and the blue weight shrinks as the pair's mean red rises, while green
    // always counts 4. For pure red against black: meanRed is 127, the red term is (639 * 255 *
    // 255) >> 8 = 162308, and the green and blue terms are 0.
    return (((512 + meanRed) * r * r) >> 8) + 4 * g * g + (((767 - meanRed) * bl * bl) >> 8);
}

} // namespace

namespace ColorNames {

QString nearestName(const QColor& colour)
{
    // Only red, green and blue enter the distance; alpha plays no part.
    const QRgb rgb = colour.rgb();
    const NamedColour* best = nullptr;
    // Every possible distance is far below this start value, so the first table entry always sets
    // best and the dereference at the end never sees null.
    long bestDistance = std::numeric_limits<long>::max();
    for (const NamedColour& named : namedColours) {
        const long d = distance(rgb, named.rgb);
        // Strict less-than keeps the earlier entry on a tie. A swatch such as #90A4AE is at
        // distance 0 from its own entry and reads as "Light blue grey".
        if (d < bestDistance) {
            bestDistance = d;
            best = &named;
        }
    }
    // translate returns the English source text when the user's language has no translation for
    // it.
    return QCoreApplication::translate("ColorNames", best->name);
}

} // namespace ColorNames
