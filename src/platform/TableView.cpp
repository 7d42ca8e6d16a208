/*
 * A vertically scrolling list of sections, laid out from a data source's counts with one fixed row
 * height and one section header height, which creates cells only for the rows in view. recountRows
 * caches each section's row count and top offset, and rectForRow, indexPathAt and
 * layoutVisibleCells take all their geometry from that cache. reloadData recounts, then sets the
 * scroll range, then lays out. Cells come from the data source through dequeueReusableCell, which
 * prefers the cell that showed the same row, then a spare with the same reuse identifier, then a
 * new one from the registered factory. Cells that leave the view become spares. A release selects
 * its row through the delegate, and Tab walks the controls of the rows, scrolling each row into
 * view.
 */
#include "platform/TableView.h"
#include "platform/KeyboardFocus.h"
#include "platform/TableViewCell.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

TableView::TableView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_rowHeight(Theme::rowHeight)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    // Left-button drags scroll the viewport the way a touch pan does.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    // The rows' controls are the keyboard's stops, not the table around them.
    setFocusPolicy(Qt::NoFocus);
}

TableView::~TableView() = default;

void TableView::registerCell(const QString& reuseIdentifier, CellFactory factory)
{
    // Replaces any factory already registered for the identifier.
    m_factories.insert(reuseIdentifier, std::move(factory));
}

TableViewCell* TableView::dequeueReusableCell(const QString& reuseIdentifier, IndexPath indexPath)
{
    // The cell that showed this row keeps it, so a field being edited stays the same widget.
    for (qsizetype i = 0; i < m_previousVisible.size(); ++i) {
        // m_previousVisible holds the cells shown before this layout. Taking one out of it keeps
        // that cell from also becoming a spare.
        const VisibleCell& candidate = m_previousVisible[i];
        if (candidate.indexPath == indexPath && candidate.cell
            && candidate.cell->reuseIdentifier() == reuseIdentifier) {
            TableViewCell* cell = candidate.cell;
            m_previousVisible.removeAt(i);
            return cell;
        }
    }
    // Spares are held as QPointer, so deleted ones come back null and are skipped.
    QList<QPointer<TableViewCell>>& spares = m_spareCells[reuseIdentifier];
    while (!spares.isEmpty()) {
        TableViewCell* cell = spares.takeLast();
        if (cell) {
            // Reset before the cell shows another row.
            cell->prepareForReuse();
            return cell;
        }
    }
    const auto factory = m_factories.constFind(reuseIdentifier);
    // An unknown identifier gives nullptr; layoutVisibleCells skips a row whose cell is null.
    if (factory == m_factories.constEnd())
        return nullptr;
    TableViewCell* cell = (*factory)();
    // The viewport owns the new cell.
    cell->setParent(viewport());
    return cell;
}

void TableView::reloadData()
{
    // The order matters: the scroll range needs the content height from the counts, and the layout
    // needs the scroll range.
    recountRows();
    updateScrollRange();
    layoutVisibleCells(true);
}

void TableView::setRowHeight(int height)
{
    // Clamped to at least 1, so the division in indexPathAt never divides by zero.
    m_rowHeight = std::max(1, height);
    reloadData();
}

void TableView::setSectionHeaderHeight(int height)
{
    m_sectionHeaderHeight = std::max(0, height);
    reloadData();
}

void TableView::setTableFooterView(QWidget* footer)
{
    // Only whether a footer is given matters here. With one, paintEvent draws no empty rows and
    // the last row of each section has no separator.
    m_separatorsBelowLastRow = footer == nullptr;
    viewport()->update();
}

int TableView::numberOfRows(int section) const
{
    // A section out of range has 0 rows.
    return section >= 0 && section < numberOfSections() ? m_sectionRows[section] : 0;
}

