#!/usr/bin/python3
"""Makes D-Bus calls on the accessibility bus for a parent that times each one.

    bus_call_child.py ADDRESS

reads one call a line on its standard input, as JSON: [bus name, object path, interface, method,
argument signature, [arguments]], makes it and writes its answer as one JSON line: {"answer":
[values]} or {"error": message}. It waits as long as the program takes: the parent gives each
call its time and ends this process when a call takes longer, so a call that never returns
cannot hang the test.
"""

import json
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def main():
    bus = Gio.DBusConnection.new_for_address_sync(
        sys.argv[1],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    for line in sys.stdin:
        name, path, interface, method, signature, arguments = json.loads(line)
        parameters = GLib.Variant("(%s)" % signature, tuple(arguments)) if signature else None
        try:
            reply = bus.call_sync(name, path, interface, method, parameters, None,
                                  Gio.DBusCallFlags.NONE, GLib.MAXINT, None)
            answer = {"answer": list(reply.unpack())}
        except GLib.Error as error:
            answer = {"error": error.message}
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
