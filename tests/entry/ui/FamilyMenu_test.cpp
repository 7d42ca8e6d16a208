/*
 * Tests FamilyMenu, a header button with a popup list of family actions and a nested list of
 * recent families, using real key and mouse events on a shown header widget. The fixture shows and
 * activates the header before each test so that focus and key events land. The menu is built as a
 * child of that header. The tests cover reaching the button by Tab and opening it by key, how
 * setRecentFamilies turns entries into action texts and recentFamilyRequested ids, aboutToShow on
 * each opening, and how the open lists sit in the window's accessibility tree and answer Right,
 * Left, Esc and an outside tap.
 */
#include "entry/ui/FamilyMenu.h"

#include "support/AppHarness.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FamilyMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        header.resize(390, 400);
        header.show();
        // The header must be shown and active, or Tab and key clicks would not reach the menu's
        // button.
        QApplication::setActiveWindow(&header);
        (void)QTest::qWaitForWindowExposed(&header);
    }
    QStringList recentTexts() const
    {
        QStringList texts;
        for (QAction* action : menu.recentMenu()->actions())
            texts << action->text();
        return texts;
    }
    QWidget header;
    // Declared after header, so it is constructed with a live parent and destroyed before it,
    // since members are destroyed in reverse order.
    FamilyMenu menu { &header };
};

TEST_F(FamilyMenuTest, TheButtonTakesFocusAndSpaceOrReturnOpensTheMenu)
{
    EXPECT_EQ(menu.button()->accessibleName(), QStringLiteral("Family menu"));
    // Tabbing from a real field proves the button is in the focus chain, not merely focusable by
    // setFocus; the field is owned by header and goes with it.
    auto* field = new QLineEdit(&header); // the form's first field, after the header in Tab order
    field->show();
    // Space both before and after Return checks that the menu opens again by key after it has been
    // closed, not only the first time.
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Space }) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(menu.button()->hasFocus()) << "Tab reaches the button";
        QTest::keyClick(menu.button(), key);
        settle();
        EXPECT_TRUE(menu.menu()->isVisible()) << key;
        // Closing after each key puts the menu back in its closed state, so every key is tried
        // from the same start.
        menu.close();
        settle();
    }
}

// The list is replaced each time, in the order given, names as typed (an ampersand is
// a letter, not a shortcut), the same name twice stays twice, and each entry says
// which family it opens.
TEST_F(FamilyMenuTest, RecentFamiliesListsEachFamilyByNameAndTimeAndOpensItsOwn)
{
    const QDateTime morning = QDateTime::fromString("2026-03-01T09:15:00Z", Qt::ISODate);
    // Four lists: three entries out of time order, with a repeated name and an ampersand; one
    // entry; none; then two earlier entries in a new order, so a merge with the previous list
    // would show up as extra or misplaced texts.
    const QList<QList<FamilyMenu::RecentFamily>> lists {
        { { "f3", "Bela", morning.addDays(2) }, { "f1", "Asha & Dev", morning },
            { "f2", "Bela", morning.addSecs(90) } },
        { { "f9", "Chandra", morning.addDays(5) } },
        {},
        { { "f1", "Asha & Dev", morning }, { "f3", "Bela", morning.addDays(2) } },
    };
    QSignalSpy requested(&menu, &FamilyMenu::recentFamilyRequested);
    for (const auto& list : lists) {
        // The sizes 3, 1, 0 and 2 are all different, so the size alone tells which list a failure
        // came from.
        SCOPED_TRACE(list.size());
        menu.setRecentFamilies(list);
        const QStringList texts = recentTexts();
        if (list.isEmpty()) {
            // An empty list shows one disabled placeholder entry instead of an empty submenu.
            ASSERT_EQ(texts, QStringList { "No recent families" });
            EXPECT_FALSE(menu.recentMenu()->actions()[0]->isEnabled());
            continue;
        }
        ASSERT_EQ(texts.size(), list.size());
        const QLocale locale;
        for (qsizetype i = 0; i < list.size(); ++i) {
            QString name = list[i].name;
            // The expected text is built independently: the ampersand doubled so QAction shows it
            // literally, an em dash, then the change time converted to local time in the default
            // locale's short format; "Asha & Dev" becomes "Asha && Dev — " followed by that time.
            EXPECT_EQ(texts[i],
                name.replace("&", "&&") + QStringLiteral(" — ")
                    + locale.toString(list[i].changed.toLocalTime(), QLocale::ShortFormat));
        }
        // Each action is triggered on its own with the spy cleared, so exactly one emission
        // carrying that entry's id is expected; the two "Bela" entries show the id comes from the
        // entry, not from its name.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            requested.clear();
            menu.recentMenu()->actions()[i]->trigger();
            ASSERT_EQ(requested.size(), 1);
            // The first argument of the first recorded emission is the family id.
            EXPECT_EQ(requested.first().first().toString(), list[i].id);
        }
    }
}

