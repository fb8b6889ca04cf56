#!/usr/bin/env python3
"""A pipe relayed through a middle node, over real sockets on loopback.

    pipe_relay_check.py <vy_wanserver> <meshrelay_peer_node>

Inside a private network namespace (only its loopback): the test server as
the router, and three client nodes in processes of their own, the
destination D, the relay R and the source S, each linked to the server with
the default plan. The router links R to D and S to R (command 9, at the
addresses the nodes' STUN reports name), lays the route D (1), R (2),
S (3) with one command 5 to D, and waits for S's report 20. Then it tells S
that the pipe runs (command 7), S writes 10 MB of random bytes into the
pipe as video frames, and D's copy must be byte-identical. Command 8 at D
ends with status 14.

Exit 77 (skipped) without a private network namespace.
"""
import filecmp
import os
import sys
import time

from overlay_harness import Process, Router, check, link, namespace_main, start_router, stun_reported

HOST = "127.0.0.1"
PIPE = 4242
ROUTE = 1
SIZE = 10 * 1024 * 1024


def node_ids(router, count, seconds):
    """The ids of the first `count` logins, in login order."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and len(router.logins()) < count:
        router.pump(0.2)
    order = [int(line.split()[1]) for line in router.server.seen if line.startswith("LOGIN ")]
    return order[:count]


def inside(server_bin, node_bin, workdir):
    server, port = start_router([server_bin, "--host", HOST, "--port", "0", "--id", "5"])
    processes = [server]
    try:
        router = Router(server)
        sent_file = os.path.join(workdir, "sent")
        got_file = os.path.join(workdir, "received")
        with open(sent_file, "wb") as out:
            out.write(os.urandom(SIZE))

        # One at a time, so that login order tells the ids apart.
        nodes = {}
        for name in ("dst", "relay", "src"):
            extra = ["--save", got_file] if name == "dst" else []
            nodes[name] = Process([node_bin, HOST, port, name] + extra)
            processes.append(nodes[name])
            check(nodes[name].wait_for(lambda line: line == "STATUS 9", 120) is not None, name + " links to the server")
            check(len(node_ids(router, len(nodes), 60)) == len(nodes), name + " logs in")
        d, r, s = node_ids(router, 3, 1)
        stun_reported(router, (d, r), 60)

        check(link(router, r, d), "the relay links to the destination")
        check(link(router, s, r), "the source links to the relay")

        router.order(d, [("MainCmd", 5), ("VYSIZE", 3), ("VYID1", d), ("VYID2", r), ("VYID3", s), ("Pos", 1),
                         ("PIPEID", PIPE), ("DSTVYID", d), ("VYID", s), ("ROUNTID", ROUTE)])
        added = router.wait_report(s, 20, 60)
        check(added == {"VYID": str(s), "PIPEID": str(PIPE), "DSTVYID": str(d), "ROUNTID": str(ROUTE),
                        "MainCmd": "20"}, "the source reports the route: %s" % added)
        check(not router.reports(d, 21) and not router.reports(r, 21) and not router.reports(d, 20)
              and not router.reports(r, 20), "only the source reports")

        router.order(s, [("MainCmd", 7), ("PIPEID", PIPE)])
        check(nodes["src"].wait_for(lambda line: line == "STATUS 13 %d" % PIPE, 60) is not None,
              "the source is told the pipe runs")
        started = time.monotonic()
        nodes["src"].send("send %d %s" % (PIPE, sent_file))
        check(nodes["src"].wait_for(lambda line: line == "SENT %d" % SIZE, 1400) is not None, "the source wrote it all")
        # As long as bytes keep coming: on two starved cores 5 MB took over 300 s.
        have, moved = 0, time.monotonic()
        while os.path.getsize(got_file) < SIZE and time.monotonic() - moved < 120:
            if os.path.getsize(got_file) != have:
                have, moved = os.path.getsize(got_file), time.monotonic()
            time.sleep(0.1)
        print("10 MB through the relay in %.1f s" % (time.monotonic() - started))
        check(os.path.getsize(got_file) == SIZE, "the destination got %d bytes, none for 120 s" %
              os.path.getsize(got_file))
        check(filecmp.cmp(sent_file, got_file, shallow=False), "byte-identical")

        router.order(d, [("MainCmd", 8), ("PIPEID", PIPE), ("VYID", d), ("DSTVYID", d), ("NEXTID", 0),
                         ("ROUNTID", ROUTE)])
        check(nodes["dst"].wait_for(lambda line: line == "STATUS 14", 60) is not None, "command 8 ends with 14")
        return 0
    finally:
        for process in processes:
            process.stop()


def main():
    return namespace_main(__file__, inside, __doc__, 2, 1700)


if __name__ == "__main__":
    sys.exit(main())
