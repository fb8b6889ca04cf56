#!/usr/bin/env python3
"""Acceptance of the whole program under Xvfb with eight cameras.

    acceptance.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

The setting of journeys.py grown to eight cameras cam1..cam8 (10.77.0.11-18),
each in a namespace of its own on the bridge, each streaming its own
ffmpeg-made still (1280x720 in a magenta frame) at 5 fps with a 1 kHz tone as
its microphone, in the codecs its user type announces (CAMERAS): cam1 keeps
journeys.py's H.264 and G.726, cam2..cam4 and cam7..cam8 send H.264 and
G.711 A-law, cam5 MPEG-4 and cam6 Motion-JPEG, both with PCM. cam2 holds an
SD card of two recordings, cam7 announces VERSION 60, and cam8's key frames
are longer than two payloads. The program runs once for every step of
STEPS; a step is a function of the running Acceptance (a journey of its own
file, or a method of Journeys, which acts on cam1). Teardown stays last;
after it, a capture of the host's interfaces must hold nothing of the
setting. Journeys of this file:

- LAN discovery: the eight cameras appear in the LAN tree;
- live video in 4 tiles: the layout shows four tiles; cam1..cam4 each opened
  into a tile of its own; each tile's picture, scaled, matches its own
  camera's still at 20 dB PSNR or more and 6 dB better than any other
  camera's;
- alarm: a camera's motion alarm (its stdin "alarm") adds a VYAlarmInfoTable
  row, and the alarm log dialog lists it;
- more cameras: sixteen tiles, then nine, where cam5..cam8 open beside the
  four and show their pictures (cam8's frames in fragments, as its ready
  line tells); cam6's recording holds exactly its frames and its sound;
  recording cam5 is refused with the program's sentence (it records no
  MPEG-4); cam7 received every message in the compact form, the chain
  request and a PTZ command among them; closed again, back to four tiles;
- nothing outside: tcpdump on every host interface during the run holds no
  packet of the setting's addresses, nor of the program's ports (listed in
  its namespace during the run) outside the host's loopback.

A failed step keeps a screenshot in the work folder (VY_E2E_KEEP names a
folder to copy it to). Exit 77 (skipped) without root for the namespaces,
Xvfb or AT-SPI, unless VY_TESTS_REQUIRED is set (CI), where that fails.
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
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (CODECS, LAN_ENV, SERVER_IP, SUBNET, WAIT, Camera, Failed, check, ffmpeg,  # noqa: E402
                         make_still, until)
from journeys import STILL as CAM1_STILL, TOOLS, Journeys, inside, make_recordings, outside  # noqa: E402
from journey_account import account, passwords_unprinted  # noqa: E402
from journey_sd import sd_download  # noqa: E402
from journey_record import record  # noqa: E402
from journey_settings import CAMERA as SETTINGS_CAMERA, described, settings_round_trip  # noqa: E402
from journey_silent import unanswered_settings  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
APP_IP = SUBNET + ".2"
# Each camera: its user type and its still, a smooth two-colour gradient far
# apart from the others' and from magenta.
CAMERAS = {
    "cam1": ("321", CAM1_STILL),  # issue 38's journeys: H.264 with G.726
    "cam2": ("322", "nb_colors=2:c0=0x0020ff:c1=0xffff00:x0=0:y0=0:x1=1280:y1=720"),
    "cam3": ("322", "nb_colors=2:c0=0x004000:c1=0xf0f0f0:x0=0:y0=720:x1=1280:y1=0"),
    "cam4": ("322", "nb_colors=2:c0=0xff3000:c1=0x00c0c0:x0=640:y0=0:x1=640:y1=720"),
    "cam5": ("381", "nb_colors=2:c0=0x800000:c1=0x80ff80:x0=0:y0=360:x1=1280:y1=360"),  # MPEG-4 with PCM
    "cam6": ("311", "nb_colors=2:c0=0xffff80:c1=0x004080:x0=640:y0=720:x1=640:y1=0"),  # Motion-JPEG with PCM
    "cam7": ("322", "nb_colors=2:c0=0x00ffff:c1=0x402000:x0=0:y0=720:x1=1280:y1=0"),  # VERSION 60
    "cam8": ("322", "nb_colors=2:c0=0x00ff40:c1=0x4000c0:x0=1280:y0=0:x1=0:y1=720"),  # key frames in fragments
}
SD_CAMERA = "cam2"
OLD_CAMERA, OLD_VERSION = "cam7", "60"
BIG_CAMERA = "cam8"
# H.264's quantiser for BIG_CAMERA's rippled still: key frames of some
# 130 kB, longer than two payloads of a camera (60000 bytes) and within the
# 204800 bytes a tile takes of a frame.
BIG_QP = 16
BIG_KEY_FRAMES = (2 * 60000, 204800)
FPS = 5
# The test server checks logins against its accounts file: this one is known.
ACCOUNT = ("e2euser", "e2e-Pass1")


def key_frame_sizes(path, form):
    """The sizes of the key frames of a raw video file, by ffprobe."""
    out = subprocess.run(["ffprobe", "-v", "error", "-f", form, "-show_entries", "packet=size,flags", "-of", "csv=p=0",
                          path], capture_output=True, text=True).stdout
    return [int(f[0]) for f in (line.split(",") for line in out.splitlines()) if len(f) >= 2 and "K" in f[1]]


class Acceptance(Journeys):
    def __init__(self, args, workdir):
        super().__init__(args, workdir)
        self.fps = FPS
        for i, (devid, (user_type, _)) in enumerate(CAMERAS.items()):
            self.cameras[devid] = Camera(devid, "%s.%d" % (SUBNET, 11 + i), os.environ["VY_E2E_NS_" + devid.upper()],
                                         user_type)
        self.ready = {}  # devid: (frames, units) of its ready line

    # --- set-up -------------------------------------------------------
    def start(self):
        for devid, camera in self.cameras.items():
            big = devid == BIG_CAMERA
            camera.source = make_still(self.workdir, devid, CAMERAS[devid][1], texture=big)
            self.prepare(camera, qp=BIG_QP if big else None)
        big = self.cameras[BIG_CAMERA]
        sizes = key_frame_sizes(big.clip, CODECS[big.codec][1])
        check(sizes and all(BIG_KEY_FRAMES[0] < n < BIG_KEY_FRAMES[1] for n in sizes),
              "%s's key frames are %s bytes long" % (BIG_CAMERA, sizes))
        self.cameras[SD_CAMERA].sd = make_recordings(self.workdir)
        self.desktop.start_x()
        self.sound = self.desktop.start_sound()
        self.account = ACCOUNT
        self.accounts = os.path.join(self.workdir, "accounts.txt")
        with open(self.accounts, "w") as f:
            f.write("%s %s\n" % ACCOUNT)
        self.start_server("--accounts", self.accounts)
        for devid, camera in self.cameras.items():
            extra = []
            if devid == SETTINGS_CAMERA:  # describes its picture settings
                extra += ["--describe", described()]
            if devid == OLD_CAMERA:
                extra += ["--version", OLD_VERSION]
            self.start_camera(camera, *extra)
        for devid, camera in self.cameras.items():
            self.ready[devid] = self.wait_ready(camera)
        # Issue 38's journeys act on the first camera.
        self.cam = self.cameras["cam1"]
        self.start_program()

    def run(self):
        # VY_E2E_STEPS (names, comma-separated) runs a few steps while a journey is being worked on.
        chosen = os.environ.get("VY_E2E_STEPS")
        steps = STEPS
        if chosen:
            names = chosen.split(",")
            steps = [s for s in STEPS if s.__name__ in names or s is Journeys.teardown]
            check(len(steps) == len(set(names) | {"teardown"}), "VY_E2E_STEPS names known steps: %s" % chosen)
        return self.run_steps([types.MethodType(step, self) for step in steps])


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


def shown_boxes(j):
    """The boxes of the pictures (magenta frames) the screen shows now."""
    shot = os.path.join(j.workdir, "shown.ppm")
    return magenta_boxes(j, shot) if j.desktop.screenshot(shot) else []


def pictures_match(j, owner):
    """Each tile of `owner` ((box, camera) pairs) shows its own camera's
    picture: 20 dB PSNR or more, and 6 dB better than any other camera's.
    Under load a tile shows damage until the next key frame: the best of
    several shots counts."""
    shot = os.path.join(j.workdir, "tiles.ppm")
    sources = {d: c.source for d, c in j.cameras.items()}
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
        if len(best) == len(owner) and all(m >= 20 and m - o >= 6 for m, o in best.values()):
            break
    for _, devid in owner:
        mine, others = best.get(devid, (None, None))
        check(mine is not None and mine >= 20 and mine - others >= 6,
              "%s's tile matches its picture (PSNR %s dB, best other camera %s dB)" % (devid, mine, others))


def first_camera(j):
    """cam1 plays alone: issue 38's journeys find its tile by its frame."""
    check(open_camera(j, "cam1") is not None, "a double-click opens cam1")


