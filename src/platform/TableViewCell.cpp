#include "platform/TableViewCell.h"
#include "platform/Theme.h"

#include <QPainter>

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

void TableViewCell::setSeparatorVisible(bool visible)
{
    if (m_separatorVisible == visible)
        return;
    m_separatorVisible = visible;
    update();
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    if (!m_separatorVisible)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(Theme::sideMargin, height() - 1, width() - Theme::sideMargin, 1), Theme::hairline);
}
