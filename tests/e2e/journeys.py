#!/usr/bin/env python3
"""First journeys of the whole program under Xvfb, on the real client API.

    journeys.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

One camera (H.264 and G.726 at 5 fps, with an SD card of two recordings;
any camera that keeps the contract of e2e_harness.py, VY_E2E_CAMERA), the
test server as account server and the program, each in a network namespace
of its own on one bridge. The program runs once for all journeys, driven
over AT-SPI and xdotool:

- live video: the camera appears in the LAN tree; a double-click opens it and
  the picture, found by its magenta frame, matches the source below the
  overlay band at 30 dB PSNR or more;
- listen (on the selected tile): the null sink's monitor, recorded with
  parec, carries the camera's 1 kHz tone, 20 dB above the rest of its
  spectrum;
- talk: the 440 Hz sine source, the default input, reaches the camera's
  talk-out file, read in the sound the camera's user type announces;
- recording (while listening): 4 s or more of video and sound into an AVI
  file that ffmpeg reads without a word, holding exactly the pictures of the
  frames the camera served from the key frame after the start (the camera is
  held before a key frame at both ends), the tone as long as the video, and
  a row with end and size in the recordings database;
- login and PTZ: a login through the account panel fills the account tree
  from the test server's device list; with the camera's tile selected, the
  PTZ up button's press and release make the camera log MainCmd 116 with
  ControlPT 3, then 0;
- SD download (journey_sd.py): the card's two recordings downloaded;
- teardown: a second start exits with 0 and makes no window; closing the
  program while video flows ends it within 10 s (under a sanitizer: its
  main function returns within 30 s) with nothing on standard error from a
  sanitizer or a Qt connect.

Under ThreadSanitizer (e2e_journeys_tsan) all but login and PTZ run. A failed step keeps a screenshot in the work folder (VY_E2E_KEEP
names a folder to copy it and the program's standard error to). Exit 77
(skipped) without root for the namespaces, Xvfb or AT-SPI.
"""
import array
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from journey_sd import sd_download  # noqa: E402
from e2e_harness import (APP_IP, LAN_ENV, RATE, SERVER_IP, SUBNET, WAIT, WIFI_NETWORKS, Accessible,  # noqa: E402
                         CODECS, Camera, Desktop, Failed, Network, Process, camera_command, check, decode_sound,
                         ffmpeg, frame_hashes, gl_drivers, make_clip, make_still, make_tone, psnr, skip,
                         spectrum_peak, until, write_wifi)

