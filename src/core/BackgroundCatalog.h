#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The chart's background choices: 15 pictures (with their swatch thumbnails) and
// 40 colours, and how a choice (`selectimageName`) is read: a picture when the
// application has one of that name, otherwise a hex colour.
namespace BackgroundCatalog {

QStringList pictureNames(); // "background_one.png" ... "background_fifteen.png"
// What a picture shows ("Kraft paper", "Sky"), in the user's language; empty for a name not in the catalog.
QString pictureTitle(const QString& pictureName);
QStringList thumbnailNames(); // "background_one_thumb.png" ... in the same order
QStringList colorPalette(); // "#90A4AE" ... "#FFFFFF", 40 entries

inline const QString initialChoice = QStringLiteral("90A4AE");

bool isPicture(const QString& choice);

struct Resolved {
    QString pictureName; // empty for a colour
    QImage picture; // the picture, or null for a colour
    QColor color; // the colour for a colour choice; white behind a picture
    bool isPicture() const { return !pictureName.isEmpty(); }
};

// Reads a choice. A picture is drawn at `pictureSize` (its natural size when empty).
Resolved resolve(const QString& choice, const QSize& pictureSize = QSize());

// The colour a non-picture choice reads as (alpha 1.0).
QColor colorOf(const QString& choice);

} // namespace BackgroundCatalog
