/*
 * Drives FamilyMenu in a real shown window. Tab from a field must reach its button, and Space or
 * Return must open the menu. The test feeds several lists to the recent-families submenu and
 * checks each entry's text and the family id its trigger emits. It also checks that every popup
 * emits aboutToShow, so the list can be refreshed before it shows.
 */
#include "entry/ui/FamilyMenu.h"

#include "support/AppHarness.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// header is declared before menu, so it is built first and can be handed to menu as its parent;
// menu is destroyed first.
class FamilyMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is shown, made active and waited on before each test, so focus changes and
        // key clicks reach the widgets.
        header.resize(390, 56);
        header.show();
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
    FamilyMenu menu { &header };
};

TEST_F(FamilyMenuTest, TheButtonTakesFocusAndSpaceOrReturnOpensTheMenu)
{
    EXPECT_EQ(menu.button()->accessibleName(), QStringLiteral("Family menu"));
    // Owned by header through the parent pointer, so it needs no delete.
    auto* field = new QLineEdit(&header); // the form's first field, after the header in Tab order
    field->show();
    // Space runs again after Return, so the menu must reopen after being hidden, not just open
    // once.
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Space }) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(menu.button()->hasFocus()) << "Tab reaches the button";
        QTest::keyClick(menu.button(), key);
        // settle() runs before each visibility check, after the key and after the hide.
        settle();
        EXPECT_TRUE(menu.menu()->isVisible()) << key;
        menu.menu()->hide();
        settle();
    }
}

// The list is replaced each time, in the order given, names as typed (an ampersand is
// a letter, not a shortcut), the same name twice stays twice, and each entry says
// which family it opens.
TEST_F(FamilyMenuTest, RecentFamiliesListsEachFamilyByNameAndTimeAndOpensItsOwn)
{
    const QDateTime morning = QDateTime::fromString("2026-03-01T09:15:00Z", Qt::ISODate);
    // Lists in turn: three entries with a repeated name and an ampersand, a single entry, an empty
    // list, then two entries again. The last list shows that a new list replaces the old one
    // instead of adding to it.
    const QList<QList<FamilyMenu::RecentFamily>> lists {
        { { "f3", "Bela", morning.addDays(2) }, { "f1", "Asha & Dev", morning }, { "f2", "Bela", morning.addSecs(90) } },
        { { "f9", "Chandra", morning.addDays(5) } },
        {},
        { { "f1", "Asha & Dev", morning }, { "f3", "Bela", morning.addDays(2) } },
    };
    QSignalSpy requested(&menu, &FamilyMenu::recentFamilyRequested);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        menu.setRecentFamilies(list);
        const QStringList texts = recentTexts();
        if (list.isEmpty()) {
            // An empty list shows a single disabled placeholder entry, not an empty submenu.
            ASSERT_EQ(texts, QStringList { "No recent families" });
            EXPECT_FALSE(menu.recentMenu()->actions()[0]->isEnabled());
            continue;
        }
        ASSERT_EQ(texts.size(), list.size());
        const QLocale locale;
        for (qsizetype i = 0; i < list.size(); ++i) {
            QString name = list[i].name;
            // Expected text: the name with '&' doubled so Qt shows it as a letter, an em dash,
            // then the change time in local time and the locale's short format.
            EXPECT_EQ(texts[i],
                name.replace("&", "&&") + QStringLiteral(" — ")
                    + locale.toString(list[i].changed.toLocalTime(), QLocale::ShortFormat));
        }
        // Triggered from last to first, so each emitted id must come from the entry triggered, not
        // from its position in the list.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            requested.clear();
            menu.recentMenu()->actions()[i]->trigger();
            ASSERT_EQ(requested.size(), 1);
            // The first argument of the single emitted signal is the family id.
            EXPECT_EQ(requested.first().first().toString(), list[i].id);
        }
    }
}

TEST_F(FamilyMenuTest, OpeningTheMenuAsksForAFreshList)
{
    QSignalSpy opening(&menu, &FamilyMenu::aboutToShow);
    // A second popup must emit again, so the list is requested on every opening.
    for (int time = 1; time <= 2; ++time) {
        menu.menu()->popup(QPoint(0, 0));
        settle();
        EXPECT_EQ(opening.size(), time);
        menu.menu()->hide();
        settle();
    }
}

} // namespace