void TableView::recountRows()
{
    m_sectionRows.clear();
    m_sectionTops.clear();
    // Negative counts from the data source are taken as 0.
    const int sections = m_dataSource ? std::max(0, m_dataSource->numberOfSections(this)) : 0;
    int top = 0;
    for (int s = 0; s < sections; ++s) {
        const int rows = std::max(0, m_dataSource->numberOfRowsInSection(this, s));
        m_sectionRows.push_back(rows);
        m_sectionTops.push_back(top);
        // Example with headers 30 high and rows 44 high: sections of 3 and 2 rows have tops 0 and
        // 30 + 3 × 44 = 162.
        top += m_sectionHeaderHeight + rows * m_rowHeight;
    }

    // Headers are deleted and rebuilt on every recount, even when the counts are unchanged.
    qDeleteAll(m_headers);
    m_headers.clear();
    // With a header height of 0, no headers exist and m_headers stays empty.
    if (m_sectionHeaderHeight > 0) {
        for (int s = 0; s < sections; ++s) {
            auto* header = new QLabel(m_dataSource->titleForHeaderInSection(this, s), viewport());
            header->setFont(Theme::secondaryFont());
            header->setStyleSheet(QStringLiteral("color: %1; padding-left: %2px;")
                                      .arg(Theme::secondaryText.name())
                                      .arg(Theme::sideMargin));
            header->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            m_headers.append(header);
        }
    }
}

int TableView::sectionTop(int section) const
{
    // There is no bounds check; callers pass only sections that exist.
    return m_sectionTops[section];
}

int TableView::contentHeight() const
{
    if (m_sectionRows.empty())
        return 0;
    const int last = numberOfSections() - 1;
    // In the example above: 162 + 30 + 2 × 44 = 280.
    return sectionTop(last) + m_sectionHeaderHeight + m_sectionRows[last] * m_rowHeight;
}

QRect TableView::rectForRow(IndexPath indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0
        || indexPath.row >= m_sectionRows[indexPath.section])
        return {};
    const int y = sectionTop(indexPath.section) + m_sectionHeaderHeight + indexPath.row * m_rowHeight;
    // In content coordinates, across the full width of the viewport.
    return QRect(0, y, viewport()->width(), m_rowHeight);
}

std::optional<IndexPath> TableView::indexPathAt(int contentY) const
{
    if (m_sectionTops.empty() || contentY < 0)
        return std::nullopt;
    // upper_bound finds the first section that starts after contentY, so the section before it
    // holds contentY. With tops {0, 162}, y 170 falls in section 1, whose rows start at 192, so
    // the point is on the header; y 200 gives row (200 - 192) / 44 = 0.
    const auto next = std::upper_bound(m_sectionTops.begin(), m_sectionTops.end(), contentY);
    const int section = static_cast<int>(next - m_sectionTops.begin()) - 1;
    const int rowsTop = sectionTop(section) + m_sectionHeaderHeight;
    if (contentY < rowsTop)
        return std::nullopt; // on the header
    const int row = (contentY - rowsTop) / m_rowHeight;
    // A point below the last row of the last section gives no row.
    if (row >= m_sectionRows[section])
        return std::nullopt;
    return IndexPath { section, row };
}

void TableView::layoutVisibleCells(bool reconfigure)
{
    const int scrollY = verticalScrollBar()->value();
    const int viewHeight = viewport()->height();
    const int width = viewport()->width();

    // Saved so that dequeueReusableCell can hand back the cell that showed the same row.
    m_previousVisible = m_visible;
    m_visible.clear();

    QList<VisibleCell> kept;
    // When scrolling, cells keep their rows without the data source being asked. m_previousVisible
    // is emptied so that dequeue finds nothing in it.
    if (!reconfigure) {
        kept = m_previousVisible;
        m_previousVisible.clear();
    }

    for (int s = 0; s < numberOfSections(); ++s) {
        const int rowsTop = sectionTop(s) + m_sectionHeaderHeight;
        if (s < m_headers.size()) {
            m_headers[s]->setGeometry(0, sectionTop(s) - scrollY, width, m_sectionHeaderHeight);
            m_headers[s]->show();
        }
        const int rows = m_sectionRows[s];
        // Sections lying wholly above or below the viewport are skipped.
        if (rows == 0 || rowsTop + rows * m_rowHeight <= scrollY || rowsTop >= scrollY + viewHeight)
            continue;
        // Example with rows 44 high starting at 30, scrollY 100 and a viewport 300 high: first is
        // 70 / 44 = 1 and last is 369 / 44 = 8.
        const int first = std::max(0, (scrollY - rowsTop) / m_rowHeight);
        const int last = std::min(rows - 1, (scrollY + viewHeight - 1 - rowsTop) / m_rowHeight);
        for (int row = first; row <= last; ++row) {
            const IndexPath path { s, row };
            TableViewCell* cell = nullptr;
            const auto reused = std::find_if(kept.begin(), kept.end(),
                [&](const VisibleCell& v) { return v.indexPath == path && v.cell; });
            if (reused != kept.end()) {
                cell = reused->cell;
                kept.erase(reused);
            } else if (m_dataSource) {
                cell = m_dataSource->cellForRowAtIndexPath(this, path);
            }
            if (!cell)
                continue;
            cell->setParent(viewport());
            cell->setGeometry(0, rowsTop + row * m_rowHeight - scrollY, width, m_rowHeight);
            // Every row has a separator except the last row of its section, which has one only
            // when separators below the last row are on.
            cell->setSeparatorVisible(row != rows - 1 || m_separatorsBelowLastRow);
            // A cell made while the viewport had its updates held (a hidden table laid out
            // during a scroll-range change) keeps them held after the viewport lets go, and
            // is never drawn: it follows the viewport again here.
            if (viewport()->updatesEnabled() && !cell->updatesEnabled())
                cell->setUpdatesEnabled(true);
            cell->show();
            m_visible.append({ path, cell });
        }
    }

    // Cells that scrolled away or were not asked for again become spares.
    for (const QList<VisibleCell>* leftovers : { &kept, &m_previousVisible }) {
        for (const VisibleCell& v : *leftovers) {
            if (!v.cell)
                continue;
            const bool stillShown = std::any_of(
                m_visible.begin(), m_visible.end(), [&](const VisibleCell& s) { return s.cell == v.cell; });
            if (stillShown)
                continue;
            v.cell->hide();
            // Spares are filed under the cell's reuse identifier for dequeueReusableCell.
            m_spareCells[v.cell->reuseIdentifier()].append(v.cell);
        }
    }
    m_previousVisible.clear();
    viewport()->update();
}

