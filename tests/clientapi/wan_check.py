#!/usr/bin/env python3
"""The client library against the test server as account server, router and
monitor service, over the real WAN transports.

    wan_check.py <vy_wanserver> <vy_camsim> <clientapi_client_node> <device list>

Inside a private network namespace (only its loopback): the client logs in
(code 0), registers with the monitor service (101 "1") and lists the
account's devices (one code-102 text per item, exact for the fixture's
group and device). Then WAN video end to end: the simulated camera logs in
too; the server, as router, links the camera to the client and lays a pipe
from the camera to the client; the client's invite (140) is answered with a
grant (141), which the client reports (105, flag 7) and acknowledges (142,
compared whole); the server sends the client "SessionCreate" for the pipe
and gets "SessionStart"; the camera writes its clip into the pipe and the
client's saved payloads equal the clip (md5sum); the close sends 145; the
logout removes the WAN branch, and a clip sent again reaches no callback.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import (LAN_ENV, SKIP, Process, bdecode, bencode, check, h264_clip, namespace_main,  # noqa: E402
                             start_router, stop_all, wan_camera)
import saved_files  # noqa: E402

WAIT = 60
HOST = "127.0.0.1"
MONITOR = 4001
PIPE = 4242
ROUTE = 1
SID = "WANSESSION0001"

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


def md5(path):
    return subprocess.run(["md5sum", path], capture_output=True, text=True, check=True).stdout.split()[0]


def wait_size(path, size, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            return True
        time.sleep(0.1)
    return False


def inside(server_bin, camsim, client_bin, devices, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    saved = os.path.join(workdir, "saved")
    os.makedirs(saved)
    server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5",
                              "--service", "337:%d:RAZUVUdurod" % MONITOR, "--device-list", devices])
    processes = [server]
    try:
        client = Process([client_bin, "--save", saved])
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

        # The camera logs in; the router links it to the client.
        cam, cam_id, router = wan_camera(server, [camsim, "--video", clip, "--devid", "cam1", "--wan", HOST, "8080"],
                                         client_id, processes, WAIT)

        # The call.
        client.send("wan-invite cam1 H264 0")
        call = client.wait_for(lambda l: l.startswith("CALL wan "), WAIT)
        check(call is not None and int(call.split()[3]) >= 0, "the invite is sent: %s" % call)
        callid = call.split()[2]
        node, request = monitor(server, 140)
        check(node == client_id and request.get("Callid") == callid and request.get("To") == "cam1"
              and request.get("input") == "video.vbVideo.MPEG4", "the server gets the invite: %s" % request)
        check(client.wait_for(lambda l: l == "WAN 105 devid=cam1;flag=7; 18", WAIT) is not None,
              "the client reports the grant")
        ack = server.wait_for(lambda l: l.startswith("MONITOR ") and "MainCmd3:142" in l, WAIT)
        golden = bencode([("MainCmd", 142), ("SubCmd", 100), ("To", "cam1"), ("Callid", callid),
                          ("input", "video.vbVideo.MPEG4"), ("echo", "VYPCPresent.VYPCPresent"), ("resouce", 2),
                          ("sidNum", 0), ("resInfo", "de")])
        check(ack == "MONITOR %d %s" % (client_id, golden), "the grant is acknowledged: %s" % ack)

        # The pipe from the camera to the client, and the session on it.
        router.order(client_id, [("MainCmd", 5), ("VYSIZE", 2), ("VYID1", client_id), ("VYID2", cam_id), ("Pos", 1),
                                 ("PIPEID", PIPE), ("DSTVYID", client_id), ("VYID", cam_id), ("ROUNTID", ROUTE)])
        check(router.wait_report(cam_id, 20, WAIT) is not None, "the camera reports the route")
        router.order(cam_id, [("MainCmd", 7), ("PIPEID", PIPE)])
        check(cam.wait_for(lambda l: l == "PIPERUN %d" % PIPE, WAIT) is not None, "the camera's pipe runs")
        server.send("payload %d 100 %s" % (client_id, bencode([
            ("MainCmd", "SessionCreate"), ("sidN", SID), ("ftN0", "net.%d" % PIPE), ("FD0", PIPE),
            ("ftN1", "VYPCPresent.VYPCPresent"), ("opN1", callid)])))
        start = server.wait_for(lambda l: l.startswith("PAYLOAD 100 %d " % client_id) and "SessionStart" in l, WAIT)
        started = bdecode(start.split(" ", 3)[3]) if start else {}
        check(started.get("sidN") == SID, "the client answers SessionStart: %s" % started)
        client.send("has " + SID)
        check(client.wait_for(lambda l: l.startswith("HAS %s " % SID), WAIT) == "HAS %s 1" % SID,
              "the client holds the WAN branch")

        cam.send("send %d" % PIPE)
        sent = cam.wait_for(lambda l: l.startswith("PIPESENT "), WAIT)
        check(sent is not None and int(sent.split()[3]) >= 0, "the camera writes its clip: %s" % sent)
        path = saved_files.video_path(saved, callid)
        size = os.path.getsize(clip)
        check(wait_size(path, size) and os.path.getsize(path) == size and md5(path) == md5(clip),
              "the saved payloads equal the clip")

        client.send("wan-close")
        node, request = monitor(server, 145)
        check(node == client_id and request.get("Callid") == callid and request.get("To") == "cam1"
              and request.get("id", "").endswith("$alice"), "the close sends 145: %s" % request)

        # After the logout the branch is gone: a frame reaches no callback.
        client.send("logout")
        check(client.wait_for(lambda l: l.startswith("RESULT logout"), WAIT) is not None, "the client logs out")
        check(client.wait_for(lambda l: l.startswith("CLOSE VYPCPresent.VYPCPresent "), WAIT) is not None,
              "the logout closes the presenter")
        client.seen = [l for l in client.seen if not l.startswith("HAS ")]
        client.send("has " + SID)
        check(client.wait_for(lambda l: l.startswith("HAS %s " % SID), WAIT) == "HAS %s 0" % SID,
              "and removes the WAN branch")
        frames = len([l for l in client.seen if l.startswith("VIDEO ")])
        cam.seen = []
        cam.send("send %d" % PIPE)
        check(cam.wait_for(lambda l: l.startswith("PIPESENT "), WAIT) is not None, "the camera sends again")
        client.wait_for(lambda l: False, 3)
        check(len([l for l in client.seen if l.startswith("VIDEO ")]) == frames and os.path.getsize(path) == size,
              "no frame after the logout")

        client.send("quit")
        check(client.wait_for(lambda l: l == "BYE", WAIT) is not None, "the client stops")
        return 0
    finally:
        stop_all(processes)


def main():
    # The client also runs its LAN side: its broadcast stays on loopback.
    return namespace_main(__file__, inside, __doc__, 4, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
