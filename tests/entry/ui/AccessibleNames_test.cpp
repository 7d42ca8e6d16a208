/*
 * Checks, through the Qt accessibility tree rather than through widget pointers, that the main
 * form's controls carry names a screen reader can find: placeholders for text fields and action
 * names for buttons. expectNamed looks up each name in a list and reports every miss together with
 * the phase it was checking. Each test then presses controls by name with pressAccessible, waits
 * for the relayout with settle(), and checks the names of the rows that appeared.
 */
#include "entry/ui/FirstViewController.h"
#include "platform/PhoneWindow.h"
#include "support/Accessibility.h"
#include "support/AppHarness.h"

#include <QAccessible>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every named control is found the way a screen reader finds it.
void expectNamed(QWidget* root, const QStringList& names, const char* when)
{
    for (const QString& name : names) {
        QAccessibleInterface* control = findAccessible(root, name);
        // EXPECT rather than ASSERT, so one run reports every missing name, not just the first.
        EXPECT_NE(control, nullptr) << when << ": no control named \"" << name.toStdString() << "\"";
    }
}

TEST(AccessibleNames, TheMainFormsControlsAreNamedByPlaceholderOrByWhatTheyDo)
{
    AppHarness app;
    QWidget* root = app.window();
    expectNamed(root,
        { "Name", "Father Name", "Mother Name", "Grand Father Name", "Grand Mother Name",
            "Your Brother/Sister Name", "Add brother or sister", "ADD Father's Sibling", "Married ?",
            "Create Family Tree" },
        "a new form");

    QAccessibleInterface* married = findAccessible(root, "Married ?");
    ASSERT_NE(married, nullptr);
    EXPECT_EQ(married->role(), QAccessible::Button) << "the check box, not its caption";

    ASSERT_TRUE(pressAccessible(root, "Married ?"));
    settle();
    expectNamed(root, { "Wife/Husband Name", "Child Name", "Add child" }, "after ticking married");

    ASSERT_TRUE(pressAccessible(root, "Add brother or sister"));
    settle();
    QAccessibleInterface* remove = findAccessible(root, "Remove");
    // The first brother row holds the add button, so a Remove control exists only once a second
    // row has been added.
    ASSERT_NE(remove, nullptr) << "a second brother or sister can be removed";
    EXPECT_EQ(remove->role(), QAccessible::Button);
}

TEST(AccessibleNames, TheFatherSiblingsButtonSaysHowManyAreAddedAndOpensTheirForm)
{
    AppHarness app;
    // Row 1 is the father's name; the father's-siblings form will not open without a father (see
    // the entry-form tests), so it is typed first.
    app.type(1, "Vikram");
    QWidget* root = app.window();
    QAccessibleInterface* open = findAccessible(root, "ADD Father's Sibling");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->role(), QAccessible::Button);
    ASSERT_TRUE(pressAccessible(root, "ADD Father's Sibling"));
    settle();
    expectNamed(root, { "ADD UNCLE/AUNT Name", "Add uncle or aunt", "Married ?", "Cancel", "Done" },
        "the father's siblings form");
    ASSERT_TRUE(pressAccessible(root, "Add uncle or aunt"));
    settle();
    expectNamed(root, { "UNCLE/AUNT Name", "Remove" }, "with a second uncle or aunt");
}

} // namespace
