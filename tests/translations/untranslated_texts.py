#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails when a Japanese text of the windows or the command line would escape
Qt's translation system, or when translations/ no longer matches the sources.

  untranslated_texts.py --source DIR --lupdate PATH [--allow FILE]

1. Every string literal holding kana, kanji or full-width characters in the
   front-end folders must sit directly inside tr(), translate(),
   QT_TRANSLATE_NOOP() or QT_TR_NOOP(), unless the allow-list names it as data
   (a font family, a data file name) or names its whole file as not yet done.
2. lupdate, run over the same folders, must raise no warning and find every
   wrapped text, so that none is lost to a context it cannot resolve.
3. The committed translations/velmarin_en.ts must hold exactly the messages
   lupdate finds: a text added or changed without refreshing it fails here.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FRONT_ENDS = ["main_window", "attenuation_window", "electrons_window", "material_window",
              "references_window", "designed_forms", "data_window_parts", "desktop",
              "file_dialogs", "saving", "reading_errors", "wording", "command_line", "velmarin"]
TRANSLATING = {"tr", "translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TR_NOOP",
               "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3"}
TS_FILE = os.path.join("translations", "velmarin_en.ts")

JAPANESE = re.compile("[\u3000-\u303f\u3040-\u309f\u30a0-\u30ff\u3400-\u4dbf"
                      "\u4e00-\u9fff\uff00-\uffef]")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
PREFIX = re.compile(r"(u8|u|U|L)?(R)?\"")
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r", "0": "\0",
           "a": "\a", "?": "?"}


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n == "x":
                m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            if n in "uU":
                width = 4 if n == "u" else 8
                out.append(chr(int(body[i + 2:i + 2 + width], 16)))
                i += 2 + width
                continue
            out.append(ESCAPES.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def literals(text):
    """Yields (line, text of the literal, name of the innermost call or None)."""
    i, n, line = 0, len(text), 1
    stack = []          # the name before each open bracket, None for non-calls
    last_ident = None   # the identifier just before the current token
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c.isspace():
            i += 1
            continue
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c == "#" and (i == 0 or text.rfind("\n", 0, i) == i - 1 or
                         text[text.rfind("\n", 0, i) + 1:i].strip() == ""):
            # A preprocessor line: its quotes are include names.
            end = i
            while True:
                end = text.find("\n", end)
                if end < 0 or text[end - 1] != "\\":
                    break
                end += 1
            end = n if end < 0 else end
            line += text.count("\n", i, end)
            i = end
            last_ident = None
            continue
        m = PREFIX.match(text, i)
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            start = m.end()
            if m.group(2):
                close = text.index("(", start)
                delim = text[start:close]
                end = text.index(")" + delim + '"', close)
                body = text[close + 1:end]
                i = end + len(delim) + 2
            else:
                j = start
                while text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                body = unescape(text[start:j])
                i = j + 1
            yield line, body, (stack[-1] if stack else None)
            line += text.count("\n", m.start(), i)
            last_ident = None
            continue
        if c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            last_ident = None
            continue
        m = IDENT.match(text, i)
        if m:
            last_ident = m.group(0)
            i = m.end()
            continue
        if c.isdigit():
            m = re.match(r"[0-9A-Za-z_.']+", text[i:])
            i += len(m.group(0))
            last_ident = None
            continue
        if c in "([{":
            stack.append(last_ident if c == "(" else None)
        elif c in ")]}":
            if stack:
                stack.pop()
        if text.startswith("::", i):
            i += 2      # keep the identifier: QCoreApplication::translate
            continue
        last_ident = None
        i += 1


def sources(root):
    for folder in FRONT_ENDS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(base, name), root)


def read_allow(path):
    """'file<TAB>text' allows one literal of a file; 'file' alone the whole file."""
    texts, files = set(), set()
    if path:
        with open(path, encoding="utf-8") as f:
            for raw in f:
                raw = raw.rstrip("\n")
                if not raw.strip() or raw.lstrip().startswith("#"):
                    continue
                name, _, text = raw.partition("\t")
                if text:
                    texts.add((name, text))
                else:
                    files.add(name)
    return texts, files


def ts_messages(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            found.add((name, message.findtext("source")))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--allow")
    args = parser.parse_args()
    root = args.source
    allowed_texts, allowed_files = read_allow(args.allow)
    faults = []

    wrapped = []
    used_allow = set()
    for name in sources(root):
        with open(os.path.join(root, name), encoding="utf-8") as f:
            text = f.read()
        for line, body, call in literals(text):
            if not JAPANESE.search(body):
                continue
            if call in TRANSLATING:
                wrapped.append((name, line, body))
            elif (name, body) in allowed_texts:
                used_allow.add((name, body))
            elif name not in allowed_files:
                faults.append(f"{name}:{line}: not translatable: \"{body}\"")
    for name, body in sorted(allowed_texts - used_allow):
        faults.append(f"allow-list: \"{body}\" is no longer in {name}")
    for name in sorted(allowed_files):
        if not os.path.exists(os.path.join(root, name)):
            faults.append(f"allow-list: {name} does not exist")

    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        run = subprocess.run([args.lupdate, "-locations", "none", "-no-ui-lines",
                              "-source-language", "ja", "-target-language", "en",
                              *FRONT_ENDS, "-ts", fresh],
                             cwd=root, capture_output=True, text=True)
        output = run.stdout + run.stderr
        if run.returncode != 0:
            faults.append(f"lupdate failed ({run.returncode}):\n{output}")
        else:
            # lupdate names each folder it scans; a folder's name is no warning.
            for warning in re.findall(r"^.*(?:warning|error|Cannot|lacks).*$", output,
                                      re.MULTILINE | re.IGNORECASE):
                if not warning.startswith("Scanning directory"):
                    faults.append(f"lupdate: {warning}")
            found = ts_messages(fresh)
            texts = [source for _, source in found]
            for name, line, body in wrapped:
                if not any(body in source for source in texts):
                    faults.append(f"{name}:{line}: lupdate does not see \"{body}\"")
            committed = ts_messages(os.path.join(root, TS_FILE))
            for context, source in sorted(found - committed):
                faults.append(f"{TS_FILE}: lacks {context}: \"{source}\" (run the "
                              "update_translations target)")
            for context, source in sorted(committed - found):
                faults.append(f"{TS_FILE}: holds {context}: \"{source}\" that no source has")

    for fault in faults:
        print(fault)
    print(f"{len(wrapped)} texts translatable, {len(faults)} faults; files still to do: "
          f"{', '.join(sorted(allowed_files)) or 'none'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
