#!/usr/bin/python3
"""A right click on a box -> "Life years…" -> Born and Died typed -> Save; with Options ->
Chart settings -> Life years on, the years are drawn under the name and a screen reader hears
them with the box; they are kept with the family and come back after a restart."""
import time

from journey import JourneyTest, main

FATHER = "Vikram Rao"
YEARS = "1941–2010"


class LifeYearsTest(JourneyTest):

    def description_of(self, person):
        return self.steps.photo(person).description or ""

    def test_years_typed_on_a_box_are_drawn_heard_and_kept(self):
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")
        self.steps.create_chart()

        x, y, w, h = self.app.extents(self.steps.photo(FATHER))
        self.app.xdo("mousemove", "--sync", x + w // 2, y + h // 2, "click", 3)
        time.sleep(0.4)
        self.app.click("Life years…")
        born = self.app.wait("Born")
        self.shoot("life-years-sheet")
        self.app.click_acc(born)
        self.app.type("1941")
        self.app.click_acc(self.app.wait("Died"))
        self.app.type("2010")
        self.app.click("Save", "push button")
        self.app.wait_gone("Save")
        self.assertNotIn("Life years", self.description_of(FATHER),
                         "the years are spoken while the chart does not show them")

        self.steps.menu_row("Chart settings")
        self.app.click_acc(self.app.wait("Life years", "check box"))
        self.app.click("Done", "push button")
        self.app.wait_gone("Done")
        self.shoot("years-shown")
        self.assertIn("Life years: " + YEARS, self.description_of(FATHER))
        self.assertNotIn("Life years", self.description_of("Asha Rao"), "years nobody typed are heard")

        time.sleep(1.0)  # kept on change, off the main thread
        self.app.close_window()
        self.start_app()
        self.app.wait_text("Continue with Asha Rao's family?")
        self.app.click("Continue", "push button")
        self.steps.wait_field("Name", "Asha Rao")
        self.steps.create_chart()
        self.shoot("years-after-restart")
        self.assertIn("Life years: " + YEARS, self.description_of(FATHER), "the years did not come back")


if __name__ == "__main__":
    main()
