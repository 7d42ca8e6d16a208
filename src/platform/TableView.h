#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

class TableView;
class TableViewCell;

struct IndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const IndexPath&) const = default;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView*) { return 1; }
    virtual int numberOfRowsInSection(TableView* table, int section) = 0;
    // Called for visible rows only; use TableView::dequeueReusableCell.
    virtual TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) = 0;
    virtual QString titleForHeaderInSection(TableView*, int /*section*/) { return {}; }
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void didSelectRowAtIndexPath(TableView*, IndexPath) { }
};

// A table like a phone's: rows of one height, grouped in sections, and only the
// rows on screen own a cell widget. Cells are registered and dequeued by reuse
// identifier; a reload reconfigures the visible cells, so its cost does not grow
// with the number of rows.
class TableView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }

    using CellFactory = std::function<TableViewCell*()>;
    void registerCell(const QString& reuseIdentifier, CellFactory factory);
    // A cell for this row: the one already showing it, a spare one, or a new one.
    // nullptr only for an identifier nobody registered.
    TableViewCell* dequeueReusableCell(const QString& reuseIdentifier, IndexPath indexPath);

    void reloadData();
    // Taps a row: the delegate hears of it as of a finger's tap.
    void selectRow(IndexPath indexPath);

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(int height);
    // An empty footer: no separator lines are drawn below the last row.
    void setTableFooterView(QWidget* footer);
    // What the table draws behind its rows: a colour (transparent for none) in a
    // rectangle with rounded corners (0: square).
    void setBackgroundColor(const QColor& color, int cornerRadius = 0);

    int numberOfSections() const { return static_cast<int>(m_sectionRows.size()); }
    int numberOfRows(int section) const;
    QList<TableViewCell*> visibleCells() const;
    TableViewCell* cellForRow(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const QWidget* cellOrChild) const;
    QRect rectForRow(IndexPath indexPath) const;
    void scrollToRow(IndexPath indexPath);
    int contentHeight() const;
    // Gives the keyboard focus to the first (or, going backwards, the last) control of
    // the rows, scrolling it into view; false when no row has one.
    bool focusEdgeControl(bool first, Qt::FocusReason reason);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Tab and Shift+Tab go through the rows in reading order, rows off screen included.
    bool focusNextPrevChild(bool next) override;

private:
    // The cell's controls that take the Tab key, top to bottom, then left to right.
    static QList<QWidget*> tabStopsIn(TableViewCell* cell);
    bool focusRowControl(IndexPath from, bool next, Qt::FocusReason reason);
    struct VisibleCell {
        IndexPath indexPath;
        QPointer<TableViewCell> cell;
    };

    void recountRows();
    void layoutVisibleCells(bool reconfigure);
    std::optional<IndexPath> indexPathAt(int contentY) const;
    int sectionTop(int section) const;
    void updateScrollRange();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    QHash<QString, CellFactory> m_factories;
    QHash<QString, QList<QPointer<TableViewCell>>> m_spareCells;
    QList<VisibleCell> m_visible; // in row order
    QList<VisibleCell> m_previousVisible; // during a layout pass: cells that may keep their rows
    std::vector<int> m_sectionRows;
    std::vector<int> m_sectionTops;
    QList<QWidget*> m_headers;
    int m_rowHeight;
    int m_sectionHeaderHeight = 0;
    bool m_separatorsBelowLastRow = true;
    QColor m_backgroundColor;
    int m_cornerRadius = 0;
};
