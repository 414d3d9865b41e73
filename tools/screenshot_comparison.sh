#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/comparison-window.png from the real program on a private desktop
# (the harness in tests/harness): water shown and its attenuation window
# open, PMMA and cortical bone (ICRU 44) added by the lists' 比較に追加, the
# comparison tab in the ratio view against water.
#
#   tools/screenshot_comparison.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail
# shellcheck source=tools/harness_python.sh
. "$(dirname "$0")/harness_python.sh" "${1:-}"

harness_python "$build/velmarin/velmarin" "$root/data" "$root/docs" <<'PY'
import os
import subprocess
import sys
import time

import categories
from desktop_test import require
from program import Program
from session import Session

velmarin, data, docs = sys.argv[1:4]
PANEL = "物質の組成と密度"
SHOT = os.path.join(docs, "comparison-window.png")

require()
with Session() as session:
    prog = Program(session, [velmarin], data)
    main = prog.wait_window("^Velmarin$")
    # The two added first (比較に追加 shows nothing), then water shown and followed.
    for folder, name in (("Data-1", "04_皮質骨 ICRU 44.txt"),
                         ("Data-2", "03_ポリメタクリル酸メチル PMMA.txt")):
        session.activate(main)
        prog.click(name=categories.caption_of(folder), role="radio button")
        entry = prog.find(name=name, role="list item", what=name)
        prog.choose(prog.context_menu(entry), "比較に追加")
        time.sleep(0.5)
    window = prog.wait_window("^減弱係数$", exclude=(main,))
    session.activate(main)
    prog.click(name="01_水 液体 NIST.txt", role="list item", what="the water entry")
    panel = prog.find(name=PANEL, what="the panel")
    prog.wait(lambda: "Water" in session.text_of(panel), 30, "water in the panel")
    prog.wait(lambda: window in session.windows(prog.pid, r"水 \(液体\)|Water, Liquid"), 30,
              "the window following water")
    session.activate(window)
    # Wider than the room beside the main window it opens in, for the plot's sake.
    session.xdotool("windowsize", str(window), "900", "940")
    time.sleep(0.5)
    prog.click(name="基準との比(R)", role="radio button")
    time.sleep(1.5)
    session.screenshot(window, SHOT, frame=True)
    session.activate(main)
    prog.click(name="END", role="push button")
    status = prog.wait_exit(15)
    if status != 0:
        sys.exit(f"END ended the program with status {status}:\n{prog.output()}")
    prog.close()
subprocess.run(["convert", SHOT, "-strip", SHOT], check=True)
print("wrote docs/comparison-window.png")
PY
