/*
 * Checks how scroll bars look after Theme::apply: they are transient, no wider than
 * PhoneStyle::scrollBarWidth, laid over the content instead of narrowing the viewport, and they
 * have no arrow buttons. A 300 x 3000 label in a 390 x 600 scroll area makes the vertical bar
 * scrollable.
 */
#include "platform/PhoneStyle.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PhoneStyle, ScrollBarsAreThinArrowlessAndLaidOverTheContent)
{
    Theme::apply();
    QScrollArea area;
    auto* content = new QLabel("tall");
    content->setFixedSize(300, 3000);
    area.setWidget(content);
    area.resize(390, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the content is taller than the area";
    EXPECT_TRUE(area.style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar));
    // Over the content: the viewport keeps the area's whole width.
    EXPECT_EQ(area.viewport()->width(), area.width() - 2 * area.frameWidth());
    EXPECT_LE(bar->width(), PhoneStyle::scrollBarWidth);
    // No arrow buttons at either end.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.rect = bar->rect();
    for (const auto control : { QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine }) {
        const QRect arrow = area.style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
        // A style may report a hidden arrow either as an empty rect or as one of zero height, and
        // either passes.
        EXPECT_TRUE(arrow.isEmpty() || arrow.height() == 0) << arrow.height();
    }
}

} // namespace