FOUR = ("cam1", "cam2", "cam3", "cam4")


def live_four(j):
    """The 4-tile layout with each of FOUR opened into a tile of its own;
    each tile shows its own camera's picture, told apart from the others'."""
    j.layout("Four screen", 4)
    owner = []  # (box, camera) in the order they opened
    for devid in FOUR:
        box = open_camera(j, devid, [b for b, _ in owner])
        check(box is not None, "a double-click opens %s into a tile of its own" % devid)
        owner.append((box, devid))
    widths = sorted(b[2] for b, _ in owner)
    check(widths[-1] < 1280 // 2, "four pictures share the screen (widths %s)" % widths)
    pictures_match(j, owner)


OTHERS = ("cam5", "cam6", "cam7", "cam8")
REFUSED = "The data type \"%s\" is not supported"


def compact(text):
    """Whether a message came in the compact form ("key=value;" items)
    rather than bencoded."""
    return re.match(r"d\d+:", text) is None and re.match(r"[^=;]+=[^;]*;", text) is not None


def more_cameras(j):
    """OTHERS (the Motion-JPEG and MPEG-4 cameras, the camera at VERSION 60
    and the one whose key frames leave in fragments) open beside FOUR in the
    nine-tile layout; each tile shows its own camera's picture. The
    Motion-JPEG camera's recording holds its frames and sound; recording
    the MPEG-4 one is refused with the program's sentence; the camera at
    VERSION 60 received every message in the compact form, the chain
    request and a PTZ command among them. Then they close and four tiles
    show again."""
    j.layout("Sixteen screen", 16)
    j.layout("Nine Screen", 9)
    # A selected tile's border covers the sides of a picture's frame: the last
    # tile is selected, which stays empty (a double-click fills the first free one).
    j.select_tile(j.tiles()[-1])
    known = until(lambda: (lambda boxes: boxes if len(boxes) == len(FOUR) else None)(shown_boxes(j)), WAIT, 1)
    check(known is not None, "the nine tiles show the four cameras' pictures")
    owner = []
    for devid in OTHERS:
        box = open_camera(j, devid, known + [b for b, _ in owner])
        check(box is not None, "a double-click opens %s into a tile of its own" % devid)
        owner.append((box, devid))
    pictures_match(j, owner)
    tile = {devid: box for box, devid in owner}

    frames, units = j.ready[BIG_CAMERA]
    check(units is not None and units > frames,
          "%s's key frames leave in fragments (%s frames as %s units)" % (BIG_CAMERA, frames, units))

    old = j.cameras[OLD_CAMERA].process
    mark = old.mark()
    j.select_tile(tile[OLD_CAMERA])
    up = j.at.wait_named("Up", "push button")
    check(up is not None, "the PTZ up button shows")
    j.at.press(up)

    def messages(after=0):
        """The texts of the messages sent to the camera, from line `after` on.
        Peer 0 is a broadcast to every LAN device (another camera's network
        settings, a Wi-Fi scan): one text for all, not addressed to this one."""
        return [l.split(" ", 3)[3] for l in old.lines(lambda l: True)[after:]
                if l.startswith("COMMAND ") and len(l.split(" ", 3)) == 4 and l.split(" ", 3)[1] != "0"]

    def moved():
        found = [re.search(r"(?:^|;)ControlPT=(\d+);", t) for t in messages(mark)]
        return [m.group(1) for m in found if m][:2] == ["3", "0"] or None
    check(until(moved, WAIT, 0.5) is not None,
          "%s takes the PTZ up press and release (ControlPT 3, then 0; took %s)" % (OLD_CAMERA, messages(mark)[-4:]))
    texts = messages()
    bencoded = [t for t in texts if not compact(t)]
    print("  %s took %d messages, e.g. %s" % (OLD_CAMERA, len(texts), texts[:1]), flush=True)
    check(any("VY_RES_REQ" in t for t in texts), "%s received the chain request" % OLD_CAMERA)
    check(not bencoded, "every message reached %s in the compact form (bencoded: %s)" % (OLD_CAMERA, bencoded[:2]))

    mjpeg = j.cameras["cam6"]
    j.recording(mjpeg, tile[mjpeg.devid])

    mpeg4 = j.cameras["cam5"]
    records = j.record_folder()
    before = set(os.listdir(records))
    j.select_tile(tile[mpeg4.devid])
    record_button = j.panel_button("Record")
    j.at.press(record_button)
    refused = REFUSED % mpeg4.video
    check(j.at.wait_named(refused, "label") is not None, "recording %s is refused: \"%s\"" % (mpeg4.devid, refused))
    check(not j.checked(record_button) and set(os.listdir(records)) == before,
          "the Record button ends unchecked, and no file is made")

    closer = j.at.wait_named("Close video", "push button")
    check(closer is not None, "the Close video button shows")
    for devid in OTHERS:
        camera = j.cameras[devid].process
        source = j.video_source(camera)
        mark = camera.mark()
        j.select_tile(tile[devid])
        j.click(closer)
        camera.expect("CLOSE %s" % source, "Close video closes %s's tile" % devid, WAIT, mark)
    j.layout("Four screen", 4)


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
        line = camera.expect("ALARMED <clients>", "%s sends its alarm" % devid, WAIT, mark)
        if line.split()[1] != "0":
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
         Journeys.login_ptz, account, live_four, record, alarm, sd_download, settings_round_trip, more_cameras,
         unanswered_settings,
         Journeys.teardown, passwords_unprinted]


