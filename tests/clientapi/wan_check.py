#!/usr/bin/env python3
"""The client library against the test server as account server, router and
monitor service, over the real WAN transports.

    wan_check.py <vy_wanserver> <vy_camsim> <clientapi_client_node> <device list>

Inside a private network namespace (only its loopback): the client logs in
(code 0), registers with the monitor service (101 "1") and lists the
account's devices (one code-102 text per item, exact for the fixture's
group and device).

Exit 77 (skipped) without a private network namespace.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import SKIP, Process, bdecode, check, skip, start_router  # noqa: E402

WAIT = 60
HOST = "127.0.0.1"
MONITOR = 4001

GROUP_TEXT = "formid%equal%3%comma%parendid%equal%1%comma%formanme%equal%Garden%comma%type%equal%1"
GROUP = "WAN 102 %s %d" % (GROUP_TEXT, len(GROUP_TEXT))
DEVICE = ("WAN 102 DevFlag%equal%H264_1%comma%formid%equal%3%comma%alias%equal%cam1%comma%devid%equal%cam1"
          "%comma%Count%equal%1%comma%type%equal%2%comma%audio%equal%PCM%comma%admin%equal%0%comma%status%equal%1"
          "%comma%popedom%equal%3 2")


def monitor(server, main_cmd, seconds=WAIT):
    """The next request (decoded) that reached the monitor service with this MainCmd: (node, text)."""
    line = server.wait_for(lambda l: l.startswith("MONITOR ") and bdecode(l.split(" ", 2)[2]).get("MainCmd")
                           == str(main_cmd), seconds)
    if not line:
        return None, None
    server.seen.remove(line)
    _, node, text = line.split(" ", 2)
    return int(node), bdecode(text)


def inside(server_bin, camsim, client_bin, devices, workdir):
    server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5",
                              "--service", "337:%d:RAZUVUdurod" % MONITOR, "--device-list", devices])
    processes = [server]
    try:
        client = Process([client_bin])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        client.send("login alice secret %s" % HOST)
        check(client.wait_for(lambda l: l == "WAN 0 (null) 0", WAIT) is not None, "the login is accepted")
        login = server.wait_for(lambda l: l.startswith("LOGIN "), WAIT)
        client_id = int(login.split()[1])

        client.send("wan-register")
        check(client.wait_for(lambda l: l == "WAN 101 1 0", WAIT) is not None, "registered: 101 \"1\"")
        node, request = monitor(server, 101)
        check(node == client_id and request.get("id", "").endswith("$alice"),
              "the registration carries the login id: %s" % request)

        client.send("wan-list")
        check(client.wait_for(lambda l: l == GROUP, WAIT) is not None, "the group item: %s" % client.seen[-3:])
        check(client.wait_for(lambda l: l == DEVICE, WAIT) is not None, "the device item: %s" % client.seen[-3:])
        node, request = monitor(server, 104)
        check(request == {"MainCmd": "104", "parendid": "1", "Flag": "1", "id": request.get("id", "")}
              and request["id"].endswith("$alice"), "the list request: %s" % request)
        check(len([l for l in client.seen if l.startswith("WAN 102 ")]) == 2, "one text per item")

        client.send("quit")
        check(client.wait_for(lambda l: l == "BYE", WAIT) is not None, "the client stops")
        return 0
    finally:
        for p in processes:
            p.send("quit")
        for p in processes:
            p.stop()


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--inside":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=False)
        with tempfile.TemporaryDirectory() as workdir:
            return inside(*sys.argv[2:], workdir)
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    # The client also runs its LAN side: keep its broadcast on loopback.
    env = dict(os.environ, VY_LAN_BCAST_ADDR="127.255.255.255", VY_LAN_BCAST_RECV_PORT="2726",
               VY_LAN_BCAST_SEND_PORT="2726")
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
    try:
        result = subprocess.run(unshare + [sys.executable, os.path.abspath(__file__), "--inside"] + sys.argv[1:],
                                env=env, timeout=560)
    except FileNotFoundError:
        skip("unshare is not installed")
    if result.returncode not in (0, 1, SKIP):
        skip("no private network namespace (unshare exit %d)" % result.returncode)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
