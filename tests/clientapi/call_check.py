#!/usr/bin/env python3
"""Video, listen and talk calls of the client library with simulated cameras
over the real LAN transports.

    call_check.py <vy_camsim> <clientapi_client_node> <framework_session_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255 on one port), with clips made by ffmpeg:
- video for each codec (H.264, MPEG-4, Motion-JPEG): the payloads the client
  saved equal the clip (md5sum), ffprobe counts 50 frames in them, the codec
  arrives as 4, 1 or 2 and key frames with frame type 2; a 1280x720
  Motion-JPEG clip arrives in fragments and still equals its clip;
- listen: the audio frames equal the 80-byte audio parts of the camera's
  blocks; talk: the camera's talk-out file equals what went to vy_AudioData;
- vy_DoLanClose: both sides see the session's deletion, the camera closes its
  source, and a new invite plays again; a camera at VERSION 60 plays; a
  camera going offline (status 0) leaves the client's video branch and its
  presenter in place until vy_DoLanClose; a camera told to hold stops before
  a key frame, the client has exactly the frames it served, and it goes on
  with that key frame;
- a rogue node's chain requests for the client's talk and listen drivers and
  its "SessionCreate" for a session the client never dialled open no driver
  of the client, and nothing goes back to the rogue.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, bdecode, check, namespace_main, stop_all, until  # noqa: E402
import saved_files  # noqa: E402

WAIT = 60
FRAMES = 50
SOURCE = ["-f", "lavfi", "-i", "testsrc=size=%s:rate=25", "-t", "2"]
# codec name, MediaHeader codec, ffmpeg output options, raw format, size
CODECS = [
    ("h264", 4, ["-c:v", "libx264", "-bf", "0", "-f", "h264"], "h264", "320x240"),
    ("mpeg4", 1, ["-c:v", "mpeg4", "-bf", "0", "-f", "m4v"], "m4v", "320x240"),
    ("mjpeg", 2, ["-c:v", "mjpeg", "-f", "mjpeg"], "mjpeg", "320x240"),
    # Noise and the finest quantiser: frames of about 125 KB, three fragments each.
    ("mjpeg", 2, ["-vf", "noise=alls=4:allf=t", "-c:v", "mjpeg", "-q:v", "1", "-f", "mjpeg"], "mjpeg", "1280x720"),
]
AUDIO_WRITE = 320  # audio bytes in one write of four blocks
TALK_READ = 4 * 80  # the talk driver hands on four chunks at a time


def md5(path):
    out = subprocess.run(["md5sum", path], capture_output=True, text=True, check=True).stdout
    return out.split()[0]


def ffmpeg(args):
    return subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + args).returncode == 0


def frames_read(path, form):
    out = subprocess.run(["ffprobe", "-v", "error", "-f", form, "-count_frames", "-select_streams", "v:0",
                          "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path],
                         capture_output=True, text=True).stdout.strip()
    return int(out) if out.isdigit() else -1


def wait_size(path, size, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) >= size:
            return True
        time.sleep(0.1)
    return False


def same_bytes(path, want, size):
    if wait_size(path, size) and os.path.getsize(path) == size and md5(path) == want:
        return True
    got = os.path.getsize(path) if os.path.exists(path) else -1
    print("  %s: %d bytes, %d wanted%s" % (path, got, size,
          ", other bytes" if got == size else ""), flush=True)
    return False


class Calls:
    """The client node and what its lines say about its calls."""

    def __init__(self, client, save):
        self.client = client
        self.save = save

    def handle(self, devid):
        line = until(self.client, "refresh", lambda l: re.fullmatch(r"LANDEV %s \S+ \d+ 1 1 \S*" % devid, l))
        check(line is not None, "the client discovers %s" % devid)
        return int(line.split()[3])

    def invite(self, kind, command):
        """Dials until the chain leaves (the link comes up with the presences); the call id."""
        deadline = time.monotonic() + WAIT
        while True:
            self.client.seen = [l for l in self.client.seen if not l.startswith("CALL %s " % kind)]
            self.client.send(command)
            line = self.client.wait_for(lambda l: l.startswith("CALL %s " % kind), WAIT)
            ok = line is not None and line.split()[3] == "0"
            if ok or time.monotonic() > deadline:
                break
            self.client.send("refresh")
            time.sleep(0.5)
        check(ok, "%s: the invite is dialled (%s)" % (command, line))
        return line.split()[2]

    def video_lines(self, callid, frames):
        """The call's VIDEO lines once `frames` whole or last-fragment lines arrived."""
        def ends(l):
            return l.startswith("VIDEO %s " % callid) and l.split()[8] in ("0", "1")
        self.client.wait_for(lambda l: ends(l) and sum(1 for x in self.client.seen if ends(x)) >= frames, WAIT)
        return [l.split() for l in self.client.seen if l.startswith("VIDEO %s " % callid)]

    def video_path(self, callid):
        return saved_files.video_path(self.save, callid)


