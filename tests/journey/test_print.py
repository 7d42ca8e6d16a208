#!/usr/bin/python3
"""Ctrl+P on the preview: the print dialog with its preview opens over the window, and
closing it returns to the preview, as often as asked."""
import time

from journey import JourneyTest, main


class PrintTest(JourneyTest):

    def setUp(self):
        super().setUp()
        self.start_app()
        self.steps.family(name="asha rao", father="vikram rao")
        self.steps.create_chart()

    def test_ctrl_p_on_the_preview_opens_the_print_preview_and_closes_again(self):
        self.steps.preview()
        for time_ in (1, 2):
            with self.subTest(time=time_):
                self.app.focus_window()
                self.app.key("ctrl+p")
                self.app.wait("Print preview", timeout=20)
                time.sleep(0.8)
                self.shoot("print-preview-%d" % time_)
                self.app.key("Escape")
                self.app.wait_gone("Print preview", timeout=20)
                self.app.wait("Actions", "push button")


if __name__ == "__main__":
    main()
