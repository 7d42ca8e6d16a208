/*
 * Lays cells out in one horizontal row inside a fixed-size strip widget, which a QScrollArea
 * scrolls with kinetic left-drag scrolling. The data source gives the count and the cells, which
 * it gets through dequeueReusableCell. reloadData then refills the strip's layout, deletes cells
 * no longer used and sizes the strip. Each new cell is watched by eventFilter to tell a drag from
 * a tap, and its clicked signal becomes selectItem and then the delegate's didSelectItemAtIndex.
 * paintEvent draws the optional rounded background on the viewport, beneath the strip.
 */
#include "platform/CollectionView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <utility>

CollectionViewCell::CollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QAbstractButton(parent)
    , m_reuseIdentifier(reuseIdentifier)
{
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so clicking a cell does not move keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

CollectionView::CollectionView(QWidget* parent)
    : QScrollArea(parent)
    , m_strip(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip keeps the size reloadData computes instead of being stretched to the viewport.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(m_strip);
    layout->setContentsMargins(m_spacing, 0, m_spacing, 0);
    layout->setSpacing(m_spacing);
    setWidget(m_strip);
    // setWidget makes the strip fill itself with its palette's window colour (the
    // screen's page colour) and so count as opaque: scrolling then moves stale
    // pixels instead of drawing the rounded surface again beneath the items.
    m_strip->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Left-button drags on the viewport scroll kinetically, like a touch swipe.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

void CollectionView::registerCell(const QString& reuseIdentifier, CellFactory factory)
{
    m_factories.insert(reuseIdentifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& reuseIdentifier, int item)
{
    // A cell is reused only when the cell already shown for this item has the same identifier; in
    // every other case a new cell is made.
    if (item >= 0 && item < m_cells.size() && m_cells[item]
        && m_cells[item]->reuseIdentifier() == reuseIdentifier)
        return m_cells[item];
    const auto factory = m_factories.constFind(reuseIdentifier);
    if (factory == m_factories.constEnd())
        return nullptr;
    // Only a newly made cell gets the filter and the click connection here; a reused cell keeps
    // the ones it already has.
    CollectionViewCell* cell = (*factory)();
    cell->installEventFilter(this);
    connect(cell, &QAbstractButton::clicked, this, [this, cell] {
        // The end of a drag through the strip is not a tap.
        if (!std::exchange(m_dragged, false))
            selectItem(static_cast<int>(m_cells.indexOf(cell)));
    });
    return cell;
}

void CollectionView::reloadData()
{
    // Without a data source the view is emptied.
    const int count = m_dataSource ? m_dataSource->numberOfItemsInSection(this, 0) : 0;
    auto* layout = static_cast<QHBoxLayout*>(m_strip->layout());
    QList<QPointer<CollectionViewCell>> cells;
    for (int item = 0; item < count; ++item) {
        CollectionViewCell* cell = m_dataSource->cellForItemAtIndex(this, item);
        // Items whose cell is null are skipped, so later items move down one index and
        // numberOfItems can be smaller than count.
        if (!cell)
            continue;
        cell->setFixedSize(m_itemSize);
        cells.append(cell);
    }
    // Old cells that were dequeued again are kept; the rest are deleted once control returns to
    // the event loop.
    for (const auto& old : std::as_const(m_cells)) {
        if (old && !cells.contains(old))
            old->deleteLater();
    }
    // takeAt removes only the layout items; the widgets stay and are added again below, in item
    // order.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    for (const auto& cell : std::as_const(cells)) {
        cell->setParent(m_strip);
        layout->addWidget(cell);
        cell->show();
    }
    m_cells = cells;
    // Uses the count the data source reported, with the spacing as the margin at both ends: for
    // example, 3 items 56 wide with spacing 12 give 3*56 + 4*12 = 216.
    const int width = count * m_itemSize.width() + (count + 1) * m_spacing;
    m_strip->resize(std::max(width, 0), m_itemSize.height());
    m_strip->setFixedHeight(m_itemSize.height());
}

CollectionViewCell* CollectionView::cellForItem(int item) const
{
    return item >= 0 && item < m_cells.size() ? m_cells[item].data() : nullptr;
}

void CollectionView::selectItem(int item)
{
    if (m_delegate && item >= 0 && item < m_cells.size())
        m_delegate->didSelectItemAtIndex(this, item);
}

void CollectionView::setBackgroundColor(const QColor& color, int cornerRadius)
{
    m_backgroundColor = color;
    m_cornerRadius = cornerRadius;
    viewport()->update();
}

void CollectionView::paintEvent(QPaintEvent*)
{
    // Paints on the viewport, which no longer fills itself, so the rounded shape shows through the
    // transparent strip.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRoundedRect(QRectF(viewport()->rect()), m_cornerRadius, m_cornerRadius);
}

void CollectionView::setItemSize(const QSize& size)
{
    // Takes effect on the next reloadData, which applies it to each cell and to the strip.
    m_itemSize = size;
}

void CollectionView::setSpacing(int spacing)
{
    m_spacing = spacing;
    // The spacing is also the left and right margin, which the width computed in reloadData relies
    // on.
    m_strip->layout()->setSpacing(spacing);
    m_strip->layout()->setContentsMargins(spacing, 0, spacing, 0);
}

bool CollectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<CollectionViewCell*>(watched)) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressPosition = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_dragged = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint moved
                = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressPosition;
            // A release more than 8 pixels (Manhattan distance) from the press marks a drag. The
            // filter sees the release before the cell handles it, so m_dragged is set before the
            // cell emits clicked.
            m_dragged = moved.manhattanLength() > 8;
        }
    }
    // Events are always passed on; the filter only observes.
    return QScrollArea::eventFilter(watched, event);
}