def camera(camsim, clip, codec, devid, *extra):
    cam = Process([camsim, "--video", clip, "--codec", codec, "--devid", devid, "--announce-ms", "1000"] +
                  list(extra))
    check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "camera %s starts" % devid)
    return cam


def explain(client, cam):
    """What opened and closed on both sides, to tell a lost frame from a call that never started."""
    for who, node in (("client", client), ("camera", cam)):
        node.wait_for(lambda l: False, 1)  # takes in what is still queued
        for l in node.seen:
            if l.split()[0] in ("OPEN", "CLOSE", "MSG", "ASENT", "CALL", "LANDEV", "SENT", "PEER"):
                print("  %s: %s" % (who, l[:160]), flush=True)


def close(calls, cam, callid, what):
    """Hangs a call up; both sides see the deletion and the camera closes its source."""
    calls.client.send("lan-close " + callid)
    check(calls.client.wait_for(lambda l: l == "RESULT lan-close 1", WAIT) is not None, "%s: closed" % what)
    check(cam.wait_for(lambda l: l.startswith("MSG ") and "SessionDelete" in l and callid in l, WAIT) is not None,
          "%s: the camera receives SessionDelete" % what)
    check(calls.client.wait_for(lambda l: l.startswith("MSG ") and "SessionDelete" in l and callid in l, WAIT)
          is not None, "%s: the client receives the camera's SessionDelete" % what)


