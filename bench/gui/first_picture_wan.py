#!/usr/bin/env python3
"""Time to the first picture through the test server's pipe.

    first_picture_wan.py <vy_wanserver> <vy_camsim> <gui_first_picture_bench> <device list> [openings]

In a private network namespace (only its loopback): the test server is
account server, router and monitor service; the simulated camera logs in
(--wan) and is linked to the client, which is the benchmark program with one
real tile (--wan-client). Each opening is what a double-click on a WAN camera
sets off: the client's invite (the tile bound to the call at once), the
server's grant, the pipe from the camera to the client laid by the router
(played here), "SessionCreate" for it, and the camera writing its clip into
the pipe from the key frame on (KEYOUT). The client reports when its first
picture was decoded and painted, on the same clock. Then the call is closed.
Every opening runs on the same programs and logins, with a pipe of its own.

The median and worst of each span are printed, as first_picture_bench prints
them on the LAN. The router's part is this script, so invite -> key counts
Python's turns; key -> painted is the figure to read.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "MeshRelay"))
from overlay_harness import (LAN_ENV, SKIP, Process, bdecode, bencode, check, namespace_main,  # noqa: E402
                             start_router, stop_all, wan_camera)

WAIT = 60
HOST = "127.0.0.1"
MONITOR = 4001
ROUTE = 1
LOST = 15


def monitor(server, main_cmd, seconds=WAIT):
    line = server.wait_for(lambda l: l.startswith("MONITOR ") and bdecode(l.split(" ", 2)[2]).get("MainCmd")
                           == str(main_cmd), seconds)
    if line:
        server.seen.remove(line)
    return line


def forget(process, prefix):
    process.seen = [l for l in process.seen if not l.startswith(prefix)]


def inside(server_bin, camsim, client_bin, devices, openings, workdir):
    openings = int(openings)
    clip = os.path.join(workdir, "clip.h264")
    # As the LAN run: 720p25 H.264, 2 Mb/s, no B-frames; two seconds, one key frame.
    made = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc2=size=1280x720:rate=25", "-frames:v", "50", "-vf", "noise=alls=12:allf=t",
                           "-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "0", "-g", "50", "-b:v", "2M",
                           "-maxrate", "2M", "-bufsize", "1M", "-f", "h264", clip])
    if made.returncode != 0:
        return SKIP
    spans = {k: [] for k in ("invite_to_keyout", "keyout_to_callback", "keyout_to_whole_frame",
                             "keyout_to_decoded", "keyout_to_painted", "invite_to_painted")}
    lost = run(server_bin, camsim, client_bin, devices, clip, openings, spans)
    print("%d of %d openings showed no picture" % (lost, openings), flush=True)
    for k, v in spans.items():
        if v:
            print("%-26s median %7.1f ms  worst %7.1f ms" % (k, sorted(v)[len(v) // 2], max(v)), flush=True)
    return 0


def run(server_bin, camsim, client_bin, devices, clip, openings, spans):
    """The openings, one after another; how many showed no picture."""
    lost = 0
    server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5",
                              "--service", "337:%d:RAZUVUdurod" % MONITOR, "--device-list", devices])
    processes = [server]
    try:
        client = Process([client_bin, "--wan-client"])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        client.send("login alice secret %s" % HOST)
        check(client.wait_for(lambda l: l.startswith("WAN 0 "), WAIT) is not None, "the login is accepted")
        login = server.wait_for(lambda l: l.startswith("LOGIN "), WAIT)
        client_id = int(login.split()[1])
        client.send("register")
        check(client.wait_for(lambda l: l.startswith("WAN 101 1"), WAIT) is not None, "registered")

        cam, cam_id, router = wan_camera(server, [camsim, "--video", clip, "--devid", "cam1", "--wan", HOST, "8080"],
                                         client_id, processes, WAIT)

        for n in range(openings):
            pipe = 4242 + n
            sid = "WANSESSION%04d" % n
            for p, prefix in ((client, ("CALL", "WAN 105", "SHOWN", "RESULT")), (cam, ("PIPERUN", "KEYOUT",
                                                                                        "PIPESENT"))):
                for x in prefix:
                    forget(p, x)
            client.send("invite cam1")
            call = client.wait_for(lambda l: l.startswith("CALL "), WAIT)
            check(call is not None and int(call.split()[2]) >= 0, "the invite is sent: %s" % call)
            callid = call.split()[1]
            check(monitor(server, 140) is not None, "the server gets the invite")
            check(client.wait_for(lambda l: l.startswith("WAN 105 "), WAIT) is not None, "the grant")
            router.order(client_id, [("MainCmd", 5), ("VYSIZE", 2), ("VYID1", client_id), ("VYID2", cam_id),
                                     ("Pos", 1), ("PIPEID", pipe), ("DSTVYID", client_id), ("VYID", cam_id),
                                     ("ROUNTID", ROUTE)])
            # This pipe's own report: the earlier openings' are still among the server's lines.
            check(router.wait_report(cam_id, 20, WAIT, lambda text: text.get("PIPEID") == str(pipe)) is not None,
                  "the camera reports the route of pipe %d" % pipe)
            router.order(cam_id, [("MainCmd", 7), ("PIPEID", pipe)])
            check(cam.wait_for(lambda l: l == "PIPERUN %d" % pipe, WAIT) is not None, "the camera's pipe runs")
            server.send("payload %d 100 %s" % (client_id, bencode([
                ("MainCmd", "SessionCreate"), ("sidN", sid), ("ftN0", "net.%d" % pipe), ("FD0", pipe),
                ("ftN1", "VYPCPresent.VYPCPresent"), ("opN1", callid)])))
            start = server.wait_for(lambda l: l.startswith("PAYLOAD 100 %d " % client_id) and "SessionStart" in l
                                    and sid in l, WAIT)
            check(start is not None, "the client answers SessionStart")
            cam.send("send %d" % pipe)
            key = cam.wait_for(lambda l: l.startswith("KEYOUT %d " % pipe), WAIT)
            shown = client.wait_for(lambda l: l.startswith("SHOWN "), LOST)
            if key is None or shown is None:
                # Not expected: counted, the call closed, and the next opening goes on.
                print("opening %2d: no picture within %d s (the camera's key frame into pipe %d: %s; its last "
                      "lines %s)" % (n, LOST, pipe, key, cam.seen[-4:]), flush=True)
                lost += 1
                cam.wait_for(lambda l: l.startswith("PIPESENT %d " % pipe), WAIT)
                client.send("close cam1")
                check(monitor(server, 145) is not None, "the close sends 145")
                continue
            keyout = int(key.split()[2])
            invite, arrived, whole, decoded, painted = (int(x) for x in shown.split()[1:])
            row = {"invite_to_keyout": keyout - invite, "keyout_to_callback": arrived - keyout,
                   "keyout_to_whole_frame": whole - keyout, "keyout_to_decoded": decoded - keyout,
                   "keyout_to_painted": painted - keyout, "invite_to_painted": painted - invite}
            for k, v in row.items():
                spans[k].append(v / 1e6)
            print("opening %2d: " % n + "  ".join("%s %7.1f" % (k, v / 1e6) for k, v in row.items()) + " ms",
                  flush=True)
            check(cam.wait_for(lambda l: l.startswith("PIPESENT %d " % pipe), WAIT) is not None, "the clip is sent")
            client.send("close cam1")
            check(monitor(server, 145) is not None, "the close sends 145")
        return lost
    finally:
        stop_all(processes)


def main():
    if len(sys.argv) == 5:
        sys.argv.append("20")
    return namespace_main(__file__, inside, __doc__, 5, 1800, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
