#!/usr/bin/python3
"""The app in the user's language: started under LANGUAGE=de its controls carry German
names, under LANGUAGE=ar Arabic names on a mirrored form; a language chosen from the
Family menu turns the form at once, keeps the typed name, and comes back after a restart."""
import os
import time
import xml.etree.ElementTree as ET

from journey import App, JourneyTest, Steps, main

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def translated(language, context, text):
    """The text as the project's catalogue for the language has it."""
    root = ET.parse(os.path.join(TRANSLATIONS, "kinvora_%s.ts" % language)).getroot()
    for ctx in root.iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == text:
                found = message.find("translation")
                if found is None or found.get("type") == "unfinished" or not (found.text or "").strip():
                    raise AssertionError("%s has no translation of %r" % (language, text))
                return found.text
    raise AssertionError("%r is not in the %s catalogue" % (text, language))


def centre_x(box):
    return box[0] + box[2] / 2


class LanguageTest(JourneyTest):
    def start_in(self, language, home=None):
        app = App(self.desktop, self.exe, home or self.home, os.path.join(self.shots, "app.log"))
        app.env["LANGUAGE"] = language
        self.apps.append(app)
        self.app = app.start()
        self.app.focus_window()
        self.steps = Steps(self.app)
        return self.app

    def field(self, language, english):
        return self.app.wait(translated(language, "MainFormText", english), "text")

    def test_under_german_the_form_speaks_german(self):
        self.start_in("de")
        father = self.field("de", "Father Name")
        self.app.wait(translated("de", "FamilyMenu", "Family menu"), "push button")
        self.shoot("german")
        self.assertIsNone(self.app.find("Father Name", "text"), "no English name is left")
        self.app.click_acc(father)
        self.app.type("Vikram")
        self.assertEqual(self.app.text_of(father), "Vikram")

    def test_under_arabic_the_form_is_mirrored(self):
        self.start_in("ar")
        window = self.steps.window_box()
        self.field("ar", "Name")
        menu = self.app.wait(translated("ar", "FamilyMenu", "Family menu"), "push button")
        add = self.app.wait(translated("ar", "MainFormRows", "Add brother or sister"), "push button")
        sibling = self.field("ar", "Your Brother/Sister Name")
        self.shoot("arabic")
        # Mirrored: the menu sits at the left of the header, a row's add button at the
        # left of its field, where left-to-right has them at the right.
        self.assertLess(centre_x(self.app.extents(menu)), centre_x(window), "the menu button on the left")
        self.assertLess(centre_x(self.app.extents(add)), centre_x(self.app.extents(sibling)),
                        "the add button before the field, read from the right")
        self.assertIsNone(self.app.find("Family menu", "push button"), "no English name is left")

        # The chart is a picture of the family and keeps its left-to-right layout: the
        # father's box left of the mother's, the names shaped in their script.
        self.steps.fill(translated("ar", "MainFormText", "Name"), "Asha")
        self.steps.fill(translated("ar", "MainFormText", "Father Name"), "Vikram")
        self.steps.fill(translated("ar", "MainFormText", "Mother Name"), "Meera")
        self.app.click(translated("ar", "MainFormText", "Create Family Tree"))
        self.app.wait(translated("ar", "TreeFrameViewController", "Options"), "push button")
        father = self.app.wait_for(lambda r, n, d: n.startswith(translated("ar", "ChartView", "Photo of %1")
                                                                .split("%1")[0]) and "Vikram" in n,
                                   "the father's photo button", timeout=10)
        mother = self.app.wait_for(lambda r, n, d: "Meera" in n and r == "push button", "the mother's photo button")
        time.sleep(0.5)
        self.shoot("arabic-chart")
        self.assertLess(centre_x(self.app.extents(father)), centre_x(self.app.extents(mother)),
                        "the father left of the mother, as in every language")

    def test_a_language_chosen_in_the_menu_turns_the_form_and_comes_back_after_a_restart(self):
        self.start_in("de")
        name = self.field("de", "Name")
        self.app.click_acc(name)
        self.app.type("Asha")
        self.app.click(translated("de", "FamilyMenu", "Family menu"), "push button")
        entry = self.app.wait_for(lambda r, n, d: n == translated("de", "FamilyMenu", "Language")
                                  and r not in ("label", "text"), "the Family menu's Language", timeout=5)
        self.app.click_acc(entry, settle=0.6)
        hebrew = self.app.wait_for(lambda r, n, d: n == "עברית" and r not in ("label", "text"),
                                   "Hebrew in the language list", timeout=5)
        self.app.click_acc(hebrew, settle=0.8)
        window = self.steps.window_box()
        menu = self.app.wait(translated("he", "FamilyMenu", "Family menu"), "push button")
        name = self.field("he", "Name")
        self.shoot("hebrew-at-once")
        self.assertEqual(self.app.text_of(name), "Asha", "the typed name is kept")
        self.assertLess(centre_x(self.app.extents(menu)), centre_x(window), "mirrored at once")

        # The next start, under the same system language, opens in the chosen one.
        self.assertEqual(self.app.close_window(), 0)
        self.start_in("de")
        self.app.wait(translated("he", "FamilyFilesFlow", "Continue with %1's family?").replace("%1", "Asha"))
        self.app.click(translated("he", "FamilyFilesFlow", "Continue"), "push button")
        name = self.field("he", "Name")
        self.steps.wait_field(translated("he", "MainFormText", "Name"), "Asha")
        self.shoot("hebrew-after-restart")


if __name__ == "__main__":
    main()
