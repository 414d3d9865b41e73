#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the bundled material files data/Data-1..3 from the reference table.

Inputs: data/reference/materials.tsv (the numbers), tools/data/names.tsv
(file name and Japanese name per material) and the panel geometry in
composition_data/include/velmarin/composition_data/panel_layout.h. Output
files are cp932 text with CR LF line ends, laid out for the viewer's
three-column panel.

    gen_data.py [--out DIR]     write DIR/Data-1..3 (default: data/)
    gen_data.py --check         regenerate into a temporary folder and compare
                                with the committed files; exit 1 on any change
"""

import argparse
import filecmp
import os
import re
import sys
import tempfile
from decimal import Decimal

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MATERIALS_TSV = os.path.join(ROOT, "data", "reference", "materials.tsv")
NAMES_TSV = os.path.join(ROOT, "tools", "data", "names.tsv")

FOLDERS = {"tissue": "Data-1", "phantom": "Data-2", "measurement": "Data-3"}

class DataError(Exception):
    pass


# The one reader of the geometry header, shared with the tests and scripts.
import panel_layout  # noqa: E402  (beside this script)

PANEL_LAYOUT_H = os.path.join(ROOT, panel_layout.HEADER)


def read_panel_layout(path=PANEL_LAYOUT_H):
    """The literal constants of the panel's geometry header, by name."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # Decimal through the literal's shortest spelling, so that no binary
    # rounding moves a rule into the next cell.
    found = {name: Decimal(str(value)) for name, value in panel_layout.parse(text).constants.items()}
    wanted = ["kTwipsPerPixel", "kWidthTwips", "kHeightTwips", "kNameRuleTwips",
              "kDensityRuleTwips", "kFontPoints", "kLineTwips", "kBlankLinesBeforeText"]
    missing = [name for name in wanted if name not in found]
    if missing:
        raise DataError(f"{path}: no literal value for {', '.join(missing)}")
    return found


