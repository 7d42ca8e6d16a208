#!/usr/bin/python3
"""The chart screen in a real window: its Options menu drawn, its bar after the preview,
and the keyboard on it."""
import time
import unittest

from journey import MENU_ROWS, JourneyTest, luma, main


def menu_row_drawn(shot, box):
    """Light text on the dark menu: most of the row dark, some of it light."""
    dark = shot.fraction(box, lambda r, g, b: luma(r, g, b) < 100)
    light = shot.fraction(box, lambda r, g, b: luma(r, g, b) > 180)
    return dark, light


class ChartScreenTest(JourneyTest):

    def test_options_menu_draws_all_three_rows_after_each_fresh_start(self):
        # The rows were laid out while the menu's table was hidden: a race, so try more than once.
        for start in range(1, 4):
            with self.subTest(start=start):
                self.start_app(self.fresh_home())
                try:
                    self.steps.family(name="asha rao", father="vikram rao")
                    self.steps.create_chart()
                    self.app.click("Options")
                    self.app.wait("Preview", "push button")
                    time.sleep(0.5)
                    shot = self.shoot("options-menu-start-%d" % start)
                    for row in MENU_ROWS:
                        a = self.app.find(row, "push button")
                        self.assertIsNotNone(a, "menu row %r is not showing" % row)
                        box = self.app.extents(a)
                        self.assertGreater(box[2] * box[3], 0, "menu row %r has no size" % row)
                        dark, light = menu_row_drawn(shot, box)
                        self.assertGreater(dark, 0.5, "menu row %r is not drawn on the dark menu (%s)"
                                           % (row, shot.path))
                        self.assertGreater(light, 0.02, "menu row %r has no text drawn (%s)" % (row, shot.path))
                    self.app.close_window()
                finally:
                    self.app.stop()

    def test_back_from_preview_shows_back_and_options_with_the_menu_closed(self):
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")
        self.steps.create_chart()
        window_before = self.steps.window_box()
        self.app.click("Options")
        menu_box = self.app.extents(self.app.wait("Options menu"))
        self.steps.preview()
        self.shoot("preview")
        for visit in (1, 2):
            with self.subTest(visit=visit):
                if visit == 2:
                    self.steps.menu_row("Preview")
                    self.app.wait("Actions", "push button")
                    time.sleep(0.8)
                self.app.click("Back", "push button")
                self.app.wait_gone("Actions")
                time.sleep(0.8)
                shot = self.shoot("chart-after-back-%d" % visit)
                for name in ("Back", "Options"):
                    a = self.app.find(name, "push button")
                    self.assertIsNotNone(a, "%s is not showing on the chart after Preview, Back" % name)
                    x, y, w, h = self.app.extents(a)
                    self.assertTrue(w > 10 and h > 10, "%s is %d x %d after Preview, Back" % (name, w, h))
                    # Drawn on the bar: not the chart's plain background colour all over.
                    self.assertLess(shot.near_fraction((x, y, w, h), (0x90, 0xA4, 0xAE), 8), 0.9,
                                    "%s is not drawn (%s)" % (name, shot.path))
                for row in MENU_ROWS:
                    self.assertIsNone(self.app.find(row, "push button"),
                                      "menu row %r is still open after Preview, Back" % row)
                mx, my, mw, mh = menu_box
                wx, wy = self.steps.window_box()[:2]
                dx, dy = wx - window_before[0], wy - window_before[1]
                menu_now = (mx + dx, my + dy, mw, mh)
                self.assertLess(shot.fraction(menu_now, lambda r, g, b: luma(r, g, b) < 70), 0.3,
                                "the Options menu is still drawn after Preview, Back (%s)" % shot.path)
                self.assertEqual(self.steps.window_box()[:2], window_before[:2],
                                 "the window moved after the preview's turn to landscape and back")

    def test_keyboard_reaches_back_options_and_photos_and_esc_goes_back(self):
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao", mother="mira rao")
        self.steps.create_chart()
        wanted = {"Back", "Options", "Photo of Asha Rao", "Photo of Vikram Rao", "Photo of Mira Rao"}
        reached = []
        panel = self.steps.chart_panel()
        for _ in range(12):
            self.app.key("Tab", settle=0.2)
            focused = self.app.focused()
            name = None if focused is None else focused.name
            reached.append(name)
            if name and name.startswith("Photo of "):
                x, y, w, h = self.app.extents(focused)
                self.assertTrue(panel[0] <= x and x + w <= panel[0] + panel[2] and panel[1] <= y
                                and y + h <= panel[1] + panel[3], "the focused %r is not scrolled into view" % name)
            if wanted <= set(reached):
                break
        self.shoot("chart-tabbed")
        self.assertLessEqual(wanted, set(reached), "Tab on the chart reached only %s" % reached)
        # Shift+Tab walks back in the reverse order.
        here = self.app.focused_name()
        self.app.key("shift+Tab", settle=0.2)
        back_one = self.app.focused_name()
        self.app.key("Tab", settle=0.2)
        self.assertEqual(self.app.focused_name(), here, "Shift+Tab then Tab does not come back (%s)" % back_one)
        # Return on a photo button opens the chooser; Esc cancels it, then Esc leaves the chart.
        for _ in range(12):
            if (self.app.focused_name() or "").startswith("Photo of"):
                break
            self.app.key("Tab", settle=0.2)
        self.app.key("Return")
        self.app.wait("Choose Media Type")
        self.shoot("chooser-by-keyboard")
        self.app.key("Escape")
        self.app.wait_gone("Choose Media Type")
        self.app.key("Escape")
        self.app.wait("Create Family Tree", "push button")
        self.app.wait_gone("Options")
        self.shoot("form-after-esc")
        self.assertEqual(self.steps.field_text("Name"), "Asha Rao")


if __name__ == "__main__":
    main()
