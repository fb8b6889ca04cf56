#!/usr/bin/env python3
"""Peer connections ordered by the router, between network namespaces.

    nat_check.py <vy_wanserver> <meshrelay_peer_node>

Namespaces made here (and removed at the end):

    alice  10.10.1.2 --+                            +-- 192.0.2.2  bob
                       |-- nat: priv 10.10.1.1      |
    carol  10.10.1.3 --+        pub  192.0.2.1 -----+-- 192.0.2.3  server

"nat" forwards between its two bridges and masquerades what leaves the
private side (iptables MASQUERADE), so the server and bob see alice and
carol as 192.0.2.1. The test server is the router (and the STUN server).

1. Through the NAT: the router tells alice to send NAT tries towards bob
   (command 28), and bob to connect to alice's public addresses (command 9).
   Bob's report of the link (router report 11) must name alice's public
   address.
2. Without NAT between them: the router tells carol to connect to alice
   over her LAN address and her public address (command 9). The direct
   candidate wins: carol's report 11 names alice's LAN address.

Exit 77 (skipped) without root, network namespaces or iptables' NAT.
"""
import os
import subprocess
import sys
import time

from overlay_harness import Process, Router, check, connect_order, public_addresses, skip, start_router

PUBLIC = "192.0.2.1"
SERVER = "192.0.2.3"
ALICE = "10.10.1.2"


class Network:
    def __init__(self):
        tag = str(os.getpid())
        self.ns = {name: "vy%s%s" % (name[:3], tag) for name in ("alice", "carol", "nat", "bob", "server")}
        self.made = []

    def exec_in(self, ns):
        return ["ip", "netns", "exec", self.ns[ns]]

    def ip(self, *args, ns=None, check=True):
        command = (self.exec_in(ns) if ns else []) + list(args)
        return subprocess.run(command, check=check, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def up(self):
        for name in self.ns.values():
            subprocess.run(["ip", "netns", "add", name], check=True)
            self.made.append(name)
        for name in self.ns:
            self.ip("ip", "link", "set", "lo", "up", ns=name)
        nat = self.ns["nat"]
        self.ip("ip", "link", "add", "priv", "type", "bridge", ns="nat")
        self.ip("ip", "link", "add", "pub", "type", "bridge", ns="nat")
        wiring = [("alice", "a0", "priv", ALICE), ("carol", "c0", "priv", "10.10.1.3"),
                  ("bob", "b0", "pub", "192.0.2.2"), ("server", "s0", "pub", SERVER)]
        for name, inside, bridge, address in wiring:
            port = "p" + inside[0]
            self.ip("ip", "link", "add", inside, "netns", self.ns[name], "type", "veth", "peer", "name", port,
                    "netns", nat)
            self.ip("ip", "link", "set", port, "master", bridge, "up", ns="nat")
            self.ip("ip", "addr", "add", address + "/24", "dev", inside, ns=name)
            self.ip("ip", "link", "set", inside, "up", ns=name)
        self.ip("ip", "addr", "add", "10.10.1.1/24", "dev", "priv", ns="nat")
        self.ip("ip", "addr", "add", PUBLIC + "/24", "dev", "pub", ns="nat")
        self.ip("ip", "link", "set", "priv", "up", ns="nat")
        self.ip("ip", "link", "set", "pub", "up", ns="nat")
        self.ip("sysctl", "-qw", "net.ipv4.ip_forward=1", ns="nat")
        for name in ("alice", "carol"):
            self.ip("ip", "route", "add", "default", "via", "10.10.1.1", ns=name)

    def masquerade(self):
        return self.ip("iptables", "-t", "nat", "-A", "POSTROUTING", "-s", "10.10.1.0/24", "-o", "pub",
                       "-j", "MASQUERADE", ns="nat", check=False).returncode == 0

    def down(self):
        for name in self.made:
            subprocess.run(["ip", "netns", "del", name], stderr=subprocess.DEVNULL)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    server_bin, node_bin = sys.argv[1:]
    if os.geteuid() != 0:
        skip("network namespaces and iptables need root")
    network = Network()
    processes = []
    try:
        try:
            network.up()
        except (subprocess.CalledProcessError, FileNotFoundError) as error:
            skip("cannot build the namespaces: %s" % error)
        if not network.masquerade():
            skip("iptables cannot masquerade in a namespace here")

        server, port = start_router(network.exec_in("server") + [server_bin, "--host", SERVER, "--port", "0",
                                                                   "--id", "5"])
        processes.append(server)
        router = Router(server)
        nodes = {}
        for name in ("alice", "bob", "carol"):
            nodes[name] = Process(network.exec_in(name) + [node_bin, SERVER, port, name])
            processes.append(nodes[name])
        for name, node in nodes.items():
            check(node.wait_for(lambda line: line == "STATUS 9", 120) is not None, name + " links to the server")

        # Who is who: bob logs in from his own address; alice and carol both
        # come through the NAT and are told apart by their address reports (16).
        deadline = time.monotonic() + 60
        ids = {}
        while time.monotonic() < deadline and len(ids) < 3:
            router.pump(1)
            for node, (ip, _) in router.logins().items():
                if ip == "192.0.2.2":
                    ids["bob"] = node
                for text in router.reports(node, 16):
                    if text.get("LOCALIP_0") == ALICE:
                        ids["alice"] = node
                    elif text.get("LOCALIP_0") == "10.10.1.3":
                        ids["carol"] = node
        check(len(ids) == 3, "three logins and their address reports: %s" % ids)
        check(router.logins()[ids["alice"]][0] == PUBLIC, "the server sees alice through the NAT")

        # Public addresses of the endpoints not linked to the server, from STUN.
        for name in ("alice", "bob"):
            check(router.wait_report(ids[name], 15, 60) is not None, name + " reports a public address (STUN)")
        router.pump(1)  # the other endpoints' answers
        alice_public = public_addresses(router, ids["alice"])
        bob_public = public_addresses(router, ids["bob"])
        check(all(ip == PUBLIC for ip, _ in alice_public), "alice's endpoints are mapped to %s" % PUBLIC)

        # 1. Through the NAT: alice punches towards bob, bob connects to alice.
        tries = [("MainCmd", 28), ("VYID", ids["alice"]), ("DSTVYID", ids["bob"]), ("LOCALCNT", len(bob_public))]
        for i, (ip, p) in enumerate(bob_public):
            tries += [("NATIP_%d" % i, ip), ("NATPORT_%d" % i, p)]
        router.order(ids["alice"], tries)
        time.sleep(0.5)
        router.order(ids["bob"], connect_order(ids["alice"], alice_public))
        linked = router.wait_report(ids["bob"], 11, 45, lambda text: text.get("DSTVYID") == str(ids["alice"]))
        check(linked is not None, "bob reports the link to alice")
        check(linked.get("Ip") == PUBLIC and linked.get("ConLan") == "0",
              "bob reached alice at her public address: %s" % linked)

        # 2. No NAT between carol and alice: the LAN address listed first wins.
        report = router.reports(ids["alice"], 16)[0]
        lan = (report["LOCALIP_0"], int(report["LOCALPORT_0"]))
        router.order(ids["carol"], connect_order(ids["alice"], [lan] + alice_public))
        linked = router.wait_report(ids["carol"], 11, 45, lambda text: text.get("DSTVYID") == str(ids["alice"]))
        check(linked is not None, "carol reports the link to alice")
        check(linked.get("Ip") == ALICE and linked.get("ConLan") == "1",
              "carol reached alice directly: %s" % linked)
        return 0
    finally:
        for process in processes:
            process.stop()
        network.down()


if __name__ == "__main__":
    sys.exit(main())