QList<TableViewCell*> TableView::visibleCells() const
{
    QList<TableViewCell*> cells;
    for (const VisibleCell& v : m_visible) {
        if (v.cell)
            cells.append(v.cell);
    }
    return cells;
}

TableViewCell* TableView::cellForRow(IndexPath indexPath) const
{
    for (const VisibleCell& v : m_visible) {
        // Only visible rows have cells; any other row gives nullptr.
        if (v.indexPath == indexPath)
            return v.cell;
    }
    return nullptr;
}

std::optional<IndexPath> TableView::indexPathForCell(const QWidget* cellOrChild) const
{
    // Walks up through the parents, so a focused field inside a cell finds its row.
    for (const QWidget* w = cellOrChild; w; w = w->parentWidget()) {
        for (const VisibleCell& v : m_visible) {
            if (v.cell == w)
                return v.indexPath;
        }
    }
    return std::nullopt;
}

void TableView::scrollToRow(IndexPath indexPath)
{
    const QRect rect = rectForRow(indexPath);
    if (rect.isNull())
        return;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls as little as possible: up to the row's top, or down until the row's bottom is the
    // last visible line.
    if (rect.top() < bar->value())
        bar->setValue(rect.top());
    else if (rect.bottom() >= bar->value() + viewport()->height())
        bar->setValue(rect.bottom() + 1 - viewport()->height());
}

void TableView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    // Example: with 280 of content in a viewport 200 high, the range is 0..80; content shorter
    // than the viewport gives 0..0.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    // The arrow step is a third of a row, which is 0 for rows under 3 high.
    bar->setSingleStep(m_rowHeight / 3);
}

void TableView::scrollContentsBy(int, int)
{
    // The deltas are ignored: positions are worked out again from the scroll bar's value.
    layoutVisibleCells(false);
}

bool TableView::viewportEvent(QEvent* event)
{
    // The viewport can get its final size after the table's own resize (a table
    // sized while hidden): lay the rows out for the size it really has.
    if (event->type() == QEvent::Resize) {
        updateScrollRange();
        layoutVisibleCells(true);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutVisibleCells(true);
}

void TableView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Rows laid out while the table was hidden were sized for whatever the hidden
    // viewport had: lay them out again for the size it is shown at, every time.
    updateScrollRange();
    layoutVisibleCells(true);
}

void TableView::setBackgroundColor(const QColor& color, int cornerRadius)
{
    m_backgroundColor = color;
    m_cornerRadius = cornerRadius;
    viewport()->setAutoFillBackground(false);
    viewport()->update();
}

