#include "platform/AlertSheet.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AlertSheet, ALongMessageIsShownWhole)
{
    QWidget window;
    window.resize(390, 844);
    const QString message
        = QStringLiteral("Kinvora Tree stopped unexpectedly last time. A report was kept on this "
                         "device, and this sentence goes on so that it wraps over many lines.");
    AlertSheet* sheet
        = AlertSheet::show(&window, Alert { "Sorry about that", message, { { "OK", {}, {} } } });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* label = sheet->findChild<QLabel*>("AlertMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line is cut off";
    EXPECT_GT(label->height(), 3 * label->fontMetrics().height()) << "the message wraps";
}

} // namespace
