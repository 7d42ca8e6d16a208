/*
 * Lists the 15 background pictures, their thumbnails, their translated titles and the 40-colour
 * palette, and reads a background choice string. Picture and thumbnail names are both built from
 * the same stem table, so index i in either list and in the title table describe the same picture.
 * A choice counts as a picture only when the asset lookup puts it under the backgrounds resource
 * folder. Anything else, including the initial "90A4AE", goes to the hex-colour reader.
 */
#include "core/BackgroundCatalog.h"

#include <QCoreApplication>

#include <iterator>

#include "core/AssetImages.h"
#include "core/HexColor.h"

namespace {

const char* const pictureStems[] = { "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen" };

// What each picture shows, in the order of the stems above.
const char* const pictureTitles[] = { QT_TRANSLATE_NOOP("BackgroundCatalog", "Kraft paper"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Wood planks"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Sky"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Sunset"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Chalkboard"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Denim"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Waves"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Night"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Forest"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Low poly"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Polka dots"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Chevron"), QT_TRANSLATE_NOOP("BackgroundCatalog", "Marble"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Mountains"),
    QT_TRANSLATE_NOOP("BackgroundCatalog", "Honeycomb") };
// Titles are looked up by the stem's index, so the two tables must keep the same length and the
// same order.
static_assert(std::size(pictureTitles) == std::size(pictureStems));

} // namespace

namespace BackgroundCatalog {

QString pictureTitle(const QString& pictureName)
{
    // For example "background_three.png" is index 2 and gets the third title, "Sky"; an unknown
    // name gives -1 and an empty string.
    const qsizetype index = pictureNames().indexOf(pictureName);
    // The titles are only marked for extraction; translate looks them up at run time under the
    // same "BackgroundCatalog" context.
    return index < 0 ? QString() : QCoreApplication::translate("BackgroundCatalog", pictureTitles[index]);
}

QStringList pictureNames()
{
    QStringList names;
    for (const char* stem : pictureStems)
        names << QStringLiteral("background_%1.png").arg(QLatin1String(stem));
    return names;
}

QStringList thumbnailNames()
{
    QStringList names;
    for (const char* stem : pictureStems)
        names << QStringLiteral("background_%1_thumb.png").arg(QLatin1String(stem));
    return names;
}

QStringList colorPalette()
{
    return {
        "#90A4AE", "#F44336", "#E57373", "#E91E63", "#F06292", "#9C27B0", "#BA68C8", "#673AB7", //
        "#9575CD", "#3F51B5", "#7986CB", "#2196F3", "#64B5F6", "#03A9F4", "#4FC3F7", "#00BCD4", //
        "#4DD0E1", "#009688", "#4DB6AC", "#4CAF50", "#81C784", "#8BC34A", "#AED581", "#CDDC39", //
        "#DCE775", "#FFEB3B", "#FFF176", "#FFC107", "#FFD54F", "#FF9800", "#FFB74D", "#FF5722", //
        "#FF8A65", "#795548", "#A1887F", "#9E9E9E", "#E0E0E0", "#607D8B", "#000000", "#FFFFFF", //
    };
}

// Only the background pictures count: an icon's name ("back") is read as a colour.
bool isPicture(const QString& choice)
{
    // resourcePath is empty for an unknown name, so startsWith is false and the choice reads as a
    // colour.
    return AssetImages::resourcePath(choice).startsWith(QLatin1String(":/backgrounds/"));
}

QColor colorOf(const QString& choice)
{
    return colorWithHexString(choice, 1.0).toQColor();
}

Resolved resolve(const QString& choice, const QSize& pictureSize)
{
    Resolved resolved;
    if (isPicture(choice)) {
        resolved.pictureName = choice;
        resolved.picture = AssetImages::image(choice, pictureSize);
        resolved.color = Qt::white;
    } else {
        resolved.color = colorOf(choice);
    }
    return resolved;
}

} // namespace BackgroundCatalog
