#!/usr/bin/python3
"""A whole family typed with the keyboard alone, the father's-siblings sheet included, and
the chart created from the keyboard."""
import time
import unittest

from journey import JourneyTest, main

FORM_CONTROLS = {"Name", "Father Name", "Mother Name", "Grand Father Name", "Grand Mother Name",
                 "Your Brother/Sister Name", "Create Family Tree", "Family menu", "Add brother or sister"}
SHEET_TITLE = "Father's Siblings"
UNCLE_FIELD = "ADD UNCLE/AUNT Name"


class EntryKeyboardTest(JourneyTest):

    def tab_to(self, wanted, limit=10, key="Tab", allowed=None):
        """Presses Tab until a control named wanted has the focus; returns the names passed."""
        passed = []
        for _ in range(limit):
            name = self.app.focused_name()
            if name == wanted:
                return passed
            if allowed is not None and name:
                self.assertIn(name, allowed, "the focus left the sheet for %r (after %s)" % (name, passed))
            passed.append(name)
            self.app.key(key, settle=0.2)
        name = self.app.focused_name()
        if name != wanted:
            self.shoot("focus-lost")
            self.fail("%s did not reach %r; the focus went %s" % (key, wanted, passed + [name]))
        return passed

    def focused_is(self, wanted, after):
        name = self.app.focused_name()
        if name != wanted:
            self.shoot("focus-unexpected")
        self.assertEqual(name, wanted, "after %s the focus is on %r" % (after, name))

    def test_family_typed_with_the_keyboard_alone_makes_the_chart(self):
        self.start_app()
        self.tab_to("Name", limit=4)
        self.app.type("asha rao")
        self.app.key("Return")
        self.focused_is("Father Name", "Return in Name")
        self.app.key("shift+Tab")
        self.focused_is("Name", "Shift+Tab in Father Name")
        self.app.key("Tab")
        self.focused_is("Father Name", "Tab in Name")
        self.app.type("vikram rao")
        self.assertIsNone(self.app.find(SHEET_TITLE), "typing a name with a blank opened the sheet")
        self.assertEqual(self.steps.field_text("Father Name").lower(), "vikram rao")

        # The sheet: reached by Tab, opened by Space, filled and closed by the keyboard.
        self.tab_to("ADD Father's Sibling", limit=3)
        self.app.key("space")
        self.app.wait(SHEET_TITLE)
        time.sleep(0.5)
        self.shoot("sheet-open")
        sheet_controls = {UNCLE_FIELD, "Add uncle or aunt", "Married ?", "Cancel", "Done", "UNCLE/AUNT Name",
                          "Your Cousin Name", "Remove uncle or aunt"}
        self.tab_to(UNCLE_FIELD, limit=8, allowed=sheet_controls)
        self.app.type("ravi rao")
        self.app.key("Return")
        self.assertIsNotNone(self.app.find(SHEET_TITLE), "Return in the sheet's field closed the sheet")
        passed = self.tab_to("Done", limit=8, allowed=sheet_controls)
        self.assertFalse(FORM_CONTROLS & set(passed), "Tab in the sheet walked the form behind it: %s" % passed)
        self.app.key("Return")
        self.app.wait_gone(SHEET_TITLE)
        self.shoot("sheet-done")
        self.app.wait_text("1 Father's Sibling Added")

        # Esc cancels the sheet: an edit made in it is dropped. The row now says what was added.
        self.tab_to("1 Father's Sibling Added", limit=4)
        self.app.key("Return")
        self.app.wait(SHEET_TITLE)
        time.sleep(0.4)
        self.tab_to(UNCLE_FIELD, limit=8, allowed=sheet_controls)
        self.app.key("ctrl+a")
        self.app.type("gopal rao")
        self.app.key("Escape")
        self.app.wait_gone(SHEET_TITLE)
        self.shoot("sheet-cancelled")

        # The rest of the form: Return moves from field to field.
        self.tab_to("Mother Name", limit=4)
        self.app.type("mira rao")
        self.app.key("Return")
        self.focused_is("Grand Father Name", "Return in Mother Name")
        self.app.type("raj rao")
        self.app.key("Return")
        self.focused_is("Grand Mother Name", "Return in Grand Father Name")
        self.app.type("lata rao")
        self.tab_to("Create Family Tree", limit=10)
        self.shoot("form-filled")
        self.app.key("Return")
        self.app.wait("Options", "push button")
        time.sleep(0.5)
        self.shoot("chart")
        for person in ("Asha Rao", "Vikram Rao", "Ravi Rao", "Mira Rao", "Raj Rao", "Lata Rao"):
            self.assertIsNotNone(self.app.find("Photo of " + person, showing=False),
                                 "the chart has no box for %s" % person)
        self.assertIsNone(self.app.find("Photo of Gopal Rao", showing=False),
                          "the cancelled sheet's edit reached the chart")


if __name__ == "__main__":
    main()
