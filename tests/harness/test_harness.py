# SPDX-License-Identifier: MIT
"""The harness's own checks that need no desktop."""

import os
import re
import unittest

import categories
import panel_layout
from desktop_test import main, source_dir


class PanelLayoutCopy(unittest.TestCase):
    """Scripts read the panel's geometry from panel_layout.h through
    panel_layout.py; the reader must see every constant the header defines."""

    def test_reads_every_constant_of_the_header(self):
        path = os.path.join(source_dir(), panel_layout.HEADER)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        literal = re.findall(r"^inline constexpr (?:int|double) (k\w+) = [0-9.]+;", text, re.M)
        layout = panel_layout.parse(text)
        self.assertTrue(literal)
        self.assertEqual(sorted(literal), sorted(layout.constants))

    def test_pixels_of_the_rules(self):
        layout = panel_layout.load()
        self.assertEqual(layout.column_rules_x,
                         (layout["kNameRuleTwips"] // layout["kTwipsPerPixel"],
                          layout["kDensityRuleTwips"] // layout["kTwipsPerPixel"]))
        self.assertLess(layout.column_rules_x[1], layout.size[0])
        self.assertLess(layout.header_rule_y, layout.size[1])


class CategoryTableCopy(unittest.TestCase):
    """Desktop tests take the option buttons' captions and folders from their homes."""

    def test_reads_the_three_rows_in_order(self):
        self.assertEqual([folder for _, folder in categories.load()],
                         ["Data-1", "Data-2", "Data-3"])
        self.assertTrue(all(caption.strip() for caption in categories.captions()))


if __name__ == "__main__":
    main()
