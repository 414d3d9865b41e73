# SPDX-License-Identifier: MIT
"""The three categories (option button caption, data folder), read from
their homes: the captions from the main window's design
(main_window/src/form1.cpp), the folders from the C++ category table
(composition_data/include/velmarin/composition_data/categories.h), so that
desktop tests find the option buttons without a copy of the captions.

    for caption, folder in categories.load(): ..."""

import os
import re

HEADER = os.path.join("composition_data", "include", "velmarin", "composition_data",
                      "categories.h")
DESIGN = os.path.join("main_window", "src", "form1.cpp")
_FOLDER = re.compile(r'\{\s*CategoryId::\w+\s*,\s*"([^"]+)"\s*\}')
_CAPTION = re.compile(r'kCategory([123])\s*=\s*QT_TRANSLATE_NOOP\(\s*"[^"]*"\s*,\s*"([^"]+)"\s*\)')


def parse(header, design):
    """[(caption, folder)] in table order."""
    folders = _FOLDER.findall(header)
    captions = [caption for _, caption in sorted(_CAPTION.findall(design))]
    if len(folders) != len(captions):
        return []
    return list(zip(captions, folders))


def load(source_dir=None):
    """[(caption, folder)] of categories 1, 2 and 3."""
    root = source_dir or os.environ.get("VELMARIN_SOURCE_DIR") or \
        os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    with open(os.path.join(root, HEADER), encoding="utf-8") as f:
        header = f.read()
    with open(os.path.join(root, DESIGN), encoding="utf-8") as f:
        design = f.read()
    rows = parse(header, design)
    if len(rows) != 3:
        raise ValueError(f"expected three categories in {HEADER} and {DESIGN}, read {len(rows)}")
    return rows


def captions(source_dir=None):
    return [caption for caption, _ in load(source_dir)]


def caption_of(folder, source_dir=None):
    """The option button caption of a data folder ("Data-2")."""
    return dict((f, c) for c, f in load(source_dir))[folder]
