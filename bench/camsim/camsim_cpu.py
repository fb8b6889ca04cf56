#!/usr/bin/env python3
"""CPU of simulated cameras while a client plays them.

    camsim_cpu.py <vy_camsim> <clientapi_client_node> [cameras] [seconds] [announce-ms]

In a private network namespace (its loopback only): `cameras` cameras
(default 4) at 5 fps, each with a G.711 tone; the client node finds them,
opens a video and a listen call to each, and after 10 s of play the cameras'
CPU (user and system, from /proc) is taken over `seconds` (default 30).
Each camera announces itself every `announce-ms` (default 1000, as in the
whole-program run).
Prints one line per camera and their mean, in percent of one core. A
measurement, not a test: it checks nothing about speed.
"""
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, namespace_main, stop_all, until  # noqa: E402

WAIT = 60


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def inside(camsim, client_bin, *rest):
    workdir = rest[-1]
    count = int(rest[0]) if len(rest) > 1 else 4
    seconds = float(rest[1]) if len(rest) > 2 else 30.0
    announce = rest[2] if len(rest) > 3 else "1000"
    clip, tone = os.path.join(workdir, "clip.h264"), os.path.join(workdir, "tone.g711")
    for args in (["-f", "lavfi", "-i", "testsrc=size=1280x720:rate=5", "-t", "4", "-bf", "0", "-c:v", "libx264",
                  "-f", "h264", clip],
                 ["-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-t", "120", "-ar", "8000", "-ac", "1",
                  "-c:a", "pcm_alaw", "-f", "alaw", tone]):
        if subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + args).returncode != 0:
            return SKIP
    processes = []
    try:
        cams = []
        for i in range(count):
            cam = Process([camsim, "--video", clip, "--devid", "cam%d" % i, "--fps", "5", "--repeat", "100000",
                           "--announce-ms", announce, "--user-type", "322", "--audio", tone,
                           "--mac", "00:11:22:33:44:%02x" % i])
            processes.append(cam)
            check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "cam%d starts" % i)
            cams.append(cam)
        client = Process([client_bin])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        for i in range(count):
            found = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV cam%d \S+ \d+ 1 1 \S*" % i, l))
            check(found is not None, "the client finds cam%d" % i)
            handle = int(found.split()[3])
            for kind, command in (("video", "lan-invite %d H264 0" % handle), ("listen", "lan-listen %d" % handle)):
                line = until(client, command, lambda l: l.startswith("CALL %s " % kind) and l.split()[3] == "0")
                check(line is not None, "cam%d: %s" % (i, command))
        # A camera that serves nothing is told, not failed: its CPU counts all the same.
        serving = [cam.wait_for(lambda l: l.startswith("EVENT ") and "MainCmd=24;" in l, WAIT) is not None
                   for cam in cams]
        time.sleep(10)
        pids = [cam.proc.pid for cam in cams]
        before = [cpu_seconds(p) for p in pids]
        start = time.monotonic()
        time.sleep(seconds)
        used = [(cpu_seconds(p) - b) / (time.monotonic() - start) * 100 for p, b in zip(pids, before)]
        for i, u in enumerate(used):
            print("cam%d %.1f%%%s" % (i, u, "" if serving[i] else " (no session started)"))
        print("mean %.1f%% of one core per camera" % (sum(used) / len(used)))
        for p in processes:
            p.send("quit")
        return 0
    finally:
        stop_all(processes)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] != "--inside":
        argc = len(sys.argv) - 1
    else:
        argc = len(sys.argv) - 3
    return namespace_main(__file__, inside, __doc__, argc, 600, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
