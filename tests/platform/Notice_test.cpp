/*
 * Checks the transient notice. Notice::show accepts any widget inside a window, parents the notice
 * to that top-level window, centres it near the bottom and returns it, or returns null when there
 * is no window. A Notice::Recorder keeps, in order, the texts of the notices shown while it lives,
 * so a test can confirm a notice appeared after it is gone. A newer notice replaces the one
 * showing, and each notice is deleted after fading, either on fadeAway or on its own timer.
 */
#include "platform/Notice.h"

#include "support/AppHarness.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts with a shown and exposed 390 x 844 portrait window, so notice geometry can be
// measured against it.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(390, 844);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    QWidget* inside = new QWidget(&window); // a notice is asked for from deep in a screen
};

TEST_F(NoticeTest, ShowsAtTheBottomOfTheWindowWithoutTakingFocusOrTaps)
{
    Notice::Recorder notices;
    Notice* notice = Notice::show(inside, QStringLiteral("Image copied"));
    ASSERT_NE(notice, nullptr);
    // The notice is asked for from the nested child, yet it is parented to the top-level window so
    // it can sit over the whole screen.
    EXPECT_EQ(notice->parentWidget(), &window);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Image copied"));
    const QRect at = notice->geometry();
    EXPECT_TRUE(window.rect().contains(at));
    // Lower half: the window is 844 tall, so the notice's top must be below 422.
    EXPECT_GT(at.top(), window.height() / 2) << "at the bottom";
    EXPECT_NEAR(at.center().x(), window.width() / 2, 1);
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    // Taps pass through the notice to whatever lies beneath, and it never takes keyboard focus.
    EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(notices.texts(), QStringList { "Image copied" });

    // Still at the bottom when the window turns.
    window.resize(844, 390);
    settle();
    // The window is now 390 tall, so the notice's top must be below 195, and it must still fit
    // inside.
    EXPECT_TRUE(window.rect().contains(notice->geometry()));
    EXPECT_GT(notice->geometry().top(), window.height() / 2);
}

TEST_F(NoticeTest, IsSpokenAsAnAlertMessageWithItsWholeText)
{
    const QString path
        = QStringLiteral("Saved to /home/asha/Documents/Families/Rao/2026/asha.family.v2.backup.json");
    Notice* notice = Notice::show(&window, path);
    ASSERT_NE(notice, nullptr);
    // Screen readers get the full, unshortened text as the alert's name, even though the visible
    // text is elided.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible->text(QAccessible::Name), path);
    // Too long for a phone's width: the middle goes, the file name stays.
    EXPECT_LE(notice->width(), window.width());
    EXPECT_TRUE(notice->text().endsWith(QStringLiteral("backup.json"))) << notice->text().toStdString();
    // U+2026 is the horizontal ellipsis, which marks where the middle was cut.
    EXPECT_TRUE(notice->text().contains(QChar(0x2026)));
}

// A newer notice replaces the one showing, each time, and notices fade away by themselves.
TEST_F(NoticeTest, ANewerNoticeReplacesTheOneShowingAndEachFadesAway)
{
    Notice::Recorder notices;
    QPointer<Notice> first = Notice::show(&window, QStringLiteral("Text copied"));
    QPointer<Notice> second = Notice::show(&window, QStringLiteral("Image copied"));
    QPointer<Notice> third = Notice::show(inside, QStringLiteral("Saved to /tmp/a.b.c.png"));
    settle();
    // The first two notices are deleted, so their QPointers are null, yet the recorder kept all
    // three texts in order.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(third.isNull());
    EXPECT_EQ(window.findChildren<Notice*>().size(), 1);
    EXPECT_EQ(notices.texts(), (QStringList { "Text copied", "Image copied", "Saved to /tmp/a.b.c.png" }));

    third->fadeAway();
    // The QPointer turns null once the faded notice is deleted; the 20000 ms only bounds the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.isNull(); }, 20000));
    // Its own timer too, without anyone asking.
    QPointer<Notice> fourth = Notice::show(&window, QStringLiteral("Text copied"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fourth.isNull(); }, 20000));
    EXPECT_TRUE(window.findChildren<Notice*>().isEmpty());
}

TEST(NoticeOutsideAWindow, IsNotShownAndNotRecorded)
{
    Notice::Recorder notices;
    // With no widget there is no window to parent to, so nothing is made and nothing is recorded.
    EXPECT_EQ(Notice::show(nullptr, QStringLiteral("x")), nullptr);
    EXPECT_TRUE(notices.texts().isEmpty());
}

} // namespace
