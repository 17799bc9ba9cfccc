"""An X server of a test's own and the processes the test starts on it, ended in the reverse
order; and how long any of the test's waits may last."""

import contextlib
import os
import subprocess

# Long enough for the sanitized program to start on a slow machine; a wait that runs out is a
# failure with the name of what never came, never a hang.
PATIENCE = 120


class DesktopSession:
    """Xvfb with one screen of `screen` ("WIDTHxHEIGHT"), named in DISPLAY for every process
    started after it; `close` ends every process started through `_start`, the newest first."""

    def __init__(self, screen):
        self.processes = []
        with self.closed_on_failure():
            self.display = self._start_x(screen)
        os.environ["DISPLAY"] = self.display

    @contextlib.contextmanager
    def closed_on_failure(self):
        """Ends every process started so far if what it holds fails, as a session that never
        comes up is not closed by its test: nothing is left holding the test's output open,
        which would keep CTest waiting until its own time limit."""
        try:
            yield
        except BaseException:
            self.close()
            raise

    def _start(self, command, **kwargs):
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    def _start_x(self, screen):
        # The server picks a free display and names it: parallel tests never collide. Without
        # -noreset the server resets as its last client leaves and refuses a client connecting
        # meanwhile: the program would fail to start whenever a helper's connection had just
        # closed.
        read_end, write_end = os.pipe()
        self._start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
             "-nolisten", "tcp", "-noreset"],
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

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
