#!/usr/bin/env python3
"""A client that ends by exit(0) in the middle of a live stream, without
vy_UnInitLAN, ends cleanly.

    exit_check.py <vy_camsim> <clientapi_exit_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255), with a clip made by ffmpeg: the exit node finds
the simulated camera, plays its video and calls exit(0) while frames still
arrive; it must exit 0 without a sanitizer report, each of several runs,
and no destructor of a static object of the client may have been registered
after the client API started (it would run before the API's exit handlers
stop its threads).

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, h264_clip, namespace_main, stop_all  # noqa: E402

WAIT = 60
RUNS = 5
FRAMES = 20
DEVID = "EXITCAM1"
# What a sanitizer or the C++ runtime writes when the exit goes wrong.
REPORTS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "pure virtual", "terminate called")


def inside(camsim, exit_node, workdir):
    clip = h264_clip(workdir, seconds="2")
    if clip is None:
        return SKIP
    processes = []
    try:
        # Served over and over: the frames flow while the client exits.
        cam = Process([camsim, "--video", clip, "--devid", DEVID, "--announce-ms", "1000", "--repeat", "100000"])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        for run in range(RUNS):
            try:
                done = subprocess.run([exit_node, DEVID, str(FRAMES)], capture_output=True, text=True,
                                      timeout=3 * WAIT)
            except subprocess.TimeoutExpired:
                check(False, "run %d: the client ends" % run)
            out = done.stdout.splitlines()
            check(any(l.startswith("EXIT ") for l in out), "run %d: the client plays %d frames: %s" %
                  (run, FRAMES, out[-3:]))
            late = [l for l in out if l.startswith("LATE ")]
            check(not late, "run %d: no static of the client is destroyed before its threads end: %s" % (run, late))
            reports = [l for l in done.stderr.splitlines() if any(r in l for r in REPORTS)]
            if done.returncode != 0 or reports:
                print(done.stderr[-6000:], flush=True)
            check(done.returncode == 0, "run %d: exit(0) ends the client with 0, not %d" % (run, done.returncode))
            check(not reports, "run %d: no sanitizer report at exit: %s" % (run, reports[:3]))
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 800, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
