"""What every screen-reader test shares: an X server, a D-Bus session's accessibility bus and the
program, started with accessibility on and ended in the reverse order; and waits that end in a
failure naming what never came, never in a hang."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from checks import check, verdict  # noqa: E402
from desktop_session import PATIENCE, DesktopSession  # noqa: E402


class Session(DesktopSession):
    """The X server, the accessibility bus and the program, ended in the reverse order."""

    def __init__(self, program, environment=None, screen="1280x800"):
        super().__init__(screen)
        with self.closed_on_failure():
            self._start_accessibility_bus()
            self.program = self._start(
                [program],
                env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                         **(environment or {})),
            )

    def window(self):
        """The X id of the program's window, once the X server shows it."""
        shown = []

        def search():
            shown[:] = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), "--name",
                 "m.Tarvo"], capture_output=True, text=True, check=False).stdout.split()
            return bool(shown)

        wait_for(search, "the program's window shown on the X server")
        return shown[0]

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


def run_test(run_checks, environment=None, screen="1280x800"):
    """Starts the program named on the command line in a session of its own, runs
    `run_checks(pyatspi, session)` and ends the session; a wait that runs out ends the checks as
    one more failure. The test's exit status."""
    session = Session(sys.argv[1], environment, screen)
    try:
        # pyatspi connects to the accessibility bus when it is first imported.
        import pyatspi

        # The library's own limit on a call (under a second) is a failure on a loaded machine,
        # not a sign of a program that does not answer.
        pyatspi.setTimeout(PATIENCE * 1000, PATIENCE * 1000)
        run_checks(pyatspi, session)
    except AssertionError as error:
        check(False, str(error))
    finally:
        session.close()
    return verdict()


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
        # A program that could not start is not waited for.
        if session.program.poll() is not None:
            raise AssertionError("the program ended with status %d before its window was on the "
                                 "accessibility bus" % session.program.returncode)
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
