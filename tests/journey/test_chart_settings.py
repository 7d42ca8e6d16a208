#!/usr/bin/python3
"""Options -> Chart settings -> Full names: a long name's caption takes a second line under
the strip, drawn at once; after a restart the kept family still has it on."""
import time

from journey import DEFAULT_BACKGROUND, JourneyTest, main, near

NAME = "Lakshmi Ramaswamy"  # cut to "Lakshmi R…" on one line; whole on two


class ChartSettingsTest(JourneyTest):

    def second_line(self, shot):
        """Share of the pixels not of the chart's background where full names put the caption's
        second line: just under the strip as built (20 points under the user's box)."""
        x, y, w, h = self.app.extents(self.steps.photo(NAME))
        scale = h / 100.0
        band = (int(x + w * 0.15), int(y + h + 24 * scale), int(w * 0.7), max(3, int(12 * scale)))
        return shot.fraction(band, lambda r, g, b: not near((r, g, b), DEFAULT_BACKGROUND, 10))

    def full_names_switch(self):
        self.steps.menu_row("Chart settings")
        return self.app.wait("Full names", "check box")

    def test_full_names_show_the_whole_name_and_stay_on_after_a_restart(self):
        self.start_app()
        self.steps.family(name="lakshmi ramaswamy", father="raman iyer")
        self.steps.create_chart()
        before = self.second_line(self.shoot("chart-as-written"))
        self.assertLess(before, 0.05, "something under the caption before full names are on")

        switch = self.full_names_switch()
        self.shoot("chart-settings-sheet")
        self.assertFalse(self.app.has_state(switch, "checked"), "Full names is on in a new family")
        self.app.click_acc(switch)
        self.app.click("Done", "push button")
        self.app.wait_gone("Done")
        time.sleep(1.0)  # kept on change, off the main thread
        shot = self.shoot("full-names-on")
        self.assertGreater(self.second_line(shot), 0.3,
                           "no second line under %s's caption with full names on (%s)" % (NAME, shot.path))

        self.app.close_window()
        self.start_app()
        self.app.wait_text("Continue with %s's family?" % NAME)
        self.app.click("Continue", "push button")
        self.steps.wait_field("Name", NAME)
        self.steps.create_chart()
        shot = self.shoot("full-names-after-restart")
        self.assertGreater(self.second_line(shot), 0.3,
                           "full names are off after a restart (%s)" % shot.path)
        switch = self.full_names_switch()
        self.assertTrue(self.app.has_state(switch, "checked"), "the switch does not show Full names kept on")

        # Off again: the caption is one line as written.
        self.app.click_acc(switch)
        self.app.click("Done", "push button")
        self.app.wait_gone("Done")
        shot = self.shoot("full-names-off-again")
        self.assertLess(self.second_line(shot), 0.05, "the second line stays after Full names is off (%s)" % shot.path)


if __name__ == "__main__":
    main()
