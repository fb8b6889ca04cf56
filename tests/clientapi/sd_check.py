#!/usr/bin/env python3
"""SD-card list, download and delete of the client library with the simulated
camera's recordings over the real LAN transports.

    sd_check.py <vy_camsim> <clientapi_client_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255 on one port), with two H.264 recordings made by
ffmpeg, each camera holding both:
- the list names both with the sizes of their record streams (from
  ffprobe's packets), remaining 1 then 0;
- each download in turn yields frames whose payloads join to the recording
  (md5sum), kind 2 exactly on ffprobe's key frames and 3 elsewhere, codec 4,
  and exactly one end mark carrying the download's id;
- a download closed midway (the camera holds at half its recording) delivers
  nothing with its id once vy_DoLanClose returned, and the next one, started
  at once, is complete with one end mark; the same when the camera hangs up
  2 s late and the client closes just as the recording was served;
- a client stalled for 2.5 s just as the camera has served a recording
  still gets all of it: the camera's hang-up waits for the data in flight;
- a delete removes the file from the next listing; a format empties it.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, check, namespace_main, stop_all, until  # noqa: E402

WAIT = 60
RECORD_HEAD = 24 + 2  # the record header and the MediaHeader


def md5(path):
    out = subprocess.run(["md5sum", path], capture_output=True, text=True, check=True).stdout
    return out.split()[0]


def ffmpeg(args):
    return subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + args).returncode == 0


def packets(path):
    """(size, key) of each access unit, as ffprobe reads the file."""
    out = subprocess.run(["ffprobe", "-v", "error", "-f", "h264", "-show_entries", "packet=size,flags",
                          "-of", "csv=p=0", path], capture_output=True, text=True).stdout
    units = []
    for line in out.split():
        size, flags = line.split(",")
        units.append((int(size), "K" in flags))
    return units


class Card:
    """The client node with one camera's SD card."""

    def __init__(self, client, cam, devid, save, recordings):
        self.client = client
        self.cam = cam
        self.save = save
        self.recordings = recordings
        line = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV %s \S+ \d+ 1 1 \S*" % devid, l))
        check(line is not None, "the client discovers %s" % devid)
        self.handle = int(line.split()[3])

    def listing(self):
        """The entries of page 1 once the last (or the empty page) arrived."""
        deadline = time.monotonic() + WAIT
        while True:
            # The first request may leave before the link to the camera is up.
            self.client.seen = [l for l in self.client.seen if not l.startswith(("SDFILE ", "RESULT sd-list "))]
            self.client.send("sd-list %d 1" % self.handle)
            line = self.client.wait_for(lambda l: l.startswith("RESULT sd-list "), WAIT)
            if (line and line != "RESULT sd-list -1") or time.monotonic() > deadline:
                break
            time.sleep(0.5)
        self.client.wait_for(lambda l: l.startswith("SDFILE ") and l.endswith(" 0"), WAIT)
        return [l for l in self.client.seen if l.startswith("SDFILE ")]

    def get(self, name, tag):
        """Dials until the chain leaves; the call id."""
        deadline = time.monotonic() + WAIT
        while True:
            self.client.seen = [l for l in self.client.seen if not l.startswith("CALL sd ")]
            self.client.send("sd-get %s.vyv %d" % (name, tag))
            line = self.client.wait_for(lambda l: l.startswith("CALL sd "), WAIT)
            if (line and line.split()[3] == "0") or time.monotonic() > deadline:
                break
            time.sleep(0.5)
        check(line is not None and line.split()[3] == "0", "%s: the download is dialled (%s)" % (name, line))
        return line.split()[2]

    def lines(self, tag):
        return [l.split() for l in self.client.seen if re.match(r"SD(FRAME|END) %d( |$)" % tag, l)]

    def complete(self, name, tag):
        """Waits for the end mark; the file, the kinds and the one end mark."""
        check(self.client.wait_for(lambda l: l == "SDEND %d" % tag, WAIT) is not None, "%s: the end mark arrives" % name)
        path, units = self.recordings[name]
        saved = os.path.join(self.save, "sd-%d" % tag)
        same = os.path.exists(saved) and md5(saved) == md5(path)
        if not same:
            got = os.path.getsize(saved) if os.path.exists(saved) else -1
            print("  %s: %d bytes, %d wanted" % (saved, got, os.path.getsize(path)), flush=True)
        check(same, "%s (id %d): the payloads join to the recording" % (name, tag))
        frames = [l for l in self.lines(tag) if l[0] == "SDFRAME"]
        kinds = [int(l[6]) for l in frames]
        check(kinds == [2 if key else 3 for _, key in units],
              "%s: kind 2 exactly on the %d key frames, 3 elsewhere" % (name, sum(1 for _, k in units if k)))
        check(all(l[4] == "4" for l in frames), "%s: codec 4 on every frame" % name)
        ends = [l for l in self.lines(tag) if l[0] == "SDEND"]
        check(len(ends) == 1 and self.lines(tag)[-1][0] == "SDEND", "%s: exactly one end mark, after the frames" % name)

    def close(self, tag):
        """vy_DoLanClose of a download; its result stays the one close result among the client's lines."""
        self.client.seen = [l for l in self.client.seen if not l.startswith("RESULT sd-close ")]
        self.client.send("sd-close %d" % tag)
        check(self.client.wait_for(lambda l: l == "RESULT sd-close 1", WAIT) is not None, "id %d: closed" % tag)

    def nothing_after(self, tag, what):
        # Found again: the dials and listings since then took lines out before it.
        mark = self.client.seen.index("RESULT sd-close 1")
        late = [l for l in self.client.seen[mark:] if re.match(r"SD(FRAME|END) %d( |$)" % tag, l)]
        check(not late, "%s: nothing with id %d after vy_DoLanClose returned %s" % (what, tag, late[:3]))


