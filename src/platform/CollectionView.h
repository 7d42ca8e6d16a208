#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class CollectionView;
class CollectionViewCell;

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfItemsInSection(CollectionView* view, int section) = 0;
    // Use CollectionView::dequeueReusableCell.
    virtual CollectionViewCell* cellForItemAtIndex(CollectionView* view, int item) = 0;
};

class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    virtual void didSelectItemAtIndex(CollectionView*, int /*item*/) { }
};

// A one-section strip of items laid out in a row and scrolled sideways (kinetic,
// by drag or wheel), like a phone's horizontal collection view. Cells are
// registered and dequeued by reuse identifier; a reload reconfigures them.
class CollectionView : public QScrollArea {
    Q_OBJECT
public:
    explicit CollectionView(QWidget* parent = nullptr);

    void setDataSource(CollectionViewDataSource* dataSource) { m_dataSource = dataSource; }
    void setDelegate(CollectionViewDelegate* delegate) { m_delegate = delegate; }

    using CellFactory = std::function<CollectionViewCell*()>;
    void registerCell(const QString& reuseIdentifier, CellFactory factory);
    // The cell that shows this item, or a new one; nullptr for an unregistered identifier.
    CollectionViewCell* dequeueReusableCell(const QString& reuseIdentifier, int item);

    void reloadData();
    int numberOfItems() const { return static_cast<int>(m_cells.size()); }
    CollectionViewCell* cellForItem(int item) const;
    // Taps on a cell select its item (also used by tests and accessibility).
    void selectItem(int item);

    // Drawn behind the items: a colour (transparent for none) with rounded corners.
    void setBackgroundColor(const QColor& color, int cornerRadius = 0);
    void setItemSize(const QSize& size);
    void setSpacing(int spacing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CollectionViewDataSource* m_dataSource = nullptr;
    CollectionViewDelegate* m_delegate = nullptr;
    QHash<QString, CellFactory> m_factories;
    QList<QPointer<CollectionViewCell>> m_cells; // by item
    QWidget* m_strip;
    QSize m_itemSize { 56, 56 };
    int m_spacing = 12;
    QPoint m_pressPosition;
    bool m_dragged = false;
    QColor m_backgroundColor = Qt::transparent;
    int m_cornerRadius = 0;
};

// One item of a collection view: a button, so a tap or a screen reader's press selects it.
class CollectionViewCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
    QString reuseIdentifier() const { return m_reuseIdentifier; }

protected:
    void paintEvent(QPaintEvent*) override { } // the cell's own children draw it

private:
    QString m_reuseIdentifier;
};
