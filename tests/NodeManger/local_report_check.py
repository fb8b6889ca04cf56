#!/usr/bin/env python3
"""Checks the WAN node's local-address report against what the system says,
without the project's code: in a private network namespace with a known set
of interfaces, the addresses the node read must be those `ip` lists as up
(loopback left out), and the router message it sent must carry them in
order with the right private-address flags.

  local_report_check.py PROBE    (exit 77: no namespace can be made here)
"""
import ipaddress
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import in_private_network, skip  # noqa: E402

PRIVATE = [ipaddress.ip_network(n) for n in ("10.0.0.0/8", "172.16.0.0/16", "192.168.0.0/16")]
# (interface, address, up): one interface up with three addresses, one down.
SETUP = [
    ["ip", "link", "set", "lo", "up"],
    ["ip", "link", "add", "v0", "type", "veth", "peer", "name", "v1"],
    ["ip", "addr", "add", "192.168.0.7/24", "dev", "v0"],
    ["ip", "addr", "add", "10.1.2.3/8", "dev", "v0"],
    ["ip", "addr", "add", "172.20.0.1/16", "dev", "v0"],
    ["ip", "addr", "add", "172.16.1.1/16", "dev", "v1"],
    ["ip", "link", "set", "v0", "up"],
]
WANT = ["192.168.0.7", "10.1.2.3", "172.20.0.1"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def bdecode_dict(data):
    """The entries of one bencoded dictionary of strings, in order."""
    if data[:1] != b"d" or data[-1:] != b"e":
        fail("not a dictionary: %r" % data)
    pos, entries = 1, []
    while data[pos:pos + 1] != b"e":
        item = []
        for _ in range(2):
            colon = data.index(b":", pos)
            size = int(data[pos:colon])
            item.append(data[colon + 1:colon + 1 + size].decode("ascii"))
            pos = colon + 1 + size
        entries.append(tuple(item))
    if pos != len(data) - 1:
        fail("bytes after the dictionary")
    return entries


def system_addresses():
    out = subprocess.run(["ip", "-o", "-4", "addr", "show", "up"], capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        fields = line.split()
        if fields[1] != "lo":
            found.append(fields[3].split("/")[0])
    return found


def inside(prober):
    for command in SETUP:
        if subprocess.run(command, capture_output=True).returncode != 0:
            skip("cannot set up interfaces: " + " ".join(command))
    result = subprocess.run([prober], capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        fail("probe failed: %s" % result.stderr)
    fields = dict(line.split("=", 1) for line in result.stdout.split())
    addresses = fields["addresses"].split(",") if fields["addresses"] else []
    if addresses != system_addresses() or addresses != WANT:
        fail("addresses %s; ip lists %s; want %s" % (addresses, system_addresses(), WANT))
    report = bytes.fromhex(fields["report"])
    if report[:2] != b"\x65\x00":
        fail("router code %r, want 101" % report[:2])
    port = fields["port"]
    want = []
    for n, address in enumerate(WANT):
        lan = any(ipaddress.ip_address(address) in net for net in PRIVATE)
        want += [("LOCALIP_%d" % n, address), ("LANIP_%d" % n, "1" if lan else "0"),
                 ("LOCALPORT_%d" % n, port), ("LOCALPOTO_%d" % n, "14"), ("EPID_%d" % n, "1")]
    want += [("VYID", "70000"), ("MainCmd", "16"), ("LOCALCNT", str(len(WANT)))]
    got = bdecode_dict(report[2:])
    if got != want:
        fail("report %s\nwant %s" % (got, want))
    print("ok:", report[2:].decode("ascii"))


def main():
    if sys.argv[1:2] == ["--inside"]:
        inside(sys.argv[2])
        return
    sys.exit(in_private_network([sys.executable, os.path.abspath(__file__), "--inside", sys.argv[1]], 280))


if __name__ == "__main__":
    main()
