#!/usr/bin/env python3
"""The SD-card download dialog over the real client API against the simulated
camera's SD card, inside a private network namespace.

    sddownload_check.py <vy_camsim> <gui_sddownload_node>

- three 1280x720 H.264 recordings downloaded as one queue: each AVI reads in
  ffprobe as h264 1280x720 25/1 with the source's frame count, decodes
  without a word from ffmpeg, has the source's framemd5, and its row in
  VYSDDownload has flag 1 and the recording's bytes; each row's progress rises;
- with the camera's hang-up 2 s late, a download cancelled at its first
  progress and the next one started at once: the next one is as above and
  the cancelled one has no row;
- listed names "../x", "a/b", "x;y" (with a non-number id), an entry with too
  few items, a last entry of size 0 and a negative count: the page shows the
  three, each refused with nothing written; earlier AVIs and rows unchanged;
- MPEG-4 part 2 and Motion-JPEG recordings give AVIs that ffprobe reads as
  mpeg4 and mjpeg and ffmpeg decodes without error.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import hashlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, namespace_main, stop_all  # noqa: E402

WAIT = 60
NODE_TIMEOUT = 300


def run(args):
    return subprocess.run(args, capture_output=True, text=True)


def ffmpeg(args):
    return run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + args).returncode == 0


def probe(path):
    out = run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
               "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "default=nw=1", path]).stdout
    return dict(line.split("=", 1) for line in out.split())


def decoded(path):
    """(size, hash) of each decoded frame, and what ffmpeg said while decoding."""
    r = run(["ffmpeg", "-v", "error", "-i", path, "-f", "framemd5", "-"])
    return [tuple(l.split(",")[-2:]) for l in r.stdout.splitlines() if l and not l.startswith("#")], r.stderr


SOURCE_FRAMES = {}


def frames(path):
    """(size, hash) of each decoded frame of a source (decoded once per run)."""
    if path not in SOURCE_FRAMES:
        SOURCE_FRAMES[path] = decoded(path)[0]
    return SOURCE_FRAMES[path]


def decode_errors(path):
    r = run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"])
    return r.stdout + r.stderr


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def sql(db, statement):
    return run(["sqlite3", db, statement]).stdout


def camera(camsim, video, devid, *extra):
    cam = Process([camsim, "--video", video, "--codec", "h264", "--devid", devid, "--announce-ms", "1000"] +
                  list(extra))
    check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "camera %s starts" % devid)
    return cam


def dialog(node, env, devid, data, folder, rows, *mode):
    r = subprocess.run([node, devid, data, folder, str(rows)] + list(mode), capture_output=True, text=True,
                       env=env, timeout=NODE_TIMEOUT)
    lines = r.stdout.splitlines()
    if r.returncode != 0:
        print("\n".join(lines[-20:]), flush=True)
    check(r.returncode == 0 and lines[-1] == "DONE", "%s: the dialog ran its downloads (%s)" % (devid, mode))
    rows = {}
    states = {}
    for line in lines:
        if line.startswith("ROW "):
            name, text = line[4:].split(" ", 1)
            rows[name] = text
        elif line.startswith("STATE "):
            name, text = line[6:].split(" ", 1)
            states.setdefault(name, []).append(text)
    labels = [l for l in lines if l.startswith("LABELS ")]
    return rows, states, labels


def rises(texts):
    done = [int(m.group(1)) for m in (re.fullmatch(r"Downloading \((\d+)/\d+\) kB", t) for t in texts) if m]
    return len(done) >= 2 and done == sorted(done) and done[-1] > done[0]


def same_as_source(devid, folder, db, source, name):
    avi = os.path.join(folder, "%s_%s.avi" % (devid, name))
    check(os.path.exists(avi), "%s: %s written" % (devid, os.path.basename(avi)))
    info = probe(avi)
    want = frames(source)
    check(info.get("codec_name") == "h264" and info.get("width") == "1280" and info.get("height") == "720" and
          info.get("r_frame_rate") == "25/1" and info.get("nb_read_frames") == str(len(want)),
          "%s: ffprobe reads h264 1280x720 25/1 with %d frames: %s" % (name, len(want), info))
    # One decode gives both the frames and what ffmpeg says about them.
    got, said = decoded(avi)
    check(said == "", "%s: ffmpeg decodes it without a word: %s" % (name, said))
    check(got == want, "%s: its framemd5 is the source's" % name)
    row = sql(db, "select flag,size from VYSDDownload where id='%s' and begin='%s'" % (devid, name)).strip()
    check(row == "1|%d" % os.path.getsize(source), "%s: its row has flag 1 and %d bytes (%s)" %
          (name, os.path.getsize(source), row))
    return avi


def inside(camsim, node, workdir):
    names = ["20240101120000", "20240101120100", "20240101120200"]
    sources = {}
    for n, (name, pattern) in enumerate(zip(names, ("testsrc", "testsrc2", "smptebars"))):
        path = os.path.join(workdir, name + ".h264")
        if not ffmpeg(["-f", "lavfi", "-i", "%s=size=1280x720:rate=25" % pattern, "-t", "1", "-c:v", "libx264",
                       "-preset", "ultrafast", "-bf", "0", "-g", "10", "-f", "h264", path]):
            return SKIP
        sources[name] = path
    m4v = os.path.join(workdir, "20240102000000.m4v")
    mjpeg = os.path.join(workdir, "20240102000100.mjpeg")
    if not (ffmpeg(["-f", "lavfi", "-i", "testsrc=size=640x480:rate=15", "-t", "1", "-c:v", "mpeg4", "-f", "m4v",
                    m4v]) and
            ffmpeg(["-f", "lavfi", "-i", "testsrc=size=352x288:rate=15", "-t", "1", "-c:v", "mjpeg", "-f",
                    "mjpeg", mjpeg])):
        return SKIP
    listed = os.path.join(workdir, "names.txt")
    with open(listed, "w") as f:
        f.write("../x\t1\t5000\na/b\t2\t5000\nx;y\tzz\t5000\nshort\nzero\t6\t0\ncount -3\n")

    data = os.path.join(workdir, "data")
    folder = os.path.join(workdir, "out", "Download")
    os.makedirs(data)
    os.makedirs(folder)
    db = os.path.join(data, "VYSDDownloadSqlite.db")
    env = dict(os.environ, HOME=workdir, XDG_CONFIG_HOME=os.path.join(workdir, "config"),
               QT_QPA_PLATFORM="offscreen")
    first = sources[names[0]]
    processes = []
    try:
        # One queue of three.
        cam = camera(camsim, first, "sdq", "--sd", *[sources[n] for n in names])
        processes.append(cam)
        rows, states, _ = dialog(node, env, "sdq", data, folder, 3, "all")
        check(rows == {n + ".vyv": "Download success" for n in names}, "three rows end complete: %s" % rows)
        for n in names:
            check(rises(states.get(n + ".vyv", [])), "%s: the progress rises" % n)
        kept = {n: md5(same_as_source("sdq", folder, db, sources[n], n)) for n in names}
        kept_rows = sql(db, "select id,begin,size,flag,path from VYSDDownload order by begin")
        stop_all([cam])
        processes.remove(cam)

        # A cancel with the camera's hang-up late, the next file at once.
        cam = camera(camsim, first, "sdc", "--sd", *[sources[n] for n in names], "--sd-hangup-delay", "2000")
        processes.append(cam)
        a, b = names[0] + ".vyv", names[1] + ".vyv"
        rows, states, _ = dialog(node, env, "sdc", data, folder, 3, "cancel", a, b)
        check(rows[a] == "Downloadable" and rows[b] == "Download success", "cancelled, then complete: %s" % rows)
        same_as_source("sdc", folder, db, sources[names[1]], names[1])
        check(sql(db, "select count(*) from VYSDDownload where id='sdc' and begin='%s'" % names[0]).strip() == "0",
              "the cancelled file has no row")
        stop_all([cam])
        processes.remove(cam)

        # Odd names and malformed entries.
        before = sorted(os.listdir(workdir))
        cam = camera(camsim, first, "sdn", "--sd", first, "--sd-names", listed)
        processes.append(cam)
        rows, _, labels = dialog(node, env, "sdn", data, folder, 3, "all")
        check(rows == {"../x.vyv": "Download failed", "a/b.vyv": "Download failed", "x;y.vyv": "Download failed"},
              "the odd names list and are refused: %s" % rows)
        check(labels == ["LABELS 1 0"], "a negative count reads 0: %s" % labels)
        check(sorted(os.listdir(workdir)) == before, "nothing written beside the folder")
        check(not [f for f in os.listdir(folder) if f.startswith("sdn")], "nothing written for them in the folder")
        check({n: md5(os.path.join(folder, "sdq_%s.avi" % n)) for n in names} == kept, "earlier AVIs unchanged")
        check(sql(db, "select id,begin,size,flag,path from VYSDDownload where id='sdq' order by begin") == kept_rows,
              "earlier rows unchanged")
        stop_all([cam])
        processes.remove(cam)

        # MPEG-4 part 2 and Motion-JPEG.
        cam = camera(camsim, first, "sdm", "--sd", m4v, mjpeg)
        processes.append(cam)
        rows, _, _ = dialog(node, env, "sdm", data, folder, 2, "all")
        check(set(rows.values()) == {"Download success"}, "both complete: %s" % rows)
        for begin, codec in (("20240102000000", "mpeg4"), ("20240102000100", "mjpeg")):
            avi = os.path.join(folder, "sdm_%s.avi" % begin)
            check(probe(avi).get("codec_name") == codec, "%s: ffprobe reads %s" % (begin, codec))
            check(decode_errors(avi) == "", "%s: ffmpeg decodes it without error" % begin)
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 900, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
