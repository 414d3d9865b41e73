# SPDX-License-Identifier: MIT
"""A private desktop for driving programs as a user would: Xvfb on a free
display, openbox, a private D-Bus session and the AT-SPI bus. Everything
started here is stopped on exit, and also when this process dies, so no
server outlives a failed or killed test.

Use as a context manager; os.environ then names the display and the buses,
so every program started meanwhile lands on it. pyatspi is imported only
inside it (Session.atspi() does that), because it connects on import.

The user's side of the desk: find accessibles by name and role, click,
right-click, type and press keys through the X server (xdotool), read the
clipboard (xclip) and take screenshots (ImageMagick's import). See
README.md in this folder for the whole API."""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)

# What a desktop needs, by the Debian package that brings it (tools/deps.txt).
DESKTOP_TOOLS = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "xprop": "x11-utils",
    "xwininfo": "x11-utils",
    "import": "imagemagick",
    "dbus-daemon": "dbus",
    "dbus-send": "dbus",
}
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class SessionError(RuntimeError):
    pass


def missing_tools(extra=(), accessibility=True):
    """Names of the programs (and Python modules) a desktop needs that are
    not installed here; empty when everything is in place."""
    missing = [t for t in (*DESKTOP_TOOLS, *extra) if shutil.which(t) is None]
    if accessibility:
        if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
            missing.append(AT_SPI_BUS_LAUNCHER)
        # Whether pyatspi is there, without importing it: it would find the
        # buses of the environment as it is now, not the session's.
        try:
            import importlib.util
            import gi
            gi.require_version("Atspi", "2.0")
            if importlib.util.find_spec("pyatspi") is None:
                raise ImportError("pyatspi")
        except (ImportError, ValueError):
            missing.append("pyatspi (python3-pyatspi)")
    return missing


