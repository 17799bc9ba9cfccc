#!/usr/bin/python3
"""Where assistive technology is told the controls stand when Qt scales the window itself.

    dbus-run-session -- /usr/bin/python3 tst_scaled_positions.py PROGRAM

With QT_SCALE_FACTOR=2 the window is drawn at twice its designed size on the X screen, but
Qt 6.4's bridge to the accessibility bus reports every position in Qt's device-independent
pixels, the drawn ones halved: for the controls whose interfaces are Qt's own (here "終了") as
for the lesson's own (the title, the time field). Accessible interfaces give their rectangles in
device-independent pixels, and the bridge passes them on unconverted (Qt's Windows bridge
converts them), so the program cannot report the drawn places for the controls whose interfaces
Qt makes. The tree keeps one coordinate system, the designed layout; a magnifier must scale it
by the factor itself. This test fails when a Qt version starts to report the drawn places, which
is the time to look again.
"""

import subprocess
import sys

from accessibility_session import FAILURES, Session, check, lesson_nodes

FACTOR = 2

# Designed boxes (window pixels at scale 1) of objects whose interfaces Qt makes and of the
# lesson's own, by role and name.
BOXES = [
    ("push button", "終了", (928, 8, 81, 33)),
    ("text", "時間（分）", (352, 16, 81, 33)),
    ("label", "学校からＡ湖まで", (8, 8)),
]


def main():
    # A screen that holds the window at twice its designed size, which it then opens at.
    session = Session(sys.argv[1], {"QT_SCALE_FACTOR": str(FACTOR)}, screen="2560x1600")
    try:
        import pyatspi

        run_checks(pyatspi, session)
    except AssertionError as error:
        check(False, str(error))
    finally:
        session.close()
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("every check passed")
    return 0


def run_checks(pyatspi, session):
    nodes = lesson_nodes(pyatspi, session)
    window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(session.program.pid),
                             "--name", "m.Tarvo"], check=True, capture_output=True, text=True)
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell",
                               window.stdout.split()[0]],
                              check=True, capture_output=True, text=True).stdout
    drawn = dict(line.split("=") for line in geometry.split())
    drawn_size = (int(drawn["WIDTH"]), int(drawn["HEIGHT"]))
    check(drawn_size == (1024 * FACTOR, 687 * FACTOR),
          "the window is drawn %r on the screen, not at twice its designed size" % (drawn_size,))

    frame = next(node for node, _ in nodes if node.getRoleName() == "frame")
    reported = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check((reported.width, reported.height) == (1024, 687),
          "the window is reported %r, not %r, its drawn size halved"
          % ((reported.width, reported.height), (1024, 687)))
    for role, name, box in BOXES:
        found = [node for node, _ in nodes if node.getRoleName() == role and node.name == name]
        if not check(len(found) == 1, "%d nodes are %s %r, not one" % (len(found), role, name)):
            continue
        extents = found[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        got = (extents.x, extents.y, extents.width, extents.height)[:len(box)]
        check(got == box, "%s %r is reported at %r, not at its designed box %r (drawn at %r)"
              % (role, name, got, box, tuple(FACTOR * v for v in box)))


if __name__ == "__main__":
    sys.exit(main())
