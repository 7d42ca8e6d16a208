#!/usr/bin/python3
"""The window on a laptop's screen and a desktop's: it opens inside the screen, the end
of a long form can be reached with the mouse, and a larger window is taken, the chart
filling it."""
import subprocess
import tempfile
import time

from journey import Desktop, JourneyTest, main

LAPTOP = (1366, 768)
DESKTOP = (1920, 1080)


class WindowOnAScreen(JourneyTest):
    """The desktop at `screen`'s size; the tests are in the classes below."""
    screen = LAPTOP

    def setUp(self):
        # One desktop per test process (run_journey.py gives each test its own): its screen
        # is this test's.
        if Desktop.active is None:
            Desktop(tempfile.mkdtemp(prefix="kinvora-journey-desktop-"), size="%dx%d" % self.screen).start()
        super().setUp()

    def assert_inside_screen(self, box, what):
        x, y, w, h = box
        sw, sh = self.screen
        self.assertTrue(x >= 0 and y >= 0 and x + w <= sw and y + h <= sh,
                        "%s at %s does not fit the %dx%d screen" % (what, box, sw, sh))

    def scroll_form_to(self, name, wheel_at):
        """Turns the mouse wheel over the form until `name` shows whole inside the window."""
        wx, wy, ww, wh = self.steps.window_box()
        for _ in range(40):
            a = self.app.find(name)
            if a is not None:
                x, y, w, h = self.app.extents(a)
                if w > 0 and h > 0 and y >= wy and y + h <= wy + wh:
                    return a
            self.app.xdo("mousemove", "--sync", *wheel_at)
            self.app.xdo("click", "5")
            time.sleep(0.15)
        raise AssertionError("%s cannot be scrolled into the window" % name)


class WindowOnALaptopTest(WindowOnAScreen):
    screen = LAPTOP

    def test_on_a_laptop_the_window_fits_and_the_end_of_a_long_form_is_reached(self):
        self.start_app()
        window = self.steps.window_box()
        self.shoot("opened")
        self.assert_inside_screen(window, "the window")
        self.assertEqual(window[2], 390, "the phone's width")
        self.assertGreaterEqual(window[3], 600)

        self.steps.family(name="asha rao", father="vikram rao", mother="mira rao",
                          grandfather="raman rao", grandmother="sita rao")
        # A long form: five brothers and sisters beyond the first.
        for _ in range(5):
            self.app.click("Add brother or sister", "push button")
        wx, wy, ww, wh = window
        button = self.scroll_form_to("Create Family Tree", (wx + ww // 2, wy + wh // 2))
        self.shoot("form-end")
        self.assert_inside_screen(self.app.extents(button), "Create Family Tree")
        self.app.click_acc(button)
        self.app.wait("Options", "push button")
        self.app.wait("Family chart")
        self.shoot("chart")


class WindowOnADesktopTest(WindowOnAScreen):
    screen = DESKTOP

    def test_a_larger_window_is_taken_and_the_chart_fills_it(self):
        self.start_app()
        window = self.steps.window_box()
        self.assert_inside_screen(window, "the window")
        self.assertEqual(window[2:], (390, 844), "the phone's size where it fits")
        self.steps.family(name="asha rao", father="vikram rao", mother="mira rao")
        self.steps.create_chart()
        self.app.xdo("windowsize", "--sync", self.app.window_id(), 1200, 800)
        time.sleep(0.8)
        window = self.steps.window_box()
        self.shoot("resized")
        self.assertEqual(window[2:], (1200, 800), "the window did not take the size")
        x, y, w, h = self.steps.chart_panel()
        self.assertEqual(w, 1200, "the chart does not fill the window's width")
        self.assertGreater(h, 800 - 200, "the chart does not fill the window's height")
        self.assertTrue(window[1] <= y and y + h <= window[1] + window[3], "the chart lies inside the window")


if __name__ == "__main__":
    main()