void TableView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // An invalid colour means the theme's background; the corner radius rounds the whole viewport.
    painter.setBrush(m_backgroundColor.isValid() ? m_backgroundColor : Theme::background);
    painter.drawRoundedRect(QRectF(viewport()->rect()), m_cornerRadius, m_cornerRadius);
    if (!m_separatorsBelowLastRow)
        return;
    // Empty rows below the content, as a phone's plain table draws them.
    const int end = contentHeight() - verticalScrollBar()->value();
    // Starts one row below the end of the content. With content ending at 280, scroll 0 and rows
    // 44 high, hairlines are drawn at y 323, 367 and so on.
    for (int y = std::max(0, end) + m_rowHeight; y < viewport()->height(); y += m_rowHeight)
        painter.fillRect(QRect(Theme::sideMargin, y - 1, viewport()->width(), 1), Theme::hairline);
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
    // The release's y in content coordinates. A release on a header or below the content selects
    // nothing.
    const auto path = indexPathAt(static_cast<int>(event->position().y()) + verticalScrollBar()->value());
    if (path)
        selectRow(*path);
}

void TableView::selectRow(IndexPath indexPath)
{
    if (m_delegate)
        m_delegate->didSelectRowAtIndexPath(this, indexPath);
}

// The cell comes first if it takes Tab, then its children ordered top to bottom and left to right.
// The sort is stable, so children at the same point keep the findChildren order.
QList<QWidget*> TableView::tabStopsIn(TableViewCell* cell)
{
    QList<QWidget*> stops;
    if (!cell)
        return stops;
    if (KeyboardFocus::takesTab(cell))
        stops.append(cell); // a row tapped as a whole
    for (QWidget* w : cell->findChildren<QWidget*>()) {
        if (KeyboardFocus::takesTab(w))
            stops.append(w);
    }
    std::stable_sort(
        stops.begin() + (stops.value(0) == cell ? 1 : 0), stops.end(), [cell](QWidget* a, QWidget* b) {
            const QPoint pa = a->mapTo(cell, QPoint()), pb = b->mapTo(cell, QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
    return stops;
}

bool TableView::focusRowControl(IndexPath from, bool next, Qt::FocusReason reason)
{
    // Row by row from `from` (itself included), scrolling each into view so its cell exists.
    IndexPath path = from;
    while (path.section >= 0 && path.section < numberOfSections()) {
        if (path.row >= 0 && path.row < numberOfRows(path.section)) {
            // Scrolling runs scrollContentsBy, which lays out and creates the row's cell, so
            // cellForRow can find it.
            scrollToRow(path);
            const QList<QWidget*> stops = tabStopsIn(cellForRow(path));
            if (!stops.isEmpty()) {
                (next ? stops.first() : stops.last())->setFocus(reason);
                return true;
            }
            path.row += next ? 1 : -1;
            continue;
        }
        path.section += next ? 1 : -1;
        // Going backwards into a section starts at its last row. An empty section gives row -1, so
        // the loop moves on, and a section out of range ends the loop.
        path.row = next ? 0 : numberOfRows(path.section) - 1;
    }
    return false;
}

bool TableView::focusEdgeControl(bool first, Qt::FocusReason reason)
{
    if (numberOfSections() == 0)
        return false;
    const int section = first ? 0 : numberOfSections() - 1;
    // Forward starts from the first row of the first section, backward from the last row of the
    // last section.
    return focusRowControl({ section, first ? 0 : numberOfRows(section) - 1 }, first, reason);
}

bool TableView::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    const auto path = focus ? indexPathForCell(focus) : std::nullopt;
    // When the focus is not inside a visible row, Qt's own focus order applies.
    if (!path)
        return QAbstractScrollArea::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const QList<QWidget*> stops = tabStopsIn(cellForRow(*path));
    const qsizetype at = stops.indexOf(focus);
    // The next or previous stop within the same cell comes first.
    if (at >= 0 && (next ? at + 1 < stops.size() : at > 0)) {
        stops[next ? at + 1 : at - 1]->setFocus(reason);
        return true;
    }
    // Otherwise the walk moves on to the rows after this one, or before it when going backwards.
    if (focusRowControl({ path->section, path->row + (next ? 1 : -1) }, next, reason))
        return true;
    // Past the last row (or before the first): on to what stands beside the table.
    return KeyboardFocus::moveFocus(this, next, this) || focusEdgeControl(next, reason);
}
