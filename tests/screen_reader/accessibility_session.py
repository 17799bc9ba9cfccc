"""What every screen-reader test shares: an X server, a D-Bus session's accessibility bus and the
program, started with accessibility on and ended in the reverse order; and waits that end in a
failure naming what never came, never in a hang."""

import os
import subprocess
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# Long enough for the sanitized program to start on a slow machine; a wait that runs out is a
# failure with the name of what never came, never a hang.
PATIENCE = 120

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message, flush=True)
    return condition


class Session:
    """The X server, the accessibility bus and the program, ended in the reverse order."""

    def __init__(self, program, environment=None, screen="1280x800"):
        self.processes = []
        self.display = self._start_x(screen)
        os.environ["DISPLAY"] = self.display
        self._start_accessibility_bus()
        self.program = self._start(
            [program],
            env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                     **(environment or {})),
        )

    def _start(self, command, **kwargs):
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def _start_x(self, screen):
        # The server picks a free display and names it: parallel tests never collide.
        read_end, write_end = os.pipe()
        self._start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _start_accessibility_bus(self):
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        deadline = time.monotonic() + PATIENCE
        while True:
            owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)),
                                  GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
            if owned.unpack()[0]:
                break
            if time.monotonic() > deadline:
                raise RuntimeError("the accessibility bus did not start")
            time.sleep(0.05)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                             GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def pump(seconds=0.0):
    """Delivers what has arrived, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("never came: " + what)
        pump(0.02)


def walk(node, parent=None):
    """Every node under `node`, with its parent, depth first."""
    yield node, parent
    for child in node:
        if child is not None:
            yield from walk(child, node)


def lesson_nodes(pyatspi, session):
    """The program's whole accessible tree as (node, parent) pairs, once the window is in it."""

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == os.path.basename(session.program.args[0]):
                if app.childCount > 0:
                    return app
        return None

    wait_for(lambda: application() is not None, "the program on the accessibility bus")
    app = application()
    wait_for(lambda: any(node.getRoleName() == "radio button" for node, _ in walk(app)),
             "the whole window in the accessible tree")
    return list(walk(app))
