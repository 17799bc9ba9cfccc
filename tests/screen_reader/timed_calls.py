"""D-Bus calls on the accessibility bus, each answered within a time limit or counted as a hang.

The calls are made by a child process (bus_call_child.py); a call that takes longer than the limit
ends the child, so a program that never answers fails the test instead of hanging it. The next
call starts a new child.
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

CHILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bus_call_child.py")


def accessibility_bus_address():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


class Hang(Exception):
    """A call that was not answered within its time."""


class TimedCalls:
    def __init__(self, limit):
        self.limit = limit
        self.address = accessibility_bus_address()
        self.child = None

    def _start(self):
        self.child = subprocess.Popen([sys.executable, CHILD, self.address],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # The child's start-up is not the program's time: it answers a call of the bus itself
        # first.
        self._ask(["org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetId", "", []], limit=30)

    def _ask(self, request, limit):
        self.child.stdin.write(json.dumps(request) + "\n")
        self.child.stdin.flush()
        deadline = time.monotonic() + limit
        while True:
            left = deadline - time.monotonic()
            readable, _, _ = select.select([self.child.stdout], [], [], max(left, 0))
            if readable:
                line = self.child.stdout.readline()
                if not line:
                    raise RuntimeError("the calling child ended")
                return json.loads(line)
            if left <= 0:
                self.close()
                raise Hang("no answer within %g s" % limit)

    def call(self, node, interface, method, signature="", *arguments):
        """Calls `method` of `interface` on the accessible `node`; its answer's values, or the
        error's message as the one value of a dict. Raises Hang past the limit."""
        if self.child is None:
            self._start()
        answer = self._ask([node.app.bus_name, node.path, "org.a11y.atspi." + interface, method,
                            signature, list(arguments)], self.limit)
        if "error" in answer:
            return {"error": answer["error"]}
        return answer["answer"]

    def close(self):
        if self.child is not None:
            self.child.kill()
            self.child.wait()
            self.child = None