TEST_F(FamilyMenuTest, OpeningTheMenuAsksForAFreshList)
{
    QSignalSpy opening(&menu, &FamilyMenu::aboutToShow);
    // The spy is never cleared, so the count must reach 1 and then 2, one aboutToShow per opening.
    for (int time = 1; time <= 2; ++time) {
        QTest::mouseClick(menu.button(), Qt::LeftButton);
        settle();
        EXPECT_EQ(opening.size(), time);
        EXPECT_TRUE(menu.menu()->isVisible());
        menu.close();
        settle();
    }
}

// The lists open inside the window, so a screen reader finds them and their entries in
// the window's tree; Right or "Recent families" opens the families, Esc or Left goes
// back, Esc again closes, a tap outside closes: each time the menu is opened.
TEST_F(FamilyMenuTest, TheListsAreInTheWindowsAccessibilityTreeAndTheKeyboardMovesBetweenThem)
{
    // Two entries, so the second one's text can be found at index 1 of the shown list.
    menu.setRecentFamilies({ { "f1", "Asha", QDateTime::currentDateTimeUtc() },
        { "f2", "Bela", QDateTime::currentDateTimeUtc() } });
    auto namesUnder = [](QAccessibleInterface* node) {
        QStringList names;
        for (int i = 0; node && i < node->childCount(); ++i)
            names << node->child(i)->text(QAccessible::Name);
        return names;
    };
    // The shown list, as a screen reader walks down to it from the window.
    auto shownList = [&]() -> QAccessibleInterface* {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&header);
        for (int i = 0; window && i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            // The pane named "Family menu" is the layer the lists open in; it must hold exactly
            // one child, the list now shown, so two lists open at once would give nullptr and
            // fail.
            if (child->text(QAccessible::Name) == QStringLiteral("Family menu")
                && child->role() == QAccessible::Pane)
                return child->childCount() == 1 ? child->child(0) : nullptr;
        }
        return nullptr;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(menu.button(), Qt::LeftButton);
        settle();
        QAccessibleInterface* list = shownList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::PopupMenu);
        EXPECT_EQ(namesUnder(list),
            (QStringList { "New family", "Open family…", "Recent families", "Save family…", "Import GEDCOM…",
                "Export GEDCOM…", "Language" }));
        EXPECT_TRUE(menu.menu()->hasFocus());
        // Index 2 is "Recent families" in the list checked above; making it active lets Right open
        // its submenu.
        menu.menu()->setActiveAction(menu.menu()->actions()[2]);
        QTest::keyClick(menu.menu(), Qt::Key_Right);
        settle();
        ASSERT_TRUE(menu.recentMenu()->isVisible());
        // Only one list is shown at a time: opening the families hides the actions list.
        EXPECT_FALSE(menu.menu()->isVisible());
        list = shownList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(namesUnder(list).size(), 2);
        EXPECT_TRUE(namesUnder(list).value(1).startsWith(QStringLiteral("Bela — ")));
        // Round 0 goes back with Escape and round 1 with Left; the closing step below likewise
        // alternates Escape and a tap outside, so both ways are covered.
        QTest::keyClick(menu.recentMenu(), round == 0 ? Qt::Key_Escape : Qt::Key_Left);
        settle();
        EXPECT_TRUE(menu.menu()->isVisible()) << "back to the family actions";
        EXPECT_FALSE(menu.recentMenu()->isVisible());
        if (round == 0) {
            QTest::keyClick(menu.menu(), Qt::Key_Escape);
        } else {
            // The list is parented to the layer, so a click on the layer near its bottom-left
            // corner lands outside the list.
            QWidget* layer = menu.menu()->parentWidget();
            QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(2, layer->height() - 2)); // outside the list
        }
        settle();
        EXPECT_FALSE(menu.isOpen());
        EXPECT_TRUE(menu.button()->hasFocus()) << "focus comes back to the button";
    }
}

} // namespace
