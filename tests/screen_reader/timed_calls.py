"""D-Bus calls on the accessibility bus, each answered within a limit or counted as a hang.

The limit is the program's own processor time: a query that loops spends it at once, while a
machine loaded with other work only makes every answer come later. A program that waits without
working is given the session's patience on the clock. The calls are made by a child process
(bus_call_child.py); a call that goes past its limit ends the child, so a program that never
answers fails the test instead of hanging it. The next call starts a new child.
"""

import json
import os
import select
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from desktop_session import PATIENCE  # noqa: E402

CHILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bus_call_child.py")


def accessibility_bus_address():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def processor_seconds(pid):
    """The processor time, user and system, that the process `pid` has had so far."""
    with open("/proc/%d/stat" % pid) as stat:
        # The fields after the parenthesised name, from the state on: utime and stime are the
        # 12th and 13th of them.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Hang(Exception):
    """A call that was not answered within its time."""


class TimedCalls:
    """Calls on the program `pid`, each given `limit` seconds of the program's processor time."""

    def __init__(self, limit, pid):
        self.limit = limit
        self.pid = pid
        self.address = accessibility_bus_address()
        self.child = None

    def _start(self):
        self.child = subprocess.Popen([sys.executable, CHILD, self.address],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # The child's start-up is not the program's time: it answers a call of the bus itself
        # first, within the patience on the clock alone.
        self._ask(["org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetId", "", []])

    def _ask(self, request, pid=None):
        """The child's answer to `request`; past the patience on the clock, or past the limit of
        the processor time of `pid` when given, a Hang."""
        self.child.stdin.write(json.dumps(request) + "\n")
        self.child.stdin.flush()
        deadline = time.monotonic() + PATIENCE
        budget = processor_seconds(pid) + self.limit if pid is not None else None
        while True:
            readable, _, _ = select.select([self.child.stdout], [], [], 0.05)
            if readable:
                line = self.child.stdout.readline()
                if not line:
                    raise RuntimeError("the calling child ended")
                return json.loads(line)
            if budget is not None and processor_seconds(pid) > budget:
                self.close()
                raise Hang("no answer within %g s of the program's processor time" % self.limit)
            if time.monotonic() > deadline:
                self.close()
                raise Hang("no answer within %d s" % PATIENCE)

    def call(self, node, interface, method, signature="", *arguments):
        """Calls `method` of `interface` on the accessible `node`; its answer's values, or the
        error's message as the one value of a dict. Raises Hang past the limit."""
        if self.child is None:
            self._start()
        answer = self._ask([node.app.bus_name, node.path, "org.a11y.atspi." + interface, method,
                            signature, list(arguments)], self.pid)
        if "error" in answer:
            return {"error": answer["error"]}
        return answer["answer"]

    def close(self):
        if self.child is not None:
            self.child.kill()
            self.child.wait()
            self.child = None
