#!/usr/bin/python3
"""Colours and background pictures put behind the chart, and the swatch strip drawn cleanly
after taps and drags."""
import time
import unittest

from journey import (DEFAULT_BACKGROUND, JourneyTest, diff_fraction, hex_rgb, inset, main, mean_colour, near,
                     share_near)

# In the strip's first view, just past it, and far along it (the strip scrolls).
COLOURS = ("#E91E63", "#3F51B5", "#FFEB3B")


class ChartStyleTest(JourneyTest):

    def setUp(self):
        super().setUp()
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")
        self.steps.create_chart()

    def test_colour_and_background_picture_show_behind_the_chart(self):
        shot = self.shoot("chart-fresh")
        samples = self.steps.chart_background(shot)
        self.assertGreater(share_near(samples, DEFAULT_BACKGROUND), 0.95,
                           "a fresh chart is not on #90A4AE (%s)" % shot.path)
        for colour in COLOURS:
            with self.subTest(colour=colour):
                self.steps.pick_colour(colour)
                shot = self.shoot("colour-" + colour.lstrip("#"))
                samples = self.steps.chart_background(shot)
                self.assertGreater(share_near(samples, hex_rgb(colour)), 0.95,
                                   "the chart is not on %s after its swatch was picked; mean %s (%s)"
                                   % (colour, mean_colour(samples), shot.path))
        # A picture after a colour: the colour goes, the picture is what the strip shows for it.
        swatch = self.steps.pick_background(0)
        shot = self.shoot("background-picture-1")
        samples = self.steps.chart_background(shot)
        self.assertLess(share_near(samples, hex_rgb(COLOURS[-1]), 20), 0.05,
                        "the last colour is still behind the chart after a picture was picked (%s)" % shot.path)
        x, y, w, h = self.app.extents(swatch)
        thumb = mean_colour(list(shot.pixels(inset((x, y, w, h), w // 3))))
        chart = mean_colour(samples)
        self.assertTrue(near(chart, thumb, 45),
                        "the chart's background (mean %s) is not the picture its swatch shows (mean %s) (%s)"
                        % (tuple(map(int, chart)), tuple(map(int, thumb)), shot.path))
        spread = max(max(p[i] for p in samples) - min(p[i] for p in samples) for i in range(3))
        self.assertGreater(spread, 12, "the chart's background is one flat colour, not a picture (%s)" % shot.path)

    def strip_clean(self, shot, colours_by_swatch, page):
        """Each swatch fully inside the strip shows its own colour at its centre, and the
        gaps between neighbours show one plain ground, the strip's own or the page behind
        it, the same in every gap: no stale pixels, no ghost circles."""
        strip = self.app.extents(self.steps.strip())
        sx, sy, sw, sh = strip
        grounds = [shot.pixel(sx + sw // 2, sy + 3), page]
        inside = [a for a in self.steps.swatches() if self.steps.swatch_inside(a)]
        self.assertGreaterEqual(len(inside), 3, "fewer than three swatches inside the strip")
        boxes = sorted(self.app.extents(a) + (a,) for a in inside)
        for (x, y, w, h, a), (nx, _, _, _, _) in zip(boxes, boxes[1:]):
            gap = (x + w + 2, y + h // 2 - 10, nx - x - w - 4, 20)
            if gap[2] <= 0:
                continue
            best = max(grounds, key=lambda g: shot.near_fraction(gap, g, 16))
            grounds = [best]  # every gap shows the same ground
            self.assertGreater(shot.near_fraction(gap, best, 16), 0.97,
                               "stale pixels between %r and its neighbour (%s)" % (a.name, shot.path))
        for x, y, w, h, a in boxes:
            colour = colours_by_swatch(a)
            if colour is not None:
                self.assertTrue(near(shot.pixel(x + w // 2, y + h // 2), colour, 16) or
                                shot.near_fraction(inset((x, y, w, h), w // 3), colour, 16) > 0.5,
                                "%r does not show its colour (%s)" % (a.name, shot.path))

    def test_swatch_strip_after_tap_and_drag_is_a_clean_draw_of_itself(self):
        self.steps.menu_row("BG Color")
        strip = self.app.extents(self.app.wait("Colours"))
        panel = self.steps.chart_panel()
        park = (panel[0] + 20, panel[1] + 200)  # empty chart, away from the strip and the menu

        def strip_shot(label):
            self.app.park_pointer(*park)
            return self.shoot(label)

        time.sleep(0.5)
        fresh = strip_shot("strip-fresh")

        def colour_of(a):
            for text in (a.name or "", a.description or ""):
                if "#" in text:
                    return hex_rgb(text[text.index("#"):][:7])
            return None

        self.strip_clean(fresh, colour_of, DEFAULT_BACKGROUND)
        pink = self.steps.colour_swatch("#E91E63")
        self.app.click_acc(pink, settle=0.8)
        tapped = strip_shot("strip-after-tap")
        self.strip_clean(tapped, colour_of, hex_rgb("#E91E63"))
        sx, sy, sw, sh = strip
        middle = sy + sh // 2
        self.app.drag((sx + sw - 30, middle), (sx + 60, middle), steps=16, settle=0.8, hold=0.3)
        dragged = strip_shot("strip-dragged")
        self.assertNotEqual(dragged.crop_bytes(strip), tapped.crop_bytes(strip), "the drag did not scroll the strip")
        self.strip_clean(dragged, colour_of, hex_rgb("#E91E63"))
        # Back to the start, then the strip drawn afresh there: the two must match.
        self.app.drag((sx + 30, middle), (sx + sw - 10, middle), steps=16, settle=0.2)
        self.app.drag((sx + 30, middle), (sx + sw - 10, middle), steps=16, settle=1.5)
        returned = strip_shot("strip-dragged-back")
        self.steps.menu_row("Background")
        self.app.wait("Backgrounds")
        self.steps.menu_row("BG Color")
        self.app.wait("Colours")
        time.sleep(0.8)
        redrawn = strip_shot("strip-redrawn")
        self.assertLess(diff_fraction(returned.crop_bytes(strip), redrawn.crop_bytes(strip)), 0.01,
                        "the strip after the drags differs from a fresh draw of it (%s, %s)"
                        % (returned.path, redrawn.path))
        self.assertLess(diff_fraction(tapped.crop_bytes(strip), redrawn.crop_bytes(strip)), 0.01,
                        "the strip after the tap differs from a fresh draw of it (%s, %s)"
                        % (tapped.path, redrawn.path))
        # The chosen swatch is marked even when the page behind has its colour.
        chosen = self.app.extents(self.steps.colour_swatch("#E91E63"))
        self.assertGreater(redrawn.fraction(chosen, lambda r, g, b: not near((r, g, b), hex_rgb("#E91E63"), 40)), 0.03,
                           "the chosen pink swatch shows no ring on the pink page (%s)" % redrawn.path)


if __name__ == "__main__":
    main()
