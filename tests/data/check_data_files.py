#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the committed data files back and holds them against the reference TSV.

Deliberately independent of tools/gen_data.py: columns are recovered in pixels
from the panel geometry in panel_layout.h (rules at 224 and 400 px, right edge
553 px, 10.5 px per half-width cell, one space put in front of each line by the
viewer), not from the generator's cells, so a layout slip in the generator
shows up here.

    check_data_files.py [REPO_ROOT]
"""

import os
import re
import sys
import unicodedata
import unittest
from collections import defaultdict
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tools"))
import panel_layout  # noqa: E402

ROOT = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") \
    else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
TSV = os.path.join(DATA, "reference", "materials.tsv")

FOLDER_OF = {"tissue": "Data-1", "phantom": "Data-2", "measurement": "Data-3"}
WINDOWS_FORBIDDEN = set('/\\:*?"<>|')
I_SOURCE_TAG = {"NIST SRD 126 Table 1": "SRD 126", "NIST SRD 126 Table 2": "SRD 126",
                "EGSnrc density file": "EGSnrc", "Geant4 11.4": "Geant4"}
NAMES_TSV = os.path.join(ROOT, "tools", "data", "names.tsv")


def panel_geometry():
    """(px per half-width cell, rule 1, rule 2, right edge in px, text lines) from the header."""
    k = {name: float(value) for name, value in panel_layout.load(ROOT).constants.items()}
    px = lambda twips: twips / k["kTwipsPerPixel"]  # noqa: E731
    lines = int((k["kHeightTwips"] - k["kBlankLinesBeforeText"] * k["kLineTwips"]) // k["kLineTwips"])
    return (k["kFontPoints"] * 96 / 72 / 2, px(k["kNameRuleTwips"]), px(k["kDensityRuleTwips"]),
            px(k["kWidthTwips"]), lines)


CELL_PX, RULE_1, RULE_2, RIGHT_EDGE, MAX_LINES = panel_geometry()


def load_tsv():
    with open(TSV, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    header = lines[0].split("\t")
    materials = {}
    for line in lines[1:]:
        if not line:
            continue
        row = dict(zip(header, line.split("\t")))
        m = materials.setdefault(row["material"], {"rows": []})
        m["rows"].append(row)
    for name, m in materials.items():
        first = m["rows"][0]
        m["category"] = re.search(r"category: (\w+)", first["note"]).group(1)
        m["density"] = first["density_g_cm3"]
        m["source_a"] = first["source_a"]
        m["note"] = first["note"]
        m["i_ev"], m["i_source"], m["z_a"] = first["I_eV"], first["I_source"], first["Z_A"]
        m["cite"] = first["cite"].split("|")
        m["shown_name"] = shown_english_name(name, first["note"])
    return materials


def load_japanese_names():
    """{TSV material: its Japanese name lines} from the names table."""
    with open(NAMES_TSV, encoding="utf-8", newline="") as f:
        rows = [line.split("\t") for line in f.read().split("\n")[1:] if line]
    return {row[0]: row[2].split("|") for row in rows}


def undo_name_layout(lines):
    """(Japanese lines, English name) as a reader of the shown table recovers
    them: the English name begins after the last line that is not pure ASCII;
    its lines join with a space, except after a line ending in "-", whose "-"
    is a break mark that is dropped before the next line follows directly."""
    start = max((i + 1 for i, line in enumerate(lines) if not line.isascii()), default=0)
    english = ""
    for line in lines[start:]:
        if not english:
            english = line
        elif english.endswith("-"):
            english = english[:-1] + line
        else:
            english += " " + line
    return lines[:start], english


def shown_english_name(name, note):
    """EGSnrc's "(ICRU 1986)" names the reports whose tables the note says match."""
    if "ICRU 1986" not in name:
        return name
    reports = re.search(r"tables: ICRU 44 \(1989\)( / ICRU 46 \(1992\))?", note)
    assert reports, f"{name}: the note names no report"
    return name.replace("ICRU 1986", "ICRU 44/46" if reports.group(1) else "ICRU 44")


def split_columns(line):
    """(col1, col2, col3, faults) of one decoded file line, by pixel position."""
    cols = ["", "", ""]
    faults = []
    cell = 1  # the viewer's leading space occupies cell 0
    for ch in line:
        width = len(ch.encode("cp932"))
        left, right = cell * CELL_PX, (cell + width) * CELL_PX
        cell += width
        if ch == " ":
            col = 0 if left < RULE_1 else 1 if left < RULE_2 else 2
            cols[col] += ch
            continue
        if right <= RULE_1:
            cols[0] += ch
        elif left >= RULE_1 and right <= RULE_2:
            cols[1] += ch
        elif left >= RULE_2 and right <= RIGHT_EDGE:
            cols[2] += ch
        else:
            faults.append(f"{ch!r} spans {left}..{right} px")
            cols[0 if left < RULE_1 else 1 if left < RULE_2 else 2] += ch
    return cols[0].strip(), cols[1].strip(), cols[2].strip(), faults


def data_files():
    for folder in sorted(FOLDER_OF.values()):
        path = os.path.join(DATA, folder)
        for name in sorted(os.listdir(path)):
            yield folder, name, os.path.join(path, name)


