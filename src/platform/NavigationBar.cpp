/*
 * Builds a fixed-height bar laid out as a left slot, a stretching centred title and a right slot.
 * showItem() moves the item's buttons into those slots through takeButton(), sets the title, tint
 * and visibility, then repaints. paintEvent() fills the tint and draws a one-pixel hairline along
 * the bottom.
 */
#include "platform/NavigationBar.h"
#include "platform/Theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_leftSlot(new QHBoxLayout)
    , m_rightSlot(new QHBoxLayout)
    , m_tint(Theme::surface)
{
    setFixedHeight(Theme::navigationBarHeight);
    m_title->setFont(Theme::titleFont());
    m_title->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(m_leftSlot);
    layout->addWidget(m_title, 1);
    layout->addLayout(m_rightSlot);
    for (QHBoxLayout* slot : { m_leftSlot, m_rightSlot })
        slot->setContentsMargins(0, 0, 0, 0);
}

void NavigationBar::takeButton(QAbstractButton* button, QHBoxLayout* slot)
{
    // Empties the slot first: old buttons are only hidden, not deleted, and deleting the layout
    // item leaves its widget alive.
    while (QLayoutItem* item = slot->takeAt(0)) {
        if (QWidget* old = item->widget())
            old->hide();
        delete item;
    }
    if (button) {
        button->setParent(this);
        slot->addWidget(button);
        button->show();
    } else {
        // An empty side still takes a touch target's width, so the title keeps room on both sides.
        slot->addSpacing(Theme::touchTarget);
    }
}

void NavigationBar::showItem(const NavigationItem& item)
{
    takeButton(item.leftButton, m_leftSlot);
    takeButton(item.rightButton, m_rightSlot);
    m_title->setText(item.title);
    // An invalid colour on the item falls back to the theme's surface colour.
    m_tint = item.barTintColor.isValid() ? item.barTintColor : Theme::surface;
    setVisible(!item.barHidden);
    update();
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_tint);
    painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::hairline);
}
