#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the C++ source that builds PSTAR's and ASTAR's tables (NIST SRD 124) into the program.

    gen_pstar.py PROTONS_TSV ALPHAS_TSV MATERIALS_TSV OUTPUT_CPP

The three files are data/reference/pstar/: the proton and helium-ion tables
of the 74 materials (electronic and nuclear stopping power, CSDA range,
detour factor on each particle's energy grid) and the materials' records.
Every number is written as the literal it was printed as, so the double is
exactly what strtod makes of the text; the texts of a material's density, I
and fractions are kept beside them.
"""
import re
import sys

import generated  # beside this script
from generated import cstr, fail, read_table  # noqa: E402

MATERIALS = 74
PROTON_ENERGIES = 133
ALPHA_ENERGIES = 122
MAX_Z = 100
NUMBER = re.compile(r"^[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$")
COLUMNS = ["electronic", "nuclear", "csda_range", "detour_factor"]


def number(text, where):
    if not NUMBER.match(text):
        fail(f"{where}: not a number: {text!r}")
    if float(text) <= 0:
        fail(f"{where}: not positive: {text!r}")
    return text


def read_materials(path):
    _, rows = read_table(path, ["id", "table_index", "estar_id", "name", "estar_name", "Z_A", "I_eV",
                            "density", "Z", "w"])
    records, constituents = [], []
    for n, r in enumerate(rows):
        where = f"{path}:{n + 2}"
        ident, index, estar, name, estar_name, za, i_ev, density, z, w = r
        if not records or records[-1]["id"] != ident:
            if any(m["id"] == ident for m in records):
                fail(f"{where}: rows of material {ident} are not together")
            records.append({"id": ident, "index": index, "estar": estar, "name": name,
                            "estar_name": estar_name, "za": number(za, where),
                            "i": number(i_ev, where), "density": number(density, where),
                            "first": len(constituents), "count": 0})
        m = records[-1]
        if (index, estar, name, estar_name, za, i_ev, density) != (
                m["index"], m["estar"], m["name"], m["estar_name"], m["za"], m["i"],
                m["density"]):
            fail(f"{where}: material {ident} changes a field other than Z and w")
        if not 1 <= int(z) <= MAX_Z:
            fail(f"{where}: Z {z} outside 1..{MAX_Z}")
        if any(constituents[i][0] == int(z) for i in range(m["first"], len(constituents))):
            fail(f"{where}: Z {z} twice in material {ident}")
        constituents.append((int(z), number(w, where)))
        m["count"] += 1
    if [int(m["index"]) for m in records] != list(range(1, MATERIALS + 1)):
        fail(f"{path}: table_index must run 1..{MATERIALS} in order")
    for m in records:
        total = sum(float(constituents[i][1]) for i in range(m["first"], m["first"] + m["count"]))
        if abs(total - 1) > 1e-3:
            fail(f"{path}: the fractions of material {m['id']} add up to {total}")
    return records, constituents


def read_particle_table(path, records, energies_count):
    _, rows = read_table(path, ["id", "name", "energy_MeV"] + COLUMNS)
    if len(rows) != MATERIALS * energies_count:
        fail(f"{path}: {len(rows)} rows, expected {MATERIALS} x {energies_count}")
    energies = None
    values = []
    for m_index, m in enumerate(records):
        block = rows[m_index * energies_count:(m_index + 1) * energies_count]
        where = f"{path}:{m_index * energies_count + 2}"
        if any(r[0] != m["id"] or r[1] != m["name"] for r in block):
            fail(f"{where}: block {m_index + 1} is not material {m['id']} {m['name']!r}")
        grid = [number(r[2], where) for r in block]
        if energies is None:
            energies = grid
            if any(float(a) >= float(b) for a, b in zip(grid, grid[1:])):
                fail(f"{path}: energies must increase")
        elif [float(e) for e in grid] != [float(e) for e in energies]:
            fail(f"{where}: material {m['id']} has another energy grid")
        values.append([[number(r[3 + c], where) for r in block] for c in range(len(COLUMNS))])
    return energies, values


def emit_table(out, name, energies, values):
    out.append(f"constexpr double k{name}Energies[{len(energies)}] = {{\n")
    out.extend(f"    {e},\n" for e in energies)
    out.append("};\n\n")
    out.append(f"constexpr double k{name}[{MATERIALS}][4][{len(energies)}] = {{\n")
    for material in values:
        out.append("    {\n")
        for column in material:
            out.append("        {" + ", ".join(column) + "},\n")
        out.append("    },\n")
    out.append("};\n\n")


def main(argv):
    if len(argv) != 5:
        fail("usage: gen_pstar.py PROTONS_TSV ALPHAS_TSV MATERIALS_TSV OUTPUT_CPP")
    protons_path, alphas_path, materials_path, out_path = argv[1:]
    records, constituents = read_materials(materials_path)
    proton_energies, protons = read_particle_table(protons_path, records, PROTON_ENERGIES)
    alpha_energies, alphas = read_particle_table(alphas_path, records, ALPHA_ENERGIES)

    out = ["// Generated by tools/gen_pstar.py from data/reference/pstar/protons.tsv,\n"
           "// alphas.tsv and materials.tsv. Do not edit; edit the tables and rebuild.\n"
           "#include \"velmarin/ions/pstar_data.h\"\n\n"
           "namespace velmarin::ions::pstar_data {\nnamespace {\n\n"]
    emit_table(out, "Protons", proton_energies, protons)
    emit_table(out, "Alphas", alpha_energies, alphas)
    out.append("constexpr RecordConstituent kConstituents[] = {\n")
    out.extend(f"    {{{z}, {w}, {cstr(w)}}},\n" for z, w in constituents)
    out.append("};\n\n")
    out.append("constexpr Record kRecords[] = {\n")
    for m in records:
        out.append(f"    {{{m['id']}, {m['index']}, {m['estar']}, {cstr(m['name'])}, "
                   f"{cstr(m['estar_name'])}, {m['za']}, {m['i']}, {m['density']}, "
                   f"{cstr(m['i'])}, {cstr(m['density'])}, "
                   f"std::span<const RecordConstituent>(kConstituents + {m['first']}, {m['count']})}},\n")
    out.append("};\n\n")
    out.append("} // namespace\n\n"
               "std::span<const Record> records() { return kRecords; }\n\n"
               "std::span<const double> protonEnergies() { return kProtonsEnergies; }\n\n"
               "std::span<const double> alphaEnergies() { return kAlphasEnergies; }\n\n")
    out.append("Columns protons(int tableIndex)\n{\n"
               f"    if (tableIndex < 1 || tableIndex > {MATERIALS})\n        return {{}};\n"
               "    const auto &t = kProtons[tableIndex - 1];\n"
               "    return {t[0], t[1], t[2], t[3]};\n}\n\n")
    out.append("Columns alphas(int tableIndex)\n{\n"
               f"    if (tableIndex < 1 || tableIndex > {MATERIALS})\n        return {{}};\n"
               "    const auto &t = kAlphas[tableIndex - 1];\n"
               "    return {t[0], t[1], t[2], t[3]};\n}\n\n")
    out.append("} // namespace velmarin::ions::pstar_data\n")
    text = "".join(out)
    generated.write_if_changed(out_path, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
