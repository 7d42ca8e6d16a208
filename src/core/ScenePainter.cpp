#include "core/ScenePainter.h"

#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <memory>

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

void paintButton(QPainter& painter, const SceneView& view, const QRectF& rect, bool addPhotoIcon)
{
    painter.fillRect(rect, Qt::black);
    if (!view.photo.isNull()) {
        painter.drawImage(rect, view.photo, ScenePainter::aspectFillSource(view.photo.size(), rect.size()));
    } else if (addPhotoIcon) {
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

// Lays captions out under the settings, measuring each font size once per scene.
class CaptionLayouter {
public:
    CaptionLayouter(const ChartSettings& settings, const QPaintDevice* device)
        : m_settings(settings)
        , m_device(device)
    {
    }

    // Whether this caption is drawn as built (one line in its own strip).
    bool asBuilt(const SceneView& view) const
    {
        return !m_settings.fullNames && (!m_settings.lifeYears || view.years.isEmpty());
    }

    ScenePainter::CaptionLayout layout(const SceneView& view, const QRectF& rect)
    {
        ScenePainter::CaptionLayout out;
        out.area = rect;
        out.nameFont = ScenePainter::captionFont();
        const int fullSize = out.nameFont.pixelSize();
        const double textWidth = rect.width() - 2 * captionPadding;
        const bool withYears = m_settings.lifeYears && !view.years.isEmpty();
        if (withYears) {
            out.yearsFont = ScenePainter::captionFont();
            out.yearsFont.setPixelSize(ScenePainter::yearsPixelSize);
            out.years = view.years;
            out.yearsLineHeight = ScenePainter::captionLineStep * ScenePainter::yearsPixelSize;
        }
        const QString text = shownPart(view.text);
        if (text.isEmpty() || textWidth <= 0) {
            out.area.setHeight(qMax(rect.height(), out.yearsLineHeight));
            if (textWidth <= 0)
                out.years.clear();
            return out;
        }
        const QFontMetricsF& full = metrics(fullSize);
        if (!m_settings.fullNames || full.horizontalAdvance(text) <= textWidth) {
            // One line as built, the years (if any) under the strip.
            out.nameLines = QStringList { full.elidedText(text, Qt::ElideRight, textWidth) };
            out.area.setHeight(rect.height() + out.yearsLineHeight);
            return out;
        }
        const int smallest = int(std::ceil(fullSize * ScenePainter::minFullNameScale));
        // Two lines must leave room for the years under them.
        int largest = fullSize;
        while (largest > smallest
            && 2 * ScenePainter::captionLineStep * largest + out.yearsLineHeight
                > ScenePainter::maxCaptionHeight)
            --largest;
        auto take = [&](int size, const QStringList& lines) {
            const double step = ScenePainter::captionLineStep * size;
            out.nameFont.setPixelSize(size);
            out.nameLines = lines;
            out.nameLineHeight = step;
            out.area.setHeight(qMax(rect.height(), lines.size() * step + out.yearsLineHeight));
            return out;
        };
        // Laying the name out again at every size costs more than drawing it: the break
        // and the size are found from its words' widths at the caption font (text scales
        // with its size), and only the outcome is measured at its own size.
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2) {
            const QList<Break> breaks = balancedBreaks(words, fullSize);
            for (const auto& [lines, widest] : breaks) {
                const int fitting = std::min(largest, int(std::floor(fullSize * textWidth / widest)));
                for (int size = fitting; size >= smallest && size >= fitting - 1; --size) {
                    const QFontMetricsF& m = metrics(size);
                    if (m.horizontalAdvance(lines[0]) <= textWidth
                        && m.horizontalAdvance(lines[1]) <= textWidth)
                        return take(size, lines);
                }
            }
        }
        // A name too long for two lines even at the smallest size is cut there; a single
        // word wider than a line is broken inside, at the largest size that takes it.
        for (int size = words.size() >= 2 ? smallest : largest; size >= smallest; --size) {
            QStringList lines;
            if (wrapInTwo(text, metrics(size), textWidth, lines) || size == smallest)
                return take(size, lines);
        }
        return out;
    }

private:
    const QFontMetricsF& metrics(int pixelSize)
    {
        auto& slot = m_metrics[std::size_t(pixelSize) % m_metrics.size()];
        if (!slot || slot->first != pixelSize) {
            QFont font = ScenePainter::captionFont();
            font.setPixelSize(pixelSize);
            slot = std::make_unique<std::pair<int, QFontMetricsF>>(pixelSize, QFontMetricsF(font, m_device));
        }
        return slot->second;
    }

    // A name in two lines, and the wider line's width at the caption font.
    struct Break {
        QStringList lines;
        double widest = 0;
    };

    // The name's two-line breaks at its blanks, the most even first (the longer line as
    // short as it can be), then the one before and after it. The name is laid out once;
    // each line's width is read from where its words fall.
    QList<Break> balancedBreaks(const QStringList& words, int pixelSize) const
    {
        const QString joined = words.join(u' ');
        QFont font = ScenePainter::captionFont();
        font.setPixelSize(pixelSize);
        QTextLayout layout(joined, font, const_cast<QPaintDevice*>(m_device));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(int(joined.size()));
        layout.endLayout();
        QList<qsizetype> blanks; // where each blank between words is
        for (qsizetype i = 0, at = 0; i + 1 < words.size(); ++i) {
            at += words[i].size();
            blanks << at++;
        }
        const double total = line.naturalTextWidth();
        auto widthsAt = [&](qsizetype k) { // break at the k-th blank
            const double first = line.cursorToX(int(blanks[k]));
            return std::max(first, total - line.cursorToX(int(blanks[k] + 1)));
        };
        qsizetype best = 0;
        double bestWidest = 1e300;
        for (qsizetype k = 0; k < blanks.size(); ++k) {
            if (const double widest = widthsAt(k); widest < bestWidest) {
                bestWidest = widest;
                best = k;
            }
        }
        QList<Break> out;
        for (qsizetype k : { best, best - 1, best + 1 }) {
            if (k >= 0 && k < blanks.size())
                out.append({ { joined.left(blanks[k]), joined.mid(blanks[k] + 1) }, widthsAt(k) });
        }
        return out;
    }

    // The text in at most two lines, broken at blanks (inside a word only when the
    // word alone is wider than a line). False when it needs more: then the second
    // line is cut with an ellipsis.
    static bool wrapInTwo(const QString& text, const QFontMetricsF& m, double width, QStringList& lines)
    {
        if (m.horizontalAdvance(text) <= width) {
            lines = QStringList { text };
            return true;
        }
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        QString first;
        qsizetype used = 0;
        for (; used < words.size(); ++used) {
            const QString candidate = first.isEmpty() ? words[used] : first + u' ' + words[used];
            if (m.horizontalAdvance(candidate) > width)
                break;
            first = candidate;
        }
        QString rest;
        if (first.isEmpty()) {
            // The first word alone is too wide: break it where the line ends.
            const QString word = words.value(0);
            qsizetype fit = 0;
            while (fit < word.size() && m.horizontalAdvance(word.left(fit + 1)) <= width)
                ++fit;
            if (fit > 0 && fit < word.size() && word.at(fit - 1).isHighSurrogate())
                --fit;
            if (fit == 0) {
                lines = QStringList { m.elidedText(text, Qt::ElideRight, width) };
                return false;
            }
            first = word.left(fit);
            rest = (QStringList { word.mid(fit) } + words.mid(1)).join(u' ');
        } else {
            rest = words.mid(used).join(u' ');
        }
        const bool fits = m.horizontalAdvance(rest) <= width;
        lines = QStringList { first, fits ? rest : m.elidedText(rest, Qt::ElideRight, width) };
        if (lines.last().isEmpty())
            lines.removeLast();
        return fits;
    }

    ChartSettings m_settings;
    const QPaintDevice* m_device;
    std::array<std::unique_ptr<std::pair<int, QFontMetricsF>>, 8> m_metrics;
};

void paintCaption(QPainter& painter, const ScenePainter::CaptionLayout& layout)
{
    const QRectF& area = layout.area;
    painter.fillRect(area, ScenePainter::captionColor);
    painter.save();
    // The clip keeps tall glyphs of any script from reaching a neighbour.
    painter.setClipRect(area, Qt::IntersectClip);
    const double left = area.left() + captionPadding, width = area.width() - 2 * captionPadding;
    double top = area.top();
    if (!layout.nameLines.isEmpty()) {
        painter.setFont(layout.nameFont);
        if (layout.nameLineHeight <= 0) {
            const double height = area.height() - layout.yearsLineHeight;
            painter.drawText(QRectF(left, top, width, height), Qt::AlignCenter | Qt::TextSingleLine,
                layout.nameLines.first());
            top += height;
        } else {
            for (const QString& line : layout.nameLines) {
                painter.drawText(QRectF(left, top, width, layout.nameLineHeight),
                    Qt::AlignCenter | Qt::TextSingleLine, line);
                top += layout.nameLineHeight;
            }
        }
    } else {
        top = area.bottom() - layout.yearsLineHeight;
    }
    if (!layout.years.isEmpty()) {
        painter.setFont(layout.yearsFont);
        painter.drawText(QRectF(left, top, width, layout.yearsLineHeight),
            Qt::AlignCenter | Qt::TextSingleLine, layout.years);
    }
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

CaptionLayout layoutCaption(
    const SceneView& caption, const ChartSettings& settings, const QPaintDevice* device)
{
    CaptionLayouter layouter(settings, device);
    return layouter.layout(caption, viewRect(caption));
}

void paintScene(QPainter& painter, const ChartScene& scene, const QRectF& exposed, Surface surface)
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
    const bool addPhotoIcons = surface == Surface::Screen || scene.settings.photoButtonsInPictures;
    CaptionLayouter captions(scene.settings, painter.device());
    // A caption grown downwards may reach into what a repaint exposes below its strip.
    const QRectF exposedCaptions = exposed.adjusted(0, -maxCaptionHeight, 0, 0);
    for (const SceneView& view : scene.views) {
        const QRectF rect = viewRect(view);
        if (!rect.intersects(view.kind == ViewKind::Label ? exposedCaptions : exposed))
            continue;
        switch (view.kind) {
        case ViewKind::Box:
            paintBox(painter, rect);
            break;
        case ViewKind::Button:
            paintButton(painter, view, rect, addPhotoIcons);
            break;
        case ViewKind::Label:
            if (captions.asBuilt(view)) {
                if (rect.intersects(exposed))
                    paintLabel(painter, view, rect, metrics);
            } else {
                const CaptionLayout layout = captions.layout(view, rect);
                if (layout.area.intersects(exposed)) {
                    paintCaption(painter, layout);
                    painter.setFont(font);
                }
            }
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
