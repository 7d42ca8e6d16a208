#!/usr/bin/python3
"""The mother's side in a real window: her sheet opened from her row (refused until she is
named), filled by mouse and keys, the row then saying what was added, Esc dropping an edit,
and the chart drawing her parents, her sister and the sister's family."""
import time

from journey import JourneyTest, main

ADD = "Add mother's family"
ADDED = "Mother's family: her parents, 1 brother/sister added"
SHEET_CONTROLS = {"Her Father Name", "Her Mother Name", "ADD UNCLE/AUNT Name", "Add uncle or aunt",
                  "Married ?", "Cancel", "Done", "UNCLE/AUNT Name", "Your Cousin Name", "Add cousin",
                  "Remove uncle or aunt", "Mother's family"}


class MotherSideTest(JourneyTest):

    def open_sheet(self, button):
        self.app.click(button, "push button")
        self.app.wait("Her Father Name", "text")
        time.sleep(0.5)  # the sheet's slide ends

    def test_her_family_is_typed_in_her_sheet_and_drawn_on_the_chart(self):
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")

        # Her row's button asks for her first.
        self.app.click(ADD, "push button")
        self.app.wait_text("Mother Name is Required")
        self.shoot("mother-required")
        self.app.key("Return")
        time.sleep(0.4)
        self.assertIsNone(self.app.find("Her Father Name", "text"), "the sheet opened without the mother")

        self.steps.fill("Mother Name", "mira rao")
        self.open_sheet(ADD)
        self.shoot("sheet-open")
        self.steps.fill("Her Father Name", "gopal iyer")
        self.steps.fill("Her Mother Name", "sita iyer")
        self.steps.fill("ADD UNCLE/AUNT Name", "lakshmi iyer")
        self.app.click("Married ?", "push button")
        self.steps.fill("UNCLE/AUNT Name", "hari menon")
        self.steps.fill("Your Cousin Name", "uma menon")

        # The keyboard stays in the sheet: Tab walks its controls only.
        self.app.click("Her Father Name", "text")
        seen = []
        for _ in range(8):
            self.app.key("Tab", settle=0.2)
            name = self.app.focused_name()
            seen.append(name)
            if name:
                self.assertIn(name, SHEET_CONTROLS, "Tab left the sheet for %r (after %s)" % (name, seen))
        self.shoot("sheet-filled")
        self.app.click("Done", "push button")
        self.app.wait_gone("Her Father Name")
        self.app.wait_text(ADDED)
        self.shoot("row-says-what-was-added")

        # Opened again from the row, an edit then Esc: the edit is dropped.
        self.open_sheet(ADDED)
        self.assertEqual(self.steps.field_text("Her Father Name").lower(), "gopal iyer")
        self.app.click("Her Father Name", "text")
        self.app.key("ctrl+a")
        self.app.type("someone else")
        self.app.key("Escape")
        self.app.wait_gone("Her Father Name")
        self.app.wait_text(ADDED)

        self.steps.create_chart()
        self.shoot("chart")
        for person in ("Gopal Iyer", "Sita Iyer", "Lakshmi Iyer", "Hari Menon", "Uma Menon", "Mira Rao",
                       "Vikram Rao", "Asha Rao"):
            self.assertIsNotNone(self.app.find("Photo of " + person, showing=False),
                                 "the chart has no box for %s" % person)
        self.assertIsNone(self.app.find("Photo of Someone Else", showing=False),
                          "the cancelled edit reached the chart")


if __name__ == "__main__":
    main()
