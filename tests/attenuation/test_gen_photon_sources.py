#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""tools/gen_photon_sources.py on small tables: what it builds in, and the
tables it refuses rather than build a wrong line into the program."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "tools", "gen_photon_sources.py")
HEADER = "nuclide\tlabel\tenergy_keV\tintensity_percent\tnote\tkind\n"
GOOD = ("I-125\t¹²⁵I\t27.4726\t73.2\tTe K x-ray\tXKa1\n"
        "I-125\t¹²⁵I\t31.0589\t20.9\tTe K x-ray\tXK'b1\n"
        "I-125\t¹²⁵I\t35.4922\t6.63\t\tgamma\n")


def run(table):
    with tempfile.TemporaryDirectory() as tmp:
        tsv = os.path.join(tmp, "lines.tsv")
        cpp = os.path.join(tmp, "lines.cpp")
        with open(tsv, "w", encoding="utf-8") as f:
            f.write(table)
        done = subprocess.run([sys.executable, GENERATOR, tsv, cpp], capture_output=True,
                              text=True)
        text = ""
        if os.path.exists(cpp):
            with open(cpp, encoding="utf-8") as f:
                text = f.read()
        return done.returncode, done.stderr, text


class Builds(unittest.TestCase):
    def test_lines_as_printed_with_their_kind(self):
        code, err, text = run(HEADER + GOOD)
        self.assertEqual(code, 0, err)
        self.assertIn('{"I-125", "¹²⁵I", 31.0589 / 1000.0, "31.0589", 20.9, "Te K x-ray", '
                      '"XK\'b1"},', text)
        self.assertIn('35.4922 / 1000.0, "35.4922", 6.63, "", "gamma"}', text)


class Refuses(unittest.TestCase):
    def test_tables_that_break_the_rules(self):
        cases = {
            "no kind column": (HEADER.replace("\tkind", ""),
                               "I-125\t¹²⁵I\t35.4922\t6.63\t\n", "no column kind"),
            "at 15 keV": (HEADER, "Am-241\t²⁴¹Am\t15\t0.5\t\tXLh\n", "below 15 keV"),
            "L x-ray below 15 keV": (HEADER, "Am-241\t²⁴¹Am\t13.852\t13.02\t\tXLa\n",
                                     "below 15 keV"),
            "under 0.1 %": (HEADER, "Eu-152\t¹⁵²Eu\t511\t0.054\t\tannihilation\n", "0.1 %"),
            "twice": (HEADER, GOOD.splitlines(keepends=True)[2], "twice"),
            "unknown kind": (HEADER, "I-125\t¹²⁵I\t35.4922\t6.63\t\tg\n", "unknown kind"),
            "two labels": (HEADER, "I-125\tI-125\t36.0\t1\t\tgamma\n", "two labels"),
            "not a number": (HEADER, "I-125\t¹²⁵I\t35,4922\t6.63\t\tgamma\n", "not a number"),
        }
        for name, (header, row, says) in cases.items():
            with self.subTest(name):
                table = header + (GOOD if "kind" in header else "") + row
                code, err, text = run(table)
                self.assertNotEqual(code, 0)
                self.assertIn(says, err)
                self.assertEqual(text, "")


if __name__ == "__main__":
    unittest.main()