class Capture:
    """tcpdump on every interface of the host while the journeys run, and
    the program's own sockets, listed in its namespace every two seconds.
    What the capture holds of the setting's addresses, or of the program's
    ports outside the host's loopback (where other tests of this machine
    talk), left the namespaces: every packet the program sends must go to a
    namespace address. A port that a socket of the host's own namespace
    holds too (listed at the same times) is left out of the port check: the
    program's sockets are all in its namespace, so what uses that port on
    the host is another program (a camtrove the user keeps open holds the
    LAN port); the address check still covers it. A marker datagram on the
    host's loopback proves that the capture listened."""

    # By address: on a shared host other programs use the LAN ports too.
    LEAK = "net %s.0/24" % SUBNET
    PORTS = "udp port %s" % LAN_ENV["VY_LAN_BCAST_SEND_PORT"]
    MARKER = "udp and dst host 127.0.0.1 and dst port %d"
    OUTWARD = "(udp or tcp) and not net 127.0.0.0/8"
    SAMPLE = 2  # seconds between two listings of the program's sockets

    def __init__(self, workdir, app_ns):
        self.path = os.path.join(workdir, "host.pcap")
        self.marker_port = 9  # discard: nothing answers it
        self.app_ns = app_ns
        self.program = os.path.basename(sys.argv[1])[:15]  # as ss names a process
        self.ports = set()  # (protocol, port) of the program's sockets
        self.host_ports = set()  # (protocol, port) of sockets in the host's own namespace
        self.done = threading.Event()
        # Only what the checks below read, packet heads only: the whole host's
        # traffic of a run once filled the disk.
        kept = "%s or %s or (%s) or (%s)" % (self.LEAK, self.PORTS, self.MARKER % self.marker_port, self.OUTWARD)
        self.proc = subprocess.Popen(["tcpdump", "-i", "any", "-n", "-U", "-s", "128", "-Z", "root", "-w", self.path,
                                      kept], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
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
        self.sampler = threading.Thread(target=self.sample, daemon=True)
        self.sampler.start()

    def sample(self):
        """Adds the ports of the program's sockets in its namespace to `ports`,
        and those of the host namespace's sockets not bound to loopback to
        `host_ports`, until finish()."""
        pattern = re.compile(r"^(udp|tcp)\s+\S+\s+\d+\s+\d+\s+\S*:(\d+)\s.*\(\(\"%s\"" % re.escape(self.program))
        # Sockets bound to loopback send nothing the capture's checks read.
        local = re.compile(r"^(udp|tcp)\s+\S+\s+\d+\s+\d+\s+(?!127\.|\[::1\])\S*:(\d+)\s")
        while not self.done.wait(self.SAMPLE):
            out = subprocess.run(["ip", "netns", "exec", self.app_ns, "ss", "-H", "-tuanp"], capture_output=True,
                                 text=True).stdout
            for line in out.splitlines():
                found = pattern.match(line)
                if found:
                    self.ports.add((found.group(1), int(found.group(2))))
            out = subprocess.run(["ss", "-H", "-tuan"], capture_output=True, text=True).stdout
            for line in out.splitlines():
                found = local.match(line)
                if found:
                    self.host_ports.add((found.group(1), int(found.group(2))))

    def read(self, expression):
        out = subprocess.run(["tcpdump", "-n", "-r", self.path, expression], capture_output=True, text=True)
        return out.stdout.splitlines()

    def finish(self):
        """Ends the capture; checks that it ran and holds nothing of the
        setting, by address and by the program's ports."""
        self.done.set()
        self.sampler.join()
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
        ports = sorted(self.ports)
        check(("udp", int(LAN_ENV["VY_LAN_BCAST_RECV_PORT"])) in self.ports,
              "the program's sockets are listed, its LAN port among them (%s)" % ports)
        shared = sorted(self.ports & self.host_ports)
        if shared:
            print("  note: left out of the port check, held in the host's own namespace too: %s" % shared, flush=True)
        mine = " or ".join("(%s port %d)" % p for p in ports if p not in shared)
        sent = self.read("(%s) and (%s)" % (self.OUTWARD, mine)) if mine else []
        check(not sent, "nothing of the program's ports on the host's interfaces but loopback: %s" % sent[:5])


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:-1], sys.argv[-1], Acceptance)
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    members = [("app", APP_IP), ("srv", SERVER_IP)] + [(d, "%s.%d" % (SUBNET, 11 + i)) for i, d in enumerate(CAMERAS)]
    namespaces = {"VY_E2E_NS_SRV": "srv", "VY_E2E_NS_CAM": "cam1"}
    namespaces.update(("VY_E2E_NS_" + devid.upper(), devid) for devid in CAMERAS)
    return outside(os.path.abspath(__file__), members, namespaces, 1500, TOOLS + ("tcpdump",), Capture)


if __name__ == "__main__":
    sys.exit(main())
