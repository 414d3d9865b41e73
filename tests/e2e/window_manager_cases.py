#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The main window under a real window manager (openbox on Xvfb): where it
opens, frame and title bar included, on a screen that holds it and on ones
that do not, and where the keyboard focus lands. CTest runs each test as its
own entry (e2e.<name>):

    window_manager_cases.py Placement.test_frame_centred_on_the_work_area
"""

import os
import subprocess

from desktop_test import DesktopTestCase, main
from program import crlf_text
from session import SessionError

PANEL = {"name": "物質の組成と密度", "role": "label"}  # Picture1, first in the focus order
TITLE_LINE = {"name": "放射線計測，被ばく評価に関係する各種物質の組成・密度", "role": "label"}
FIXTURE = {"Data-1/水.txt": crlf_text(["水", "H    0.111898", "O    0.888102", "", "密度  1.000"])}
# The same in the panel's three columns, so that it reads as a composition.
COLUMNS = {"Data-1/水.txt": crlf_text(["水" + " " * 20 + "H   0.111898     1.000",
                                       " " * 22 + "O   0.888102"])}


def root_cardinals(prop):
    out = subprocess.run(["xprop", "-root", prop], capture_output=True, text=True,
                         timeout=30).stdout
    if "=" not in out:
        return None
    return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]


class PlacementCase(DesktopTestCase):
    """Starts the program and reads where its frame settled."""

    accessibility = False

    def start_and_settle(self, env=None):
        """(frame, work area) as screen rectangles (x, y, width, height),
        once the frame has stopped moving: the program may move its window
        once after the window manager framed it."""
        work = self.workdir(files=FIXTURE)
        prog, wid = self.start_main_window(work, env=env)
        area = root_cardinals("_NET_WORKAREA")
        area = tuple(area[:4]) if area else (0, 0, *self.screen)
        seen = []

        def settled():
            geometry = self.session.window_geometry(wid, frame=True)
            # The frame is known once openbox has reparented the window.
            if geometry == self.session.window_geometry(wid):
                seen.clear()
                return None
            seen.append(geometry)
            return len(seen) >= 8 and len(set(seen[-8:])) == 1
        prog.wait(settled, 30, "the window's frame to settle", interval=0.1)
        return seen[-1], area

    def assert_edges_on_screen(self, frame, area):
        """Centred on each axis where the frame fits; where it does not, its
        left or top edge (the title bar) on the area's, within a pixel (at 2x
        scaling a one-pixel border is half a pixel to Qt)."""
        fx, fy, fw, fh = frame
        ax, ay, aw, ah = area
        for axis, start, length, room_start, room in (("x", fx, fw, ax, aw), ("y", fy, fh, ay, ah)):
            if length <= room:
                before, after = start - room_start, room_start + room - start - length
                self.assertLessEqual(abs(before - after), 1,
                                     f"frame {frame} not centred in {axis} on {area}")
            else:
                self.assertIn(start - room_start, (0, 1),
                              f"frame {frame} larger than {area} in {axis}, its edge not on it")


class Placement(PlacementCase):

    def test_frame_centred_on_the_work_area(self):
        """The window as the user sees it, title bar and border included, is
        centred within a pixel; centring the client area instead leaves the
        frame some ten to twenty pixels off in height."""
        frame, area = self.start_and_settle()
        self.assertLessEqual(frame[2], area[2])
        self.assertLessEqual(frame[3], area[3])
        self.assert_edges_on_screen(frame, area)


class NarrowScreen(PlacementCase):
    screen = (800, 600)  # narrower than the window, tall enough for it

    def test_left_edge_on_a_narrow_screen(self):
        frame, area = self.start_and_settle()
        self.assertGreater(frame[2], area[2], "the window should be wider than this screen")
        self.assertLessEqual(frame[3], area[3], "the window should fit this screen's height")
        self.assert_edges_on_screen(frame, area)


class SmallScreen(PlacementCase):
    screen = (640, 480)  # smaller than the window both ways

    def test_title_bar_and_left_edge_on_a_small_screen(self):
        frame, area = self.start_and_settle()
        self.assertGreater(frame[2], area[2])
        self.assertGreater(frame[3], area[3])
        self.assert_edges_on_screen(frame, area)


class DoubleScale(PlacementCase):
    """2x scaling on a 1280 x 1024 screen: the window is larger than the
    screen in device pixels, and the frame's extents reach Qt in device
    pixels too."""

    def test_title_bar_and_left_edge_at_double_scale(self):
        frame, area = self.start_and_settle(env={"QT_SCALE_FACTOR": "2"})
        self.assertGreater(frame[2], area[2])
        self.assertGreater(frame[3], area[3])
        self.assert_edges_on_screen(frame, area)


class FirstFocus(DesktopTestCase):
    """openbox does not activate a new window that stays out of the taskbar:
    the window manager's activation or the user's first click does, and the
    focus then starts where the focus order does, on the panel, unless the
    click was on a control that takes focus itself."""

    def open_window(self):
        prog, wid = self.start_main_window(self.workdir(files=FIXTURE))
        prog.find(**PANEL, what="the panel")
        return prog, wid

    def focused(self, prog):
        """(name, role) of the program's focused accessible, or None."""
        states = self.session.atspi()
        acc = states.findDescendant(prog.app(),
                                    lambda a: a.getState().contains(states.STATE_FOCUSED))
        return (acc.name, acc.getRoleName()) if acc is not None else None

    def assert_focus(self, prog, expected):
        try:
            prog.wait(lambda: self.focused(prog) == expected, 10, f"focus on {expected}")
        except SessionError:
            self.fail(f"focus on {self.focused(prog)}, expected {expected}")

    def test_activation_focuses_the_panel(self):
        prog, wid = self.open_window()
        self.session.activate(wid)
        self.assert_focus(prog, (PANEL["name"], PANEL["role"]))

    def test_first_click_on_no_control_focuses_the_panel(self):
        prog, _ = self.open_window()
        prog.click(**TITLE_LINE)
        self.assert_focus(prog, (PANEL["name"], PANEL["role"]))

    def test_first_click_on_a_control_focuses_it(self):
        for target, focused in (
                ({"name": "ファントム物質", "role": "radio button"}, ("ファントム物質", "radio button")),
                ({"name": "水.txt", "role": "list item"}, ("人体組織・臓器 のデータファイル", "list")),
                ({"name": "犬", "role": "label"}, ("犬", "label"))):  # Picture2 takes focus
            with self.subTest(click=target["name"]):
                prog, _ = self.open_window()
                try:
                    prog.click(**target)
                    self.assert_focus(prog, focused)
                finally:
                    prog.close()  # the next row's window must be the only one

    def test_focus_returns_when_a_dialog_closes(self):
        """Nor does openbox give the window the focus back when a dialog or
        another of its windows closes: the program takes it back itself, else
        the keyboard is left with no window at all."""
        def focus():
            out = self.session.xdotool("getwindowfocus", check=False).strip()
            return int(out) if out.isdigit() else None

        for case in ("save dialog cancelled", "run-time error report answered",
                     "attenuation window closed", "electrons window closed",
                     "references window closed", "material window closed"):
            with self.subTest(case=case):
                work = self.workdir(files={**COLUMNS, "Data-1/消える.txt": FIXTURE["Data-1/水.txt"]})
                prog, wid = self.start_main_window(work)
                try:
                    self.session.activate(wid)
                    close = "Escape"
                    if case in ("save dialog cancelled", "attenuation window closed",
                                "electrons window closed"):
                        prog.click(name="水.txt", role="list item")
                        panel = prog.find(**PANEL, what="the panel")
                        prog.wait(lambda: "H" in self.session.text_of(panel), 30, "水.txt shown")
                        self.session.click(panel)
                        if case == "save dialog cancelled":
                            # ファイルに保存 ▸ its first entry, from the keyboard.
                            self.session.key("shift+F10", "Down", "Down", "Down", "Down",
                                             "Right", "Return")
                            dialog = prog.wait_window("の形で保存$", exclude=(wid,))
                        else:
                            # The menu's last entries: 減弱係数…, 阻止能と飛程…, then
                            # この組成から物質を作る….
                            up = ("Up",) * (3 if case == "attenuation window closed" else 2)
                            self.session.key("shift+F10", *up, "Return")
                            dialog = prog.wait_window("^水$", exclude=(wid,))
                            close = "alt+F4"
                    elif case == "run-time error report answered":
                        os.remove(os.path.join(work, "Data-1", "消える.txt"))
                        prog.click(name="消える.txt", role="list item")
                        dialog = prog.wait_window(exclude=(wid,))
                    elif case == "material window closed":
                        self.session.key("ctrl+n")  # 物質を作る
                        dialog = prog.wait_window("^物質を作る$", exclude=(wid,))
                        close = "alt+F4"
                    else:
                        prog.click(name="データ出典", role="push button")
                        dialog = prog.wait_window(".", exclude=(wid,))
                        close = "alt+F4"
                    prog.wait(lambda: focus() == dialog, 30, "the dialog focused")
                    self.session.key(close)
                    prog.wait(lambda: not self.session.is_viewable(dialog), 30, "the dialog closed")
                    try:
                        prog.wait(lambda: focus() == wid, 10, "the main window focused")
                    except SessionError:
                        self.fail(f"the focus is on window {focus()}, not the main window {wid}")
                finally:
                    prog.close()

if __name__ == "__main__":
    main()