def shown_as_published(shown, published):
    """The file may write an exponent form out positionally and add trailing
    zeros to a decimal fraction, nothing else."""
    if shown == published:
        return True
    if "e" in published.lower():
        published = format(Decimal(published), "f")
    return ("." in published and shown.startswith(published)
            and set(shown[len(published):]) <= {"0"})


class ParsedFile:
    def __init__(self, folder, name, path):
        self.folder, self.name = folder, name
        with open(path, "rb") as f:
            self.raw = f.read()
        self.text = self.raw.decode("cp932")  # strict: undecodable bytes raise
        self.lines = self.text.split("\r\n")
        assert self.lines[-1] == "", "last line has no CR LF"
        self.lines.pop()
        self.col1, self.elements, self.col3, self.faults = [], [], [], []
        for i, line in enumerate(self.lines):
            c1, c2, c3, faults = split_columns(line)
            self.faults += [f"line {i + 1}: {f}" for f in faults]
            self.col1.append(c1)
            self.col3.append(c3)
            if c2:
                m = re.fullmatch(r"([A-Z][a-z]?) +(\S+)", c2)
                if not m:
                    self.faults.append(f"line {i + 1}: element column {c2!r} is not 'Symbol fraction'")
                else:
                    self.elements.append((m.group(1), m.group(2)))
            elif self.elements and i < len(self.lines) and any(
                    split_columns(l)[1] for l in self.lines[i + 1:]):
                self.faults.append(f"line {i + 1}: gap in the element list")
        # Name block: lines up to the first empty name line; then the source.
        while self.col1 and self.col1[-1] == "":
            self.col1.pop()
        if "" in self.col1:
            cut = self.col1.index("")
            self.name_lines, self.source_lines = self.col1[:cut], self.col1[cut + 1:]
        else:
            self.name_lines, self.source_lines = self.col1, []

    def identify(self, by_name):
        """The TSV material whose shown English name the name lines spell once
        the layout is undone; None if they spell none."""
        self.japanese_lines, self.english_name = undo_name_layout(self.name_lines)
        return by_name.get(self.english_name)


class CommittedDataFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.materials = load_tsv()
        cls.japanese = load_japanese_names()
        cls.by_name = {m["shown_name"]: name for name, m in cls.materials.items()}
        cls.parsed = {}
        cls.read_errors = []
        for folder, name, path in data_files():
            try:
                f = cls.parsed[(folder, name)] = ParsedFile(folder, name, path)
                f.material = f.identify(cls.by_name)
            except (UnicodeDecodeError, AssertionError) as e:
                cls.read_errors.append(f"{folder}/{name}: {e}")

    def test_folders_hold_only_data_files(self):
        for folder in FOLDER_OF.values():
            for name in os.listdir(os.path.join(DATA, folder)):
                path = os.path.join(DATA, folder, name)
                with self.subTest(file=f"{folder}/{name}"):
                    self.assertTrue(os.path.isfile(path) and not os.path.islink(path), "not a regular file")
                    self.assertTrue(name.endswith(".txt"), "data files end in .txt")
                    self.assertRegex(name, r"^\d\d_", "two-digit group prefix missing")
                    self.assertFalse(WINDOWS_FORBIDDEN.intersection(name), "character Windows refuses")
                    self.assertFalse(any(ord(c) < 0x20 for c in name), "control character")
                    self.assertEqual(name, unicodedata.normalize("NFC", name), "file name not NFC")
                    self.assertEqual(name, name.strip())

    def test_file_names_unique_ignoring_case(self):
        for folder in FOLDER_OF.values():
            names = [n.casefold() for n in os.listdir(os.path.join(DATA, folder))]
            self.assertEqual(len(names), len(set(names)), f"{folder}: names collide on a case-blind disk")

    def test_encoding_and_line_ends(self):
        for (folder, name), f in self.parsed.items():
            with self.subTest(file=f"{folder}/{name}"):
                self.assertNotIn("\ufffd", f.text)
                self.assertEqual(f.text.encode("cp932"), f.raw, "bytes do not round-trip through cp932")
                stripped = f.raw.replace(b"\r\n", b"")
                self.assertNotIn(b"\r", stripped, "lone CR")
                self.assertNotIn(b"\n", stripped, "lone LF")
                self.assertNotIn(b"\t", f.raw, "tab")
                self.assertFalse(any(ord(c) < 0x20 for c in f.text.replace("\r\n", "")), "control character")
                # The viewer reads a file as UTF-8 when its bytes happen to be valid UTF-8.
                if not f.raw.isascii():
                    with self.assertRaises(UnicodeDecodeError, msg="cp932 bytes would be read as UTF-8"):
                        f.raw.decode("utf-8")
        self.assertEqual(self.read_errors, [], "files that could not be read at all")

    def test_lines_fit_the_panel(self):
        for (folder, name), f in self.parsed.items():
            with self.subTest(file=f"{folder}/{name}"):
                self.assertLessEqual(len(f.lines), MAX_LINES)
                self.assertEqual(f.faults, [])
                for line in f.lines:
                    self.assertEqual(line, line.rstrip(" "), "trailing spaces")
                self.assertTrue(f.col1[0], "first line has no material name")
                self.assertTrue(f.col3[0], "no density on the first line")
                self.assertEqual([c for c in f.col3[1:] if c], [], "density column used below line 1")

    def test_every_material_present_once_in_its_folder(self):
        self.assertEqual(len(self.by_name), len(self.materials), "two TSV materials show one English name")
        seen = defaultdict(list)
        for (folder, name), f in self.parsed.items():
            with self.subTest(file=f"{folder}/{name}"):
                material = f.material
                self.assertIsNotNone(material, f"name lines {f.name_lines!r} spell {f.english_name!r}, "
                                               "no TSV material's name")
                if material:
                    seen[material].append(f"{folder}/{name}")
                    self.assertEqual(folder, FOLDER_OF[self.materials[material]["category"]])
        self.assertEqual(sorted(set(self.materials) - set(seen)), [], "materials without a file")
        self.assertEqual({m: p for m, p in seen.items() if len(p) > 1}, {}, "materials in several files")

    def test_values_as_published(self):
        for (folder, name), f in self.parsed.items():
            material = f.material
            if material is None:
                continue  # reported by test_every_material_present_once_in_its_folder
            m = self.materials[material]
            with self.subTest(file=f"{folder}/{name}"):
                self.assertEqual(f.col3[0], m["density"], "density not as published")
                self.assertEqual([s for s, _ in f.elements], [r["symbol"] for r in m["rows"]])
                for (symbol, shown), row in zip(f.elements, m["rows"]):
                    published = row["mass_fraction"]
                    self.assertEqual(Decimal(shown), Decimal(published), f"{symbol}: value changed")
                    self.assertTrue(shown_as_published(shown, published),
                                    f"{symbol}: {shown!r} is not {published!r} (zeros may only be appended)")
                total = sum(Decimal(shown) for _, shown in f.elements)
                self.assertLessEqual(abs(total - 1), Decimal("1e-5"), f"fractions sum to {total}")

    def test_citation_and_constants_as_the_table_gives_them(self):
        # Under the blank line: the table's cite lines exactly, then
        # "I = <I_eV> eV" (only where the table has an I: nothing is
        # estimated) and "Z/A = <Z_A>", each followed by its source in
        # parentheses. The numbers are the table's strings, not merely its
        # values (0.55 stays 0.55, 75.0 stays 75.0).
        for (folder, name), f in self.parsed.items():
            if f.material is None:
                continue
            m = self.materials[f.material]
            with self.subTest(file=f"{folder}/{name}"):
                cite, rest = f.source_lines[:len(m["cite"])], f.source_lines[len(m["cite"]):]
                self.assertEqual(cite, m["cite"], "citation lines are not the table's cite")
                expected = []
                if m["i_ev"]:
                    expected += [f"I = {m['i_ev']} eV", f"({I_SOURCE_TAG[m['i_source']]})"]
                computed = "Z/A computed" in m["note"]
                if not computed:
                    self.assertTrue(m["source_a"].startswith("kczimm/Attenuations.jl:"),
                                    "a Z/A neither computed nor from SRD 126")
                expected += [f"Z/A = {m['z_a']}", "(計算値)" if computed else "(SRD 126)"]
                self.assertEqual(rest, expected)
                self.assertFalse(any(line.startswith("I =") for line in rest) and not m["i_ev"])

    def test_no_two_files_share_name_lines(self):
        # A reader picks a material by its Japanese name; the English line
        # below it must not be what tells two files apart.
        by_japanese = defaultdict(list)
        for (folder, name), f in self.parsed.items():
            by_japanese[tuple(f.japanese_lines)].append(f"{folder}/{name}")
        self.assertEqual({" / ".join(k): v for k, v in by_japanese.items() if len(v) > 1}, {})

    def test_no_file_says_icru_1986(self):
        # No ICRU tissue report dates from 1986; these tables are ICRU 44 (1989) and 46 (1992).
        for (folder, name), f in self.parsed.items():
            with self.subTest(file=f"{folder}/{name}"):
                self.assertNotIn("ICRU 1986", name)
                self.assertNotRegex(f.text.replace("\r\n", " "), r"ICRU\s+1986")

    def test_name_layout_undoes_to_the_names(self):
        # What a reader of the shown table recovers: the Japanese lines as the
        # names table gives them, then exactly the English name.
        for (folder, name), f in self.parsed.items():
            material = f.material
            if material is None:
                continue
            with self.subTest(file=f"{folder}/{name}"):
                self.assertEqual(f.japanese_lines, self.japanese[material])
                self.assertEqual(f.english_name, self.materials[material]["shown_name"])
                self.assertFalse(f.japanese_lines[0].isascii(), "Japanese name should lead")
                english = f.name_lines[len(f.japanese_lines):]
                self.assertTrue(english and all(line.isascii() for line in english))
                self.assertFalse(english[-1].endswith("-"), "break mark on the last line")
                self.assertTrue(f.source_lines, "no source line after the name")


if __name__ == "__main__":
    unittest.main(verbosity=1)
