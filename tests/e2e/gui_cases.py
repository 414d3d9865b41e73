#!/usr/bin/python3
"""End-to-end cases: the real program on a private desktop, driven through
the mouse, the keyboard and the window manager, observed through screenshots
and AT-SPI.

    gui_cases.py CASE VELMARIN DATA_DIR

CASE is one of: panel, references, runtime_error, startup_error, run_command.
run_command takes the project's root instead of the program: it starts the
viewer through the README's run command (tools/run.sh)."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, SessionError, wait_for  # noqa: E402

# The panel (Picture1) in the main window's client area, and the header rule
# (Line1) and column rules (Line3, Line2) inside it, in pixels.
PANEL = (336, 40, 553, 417)
HEADER_RULE_Y = 64
COLUMN_RULES_X = (224, 400)

# A table in the layout of the shipped data, CR LF line ends. It sorts first.
FIXTURE_NAME = "0_e2e 試験.txt"
FIXTURE_LINES = ["E2E 試験物質", "H    0.100000", "O    0.900000", "", "密度  1.000"]


def expected_panel_text(lines):
    return "\n" * 4 + "\n".join(" " + line for line in lines)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


class Program:
    """The program running in its own working directory."""

    def __init__(self, session, velmarin, workdir, args=()):
        self.session = session
        self.log = open(os.path.join(workdir, "velmarin.log"), "w+b")
        self.proc = session.spawn([velmarin, *args], cwd=workdir, stdout=self.log,
                                  stderr=subprocess.STDOUT)

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def wait_exit(self, timeout=60):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise SessionError(f"the program did not exit within {timeout} s") from None

    def alive(self):
        return self.proc.poll() is None


def make_workdir(data_dir):
    """A working directory with a copy of the shipped data plus the fixture."""
    work = tempfile.mkdtemp(prefix="velmarin-e2e-work-")
    for n in (1, 2, 3):
        src = os.path.join(data_dir, f"Data-{n}")
        dst = os.path.join(work, f"Data-{n}")
        if os.path.isdir(src):
            shutil.copytree(src, dst)
        else:
            os.mkdir(dst)
    with open(os.path.join(work, "Data-2", FIXTURE_NAME), "wb") as f:
        f.write("".join(line + "\r\n" for line in FIXTURE_LINES).encode("utf-8"))
    return work


def start_main_window(session, velmarin, work):
    program = Program(session, velmarin, work)
    main = session.wait_window(program.proc.pid, "^Velmarin$")
    app = session.application("velmarin")
    panel = session.find(app, name="物質の組成と密度", what="the panel")
    return program, main, app, panel


def panel_pixels(session, wid):
    """Yields (x, y, dark) for the panel's pixels below the header rule,
    leaving out the column rules."""
    width, height, rgb = session.capture(wid)
    left, top, w, h = PANEL
    check(width >= left + w and height >= top + h, f"window is {width}x{height}")
    for y in range(top + HEADER_RULE_Y + 2, top + h):
        row = y * width * 3
        for x in range(left, left + w):
            if x - left in COLUMN_RULES_X or x - left - 1 in COLUMN_RULES_X or \
                    x - left + 1 in COLUMN_RULES_X:
                continue
            r, g, b = rgb[row + 3 * x: row + 3 * x + 3]
            yield x, y, (r + g + b) < 3 * 128, (r, g, b)


def case_panel(session, velmarin, data_dir):
    work = make_workdir(data_dir)
    try:
        program, main, app, panel = start_main_window(session, velmarin, work)
        check(session.text_of(panel) == "", "panel has text at start-up")
        # Polled: the first frame may still be on its way to the screen.
        not_white = []

        def white():
            not_white[:] = [(x, y, c) for x, y, _, c in panel_pixels(session, main)
                            if c != (255, 255, 255)]
            return not not_white
        try:
            wait_for(white, 30, "a white panel below the header", interval=0.3)
        except SessionError:
            raise AssertionError(f"panel not white below its header: {not_white[:5]}") from None

        session.click_accessible(session.find(app, name="ファントム物質", role="radio button"))
        entry = session.find(app, name=FIXTURE_NAME, role="list item", what="the fixture entry")
        session.click_accessible(entry)
        expected = expected_panel_text(FIXTURE_LINES)
        wait_for(lambda: session.text_of(panel) == expected, 30, "the fixture in the panel")

        def inked():
            return sum(1 for *_, dark, _c in panel_pixels(session, main) if dark) > 200
        wait_for(inked, 30, "dark text pixels below the header rule", interval=0.3)

        # A shipped file too, when there are any: the panel shows its first line.
        shipped = sorted(os.listdir(os.path.join(work, "Data-1")))
        if shipped:
            session.click_accessible(session.find(app, name="人体組織・臓器", role="radio button"))
            wait_for(lambda: session.text_of(panel) == "", 30, "the panel cleared by switching")
            entry = session.find(app, role="list item", what="a shipped entry")
            name = entry.name
            session.click_accessible(entry)
            wait_for(lambda: session.text_of(panel).startswith("\n" * 4 + " ") and
                     len(session.text_of(panel)) > 5, 30, f"{name} in the panel")
            check("velmarin: " not in program.output(), program.output())

        session.click_accessible(session.find(app, name="END", role="push button"))
        status = program.wait_exit()
        check(status == 0, f"END gave exit status {status}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def address_texts(session, window_acc):
    pyatspi = session.atspi()
    boxes = pyatspi.findAllDescendants(window_acc, lambda a: a.getRoleName() == "text")
    return sorted(session.text_of(b) for b in boxes)


def case_references(session, velmarin, data_dir):
    work = make_workdir(data_dir)
    designed = sorted([
        "https://physics.nist.gov/PhysRefData/Star/Text/ESTAR.html",
        "https://www.nist.gov/pml/x-ray-mass-attenuation-coefficients",
        "https://www-pub.iaea.org/MTCD/publications/PDF/TRS398_scr.pdf",
    ])
    try:
        program, main, app, _ = start_main_window(session, velmarin, work)
        pid = program.proc.pid
        button = session.find(app, name="データ出典", role="push button")
        session.click_accessible(button)
        refs = session.wait_window(pid, "^Data references$")
        refs_acc = session.find(app, name="Data references", roles=("frame", "window", "filler"),
                                what="the references window")
        wait_for(lambda: address_texts(session, refs_acc) == designed, 30, "the three addresses")

        # Type into Text3, then close with the window manager's close action.
        text3 = [b for b in session.atspi().findAllDescendants(
            refs_acc, lambda a: a.getRoleName() == "text") if "iaea" in session.text_of(b)][0]
        session.click_accessible(text3)
        session.xdotool("key", "--clearmodifiers", "End")
        session.xdotool("type", "--delay", "20", "#p12")
        wait_for(lambda: session.text_of(text3).endswith("#p12"), 30, "typing into Text3")
        session.key(refs, "alt+F4")
        wait_for(lambda: not session.windows(pid, "^Data references$"), 30,
                 "the references window destroyed")
        check(program.alive(), "the program ended with the references window")
        check(session.is_viewable(main), "the main window went away")

        session.click_accessible(session.find(app, name="データ出典", role="push button"))
        session.wait_window(pid, "^Data references$")
        refs_acc = session.find(app, name="Data references", roles=("frame", "window", "filler"),
                                what="the reopened references window")
        wait_for(lambda: address_texts(session, refs_acc) == designed, 30,
                 "the designed addresses after reopening")

        # END with the references window still open ends the program.
        session.click_accessible(session.find(app, name="END", role="push button"))
        status = program.wait_exit()
        check(status == 0, f"END gave exit status {status}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def case_runtime_error(session, velmarin, data_dir):
    work = tempfile.mkdtemp(prefix="velmarin-e2e-work-")
    try:
        for n in (1, 2, 3):
            os.mkdir(os.path.join(work, f"Data-{n}"))
        for name, first in (("a_消える.txt", "Gone"), ("b_残る.txt", "Stays")):
            with open(os.path.join(work, "Data-1", name), "wb") as f:
                f.write(f"{first}\r\nH  1.0\r\n".encode("utf-8"))
        program, main, app, panel = start_main_window(session, velmarin, work)
        pid = program.proc.pid
        entry = session.find(app, name="a_消える.txt", role="list item")
        os.remove(os.path.join(work, "Data-1", "a_消える.txt"))
        session.click_accessible(entry)

        box = session.wait_window(pid, "^Velmarin$", exclude=(main,))
        alert = session.find(app, roles=("alert", "dialog"), what="the error report")
        report = _all_text(session, alert)
        check("53" in report, f"the report does not show error 53: {report!r}")
        check("a_消える.txt" in report, f"the report does not name the file: {report!r}")
        session.key(box, "Return")
        wait_for(lambda: box not in session.windows(pid, "^Velmarin$"), 30,
                 "the report box to close")
        check(program.alive() and session.is_viewable(main), "the main window is gone")

        # Still working: the other file shows.
        session.click_accessible(session.find(app, name="b_残る.txt", role="list item"))
        expected = expected_panel_text(["Stays", "H  1.0"])
        wait_for(lambda: session.text_of(panel) == expected, 30, "the remaining file")

        session.click_accessible(session.find(app, name="END", role="push button"))
        status = program.wait_exit()
        check(status == 0, f"END gave exit status {status}")
        check("53" in program.output(), "the report did not go to standard error")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def _all_text(session, root):
    """Names and texts of everything under root, one per line."""
    pyatspi = session.atspi()
    parts = []
    for acc in pyatspi.findAllDescendants(root, lambda a: True):
        parts.append(acc.name or "")
        try:
            parts.append(session.text_of(acc))
        except NotImplementedError:
            pass
        except Exception:
            pass
    return "\n".join(parts)


def case_startup_error(session, velmarin, data_dir):
    """No Data-1 at start-up on a real display: a modal report the user
    dismisses, then exit status 1."""
    work = tempfile.mkdtemp(prefix="velmarin-e2e-empty-")
    try:
        program = Program(session, velmarin, work)
        box = session.wait_window(program.proc.pid, "^Velmarin$")
        app = session.application("velmarin")
        report = _all_text(session, app)
        check("Data-1" in report, f"the report does not name Data-1: {report!r}")
        session.key(box, "Return")
        status = program.wait_exit()
        check(status == 1, f"exit status {status}")
        out = program.output()
        check("Data-1" in out and work in out, f"standard error: {out!r}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


CATEGORIES = ("人体組織・臓器", "ファントム物質", "その他，測定関連物質など")


def listed_names(session, app):
    """The entries of the visible file list, all of them, scrolled into view or not."""
    pyatspi = session.atspi()
    lst = session.find(app, role="list", what="the visible file list")
    return sorted(lst.getChildAtIndex(i).name for i in range(lst.childCount)
                  if lst.getChildAtIndex(i) is not None)


def case_run_command(session, root, data_dir):
    """The README's run command starts the viewer on the bundled data, and
    each category lists every file of its folder."""
    log = open(os.path.join(tempfile.gettempdir(), f"velmarin-run-{os.getpid()}.log"), "w+b")
    proc = session.spawn(["bash", os.path.join(root, "tools", "run.sh")], cwd=root,
                         stdout=log, stderr=subprocess.STDOUT)
    try:
        # run.sh ends by exec'ing the program, so the window belongs to this pid.
        session.wait_window(proc.pid, "^Velmarin$", timeout=600)
        app = session.application("velmarin")
        for n, caption in enumerate(CATEGORIES, start=1):
            session.click_accessible(session.find(app, name=caption, role="radio button"))
            expected = sorted(os.listdir(os.path.join(data_dir, f"Data-{n}")))
            check(expected, f"Data-{n} of the bundled data is empty")
            wait_for(lambda: listed_names(session, app) == expected, 30,
                     f"all {len(expected)} files of Data-{n} listed")
        session.click_accessible(session.find(app, name="END", role="push button"))
        status = proc.wait(timeout=60)
        check(status == 0, f"END gave exit status {status}")
    finally:
        if proc.poll() is None:
            proc.kill()
        log.seek(0)
        sys.stdout.write(log.read().decode(errors="replace")[-4000:])
        log.close()


CASES = {
    "panel": case_panel,
    "references": case_references,
    "runtime_error": case_runtime_error,
    "startup_error": case_startup_error,
    "run_command": case_run_command,
}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, velmarin, data_dir = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    with Session() as session:
        CASES[case](session, velmarin, data_dir)
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
