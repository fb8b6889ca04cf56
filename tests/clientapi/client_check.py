#!/usr/bin/env python3
"""The client library against simulated cameras over the real LAN transports.

    client_check.py <vy_camsim> <clientapi_client_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255 on one port): a refresh discovers a camera with
its codec names, a WiFi scan lists the camera's networks, an alarm reaches
the client, a camera at VERSION 60 is discovered and answers the same way,
a camera going offline is not reported, and nothing the client prints holds
the password given to its login.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import queue
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, h264_clip, namespace_main, stop_all  # noqa: E402

WAIT = 60
PASSWORD = "S3cretPw-77"
WIFI_LIST = "WIFI sid=camnet;enc=AES;stype=WPA2PSK:sid=guest;enc=;stype=none: 2"


class Client(Process):
    """The client node, its standard error kept in a file."""

    def __init__(self, args, stderr_path):
        self.stderr = open(stderr_path, "w")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                     text=True, bufsize=1)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()


def until(node, command, test, also=None):
    """Sends command (and `also` to the other process) until a line passes test."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        node.send(command) if also is None else also[0].send(also[1])
        line = node.wait_for(test, 1.0)
        if line:
            return line
    return None


def inside(camsim, client_bin, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    processes = []
    try:
        cam = Process([camsim, "--video", clip, "--devid", "cam1", "--user-type", "313", "--announce-ms", "1000"])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        err_path = os.path.join(workdir, "client.err")
        client = Client([client_bin], err_path)
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")

        found = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV cam1 H264_1 \d+ 1 1 PCM", l) is not None)
        check(found is not None, "a refresh discovers the camera: %s" % client.seen[-5:])

        handle = found.split()[3]
        got = until(client, "wifi-scan 00:11:22:33:44:55 " + handle, lambda l: l == WIFI_LIST)
        check(got is not None, "a WiFi scan lists the camera's networks: %s %s" % (client.seen[-4:], cam.seen[-4:]))
        check(client.wait_for(lambda l: l == "WIFI (null) 0", WAIT) is not None, "the list is closed")

        check(until(client, None, lambda l: l == "ALARM 302 cam1 0 0", also=(cam, "alarm")) is not None,
              "the camera's alarm reaches the client")

        old = Process([camsim, "--video", clip, "--devid", "cam60", "--version", "60", "--announce-ms", "1000"])
        processes.append(old)
        check(old.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the old camera starts")
        found = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV cam60 H264 \d+ 1 1 G726", l) is not None)
        check(found is not None, "a refresh discovers the camera at VERSION 60")
        client.seen = [l for l in client.seen if not l.startswith("WIFI ")]
        got = until(client, "wifi-scan 00:11:22:33:44:55 " + found.split()[3], lambda l: l == WIFI_LIST)
        check(got is not None and old.wait_for(lambda l: l.startswith("WIFISCAN "), WAIT) is not None,
              "the old camera answers the WiFi scan")
        check(until(client, None, lambda l: l == "ALARM 302 cam60 0 0", also=(old, "alarm")) is not None,
              "the old camera's alarm reaches the client")

        cam.send("offline")
        check(cam.wait_for(lambda l: l == "OFFLINE", WAIT) is not None, "the camera goes offline")
        client.seen = []
        check(until(client, "refresh", lambda l: l == "PRESENCE cam1 0") is not None,
              "the offline presence arrives")
        client.send("quit")
        check(client.wait_for(lambda l: l == "BYE", WAIT) is not None, "the client stops")
        check(not any(re.fullmatch(r"LANDEV cam1 \S+ \d+ \d+ 0 \S+", l) for l in client.seen),
              "the offline camera is not reported")

        client2 = Client([client_bin], err_path + "2")
        processes.append(client2)
        check(client2.wait_for(lambda l: l == "READY", WAIT) is not None, "a second client starts")
        client2.send("login alice %s 127.0.0.1" % PASSWORD)
        check(client2.wait_for(lambda l: l == "RESULT login 1", WAIT) is not None, "the login starts")
        time.sleep(2)
        client2.send("logout")
        client2.wait_for(lambda l: l.startswith("RESULT logout"), WAIT)
        client2.send("quit")
        check(client2.wait_for(lambda l: l == "BYE", WAIT) is not None, "the second client stops")
        client2.stop()
        processes.remove(client2)
        client2.stderr.close()
        client.stderr.close()
        printed = "\n".join(client.seen + client2.seen)
        for path in (err_path, err_path + "2"):
            printed += open(path, errors="replace").read()
        check(PASSWORD not in printed, "no password in what the client printed")
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
