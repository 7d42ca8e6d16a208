#pragma once

#include "core/ChartScene.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;

// The one routine that draws a chart: the screen, the capture and the command line
// all call it. It draws in the chart's content coordinates; the caller sets the
// painter's transform (scroll offset, output scale).
namespace ScenePainter {

// Connectors first (white, under everything), then the views back to front. Only
// what touches `exposed` is drawn, so a screen can repaint just what is visible.
void paintScene(QPainter& painter, const ChartScene& scene, const QRectF& exposed);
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

// The part of `source` shown when it fills `target` keeping its aspect ratio.
QRectF aspectFillSource(const QSizeF& source, const QSizeF& target);

inline const QColor captionColor = QColor(64, 64, 64, qRound(0.7 * 255));
inline constexpr double buttonBorderWidth = 2.0;
inline const QString addPhotoImageName = QStringLiteral("add2.png");

} // namespace ScenePainter
