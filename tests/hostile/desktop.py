"""A private X desktop (Xvfb + openbox) with its own D-Bus session and
accessibility bus, and helpers to drive a Qt program in it through AT-SPI
and xdotool.

Import this module before pyatspi: it is what points pyatspi at the private
buses."""

import os
import shutil
import signal
import subprocess
import tempfile
import time


class DesktopError(RuntimeError):
    pass


def wait_for(predicate, timeout, interval=0.05, what="condition"):
    """Polls predicate() until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Desktop:
    """Starts the desktop on enter; os.environ then names its display and bus."""

    def __init__(self, width=1280, height=1024, accessibility=True):
        self.size = (width, height)
        self.accessibility = accessibility
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="velmarin-desktop-")

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        env = os.environ
        # Nothing of the caller's session may leak in.
        for var in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                    "XAUTHORITY", "SESSION_MANAGER"):
            env.pop(var, None)
        env["XDG_RUNTIME_DIR"] = os.path.join(self.tmp, "run")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        env["HOME"] = env.get("HOME") or self.tmp
        env["NO_AT_BRIDGE"] = "0"

        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp",
             "-screen", "0", f"{self.size[0]}x{self.size[1]}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        self.procs.append(xvfb)
        display = xvfb.stdout.readline().decode().strip()
        if not display:
            raise DesktopError("Xvfb did not start")
        env["DISPLAY"] = ":" + display

        bus = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1",
             "--nopidfile"], capture_output=True, text=True, check=True)
        address, pid = bus.stdout.split()[:2]
        self.bus_pid = int(pid)
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
        self.procs.append(wm)
        # Openbox is up once it owns the window-manager selection.
        wait_for(lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout.find("window id") >= 0, 20, what="openbox")

        if not self.accessibility:
            return
        # Turn accessibility on for everyone on the bus, then start the
        # accessibility bus and registry through D-Bus activation.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       capture_output=True, timeout=20)

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        # The accessibility bus and registry were started by D-Bus activation
        # and outlive the session bus; they are known by the runtime folder
        # in their environment.
        for pid in self._own_strays():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False


    def _own_strays(self):
        mark = ("XDG_RUNTIME_DIR=" + os.path.join(self.tmp, "run")).encode() + b"\0"
        me = os.getpid()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == me:
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if mark in f.read() + b"\0":
                        yield int(entry)
            except OSError:
                pass


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, timeout=20)


def click_at(x, y):
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "1")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise DesktopError("no VmHWM")
