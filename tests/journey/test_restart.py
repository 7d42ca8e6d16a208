#!/usr/bin/python3
"""Quit and start again: the whole family comes back, names, photos and background, from
"Continue with <name>'s family?" and from the Family menu's Recent families."""
import os
import shutil
import time

from journey import DEFAULT_BACKGROUND, GREEN, JourneyTest, hex_rgb, main, mean_colour, near, share_near

GREEN_RGB = (0x22, 0xBB, 0x44)
PINK = "#E91E63"


class RestartTest(JourneyTest):

    def setUp(self):
        super().setUp()
        os.makedirs(os.path.join(self.home, "Pictures"))
        shutil.copy(GREEN, os.path.join(self.home, "Pictures"))

    def make_family(self, photo_of, background):
        """Types Asha's family, gives one person a photo and the chart a background, and
        returns the chart's background pixels as the user saw them."""
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao", mother="mira rao")
        self.steps.create_chart()
        self.steps.choose_photo(photo_of, os.path.join(self.home, "Pictures", os.path.basename(GREEN)))
        if background.startswith("#"):
            self.steps.pick_colour(background)
        else:
            self.steps.pick_background(int(background))
        time.sleep(1.0)  # kept on change, off the main thread
        shot = self.shoot("family-made")
        return self.steps.chart_background(shot)

    def check_family_back(self, photo_of, background_seen):
        for field, name in (("Name", "Asha Rao"), ("Father Name", "Vikram Rao"), ("Mother Name", "Mira Rao")):
            self.steps.wait_field(field, name)
        self.steps.create_chart()
        shot = self.shoot("chart-restored")
        photo = self.steps.photo(photo_of)
        self.assertEqual(photo.description, "Has a photo", "%s's photo did not come back" % photo_of)
        self.assertGreater(shot.near_fraction(self.app.extents(photo), GREEN_RGB), 0.6,
                           "%s's box does not show the photo (%s)" % (photo_of, shot.path))
        for other in {"Asha Rao", "Vikram Rao", "Mira Rao"} - {photo_of}:
            self.assertLess(shot.near_fraction(self.app.extents(self.steps.photo(other)), GREEN_RGB), 0.05,
                            "%s got a photo too (%s)" % (other, shot.path))
        samples = self.steps.chart_background(shot)
        before, now = mean_colour(background_seen), mean_colour(samples)
        self.assertLess(share_near(samples, DEFAULT_BACKGROUND), 0.05,
                        "the chart is back on the default colour, not the chosen background (%s)" % shot.path)
        self.assertTrue(near(now, before, 20), "the chart's background is %s, was %s (%s)"
                        % (tuple(map(int, now)), tuple(map(int, before)), shot.path))

    def test_continue_after_a_restart_brings_back_names_photo_and_colour(self):
        seen = self.make_family("Asha Rao", PINK)
        self.assertGreater(share_near(seen, hex_rgb(PINK)), 0.95, "the chart did not turn pink")
        self.app.close_window()
        self.start_app()
        self.app.wait_text("Continue with Asha Rao's family?")
        self.shoot("continue-offered")
        self.app.click("Continue", "push button")
        self.check_family_back("Asha Rao", seen)

    def test_recent_families_after_home_and_a_restart_bring_back_the_whole_family(self):
        seen = self.make_family("Vikram Rao", "2")
        self.assertLess(share_near(seen, DEFAULT_BACKGROUND), 0.05, "the background picture is not behind the chart")
        self.steps.preview()
        self.steps.action("Home")
        self.app.wait("Create Family Tree", "push button")
        time.sleep(0.5)
        self.steps.fill("Name", "Bela Sen")
        time.sleep(1.0)  # kept on change, off the main thread
        self.app.close_window()
        self.start_app()
        self.app.wait_text("Continue with Bela Sen's family?")
        self.app.click("Start new", "push button")
        self.app.wait_gone("Start new")
        self.steps.open_recent_families()
        self.shoot("recent-families")
        self.app.click_acc(self.steps.recent_family("Asha Rao"))
        self.check_family_back("Vikram Rao", seen)


if __name__ == "__main__":
    main()
