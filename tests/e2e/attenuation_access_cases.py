#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The attenuation window as a screen reader and a 1600 × 1200 desktop meet
it: its result and source lines read out what they show (through AT-SPI),
and it opens beside the main window, not over its file list. CTest runs each
test as its own entry (e2e.<name>):

    attenuation_access_cases.py AttenuationAccess.test_lines_read_what_they_show
"""

from desktop_test import DesktopTestCase, bundled_data, main

PANEL_NAME = "物質の組成と密度"
MENU_ENTRY = "減弱係数…"
WATER = ("Data-2", "01_水 液体 NIST.txt", r"水 \(液体\)|Water, Liquid")


class AttenuationAccess(DesktopTestCase):
    screen = (1600, 1200)

    def open_for_water(self):
        prog, main_wid = self.start_main_window(self.workdir(bundled_data()))
        panel = prog.find(name=PANEL_NAME, what="the panel")
        folder, name, title = WATER
        self.show_in_panel(prog, panel, folder, name)
        prog.choose(prog.context_menu(panel), MENU_ENTRY)
        window = prog.wait_window(title, exclude=(main_wid,))
        return prog, main_wid, window

    def test_lines_read_what_they_show(self):
        """Typing 0.662 MeV: the result line's accessible name carries the
        values, the source line's its source."""
        prog, main_wid, window = self.open_for_water()
        self.session.activate(window)
        energy = prog.find(name="エネルギー", role="text", what="the energy box")
        self.session.click(energy)
        self.session.type_text("662")  # keV, the unit box's first choice
        result = prog.find(name_contains="このエネルギーでの値: 6.62000E-01 MeV: μ/ρ = ",
                           what="the result line with the values")
        self.assertIn("cm²/g", result.name)
        source = prog.find(name_contains="出典: NIST SRD 126 Table 4", what="the source line")
        self.assertIn("Water, Liquid", source.name)
        self.session.activate(main_wid)
        self.end(prog)

    def test_opens_beside_the_main_window(self):
        """On 1600 × 1200 neither side of the main window has room for the
        window at a size where it is usable (data_window_placement_cases.py):
        it lies on the screen, at its edge, and leaves the main window's file
        list, where the next material is chosen, uncovered."""
        prog, main_wid, window = self.open_for_water()
        lists = [a for a in prog.find_all(role="list") if a.name.endswith(" のデータファイル")]
        self.assertTrue(lists, "no file list showing")
        lx, ly, lw, lh = self.session.extents(lists[0])
        ax, ay, aw, ah = self.session.window_geometry(window, frame=True)
        overlap_w = min(lx + lw, ax + aw) - max(lx, ax)
        overlap_h = min(ly + lh, ay + ah) - max(ly, ay)
        self.assertFalse(overlap_w > 0 and overlap_h > 0,
                         f"the window {(ax, ay, aw, ah)} lies over the file list "
                         f"{(lx, ly, lw, lh)}")
        self.assertTrue(ax >= 0 and ay >= 0 and ax + aw <= 1600 and ay + ah <= 1200,
                        f"the window {(ax, ay, aw, ah)} runs off the 1600 × 1200 screen")
        self.session.activate(main_wid)
        self.end(prog)


if __name__ == "__main__":
    main()
