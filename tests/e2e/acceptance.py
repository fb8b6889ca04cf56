#!/usr/bin/env python3
"""Acceptance of the whole program under Xvfb with four cameras.

    acceptance.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

The setting of journeys.py grown to four cameras cam1..cam4 (10.77.0.11-14),
each in a namespace of its own on the bridge and each streaming its own
ffmpeg-made still (1280x720 H.264 in a magenta frame) with a 1 kHz tone as
its microphone (G.711 A-law; cam1 keeps the G.726 of journeys.py's camera,
whose journeys it serves); cam2 holds an SD card of two recordings. The
program runs once for every step of STEPS; a step is a function of the
running Acceptance (a journey of its own file, or a method of Journeys,
which acts on cam1). Teardown stays last; after it, a capture of the
host's interfaces must hold nothing of the setting. Journeys of this file:

- LAN discovery: the four cameras appear in the LAN tree;
- live video in 4 tiles: each camera opened into a tile of its own; each
  tile's picture, scaled, matches its own camera's still at 20 dB PSNR or
  more and 6 dB better than any other camera's;
- alarm: a camera's motion alarm (its stdin "alarm") adds a VYAlarmInfoTable
  row, and the alarm log dialog lists it;
- nothing outside: tcpdump on every host interface during the run holds no
  packet of the setting's addresses.

A failed step keeps a screenshot in the work folder (VY_E2E_KEEP names a
folder to copy it to). Exit 77 (skipped) without root for the namespaces,
Xvfb or AT-SPI, unless VY_E2E_REQUIRED is set (CI), where that fails.
"""
import glob
import math
import os
import re
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (LAN_ENV, SERVER_IP, SUBNET, WAIT, Failed, Process,  # noqa: E402
                         check, ffmpeg, skip, until)
from journeys import MONITOR, TOOLS, Journeys, inside, outside  # noqa: E402
from journey_account import account, passwords_unprinted  # noqa: E402
from journey_sd import sd_download  # noqa: E402
from journey_record import record  # noqa: E402
from journey_settings import CAMERA as SETTINGS_CAMERA, described, settings_round_trip  # noqa: E402
from journey_silent import unanswered_settings  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
APP_IP = SUBNET + ".2"
# Smooth two-colour gradients far apart from each other and from magenta.
PICTURES = {
    "cam1": "seed=7",
    "cam2": "nb_colors=2:c0=0x0020ff:c1=0xffff00:x0=0:y0=0:x1=1280:y1=720",
    "cam3": "nb_colors=2:c0=0x004000:c1=0xf0f0f0:x0=0:y0=720:x1=1280:y1=0",
    "cam4": "nb_colors=2:c0=0xff3000:c1=0x00c0c0:x0=640:y0=0:x1=640:y1=720",
}
SD_CAMERA = "cam2"
# Camera user types that send H.264 with G.726 or G.711 sound.
G726_USER_TYPE = "321"
G711_USER_TYPE = "322"
# name of the recording on the card: seconds
SD_RECORDINGS = {"20261215083000": 3, "20261215091500": 4}
# The cameras' frame rate: low, to spare the CPU of four live decodes under a sanitizer.
FPS = 5
# The test server checks logins against its accounts file: this one is known.
ACCOUNT = ("e2euser", "e2e-Pass1")


class Camera:
    """One simulated camera: its id, address, namespace, media and process."""

    def __init__(self, devid, ip, ns):
        self.devid = devid
        self.ip = ip
        self.ns = ns
        self.source = self.clip = self.talk_out = None
        self.audio = None  # its sound: "g726" or "g711" (A-law), by its user type
        self.tone = None  # its microphone: a minute of 1 kHz
        self.user_type = None
        self.sd = []  # its SD card's recordings (raw H.264), in listed order
        self.process = None


