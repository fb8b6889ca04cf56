#!/usr/bin/env python3
"""Acceptance of the whole program under Xvfb with four cameras.

    acceptance.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

The setting of journeys.py grown to four cameras cam1..cam4 (10.77.0.11-14),
each in a namespace of its own on the bridge and each streaming its own
ffmpeg-made still (1280x720 H.264 in a magenta frame) with a 1 kHz tone as
its microphone; cam2 holds an SD card of two recordings. The program runs
once for every step of STEPS; a step is a function of the running
Acceptance (a journey of its own file, or a method of Journeys, which acts
on cam1). Teardown stays last.

A failed step keeps a screenshot in the work folder (VY_E2E_KEEP names a
folder to copy it to). Exit 77 (skipped) without root for the namespaces,
Xvfb or AT-SPI, unless VY_E2E_REQUIRED is set (CI), where that fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (LAN_ENV, SERVER_IP, SUBNET, WAIT, Accessible, Failed, Network, Process,  # noqa: E402
                         check, ffmpeg, skip, until)
from journeys import MONITOR, Journeys  # noqa: E402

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
# name of the recording on the card: seconds
SD_RECORDINGS = {"20261215083000": 3, "20261215091500": 4}


class Camera:
    """One simulated camera: its id, address, namespace, media and process."""

    def __init__(self, devid, ip, ns):
        self.devid = devid
        self.ip = ip
        self.ns = ns
        self.source = self.clip = self.talk_out = None
        self.sd = []  # its SD card's recordings (raw H.264), in listed order
        self.process = None


def make_picture(workdir, devid):
    """The camera's still (a smooth picture in a 16-pixel magenta frame) and
    its clip: 1280x720 H.264 at 25 fps, a key frame a second."""
    source = os.path.join(workdir, devid + ".png")
    clip = os.path.join(workdir, devid + ".h264")
    ok = (ffmpeg(["-f", "lavfi", "-i", "gradients=s=1280x720:" + PICTURES[devid], "-frames:v", "1",
                  "-vf", "drawbox=x=0:y=0:w=iw:h=ih:color=magenta:t=16", source]) and
          ffmpeg(["-loop", "1", "-framerate", "25", "-i", source, "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                  "-bf", "0", "-g", "25", "-f", "h264", clip]))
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
        self.cameras = {}
        for i, devid in enumerate(PICTURES):
            self.cameras[devid] = Camera(devid, "%s.%d" % (SUBNET, 11 + i), os.environ["VY_E2E_NS_" + devid.upper()])

    # --- set-up -------------------------------------------------------
    def start(self):
        tone = os.path.join(self.workdir, "tone60.g726")
        # A minute of tone: the listen source serves its file once.
        if not ffmpeg(["-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-t", "60", "-ar", "8000",
                       "-ac", "1", "-c:a", "g726", "-b:a", "16k", "-f", "g726", tone]):
            skip("ffmpeg cannot encode G.726")
        self.tone = tone
        for camera in self.cameras.values():
            camera.source, camera.clip = make_picture(self.workdir, camera.devid)
            camera.talk_out = os.path.join(self.workdir, camera.devid + "_talk.g726")
        self.cameras[SD_CAMERA].sd = make_recordings(self.workdir)
        self.desktop.start_x()
        self.sound = self.desktop.start_sound()
        lan = dict(os.environ, **LAN_ENV)
        self.server = Process(["ip", "netns", "exec", os.environ["VY_E2E_NS_SRV"], self.server_bin, "--host",
                               SERVER_IP, "--port", "8080", "--id", "5", "--service",
                               "337:%d:RAZUVUdurod" % MONITOR, "--device-list", self.device_list], env=lan,
                              name="server")
        self.processes.append(self.server)
        check(self.server.wait_for(lambda l: l.startswith("PORT "), WAIT) is not None, "the test server starts")
        command = (os.environ.get("VY_E2E_CAMERA") or self.camsim).split()
        for camera in self.cameras.values():
            args = ["--devid", camera.devid, "--user-type", "1507", "--codec", "h264", "--video", camera.clip,
                    "--repeat", "100000", "--announce-ms", "1000", "--audio", tone, "--talk-out", camera.talk_out,
                    "--mac", "00:11:22:33:44:%02x" % int(camera.ip.split(".")[-1])]
            if camera.sd:
                args += ["--sd"] + camera.sd
            camera.process = Process(["ip", "netns", "exec", camera.ns] + command + args, env=lan,
                                     name=camera.devid)
            self.processes.append(camera.process)
        for camera in self.cameras.values():
            check(camera.process.wait_for(lambda l: l.startswith("READY"), WAIT) is not None,
                  "camera %s starts" % camera.devid)
        # Issue 38's journeys act on the first camera.
        first = self.cameras["cam1"]
        self.camera, self.source, self.talk_out = first.process, first.source, first.talk_out
        conf = os.path.join(self.desktop.home, "config", "vy", "camtrove.conf")
        with open(conf, "w") as f:
            f.write("[General]\nFIRST_USE=1\ncloseMainWindow=2\naccountServerHost=%s\n"
                    "PAGE1_CRFolder=%s\nPAGE1_RecordSetting=true\n" % (SERVER_IP, self.records))
        self.err = os.path.join(self.workdir, "camtrove.err")
        self.app = Process([self.program], env=self.desktop.env(), stdin=False, stderr=self.err, name="camtrove")
        self.at = Accessible()
        check(until(lambda: self.windows_of(self.app) or self.app.proc.poll() is not None, WAIT, 0.2) and
              self.app.proc.poll() is None, "the program shows its window")
        self.at.attach(os.path.basename(self.program), lambda: self.app.proc.poll() is None)
        check(self.app.proc.poll() is None, "the program runs (exit %s)" % self.app.proc.poll())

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
        for step in STEPS:
            print("--", step.__name__, flush=True)
            try:
                step(self)
            except Failed as failure:
                print("FAIL:", failure, flush=True)
                self.shot(step.__name__)
                return 1
        return 0


# --- journeys --------------------------------------------------------------
def lan_discovery(j):
    """The four cameras appear in the LAN tree."""
    tree = j.at.wait_named("LAN cameras")
    check(tree is not None, "the LAN tree shows")
    for devid in j.cameras:
        check(j.lan_item(devid) is not None, "%s appears in the LAN tree" % devid)


STEPS = [lan_discovery, Journeys.teardown]


def inside(args, workdir):
    j = Acceptance(args, workdir)
    code = 1
    try:
        j.start()
        code = j.run()
    except Failed as failure:
        print("FAIL:", failure, flush=True)
    except SystemExit as leaving:
        code = leaving.code
    finally:
        j.stop()
        if code != 0:
            j.error_tail()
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
    members = [("app", APP_IP), ("srv", SERVER_IP)] + [(d, "%s.%d" % (SUBNET, 11 + i)) for i, d in enumerate(PICTURES)]
    network = Network(members)
    try:
        try:
            network.up()
        except (subprocess.CalledProcessError, FileNotFoundError) as error:
            skip("cannot build the namespaces: %s" % error)
        env = dict(os.environ, VY_E2E_NS_SRV=network.ns["srv"], VY_E2E_NS_CAM=network.ns["cam1"])
        for devid in PICTURES:
            env["VY_E2E_NS_" + devid.upper()] = network.ns[devid]
        with tempfile.TemporaryDirectory(prefix="vye2e") as workdir:
            os.chmod(workdir, 0o755)
            runtime = os.path.join(workdir, "runtime")
            os.makedirs(runtime, mode=0o700)
            env["XDG_RUNTIME_DIR"] = runtime
            command = network.exec_in("app") + ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                                 "--inside"] + sys.argv[1:] + [workdir]
            try:
                result = subprocess.run(command, env=env, timeout=1500)
            except subprocess.TimeoutExpired:
                print("FAIL: the journeys did not end within 1500 s")
                return 1
            return result.returncode
    finally:
        network.down()


if __name__ == "__main__":
    sys.exit(main())
