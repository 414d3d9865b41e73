"""A private desktop for driving the real program as a user would: Xvfb on a
free display, openbox, a private D-Bus session and the AT-SPI bus. Everything
started here is stopped on exit, and also when this process dies, so no
server outlives a failed or killed test.

Use as a context manager; os.environ then names the display and the buses,
so import pyatspi only inside it (Session.atspi() does that)."""

import ctypes
import os
import signal
import subprocess
import tempfile
import time

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class SessionError(RuntimeError):
    pass


def wait_for(predicate, timeout, what="condition", interval=0.05):
    """Polls predicate() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def _child_setup():
    # Own process group, so a stop reaches the helpers a server starts; and a
    # signal when the harness dies, even by SIGKILL from a ctest timeout.
    os.setpgid(0, 0)
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


class Session:
    """A private desktop; while it is open, os.environ names its display and
    buses, so every program started meanwhile lands on it. Without
    `accessibility` there is no AT-SPI bus (as for a user without a screen
    reader)."""

    def __init__(self, width=1280, height=1024, accessibility=True):
        self.size = (width, height)
        self.accessibility = accessibility
        self.procs = []
        self.tmp = tempfile.TemporaryDirectory(prefix="velmarin-e2e-")
        self.display = None
        self._pyatspi = None

    # -- set-up and tear-down ------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, argv, **kwargs):
        kwargs.setdefault("env", os.environ.copy())
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        proc = subprocess.Popen(argv, preexec_fn=_child_setup, **kwargs)
        self.procs.append(proc)
        return proc

    def _start(self):
        env = os.environ
        for var in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                    "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER"):
            env.pop(var, None)
        run = os.path.join(self.tmp.name, "run")
        os.makedirs(run, mode=0o700)
        env["XDG_RUNTIME_DIR"] = run
        env["HOME"] = self.tmp.name
        env["NO_AT_BRIDGE"] = "0"

        # -displayfd picks a free display and tells us which.
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                    "-screen", "0", f"{self.size[0]}x{self.size[1]}x24"],
                   pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 60
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise SessionError("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise SessionError("Xvfb exited before reporting its display")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        env["DISPLAY"] = self.display

        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise SessionError("dbus-daemon gave no address")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        self.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        wait_for(lambda: self._query(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
                 .find("window id") >= 0, 60, "openbox")

        env["QT_QPA_PLATFORM"] = "xcb"
        if not self.accessibility:
            return
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "org.a11y.Bus" in self._query(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"]), 60, "the AT-SPI bus")
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
            if proc.stdout:
                proc.stdout.close()
        self.procs.clear()
        self.tmp.cleanup()

    @staticmethod
    def _query(argv):
        try:
            return subprocess.run(argv, capture_output=True, text=True, timeout=30).stdout
        except subprocess.TimeoutExpired:
            return ""

    # -- X11 -----------------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                                timeout=60)
        if check and result.returncode != 0:
            raise SessionError(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout

    def windows(self, pid, title_regex):
        """Ids of the (mapped or not) X windows of `pid` whose title matches."""
        out = self.xdotool("search", "--all", "--pid", pid, "--name", title_regex, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, pid, title_regex, timeout=60, exclude=()):
        def find():
            ids = [w for w in self.windows(pid, title_regex) if w not in exclude]
            return [w for w in ids if self.is_viewable(w)]
        return wait_for(find, timeout, f"a window titled {title_regex!r}")[0]

    def is_viewable(self, wid):
        return "IsViewable" in self._query(["xwininfo", "-id", str(wid)])

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", int(x), int(y))
        self.xdotool("click", "1")

    def key(self, wid, *keys):
        """Keys through the X server (XTEST), so openbox's bindings see them."""
        self.xdotool("windowactivate", "--sync", wid)
        self.xdotool("key", "--clearmodifiers", *keys)

    def capture(self, wid):
        """The window's pixels as (width, height, RGB bytes)."""
        data = subprocess.run(["import", "-window", str(wid), "-depth", "8", "ppm:-"], capture_output=True,
                              timeout=60, check=True).stdout
        # P6 header: magic, width, height, maxval, each followed by whitespace.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        pos += 1
        if fields[0] != b"P6" or fields[3] != b"255":
            raise SessionError("unexpected screenshot format")
        return int(fields[1]), int(fields[2]), data[pos:]

    # -- AT-SPI --------------------------------------------------------------

    def atspi(self):
        if self._pyatspi is None:
            import pyatspi  # noqa: E402 (needs the private bus in the environment)
            self._pyatspi = pyatspi
        return self._pyatspi

    def application(self, name, timeout=60):
        pyatspi = self.atspi()

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and (app.name or "").lower() == name.lower():
                    return app
            return None
        return wait_for(find, timeout, f"application {name!r} on the AT-SPI bus", interval=0.2)

    def find(self, root, timeout=30, what="an accessible", **match):
        """The first showing descendant with the given name and/or role name."""
        pyatspi = self.atspi()

        def test(acc):
            try:
                if "name" in match and acc.name != match["name"]:
                    return False
                if "role" in match and acc.getRoleName() != match["role"]:
                    return False
                if "roles" in match and acc.getRoleName() not in match["roles"]:
                    return False
                if "name_contains" in match and match["name_contains"] not in (acc.name or ""):
                    return False
                return acc.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:
                return False
        return wait_for(lambda: pyatspi.findDescendant(root, test), timeout,
                        f"{what} {match}", interval=0.2)

    def centre(self, acc):
        pyatspi = self.atspi()
        ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return ext.x + ext.width // 2, ext.y + ext.height // 2

    def click_accessible(self, acc):
        self.click(*self.centre(acc))

    @staticmethod
    def text_of(acc):
        text = acc.queryText()
        return text.getText(0, -1)
