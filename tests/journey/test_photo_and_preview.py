#!/usr/bin/python3
"""A photo through the gallery and the crop step; the preview's Save into the album and its
Home, which starts a new family while the previous one stays kept."""
import glob
import os
import shutil
import time

from journey import GREEN, JourneyTest, Shot, main


class PhotoAndPreviewTest(JourneyTest):

    def setUp(self):
        super().setUp()
        self.picture = os.path.join(self.home, "Pictures", os.path.basename(GREEN))
        os.makedirs(os.path.dirname(self.picture), exist_ok=True)
        shutil.copy(GREEN, self.picture)
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")
        self.steps.create_chart()

    def test_photo_chosen_through_gallery_and_crop_fills_that_box_only(self):
        before = self.shoot("chart-without-photos")
        asha = self.app.extents(self.steps.photo("Asha Rao"))
        vikram = self.app.extents(self.steps.photo("Vikram Rao"))
        self.assertLess(before.near_fraction(asha, GREEN_RGB), 0.05, "the box is green before any photo")
        self.steps.choose_photo("Asha Rao", self.picture)
        after = self.shoot("chart-with-photo")
        self.assertGreater(after.near_fraction(self.app.extents(self.steps.photo("Asha Rao")), GREEN_RGB), 0.6,
                           "Asha Rao's box does not show the chosen photo (%s)" % after.path)
        self.assertLess(after.near_fraction(vikram, GREEN_RGB), 0.05,
                        "the photo went into Vikram Rao's box too (%s)" % after.path)
        self.assertEqual(self.steps.photo("Vikram Rao").description, "No photo yet")

    def test_save_from_the_preview_puts_the_chart_into_the_album(self):
        album = os.path.join(self.home, "Pictures", "Kinvora Tree")
        self.steps.pick_colour("#E91E63")
        self.steps.preview()
        self.shoot("preview")
        for saves in (1, 2):
            with self.subTest(save=saves):
                self.steps.action("Save")
                self.app.wait_text("Image saved successfully")
                self.shoot("saved-%d" % saves)
                end = time.time() + 10
                while time.time() < end and len(glob.glob(os.path.join(album, "*.png"))) < saves:
                    time.sleep(0.2)
                files = sorted(glob.glob(os.path.join(album, "*.png")))
                self.assertEqual(len(files), saves, "the album holds %s after %d saves" % (files, saves))
                self.app.click("Ok", "push button")
                self.app.wait_gone("Image saved successfully")
        saved = Shot(max(files, key=os.path.getmtime))
        everything = (0, 0, saved.width, saved.height)
        self.assertGreater(saved.near_fraction(everything, (0xE9, 0x1E, 0x63), 12, step=3), 0.3,
                           "the saved picture is not the pink chart")
        self.assertGreater(saved.fraction(everything, lambda r, g, b: r < 30 and g < 30 and b < 30, step=3), 0.005,
                           "the saved picture has no black boxes")

    def test_home_from_the_preview_gives_a_fresh_form_and_keeps_the_family(self):
        self.steps.preview()
        self.steps.action("Home")
        self.app.wait("Create Family Tree", "push button")
        self.app.wait_gone("Actions")
        time.sleep(0.6)
        self.shoot("home")
        for field in ("Name", "Father Name", "Mother Name"):
            self.assertEqual(self.steps.field_text(field), "", "%s is not empty after Home" % field)
        self.steps.fill("Name", "bela sen")
        self.steps.fill("Father Name", "arun sen")
        time.sleep(1.0)  # kept on change, off the main thread
        self.steps.open_recent_families()
        self.shoot("recent-families")
        item = self.steps.recent_family("Asha Rao")
        self.app.click_acc(item)
        self.steps.wait_field("Name", "Asha Rao")
        self.assertEqual(self.steps.field_text("Father Name"), "Vikram Rao")
        self.shoot("asha-reopened")
        # Bela's family, typed after Home, is kept as well.
        self.steps.open_recent_families()
        self.assertIsNotNone(self.steps.recent_family("Bela Sen"))


GREEN_RGB = (0x22, 0xBB, 0x44)

if __name__ == "__main__":
    main()