def file_cells(layout):
    """Where things go on a file line, in half-width cells counted from the
    line's first character. The viewer puts one space in front, so file cell c
    is display cell c + 1, drawn from (c + 1) * half-width px; a display cell
    belongs to a column only if it ends before that column's rule."""
    half_px = layout["kFontPoints"] * 96 / 72 / 2

    def display_cell_at(twips):  # the display cell a rule or edge falls in
        return int(twips / layout["kTwipsPerPixel"] / half_px)

    name_rule = display_cell_at(layout["kNameRuleTwips"])
    density_rule = display_cell_at(layout["kDensityRuleTwips"])
    right_edge = display_cell_at(layout["kWidthTwips"])
    text_twips = layout["kHeightTwips"] - layout["kBlankLinesBeforeText"] * layout["kLineTwips"]
    return {
        "name_cells": name_rule - 1,         # file cells 0 .. name_rule - 2
        "symbol_cell": name_rule + 1,        # one blank cell of air after the rule's cell
        "element_last_cell": density_rule - 2,
        "density_cell": density_rule + 1,    # again one cell of air
        "density_last_cell": right_edge - 2,
        "max_lines": int(text_twips // layout["kLineTwips"]),
    }


_CELLS = file_cells(read_panel_layout())
NAME_CELLS = _CELLS["name_cells"]                # 20
SYMBOL_CELL = _CELLS["symbol_cell"]              # 22
FRACTION_CELL = SYMBOL_CELL + 4                  # two-letter symbol plus two spaces
ELEMENT_LAST_CELL = _CELLS["element_last_cell"]  # 36
DENSITY_CELL = _CELLS["density_cell"]            # 39
DENSITY_LAST_CELL = _CELLS["density_last_cell"]  # 50
MAX_LINES = _CELLS["max_lines"]                  # 15
FRACTION_DECIMALS = 6     # the primary sources print 6 decimals; shorter ones get zeros

# Where a material's mean excitation energy and <Z/A> come from, as the file
# shows it under the value.
I_SOURCE_TAGS = {"NIST SRD 126 Table 1": "SRD 126", "NIST SRD 126 Table 2": "SRD 126",
                 "EGSnrc density file": "EGSnrc", "Geant4 11.4": "Geant4"}
Z_A_COMPUTED_TAG = "計算値"

# EGSnrc names 18 materials after an "ICRU 1986" that no ICRU report is; the
# TSV note says which reports their tables match.
MISDATED_REPORT = "ICRU 1986"

FORBIDDEN_IN_FILE_NAMES = set('/\\:*?"<>|')


def cells(text):
    """Half-width cells a string takes on screen: one per cp932 byte."""
    try:
        return len(text.encode("cp932"))
    except UnicodeEncodeError as e:
        raise DataError(f"{text!r} has characters cp932 cannot hold") from e


def read_tsv(path, expected_header):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].rstrip("\r").split("\t")
    if header[: len(expected_header)] != expected_header:
        raise DataError(f"{path}: unexpected header {header}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.rstrip("\r").split("\t")
        if len(fields) < len(expected_header):
            fields += [""] * (len(expected_header) - len(fields))
        if len(fields) != len(expected_header):
            raise DataError(f"{path}:{number}: {len(fields)} fields")
        rows.append(dict(zip(expected_header, fields), line=number))
    return rows


def load_materials(path=MATERIALS_TSV):
    """Materials in TSV order, each with its element rows."""
    rows = read_tsv(path, ["material", "density_g_cm3", "symbol", "Z", "mass_fraction",
                           "source_a", "source_b", "note", "I_eV", "I_source", "Z_A", "cite"])
    materials = {}
    for row in rows:
        name = row["material"]
        m = materials.get(name)
        if m is None:
            match = re.search(r"category: (\w+)", row["note"])
            if not match or match.group(1) not in FOLDERS:
                raise DataError(f"line {row['line']}: first row of {name!r} names no category")
            m = materials[name] = {
                "name": name,
                "category": match.group(1),
                "density": row["density_g_cm3"],
                "source_a": row["source_a"],
                "note": row["note"],
                "i_ev": row["I_eV"],
                "i_source": row["I_source"],
                "z_a": row["Z_A"],
                "cite": row["cite"],
                "elements": [],
                "rows": [],
            }
        elif m["density"] != row["density_g_cm3"] or m["source_a"] != row["source_a"]:
            raise DataError(f"line {row['line']}: {name!r} changes density or source mid-material")
        m["elements"].append((row["symbol"], row["mass_fraction"]))
        m["rows"].append(row)
    return list(materials.values())


def load_names(path=NAMES_TSV):
    rows = read_tsv(path, ["material", "stem", "ja", "en"])
    names = {}
    for row in rows:
        if row["material"] in names:
            raise DataError(f"{path}:{row['line']}: {row['material']!r} listed twice")
        names[row["material"]] = row
    return names


def pad_fraction(text):
    """The fraction as printed, with zeros appended up to FRACTION_DECIMALS.

    Only zeros are ever added, so the value and every printed digit stay;
    an exponent form is written out positionally first (2.2e-05 -> 0.000022,
    the same value exactly), so it lines up with the others in the column."""
    if not re.fullmatch(r"\d+(\.\d+)?([eE][-+]?\d+)?", text):
        raise DataError(f"mass fraction {text!r} is not a plain number")
    if "e" in text.lower():
        text = format(Decimal(text), "f")
    if "." not in text:
        text += "."
    decimals = len(text) - text.index(".") - 1
    return text + "0" * max(0, FRACTION_DECIMALS - decimals)


# How the name column lays out a name, so that a reader of a shown table can
# undo it (the export's name reader follows the same rule):
#  * The Japanese lines come first. The last of them always holds a character
#    outside ASCII, and every English line is plain ASCII, so the English name
#    begins after the last line that is not pure ASCII.
#  * English lines join with one space, except after a line that ends in "-":
#    that "-" is a break mark, dropped, and the next line follows without a
#    space. A name's own hyphen never ends a line.
#  * Lines break at spaces. Only a word longer than a line is broken: at its
#    last hyphen that leaves room for the mark, the hyphen then repeated at the
#    start of the next line ("Ethanol-" / "-Monochlorobenzene"), or else at the
#    column's edge ("Polytetrafluoroeth-" / "ylene,").
BREAK_MARK = "-"


def unwrap_english(lines):
    """The English name the name column's English lines spell."""
    name = ""
    for line in lines:
        if not name:
            name = line
        elif name.endswith(BREAK_MARK):
            name = name[: -len(BREAK_MARK)] + line
        else:
            name += " " + line
    return name


def wrap_english(name, width=NAME_CELLS):
    """Greedy wrap at spaces, after the convention above."""
    if not name.isascii() or name != " ".join(name.split()):
        raise DataError(f"English name {name!r} is not ASCII words between single spaces")
    lines, current = [], ""
    for word in name.split(" "):
        while len(word) > width:
            if current:
                lines.append(current)
                current = ""
            cut = word.rfind("-", 1, width)  # the hyphen plus nothing: room for the mark
            if cut <= 0:
                cut = width - 1
            lines.append(word[:cut] + BREAK_MARK)
            word = word[cut:]
        if not current:
            current = word
        elif len(current) + 1 + len(word) <= width and not current.endswith("-"):
            current += " " + word
        elif current.endswith("-") and " " in current:
            # A line may not end in the name's own hyphen (" - "): it moves down.
            head, tail = current.rsplit(" ", 1)
            lines.append(head)
            current = tail + " " + word
            if len(current) > width:
                raise DataError(f"{name!r}: cannot keep {tail!r} off a line end")
        else:
            lines.append(current)
            current = word
    if current:
        lines.append(current)
    if any(line.endswith("-") for line in lines[-1:]) or unwrap_english(lines) != name:
        raise DataError(f"{name!r} does not survive its own wrapping: {lines}")
    return lines


def source_lines(m):
    """The short citation the table's cite column gives, one line per "|"."""
    lines = m["cite"].split("|")
    if not all(line.strip() == line and line for line in lines):
        raise DataError(f"{m['name']!r}: cite {m['cite']!r} has an empty or padded line")
    return lines


def excitation_lines(m):
    """Mean excitation energy and <Z/A> as the table prints them, each with
    where it comes from on the line below, set under the value. Where no
    database gives an I the file shows none: nothing is estimated."""
    i_ev, z_a = m["i_ev"], m["z_a"]
    if not re.fullmatch(r"\d\.\d+", z_a):
        raise DataError(f"{m['name']!r}: Z/A {z_a!r} is not a plain number")
    if i_ev or m["i_source"]:
        if not re.fullmatch(r"\d+(\.\d+)?", i_ev):
            raise DataError(f"{m['name']!r}: I {i_ev!r} is not a plain number")
        i_tag = I_SOURCE_TAGS.get(m["i_source"])
        if i_tag is None:
            raise DataError(f"{m['name']!r}: unknown I source {m['i_source']!r}")
    if "Z/A computed" in m["note"]:
        z_a_tag = Z_A_COMPUTED_TAG
    elif m["source_a"].startswith("kczimm/Attenuations.jl:"):
        z_a_tag = "SRD 126"  # listed beside I in SRD 126 Table 2
    else:
        raise DataError(f"{m['name']!r}: the note says neither where Z/A is listed nor that it was computed")
    lines = [f"I = {i_ev} eV", " " * len("I = ") + f"({i_tag})"] if i_ev else []
    return lines + [f"Z/A = {z_a}", " " * len("Z/A = ") + f"({z_a_tag})"]


def english_name(m):
    """The published English name, with the misdated report named as the
    report whose tables the material matches."""
    name = m["name"]
    if MISDATED_REPORT not in name:
        return name
    if "tables: ICRU 44 (1989) / ICRU 46 (1992)" in m["note"]:
        return name.replace(MISDATED_REPORT, "ICRU 44/46")
    if "tables: ICRU 44 (1989)" in m["note"]:
        return name.replace(MISDATED_REPORT, "ICRU 44")
    raise DataError(f"{name!r}: the note names no report whose tables it matches")


def name_column(m, entry):
    ja = entry["ja"].split("|")
    english = english_name(m)
    en = entry["en"].split("|") if entry["en"] else wrap_english(english)
    if unwrap_english(en) != english or not all(line.isascii() and line for line in en):
        raise DataError(f"{m['name']!r}: English lines {en} do not spell {english!r}")
    if ja[0].isascii() or ja[-1].isascii():
        raise DataError(f"{m['name']!r}: the first and the last Japanese line need a character outside ASCII")
    lines = ja + en + [""] + source_lines(m) + excitation_lines(m)
    for line in lines:
        if cells(line) > NAME_CELLS:
            raise DataError(f"{m['name']!r}: name line {line!r} is {cells(line)} cells wide")
    return lines


def place(line, cell, text):
    if cells(line) > cell - 1 and line.strip():
        raise DataError(f"{text!r} would touch {line!r}")
    return line + " " * (cell - cells(line)) + text


def render(m, entry):
    """The file's text lines (no line ends)."""
    col1 = name_column(m, entry)
    elements = m["elements"]
    count = max(len(col1), len(elements))
    if count > MAX_LINES:
        raise DataError(f"{m['name']!r}: {count} lines, the panel shows {MAX_LINES}")
    density = m["density"]
    if not re.fullmatch(r"\d+(\.\d+)?", density):
        raise DataError(f"{m['name']!r}: density {density!r} is not a plain number")
    lines = []
    for i in range(count):
        line = col1[i] if i < len(col1) else ""
        if i < len(elements):
            symbol, fraction = elements[i]
            line = place(line, SYMBOL_CELL, symbol)
            line = place(line, FRACTION_CELL, pad_fraction(fraction))
            if cells(line) - 1 > ELEMENT_LAST_CELL:
                raise DataError(f"{m['name']!r}: element line {line!r} too wide")
        if i == 0:
            line = place(line, DENSITY_CELL, density)
            if cells(line) - 1 > DENSITY_LAST_CELL:
                raise DataError(f"{m['name']!r}: density {density!r} too wide")
        lines.append(line.rstrip(" "))
    return lines


def encode(lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    if data.decode("cp932") != "".join(line + "\r\n" for line in lines):
        raise DataError(f"text does not survive cp932: {lines[0]!r}")
    return data


def check_file_name(stem):
    name = stem + ".txt"
    bad = FORBIDDEN_IN_FILE_NAMES.intersection(name)
    if bad or any(ord(c) < 0x20 for c in name):
        raise DataError(f"file name {name!r} has characters Windows or Linux refuse: {sorted(bad)}")
    if not re.match(r"\d\d_", stem) or stem != stem.strip() or "  " in stem:
        raise DataError(f"file name {name!r}: want 'NN_name', single spaces")
    return name


def build(materials, names):
    """{folder: {file name: bytes}} for every material."""
    unknown = sorted(set(names) - {m["name"] for m in materials})
    if unknown:
        raise DataError(f"names table lists materials the TSV lacks: {unknown}")
    out = {folder: {} for folder in FOLDERS.values()}
    japanese_names = {}
    for m in materials:
        entry = names.get(m["name"])
        if entry is None:
            raise DataError(f"no file name for {m['name']!r} in {NAMES_TSV}")
        # The English line is no help to a reader who scans the Japanese one.
        other = japanese_names.setdefault(entry["ja"], m["name"])
        if other != m["name"]:
            raise DataError(f"{m['name']!r} and {other!r} share the Japanese name {entry['ja']!r}")
        folder = out[FOLDERS[m["category"]]]
        file_name = check_file_name(entry["stem"])
        lines = render(m, entry)
        if any(MISDATED_REPORT in text for text in [file_name] + lines):
            raise DataError(f"{file_name!r} would say {MISDATED_REPORT!r}")
        if file_name.casefold() in {n.casefold() for n in folder}:
            raise DataError(f"two materials would share {file_name!r}")
        folder[file_name] = encode(lines)
    return out


def write(out, target):
    for folder, files in sorted(out.items()):
        path = os.path.join(target, folder)
        os.makedirs(path, exist_ok=True)
        # The viewer lists everything in these folders, so nothing else may stay.
        for old in sorted(os.listdir(path)):
            if old not in files and os.path.isfile(os.path.join(path, old)):
                os.remove(os.path.join(path, old))
                print(f"removed {folder}/{old}")
        for name, data in sorted(files.items()):
            with open(os.path.join(path, name), "wb") as f:
                f.write(data)


def compare(fresh, committed):
    """Differences between two data trees, as readable lines."""
    problems = []
    for folder in sorted(FOLDERS.values()):
        a = os.path.join(fresh, folder)
        b = os.path.join(committed, folder)
        want = set(os.listdir(a))
        have = set(os.listdir(b)) if os.path.isdir(b) else set()
        for name in sorted(want - have):
            problems.append(f"missing: {folder}/{name}")
        for name in sorted(have - want):
            problems.append(f"extra:   {folder}/{name}")
        for name in sorted(want & have):
            if not filecmp.cmp(os.path.join(a, name), os.path.join(b, name), shallow=False):
                problems.append(f"differs: {folder}/{name}")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "data"),
                        help="folder that receives Data-1..3 (default: data/)")
    parser.add_argument("--check", action="store_true",
                        help="compare the committed files with a fresh run")
    parser.add_argument("--materials", default=MATERIALS_TSV, help=argparse.SUPPRESS)
    parser.add_argument("--names", default=NAMES_TSV, help=argparse.SUPPRESS)
    args = parser.parse_args(argv)
    try:
        out = build(load_materials(args.materials), load_names(args.names))
    except DataError as e:
        print(f"gen_data: {e}", file=sys.stderr)
        return 2
    if not args.check:
        write(out, args.out)
        total = sum(len(files) for files in out.values())
        print(f"wrote {total} files: " + ", ".join(f"{k} {len(v)}" for k, v in sorted(out.items())))
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        write(out, tmp)
        problems = compare(tmp, args.out)
    if problems:
        print("data files are out of date (run tools/gen_data.py):", file=sys.stderr)
        for line in problems:
            print("  " + line, file=sys.stderr)
        return 1
    print("data files up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
