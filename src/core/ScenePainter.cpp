#include "core/ScenePainter.h"

#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QRectF viewRect(const SceneView& view)
{
    return QRectF(view.center.x() - view.size.width() / 2, view.center.y() - view.size.height() / 2,
        view.size.width(), view.size.height());
}

// A connector is a filled rectangle outlined with a one-point line of the same
// colour, so it covers half a point more on every side than its rectangle; a
// rectangle of zero width still shows as a hairline.
QRectF connectorArea(const QRectF& built)
{
    return built.normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
}

void paintBox(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, Qt::black);
}

void paintButton(QPainter& painter, const SceneView& view, const QRectF& rect)
{
    painter.fillRect(rect, Qt::black);
    if (!view.photo.isNull()) {
        painter.drawImage(rect, view.photo, ScenePainter::aspectFillSource(view.photo.size(), rect.size()));
    } else {
        AssetImages::paint(painter, ScenePainter::addPhotoImageName, rect);
    }
    // The border lies inside the button, over its picture.
    const double w = ScenePainter::buttonBorderWidth;
    if (rect.width() > 2 * w && rect.height() > 2 * w) {
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), w), Qt::white);
        painter.fillRect(QRectF(rect.left(), rect.bottom() - w, rect.width(), w), Qt::white);
        painter.fillRect(QRectF(rect.left(), rect.top() + w, w, rect.height() - 2 * w), Qt::white);
        painter.fillRect(QRectF(rect.right() - w, rect.top() + w, w, rect.height() - 2 * w), Qt::white);
    } else {
        painter.fillRect(rect, Qt::white);
    }
}

constexpr double captionPadding = 2.0;
// A strip shows a dozen or two characters; laying out a name of thousands only to
// cut it would cost milliseconds per caption.
constexpr qsizetype longestShownName = 256;

QString shownPart(const QString& text)
{
    if (text.size() <= longestShownName)
        return text;
    qsizetype cut = longestShownName;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

void paintLabel(QPainter& painter, const SceneView& view, const QRectF& rect, const QFontMetricsF& metrics)
{
    painter.fillRect(rect, ScenePainter::captionColor);
    const QString shown = ScenePainter::captionText(view.text, metrics, rect.width());
    if (shown.isEmpty())
        return;
    const QRectF textRect = rect.adjusted(captionPadding, 0, -captionPadding, 0);
    // The clip keeps tall glyphs of any script from reaching a neighbour.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace

namespace ScenePainter {

QFont captionFont()
{
    // Other scripts come from the system's fallbacks for Noto Sans (the Noto
    // families for Arabic, Hebrew, CJK, ...); naming them all here only slows the
    // first caption down.
    QFont font(QStringLiteral("Noto Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(17);
    return font;
}

QString captionText(const QString& text, const QFontMetricsF& metrics, double stripWidth)
{
    const double textWidth = stripWidth - 2 * captionPadding;
    if (text.isEmpty() || textWidth <= 0)
        return {};
    // Long names end in an ellipsis inside the strip's padding.
    return metrics.elidedText(shownPart(text), Qt::ElideRight, textWidth);
}

QRectF aspectFillSource(const QSizeF& source, const QSizeF& target)
{
    if (source.isEmpty() || target.isEmpty())
        return QRectF(QPointF(0, 0), source);
    const double scale = qMax(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(
        QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown);
}

void paintScene(QPainter& painter, const ChartScene& scene, const QRectF& exposed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);

    for (const QRectF& connector : scene.connectors) {
        const QRectF area = connectorArea(connector);
        if (area.intersects(exposed))
            painter.fillRect(area, Qt::white);
    }

    const QFont font = captionFont();
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font, painter.device());
    for (const SceneView& view : scene.views) {
        const QRectF rect = viewRect(view);
        if (!rect.intersects(exposed))
            continue;
        switch (view.kind) {
        case ViewKind::Box:
            paintBox(painter, rect);
            break;
        case ViewKind::Button:
            paintButton(painter, view, rect);
            break;
        case ViewKind::Label:
            paintLabel(painter, view, rect, metrics);
            break;
        }
    }
    painter.restore();
}

void paintScene(QPainter& painter, const ChartScene& scene)
{
    paintScene(painter, scene, QRectF(-1e12, -1e12, 2e12, 2e12));
}

void paintBackground(QPainter& painter, const QRectF& area, const QColor& color)
{
    painter.fillRect(area, color);
}

void paintBackground(QPainter& painter, const QRectF& area, const QImage& picture)
{
    painter.fillRect(area, Qt::white);
    if (picture.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(area, picture, aspectFillSource(picture.size(), area.size()));
    painter.restore();
}

void paintBackground(QPainter& painter, const QRectF& area, const QString& choice)
{
    if (!BackgroundCatalog::isPicture(choice)) {
        paintBackground(painter, area, BackgroundCatalog::colorOf(choice));
        return;
    }
    painter.fillRect(area, Qt::white);
    AssetImages::paintFilling(painter, choice, area);
}

} // namespace ScenePainter