HERE = os.path.dirname(os.path.abspath(__file__))
DEVID = "cam1"
USER_TYPE = "321"  # H.264 with G.726
# The camera's still: a two-colour gradient named in full (lavfi picks the
# colours of a bare seed anew each run, magenta-like ones among them).
STILL = "nb_colors=2:c0=0x203080:c1=0xc0e0a0:x0=0:y0=0:x1=0:y1=720"
# The camera's frame rate (a key frame a second): low, to spare the CPU of
# live decodes under a sanitizer.
FPS = 5
# The SD card's recordings, name: seconds.
SD_RECORDINGS = {"20261215083000": 3, "20261215091500": 4}
MONITOR = 4001
CONNECT_WARNING = "QObject::connect"
LAN_CLOSED = "~Widget: LAN closed"
MAIN_RETURNS = "main: returns "
WINDOW = 8192  # samples of one spectrum, about a second
SANITIZER_WORDS = ("AddressSanitizer", "LeakSanitizer", "ThreadSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def bencoded(text, key):
    """The value of `key` in a flat bencoded dictionary, as text; None when absent."""
    at = text.find("%d:%s" % (len(key), key))
    if at < 0:
        return None
    rest = text[at + len(key) + len(str(len(key))) + 1:]
    number = re.match(r"i(-?\d+)e", rest)
    if number:
        return number.group(1)
    size = re.match(r"(\d+):", rest)
    return rest[size.end():size.end() + int(size.group(1))] if size else None


def ptz_of(line):
    """ControlPT of a camera's MainCmd 116 COMMAND line, else None."""
    if not line.startswith("COMMAND ") or bencoded(line, "MainCmd") != "116":
        return None
    return bencoded(line, "ControlPT")


def make_recordings(workdir):
    """The SD card's recordings: small moving H.264 clips, a key frame every 10."""
    paths = []
    for name, seconds in SD_RECORDINGS.items():
        path = os.path.join(workdir, name + ".h264")
        if not ffmpeg(["-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", str(seconds),
                       "-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "0", "-g", "10",
                       "-x264-params", "scenecut=0", "-f", "h264", path]):
            skip("ffmpeg cannot make the SD recordings")
        paths.append(path)
    return paths


class Journeys:
    def __init__(self, args, workdir):
        self.program, self.server_bin, self.camsim, self.device_list = args[:4]
        self.sanitizer = args[4] if len(args) > 4 else ""
        self.workdir = workdir
        self.desktop = Desktop(workdir)
        self.processes = []
        self.app = None
        self.at = None
        self.shots = 0
        self.sound = False
        self.records = os.path.join(workdir, "records")
        self.fps = FPS
        # The test server takes any account unless it is given a list.
        self.account = ("e2euser", "e2e-Pass1")
        self.cameras = {}
        self.cam = None  # the camera the journeys of this file act on

    @property
    def camera(self):
        """The process of the camera the journeys of this file act on."""
        return self.cam.process

    # --- set-up -------------------------------------------------------
    def start(self):
        cam = Camera(DEVID, SUBNET + ".11", os.environ["VY_E2E_NS_CAM"], USER_TYPE)
        cam.source = make_still(self.workdir, DEVID, STILL)
        self.prepare(cam)
        cam.sd = make_recordings(self.workdir)
        self.cameras[DEVID] = self.cam = cam
        self.desktop.start_x()
        self.sound = self.desktop.start_sound()
        self.start_server()
        self.start_camera(cam)
        self.wait_ready(cam)
        self.start_program()

    def prepare(self, cam, **clip):
        """A camera's clip of its still, its minute of tone and its talk-out file."""
        cam.clip = make_clip(self.workdir, cam.devid, cam.source, cam.codec, self.fps, **clip)
        cam.tone = make_tone(self.workdir, cam.audio)
        cam.talk_out = os.path.join(self.workdir, "%s_talk.%s" % (cam.devid, cam.audio.lower()))

    def start_server(self, *args):
        self.server = Process(["ip", "netns", "exec", os.environ["VY_E2E_NS_SRV"], self.server_bin, "--host",
                               SERVER_IP, "--port", "8080", "--id", "5", "--service",
                               "337:%d:RAZUVUdurod" % MONITOR, "--device-list", self.device_list] + list(args),
                              env=dict(os.environ, **LAN_ENV), name="server")
        self.processes.append(self.server)
        self.server.expect("PORT", "the test server starts")

    def start_camera(self, cam, *extra):
        """Starts a camera with the options of the harness's contract."""
        args = ["--devid", cam.devid, "--user-type", cam.user_type, "--codec", cam.codec, "--video", cam.clip,
                "--fps", self.fps, "--repeat", 100000, "--announce-ms", 1000, "--audio", cam.tone,
                "--talk-out", cam.talk_out, "--mac", "00:11:22:33:44:%02x" % int(cam.ip.split(".")[-1]),
                "--wifi", write_wifi(self.workdir, WIFI_NETWORKS)]
        if cam.sd:
            args += ["--sd"] + cam.sd
        cam.process = Process(["ip", "netns", "exec", cam.ns] + camera_command(self.camsim) +
                              [str(a) for a in args + list(extra)], env=dict(os.environ, **LAN_ENV), name=cam.devid)
        self.processes.append(cam.process)

    def wait_ready(self, cam):
        """The camera's ready line: (frames, units) of its video."""
        line = cam.process.expect("READY <frames> <units>", "camera %s starts" % cam.devid)
        words = line.split()
        return tuple(int(w) for w in words[1:3]) if len(words) >= 3 else (None, None)

    def data_folder(self):
        """Where the program keeps its databases."""
        return os.path.join(self.desktop.home, "data")

    def lan_item(self, devid, seconds=WAIT):
        """The LAN tree item of a camera with its centre in view, or None.
        The tree shows six cameras at a time (and counts a row cut by its
        edge as showing): the mouse wheel over it brings one further up or
        down into view."""
        tree = self.at.wait_named("LAN cameras")
        if tree is None:
            return None

        def shown():
            item = self.at.find(lambda o: devid in (o.name or ""), tree)
            if item is None:
                return None
            try:
                view = tree.queryComponent().getExtents(self.at.at.DESKTOP_COORDS)
                _, y = self.at.centre(item)
            except Exception:  # busy under load, or a refill: asked again
                return None
            if view.y + 4 <= y < view.y + view.height - 4:
                return item
            self.desktop.xdotool("mousemove", "--sync", view.x + view.width // 2, view.y + view.height // 2)
            self.desktop.xdotool("click", 5 if y >= view.y + view.height // 2 else 4)
            return None
        return until(shown, seconds, 1)

    def settings_file(self):
        return os.path.join(self.desktop.home, "config", "vy", "camtrove.conf")

    def stored(self, key):
        """A value of the program's settings file, as text ("" when absent)."""
        try:
            with open(self.settings_file(), errors="replace") as f:
                for line in f:
                    name, _, value = line.rstrip("\n").partition("=")
                    if name == key:
                        return value
        except OSError:
            pass
        return ""

    def record_folder(self):
        """Where the program records now. The preferences dialog stores the
        folder in its own form (ending in /Videos), so a journey after it
        must not assume the folder written at the start."""
        folder = self.stored("PAGE1_CRFolder") or self.records
        os.makedirs(folder, exist_ok=True)
        return folder

    def start_program(self):
        """The program with its settings written first; once its window shows."""
        with open(self.settings_file(), "w") as f:
            f.write("[General]\nFIRST_USE=1\ncloseMainWindow=2\naccountServerHost=%s\n"
                    "PAGE1_CRFolder=%s\nPAGE1_RecordSetting=true\n" % (SERVER_IP, self.records))
        self.err = os.path.join(self.workdir, "camtrove.err")
        self.app = Process([self.program], env=self.desktop.env(), stdin=False, stderr=self.err, name="camtrove")
        self.at = Accessible()
        self.at.clicker = self.click
        # Asked before its window shows, the registry may never list it. Under
        # ASan on a loaded machine the start alone was seen to take minutes.
        check(until(lambda: self.windows_of(self.app) or self.app.proc.poll() is not None, WAIT * 5, 0.2) and
              self.app.proc.poll() is None, "the program shows its window")
        self.at.attach(os.path.basename(self.program), lambda: self.app.proc.poll() is None)
        check(self.app.proc.poll() is None, "the program runs (exit %s)" % self.app.proc.poll())
        loaded = gl_drivers(self.app.proc.pid)
        check(not loaded, "the program loads no GL driver %s" % loaded)

    def windows_of(self, process):
        # Under load xdotool's search was seen to hang for good: it is asked again.
        try:
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.proc.pid)],
                                  env=self.desktop.env(), capture_output=True, text=True, timeout=WAIT).stdout.split()
        except subprocess.TimeoutExpired:
            return []

    def stop(self):
        if self.app and self.app.proc.poll() is None:
            self.app.proc.kill()
            self.app.proc.wait()
        for p in self.processes:
            p.stop()
        if self.at:
            self.at.close()
        self.desktop.stop()
        keep = os.environ.get("VY_E2E_KEEP")
        if keep and self.app:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(self.err, keep)

    def picture_box(self, name):
        """The box of the test picture's magenta square on a screenshot
        (x, y, w, h as texts), None when the screen shows none."""
        shot = os.path.join(self.workdir, name)
        if not self.desktop.screenshot(shot):
            return None
        out = subprocess.run([sys.executable, os.path.join(HERE, "..", "gui", "magenta_box.py"), shot],
                             capture_output=True, text=True)
        return out.stdout.split() if out.returncode == 0 else None

    def shot(self, name):
        """Keeps a screenshot of a failed step."""
        self.shots += 1
        path = os.path.join(self.workdir, "failed_%d_%s.png" % (self.shots, re.sub(r"\W+", "_", name)[:40]))
        if self.desktop.screenshot(path):
            keep = os.environ.get("VY_E2E_KEEP")
            if keep:
                os.makedirs(keep, exist_ok=True)
                shutil.copy(path, keep)
            print("  screenshot:", os.environ.get("VY_E2E_KEEP") or path, flush=True)

    def click(self, o, times=1):
        x, y = self.at.centre(o)
        self.desktop.xdotool("mousemove", "--sync", x, y)
        self.desktop.xdotool("click", "--repeat", times, "--delay", 120, 1)

    def tiles(self):
        """The boxes (x, y, w, h) of the video tiles the main window shows:
        its showing children that hold a tile's Snapshot button."""
        found = []

        def walk(window):
            # Whole or not at all: a walk cut short by a widget going away
            # must not pass for a smaller layout.
            boxes = []
            window.clear_cache()
            for i in range(window.childCount):
                child = window.getChildAtIndex(i)
                if child is None or child.getRoleName() != "filler" or not self.at.showing(child):
                    continue
                names = [c.name if c is not None else None for c in map(child.getChildAtIndex, range(child.childCount))]
                if "Snapshot" in names:
                    box = child.queryComponent().getExtents(self.at.at.DESKTOP_COORDS)
                    boxes.append((box.x, box.y, box.width, box.height))
            found[:] = boxes
            return bool(boxes)
        if self.at.window(lambda o: self.at.showing(o) and walk(o)) is None:
            return None
        return sorted(found, key=lambda b: (b[1], b[0]))

    def layout(self, name, count):
        """Presses a layout button; the screen then shows `count` tiles and
        the button is checked."""
        button = self.at.wait_named(name)
        check(button is not None, "the layout button %r shows" % name)
        self.at.press(button)
        seen = []
        check(until(lambda: seen.append(self.tiles()) or (len(seen[-1] or []) == count and self.checked(button)),
                    WAIT, 0.5), "%r shows %d tiles (shown: %d, checked: %s)" %
              (name, count, len(seen[-1] or []), self.checked(button)))

    def live_video(self):
        check(self.at.wait_named("LAN cameras") is not None, "the LAN tree shows")
        item = self.lan_item(self.cam.devid)
        check(item is not None, "the camera appears in the LAN tree")
        self.click(item, 2)
        shot = os.path.join(self.workdir, "shot.ppm")

        def picture():
            return self.picture_box("shot.ppm")
        box = until(picture, WAIT * 2, 1)
        check(box is not None, "a double-click opens the camera's picture")
        # Under load a tile shows damage until the next key frame: the best of ten shots counts.
        best = None
        for _ in range(10):
            box = picture()
            if not box:
                time.sleep(0.5)
                continue
            x, y, w, h = (int(v) for v in box)
            band = h // 8
            inset = 32 * w // 1280 + 2
            crop = "crop=%d:%d:%d:%d" % (w - 2 * inset, h - band - inset, inset, band)
            mine = os.path.join(self.workdir, "shot_part.png")
            theirs = os.path.join(self.workdir, "source_part.png")
            ffmpeg(["-i", shot, "-vf", "crop=%d:%d:%d:%d,%s" % (w, h, x, y, crop), mine])
            ffmpeg(["-i", self.cam.source, "-vf", "scale=%d:%d:flags=neighbor,%s" % (w, h, crop), theirs])
            value = psnr(mine, theirs)
            print("  picture at %d,%d size %dx%d: PSNR %s dB" % (x, y, w, h, value), flush=True)
            if value is not None and (best is None or value > best):
                best = value
            if best is not None and best >= 30:
                break
        check(best is not None and best >= 30, "the picture matches its source (PSNR %s dB)" % best)

    # --- sound ----------------------------------------------------------
    def panel_button(self, name):
        """The main window's button `name` (the tiles' own are smaller)."""
        def test(o):
            if o.name != name or not self.at.showing(o):
                return False
            box = o.queryComponent().getExtents(self.at.at.DESKTOP_COORDS)
            return box.width >= 30
        button = until(lambda: self.at.find(test), WAIT, 0.5)
        check(button is not None, "the %s button shows" % name)
        return button

    def state(self, o, state):
        try:
            o.clear_cache()
            return o.getState().contains(state)
        except Exception:
            return False

    def checked(self, o):
        return self.state(o, self.at.at.STATE_CHECKED)

    def select_tile(self, tile=None):
        """Clicks a camera's tile: the box (x, y, w, h) `tile`, or else the one
        picture in a magenta frame. The panel's buttons act on the selected
        tile."""
        if tile:
            x, y, w, h = tile
            self.desktop.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
            self.desktop.xdotool("click", 1)
            return
        found = until(lambda: self.picture_box("select.ppm"), WAIT, 1)
        check(found is not None, "the camera's tile shows its picture")
        x, y, w, h = (int(v) for v in found)
        self.desktop.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        self.desktop.xdotool("click", 1)

    def toggle(self, name, on):
        """Presses a panel button once it is enabled (a call still starting
        keeps it disabled) and waits for it to show `on`."""
        button = self.panel_button(name)
        if self.checked(button) != on:
            check(until(lambda: self.state(button, self.at.at.STATE_ENABLED), WAIT, 0.2), "%s is enabled" % name)
            self.at.press(button)
        check(until(lambda: self.checked(button) == on, WAIT, 0.2), "%s is %s" % (name, "on" if on else "off"))

    @staticmethod
    def tone(samples, want, what):
        """Windows of the samples whose dominant frequency is within 2 % of
        `want`: the (frequency, dB) of the best one."""
        best, other = (None, None), None
        for at in range(0, len(samples) - WINDOW + 1, WINDOW // 2):
            freq, db = spectrum_peak(samples[at:at + WINDOW], RATE)
            if freq and abs(freq - want) <= 0.02 * want:
                if best[1] is None or db > best[1]:
                    best = (freq, db)
            elif freq:
                other = freq
        if best[0]:
            print("  %s: %.1f Hz, %.1f dB above the rest" % (what, best[0], best[1]), flush=True)
        else:
            print("  %s: no window at %d Hz (%d samples; dominant elsewhere: %s Hz)" %
                  (what, want, len(samples), other), flush=True)
        return best

    def listen(self, cam=None, tile=None):
        """Listens to a camera (the one of this file) in its tile."""
        camera = (cam or self.cam).process
        check(self.sound, "PulseAudio runs")
        opened = camera.mark()
        self.select_tile(tile)
        self.toggle("Listen", True)
        camera.expect("OPEN <instance> audio.vbAudio.Out", "the camera opens its listen source", WAIT, opened)
        raw = os.path.join(self.workdir, "heard.raw")
        parec = subprocess.Popen(["parec", "--device=e2e_sink.monitor", "--rate=%d" % RATE, "--channels=1",
                                  "--format=s16le", "--raw", raw], env=self.desktop.env())
        try:
            # The best window counts: a late frame under load is a gap.
            def heard():
                with open(raw, "rb") as f:
                    data = f.read()
                end = len(data) // 2 * 2
                samples = array.array("h", data[max(0, end - 20 * RATE):end])  # the last ten seconds
                freq, db = self.tone(samples, 1000, "heard")
                return db is not None and db >= 20 and (freq, db)
            found = until(lambda: os.path.exists(raw) and os.path.getsize(raw) >= 6 * RATE and heard(), WAIT * 2, 2)
        finally:
            parec.terminate()
            parec.wait()
        check(found, "the sink plays the camera's 1 kHz tone, 20 dB above the rest")
        closed = camera.mark()
        self.toggle("Listen", False)
        camera.expect("CLOSE <instance>", "the camera closes its listen source", WAIT, closed)

    def talk(self, cam=None, tile=None):
        """Talks to a camera (the one of this file) from its tile; what it
        received is read in the sound its user type announces."""
        cam = cam or self.cam
        check(self.sound, "PulseAudio runs")
        opened = cam.process.mark()
        self.select_tile(tile)
        self.toggle("Talk", True)
        cam.process.expect("OPEN <instance> audio.vbAudio.In", "the camera opens its talk sink", WAIT, opened)
        least = 4 * cam.sound().bytes_per_second()
        cam.process.expect("TALK <instance> <bytes>", "the camera receives four seconds of talk (%s)" % cam.audio,
                           WAIT * 2, opened, lambda l: int(l.split()[2]) >= least)
        closed = cam.process.mark()
        self.toggle("Talk", False)
        cam.process.expect("CLOSE <instance>", "the camera closes its talk sink", WAIT, closed)
        samples = decode_sound(cam.talk_out, cam.audio)
        check(samples is not None, "ffmpeg reads the talk-out file as %s" % cam.audio)
        # The whole talk but its first half second, in the largest window that fits.
        size = 1 << max(1, len(samples) - RATE // 2).bit_length() - 1
        check(size >= WINDOW, "the talk-out file holds %d samples" % len(samples))
        freq, db = spectrum_peak(samples[RATE // 2:RATE // 2 + size], RATE)
        print("  talked: %.1f Hz, %.1f dB above the rest (%d samples)" % (freq or 0, db or 0, size), flush=True)
        check(freq is not None and abs(freq - 440) <= 0.02 * 440, "the camera hears the 440 Hz sine source")

    # --- recording ------------------------------------------------------
    @staticmethod
    def video_source(camera):
        """A camera's one open video source."""
        open_ = []
        for line in camera.lines(lambda l: l.startswith(("OPEN ", "CLOSE "))):
            words = line.split()
            if words[0] == "OPEN" and words[2] == "video.vbVideo.MPEG4":
                open_.append(words[1])
            elif words[0] == "CLOSE" and words[1] in open_:
                open_.remove(words[1])
        check(len(open_) == 1, "the camera serves one video source (%s)" % open_)
        return open_[0]

    @staticmethod
    def hold(camera, source, listen):
        """Stops a camera's media before its next key frame; the whole
        frames its video source and the bytes its listen source served."""
        mark = camera.mark()
        camera.send("hold")
        served = []
        for instance in (source, listen):
            line = camera.expect("HELD %s <count>" % instance, "the camera holds its source %s" % instance, WAIT, mark)
            served.append(int(line.split()[2]))
        return served

    @staticmethod
    def avi_chunks(path):
        """Video chunks and audio bytes of a (maybe unfinished) AVI file."""
        with open(path, "rb") as f:
            data = f.read()
        at = data.find(b"movi", 0, 4096)
        video = audio = 0
        if at < 0:
            return 0, 0
        at += 4
        while at + 8 <= len(data):
            tag, size = data[at:at + 4], int.from_bytes(data[at + 4:at + 8], "little")
            if tag == b"idx1" or at + 8 + size > len(data):
                break
            video += tag[2:] in (b"db", b"dc")
            audio += size if tag[2:] == b"wb" else 0
            at += 8 + size + (size & 1)
        return video, audio

    def recording(self, cam=None, tile=None):
        """Records a camera (the one of this file) while listening to it:
        the file holds exactly the pictures it served from a key frame on,
        and as much sound as it served, read in the sound its user type
        announces."""
        cam = cam or self.cam
        camera = cam.process
        source = self.video_source(camera)
        # Sound reaches a recording through listening.
        opened = camera.mark()
        self.select_tile(tile)
        self.toggle("Listen", True)
        line = camera.expect("OPEN <instance> audio.vbAudio.Out", "the camera opens its listen source", WAIT, opened)
        listen = line.split()[1]
        records = self.record_folder()
        before = set(os.listdir(records))
        # Held before a key frame while the recording starts, the camera's
        # next frame is the first the file may hold, and the frames served
        # until the next hold are the ones it must hold.
        first, heard = self.hold(camera, source, listen)
        self.toggle("Record", True)
        files = until(lambda: sorted(set(os.listdir(records)) - before), WAIT, 0.5)
        check(files and len(files) == 1 and files[0].endswith(".avi"), "a recording file is made (%s)" % files)
        avi = os.path.join(records, files[0])
        camera.send("go")
        # Four seconds of the camera's frames in the file, however slowly they come.
        check(until(lambda: self.avi_chunks(avi)[0] >= 4 * self.fps, WAIT * 2, 0.5),
              "the file takes in frames (%d so far)" % self.avi_chunks(avi)[0])
        last, said = self.hold(camera, source, listen)
        want = last - first
        sound = (said - heard) * cam.sound().pcm_per_byte
        # Sound may come later than the picture: both must be in before the stop.
        check(until(lambda: all(a >= b for a, b in zip(self.avi_chunks(avi), (want, sound))), WAIT, 1),
              "the file takes in the %d frames and %d bytes of sound served (%s so far)" %
              (want, sound, self.avi_chunks(avi)))
        self.toggle("Record", False)
        camera.send("go")
        self.toggle("Listen", False)

        out = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", avi, "-f", "null", "-"], capture_output=True,
                             text=True)
        check(out.returncode == 0 and not out.stdout and not out.stderr,
              "ffmpeg reads the file without a word: %s" % (out.stdout + out.stderr)[:300])
        # Decoded once above without a word: the packets are the frames.
        probe = subprocess.run(["ffprobe", "-v", "error", "-count_packets", "-select_streams", "v:0", "-show_entries",
                                "stream=codec_name,width,height,nb_read_packets", "-of", "csv=p=0", avi],
                               capture_output=True, text=True).stdout.strip().split(",")
        print("  %s: video %s, %d frames served from the key frame" % (files[0], probe, want), flush=True)
        check(probe[:3] == [cam.codec, "1280", "720"], "the video is the camera's %s at 1280x720" % cam.video)
        check(probe[3:] == [str(want)], "the file holds the %d frames served from the key frame on" % want)
        # The camera serves its clip over and over from its first frame.
        served = frame_hashes(cam.clip, CODECS[cam.codec][1])
        got = frame_hashes(avi)
        check(served and got == [served[(first + i) % len(served)] for i in range(want)],
              "its pictures are the camera's frames %d to %d of its clip (framemd5)" % (first, last - 1))
        pcm = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", avi, "-map", "0:a", "-f", "s16le", "-ac", "1",
                              "-ar", str(RATE), "-"], capture_output=True).stdout
        sound, picture = len(pcm) / 2 / RATE, want / self.fps
        print("  audio %.2f s, video %.2f s" % (sound, picture), flush=True)
        # The camera's sound leaves in writes of 160 ms at most.
        check(abs(sound - picture) <= 0.5, "the audio lasts as long as the video (%.2f s, %.2f s)" % (sound, picture))
        check(self.tone(array.array("h", pcm[:len(pcm) // 2 * 2]), 1000, "recorded")[0] is not None,
              "the recorded sound is the camera's 1 kHz tone")
        db = glob.glob(os.path.join(self.desktop.home, "data", "**", "VYRecordSqlite.db"), recursive=True)
        check(len(db) == 1, "the recordings database exists (%s)" % db)
        rows = subprocess.run(["sqlite3", "-separator", "|", db[0], "SELECT id, begin, end, size, path FROM VYRecord"],
                              capture_output=True, text=True).stdout.splitlines()
        print("  database: %s" % rows, flush=True)
        row = [r.split("|") for r in rows if r.endswith("|" + avi)]
        check(len(row) == 1 and row[0][0] == cam.devid and row[0][2] and row[0][3] == str(os.path.getsize(avi)),
              "the database lists the file with its end time and size")
        return avi

    def sd_download(self):
        sd_download(self)

    def login_ptz(self):
        tab = self.at.wait_named("WAN", "page tab")
        check(tab is not None, "the account tab shows")
        self.at.press(tab)
        name = self.at.wait_named("Username", "combo box")
        password = self.at.wait_named("Password", "password text")
        check(name is not None and password is not None, "the login form shows")
        field = self.at.find(lambda o: o.getRoleName() == "text", name)
        check(field is not None and self.at.set_text(field, self.account[0]), "the user name is typed")
        check(self.at.set_text(password, self.account[1]), "the password is typed")
        login = self.at.wait_named("Login", "push button")
        check(login is not None, "the login button shows")
        mark = self.server.mark()
        # Clicked: a press over AT-SPI would wait for the message box below.
        self.click(login)
        # Without a key store to save the password in (none runs here), a
        # warning comes before the request goes out.
        boxes = []

        def logged_in():
            box = self.at.window(lambda o: o.getRoleName() in ("alert", "dialog") and self.at.showing(o))
            ok = box and self.at.find(lambda o: o.getRoleName() == "push button" and o.name == "Ok", box)
            if ok:
                boxes.append(box.name or "")
                self.at.press(ok)
            return self.server.wait_for("LOGIN", 1, mark)
        check(until(logged_in, WAIT * 2, 0.5) is not None, "the test server takes the login")
        print("  message boxes answered: %d" % len(boxes), flush=True)
        accounts = self.at.wait_named("Account cameras", None, WAIT * 2)
        check(accounts is not None, "the account tree shows")
        # The device list's one camera has a blank alias: its item reads its id.
        item = until(lambda: self.at.find(lambda o: (o.name or "").split("\n")[0] == DEVID and self.at.showing(o),
                                          accounts), WAIT, 1)
        check(item is not None, "the account tree fills from the device list (%r)" % (item and item.name))

        # PTZ steers the selected tile's camera.
        self.select_tile()
        up = self.at.wait_named("Up", "push button")
        check(up is not None, "the PTZ up button shows")
        mark = self.camera.mark()
        # The button's press action is a click: pressed, then released.
        self.at.press(up)
        order = []

        def ptz():
            order[:] = [v for v in (ptz_of(line) for line in self.camera.lines(lambda l: True)[mark:]) if v]
            return order[:2] == ["3", "0"] or None
        got = until(ptz, WAIT, 0.5)
        print("  ControlPT sent:", order, flush=True)
        check(got, "pressing and releasing Up makes the camera log MainCmd 116 with ControlPT 3, then 0")
        # Back to the LAN tab, where the journeys after this one start.
        lan = self.at.wait_named("LAN", "page tab")
        check(lan is not None and self.at.press(lan) and self.at.wait_named("LAN cameras") is not None,
              "the LAN tab shows again")

    def teardown(self):
        before = self.desktop.windows()
        second = subprocess.run([self.program], env=self.desktop.env(), capture_output=True, text=True,
                                timeout=WAIT)
        check(second.returncode == 0, "a second start exits with 0 (%d)" % second.returncode)
        check(self.desktop.windows() == before, "a second start makes no window")
        ids = self.windows_of(self.app)
        check(bool(ids), "the main window is found")
        frames = self.camera.mark()
        for window in ids:
            self.desktop.close_window(int(window))
        started = time.monotonic()

        def stack():
            # Still running: where it waits is what a failure needs.
            if shutil.which("gdb") and self.app.proc.poll() is None:
                subprocess.run(["gdb", "-nx", "-batch", "-p", str(self.app.proc.pid), "-ex", "thread apply all bt"],
                               stdout=sys.stdout, stderr=subprocess.STDOUT, timeout=120, check=False)

        def returned():
            with open(self.err, errors="replace") as f:
                return MAIN_RETURNS in f.read()
        # The program's own work ends at main's mark. Under a sanitizer it runs
        # several times slower: a bound of its own, still far below a hang.
        bound = 30 if self.sanitizer else 10
        until(lambda: returned() or self.app.proc.poll() is not None, bound, 0.2)
        marked = time.monotonic() - started
        if not returned():
            stack()
        check(returned() and marked <= bound, "closing the program ends its work within %d s" % bound)
        try:
            # After it, a sanitizer's leak check at exit was seen to take over a minute under load.
            code = self.app.proc.wait(timeout=WAIT * 5 if self.sanitizer else max(0.1, 10 - marked))
        except subprocess.TimeoutExpired:
            code = None
            stack()
        took = time.monotonic() - started
        print("  closed in %.1f s (main returned after %.1f s), exit %s (%d camera lines meanwhile)" %
              (took, marked, code, len(self.camera.seen) - frames), flush=True)
        check(code is not None and (took <= 10 or self.sanitizer), "closing the program ends it within 10 s")
        with open(self.err, errors="replace") as f:
            err = f.read()
        check(CONNECT_WARNING not in err, "no Qt connect warning on standard error")
        lines = err.splitlines()
        closed = [i for i, line in enumerate(lines) if LAN_CLOSED in line]
        check(bool(closed), "the program marks the LAN's end on standard error")
        late = [line for line in lines[closed[-1]:] if "callback" in line.lower()]
        check(not late, "no callback speaks after vy_UnInitLAN %s" % late[:3])
        bad = [line for line in err.splitlines() if any(w in line for w in SANITIZER_WORDS)]
        check(not bad, "standard error holds no sanitizer report %s" % bad[:3])
        check(code == 0, "the program exits with 0 (%s)" % code)

    def run(self):
        steps = [self.live_video, self.listen, self.talk, self.recording, self.login_ptz, self.sd_download,
                 self.teardown]
        if self.sanitizer == "thread":
            # Under ThreadSanitizer the program runs many times slower: every
            # journey that crosses threads (video, sound both ways, the
            # recording's writer, the card's download) and the teardown.
            steps = [self.live_video, self.listen, self.talk, self.recording, self.sd_download, self.teardown]
        return self.run_steps(steps)

    def run_steps(self, steps):
        """Runs the steps (bound methods) in order; 1 at the first that fails,
        with a screenshot kept."""
        for step in steps:
            print("--", step.__name__, flush=True)
            started = time.monotonic()
            try:
                step()
            except Failed as failure:
                print("FAIL:", failure, flush=True)
                self.shot(step.__name__)
                return 1
            print("  (%s took %.0f s)" % (step.__name__, time.monotonic() - started), flush=True)
        return 0

    def error_tail(self):
        if self.app:
            with open(self.err, errors="replace") as f:
                print("  program's standard error (tail):\n" + "".join(f.readlines()[-30:]), flush=True)


def inside(args, workdir, kind=None):
    """The program's side, in its namespace and D-Bus session: every journey."""
    journeys = (kind or Journeys)(args, workdir)
    code = 1
    try:
        journeys.start()
        code = journeys.run()
    except Failed as failure:
        print("FAIL:", failure, flush=True)
    except SystemExit as leaving:
        code = leaving.code
    finally:
        journeys.stop()
        if code != 0:
            journeys.error_tail()
    return code


TOOLS = ("ip", "dbus-run-session", "xdotool", "ffmpeg", "sqlite3", "xwininfo", "import")


def outside(script, members, namespaces, seconds, tools=TOOLS, watch=None):
    """Builds the namespaces (`members`: name, address), names them to the
    inner run in the environment (`namespaces`: variable -> member) and runs
    `script --inside` in the program's one under a D-Bus session of its own;
    `watch(workdir, the program's namespace)`, when given, runs beside it
    and its finish() checks."""
    if os.geteuid() != 0:
        skip("the private networks need root")
    for tool in tools:
        if not shutil.which(tool):
            skip("%s is not installed" % tool)
    network = Network(members)
    try:
        try:
            network.up()
        except (subprocess.CalledProcessError, FileNotFoundError) as error:
            skip("cannot build the namespaces: %s" % error)
        env = dict(os.environ, **{variable: network.ns[name] for variable, name in namespaces.items()})
        with tempfile.TemporaryDirectory(prefix="vye2e") as workdir:
            os.chmod(workdir, 0o755)
            # The accessibility bus, started by the session bus, keeps its socket there.
            runtime = os.path.join(workdir, "runtime")
            os.makedirs(runtime, mode=0o700)
            env["XDG_RUNTIME_DIR"] = runtime
            command = network.exec_in("app") + ["dbus-run-session", "--", sys.executable, script,
                                                 "--inside"] + sys.argv[1:] + [workdir]
            watcher = None
            try:
                if watch:
                    watcher = watch(workdir, network.ns["app"])
                # A session of its own: at the time-out the program, the cameras,
                # the X server and the buses go with it instead of running on.
                inner = subprocess.Popen(command, env=env, start_new_session=True)
                try:
                    code = inner.wait(timeout=seconds)
                except subprocess.TimeoutExpired:
                    os.killpg(inner.pid, signal.SIGKILL)
                    inner.wait()
                    print("FAIL: the journeys did not end within %d s" % seconds)
                    code = 1
                if watcher:
                    watcher.finish()
            except Failed as failure:
                print("FAIL:", failure, flush=True)
                return 1
            return code
    finally:
        network.down()


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:-1], sys.argv[-1])
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    return outside(os.path.abspath(__file__), [("app", APP_IP), ("srv", SERVER_IP), ("cam", SUBNET + ".11")],
                   {"VY_E2E_NS_SRV": "srv", "VY_E2E_NS_CAM": "cam"}, 900)


if __name__ == "__main__":
    sys.exit(main())