def wait_for(predicate, timeout, what="condition", interval=0.05):
    """Polls predicate() until it returns something true, and returns that.
    An exception from predicate() ends the wait at once."""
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
    buses. Without `accessibility` there is no AT-SPI bus (as for a user
    without a screen reader)."""

    def __init__(self, width=1280, height=1024, accessibility=True):
        self.size = (width, height)
        self.accessibility = accessibility
        self.procs = []
        self.tmp = tempfile.TemporaryDirectory(prefix="velmarin-desktop-")
        self.display = None
        self._pyatspi = None
        self._saved_env = None

    # -- set-up and tear-down ------------------------------------------------

    def __enter__(self):
        self._saved_env = dict(os.environ)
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
        """Starts a process on this desktop; it is stopped with the desktop."""
        kwargs.setdefault("env", os.environ.copy())
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        proc = subprocess.Popen(argv, preexec_fn=_child_setup, **kwargs)
        self.procs.append(proc)
        return proc

    def _start(self):
        env = os.environ
        for var in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                    "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "XDG_SESSION_TYPE",
                    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            env.pop(var, None)
        # One language for every run; a test may start a program in another.
        for var in [v for v in env if v.startswith("LC_")]:
            env.pop(var)
        env["LANG"] = "C.UTF-8"
        # The designed forms and their texts are Japanese; a test may ask for
        # another language with --language.
        env["LANGUAGE"] = "ja"
        run = os.path.join(self.tmp.name, "run")
        os.makedirs(run, mode=0o700)
        env["XDG_RUNTIME_DIR"] = run
        # Caches and settings (fontconfig, Qt) go to the session's folder.
        env["HOME"] = self.tmp.name
        for var in ("XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            env.pop(var, None)
        env["NO_AT_BRIDGE"] = "0" if self.accessibility else "1"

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
        self.spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately"],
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
        if self._saved_env is not None:
            os.environ.clear()
            os.environ.update(self._saved_env)
            self._saved_env = None
        self.tmp.cleanup()

    @staticmethod
    def _query(argv):
        try:
            return subprocess.run(argv, capture_output=True, text=True, timeout=30).stdout
        except subprocess.TimeoutExpired:
            return ""

    # -- X11: windows, mouse, keyboard ----------------------------------------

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

    def is_viewable(self, wid):
        return "IsViewable" in self._query(["xwininfo", "-id", str(wid)])

    def window_geometry(self, wid, frame=False):
        """(x, y, width, height) on the screen of the window's client area,
        or with `frame` of the window manager's frame around it."""
        target = (self._frame_of(wid) or wid) if frame else wid
        info = self._query(["xwininfo", "-id", str(target)])
        fields = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        try:
            return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                    int(fields["Width"]), int(fields["Height"]))
        except (KeyError, ValueError):
            raise SessionError(f"no geometry for window {wid}") from None

    def _frame_of(self, wid):
        """The window manager's frame (the root's child holding `wid`)."""
        tree = self._query(["xwininfo", "-id", str(wid), "-tree"])
        parent = None
        for line in tree.splitlines():
            if line.strip().startswith("Parent window id:"):
                parent = line.split()[3]
        if parent is None:
            return None
        root = self._query(["xwininfo", "-root"]).split()
        root_id = root[3] if len(root) > 3 else None
        while parent and parent != root_id:
            up = None
            for line in self._query(["xwininfo", "-id", parent, "-tree"]).splitlines():
                if line.strip().startswith("Parent window id:"):
                    up = line.split()[3]
            if up == root_id:
                return int(parent, 16)
            parent = up
        return None

    def activate(self, wid):
        self.xdotool("windowactivate", "--sync", wid)

    def mouse_click(self, x, y, button=1):
        """A click at screen pixel (x, y): 1 left, 2 middle, 3 right."""
        self.xdotool("mousemove", "--sync", int(x), int(y))
        self.xdotool("click", button)

    def key(self, *keys, window=None):
        """Key presses through the X server (XTEST), so window-manager
        bindings see them too: "Return", "ctrl+f", "alt+F4". With `window`,
        that window is activated first."""
        if window is not None:
            self.activate(window)
        self.xdotool("key", "--clearmodifiers", "--delay", "30", *keys)

    def type_text(self, text, delay_ms=20):
        """Types text (any Unicode) into the focused control."""
        self.xdotool("type", "--clearmodifiers", "--delay", delay_ms, text)

    # -- Clipboard -----------------------------------------------------------

    def clipboard_text(self, selection="clipboard"):
        """The clipboard's text (UTF-8), or None while it holds none."""
        result = subprocess.run(["xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"],
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            return None
        return result.stdout.decode("utf-8", "replace")

    def wait_clipboard(self, predicate=bool, timeout=30, selection="clipboard"):
        """Waits until predicate(text) holds for the clipboard's text; returns it."""
        box = []

        def check():
            text = self.clipboard_text(selection)
            if text is not None and predicate(text):
                box.append(text)
                return True
            return False
        wait_for(check, timeout, "the clipboard", interval=0.2)
        return box[0]

    # -- Screenshots ---------------------------------------------------------

    def screenshot(self, wid, path, frame=False):
        """Writes a PNG (or any format by `path`'s extension) of the window;
        with `frame`, the title bar and border are included."""
        subprocess.run(["import", "-window", str(wid), *(["-frame"] if frame else []), path],
                       capture_output=True, timeout=60, check=True)
        return path

    def capture(self, wid="root", crop=None):
        """Pixels of a window (or of the whole screen) as (width, height, RGB
        bytes); `crop` = (x, y, width, height) takes a part of it."""
        argv = ["import", "-window", str(wid)]
        if crop:
            x, y, w, h = crop
            argv += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        data = subprocess.run(argv + ["-depth", "8", "ppm:-"], capture_output=True,
                              timeout=60, check=True).stdout
        return _parse_ppm(data)

    def capture_accessible(self, acc):
        """The pixels the accessible covers on screen, as capture() gives them."""
        return self.capture("root", crop=self.extents(acc))

    # -- AT-SPI --------------------------------------------------------------

    def atspi(self):
        if self._pyatspi is None:
            import pyatspi  # noqa: E402 (needs the private bus in the environment)
            self._pyatspi = pyatspi
        return self._pyatspi

    def applications(self):
        desktop = self.atspi().Registry.getDesktop(0)
        return [a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                if a is not None]

    def find(self, root, timeout=30, what="an accessible", **match):
        """The first showing descendant of root that matches; see matches()."""
        return wait_for(lambda: self.atspi().findDescendant(root, lambda a: self.matches(a, **match)),
                        timeout, f"{what} {match}", interval=0.2)

    def find_all(self, root, **match):
        """Every showing descendant of root that matches, now (no waiting)."""
        return self.atspi().findAllDescendants(root, lambda a: self.matches(a, **match))

    def matches(self, acc, name=None, role=None, roles=None, name_contains=None, showing=True):
        """Whether acc has this accessible name and role name ("push button",
        "radio button", "list", "list item", "text", "menu item", "popup menu",
        "alert", "frame" ... as pyatspi's getRoleName() spells them)."""
        try:
            if name is not None and acc.name != name:
                return False
            if role is not None and acc.getRoleName() != role:
                return False
            if roles is not None and acc.getRoleName() not in roles:
                return False
            if name_contains is not None and name_contains not in (acc.name or ""):
                return False
            return not showing or acc.getState().contains(self.atspi().STATE_SHOWING)
        except Exception:  # noqa: BLE001 (an accessible may vanish while we look)
            return False

    def extents(self, acc):
        """(x, y, width, height) of the accessible on the screen."""
        ext = acc.queryComponent().getExtents(self.atspi().DESKTOP_COORDS)
        return ext.x, ext.y, ext.width, ext.height

    def click(self, acc, button=1, inset=None):
        """Clicks the accessible in its middle, or `inset` pixels from its
        left edge (for wide rows whose middle may lie off screen)."""
        x, y, w, h = self.extents(acc)
        if w <= 0 or h <= 0:
            raise SessionError(f"{acc.name!r} has no extent on screen")
        self.mouse_click(x + (min(w // 2, inset) if inset is not None else w // 2), y + h // 2, button)

    def right_click(self, acc, inset=None):
        self.click(acc, button=3, inset=inset)

    # Qt leaves popup menus out of the application's accessible tree; they
    # are found through the event that says one is showing.
    def _watch_popups(self):
        if getattr(self, "_popups", None) is None:
            self._popups = []

            def on_showing(event):
                try:
                    if event.detail1 and event.source.getRoleName() in ("popup menu", "menu"):
                        self._popups.append(event.source)
                except Exception:  # noqa: BLE001 (gone again)
                    pass
            self._popup_listener = on_showing
            self.atspi().Registry.registerEventListener(on_showing, "object:state-changed:showing")
        return self._popups

    def pump_events(self):
        """Delivers the AT-SPI events that have arrived (to the popup watch)."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def context_menu(self, acc, timeout=30, alive=lambda: True, at=None):
        """Right-clicks acc, in its middle or at `at` ((x, y) from its top
        left corner), and returns the popup menu that opens. `alive` is
        called while waiting and may raise (Program.context_menu does)."""
        popups = self._watch_popups()
        self.pump_events()
        popups.clear()
        if at is None:
            self.right_click(acc)
        else:
            x, y, _, _ = self.extents(acc)
            self.mouse_click(x + at[0], y + at[1], 3)

        def shown():
            self.pump_events()
            alive()
            return next((m for m in reversed(popups) if self.matches(m)), None)
        return wait_for(shown, timeout, "a context menu", interval=0.05)

    @staticmethod
    def menu_items(menu):
        """{item name without its shortcut: item} of a popup menu."""
        items = {}
        for i in range(menu.childCount):
            item = menu.getChildAtIndex(i)
            if item is not None and item.getRoleName() == "menu item":
                items[(item.name or "").split("\t")[0]] = item
        return items

    def choose(self, menu, item_name):
        """Clicks the menu's item of that name ("Copy", not "Copy\tCtrl+C")."""
        items = self.menu_items(menu)
        if item_name not in items:
            raise SessionError(f"the menu has no item {item_name!r}: {sorted(items)}")
        self.click(items[item_name])

    @staticmethod
    def text_of(acc):
        """The accessible's text (a text box's contents, the panel's lines)."""
        return acc.queryText().getText(0, -1)

    def all_text(self, root):
        """Names and texts of root and everything under it, one per line."""
        parts = []
        for acc in [root, *self.atspi().findAllDescendants(root, lambda a: True)]:
            parts.append(acc.name or "")
            try:
                parts.append(self.text_of(acc))
            except Exception:  # noqa: BLE001 (no text interface)
                pass
        return "\n".join(parts)


def _parse_ppm(data):
    # P6 header: magic, width, height, maxval, each followed by whitespace.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while data[pos:pos + 1] and not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SessionError("unexpected screenshot format")
    return int(fields[1]), int(fields[2]), data[pos:]
