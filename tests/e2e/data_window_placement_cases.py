#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the data windows open under the window manager (openbox), on a
1024 × 768, a 1600 × 1200 and a 2560 × 1440 screen: 減弱係数, 阻止能と飛程 and
物質を作る opened one after another from the main window, each whole on the
screen, large enough that its plot reads and its table shows rows, beside
the main window where the screen has room, and each later one cascaded so
that the earlier ones' title bars stay in sight. With VELMARIN_SHOTS_DIR
set, a screenshot of the screen is left there. CTest runs each test as its
own entry (e2e.<name>):

    data_window_placement_cases.py Screen1024.test_data_windows_on_1024x768
"""

import os

from desktop_test import DesktopTestCase, bundled_data, main

PANEL_NAME = "物質の組成と密度"
WATER = ("Data-2", "01_水 液体 NIST.txt", r"水 \(液体\)|Water, Liquid")
# The table rows and the plot's height below which a window is of no use.
LEAST_ROWS = 5
LEAST_PLOT = (300, 160)


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w > 0 and h > 0


class Placement:
    """The checks, for a DesktopTestCase of each screen size."""

    def open_windows(self):
        prog, main_wid = self.start_main_window(self.workdir(bundled_data()))
        panel = prog.find(name=PANEL_NAME, what="the panel")
        folder, name, title = WATER
        self.show_in_panel(prog, panel, folder, name)
        opened = []
        for entry in ("減弱係数…", "阻止能と飛程…", None):
            self.session.activate(main_wid)
            if entry:
                prog.choose(prog.context_menu(panel), entry)
                wid = prog.wait_window(title, exclude=(main_wid, *[w for w, _ in opened]))
            else:
                self.session.key("ctrl+n", window=main_wid)
                wid = prog.wait_window("^物質を作る$", exclude=(main_wid,))
            opened.append((wid, entry or "物質を作る"))
            self.settle(prog, wid)
        return prog, main_wid, opened

    def settle(self, prog, wid):
        seen = []

        def settled():
            seen.append(self.session.window_geometry(wid, frame=True))
            return len(seen) >= 6 and len(set(seen[-6:])) == 1
        prog.wait(settled, 30, "the window's frame to settle", interval=0.1)

    def check_data_windows(self):
        prog, main_wid, opened = self.open_windows()
        sw, sh = self.screen
        main_frame = self.session.window_geometry(main_wid, frame=True)
        frames = []
        report = [f"screen {sw}×{sh}, main window {main_frame}"]
        for wid, what in opened:
            frame = self.session.window_geometry(wid, frame=True)
            client = self.session.window_geometry(wid)
            report.append(f"{what}: frame {frame}, client {client[2]}×{client[3]}")
            frames.append((what, frame, client))
        shots = os.environ.get("VELMARIN_SHOTS_DIR")
        if shots:
            os.makedirs(shots, exist_ok=True)
            self.session.screenshot("root", os.path.join(shots, f"data-windows-{sw}x{sh}.png"))
            with open(os.path.join(shots, f"data-windows-{sw}x{sh}.txt"), "w",
                      encoding="utf-8") as f:
                f.write("\n".join(report) + "\n")
        print("\n".join(report))

        room = max(sw - (main_frame[0] + main_frame[2]), main_frame[0])
        for i, (what, frame, client) in enumerate(frames):
            x, y, w, h = frame
            self.assertTrue(x >= 0 and y >= 0 and x + w <= sw and y + h <= sh,
                            f"{what} {frame} runs off the {sw}×{sh} screen")
            if room >= w + 8:
                self.assertFalse(overlap(frame, main_frame),
                                 f"{what} {frame} covers the main window {main_frame} "
                                 f"with {room} pixels beside it")
            # The later windows leave this one's title bar in sight.
            title = (x, y, w, client[1] - y)
            for later, later_frame, _ in frames[i + 1:]:
                self.assertFalse(overlap(later_frame, title),
                                 f"{later} {later_frame} covers the title bar of {what} {frame}")

        # Usable: the plot reads and the table shows rows (the windows were
        # opened in this order, each on top of the one before).
        for (wid, what), plot_name, table_name in zip(
                opened, ("減弱係数のグラフ", "阻止能と CSDA 飛程のグラフ"),
                ("エネルギー格子の減弱係数", "ESTAR の 81 エネルギーの値")):
            self.session.activate(wid)
            plot = prog.find(name=plot_name, what=f"the plot of {what}")
            _, _, pw, ph = self.session.extents(plot)
            self.assertTrue(pw >= LEAST_PLOT[0] and ph >= LEAST_PLOT[1],
                            f"{what}: the plot is {pw}×{ph}")
            table = prog.find(name=table_name, role="table", what=f"the table of {what}")
            _, _, tw, th = self.session.extents(table)
            cell = table.queryTable().getAccessibleAt(0, 0)
            row_h = self.session.extents(cell)[3]
            self.assertGreaterEqual(th, (LEAST_ROWS + 1) * row_h,
                                    f"{what}: the table {tw}×{th} shows less than "
                                    f"{LEAST_ROWS} rows of {row_h} px")
        if shots:
            for wid, what in opened:
                self.session.activate(wid)
                path = os.path.join(shots, f"{what.rstrip('…')}-{sw}x{sh}.png")
                self.session.screenshot(wid, path, frame=True)
            self.session.activate(opened[0][0])
            prog.click(name="比較と遮蔽(2)", role="page tab", what="the comparison tab")
            prog.find(name="比較のグラフ", what="the comparison plot")
            self.session.screenshot(opened[0][0], os.path.join(shots, f"比較-{sw}x{sh}.png"),
                                    frame=True)
        self.session.activate(main_wid)
        self.end(prog)


class Screen1024(Placement, DesktopTestCase):
    screen = (1024, 768)

    def test_data_windows_on_1024x768(self):
        self.check_data_windows()


class Screen1600(Placement, DesktopTestCase):
    screen = (1600, 1200)

    def test_data_windows_on_1600x1200(self):
        self.check_data_windows()


class Screen2560(Placement, DesktopTestCase):
    screen = (2560, 1440)

    def test_data_windows_on_2560x1440(self):
        self.check_data_windows()


if __name__ == "__main__":
    main()
