#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""No Japanese text in the core libraries but the texts of the data-file
format: the core returns codes and values, the front ends (wording/) put them
into words.

    core_sentences.py SOURCE_DIR FOLDER...

A string literal holding kana, kanji or full-width characters in a C++ file of
the folders fails, unless a comment saying "Not wording" stands on its line or
on one of the eight lines above it: file content that stored files and the
reader rely on, or a keyword a user types, kept as it is."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
import untranslated_texts as scanner  # noqa: E402

MARK = re.compile(r"//.*\bNot wording\b")
REACH = 8


def faults(root, folders):
    found = []
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                lines = text.split("\n")
                for line, body, _ in scanner.literals(text):
                    if not scanner.JAPANESE.search(body):
                        continue
                    above = lines[max(0, line - 1 - REACH):line]
                    if any(MARK.search(l) for l in above):
                        continue
                    found.append(f"{os.path.relpath(path, root)}:{line}: a sentence in the core: "
                                 f'"{body[:40]}"')
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    found = faults(argv[1], argv[2:])
    for fault in found:
        print(fault)
    print(f"{len(found)} Japanese texts outside the data-file format in {', '.join(argv[2:])}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