def make_picture(workdir, devid):
    """The camera's still (a smooth picture in a 16-pixel magenta frame) and
    its clip: 1280x720 H.264 at FPS, a key frame a second."""
    source = os.path.join(workdir, devid + ".png")
    clip = os.path.join(workdir, devid + ".h264")
    ok = (ffmpeg(["-f", "lavfi", "-i", "gradients=s=1280x720:" + PICTURES[devid], "-frames:v", "1",
                  "-vf", "drawbox=x=0:y=0:w=iw:h=ih:color=magenta:t=16", source]) and
          ffmpeg(["-loop", "1", "-framerate", str(FPS), "-i", source, "-t", "4", "-c:v", "libx264", "-pix_fmt",
                  "yuv420p", "-bf", "0", "-g", str(FPS), "-f", "h264", clip]))
    if not ok:
        skip("ffmpeg cannot make the clips (libx264 missing)")
    return source, clip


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


class Acceptance(Journeys):
    def __init__(self, args, workdir):
        super().__init__(args, workdir)
        self.fps = FPS
        self.cameras = {}
        for i, devid in enumerate(PICTURES):
            self.cameras[devid] = Camera(devid, "%s.%d" % (SUBNET, 11 + i), os.environ["VY_E2E_NS_" + devid.upper()])

    # --- set-up -------------------------------------------------------
    def start(self):
        # A minute of tone: the listen source serves its file once. The first
        # camera is issue 38's (G.726, its user type), the others speak G.711.
        tones = {"g726": ["-c:a", "g726", "-b:a", "16k", "-f", "g726"], "g711": ["-c:a", "pcm_alaw", "-f", "alaw"]}
        for codec, options in tones.items():
            if not ffmpeg(["-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-t", "60", "-ar", "8000",
                           "-ac", "1"] + options + [os.path.join(self.workdir, "tone60." + codec)]):
                skip("ffmpeg cannot encode %s" % codec)
        for camera in self.cameras.values():
            camera.audio = "g726" if camera.devid == "cam1" else "g711"
            camera.user_type = G726_USER_TYPE if camera.audio == "g726" else G711_USER_TYPE
            camera.tone = os.path.join(self.workdir, "tone60." + camera.audio)
            camera.talk_out = os.path.join(self.workdir, "%s_talk.%s" % (camera.devid, camera.audio))
            camera.source, camera.clip = make_picture(self.workdir, camera.devid)
        self.cameras[SD_CAMERA].sd = make_recordings(self.workdir)
        self.desktop.start_x()
        self.sound = self.desktop.start_sound()
        lan = dict(os.environ, **LAN_ENV)
        self.account = ACCOUNT
        self.accounts = os.path.join(self.workdir, "accounts.txt")
        with open(self.accounts, "w") as f:
            f.write("%s %s\n" % ACCOUNT)
        self.server = Process(["ip", "netns", "exec", os.environ["VY_E2E_NS_SRV"], self.server_bin, "--host",
                               SERVER_IP, "--port", "8080", "--id", "5", "--service",
                               "337:%d:RAZUVUdurod" % MONITOR, "--device-list", self.device_list,
                               "--accounts", self.accounts], env=lan, name="server")
        self.processes.append(self.server)
        check(self.server.wait_for(lambda l: l.startswith("PORT "), WAIT) is not None, "the test server starts")
        command = (os.environ.get("VY_E2E_CAMERA") or self.camsim).split()
        for camera in self.cameras.values():
            args = ["--devid", camera.devid, "--user-type", camera.user_type, "--codec", "h264", "--video",
                    camera.clip, "--fps", str(FPS), "--repeat", "100000", "--announce-ms", "1000", "--audio",
                    camera.tone, "--talk-out", camera.talk_out,
                    "--mac", "00:11:22:33:44:%02x" % int(camera.ip.split(".")[-1])]
            if camera.sd:
                args += ["--sd"] + camera.sd
            if camera.devid == SETTINGS_CAMERA:  # describes its picture settings
                args += ["--describe", described()]
            camera.process = Process(["ip", "netns", "exec", camera.ns] + command + args, env=lan,
                                     name=camera.devid)
            self.processes.append(camera.process)
        for camera in self.cameras.values():
            check(camera.process.wait_for(lambda l: l.startswith("READY"), WAIT) is not None,
                  "camera %s starts" % camera.devid)
        # Issue 38's journeys act on the first camera.
        first = self.cameras["cam1"]
        self.camera, self.source, self.talk_out = first.process, first.source, first.talk_out
        self.start_program()

    # --- what journeys share --------------------------------------------
    def data_folder(self):
        """Where the program keeps its databases."""
        return os.path.join(self.desktop.home, "data")

    def lan_item(self, devid, seconds=WAIT):
        """The showing LAN tree item of a camera, or None."""
        tree = self.at.wait_named("LAN cameras")
        if tree is None:
            return None
        return until(lambda: self.at.find(lambda o: devid in (o.name or "") and self.at.showing(o), tree), seconds, 1)

    def run(self):
        # VY_E2E_STEPS (names, comma-separated) runs a few steps while a journey is being worked on.
        chosen = os.environ.get("VY_E2E_STEPS")
        steps = STEPS
        if chosen:
            names = chosen.split(",")
            steps = [s for s in STEPS if s.__name__ in names or s is Journeys.teardown]
            check(len(steps) == len(set(names) | {"teardown"}), "VY_E2E_STEPS names known steps: %s" % chosen)
        for step in steps:
            print("--", step.__name__, flush=True)
            started = time.monotonic()
            try:
                step(self)
            except Failed as failure:
                print("FAIL:", failure, flush=True)
                self.shot(step.__name__)
                return 1
            print("  (%s took %.0f s)" % (step.__name__, time.monotonic() - started), flush=True)
        return 0


