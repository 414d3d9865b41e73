#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every text of translations/velmarin_en.ts has its English, as lrelease
counts them: no unfinished entry, no untranslated one, and each translation
keeps its source's placeholders (%1 ... %n).

   complete_translation.py LRELEASE TS_FILE
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lrelease, ts = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        run = subprocess.run([lrelease, ts, "-qm", f"{tmp}/check.qm"], capture_output=True,
                             text=True, check=False)
    report = run.stdout + run.stderr
    print(report.strip())
    failures = []
    if run.returncode != 0:
        failures.append(f"lrelease failed ({run.returncode})")
    counts = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
    if not counts:
        failures.append("lrelease printed no count")
    elif int(counts.group(2)):
        failures.append(f"{counts.group(2)} unfinished")
    ignored = re.search(r"Ignored (\d+) untranslated", report)
    if ignored:
        failures.append(f"{ignored.group(1)} untranslated")

    # lrelease takes a translation that lost or gained a %n; the reader would
    # see a raw "%2" or lose a number.
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [
                translation.text or ""]
            wanted = set(re.findall(r"%\d+", source))
            for form in forms:
                if set(re.findall(r"%\d+", form)) != wanted:
                    failures.append(f"{name}: {source!r}: placeholders of {form!r}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
