# SPDX-License-Identifier: MIT
"""The libraries' link lists against what their sources include.

Read from every velmarin_library call and from the #include lines:
  - a header of library X is included only where X is linked (or reached
    through a PUBLIC link);
  - a public header includes only what its library links PUBLIC, and a
    velmarin library linked PUBLIC is one a public header includes;
  - a library linked PRIVATE is one a file of the library includes;
  - the toolkit's parts reach no domain library, and no window links another window.

    dependencies.py SOURCE_DIR"""

import os
import re
import sys

CALL = re.compile(r"velmarin_library\((\w+)(.*?)\n\)", re.S)
INCLUDE = re.compile(r'#include\s+"velmarin/(\w+)/')
# The windows' own layer, which the rules below keep apart.
WINDOWS = {"attenuation_window", "electrons_window", "material_window", "main_window",
           "references_window"}
# The toolkit's parts, below the windows.
TOOLKIT = {"designed_forms", "data_window_parts", "desktop", "file_dialogs"}
DOMAIN = {"material", "material_search", "material_export", "collation", "attenuation",
          "electrons", "ions", "photon_processes", "buildup",
          "point_kernel"}


def libraries(root):
    found = {}
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"#.*", "", f.read())
        for name, body in CALL.findall(text):
            words = body.split()
            lists = {"SOURCES": [], "PUBLIC": [], "PRIVATE": []}
            current = None
            for word in words:
                if word in lists:
                    current = word
                elif current:
                    lists[current].append(word)
            ours = lambda words: {w.split("::")[1] for w in words  # noqa: E731
                                  if w.startswith("Velmarin::")}
            found[name] = {
                "sources": [os.path.join(root, folder, s) for s in lists["SOURCES"]
                            if not s.startswith("$")],
                "public": ours(lists["PUBLIC"]),
                "private": ours(lists["PRIVATE"]),
            }
    return found


def owners(libs):
    """The library of each public header ("velmarin/x/y.h"), by its SOURCES."""
    owner = {}
    for name, lib in libs.items():
        for source in lib["sources"]:
            if "/include/velmarin/" in source:
                owner["velmarin/" + source.split("/include/velmarin/", 1)[1]] = name
    return owner


def included(path, owner):
    """The libraries a file's #include lines name (a header no library lists
    goes by its folder: the generated version header)."""
    names = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = INCLUDE.match(line.strip())
            if m:
                header = line.split('"')[1]
                names.add(owner.get(header, m.group(1)))
    return names


def reached(libs, name, public_only):
    """What linking `name` brings: itself and its PUBLIC closure (and, unless
    public_only, its PRIVATE links with their PUBLIC closures)."""
    seen, todo = set(), [name]
    first = True
    while todo:
        lib = todo.pop()
        if lib in seen:
            continue
        seen.add(lib)
        if lib not in libs:
            continue
        todo.extend(libs[lib]["public"])
        if first and not public_only:
            todo.extend(libs[lib]["private"])
        first = False
    return seen


def main(root):
    libs = libraries(root)
    owner = owners(libs)
    faults = []
    for name, lib in sorted(libs.items()):
        public_headers = [s for s in lib["sources"] if "/include/" in s]
        public_names = set()
        for header in public_headers:
            public_names |= included(header, owner) - {name}
        everything = set()
        for source in lib["sources"]:
            everything |= included(source, owner) - {name}
        linked = reached(libs, name, public_only=False)
        public = reached(libs, name, public_only=True)
        for other in sorted(everything - linked):
            faults.append(f"{name} includes {other} but does not link it")
        for other in sorted(public_names - public):
            faults.append(f"{name}'s public headers include {other}, "
                          "which it links PRIVATE or not at all")
        for other in sorted(lib["public"] - public_names):
            faults.append(f"{name} links {other} PUBLIC, but no public header of it includes it")
        for other in sorted(lib["private"] - everything):
            faults.append(f"{name} links {other}, but none of its files includes it")
        if name in TOOLKIT:
            for other in sorted((linked - {name}) & DOMAIN):
                faults.append(f"the toolkit part {name} reaches the domain library {other}")
        if name in WINDOWS - {"main_window"}:
            for other in sorted((linked - {name}) & WINDOWS):
                faults.append(f"the window {name} links the window {other}")
    for fault in faults:
        print(fault)
    print(f"{len(libs)} libraries, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