# --- journeys --------------------------------------------------------------
def lan_discovery(j):
    """The four cameras appear in the LAN tree."""
    tree = j.at.wait_named("LAN cameras")
    check(tree is not None, "the LAN tree shows")
    for devid in j.cameras:
        check(j.lan_item(devid) is not None, "%s appears in the LAN tree" % devid)


def magenta_boxes(j, shot):
    """Boxes (x, y, w, h) of the magenta frames in a screenshot: the bounding
    boxes of the connected magenta areas (found run by run) of 32 pixels or
    more each way."""
    mask = os.path.join(j.workdir, "mask.pgm")
    if subprocess.run(["convert", shot, "-fuzz", "20%", "-fill", "black", "+opaque", "#ff00ff", "-fill", "white",
                       "-opaque", "#ff00ff", "-colorspace", "gray", "-depth", "8", mask],
                      stderr=subprocess.DEVNULL).returncode != 0:
        return []
    with open(mask, "rb") as f:
        _, w, h, _, pixels = f.read().split(maxsplit=4)
    w, h = int(w), int(h)
    pixels = pixels[-w * h:]
    parent = []
    box = []  # per run: x0, y0, x1, y1

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i
    above = []
    for y in range(h):
        row = []
        for run in re.finditer(rb"[\x80-\xff]+", pixels[y * w:(y + 1) * w]):
            x0, x1 = run.start(), run.end() - 1
            i = len(parent)
            parent.append(i)
            box.append([x0, y, x1, y])
            for k, a0, a1 in above:
                if a0 <= x1 + 1 and x0 <= a1 + 1:
                    r, q = root(i), root(k)
                    if r != q:
                        parent[r] = q
                        b, c = box[q], box[r]
                        box[q] = [min(b[0], c[0]), min(b[1], c[1]), max(b[2], c[2]), max(b[3], c[3])]
            row.append((i, x0, x1))
        above = row
    boxes = []
    for i in range(len(parent)):
        if root(i) == i:
            x0, y0, x1, y1 = box[i]
            if x1 - x0 >= 31 and y1 - y0 >= 31:
                boxes.append((x0, y0, x1 - x0 + 1, y1 - y0 + 1))
    return sorted(boxes, key=lambda b: (b[1], b[0]))


def near(a, b):
    return all(abs(p - q) <= 8 for p, q in zip(a, b))


