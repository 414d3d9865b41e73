#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""pseudo_ts.py IN.ts OUT.ts: every message translated as ‹source›, so that a
window built under it shows which of its texts the translator reached."""
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.getroot().iter("message"):
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = "‹" + message.findtext("source") + "›"
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
