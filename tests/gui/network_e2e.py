#!/usr/bin/env python3
"""The camera network and motion-area dialogs over the real client API
against a simulated camera, in a private network namespace.

    network_e2e.py <vy_camsim> <gui_network_e2e>

The dialog program finds the camera by a LAN refresh, sends fixed wired
addresses, scans (the camera answers with the networks of its --wifi file),
sends WPA2 settings with a password whose scrambled bytes hold ";" and "=",
and one motion area dragged on a 1280x720 picture. The camera must receive
"NetConfig" with bootproto "static" and the typed addresses, "700" with
safetype "wpa2" and its own password after unscrambling, and the 218/232
message with the area's corners.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, h264_clip, namespace_main, stop_all  # noqa: E402

WAIT = 60
MAC = "00:11:22:33:44:55"
TEXT_KEY = 0xA7  # the scrambler's text key, shared with the cameras
# ";" and "=" once scrambled.
PASSWORD = b"s3" + bytes([ord(";") ^ TEXT_KEY, ord("=") ^ TEXT_KEY]) + b"t"


class Latin1Process(Process):
    """A Process whose output may hold any byte (the scrambled password)."""

    def __init__(self, args):  # pylint: disable=super-init-not-called
        import queue
        import threading
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, encoding="latin-1", bufsize=1)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()


def bdecode(data, at=0):
    """One bencoded value of `data` (bytes) at `at`: (value, end)."""
    c = data[at:at + 1]
    if c == b"d":
        out, at = {}, at + 1
        while data[at:at + 1] != b"e":
            key, at = bdecode(data, at)
            out[key], at = bdecode(data, at)
        return out, at + 1
    if c == b"i":
        end = data.index(b"e", at)
        return int(data[at + 1:end]), end + 1
    colon = data.index(b":", at)
    n = int(data[at:colon])
    return data[colon + 1:colon + 1 + n], colon + 1 + n


def messages(cam):
    out = []
    for line in cam.seen:
        if line.startswith("COMMAND "):
            raw = line.split(" ", 3)[3].encode("latin-1")
            try:
                out.append(bdecode(raw)[0])
            except (ValueError, IndexError):
                pass
    return out


def find(cam, test):
    def hit(_line):
        return any(isinstance(m, dict) and test(m) for m in messages(cam))
    return cam.wait_for(hit, WAIT) is not None


def inside(camsim, program, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    wifi = os.path.join(workdir, "wifi.txt")
    with open(wifi, "w") as f:
        f.write("homenet AES WPA2PSK\nguest TKIP WEP\n")
    processes = []
    try:
        cam = Latin1Process([camsim, "--video", clip, "--devid", "camA", "--mac", MAC, "--announce-ms", "1000",
                             "--wifi", wifi])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        dialogs = Latin1Process([program, "camA", MAC, PASSWORD.hex()])
        processes.append(dialogs)
        done = dialogs.wait_for(lambda l: l in ("DONE", "FAIL") or l.startswith("FAIL "), 3 * WAIT)
        check(done == "DONE", "the dialogs run: %s" % dialogs.seen[-6:])
        check("LISTED homenet,guest" in dialogs.seen, "the scan lists the camera's networks: %s" % dialogs.seen)
        check(not any(l.startswith("WARN ") for l in dialogs.seen), "no warning: %s" % dialogs.seen)

        def wired(m):
            return (m.get(b"MainCmd") == b"NetConfig" and m.get(b"bootproto") == b"static" and
                    m.get(b"Ip") == b"10.0.0.9" and m.get(b"netmask") == b"255.0.0.0" and
                    m.get(b"netwet") == b"10.0.0.1" and m.get(b"dns0") == b"10.0.0.2" and
                    m.get(b"MacIP") == MAC.encode())
        check(find(cam, wired), "the camera gets the fixed addresses: %s" % messages(cam)[-3:])
        check(cam.wait_for(lambda l: l == "NETCHANGED NetConfig", WAIT) is not None, "the camera takes them")

        def wireless(m):
            scrambled = m.get(b"wifipassword", b"")
            return (m.get(b"MainCmd") == b"700" and m.get(b"safetype") == b"wpa2" and
                    m.get(b"wifisid") == b"homenet" and m.get(b"encrytype") == b"AES" and
                    bytes(b ^ TEXT_KEY for b in scrambled) == PASSWORD and m.get(b"bootproto") == b"dhcp")
        check(find(cam, wireless), "the camera gets WPA2 and its password: %s" % messages(cam)[-3:])
        check(cam.wait_for(lambda l: l == "NETCHANGED 700", WAIT) is not None, "the camera takes the WiFi change")

        def area(m):
            return (m.get(b"MainCmd") == b"218" and m.get(b"SubCmd") == b"232" and m.get(b"index") == b"1" and
                    m.get(b"pointX0") == b"1310740" and m.get(b"pointY0") == b"14286966" and
                    m.get(b"Sensitivity") == b"5")
        check(find(cam, area), "the camera gets the motion area: %s" % messages(cam)[-3:])
        return 0
    finally:
        stop_all(processes)


if __name__ == "__main__":
    sys.exit(namespace_main(__file__, inside, __doc__, 2, 600, env=LAN_ENV))
