#!/usr/bin/env python3
"""The end of an SD-card download over a lossy link, and a camera that dies
midway, with the dialog over the real client API in a private network
namespace.

    sddownload_tail_check.py <vy_camsim> <gui_sddownload_node> <runs> [loss%...]

- a camera that hangs up the moment its last piece is handed on (no wait for
  its stream), with that share of the datagrams dropped on arrival from the
  download's start to its end (iptables on the namespace's loopback; 0, 5
  and 20 % unless given): in each of
  <runs> runs per rate the AVI has the source's framemd5 and its row says
  "Download success" with flag 1 and the recording's bytes;
- a camera killed at half its recording: the row says "incomplete" with the
  bytes received, VYSDDownload has flag 0 and those bytes, and ffmpeg decodes
  the partial AVI without a word.

Prints "RATE <loss> <equal> of <runs>" per rate. Exit 77 (skipped) without a
private network namespace, ffmpeg or iptables' random drop.
"""
import os
import re
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, namespace_main, stop_all, system_tool  # noqa: E402

WAIT = 60
NODE_TIMEOUT = 300
NAME = "20240301080000"
IPTABLES = system_tool("iptables")


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def framemd5(path):
    """(size, hash) of each decoded frame, and what ffmpeg said."""
    r = run(["ffmpeg", "-v", "error", "-i", path, "-f", "framemd5", "-"])
    return [tuple(l.split(",")[-2:]) for l in r.stdout.splitlines() if l and not l.startswith("#")], r.stderr


def sql(db, statement):
    return run(["sqlite3", db, statement]).stdout.strip()


def lossy(percent):
    """Drops that share of the datagrams arriving on the loopback; False when iptables cannot."""
    run([IPTABLES, "-F", "INPUT"])
    if percent == 0:
        return True
    return run([IPTABLES, "-A", "INPUT", "-i", "lo", "-p", "udp", "-m", "statistic", "--mode", "random",
                "--probability", "%.4f" % (percent / 100.0), "-j", "DROP"]).returncode == 0


def camera(camsim, source, devid, *extra):
    cam = Process([camsim, "--video", source, "--codec", "h264", "--devid", devid, "--announce-ms", "500",
                   "--sd", source] + list(extra))
    check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "camera %s starts" % devid)
    return cam


def dialog(node, devid, data, folder):
    """The dialog downloading the card's one file, spoken to by lines."""
    return Process([node, devid, data, folder, "1", "all"])


def finished(proc):
    """Waits for the dialog's last line; (exit code, its lines)."""
    proc.wait_for(lambda l: l == "DONE" or l.startswith("FAIL"), NODE_TIMEOUT)
    return proc.stop(), proc.seen


def rows_of(lines):
    return dict(line[4:].split(" ", 1) for line in lines if line.startswith("ROW "))


def inside(camsim, node, runs, *rest):
    workdir = rest[-1]
    rates = [float(r) for r in rest[:-1]] or [0, 5, 20]
    runs = int(runs)
    source = os.path.join(workdir, NAME + ".h264")
    # 2 s of 1280x720: its key frames span two and more of camsim's pieces.
    if run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25",
            "-t", "2", "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "10", "-f", "h264",
            source]).returncode != 0:
        return SKIP
    if IPTABLES is None:
        print("SKIP: iptables is not installed")
        return SKIP
    if not lossy(1) or not lossy(0):
        print("SKIP: iptables cannot drop at random here")
        return SKIP
    want = framemd5(source)[0]
    size = os.path.getsize(source)
    data = os.path.join(workdir, "data")
    folder = os.path.join(workdir, "out", "Download")
    os.makedirs(data)
    os.makedirs(folder)
    db = os.path.join(data, "VYSDDownloadSqlite.db")
    os.environ.update(HOME=workdir, XDG_CONFIG_HOME=os.path.join(workdir, "config"), QT_QPA_PLATFORM="offscreen")
    processes = []
    failed = []
    try:
        for rate in rates:
            equal = 0
            for n in range(runs):
                devid = "tail%d_%d" % (int(rate), n)
                avi = os.path.join(folder, "%s_%s.avi" % (devid, NAME))
                cam = camera(camsim, source, devid, "--sd-hangup-at-once")
                processes.append(cam)
                proc = dialog(node, devid, data, folder)
                processes.append(proc)
                # The loss starts with the download: a listing asked for
                # twice would answer twice, and that is not what is tested.
                started = proc.wait_for(lambda l: l.startswith("STATE ") and "Downloading" in l, WAIT)
                check(started is not None and lossy(rate), "%s: the download starts, %g %% loss set" % (devid, rate))
                code, lines = finished(proc)
                processes.remove(proc)
                lossy(0)
                rows = rows_of(lines)
                got, said = framemd5(avi) if os.path.exists(avi) else ([], "no file")
                row = sql(db, "select flag,size from VYSDDownload where id='%s' and begin='%s'" % (devid, NAME))
                ok = (code == 0 and rows.get(NAME + ".vyv") == "Download success" and got == want and
                      said == "" and row == "1|%d" % size)
                if ok:
                    equal += 1
                else:
                    failed.append("%g%% run %d: row %s, %d of %d frames, record %s, ffmpeg %r" %
                                  (rate, n, rows, len(got), len(want), row, said[:200]))
                stop_all([cam])
                processes.remove(cam)
            print("RATE %g %d of %d" % (rate, equal, runs), flush=True)
        for line in failed:
            print("lost:", line)
        check(not failed, "every download over the lossy link is whole")

        # Killed at half its recording.
        cam = camera(camsim, source, "killed", "--sd-hold")
        processes.append(cam)
        proc = dialog(node, "killed", data, folder)
        processes.append(proc)
        check(cam.wait_for(lambda l: l.startswith("SDHOLD "), WAIT) is not None, "the camera serves half")
        os.kill(cam.proc.pid, signal.SIGKILL)
        cam.proc.wait()
        processes.remove(cam)
        code, lines = finished(proc)
        processes.remove(proc)
        state = rows_of(lines).get(NAME + ".vyv", "")
        m = re.fullmatch(r"incomplete \((\d+)/(\d+)\) kB", state)
        check(code == 0 and m is not None and 0 < int(m.group(1)) < int(m.group(2)),
              "the row says incomplete with the bytes received: %r" % state)
        flag, received = (sql(db, "select flag,size from VYSDDownload where id='killed'").split("|") + ["", ""])[:2]
        check(flag == "0" and int(received or 0) // 1024 == int(m.group(1)),
              "the record has flag 0 and the bytes received (%s|%s)" % (flag, received))
        avi = os.path.join(folder, "killed_%s.avi" % NAME)
        got, said = framemd5(avi)
        check(said == "" and 0 < len(got) < len(want) and got == want[:len(got)],
              "ffmpeg decodes the partial AVI, %d of %d frames, as the source begins: %r" %
              (len(got), len(want), said[:200]))
        return 0
    finally:
        lossy(0)
        stop_all(processes)


def main():
    # The rates are optional, so the run inside counts its own arguments.
    argc = len(sys.argv) - (3 if len(sys.argv) > 1 and sys.argv[1] == "--inside" else 1)
    if argc < 3:
        print(__doc__)
        return 2
    # Under ctest it ends before ctest's time-out, so that it still says what it saw.
    seconds = int(os.environ.get("VY_TEST_TIMEOUT", "3630")) - 30
    return namespace_main(__file__, inside, __doc__, argc, seconds, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
