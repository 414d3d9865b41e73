#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Dialogs of a data window under the window manager (openbox): when a file
dialog, the dialog 材料を追加 or a message box closes, the keyboard is back in
the window that opened it, not in the main window. CTest runs each test as
its own entry (e2e.<name>):

    dialog_focus_cases.py DialogFocus.test_file_dialog_of_the_attenuation_window
"""

import os
import time

from desktop_test import DesktopTestCase, bundled_data, main

PANEL_NAME = "物質の組成と密度"
WATER = ("Data-2", "01_水 液体 NIST.txt", r"水 \(液体\)|Water, Liquid")


class DialogFocus(DesktopTestCase):
    screen = (1600, 1200)

    def open_window(self, work, entry="減弱係数…"):
        prog, main_wid = self.start_main_window(work)
        panel = prog.find(name=PANEL_NAME, what="the panel")
        folder, name, title = WATER
        self.show_in_panel(prog, panel, folder, name)
        prog.choose(prog.context_menu(panel), entry)
        window = prog.wait_window(title, exclude=(main_wid,))
        self.session.activate(window)
        return prog, main_wid, window

    def active_window(self):
        out = self.session.xdotool("getactivewindow", check=False).strip()
        return int(out) if out.isdigit() else None

    def assert_focus_back(self, prog, window, main_wid, what):
        """The window manager's active window is `window` once the dialog is
        gone, and stays so (the main window does not take it a moment later)."""
        prog.wait(lambda: self.active_window() == window, 10,
                  f"the focus back in the data window after {what}")
        time.sleep(0.5)
        active = self.active_window()
        self.assertEqual(active, window, f"after {what} the focus went on to "
                         f"{'the main window' if active == main_wid else active}")

    def close_dialog(self, prog, title, window, main_wid, keys=("Escape",)):
        dialog = prog.wait_window(title, exclude=(main_wid, window))
        self.session.key(*keys, window=dialog)
        prog.wait(lambda: not self.session.is_viewable(dialog), 30, f"{title} closed")

    def test_file_dialog_of_the_attenuation_window(self):
        """CSV で保存… then Escape: the keys typed next reach the window (its
        energy box by its mnemonic)."""
        prog, main_wid, window = self.open_window(self.workdir(bundled_data()))
        prog.click(name="エネルギー", role="text", what="the energy box")
        prog.click(name="CSV で保存…", role="push button")
        self.close_dialog(prog, "^減弱係数を CSV で保存$", window, main_wid)
        self.assert_focus_back(prog, window, main_wid, "the save dialog")
        # The button keeps the focus; its window takes the keys.
        self.session.key("alt+e")
        self.session.type_text("662")
        prog.find(name_contains="このエネルギーでの値: 6.62000E-01 MeV",
                  what="the value at the typed energy")
        self.session.activate(main_wid)
        self.end(prog)

    def test_file_dialog_of_the_electrons_window(self):
        """The electrons window's CSV で保存… closed with Escape."""
        prog, main_wid, window = self.open_window(self.workdir(bundled_data()),
                                                       "阻止能と飛程…")
        prog.click(name="CSV で保存…", role="push button")
        self.close_dialog(prog, "^電子の阻止能を CSV で保存$", window, main_wid)
        self.assert_focus_back(prog, window, main_wid, "the save dialog")
        self.session.activate(main_wid)
        self.end(prog)

    def test_add_dialog_and_message_box_of_the_comparison(self):
        """材料を追加 closed with Escape, and a message box after ファイルから…
        chose a file that holds no material: each gives the focus back."""
        work = self.workdir(bundled_data(), files={"not-a-material.txt": b"\x00\x01 nothing\r\n"})
        prog, main_wid, window = self.open_window(work)
        prog.click(name="比較と遮蔽(2)", role="page tab", what="the comparison tab")
        prog.click(name="材料を追加(A)…", role="push button")
        self.close_dialog(prog, "^比較する材料を追加$", window, main_wid)
        self.assert_focus_back(prog, window, main_wid, "the add dialog")

        prog.click(name="ファイルから…", role="push button")
        dialog = prog.wait_window("^比較する材料のファイル$", exclude=(main_wid, window))
        self.session.activate(dialog)
        self.session.key("ctrl+a")
        self.session.type_text(os.path.join(work, "not-a-material.txt"))
        self.session.key("Return")
        self.close_dialog(prog, "^比較する材料を追加$", window, main_wid, keys=("Return",))
        self.assert_focus_back(prog, window, main_wid, "the message box")
        self.session.activate(main_wid)
        self.end(prog)


if __name__ == "__main__":
    main()
