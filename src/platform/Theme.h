#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The app's look around the chart: Material colours and the type scale.
namespace Theme {
inline const QColor primary { 0x60, 0x7D, 0x8B }; // blue grey: bars, primary buttons
inline const QColor primaryDark { 0x45, 0x5A, 0x64 };
inline const QColor accent { 0xE9, 0x1E, 0x63 }; // pink: add, selected
inline const QColor danger { 0xF4, 0x43, 0x36 }; // red: remove
inline const QColor surface { 0xFF, 0xFF, 0xFF };
inline const QColor background { 0xEC, 0xEF, 0xF1 };
inline const QColor text { 0x21, 0x21, 0x21 };
inline const QColor secondaryText { 0x75, 0x75, 0x75 };
inline const QColor hairline { 0xE0, 0xE0, 0xE0 };
inline const QColor systemBlue { 0x00, 0x7A, 0xFF };
inline const QColor pressed = background; // a light button while pressed
inline const QColor pressedOnDark { 0x37, 0x47, 0x4F }; // a button on a dark screen while pressed
inline const QColor muted { 0xB0, 0xBE, 0xC5 }; // rings and quiet text on dark screens
inline const QColor disabled { 0x61, 0x61, 0x61 };
inline const QColor grabber { 0xCF, 0xD8, 0xDC }; // a sheet's handle
inline const QColor dimOverlay { 0, 0, 0, 110 }; // a screen beneath a sheet or an alert
inline const QColor menuBackground { 38, 50, 56, 235 }; // the chart's options menu

constexpr int rowHeight = 60;
constexpr int sideMargin = 16;
constexpr int touchTarget = 44;
constexpr int navigationBarHeight = 56;
// The forms stay a readable column this wide, centred, in a wider window.
constexpr int readableColumnWidth = 480;

QFont font(int pointSize, QFont::Weight weight = QFont::Normal);
inline QFont fieldFont()
{
    return font(16);
}
inline QFont secondaryFont()
{
    return font(14);
}
inline QFont titleFont()
{
    return font(20, QFont::DemiBold);
}

// A style sheet with the theme's colours put in for their names: "@pressed",
// "@primary", "@text", "@muted", "@disabled", "@grabber", "@secondaryText",
// "@pressedOnDark", so a colour is changed here alone.
QString sheet(QString styleSheet);

// Application-wide palette and style sheet; called once at start-up.
void apply();
} // namespace Theme
