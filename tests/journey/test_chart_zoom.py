#!/usr/bin/python3
"""Zooming the chart with real keys and a double click: a box grows on screen and comes back
to the chart's own size or to the fitted view, wherever the keyboard is on the chart screen."""
import time
import unittest

from journey import JourneyTest, inset, luma, main


class ChartZoomTest(JourneyTest):

    def setUp(self):
        super().setUp()
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao", mother="mira rao")
        self.steps.create_chart()

    def user_box(self):
        return self.app.extents(self.steps.photo("Asha Rao"))

    def press(self, *keys):
        self.app.key(*keys, settle=0.4)
        return self.user_box()

    def assert_drawn(self, box, label):
        """The box on screen is the chart's black box: mostly dark where it says it is."""
        shot = self.shoot(label)
        dark = shot.fraction(inset(box, 6), lambda r, g, b: luma(r, g, b) < 90, step=2)
        self.assertGreater(dark, 0.5, "the user's box is not drawn where it is reported (%s)" % shot.path)

    def test_keys_zoom_in_and_back_to_actual_size_and_to_the_fitted_view(self):
        fitted = self.user_box()
        panel = self.steps.chart_panel()
        self.assertTrue(panel[0] <= fitted[0] and fitted[0] + fitted[2] <= panel[0] + panel[2],
                        "the user's box is cut in the first view: %s in %s" % (fitted, panel))
        self.assert_drawn(fitted, "first-view")
        actual = self.press("ctrl+0")
        self.assertGreaterEqual(actual[2], fitted[2], "Ctrl+0 made the box smaller than the fitted view")
        for round_ in (1, 2):
            with self.subTest(round=round_):
                once = self.press("ctrl+plus")
                self.assertGreater(once[2], actual[2] * 1.15, "Ctrl++ did not make the box bigger: %s then %s"
                                   % (actual, once))
                twice = self.press("ctrl+equal")
                self.assertGreater(twice[2], once[2] * 1.15, "Ctrl+= did not zoom in again")
                self.assert_drawn(twice, "zoomed-in-%d" % round_)
                self.assertEqual(self.press("ctrl+minus")[2], once[2], "Ctrl+- is not one step back")
                self.assertEqual(self.press("ctrl+0")[2], actual[2], "Ctrl+0 does not come back to actual size")
                self.press("ctrl+plus")
                self.assertEqual(self.press("ctrl+9")[2], fitted[2], "Ctrl+9 does not fit the chart again")
                self.press("ctrl+plus")
                back = self.press("f")
                self.assertEqual(back[2], fitted[2], "F does not fit the chart again")
                self.assert_drawn(back, "fitted-again-%d" % round_)
                self.press("ctrl+0")

    def test_keys_zoom_with_the_keyboard_on_a_bar_button(self):
        fitted = self.user_box()
        for _ in range(8):
            if self.app.focused_name() == "Options":
                break
            self.app.key("Tab", settle=0.2)
        self.assertEqual(self.app.focused_name(), "Options", "Tab does not reach Options")
        bigger = self.press("ctrl+plus")
        self.assertGreater(bigger[2], fitted[2] * 1.15, "Ctrl++ with the keyboard on Options did nothing")
        self.assertEqual(self.press("ctrl+9")[2], fitted[2])
        self.assertEqual(self.app.focused_name(), "Options", "zooming moved the keyboard")

    def test_double_click_on_empty_space_fits_the_zoomed_chart(self):
        fitted = self.user_box()
        self.press("ctrl+plus")
        self.press("ctrl+plus")
        panel = self.steps.chart_panel()
        boxes = self.steps.people_boxes()
        # Near the chart's top left corner, clear of every box (and of the scroll bars).
        x, y = panel[0] + 20, panel[1] + 30
        self.assertFalse(any(b[0] - 4 <= x <= b[0] + b[2] + 4 and b[1] - 4 <= y <= b[1] + b[3] + 4 for b in boxes),
                         "the probe corner lies on a box")
        self.app.xdo("mousemove", str(x), str(y))
        self.app.xdo("click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.5)
        back = self.user_box()
        self.shoot("double-clicked")
        self.assertEqual(back[2], fitted[2], "a double click on empty space does not fit the chart")


if __name__ == "__main__":
    main()
