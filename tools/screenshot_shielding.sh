#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/shielding-window.png from the real program on a private desktop
# (the harness in tests/harness): lead (Data-3) shown, its attenuation window
# open on the shielding tab, 137Cs 1 GBq at 1 m behind 5 cm of the shown
# lead, with a target of 2.5 µGy/h.
#
#   tools/screenshot_shielding.sh [BUILD_DIR]      (default: build/release)
set -euo pipefail
# shellcheck source=tools/harness_python.sh
. "$(dirname "$0")/harness_python.sh" "${1:-}"

harness_python "$build/velmarin/velmarin" "$root/data" "$root/docs" <<'PY'
import os
import subprocess
import sys
import time

from desktop_test import require
from program import Program
from session import Session

velmarin, data, docs = sys.argv[1:4]
PANEL = "物質の組成と密度"
SHOT = os.path.join(docs, "shielding-window.png")

require()
with Session() as session:
    prog = Program(session, [velmarin], data)
    main = prog.wait_window("^Velmarin$")
    session.activate(main)
    # Found as a user finds it: Ctrl+F, a part of its name, Enter.
    session.key("ctrl+f", window=main)
    time.sleep(0.5)
    session.type_text("元素 082")
    session.key("Return")
    panel = prog.find(name=PANEL, what="the panel")
    prog.wait(lambda: "Pb" in session.text_of(panel), 30, "lead in the panel")
    time.sleep(0.5)
    prog.choose(prog.context_menu(panel), "減弱係数…")
    window = prog.wait_window(".", exclude=(main,))
    prog.find(name="減弱係数のグラフ", what="the plot")
    session.activate(window)
    session.xdotool("windowsize", str(window), "1000", "1000")
    time.sleep(0.5)
    prog.click(name="遮蔽計算（ビルドアップ）(3)", role="page tab")
    prog.click(name="表示中の材料を層に追加(M)", role="push button")
    prog.click(name="1 番目の層の厚さ", role="text")
    session.type_text("5 cm")
    prog.click(name="目標の空気カーマ率", role="text")
    session.type_text("2.5 µGy/h")
    time.sleep(1.5)
    session.screenshot(window, SHOT, frame=True)
    session.activate(main)
    prog.click(name="END", role="push button")
    status = prog.wait_exit(15)
    if status != 0:
        sys.exit(f"END ended the program with status {status}:\n{prog.output()}")
    prog.close()
subprocess.run(["convert", SHOT, "-strip", SHOT], check=True)
PY