def camera(camsim, video, devid, sd, *extra):
    cam = Process([camsim, "--video", video, "--codec", "h264", "--devid", devid, "--announce-ms", "1000",
                   "--sd"] + sd + list(extra))
    check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "camera %s starts" % devid)
    return cam


def inside(camsim, client_bin, workdir):
    recordings = {}
    # Two recordings that differ; small pictures, a key frame every 10.
    for name, source, seconds in (("rec1", "testsrc", 2), ("rec2", "testsrc2", 3)):
        path = os.path.join(workdir, name + ".h264")
        if not ffmpeg(["-f", "lavfi", "-i", "%s=size=160x120:rate=25" % source, "-t", str(seconds),
                       "-vf", "noise=alls=20:allf=t", "-c:v", "libx264", "-bf", "0", "-g", "10",
                       "-x264-params", "scenecut=0", "-f", "h264", path]):
            return SKIP
        recordings[name] = (path, packets(path))
        check(len(recordings[name][1]) == 25 * seconds, "%s: ffprobe reads its %d frames" % (name, 25 * seconds))
    sd = [recordings["rec1"][0], recordings["rec2"][0]]
    save = os.path.join(workdir, "saved")
    os.makedirs(save)

    processes = []
    try:
        client = Process([client_bin, "--save", save])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")

        # List, both downloads, delete, format.
        cam = camera(camsim, sd[0], "sdA", sd)
        processes.append(cam)
        card = Card(client, cam, "sdA", save, recordings)
        entries = card.listing()
        want = []
        for n, name in enumerate(("rec1", "rec2")):
            size = sum(RECORD_HEAD + s for s, _ in recordings[name][1])
            want.append("SDFILE 304 name=%s.vyv;nid=%d;size=%d;count=2; %d" % (name, n + 1, size, 1 - n))
        check(entries == want, "the list names both recordings: %s" % entries)
        for name, tag in (("rec1", 1), ("rec2", 2)):
            card.get(name, tag)
            card.complete(name, tag)
            check(cam.wait_for(lambda l: l.startswith("SDHANGUP "), WAIT) is not None, "%s: the camera hangs up" % name)
            cam.seen = [l for l in cam.seen if not l.startswith("SDHANGUP ")]
        # Stalled 2.5 s as soon as the camera has served all, the end of the
        # recording perhaps still in flight when the camera hangs up: the
        # hang-up used to overtake it (a third of the runs lost the tail).
        cam.seen = [l for l in cam.seen if not l.startswith("SDEND ")]
        card.get("rec2", 7)
        check(cam.wait_for(lambda l: l.startswith("SDEND "), WAIT) is not None, "the camera served rec2")
        os.kill(client.proc.pid, signal.SIGSTOP)
        try:
            time.sleep(2.5)
        finally:
            os.kill(client.proc.pid, signal.SIGCONT)
        card.complete("rec2", 7)
        check(cam.wait_for(lambda l: l.startswith("SDHANGUP "), WAIT) is not None, "rec2: the camera hangs up")
        cam.seen = [l for l in cam.seen if not l.startswith("SDHANGUP ")]
        client.send("sd-del rec1.vyv")
        check(cam.wait_for(lambda l: l.startswith("SDDEL "), WAIT) == "SDDEL rec1", "the camera deletes rec1")
        entries = card.listing()
        size2 = sum(RECORD_HEAD + s for s, _ in recordings["rec2"][1])
        check(entries == ["SDFILE 304 name=rec2.vyv;nid=2;size=%d;count=1; 0" % size2],
              "the next listing lacks rec1: %s" % entries)
        client.send("sd-format")
        check(cam.wait_for(lambda l: l.startswith("SDFORMAT "), WAIT) == "SDFORMAT 1", "the camera formats its card")
        check(card.listing() == ["SDFILE 304 (null) 0"], "the listing after the format is empty")
        cam.send("quit")
        cam.stop()
        processes.remove(cam)

        # Closed midway: the camera holds each recording at half until "sd-go".
        cam = camera(camsim, sd[0], "sdB", sd, "--sd-hold")
        processes.append(cam)
        card = Card(client, cam, "sdB", save, recordings)
        card.listing()
        card.get("rec1", 3)
        check(cam.wait_for(lambda l: l.startswith("SDHOLD "), WAIT) is not None, "the camera holds rec1 at half")
        check(client.wait_for(lambda l: l.startswith("SDFRAME 3 "), WAIT) is not None, "frames of id 3 arrive")
        card.close(3)
        cam.seen = [l for l in cam.seen if not l.startswith("SDHOLD ")]
        card.get("rec2", 4)
        check(cam.wait_for(lambda l: l.startswith("SDHOLD "), WAIT) is not None, "the camera holds rec2 at half")
        cam.send("sd-go")
        card.complete("rec2", 4)
        sent = [l for l in client.seen if l.startswith("SDFRAME 3 ")]
        check(0 < len(sent) < len(recordings["rec1"][1]), "id 3 ended midway (%d frames)" % len(sent))
        card.nothing_after(3, "closed midway")

        cam.send("quit")
        cam.stop()
        processes.remove(cam)

        # Closed just as the recording was served, the camera's hang-up 2 s late.
        cam = camera(camsim, sd[0], "sdC", sd, "--sd-hangup-delay", "2000")
        processes.append(cam)
        card = Card(client, cam, "sdC", save, recordings)
        card.listing()
        sid = card.get("rec1", 5)
        check(cam.wait_for(lambda l: l.startswith("SDEND "), WAIT) is not None, "the camera served rec1")
        card.close(5)
        card.get("rec2", 6)
        card.complete("rec2", 6)
        check(cam.wait_for(lambda l: l.startswith("SDHANGUP %s " % sid), WAIT) is not None,
              "the camera's late hang-up of id 5")
        check(card.listing() != [], "a later answer arrives")
        card.nothing_after(5, "closed as it ended")
        ends = [l for l in client.seen if l == "SDEND 5"]
        check(len(ends) <= 1, "at most one end mark for id 5")
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 900, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