def read_ppm(path):
    """(width, height, RGB bytes) of a binary PPM."""
    with open(path, "rb") as f:
        _, w, h, top, pixels = f.read().split(maxsplit=4)
    w, h = int(w), int(h)
    if int(top) > 255:  # 16 bits a sample, the high byte first
        return w, h, pixels[-w * h * 6::2]
    return w, h, pixels[-w * h * 3:]


def rgb_psnr(a, b):
    """PSNR over every channel of two RGB buffers of one size (what ffmpeg's
    psnr filter reports as its average)."""
    if len(a) != len(b) or not a:
        return None
    mse = sum((p - q) * (p - q) for p, q in zip(a, b)) / len(a)
    return float("inf") if mse == 0 else 10 * math.log10(255 * 255 / mse)


def compare(j, screen, box, sources):
    """PSNR of the picture at box of the screen (read_ppm) against each
    source, scaled to its size, below the overlay band and inside the frame."""
    x, y, w, h = box
    band = h // 8
    inset = 32 * w // 1280 + 2
    cw, ch = w - 2 * inset, h - band - inset
    width, _, pixels = screen
    mine = b"".join(pixels[((y + band + r) * width + x + inset) * 3:((y + band + r) * width + x + inset + cw) * 3]
                    for r in range(ch))
    figures = {}
    for devid, source in sources.items():
        theirs = os.path.join(j.workdir, "source_%s_%dx%d.rgb" % (devid, w, h))
        if not os.path.exists(theirs):
            ffmpeg(["-i", source, "-vf", "scale=%d:%d:flags=neighbor,crop=%d:%d:%d:%d" % (w, h, cw, ch, inset, band),
                    "-f", "rawvideo", "-pix_fmt", "rgb24", theirs])
        with open(theirs, "rb") as f:
            figures[devid] = rgb_psnr(mine, f.read())
    return figures


def open_camera(j, devid, known=()):
    """Double-clicks a camera's LAN item until a picture shows away from the
    boxes known; that picture's box, or None. Under heavy load the two clicks
    may reach the program too far apart to count as one double-click; once
    the camera plays, a double-click only selects its tile."""
    shot = os.path.join(j.workdir, "open.ppm")

    def new_picture():
        if not j.desktop.screenshot(shot):
            return None
        fresh = [b for b in magenta_boxes(j, shot) if not any(near(b, k) for k in known)]
        return fresh[0] if len(fresh) == 1 else None
    deadline = time.monotonic() + WAIT * 3
    while time.monotonic() < deadline:
        item = j.lan_item(devid)
        if item is None:
            return None
        j.click(item, 2)
        box = until(new_picture, 20, 1)
        if box:
            return box
    return None


def first_camera(j):
    """cam1 plays alone: issue 38's journeys find its tile by its frame."""
    check(open_camera(j, "cam1") is not None, "a double-click opens cam1")


