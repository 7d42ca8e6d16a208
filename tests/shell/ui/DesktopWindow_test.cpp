// The desktop's expectations of the app's window: its shortcuts, a title naming the
// family, and forms that stay a readable column in a wide window.
#include "entry/ui/FirstViewController.h"
#include "platform/FilePicker.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TableView.h"
#include "platform/Theme.h"
#include "shell/ui/AppDelegate.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/fakes/FakeFilePicker.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh harness, file picker and delegate. SetUp hands the delegate the harness
// window and then waits until that window is active. The shortcut tests send their keys to this
// window, so an ASSERT stops the test here if it never becomes active.
class DesktopWindow : public ::testing::Test {
protected:
    AppHarness app;
    FakeFilePicker files; // Open and Save ask for a file: cancelled
    AppDelegate delegate;

    void SetUp() override
    {
        delegate.setWindow(app.window());
        app.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    }
    // The key is stored as an int in the rows below and cast back to Qt::Key. Ctrl is always the
    // modifier, so press(Qt::Key_N) is Ctrl+N.
    void press(int key) { QTest::keyClick(app.window(), static_cast<Qt::Key>(key), Qt::ControlModifier); }
};

// One row per shortcut. request is a pointer to a FamilyMenu signal, which QSignalSpy watches
// directly.
struct ShortcutRow {
    const char* name;
    int key;
    void (FamilyMenu::*request)();
};

class FamilyShortcut : public DesktopWindow, public testing::WithParamInterface<ShortcutRow> { };

// The count goes 1 and 2 on the bare form, stays at 2 through the sheet, the open menu and the
// pushed screen, and reaches 3 once the form is back on top.
TEST_P(FamilyShortcut, AsksTheFamilyMenuOnlyWhileTheFormIsOnTopAndUncovered)
{
    const ShortcutRow& row = GetParam();
    FamilyMenu* menu = app.form()->familyMenu();
    QSignalSpy asked(menu, row.request);

    press(row.key);
    EXPECT_EQ(asked.size(), 1) << "on the form";
    press(row.key);
    EXPECT_EQ(asked.size(), 2) << "every time";

    // Under a layer (a sheet, an alert) the form is out of reach, keys included.
    auto* sheet = new ViewController;
    app.form()->presentViewController(sheet, false);
    // Each blocker is settled in before the key is pressed and removed again before the next case,
    // so only one blocker is present at a time.
    settle();
    press(row.key);
    EXPECT_EQ(asked.size(), 2) << "not under a layer";
    app.form()->dismissViewController(false);
    settle();

    // With the family menu's own list open, the list answers the keys.
    menu->open();
    settle();
    press(row.key);
    EXPECT_EQ(asked.size(), 2) << "not over the open menu";
    menu->close();
    settle();

    // Another screen on top.
    app.navigation()->pushViewController(new ViewController, false);
    settle();
    press(row.key);
    EXPECT_EQ(asked.size(), 2) << "not with another screen on top";
    app.navigation()->popViewController(false);
    settle();
    press(row.key);
    EXPECT_EQ(asked.size(), 3) << "back on the form, it works again";
}

// Each row makes one instance that checks one key against one signal.
INSTANTIATE_TEST_SUITE_P(DesktopWindow, FamilyShortcut,
    testing::Values(ShortcutRow { "ctrl n is New", Qt::Key_N, &FamilyMenu::newFamilyRequested },
        ShortcutRow { "ctrl o is Open", Qt::Key_O, &FamilyMenu::openFamilyRequested },
        ShortcutRow { "ctrl s is Save", Qt::Key_S, &FamilyMenu::saveFamilyRequested }),
    RowName());

TEST_F(DesktopWindow, CtrlQClosesTheWindowAsItsCloseButtonDoes)
{
    // The filter counts Close events without consuming them (it returns false), so the window
    // still closes. The test can then see both the event and the hidden window.
    int closes = 0;
    struct CloseSeen : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } seen;
    seen.count = &closes;
    // The filter is installed before the press so that the Close sent by Ctrl+Q is counted.
    app.window()->installEventFilter(&seen);
    // Even under a layer: quitting is always at hand.
    app.form()->presentViewController(new ViewController, false);
    settle();
    press(Qt::Key_Q);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(app.window()->isVisible());
}

