#include "chart/ui/ChartView.h"
#include "chart/ScenePainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

ChartView::ChartView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

void ChartView::setScene(const ChartScene* scene)
{
    m_scene = scene;
    updateScrollRanges();
    // Start with the user's generation in view: the chart's horizontal middle, top.
    horizontalScrollBar()->setValue((horizontalScrollBar()->maximum() + horizontalScrollBar()->minimum()) / 2);
    viewport()->update();
}

QRectF ChartView::contentRect() const
{
    if (!m_scene)
        return {};
    return m_scene->frame.normalized();
}

QPointF ChartView::contentOrigin() const
{
    // A chart smaller than the screen stands in its middle.
    const QRectF content = contentRect();
    const double dx = std::max(0.0, (viewport()->width() - content.width()) / 2);
    const double dy = std::max(0.0, (viewport()->height() - content.height()) / 2);
    return QPointF(dx - horizontalScrollBar()->value(), dy - verticalScrollBar()->value()) - content.topLeft();
}

QPointF ChartView::toContent(const QPointF& viewportPoint) const { return viewportPoint - contentOrigin(); }

std::optional<qint64> ChartView::buttonAt(const QPointF& viewportPoint) const
{
    if (!m_scene)
        return std::nullopt;
    const QPointF point = toContent(viewportPoint);
    for (auto it = m_scene->views.rbegin(); it != m_scene->views.rend(); ++it) {
        const QRectF rect(it->center - QPointF(it->size.width() / 2, it->size.height() / 2), it->size);
        if (it->kind == ViewKind::Button && rect.contains(point))
            return it->tag;
    }
    return std::nullopt;
}

void ChartView::updateScrollRanges()
{
    const QRectF content = contentRect();
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(content.width()) - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, qCeil(content.height()) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ChartView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (!m_scene)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background lies behind the whole scrollable area and scrolls with it.
    const QRectF content = contentRect();
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF backgroundArea(-scroll,
        QSizeF(std::max<double>(viewport()->width(), content.width()),
            std::max<double>(viewport()->height(), content.height())));
    ScenePainter::paintBackground(painter, backgroundArea, m_scene->background);

    painter.translate(contentOrigin());
    const QRectF exposed = QRectF(event->rect()).translated(-contentOrigin());
    ScenePainter::paintScene(painter, *m_scene, exposed);
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
}

void ChartView::scrollContentsBy(int, int) { viewport()->update(); }

void ChartView::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->position();
    QAbstractScrollArea::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    // A tap, not the end of a drag.
    if ((event->position() - m_pressPosition).manhattanLength() > 8)
        return;
    if (const auto tag = buttonAt(event->position()))
        emit buttonPressed(*tag);
}
