"""A test's X server takes every client, also one connecting just as the server's last other
client leaves: a program started then must not fail to start."""

import socket
import struct
import sys
import threading

from checks import check, verdict
from desktop_session import DesktopSession

# Rounds of one client leaving while another connects; a server that resets as its last client
# leaves refused about one in ten such clients.
ROUNDS = 400


def connects(display):
    """Whether the X server at `display` accepts a client: the connection setup's first byte is
    1 for success, 0 for a refusal; a closed connection is a refusal too."""
    number = display.lstrip(":")
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        client.connect("/tmp/.X11-unix/X" + number)
        # Byte order, protocol 11.0, no authorization.
        client.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        answer = client.recv(1)
        return answer == b"\x01"
    except OSError:
        return False
    finally:
        client.close()


def main():
    session = DesktopSession("320x240")
    try:
        refused = [0]

        def leave_and_connect():
            for _ in range(ROUNDS):
                if not connects(session.display):
                    refused[0] += 1

        others = [threading.Thread(target=leave_and_connect) for _ in range(2)]
        for other in others:
            other.start()
        for other in others:
            other.join()
        check(refused[0] == 0,
              "%d of %d clients refused while another client left" % (refused[0], 2 * ROUNDS))
    finally:
        session.close()
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
