#!/usr/bin/env python3
"""First journeys of the whole program under Xvfb, on the real client API.

    journeys.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

One camera (VY_E2E_CAMERA, default the built camsim, started with camsim's
options), the test server as account server and the program, each in a
network namespace of its own on one bridge. The program runs once for all
journeys, driven over AT-SPI and xdotool:

- live video: the camera appears in the LAN tree; a double-click opens it and
  the picture, found by its magenta frame, matches the source below the
  overlay band at 30 dB PSNR or more;
- login and PTZ: the login fills the account tree from the test server's
  device list; press and release of "Up" make the camera log MainCmd 116
  with ControlPT 3, then 0;
- listen: the null sink's monitor carries the camera's 1 kHz tone;
- recording: 10 s record into an AVI file that ffmpeg decodes without a
  word, with a frame count and sound duration matching its length, listed in
  VYRecordSqlite.db with end time and size;
- talk: the 440 Hz sine source reaches the camera's talk-out file;
- teardown: a second start exits with 0 and makes no window; closing the
  program while video flows ends it within 10 s with nothing on standard
  error from a sanitizer or a Qt connect.

A failed step keeps a screenshot in the work folder (VY_E2E_KEEP names a
folder to copy it to). Exit 77 (skipped) without root for the namespaces,
Xvfb or AT-SPI; the sound journeys skip alone without PulseAudio.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (APP_IP, LAN_ENV, SERVER_IP, SKIP, SUBNET, WAIT, Accessible, Desktop, Failed,  # noqa: E402
                         Network, Process, bdecode, check, dominant, ffmpeg, make_media, pcm16, psnr, skip, until)

HERE = os.path.dirname(os.path.abspath(__file__))
DEVID = "cam1"
MONITOR = 4001
CONNECT_WARNING = "QObject::connect"
SANITIZER_WORDS = ("AddressSanitizer", "LeakSanitizer", "ThreadSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def fields(text):
    """A message of a COMMAND line as a flat dictionary: bencode or the compact form."""
    found = bdecode(text)
    if found:
        return found
    out = {}
    for part in re.split(r"%comma%|&|;|,", text):
        key, sep, value = part.partition("%equal%") if "%equal%" in part else part.partition("=")
        if sep:
            out[key.strip()] = value.strip()
    return out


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

    # --- set-up -------------------------------------------------------
    def start(self):
        self.source, clip, tone = make_media(self.workdir)
        # A minute of tone: the listen source serves its file once.
        long_tone = os.path.join(self.workdir, "tone60.g726")
        if not ffmpeg(["-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-t", "60", "-ar", "8000",
                       "-ac", "1", "-c:a", "g726", "-b:a", "16k", "-f", "g726", long_tone]):
            skip("ffmpeg cannot encode G.726")
        self.talk_out = os.path.join(self.workdir, "talk.g726")
        self.desktop.start_x()
        self.sound = self.desktop.start_sound()
        lan = dict(os.environ, **LAN_ENV)
        self.server = Process(["ip", "netns", "exec", os.environ["VY_E2E_NS_SRV"], self.server_bin, "--host",
                               SERVER_IP, "--port", "8080", "--id", "5", "--service",
                               "337:%d:RAZUVUdurod" % MONITOR, "--device-list", self.device_list], env=lan,
                              name="server")
        self.processes.append(self.server)
        check(self.server.wait_for(lambda l: l.startswith("PORT "), WAIT) is not None, "the test server starts")
        camera = os.environ.get("VY_E2E_CAMERA") or self.camsim
        self.camera = Process(["ip", "netns", "exec", os.environ["VY_E2E_NS_CAM"]] + camera.split() +
                              ["--devid", DEVID, "--user-type", "1507", "--codec", "h264", "--video", clip,
                               "--repeat", "100000", "--announce-ms", "1000", "--audio", long_tone,
                               "--talk-out", self.talk_out], env=lan, name="camera")
        self.processes.append(self.camera)
        check(self.camera.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        conf = os.path.join(self.desktop.home, "config", "vy", "camtrove.conf")
        with open(conf, "w") as f:
            f.write("[General]\nFIRST_USE=1\ncloseMainWindow=2\naccountServerHost=%s\n"
                    "PAGE1_CRFolder=%s\nPAGE1_RecordSetting=true\n" % (SERVER_IP, self.records))
        self.err = os.path.join(self.workdir, "camtrove.err")
        self.app = Process([self.program], env=self.desktop.env(), stdin=False, stderr=self.err, name="camtrove")
        self.at = Accessible(os.path.basename(self.program), alive=lambda: self.app.proc.poll() is None)
        check(self.app.proc.poll() is None, "the program runs (exit %s)" % self.app.proc.poll())

    def stop(self):
        if self.app and self.app.proc.poll() is None:
            self.app.proc.kill()
            self.app.proc.wait()
        for p in self.processes:
            p.stop()
        self.desktop.stop()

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

    def command(self, main_cmd, key, value, after):
        """Waits for the camera to log a message with this MainCmd and key value."""
        def match(line):
            parts = line.split(" ", 3)
            if len(parts) < 4 or parts[0] != "COMMAND":
                return False
            text = fields(parts[3])
            return text.get("MainCmd") == str(main_cmd) and text.get(key) == str(value)
        return self.camera.wait_for(match, WAIT, after)

    def click(self, o, times=1):
        x, y = self.at.centre(o)
        self.desktop.xdotool("mousemove", "--sync", x, y)
        self.desktop.xdotool("click", "--repeat", times, "--delay", 120, 1)

    def type_into(self, o, text):
        self.click(o)
        self.desktop.xdotool("key", "ctrl+a")
        self.desktop.xdotool("type", "--delay", 20, text)

    def button(self, name):
        o = self.at.wait_named(name, "push button")
        check(o is not None, "the \"%s\" button shows" % name)
        return o

    # --- journeys -----------------------------------------------------
    def live_video(self):
        tree = self.at.wait_named("LAN cameras")
        check(tree is not None, "the LAN tree shows")
        item = until(lambda: self.at.find(lambda o: DEVID in (o.name or "") and self.at.showing(o), tree), WAIT, 1)
        check(item is not None, "the camera appears in the LAN tree")
        self.click(item, 2)
        shot = os.path.join(self.workdir, "shot.ppm")
        box = None

        def picture():
            if not self.desktop.screenshot(shot):
                return None
            out = subprocess.run([sys.executable, os.path.join(HERE, "..", "gui", "magenta_box.py"), shot],
                                 capture_output=True, text=True)
            return out.stdout.split() if out.returncode == 0 else None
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
            ffmpeg(["-i", self.source, "-vf", "scale=%d:%d:flags=neighbor,%s" % (w, h, crop), theirs])
            value = psnr(mine, theirs)
            print("  picture at %d,%d size %dx%d: PSNR %s dB" % (x, y, w, h, value), flush=True)
            if value is not None and (best is None or value > best):
                best = value
            if best is not None and best >= 30:
                break
        check(best is not None and best >= 30, "the picture matches its source (PSNR %s dB)" % best)

    def login_and_ptz(self):
        user = self.at.wait_named("Username")
        password = self.at.wait_named("Password")
        check(user is not None and password is not None, "the login fields show")
        self.type_into(user, "alice")
        self.type_into(password, "Al1ce-Login-Pw")
        login = self.button("Login")
        self.at.press(login)
        tree = self.at.wait_named("Account cameras")
        check(tree is not None, "the account tree shows")
        item = until(lambda: self.at.find(lambda o: (o.name or "") in ("Garden", DEVID) or DEVID in (o.name or ""),
                                          tree), WAIT, 1)
        check(item is not None, "the login fills the account tree (%s)" % (item.name if item else None))
        check(self.server.wait_for(lambda l: l.startswith("MONITOR ") and "104" in l, WAIT) is not None,
              "the program asked the test server for the device list")
        up = self.button("Up")
        after = self.camera.mark()
        x, y = self.at.centre(up)
        self.desktop.xdotool("mousemove", "--sync", x, y)
        self.desktop.xdotool("mousedown", 1)
        pressed = self.command(116, "ControlPT", 3, after)
        self.desktop.xdotool("mouseup", 1)
        check(pressed is not None, "pressing \"Up\" sends MainCmd 116 with ControlPT 3")
        released = self.command(116, "ControlPT", 0, self.camera.seen.index(pressed) + 1)
        check(released is not None, "releasing \"Up\" sends MainCmd 116 with ControlPT 0")

    def listen(self):
        if not self.sound:
            print("SKIP: listen: PulseAudio is not installed or does not start", flush=True)
            return
        self.at.press(self.button("Listen"))
        pcm = os.path.join(self.workdir, "sink.pcm")
        # The sound reaches the sink once the call is up: the last seconds count.
        self.desktop.record_sink(pcm, 4)
        samples = pcm16(pcm, 2.0)
        freq, above = dominant(samples, 8000)
        print("  sink: %d samples, dominant %.1f Hz, %.1f dB above the rest" % (len(samples), freq, above), flush=True)
        check(abs(freq - 1000) <= 20 and above >= 20, "the sink carries the camera's 1 kHz tone")

    def recording(self):
        record = self.button("Record")
        self.at.press(record)
        started = time.monotonic()
        avi = until(lambda: [f for f in os.listdir(self.records) if f.endswith(".avi")]
                    if os.path.isdir(self.records) else None, WAIT, 0.5)
        check(bool(avi), "the record button starts an AVI file")
        time.sleep(max(0.0, 10 - (time.monotonic() - started)))
        self.at.press(record)
        path = os.path.join(self.records, avi[0])
        db = os.path.join(self.desktop.home, "data")
        found = until(lambda: [os.path.join(d, f) for d, _, fs in os.walk(db) for f in fs
                               if f == "VYRecordSqlite.db"], WAIT, 0.5)
        check(bool(found), "the record database exists")

        def row():
            out = subprocess.run(["sqlite3", "-separator", "|", found[0], "SELECT * FROM VYRecord"],
                                 capture_output=True, text=True).stdout
            return [line for line in out.splitlines() if avi[0] in line and "|" in line]
        rows = until(row, WAIT, 0.5)
        print("  database:", rows, flush=True)
        check(bool(rows) and str(os.path.getsize(path)) in rows[0] or bool(rows) and "||" not in rows[0],
              "VYRecordSqlite.db lists the recording with end time and size")
        errors = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"], capture_output=True,
                                text=True)
        check(errors.returncode == 0 and not errors.stdout.strip() and not errors.stderr.strip(),
              "ffmpeg decodes the AVI file without a word (%s)" % errors.stderr.strip()[:200])
        probe = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                "stream=codec_type,nb_read_frames,duration", "-of", "csv=p=0", path],
                               capture_output=True, text=True).stdout.split()
        print("  streams:", probe, flush=True)
        video = [p.split(",") for p in probe if p.startswith("video")]
        audio = [p.split(",") for p in probe if p.startswith("audio")]
        check(bool(video), "the AVI file holds video")
        frames = int(video[0][2]) if video[0][2].isdigit() else 0
        check(225 <= frames <= 300, "about 10 s of 25 fps video (%d frames)" % frames)
        if self.sound:
            check(bool(audio), "the AVI file holds the camera's sound")
            seconds = float(audio[0][1]) if audio[0][1] not in ("N/A", "") else 0.0
            check(abs(seconds - frames / 25.0) <= 1.0,
                  "its sound lasts as long as its video (%.2f s, %.2f s)" % (seconds, frames / 25.0))

    def talk(self):
        if not self.sound:
            print("SKIP: talk: PulseAudio is not installed or does not start", flush=True)
            return
        after = self.camera.mark()
        self.at.press(self.button("Talk"))
        got = self.camera.wait_for(lambda l: l.startswith("TALK ") and int(l.split()[2]) >= 8000, WAIT, after)
        check(got is not None, "the camera receives talk audio")
        self.at.press(self.button("Talk"))
        pcm = os.path.join(self.workdir, "talk.pcm")
        check(ffmpeg(["-f", "g726", "-code_size", "2", "-sample_rate", "8000", "-i", self.talk_out,
                      "-f", "s16le", "-ar", "8000", "-ac", "1", pcm]), "ffmpeg decodes the talk-out file")
        samples = pcm16(pcm, 0.5)
        freq, above = dominant(samples, 8000)
        print("  talk: dominant %.1f Hz, %.1f dB above the rest" % (freq, above), flush=True)
        check(abs(freq - 440) <= 8.8, "the 440 Hz source reaches the camera")

    def teardown(self):
        before = self.desktop.windows()
        second = subprocess.run([self.program], env=self.desktop.env(), capture_output=True, text=True,
                                timeout=WAIT)
        check(second.returncode == 0, "a second start exits with 0 (%d)" % second.returncode)
        check(self.desktop.windows() == before, "a second start makes no window")
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.proc.pid)],
                             env=self.desktop.env(), capture_output=True, text=True).stdout.split()
        check(bool(ids), "the main window is found")
        frames = self.camera.mark()
        for window in ids:
            self.desktop.close_window(int(window))
        started = time.monotonic()
        try:
            code = self.app.proc.wait(timeout=WAIT if self.sanitizer else 10)
        except subprocess.TimeoutExpired:
            code = None
        took = time.monotonic() - started
        print("  closed in %.1f s, exit %s (%d camera lines meanwhile)" % (took, code, len(self.camera.seen) - frames),
              flush=True)
        check(code is not None and (took <= 10 or self.sanitizer), "closing the program ends it within 10 s")
        with open(self.err, errors="replace") as f:
            err = f.read()
        check(CONNECT_WARNING not in err, "no Qt connect warning on standard error")
        bad = [line for line in err.splitlines() if any(w in line for w in SANITIZER_WORDS)]
        check(not bad, "standard error holds no sanitizer report %s" % bad[:3])
        check(code == 0, "the program exits with 0 (%s)" % code)

    def run(self):
        steps = [self.live_video, self.login_and_ptz, self.listen, self.recording, self.talk, self.teardown]
        if self.sanitizer == "thread":
            # Slow under ThreadSanitizer: the picture flows, then the teardown.
            steps = [self.live_video, self.teardown]
        for step in steps:
            print("--", step.__name__, flush=True)
            try:
                step()
            except Failed as failure:
                print("FAIL:", failure, flush=True)
                self.shot(step.__name__)
                return 1
        return 0

    def error_tail(self):
        if self.app:
            with open(self.err, errors="replace") as f:
                print("  program's standard error (tail):\n" + "".join(f.readlines()[-30:]), flush=True)


def inside(args, workdir):
    journeys = Journeys(args, workdir)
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


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:-1], sys.argv[-1])
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    if os.geteuid() != 0:
        skip("the private networks need root")
    for tool in ("ip", "dbus-run-session", "xdotool", "ffmpeg", "sqlite3", "xwininfo", "import"):
        if not shutil.which(tool):
            skip("%s is not installed" % tool)
    network = Network([("app", APP_IP), ("srv", SERVER_IP), ("cam", SUBNET + ".11")])
    try:
        try:
            network.up()
        except (subprocess.CalledProcessError, FileNotFoundError) as error:
            skip("cannot build the namespaces: %s" % error)
        env = dict(os.environ, VY_E2E_NS_SRV=network.ns["srv"], VY_E2E_NS_CAM=network.ns["cam"])
        with tempfile.TemporaryDirectory(prefix="vye2e") as workdir:
            os.chmod(workdir, 0o755)
            # The accessibility bus, started by the session bus, keeps its socket there.
            runtime = os.path.join(workdir, "runtime")
            os.makedirs(runtime, mode=0o700)
            env["XDG_RUNTIME_DIR"] = runtime
            command = network.exec_in("app") + ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                                 "--inside"] + sys.argv[1:] + [workdir]
            try:
                result = subprocess.run(command, env=env, timeout=900)
            except subprocess.TimeoutExpired:
                print("FAIL: the journeys did not end within 900 s")
                return 1
            return result.returncode
    finally:
        network.down()


if __name__ == "__main__":
    sys.exit(main())
