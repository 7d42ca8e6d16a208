#pragma once

#include <QColor>
#include <QFont>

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

constexpr int rowHeight = 60;
constexpr int sideMargin = 16;
constexpr int touchTarget = 44;
constexpr int navigationBarHeight = 56;
// The forms stay a readable column this wide, centred, in a wider window.
constexpr int readableColumnWidth = 480;

QFont font(int pointSize, QFont::Weight weight = QFont::Normal);
inline QFont fieldFont() { return font(16); }
inline QFont secondaryFont() { return font(14); }
inline QFont titleFont() { return font(20, QFont::DemiBold); }

// Application-wide palette and style sheet; called once at start-up.
void apply();
} // namespace Theme