def inside(camsim, client_bin, node_bin, workdir):
    clips = []
    for codec, header, options, form, size in CODECS:
        clip = os.path.join(workdir, "clip-%s-%s" % (codec, size))
        args = list(SOURCE)
        args[3] = args[3] % size
        if not ffmpeg(args + options + [clip]):
            return SKIP
        clips.append((codec, header, form, size, clip))
    listen_file = os.path.join(workdir, "listen.g726")
    talk_file = os.path.join(workdir, "talk.g726")
    g726 = ["-ar", "8000", "-ac", "1", "-c:a", "g726", "-b:a", "16k", "-f", "g726"]
    if not (ffmpeg(["-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000", "-t", "2"] + g726 + [listen_file]) and
            ffmpeg(["-f", "lavfi", "-i", "sine=frequency=660:sample_rate=8000", "-t", "2"] + g726 + [talk_file])):
        return SKIP
    with open(talk_file, "rb") as f:
        talk = f.read()
    with open(talk_file, "wb") as f:
        f.write(talk[:len(talk) // TALK_READ * TALK_READ])
    with open(listen_file, "rb") as f:
        listen = f.read()
    listen_served = listen[:len(listen) // AUDIO_WRITE * AUDIO_WRITE]
    listen_want = os.path.join(workdir, "listen.want")
    with open(listen_want, "wb") as f:
        f.write(listen_served)
    talk_out = os.path.join(workdir, "talk.out")
    save = os.path.join(workdir, "saved")
    os.makedirs(save)

    processes = []
    try:
        client = Process([client_bin, "--save", save])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        calls = Calls(client, save)

        # Video for each codec.
        for n, (codec, header, form, size, clip) in enumerate(clips):
            devid = "cam%d" % n
            cam = camera(camsim, clip, codec, devid)
            processes.append(cam)
            handle = calls.handle(devid)
            callid = calls.invite("video", "lan-invite %d H264 0" % handle)
            what = "%s %s" % (codec, size)
            path = calls.video_path(callid)
            played = same_bytes(path, md5(clip), os.path.getsize(clip))
            if not played:
                explain(client, cam)
            check(played, "%s: the saved payloads equal the clip (%d bytes of %d)" %
                  (what, os.path.getsize(path) if os.path.exists(path) else -1, os.path.getsize(clip)))
            check(frames_read(path, form) == FRAMES, "%s: ffprobe reads %d frames" % (what, FRAMES))
            lines = calls.video_lines(callid, FRAMES)
            check(lines and all(int(l[5]) == header for l in lines), "%s: codec %d on every frame" % (what, header))
            # The transport writes the level into the type: 3 needs the key frame before.
            keys = [l for l in lines if int(l[7]) == 2]
            check(keys and all(int(l[7]) in (2, 3) for l in lines),
                  "%s: key frames have frame type 2: %s" % (what, sorted(set(l[7] for l in lines))))
            fragments = [int(l[8]) for l in lines]
            if size == "1280x720":
                check({1, 2, 3} <= set(fragments), "%s: frames arrive in fragments" % what)
            else:
                check(set(fragments) == {0}, "%s: whole frames" % what)
            close(calls, cam, callid, what)
            check(cam.wait_for(lambda l: l.startswith("CLOSE "), WAIT) is not None,
                  "%s: the camera closes its source" % what)
            cam.send("quit")
            cam.stop()
            processes.remove(cam)

        # One camera for the rest: close and play again, listen, talk, offline.
        codec, header, form, size, clip = clips[0]
        cam = camera(camsim, clip, codec, "camA", "--audio", listen_file, "--talk-out", talk_out)
        processes.append(cam)
        handle = calls.handle("camA")
        first = calls.invite("video", "lan-invite %d H264 0" % handle)
        check(wait_size(calls.video_path(first), 1), "the first call plays")
        close(calls, cam, first, "the first call")
        check(cam.wait_for(lambda l: l.startswith("CLOSE "), WAIT) is not None, "the camera closes its source")
        again = calls.invite("video", "lan-invite %d H264 0" % handle)
        check(same_bytes(calls.video_path(again), md5(clip), os.path.getsize(clip)), "a new invite plays again")
        close(calls, cam, again, "the second call")

        listen_id = calls.invite("listen", "lan-listen %d" % handle)
        opened = client.wait_for(lambda l: l.startswith("OPEN VYPCAudioPlay.VYPCAudioPlay "), WAIT)
        check(opened is not None, "the camera-audio driver opens")
        audio = os.path.join(save, "audio-" + opened.split()[2])
        heard = same_bytes(audio, md5(listen_want), len(listen_served))
        if not heard:
            explain(client, cam)
        check(heard, "listen: the audio frames equal the audio parts of the camera's blocks")
        check(all(l.split()[2] == "80" for l in client.seen if l.startswith("AUDIO ")), "listen: 80-byte frames")
        close(calls, cam, listen_id, "listen")

        talk_id = calls.invite("talk", "lan-talk %d %s" % (handle, talk_file))
        check(cam.wait_for(lambda l: l.startswith("OPEN ") and "audio.vbAudio.In" in l, WAIT) is not None,
              "talk: the camera opens its talk sink")
        check(client.wait_for(lambda l: l.startswith("TALKED %s " % talk_id), WAIT) ==
              "TALKED %s %d" % (talk_id, os.path.getsize(talk_file)), "talk: the whole file goes to vy_AudioData")
        check(same_bytes(talk_out, md5(talk_file), os.path.getsize(talk_file)),
              "talk: the camera's talk-out file equals the bytes given to vy_AudioData")
        close(calls, cam, talk_id, "talk")

        # VERSION 60.
        old = camera(camsim, clip, codec, "cam60", "--version", "60")
        processes.append(old)
        old_handle = calls.handle("cam60")
        v60 = calls.invite("video", "lan-invite %d H264 0" % old_handle)
        req = old.wait_for(lambda l: l.startswith("MSG ") and "VY_RES_REQ" in l and v60 in l, WAIT)
        check(req is not None and "MainCmd=VY_RES_REQ;" in req, "camera 60 gets the request in compact form")
        check(same_bytes(calls.video_path(v60), md5(clip), os.path.getsize(clip)), "a camera at VERSION 60 plays")
        close(calls, old, v60, "camera 60's call")

        # Hold and go: the camera stops before a key frame (one in ten here),
        # the client gets exactly the frames it served, and "go" goes on with
        # that key frame.
        gop = os.path.join(workdir, "clip-gop10")
        args = list(SOURCE)
        args[3] = args[3] % "160x120"
        check(ffmpeg(args + ["-c:v", "libx264", "-bf", "0", "-g", "10", "-f", "h264", gop]), "a clip with a key in ten")
        holder = camera(camsim, gop, "h264", "camH", "--repeat", "1000")
        processes.append(holder)
        h_call = calls.invite("video", "lan-invite %d H264 0" % calls.handle("camH"))
        check(wait_size(calls.video_path(h_call), 1), "the held camera plays")

        def frames():
            return [l.split() for l in client.seen if l.startswith("VIDEO %s " % h_call)]
        served = []
        for step in ("first", "second"):
            holder.seen = [l for l in holder.seen if not l.startswith("HELD ")]
            holder.send("hold")
            line = holder.wait_for(lambda l: l.startswith("HELD "), WAIT)
            check(line is not None and int(line.split()[2]) % 10 == 0,
                  "%s hold: the camera stops before a key frame (%s)" % (step, line))
            served.append(int(line.split()[2]))
            client.wait_for(lambda l: l.startswith("VIDEO %s " % h_call) and len(frames()) >= served[-1], WAIT)
            # Frames still on their way would come now.
            time.sleep(1)
            check(len(frames()) == served[-1], "%s hold: the client has the %d frames served (%d)" %
                  (step, served[-1], len(frames())))
            holder.send("go")
            client.wait_for(lambda l: l.startswith("VIDEO %s " % h_call) and len(frames()) > served[-1], WAIT)
            check(frames()[served[-1]][7] == "2", "%s go: the next frame is the key frame" % step)
        check(served[1] > served[0], "the second hold comes later (%s)" % served)
        close(calls, holder, h_call, "the held camera's call")
        holder.stop()
        processes.remove(holder)

        # Offline: the client keeps the video branch until vy_DoLanClose. (Its
        # transport drops the camera at status 0 and quits the link, which
        # ends the camera's side of the session.)
        offline = calls.invite("video", "lan-invite %d H264 0" % handle)
        first_frame = client.wait_for(lambda l: l.startswith("VIDEO %s " % offline), WAIT)
        check(first_frame is not None, "the call before the camera goes offline plays")
        instance = first_frame.split()[2]
        cam.send("offline")
        check(cam.wait_for(lambda l: l == "OFFLINE", WAIT) is not None, "the camera goes offline")
        check(client.wait_for(lambda l: l == "PRESENCE camA 0", WAIT) is not None, "the client sees status 0")
        # The LAN thread handles one message at a time: a later answer means
        # the status 0 was handled, and "has" runs after the jobs it queued.
        client.seen = [l for l in client.seen if not l.startswith("WIFI ")]
        check(until(client, "wifi-scan 00:11:22:33:44:55 %d" % old_handle, lambda l: l.startswith("WIFI s"))
              is not None, "a later LAN answer arrives")
        client.send("has " + offline)
        check(client.wait_for(lambda l: l.startswith("HAS %s " % offline), WAIT) == "HAS %s 1" % offline,
              "the video branch stays after status 0")
        closed = "CLOSE VYPCPresent.VYPCPresent " + instance
        check(closed not in client.seen, "the presenter stays open")
        client.send("lan-close " + offline)
        check(client.wait_for(lambda l: l == closed, WAIT) is not None, "vy_DoLanClose closes the presenter")
        client.send("has " + offline)
        check(client.wait_for(lambda l: l == "HAS %s 0" % offline, WAIT) is not None, "and removes the branch")
        for p in (cam, old):
            p.send("quit")
            p.stop()
            processes.remove(p)

        # The rogue: the client reaches it first (a client's presence is not
        # taken in by peers), then the rogue asks for the client's drivers.
        rogue = Process([node_bin, "--out", workdir, "--devid", "ROGUE"])
        processes.append(rogue)
        check(rogue.wait_for(lambda l: l == "READY", WAIT) is not None, "the rogue starts")
        # It announces on "present" (a refresh of the client would empty the
        # client's queue of presences still waiting).
        deadline = time.monotonic() + WAIT
        found = None
        while found is None and time.monotonic() < deadline:
            rogue.send("present")
            found = client.wait_for(lambda l: re.fullmatch(r"LANDEV ROGUE \S+ \d+ 1 1 \S*", l), 1.0)
        check(found is not None, "the client discovers the rogue")
        r_handle = int(found.split()[3])
        line = None
        deadline = time.monotonic() + WAIT
        while line is None and time.monotonic() < deadline:
            client.send("wifi-scan 00:00:00:00:00:00 %d" % r_handle)
            line = rogue.wait_for(lambda l: l.startswith("MSG ") and bdecode(l.split(" ", 3)[3]).get("MainCmd") == "703",
                                  1.0)
        check(line is not None, "the rogue hears from the client")
        peer = int(line.split()[1])
        client.seen = [l for l in client.seen if not l.startswith("OPEN ")]
        rogue.seen = []
        requests = [
            "MainCmd=VY_RES_REQ;AsCode=337;sidN=R1;ftN0=VYPCAudioSayPlay.VYPCAudioSayPlay;opN0=R1;ftN1=net.0;",
            "MainCmd=VY_RES_REQ;AsCode=337;sidN=R2;ftN0=VYPCAudioPlay.VYPCAudioPlay;opN0=R2;ftN1=net.0;",
            "MainCmd=SessionCreate;sidN=R3;ftN0=net.0;FD0=1024;ftN1=VYPCPresent.VYPCPresent;opN1=R3;",
            "MainCmd=SessionCreate;sidN=R4;ftN0=net.0;FD0=1025;ftN1=VYPCAudioPlay.VYPCAudioPlay;opN1=R4;",
        ]
        for text in requests:
            rogue.send("send %d 100 %s" % (peer, text))
        rogue.send("send %d 100 MainCmd=Nothing;sidN=R9;" % peer)
        for sid in ("R1", "R2", "R3", "R4", "R9"):
            check(client.wait_for(lambda l: l.startswith("MSG ") and ("sidN=%s;" % sid) in l, WAIT) is not None,
                  "the client receives the rogue's %s" % sid)
        # The LAN thread took R1 to R4 before R9; "has" runs after the jobs
        # they queued.
        for sid in ("R1", "R2", "R3", "R4"):
            client.send("has " + sid)
            check(client.wait_for(lambda l: l.startswith("HAS %s " % sid), WAIT) == "HAS %s 0" % sid,
                  "no session %s on the client" % sid)
        check(not any(l.startswith("OPEN ") for l in client.seen), "no driver of the client opens for the rogue")
        # Whatever the client sent back would arrive before a message it sends now.
        client.send("wifi-scan 00:00:00:00:00:01 %d" % r_handle)
        check(rogue.wait_for(lambda l: l.startswith("MSG %d " % peer) and "00:00:00:00:00:01" in l, WAIT)
              is not None, "the client's later message reaches the rogue")
        # Scans of the discovery loop still on their way when it ended are the
        # client's own; on two loaded cores some arrived late.
        back = [l for l in rogue.seen if l.startswith("MSG %d " % peer) and
                not any(mac in l for mac in ("00:00:00:00:00:00", "00:00:00:00:00:01"))]
        check(not back, "nothing goes back to the rogue: %s" % back)
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 3, 900, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
