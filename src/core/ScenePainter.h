#pragma once

#include "core/ChartScene.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

// The one routine that draws a chart: the screen, the capture and the command line
// all call it. It draws in the chart's content coordinates; the caller sets the
// painter's transform (scroll offset, output scale).
namespace ScenePainter {

// Where a scene is drawn: the chart screen keeps its photo buttons whatever the
// family's settings say; a picture (capture, saved or shared image, print, the
// command line's output) follows them.
enum class Surface { Picture, Screen };

// Connectors first (white, under everything), then the views back to front. Only
// what touches `exposed` is drawn, so a screen can repaint just what is visible.
void paintScene(
    QPainter& painter, const ChartScene& scene, const QRectF& exposed, Surface surface = Surface::Picture);
void paintScene(QPainter& painter, const ChartScene& scene);

// Fills `area` with a background choice: a picture scaled to fill it keeping its
// aspect ratio (centred, cropped), or a plain colour.
void paintBackground(QPainter& painter, const QRectF& area, const QString& choice);
void paintBackground(QPainter& painter, const QRectF& area, const QImage& picture);
void paintBackground(QPainter& painter, const QRectF& area, const QColor& color);

// The caption font: the system sans at 17 points, with fallbacks for every script.
QFont captionFont();

// What a caption strip `stripWidth` wide shows of `text`: all of it, or its start
// and an ellipsis, fitting inside the strip's padding. Empty when nothing fits.
QString captionText(const QString& text, const QFontMetricsF& metrics, double stripWidth);

// How one caption is drawn under the family's settings. With the defaults: the strip
// as built, one line at the caption font, cut with an ellipsis. With full names the
// name wraps to two lines and shrinks to no less than minFullNameScale of the font
// before its second line is cut; life years take a smaller line under the name. The
// strip then grows downwards only (never wider, so neighbours never meet), at most
// to maxCaptionHeight.
struct CaptionLayout {
    QRectF area; // the strip: the caption's own rectangle, or taller
    QFont nameFont;
    QStringList nameLines; // empty when nothing fits
    double nameLineHeight = 0; // 0: the one line is centred in the strip as built
    QFont yearsFont;
    QString years; // empty when not shown
    double yearsLineHeight = 0;
};
CaptionLayout layoutCaption(
    const SceneView& caption, const ChartSettings& settings, const QPaintDevice* device);

inline constexpr double minFullNameScale = 0.7;
inline constexpr double maxCaptionHeight = 48;
// Wrapped lines and the years line step by this many times their font's pixel size.
inline constexpr double captionLineStep = 1.2;
inline constexpr int yearsPixelSize = 13;

// The part of `source` shown when it fills `target` keeping its aspect ratio.
QRectF aspectFillSource(const QSizeF& source, const QSizeF& target);

inline const QColor captionColor = QColor(64, 64, 64, qRound(0.7 * 255));
inline constexpr double buttonBorderWidth = 2.0;
inline const QString addPhotoImageName = QStringLiteral("add2.png");

} // namespace ScenePainter
