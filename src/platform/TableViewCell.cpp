/*
 * Gives a table row its white ground and a hairline under it, and lets a row marked as a button be
 * tapped without a finger. Such a row takes Tab focus, answers a plain Return, Enter or Space, and
 * shows screen readers a button. All three routes end in tapRow, which finds the nearest enclosing
 * TableView and asks it to select the row holding this cell.
 */
#include "platform/TableViewCell.h"
#include "platform/Theme.h"

#include "platform/TableView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <mutex>

namespace {

class RowButtonAccessible : public QAccessibleWidget {
public:
    explicit RowButtonAccessible(TableViewCell* cell)
        : QAccessibleWidget(cell, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TableViewCell*>(widget())->tapRow();
    }
};

// Answers only for cells that act as buttons; nullptr leaves every other object to Qt's other
// factories and default interfaces.
QAccessibleInterface* rowButtonFactory(const QString&, QObject* object)
{
    auto* cell = qobject_cast<TableViewCell*>(object);
    return cell && cell->actsAsButton() ? new RowButtonAccessible(cell) : nullptr;
}

} // namespace

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
    , m_reuseIdentifier(reuseIdentifier)
{
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Theme::surface);
    setPalette(p);
}

void TableViewCell::setActsAsButton(bool button)
{
    // The factory is installed once per process, on the first call, even when that call turns the
    // button off.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(rowButtonFactory); });
    m_actsAsButton = button;
    setCursor(button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus);
}

void TableViewCell::tapRow()
{
    // The cell need not be the table's direct child, so ancestors are walked; the first TableView
    // found decides, and a cell it does not show as a row taps nothing.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* table = qobject_cast<TableView*>(w)) {
            if (const auto path = table->indexPathForCell(this))
                table->selectRow(*path);
            return;
        }
    }
}

void TableViewCell::keyPressEvent(QKeyEvent* event)
{
    const bool press
        = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (m_actsAsButton && press && event->modifiers() == Qt::NoModifier) {
        tapRow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TableViewCell::setSeparatorVisible(bool visible)
{
    if (m_separatorVisible == visible)
        return;
    m_separatorVisible = visible;
    update();
}

void TableViewCell::setSeparatorColor(const QColor& color)
{
    m_separatorColor = color;
    update();
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    if (!m_separatorVisible)
        return;
    QPainter painter(this);
    // A 1-pixel line on the bottom edge, indented on the left only: width 400 gives x from 16 for
    // 384 pixels.
    painter.fillRect(QRect(Theme::sideMargin, height() - 1, width() - Theme::sideMargin, 1),
        m_separatorColor.isValid() ? m_separatorColor : Theme::hairline);
}
