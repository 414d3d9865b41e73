#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The translation check itself: which literals it takes as wrapped, and that a
missing wrap, a stale allow-list, an out-of-date .ts file or a tr() lupdate
cannot place each fail it.  scanner_test.py LUPDATE"""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import untranslated_texts as scanner  # noqa: E402

LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "untranslated_texts.py")


def japanese_literals(code):
    return [(body, call in scanner.TRANSLATING)
            for _, body, call in scanner.literals(code) if scanner.JAPANESE.search(body)]


class Literals(unittest.TestCase):
    def test_cases(self):
        cases = [
            # code, [(text, wrapped)]
            ('a = tr("日本");', [("日本", True)]),
            ('a = QStringLiteral("日本");', [("日本", False)]),
            ('a = QCoreApplication::translate("ctx", "日本");', [("日本", True)]),
            ('{QT_TRANSLATE_NOOP("ctx", "水"), "Data-2/水.txt"},', [("水", True), ("Data-2/水.txt", False)]),
            # lupdate reads no text through a macro of its own
            ('tr(QStringLiteral("日本"))', [("日本", False)]),
            ('tr("%1 件").arg(f("件"))', [("%1 件", True), ("件", False)]),
            ('tr("上の"\n   "行")', [("上の", True), ("行", True)]),
            ('// "日本"\n/* "日本"\n */ x', []),
            ('#include "日本.h"\nx = 1;', []),
            ("c = '\"'; s = \"日本\";", [("日本", False)]),
            ('s = "a\\"日本\\n";', [('a"日本\n', False)]),
            ('f(R"x(「日本」)x")', [("「日本」", False)]),
            ('FontSpec f{u"メイリオ", 12};', [("メイリオ", False)]),
            ('s = "ＭＳ"; t = "μ/ρ (cm²/g)"; u = "、";', [("ＭＳ", False), ("、", False)]),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(japanese_literals(code), expected)

    def test_line_numbers(self):
        code = 'a();\n/* x\n y */ b("一");\nc(R"(\n)"); d("二");\n'
        self.assertEqual([line for line, _, _ in scanner.literals(code)], [3, 4, 5])


WIDGET = """#include <QWidget>
class W : public QWidget {
    Q_OBJECT
public:
    W() { setWindowTitle(%s); }
};
"""


class WholeCheck(unittest.TestCase):
    """main() over a small tree of front-end folders."""

    def run_check(self, source, ts=None, allow=""):
        with tempfile.TemporaryDirectory() as root:
            for folder in scanner.FRONT_ENDS:
                os.makedirs(os.path.join(root, folder))
            os.makedirs(os.path.join(root, "translations"))
            with open(os.path.join(root, "main_window", "w.h"), "w", encoding="utf-8") as f:
                f.write(source)
            allow_path = os.path.join(root, "allow.txt")
            with open(allow_path, "w", encoding="utf-8") as f:
                f.write(allow)
            ts_path = os.path.join(root, scanner.TS_FILE)
            subprocess.run([LUPDATE, "-locations", "none", "-source-language", "ja",
                            *scanner.FRONT_ENDS, "-ts", ts_path],
                           cwd=root, check=True, capture_output=True)
            if ts is not None:
                with open(ts_path, "w", encoding="utf-8") as f:
                    f.write(ts)
            run = subprocess.run([sys.executable, SCRIPT, "--source", root, "--lupdate", LUPDATE,
                                  "--allow", allow_path], capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_wrapped_and_current_passes(self):
        status, out = self.run_check(WIDGET % 'tr("題名")')
        self.assertEqual(status, 0, out)

    def test_faults(self):
        empty_ts = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                    '<TS version="2.1" language="en" sourcelanguage="ja"></TS>\n')
        cases = [
            ("unwrapped", WIDGET % 'QStringLiteral("題名")', None, "",
             'main_window/w.h:5: not translatable: "題名"'),
            ("ts out of date", WIDGET % 'tr("題名")', empty_ts, "",
             'lacks W: "題名"'),
            ("stale allow-list", WIDGET % 'tr("題名")', None, "main_window/w.h\tメイリオ\n",
             'allow-list: "メイリオ" is no longer in main_window/w.h'),
            ("tr without Q_OBJECT",
             "#include <QWidget>\nclass V : public QWidget {\npublic:\n"
             '    V() { setWindowTitle(tr("題名")); }\n};\n', None, "", "lacks Q_OBJECT"),
        ]
        for name, source, ts, allow, fault in cases:
            with self.subTest(name):
                status, out = self.run_check(source, ts, allow)
                self.assertEqual(status, 1, out)
                self.assertIn(fault, out)

    def test_allow_list_lets_data_and_files_still_to_do(self):
        status, out = self.run_check(WIDGET % 'QStringLiteral("メイリオ")',
                                     allow="main_window/w.h\tメイリオ\n")
        self.assertEqual(status, 0, out)
        status, out = self.run_check(WIDGET % 'QStringLiteral("題名")', allow="main_window/w.h\n")
        self.assertEqual(status, 0, out)
        self.assertIn("files still to do: main_window/w.h", out)


if __name__ == "__main__":
    unittest.main()