def live_four(j):
    """The 4-tile layout with each camera opened into a tile of its own; each
    tile shows its own camera's picture, told apart from the others'."""
    layout = j.at.wait_named("Four screen")
    check(layout is not None, "the 4-tile layout button shows")
    j.at.press(layout)
    shot = os.path.join(j.workdir, "four.ppm")
    owner = []  # (box, camera) in the order they opened
    for devid in j.cameras:
        box = open_camera(j, devid, [b for b, _ in owner])
        check(box is not None, "a double-click opens %s into a tile of its own" % devid)
        owner.append((box, devid))
    widths = sorted(b[2] for b, _ in owner)
    check(widths[-1] < 1280 // 2, "four pictures share the screen (widths %s)" % widths)
    sources = {d: c.source for d, c in j.cameras.items()}
    # Under load a tile shows damage until the next key frame: the best of several shots counts.
    best = {}
    for _ in range(6):
        if not j.desktop.screenshot(shot):
            continue
        boxes = magenta_boxes(j, shot)
        screen = read_ppm(shot)
        for place, devid in owner:
            box = next((b for b in boxes if near(b, place)), None)
            if not box:
                continue
            figures = compare(j, screen, box, sources)
            mine = figures.get(devid)
            others = max((v for d, v in figures.items() if d != devid and v is not None), default=None)
            if mine is None or others is None:
                continue
            print("  %s at %s: own %.1f dB, best other %.1f dB" % (devid, box, mine, others), flush=True)
            if devid not in best or mine - others > best[devid][0] - best[devid][1]:
                best[devid] = (mine, others)
        if len(best) == 4 and all(m >= 20 and m - o >= 6 for m, o in best.values()):
            break
    for devid in j.cameras:
        mine, others = best.get(devid, (None, None))
        check(mine is not None and mine >= 20 and mine - others >= 6,
              "%s's tile matches its picture (PSNR %s dB, best other camera %s dB)" % (devid, mine, others))


def dismiss_alerts(j):
    """Closes the message boxes that show (a video interruption under heavy
    load raises one, and it would keep every other window from input);
    prints what they said."""
    for _ in range(8):
        alert = j.at.window(lambda o: o.getRoleName() == "alert" and j.at.showing(o))
        if alert is None:
            return
        texts = []
        j.at.find(lambda o: texts.append(o.name) and False, alert)
        print("  note: a message box showed: %s" % [t for t in texts if t], flush=True)
        ok = j.at.find(lambda o: o.getRoleName() == "push button" and j.at.showing(o), alert)
        if ok is None:
            return
        j.at.press(ok)
        until(lambda: not j.at.showing(alert), WAIT, 1)


def alarm_rows(j, devid):
    """The alarm log's rows (time, description) of a camera, by sqlite3."""
    found = glob.glob(os.path.join(j.data_folder(), "**", "VYAlarmInfo.db"), recursive=True)
    if not found:
        return []
    out = subprocess.run(["sqlite3", "-readonly", "-separator", "|", found[0],
                          "SELECT time, description FROM VYAlarmInfoTable WHERE deviceID = '%s'" % devid],
                         capture_output=True, text=True)
    return [line.split("|") for line in out.stdout.splitlines()]


def alarm(j):
    """A camera's motion alarm adds a row to the alarm log, and the alarm
    log dialog shows it."""
    devid = "cam3"
    camera = j.cameras[devid].process
    before = len(alarm_rows(j, devid))

    def sent():
        # A camera alarms the clients it has heard from: the program may not be one yet.
        mark = camera.mark()
        camera.send("alarm")
        line = camera.wait_for(lambda l: l.startswith("ALARMED "), WAIT, after=mark)
        if line and line.split()[1] != "0":
            return line
        time.sleep(2)
        return None
    check(until(sent, WAIT, 0) is not None, "%s sends a motion alarm to the program" % devid)
    rows = until(lambda: len(alarm_rows(j, devid)) > before and alarm_rows(j, devid), WAIT, 1)
    check(rows is not None, "the alarm adds a VYAlarmInfoTable row for %s %s" % (devid, rows and rows[-1]))
    dismiss_alerts(j)
    button = j.at.wait_named("Alarm log")
    check(button is not None, "the alarm log button shows")
    # The dialog runs modally: a click, not an accessibility action that would
    # wait for it. Under load a click was seen to get lost: while no dialog
    # shows, the main window still takes another.
    def opened():
        dialog = until(lambda: j.at.window(lambda o: o.name == "Alarm Log" and o.getRoleName() == "dialog" and
                                           j.at.showing(o)), 10, 0.5)
        if dialog is None:
            dismiss_alerts(j)
            j.click(button)
        return dialog
    j.click(button)
    dialog = until(opened, WAIT * 2, 0)
    check(dialog is not None, "the alarm log dialog opens")
    # Read as the table's rows: a lookup of one cell at a time walks the whole
    # dialog, and on a starved machine a call under that walk can fail and
    # miss a cell that shows. Columns: time, user, camera, description.
    when, description = rows[-1]

    reads = []

    def listed():
        table = j.at.find(lambda o: o.getRoleName() == "table", dialog)
        shown = j.at.table_rows(table) if table is not None else []
        reads.append(len(shown))
        return [r for r in shown if len(r) == 4 and (r[0], r[2], r[3]) == (when, devid, description)] or None
    check(until(listed, WAIT, 1) is not None,
          "the alarm log dialog lists %s's alarm (%s, \"%s\")" % (devid, when, description))
    print("  alarm log read %d times (rows each time: %s)" % (len(reads), reads), flush=True)
    for window in subprocess.run(["xdotool", "search", "--name", "^Alarm Log$"], env=j.desktop.env(),
                                 capture_output=True, text=True).stdout.split():
        j.desktop.close_window(int(window))
    check(until(lambda: j.at.dialog("Alarm Log", 0) is None, WAIT, 1) is not None, "the dialog closes")


# Issue 38's journeys run while cam1 plays alone: they find its tile by its frame.
STEPS = [lan_discovery, first_camera, Journeys.live_video, Journeys.listen, Journeys.talk, Journeys.recording,
         Journeys.login_ptz, account, live_four, record, alarm, sd_download, settings_round_trip, unanswered_settings,
         Journeys.teardown, passwords_unprinted]


class Capture:
    """tcpdump on every interface of the host while the journeys run. What it
    holds of the setting's addresses left the namespaces; a marker datagram
    on the host's loopback proves it listened."""

    # By address: on a shared host other programs use the LAN ports too.
    LEAK = "net %s.0/24" % SUBNET
    PORTS = "udp port %s" % LAN_ENV["VY_LAN_BCAST_SEND_PORT"]
    MARKER = "udp and dst host 127.0.0.1 and dst port %d"

    def __init__(self, workdir):
        self.path = os.path.join(workdir, "host.pcap")
        self.marker_port = 9  # discard: nothing answers it
        # Only what the checks below read: the whole host's traffic of a run
        # once filled the disk.
        kept = "%s or %s or (%s)" % (self.LEAK, self.PORTS, self.MARKER % self.marker_port)
        self.proc = subprocess.Popen(["tcpdump", "-i", "any", "-n", "-U", "-Z", "root", "-w", self.path, kept],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        listening = False
        for line in self.proc.stderr:
            if "listening on" in line:
                listening = True
                break
        if not listening:
            raise Failed("tcpdump does not capture on the host's interfaces")
        threading.Thread(target=self.proc.stderr.read, daemon=True).start()
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.sendto(b"vye2e capture marker", ("127.0.0.1", self.marker_port))

    def read(self, expression):
        out = subprocess.run(["tcpdump", "-n", "-r", self.path, expression], capture_output=True, text=True)
        return out.stdout.splitlines()

    def finish(self):
        """Ends the capture; checks that it ran and holds nothing of the setting."""
        self.proc.send_signal(signal.SIGINT)
        try:
            self.proc.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        print("-- nothing_outside", flush=True)
        total = len(self.read(""))
        check(self.read(self.MARKER % self.marker_port),
              "the host capture ran (%d packets, the marker among them)" % total)
        others = self.read(self.PORTS)
        if others:
            print("  note: %d packets of other programs on the LAN port (%s), e.g. %s" % (len(others), self.PORTS,
                                                                                        others[0]), flush=True)
        leaked = self.read(self.LEAK)
        check(not leaked, "nothing of the setting on the host's interfaces (%s): %s" % (self.LEAK, leaked[:5]))


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:-1], sys.argv[-1], Acceptance)
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    members = [("app", APP_IP), ("srv", SERVER_IP)] + [(d, "%s.%d" % (SUBNET, 11 + i)) for i, d in enumerate(PICTURES)]
    namespaces = {"VY_E2E_NS_SRV": "srv", "VY_E2E_NS_CAM": "cam1"}
    namespaces.update(("VY_E2E_NS_" + devid.upper(), devid) for devid in PICTURES)
    return outside(os.path.abspath(__file__), members, namespaces, 1500, TOOLS + ("tcpdump",), Capture)


if __name__ == "__main__":
    sys.exit(main())