TEST_F(DesktopWindow, TheTitleNamesTheFamilyAsTheNameIsTyped)
{
    // QString() is the no-name case. The title for it is compared exactly here and again after the
    // form is emptied.
    const QString plain = AppDelegate::windowTitle(QString());
    EXPECT_EQ(app.window()->windowTitle(), plain);
    EXPECT_TRUE(plain.startsWith(QCoreApplication::applicationName())) << plain.toStdString();

    // The name is typed in lowercase, but the title shows it capitalised word by word.
    app.type(0, QStringLiteral("asha rao"));
    EXPECT_EQ(app.window()->windowTitle(),
        QStringLiteral("Asha Rao's family — %1").arg(QCoreApplication::applicationName()));
    // Only the user's own name counts.
    app.type(1, QStringLiteral("vikram rao"));
    EXPECT_TRUE(app.window()->windowTitle().startsWith(QStringLiteral("Asha Rao's family")));

    // A family opened in its place names itself; an empty form goes back to the plain title.
    FamilyRecord other;
    // Index 0 is the same row that was typed into above, so this record has the name that counts
    // for the title.
    other.kinvoraVal[0] = QStringLiteral("Lakshmi Iyer");
    app.form()->setRecord(other);
    EXPECT_TRUE(app.window()->windowTitle().startsWith(QStringLiteral("Lakshmi Iyer's family")));
    app.form()->setRecord(FamilyRecord());
    EXPECT_EQ(app.window()->windowTitle(), plain);
}

TEST(WindowTitle, SpacesAroundTheNameDoNotCount)
{
    // A name of only spaces gives the plain title. Outer spaces are trimmed and the inner double
    // space becomes one.
    EXPECT_EQ(AppDelegate::windowTitle(QStringLiteral("  ")), AppDelegate::windowTitle(QString()));
    EXPECT_TRUE(
        AppDelegate::windowTitle(QStringLiteral(" Asha  Rao ")).startsWith(QStringLiteral("Asha Rao's")));
}

struct ColumnRow {
    const char* name;
    int windowWidth;
    int columnWidth;
};

// This does not use the DesktopWindow fixture. Each row builds its own harness, so a resize from
// one row never carries into the next.
class FormColumn : public testing::TestWithParam<ColumnRow> { };

TEST_P(FormColumn, IsCentredAndNoWiderThanReadable)
{
    const ColumnRow& row = GetParam();
    AppHarness app;
    app.window()->resize(row.windowWidth, 700);
    settle();
    TableView* table = app.form()->tableView();
    // This is an ASSERT because the centring check below measures from the form's edge and assumes
    // the form spans the window.
    ASSERT_EQ(app.form()->width(), row.windowWidth) << "the screen fills the window";
    EXPECT_EQ(table->width(), row.columnWidth);
    const int left = table->mapTo(app.form(), QPoint()).x();
    // The left edge is expected at (window − column) / 2, give or take one pixel for an odd
    // difference. For the 390 row that is (390 − 390) / 2 = 0.
    EXPECT_NEAR(left, (row.windowWidth - row.columnWidth) / 2, 1) << "centred";
    // The header is found by object name. It must match both the column's width and its left edge.
    auto* header = app.form()->findChild<QWidget*>(QStringLiteral("FormHeaderColumn"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width(), row.columnWidth) << "the header's title and menu keep to the column";
    EXPECT_NEAR(header->mapTo(app.form(), QPoint()).x(), left, 1);
}

// The first row expects the whole window width. The other two expect Theme::readableColumnWidth
// however much wider the window grows.
INSTANTIATE_TEST_SUITE_P(DesktopWindow, FormColumn,
    testing::Values(ColumnRow { "the phone's width is all column", 390, 390 },
        ColumnRow { "just wider than readable", 481, Theme::readableColumnWidth },
        ColumnRow { "a wide window keeps a readable column", 1200, Theme::readableColumnWidth }),
    RowName());

} // namespace
