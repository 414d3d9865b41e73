# SPDX-License-Identifier: MIT
"""The composition panel's geometry, read from its one home, the C++ header
composition_data/include/velmarin/composition_data/panel_layout.h, so that
screenshot checks and scripts never keep a copy of their own.

    layout = panel_layout.load()
    layout.px("kNameRuleTwips")     # 224: pixels from the panel's left edge"""

import os
import re

HEADER = os.path.join("composition_data", "include", "velmarin", "composition_data",
                      "panel_layout.h")
_CONSTANT = re.compile(r"inline\s+constexpr\s+(?:int|double)\s+(k\w+)\s*=\s*([0-9.]+)\s*;")


class PanelLayout:
    def __init__(self, constants):
        self.constants = constants

    def __getitem__(self, name):
        try:
            return self.constants[name]
        except KeyError:
            raise KeyError(f"{name} is not a literal constant of {HEADER}") from None

    def px(self, name):
        """A length in twips from the header, in whole screen pixels."""
        return int(self[name]) // int(self["kTwipsPerPixel"])

    @property
    def header_rule_y(self):
        return self.px("kHeaderRuleTwips")

    @property
    def column_rules_x(self):
        """x of the two column rules (Line3, Line2) inside the panel."""
        return self.px("kNameRuleTwips"), self.px("kDensityRuleTwips")

    @property
    def size(self):
        return self.px("kWidthTwips"), self.px("kHeightTwips")


def parse(text):
    constants = {}
    for name, value in _CONSTANT.findall(text):
        constants[name] = float(value) if "." in value else int(value)
    return PanelLayout(constants)


def load(source_dir=None):
    root = source_dir or os.environ.get("VELMARIN_SOURCE_DIR") or \
        os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    with open(os.path.join(root, HEADER), encoding="utf-8") as f:
        return parse(f.read())


if __name__ == "__main__":
    # For shell scripts: NAME=PIXELS lines.
    layout = load()
    for key in sorted(layout.constants):
        if key.endswith("Twips"):
            print(f"{key}={layout.px(key)}")
