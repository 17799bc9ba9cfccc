#!/usr/bin/python3
"""The lesson's window under a real window manager: the size it opens at and the size Ctrl+0
gives back, with the screen's scale doubled, and after a maximise in one direction only; the side
panel opened and closed on a laptop's screen, where the wider window must move left to fit.

    PYTHONPATH=../kit python3 tst_window_manager.py PROGRAM

It starts an X server of 1920 x 1080 and openbox on it, then PROGRAM twice: with QT_SCALE_FACTOR=2
(the designed window does not fit: the largest of its shape must, frame and all) and plain (the
designed window fits; after a horizontal maximise Ctrl+0 must give it back, unmaximised and
repainted at the designed size); then an X server of 1280 x 800, where the window opens in the
middle and F8 must widen it by the panel alone, moved left within the screen. Every process it
starts, it ends. Run from this folder, tests/kit
is on its module path; CTest sets the path itself.
"""

import os
import struct
import subprocess
import sys
import time

from checks import check, verdict
from desktop_session import PATIENCE, DesktopSession

SCREEN = (1920, 1080)
LAPTOP = (1280, 800)
DESIGNED = (1024, 687)
WITH_PANEL = (1221, 687)
TITLE = "by m.Tarvo"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def wait_for(what, probe, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise RuntimeError("never came: " + what)


def settled(probe, quiet=1.0):
    """The value of `probe` once it has stayed the same for `quiet` seconds."""
    deadline = time.monotonic() + PATIENCE
    last, since = probe(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = probe()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return now
    raise RuntimeError("never settled")


class Display(DesktopSession):
    """The X server and openbox, ended in the reverse order."""

    def __init__(self, screen=SCREEN):
        super().__init__("%dx%d" % screen)
        with self.closed_on_failure():
            self._start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            wait_for("openbox", lambda: "window id" in run("xprop", "-root",
                                                            "_NET_SUPPORTING_WM_CHECK"))

    def lesson(self, program, **env):
        process = self._start([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb", **env),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for("the lesson's window",
                          lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                      TITLE).split())
        return process, window[0]


def client(window):
    """The client area's size in screen pixels."""
    info = run("xwininfo", "-id", window)
    width = int(info.split("Width:")[1].split()[0])
    height = int(info.split("Height:")[1].split()[0])
    return width, height


def frame_extents(window):
    values = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")
    if len(values) < 2:
        return None
    left, right, top, bottom = (int(v) for v in values[1].split(","))
    return left, right, top, bottom


def work_area():
    values = run("xprop", "-root", "_NET_WORKAREA").split("=")[1].split(",")
    return int(values[2]), int(values[3])


def states(window):
    return run("xprop", "-id", window, "_NET_WM_STATE")


def pixel(window, x, y):
    """The colour of a client pixel, #rrggbb, read from xwd's picture of the window."""
    data = subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True,
                          check=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = (header[0], header[11], header[12],
                                                            header[19])
    check(bits_per_pixel == 32, "xwd gave %d bits a pixel" % bits_per_pixel)
    at = header_size + colours * 12 + y * bytes_per_line + x * 4
    value = struct.unpack("<I", data[at:at + 4])[0] if header[7] == 0 else \
        struct.unpack(">I", data[at:at + 4])[0]
    return "#%06x" % (value & 0xFFFFFF)


def fits_the_screen(window, what):
    size = settled(lambda: (client(window), frame_extents(window)))
    (width, height), extents = size
    left, right, top, bottom = extents or (0, 0, 0, 0)
    room = work_area()
    outer = (width + left + right, height + top + bottom)
    check(outer[0] <= room[0] and outer[1] <= room[1],
          "%s: the window %dx%d with its frame is larger than the screen's %dx%d"
          % (what, outer[0], outer[1], room[0], room[1]))
    check(outer[0] >= room[0] - 2 or outer[1] >= room[1] - 2,
          "%s: %dx%d with its frame leaves room on every side of %dx%d"
          % (what, outer[0], outer[1], room[0], room[1]))
    check(abs(width * DESIGNED[1] - height * DESIGNED[0]) <= 2 * (DESIGNED[0] + DESIGNED[1]),
          "%s: %dx%d is not of the designed shape" % (what, width, height))
    return width, height


def press(window, keys):
    run("xdotool", "windowactivate", "--sync", window)
    run("xdotool", "key", "--clearmodifiers", keys)


def scaled_screen(display, program):
    process, window = display.lesson(program, QT_SCALE_FACTOR="2")
    opened = fits_the_screen(window, "opened at 200 %")
    run("xdotool", "windowsize", "--sync", window, "700", "500")
    press(window, "ctrl+0")
    try:
        wait_for("Ctrl+0 at 200 %", lambda: client(window) == opened, 30)
    except RuntimeError:
        pass
    check(fits_the_screen(window, "Ctrl+0 at 200 %") == opened,
          "Ctrl+0 at 200 % gave another size than the window opened at")
    process.terminate()
    process.wait(30)


def one_direction_maximise(display, program):
    process, window = display.lesson(program)
    check(settled(lambda: client(window)) == DESIGNED, "the window did not open at 1024 x 687")
    run("xdotool", "windowsize", "--sync", window, "820", "550")
    run("wmctrl", "-i", "-r", window, "-b", "add,maximized_horz")
    wait_for("the horizontal maximise", lambda: "MAXIMIZED_HORZ" in states(window), 30)
    settled(lambda: client(window))
    press(window, "ctrl+0")
    try:
        wait_for("Ctrl+0 after the horizontal maximise", lambda: client(window) == DESIGNED, 30)
    except RuntimeError:
        pass
    size = settled(lambda: client(window))
    check(size == DESIGNED, "after a horizontal maximise Ctrl+0 gave %dx%d" % size)
    check("MAXIMIZED" not in states(window), "the window stayed maximised: " + states(window))
    # The window repainted at the designed size: 終了's face stands where the layout puts it,
    # with no stale copy of the wider window.
    check(pixel(window, 928 + 60, 8 + 28) == "#c0c0ff",
          "終了 is not at its place: %s" % pixel(window, 928 + 60, 8 + 28))
    process.terminate()
    process.wait(30)


def frame_position(window):
    info = run("xwininfo", "-id", window)
    return (int(info.split("Absolute upper-left X:")[1].split()[0]),
            int(info.split("Absolute upper-left Y:")[1].split()[0]))


def panel_on_a_laptop(display, program):
    process, window = display.lesson(program)
    check(settled(lambda: client(window)) == DESIGNED, "the window did not open at 1024 x 687")
    for opened, wanted in ((True, WITH_PANEL), (False, DESIGNED), (True, WITH_PANEL)):
        press(window, "F8")
        size = settled(lambda: client(window))
        what = "with the panel open" if opened else "with the panel closed"
        check(size == wanted, "%s the window is %dx%d, not %dx%d" % ((what,) + size + wanted))
        left, right, _, _ = frame_extents(window) or (0, 0, 0, 0)
        x = frame_position(window)[0]
        check(x - left >= 0 and x + size[0] + right <= LAPTOP[0],
              "%s the window spans %d to %d of the screen's %d columns"
              % (what, x - left, x + size[0] + right, LAPTOP[0]))
    process.terminate()
    process.wait(30)


def main():
    program = sys.argv[1]
    display = Display()
    try:
        scaled_screen(display, program)
        one_direction_maximise(display, program)
    finally:
        display.close()
    laptop = Display(LAPTOP)
    try:
        panel_on_a_laptop(laptop, program)
    finally:
        laptop.close()
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
