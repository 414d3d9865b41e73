#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end cases of the attenuation window: opened from the panel's
context menu of the real program on a private desktop, its plot read back
as pixels and its table through AT-SPI. CTest runs each test as its own
entry (e2e.<name>):

    attenuation_cases.py Attenuation.test_window_from_the_panel_menu
"""

import os
import re

from desktop_test import DesktopTestCase, bundled_data, main, source_dir
from program import ProgramEnded
from session import SessionError

PANEL_NAME = "物質の組成と密度"
MENU_ENTRY = "減弱係数…"
PLOT_NAME = "減弱係数のグラフ"
TABLE_NAME = "エネルギー格子の減弱係数"
# A Table 4 material (its published values) and one that is not (the mixture rule).
WATER = ("Data-2", "01_水 液体 NIST.txt", r"水 \(液体\)|Water, Liquid")
RW1 = ("Data-2", "02_水代替 RW-1 ポリエチレン系.txt", r"RW-1")
PLOT_SOURCE = os.path.join("attenuation_window", "src", "attenuation_plot.cpp")


def curve_colours():
    """(μ/ρ, μen/ρ) colours of the plot, read from AttenuationPlot's own
    definitions rather than copied."""
    with open(os.path.join(source_dir(), PLOT_SOURCE), encoding="utf-8") as f:
        text = f.read()
    found = []
    for name in ("muColor", "muenColor"):
        m = re.search(r"QColor\s+AttenuationPlot::" + name +
                      r"\(\)\s*\{\s*return\s+QColor\((\d+),\s*(\d+),\s*(\d+)\);", text)
        if not m:
            raise AssertionError(f"no AttenuationPlot::{name}() returning a QColor in {PLOT_SOURCE}")
        found.append(tuple(int(v) for v in m.groups()))
    return tuple(found)


def columns_with(pixels, colour, tolerance=40):
    """The x of every pixel column that holds `colour` (within `tolerance`
    on each channel: the curves are drawn anti-aliased)."""
    width, height, rgb = pixels
    xs = set()
    for y in range(height):
        row = y * width * 3
        for x in range(width):
            if x in xs:
                continue
            r, g, b = rgb[row + 3 * x: row + 3 * x + 3]
            if abs(r - colour[0]) <= tolerance and abs(g - colour[1]) <= tolerance and \
                    abs(b - colour[2]) <= tolerance:
                xs.add(x)
    return xs


class Attenuation(DesktopTestCase):

    def grid_sources(self, prog):
        """The 出典 column of the window's table, one cell per grid row."""
        table = prog.find(name=TABLE_NAME, what="the grid table")
        cells = table.queryTable()
        columns = [cells.getColumnHeader(c) for c in range(cells.nColumns)]
        names = [(h.name if h is not None else "") for h in columns]
        self.assertIn("出典", names, f"the grid's columns: {names}")
        source = names.index("出典")
        return [cells.getAccessibleAt(r, source).name for r in range(cells.nRows)]

    def check_plot(self, prog, window, what):
        """The plot on screen is not blank: each curve's colour runs across
        well over the legend's few columns. The window is raised first: a
        click on the main window may have put that over it."""
        self.session.activate(window)
        plot = prog.find(name=PLOT_NAME, what="the plot")
        mu, muen = curve_colours()
        seen = {}

        def drawn():
            pixels = self.session.capture_accessible(plot)
            width = pixels[0]
            seen["width"] = width
            seen["mu"] = len(columns_with(pixels, mu))
            seen["muen"] = len(columns_with(pixels, muen))
            return seen["mu"] > 0.4 * width and seen["muen"] > 0.4 * width
        try:
            prog.wait(drawn, 30, f"both curves of {what} on screen", interval=0.5)
        except ProgramEnded:
            raise
        except SessionError:  # timed out: say what was seen
            self.fail(f"{what}: of {seen.get('width')} pixel columns, μ/ρ's colour {mu} is in "
                      f"{seen.get('mu')}, μen/ρ's {muen} in {seen.get('muen')}")

    def test_window_from_the_panel_menu(self):
        """The panel shows water; 減弱係数… opens a window titled with its
        name whose plot shows both curves and whose grid gives Table 4's
        published values. Choosing RW-1 (no Table 4 material) makes it
        follow: its title and the mixture rule. END ends it all."""
        prog, main_wid = self.start_main_window(self.workdir(bundled_data()))
        panel = prog.find(name=PANEL_NAME, what="the panel")
        folder, name, title = WATER
        self.show_in_panel(prog, panel, folder, name)
        prog.choose(prog.context_menu(panel), MENU_ENTRY)
        window = prog.wait_window(title, exclude=(main_wid,))
        self.check_plot(prog, window, "water")
        sources = self.grid_sources(prog)
        self.assertGreaterEqual(len(sources), 36, "fewer grid rows than Table 3's 36 energies")
        self.assertTrue(all("Table 4" in s for s in sources),
                        f"water's grid is not all Table 4's values: {sorted(set(sources))}")

        folder, name, title = RW1
        self.session.activate(main_wid)  # the attenuation window may lie over the lists
        self.show_in_panel(prog, panel, folder, name)
        prog.wait(lambda: window in self.session.windows(prog.pid, title), 30,
                  "the window titled with RW-1's name")
        self.check_plot(prog, window, "RW-1")
        prog.wait(lambda: all("混合則" in s for s in self.grid_sources(prog)), 30,
                  "RW-1's grid by the mixture rule")

        self.assertEqual(prog.reports(), [])
        self.session.activate(main_wid)  # the attenuation window may lie over END
        self.end(prog)


if __name__ == "__main__":
    main()
