#!/usr/bin/env python3
"""Checks the client's LAN presence announcement byte by byte, without the
project's code.

  presence_check.py PROBE          the frame the node hands its broadcast transport
  presence_check.py --wire PROBE   the datagram on the wire, caught in a private
                                   network namespace (exit 77: cannot run here)
"""
import os
import re
import socket
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import in_private_network, skip  # noqa: E402

ZONE = "CET-1"  # one hour east of UTC, no daylight saving: TIME must be 3600


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check_frame(frame, port):
    if len(frame) < 10:
        fail("frame of %d bytes" % len(frame))
    byte0, word, length, ident = struct.unpack_from("<BHHI", frame, 0)
    if byte0 != 0xB2:
        fail("head byte 0x%02X, want 0xB2 (version 2, level 0, type 11)" % byte0)
    if word != 0:
        fail("seq/forward/route word %d, want 0" % word)
    if length != len(frame):
        fail("head length %d, frame holds %d bytes" % (length, len(frame)))
    if ident != 0:
        fail("head id %d, want 0" % ident)
    text = frame[9:]
    if text[-1:] != b"\0" or b"\0" in text[:-1]:
        fail("text must end in exactly one NUL: %r" % text)
    statements = text[:-1].decode("ascii").split(";")
    if statements[-1] != "":
        fail("text must end with ';': %r" % text)
    pairs = [s.split("=", 1) for s in statements[:-1]]
    keys = [k for k, _ in pairs]
    want = ["TIME", "endTime", "MainCmd", "userType", "status", "Prot", "MacIP"]
    if keys != want:
        fail("keys %s, want %s" % (keys, want))
    values = dict(pairs)
    if values["TIME"] != "3600":
        fail("TIME=%s in zone %s" % (values["TIME"], ZONE))
    if abs(int(values["endTime"]) - time.time()) > 30:
        fail("endTime=%s is not now" % values["endTime"])
    for key, expected in (("MainCmd", "LocalData"), ("userType", "vyclient"), ("status", "1"),
                          ("Prot", str(port))):
        if values[key] != expected:
            fail("%s=%s, want %s" % (key, values[key], expected))
    if not re.fullmatch(r"[0-9]+\+[0-9]+", values["MacIP"]):
        fail("MacIP=%s is not two numbers joined by '+'" % values["MacIP"])
    print("ok:", text)


def probe(args):
    env = dict(os.environ, TZ=ZONE)
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=120)


def run_fake(prober):
    port = 43210
    result = probe([prober, "fake", str(port)])
    if result.returncode != 0:
        fail("probe failed: %s" % result.stderr)
    fields = dict(line.split("=", 1) for line in result.stdout.split())
    if fields["port"] != str(port):
        fail("probe reports port %s" % fields["port"])
    check_frame(bytes.fromhex(fields["frame"]), port)


def run_wire_inside(prober):
    # Only loopback exists here, so the broadcast cannot leave this namespace.
    for command in (["ip", "link", "set", "lo", "up"],
                    ["ip", "route", "add", "broadcast", "255.255.255.255", "dev", "lo", "table", "local"]):
        if subprocess.run(command, capture_output=True).returncode != 0:
            skip("cannot set up loopback broadcast: " + " ".join(command))
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.bind(("0.0.0.0", 2627))
    listener.settimeout(5)
    result = probe([prober, "wire"])
    if result.returncode != 0:
        fail("probe failed: %s" % result.stderr)
    port = int(dict(line.split("=", 1) for line in result.stdout.split())["port"])
    try:
        datagram, _ = listener.recvfrom(65536)
    except socket.timeout:
        fail("no announcement arrived on UDP port 2627")
    # Transport packet: u16 sequence 0, u16 red body (bit 0 aggregated,
    # bits 1-3 channel, bits 4-15 the total length), then the frame.
    seq, red = struct.unpack_from("<HH", datagram, 0)
    if seq != 0 or red & 0xF != 0 or red >> 4 != len(datagram):
        fail("transport prefix seq=%d red=0x%04X for %d bytes" % (seq, red, len(datagram)))
    check_frame(datagram[4:], port)


def main():
    args = sys.argv[1:]
    if args[:1] == ["--inside"]:
        run_wire_inside(args[1])
    elif args[:1] == ["--wire"]:
        sys.exit(in_private_network([sys.executable, os.path.abspath(__file__), "--inside", args[1]], 280))
    else:
        run_fake(args[0])


if __name__ == "__main__":
    main()
