# SPDX-License-Identifier: MIT
"""unittest glue for desktop tests: a TestCase that gives each test its own
private desktop, and a main() that tells CTest "skipped" (exit status 77)
when the tools a desktop needs are not installed.

    from desktop_test import DesktopTestCase, main

    class Export(DesktopTestCase):
        def test_copy(self):
            work = self.workdir(files={"Data-1/a.txt": b"H 1.0\\r\\n"})
            prog = self.start_velmarin(work)
            ...

    if __name__ == "__main__":
        main()

CTest runs one test per entry: `python3 FILE Class.test_name`, with the
environment set by tests/CMakeLists.txt (velmarin_add_desktop_test):
VELMARIN_EXE (the built program), VELMARIN_SOURCE_DIR and PYTHONPATH."""

import os
import shutil
import subprocess
import sys
import unittest
import warnings

import categories
from list_cases import test_ids
from program import Program, make_workdir
from session import Session, missing_tools

SKIP_STATUS = 77  # SKIP_RETURN_CODE of every desktop test


def require(*tools, accessibility=True):
    """Skips the calling test unless the desktop's tools and `tools` exist."""
    missing = missing_tools(tools, accessibility)
    if missing:
        raise unittest.SkipTest("not installed: " + ", ".join(missing) +
                                " (tools/setup.sh installs them)")


def source_dir():
    return os.environ.get("VELMARIN_SOURCE_DIR") or \
        os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def bundled_data():
    """The shipped data set (data/ with Data-1, Data-2, Data-3)."""
    return os.path.join(source_dir(), "data")


def velmarin_exe():
    exe = os.environ.get("VELMARIN_EXE")
    if not exe:
        raise unittest.SkipTest("VELMARIN_EXE is not set (run through ctest)")
    return os.path.abspath(exe)


class DesktopTestCase(unittest.TestCase):
    """Each test gets a fresh desktop (self.session) that is torn down after
    it, with every program it started and every working directory it made."""

    accessibility = True     # an AT-SPI bus on the desktop
    screen = (1280, 1024)    # Xvfb's screen size
    tools = ()               # further programs the tests need, e.g. ("xclip",)

    @classmethod
    def setUpClass(cls):
        require(*cls.tools, accessibility=cls.accessibility)

    def setUp(self):
        self.session = Session(*self.screen, accessibility=self.accessibility)
        self.session.__enter__()
        self.addCleanup(self.session.close)

    def workdir(self, data_dir=None, files=None):
        """A working directory with Data-1..3 (see program.make_workdir),
        removed after the test."""
        work = make_workdir(data_dir, files)
        self.addCleanup(shutil.rmtree, work, True)
        return work

    def start(self, argv, cwd, env=None, name=None):
        """Starts any command on the desktop; it is stopped after the test."""
        prog = Program(self.session, argv, cwd, env, name or os.path.basename(argv[0]))
        self.addCleanup(prog.close)
        return prog

    def start_velmarin(self, cwd, args=(), env=None, exe=None):
        """Starts the built velmarin in `cwd` (its data folders' parent)."""
        return self.start([exe or velmarin_exe(), *args], cwd, env, "velmarin")

    def start_main_window(self, cwd, args=(), env=None):
        """Starts velmarin and waits for its main window: (program, X window id)."""
        prog = self.start_velmarin(cwd, args, env)
        return prog, prog.wait_window("^Velmarin$")

    def show_in_panel(self, prog, panel, folder, name):
        """Chooses the category of `folder` and its entry `name`, as a user
        does, and waits for the file in the panel."""
        prog.click(name=categories.caption_of(folder), role="radio button")
        prog.click(name=name, role="list item", what=f"the entry {name}")
        prog.wait(lambda: len(self.session.text_of(panel)) > 5, 30, f"{name} in the panel")

    def end(self, prog):
        """Ends velmarin with its END button, as a user does: exit status 0."""
        prog.click(name="END", role="push button")
        self.assertEqual(prog.wait_exit(), 0, "END gave a non-zero exit status")


def _test_ids(names):
    """The ids (Class.test_name) that the names select in __main__."""
    loader = unittest.defaultTestLoader
    module = sys.modules["__main__"]
    suite = loader.loadTestsFromNames(names, module) if names else \
        loader.loadTestsFromModule(module)
    return test_ids(suite)


def main(argv=None):
    """Runs the tests named on the command line (all of the module's if
    none); exit status 0 passed, 1 failed, 77 everything skipped.

    pyatspi keeps its first bus for the life of the process, so each test
    runs in a process of its own: several named tests are run one by one as
    child processes (as CTest runs them)."""
    argv = sys.argv if argv is None else argv
    names = [a for a in argv[1:] if not a.startswith("-")]
    ids = _test_ids(names)
    if len(ids) > 1:
        statuses = {}
        for test_id in ids:
            statuses[test_id] = subprocess.run([sys.executable, argv[0], test_id]).returncode
        failed = [t for t, status in statuses.items() if status not in (0, SKIP_STATUS)]
        skipped = [t for t, status in statuses.items() if status == SKIP_STATUS]
        print(f"\n{len(ids) - len(failed) - len(skipped)} passed, {len(skipped)} skipped, "
              f"{len(failed)} failed" + (": " + ", ".join(failed) if failed else ""))
        sys.exit(1 if failed else SKIP_STATUS if len(skipped) == len(ids) else 0)

    # pyatspi and gi warn about their own deprecations on every call.
    warnings.simplefilter("default")
    warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"(pyatspi|gi)\b")
    warnings.filterwarnings("ignore", category=ImportWarning)
    program = unittest.main(module="__main__", argv=argv, exit=False, verbosity=2,
                            warnings=False)
    result = program.result
    if not result.wasSuccessful():
        sys.exit(1)
    # A skip in setUpClass counts as skipped but not as run.
    if result.skipped and result.testsRun <= len(result.skipped):
        sys.exit(SKIP_STATUS)
    sys.exit(0)
