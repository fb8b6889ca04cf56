#!/usr/bin/env python3
"""Sessions between processes over the real LAN transports.

    session_check.py <vy_camsim> <framework_session_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255 on one port): simulated cameras serving an
ffmpeg-made H.264 clip and client nodes dialling it into file sinks. Each
sink file must equal the clip (md5sum). Covered: one whole session with its
hang-up; two sessions of one client on one pipe; two clients on one pipe
(their camera announcing itself all the while); a
client that ignores "SessionCreate" gets the camera's time-out; a rogue
node's chain request and its "SessionDelete" for another client's session
change nothing; a camera at VERSION 60 gets the request in compact form.

Only the nodes open LAN links, as a client does: every node starts, and
announces itself, before the first camera, and never again; the cameras
announce themselves every few hundred milliseconds, on which a node whose
link attempt ran out tries again. (Two nodes that open links to each other
at once can replace the first link by the second, which ends its sessions.)
A failure prints what every program said.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, bdecode, check, h264_clip, namespace_main, stop_all  # noqa: E402

WAIT = 60
ANNOUNCE_MS = 300


def md5(path):
    out = subprocess.run(["md5sum", path], capture_output=True, text=True, check=True).stdout
    return out.split()[0]


def wait_size(path, size, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            return True
        time.sleep(0.1)
    return False


def peer_id(process, devid):
    """The local id under which `process` knows the node announcing `devid`."""
    line = process.wait_for(lambda l: l.startswith("PEER ") and bdecode(l.split(" ", 2)[2]).get("devid") == devid,
                            WAIT)
    return int(line.split()[1]) if line else None


def dial(node, peer, label):
    """Dials once the LAN link to the peer takes it (the node tries the link
    on each of the camera's presences); the session id."""
    deadline = time.monotonic() + WAIT
    mine = lambda l: l.startswith("DIAL %s " % label)
    while True:
        node.seen = [l for l in node.seen if not mine(l)]
        node.send("dial %d %s" % (peer, label))
        line = node.wait_for(mine, WAIT)
        ok = line is not None and line.split()[3] == "0"
        if ok or time.monotonic() > deadline:
            break
        time.sleep(0.5)
    if not ok:
        print("\n".join(node.seen[-20:]))
    check(ok, "%s: the dial is sent" % label)
    return line.split()[2]


def created(node, sid):
    """The "SessionCreate" the node received for sid."""
    line = node.wait_for(lambda l: l.startswith("MSG ") and "SessionCreate" in l and sid in l, WAIT)
    return bdecode(line.split(" ", 3)[3]) if line else None


def inside(camsim, node_bin, workdir):
    clip = h264_clip(workdir, "320x240", "2")
    if clip is None:
        return SKIP
    size, want = os.path.getsize(clip), md5(clip)
    out = os.path.join(workdir, "out")
    os.makedirs(out)
    processes = []
    everyone = []

    def start(args, ready="READY"):
        p = Process(args)
        processes.append(p)
        everyone.append(p)
        check(p.wait_for(lambda l: l.startswith(ready), WAIT) is not None, "%s starts" % " ".join(args[1:3]))
        return p

    def camera(devid, *extra):
        extra = list(extra) if "--announce-ms" in extra else ["--announce-ms", str(ANNOUNCE_MS)] + list(extra)
        return start([camsim, "--log", "--video", clip, "--devid", devid] + extra)

    def node(devid, *extra):
        return start([node_bin, "--log", "--out", out, "--devid", devid] + list(extra))

    def finish(p):
        p.send("quit")
        p.stop()
        processes.remove(p)

    def complete(label):
        path = os.path.join(out, label)
        check(wait_size(path, size) and md5(path) == want, "%s: the sink file equals the clip" % label)

    try:
        # The nodes first: the rogue sees every later one, no one sees it.
        rogue = node("ROGUE")
        n1 = node("NODE1")
        n2 = node("NODE2")
        n3 = node("NODE3", "--ignore-create")

        # One session, start to end.
        cam = camera("CAM1")
        c1 = peer_id(n1, "CAM1")
        check(c1 is not None, "node 1 sees the camera")
        sid = dial(n1, c1, "a")
        answer = created(n1, sid)
        check(answer is not None and answer.get("ftN0") == "net.0" and int(answer.get("FD0", 0)) >= 1024,
              "the camera answers SessionCreate with its pipe: %s" % answer)
        pipe = answer["FD0"]
        start_line = cam.wait_for(lambda l: l.startswith("MSG ") and "SessionStart" in l and sid in l, WAIT)
        started = bdecode(start_line.split(" ", 3)[3]) if start_line else {}
        check(started.get("ftN1") == "net." + pipe and started.get("FD1") == pipe,
              "node 1's root is named after the pipe: %s" % started)
        complete("a")
        n1.send("hangup " + sid)
        leaving = cam.wait_for(lambda l: l.startswith("EVENT ") and "Status=Leaving" in l and sid in l, WAIT)
        check(leaving is not None, "the hang-up reaches the camera's source")
        check(cam.wait_for(lambda l: l.startswith("CLOSE "), WAIT) is not None, "the camera closes its source")
        check(n1.wait_for(lambda l: l.startswith("CLOSE "), WAIT) is not None, "node 1 closes its sink")

        # The rogue's chain request to node 1 (no policy there) builds nothing.
        r_n1 = peer_id(rogue, "NODE1")
        check(r_n1 is not None, "the rogue sees node 1")
        rogue.send("send %d 100 MainCmd=VY_RES_REQ;AsCode=337;sidN=R1;ftN0=TestSink.TestSink;opN0=r1;"
                   "ftN1=TestSink.TestSink;opN1=r2;" % r_n1)
        check(n1.wait_for(lambda l: l.startswith("MSG ") and "sidN=R1" in l, WAIT) is not None,
              "node 1 receives the rogue's request")
        rogue.send("send %d 100 MainCmd=Nothing;sidN=R2;" % r_n1)  # taken after the request
        check(n1.wait_for(lambda l: l.startswith("MSG ") and "sidN=R2" in l, WAIT) is not None,
              "node 1 receives the rogue's next message")
        n1.send("has R1")
        check(n1.wait_for(lambda l: l.startswith("HAS R1 "), WAIT) == "HAS R1 0", "and builds nothing")
        check(not any(l.startswith("OPEN ") and " r" in l for l in n1.seen), "no sink opened for the rogue")
        finish(cam)

        # Two sessions of one client share the pipe; the rogue's SessionDelete
        # for the first is dropped (the source waits for both to start).
        cam = camera("CAM2", "--wait-starts", "2")
        c2 = peer_id(n1, "CAM2")
        r_c2 = peer_id(rogue, "CAM2")
        check(c2 is not None and r_c2 is not None, "node 1 and the rogue see camera 2")
        s1 = dial(n1, c2, "b1")
        first = created(n1, s1)
        check(cam.wait_for(lambda l: l.startswith("EVENT ") and "MainCmd=24;" in l, WAIT) is not None,
              "the first session starts")
        rogue.send("send %d 100 sidN=%s;MainCmd=SessionDelete;coz=;" % (r_c2, s1))
        check(cam.wait_for(lambda l: l.startswith("MSG ") and "SessionDelete" in l and s1 in l, WAIT) is not None,
              "the camera receives the rogue's SessionDelete")
        s2 = dial(n1, c2, "b2")
        second = created(n1, s2)
        check(first and second and first.get("FD0") == second.get("FD0"), "the second session reuses the pipe")
        complete("b1")
        complete("b2")
        finish(cam)

        # Two clients on one source: each gets its own per-peer node. The
        # camera announces itself every 20 ms as well: a refresh must not drop
        # the session messages waiting behind it.
        cam = camera("CAM3", "--wait-starts", "2", "--announce-ms", "20")
        c3a, c3b = peer_id(n1, "CAM3"), peer_id(n2, "CAM3")
        check(c3a is not None and c3b is not None, "both clients see camera 3")
        ca = created(n1, dial(n1, c3a, "c1"))
        cb = created(n2, dial(n2, c3b, "c2"))
        check(ca and cb and ca.get("FD0") == cb.get("FD0"), "both hang below the same pipe")
        complete("c1")
        complete("c2")
        finish(cam)

        # A client that ignores SessionCreate: the camera's check fires.
        cam = camera("CAM4", "--check-ms", "1500")
        c4 = peer_id(n3, "CAM4")
        check(c4 is not None, "node 3 sees camera 4")
        sid = dial(n3, c4, "d")
        fail = "MainCmd=RUN_FAIL;sidN=%s;coz=Time out;" % sid
        check(n3.wait_for(lambda l: l == "MSG %d 337 %s" % (c4, fail), WAIT) is not None,
              "the camera answers " + fail)
        check(cam.wait_for(lambda l: l.startswith("CLOSE "), WAIT) is not None, "and closes its source")
        finish(cam)

        # A camera at VERSION 60 reads only the compact form.
        cam = camera("CAM60", "--version", "60")
        c60 = peer_id(n1, "CAM60")
        check(c60 is not None, "node 1 sees camera 60")
        # The presence line is printed before session control files the peer.
        deadline = time.monotonic() + WAIT
        while True:
            n1.seen = [l for l in n1.seen if not l.startswith("LOWV ")]
            n1.send("lowv %d" % c60)
            lowv = n1.wait_for(lambda l: l.startswith("LOWV %d " % c60), WAIT)
            if lowv == "LOWV %d 1" % c60 or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        check(lowv == "LOWV %d 1" % c60, "node 1 files camera 60 as compact-form only")
        sid = dial(n1, c60, "v60")
        req = cam.wait_for(lambda l: l.startswith("MSG ") and "VY_RES_REQ" in l and sid in l, WAIT)
        check(req is not None and not req.split(" ", 3)[3].startswith("d") and "MainCmd=VY_RES_REQ;" in req,
              "the request arrives in compact form: %s" % req)
        complete("v60")
        return 0
    except SystemExit:
        # Everything the programs said but the sinks' progress: a message
        # dropped below the application, or a link lost, leaves its trace here.
        for p in everyone:
            p.wait_for(lambda l: False, 0.5)
            name = p.proc.args[p.proc.args.index("--devid") + 1]
            for l in p.seen:
                if not l.startswith("SINK "):
                    print("%s: %s" % (name, l))
        raise
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
