# SPDX-License-Identifier: MIT
"""What the build-time generators share."""

import csv
import os
import sys


def write_if_changed(path, text):
    """Writes `text` to `path` unless it already holds it, so that an
    unchanged table does not rebuild what depends on it."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def fail(message):
    """Stops the build with the generator's name and why."""
    sys.exit(f"{os.path.basename(sys.argv[0])}: {message}")


def cstr(text):
    """`text` as a C++ string literal; a control character stops the build."""
    if any(ord(ch) < 0x20 for ch in text):
        fail(f"control character in {text!r}")
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_table(path, columns=None):
    """The header and rows of a tab-separated table; the header must be
    `columns` where given, and every row as wide as the header."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    if not rows:
        fail(f"{path}: empty")
    if columns is not None and rows[0] != columns:
        fail(f"{path}: header {rows[0]!r}, expected {columns!r}")
    for n, r in enumerate(rows[1:]):
        if len(r) != len(rows[0]):
            fail(f"{path}:{n + 2}: {len(r)} cells, expected {len(rows[0])}")
    return rows[0], rows[1:]
