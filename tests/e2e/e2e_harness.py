"""The whole program under Xvfb on the real client API: private networks,
the desktop session the program runs in (X server, D-Bus session, AT-SPI,
PulseAudio), the program, the test server and the cameras, the accessibility
driver, screenshots and the signal checks of the journeys.

Layout of the networks (namespaces made here, removed at the end):

    app  10.77.0.2 --+
    srv  10.77.0.3 --+-- bridge in "hub" (broadcast 10.77.0.255)
    camN 10.77.0.1N -+

The LAN broadcast goes to the bridge's broadcast address on one port, so the
program and the cameras hear each other and nothing reaches the host's network.

The camera. Any program that keeps the contract below can stand in for the
built camsim: VY_E2E_CAMERA is its command line (split at blanks), to which
the harness adds the options. The journeys rely on nothing else of it: the
lines below are all they send it and all they read of it (the test
e2e_contract holds the journeys to this list).

  Command line (the harness gives the first group always, the rest where a
  journey needs them):
    --devid ID            its device id, announced as "devid"
    --user-type N         the "userType" it announces; the harness takes the
                          codecs of its video and sound from it (USER_TYPES)
    --codec C --video F   F holds raw video of C (h264, mpeg4, mjpeg), served
                          as the source "video.vbVideo.MPEG4" one frame at a
                          time, each led by its MediaHeader; a frame longer
                          than one payload leaves in fragments
    --fps N --repeat N    N frames a second; the file N times over
    --announce-ms N       announces itself every N ms
    --audio F             its microphone: F holds the sound its user type
                          names (G.726 at 16 kbit/s, G.711 A-law, or 16-bit
                          PCM, all at 8 kHz), served as "audio.vbAudio.Out"
                          at that sound's pace
    --talk-out F          appends what its talk sink "audio.vbAudio.In"
                          receives to F, as it arrives
    --mac MAC             the "MacIP" it announces
    --wifi F              answers a WiFi scan with the networks of F, one a
                          line: "ssid encryption security"
    --version N           the "VERSION" it announces (80 when not given)
    --sd F...             its SD card: raw H.264 recordings, each listed by
                          its file name without extension
    --describe ITEMS      "key=value;" items added to the description it
                          sends each client
  Standard input, a control a line:
    hold        its video sources stop before their next key frame, and its
                listen sources with them
    go          they go on from now
    alarm       a motion alarm to every client it has heard from
    silent      requests for its alarm e-mail settings are taken in and
                left unanswered
    answer      they are answered again
    quit        as the end of input: it ends
  Standard output, a line each as it happens; the journeys read these:
    READY <frames> <units>          once it announces itself: the video
                                    file's frames and the units they leave
                                    as (more units than frames: some frames
                                    leave in fragments)
    OPEN <instance> <source name>   a source or the talk sink opened
    CLOSE <instance>                it closed
    HELD <instance> <count>         after "hold": the whole frames (video) or
                                    bytes of F (listen) served so far
    TALK <instance> <bytes>         the talk sink's total
    COMMAND <peer> <code> <text>    a message taken in at code 100 or 337,
                                    its text as it arrived; peer 0 when it
                                    came to every LAN device
    ALARMED <clients>               "alarm" went to that many clients
    WIFISCAN <peer>                 it was asked for a WiFi scan
    NETCHANGED <MainCmd>            a network command naming it, taken
    IGNORED <MainCmd>               one naming another camera, left
    MAILFTP SET <SubCmd>            e-mail (207) or FTP (235) settings stored
    SDPARAM SET                     SD recording settings stored
    SILENT                          after "silent"
    ANSWERING                       after "answer"
    MAILFTP SILENT <SubCmd>         a settings request left unanswered
"""
import array
import ctypes
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import SKIP, skip  # noqa: E402,F401

WAIT = 60
# How long one accessibility call waits for the program's answer.
CALL_TIMEOUT_MS = 30000
SUBNET = "10.77.0"
APP_IP = SUBNET + ".2"
SERVER_IP = SUBNET + ".3"
LAN_ENV = {"VY_LAN_BCAST_ADDR": SUBNET + ".255", "VY_LAN_BCAST_RECV_PORT": "2726",
           "VY_LAN_BCAST_SEND_PORT": "2726"}
SCREEN = (1280, 800)
RATE = 8000  # every camera's sound: 8 kHz mono
# The networks every camera answers a WiFi scan with (its --wifi).
WIFI_NETWORKS = [("e2e-home", "AES", "WPA2PSK"), ("guest", "TKIP", "WPA2PSK"), ("e2e-open", "NONE", "NONE")]

# What a camera's "userType" announces: its video and its sound, as the
# program reads them off its presence.
USER_TYPES = {"381": ("MPEG4", "PCM"), "382": ("MPEG4", "PCM"), "321": ("H264", "G726"), "H264": ("H264", "G726"),
              "322": ("H264", "G711"), "323": ("H264", "G711"), "331": ("H264", "PCM"), "332": ("H264", "PCM"),
              "311": ("MJPEG", "PCM"), "312": ("MJPEG", "PCM"), "313": ("H264_1", "PCM"),
              "351": ("H264", "G726"), "352": ("H264", "G726")}


class Sound:
    """A camera sound as ffmpeg writes and reads it: `encode` the output
    options, `raw` the input options of a headerless file, and how many
    bytes of 16-bit PCM one byte of it gives."""

    def __init__(self, encode, raw, pcm_per_byte):
        self.encode, self.raw, self.pcm_per_byte = encode, raw, pcm_per_byte

    def bytes_per_second(self):
        return 2 * RATE // self.pcm_per_byte


SOUNDS = {
    "G726": Sound(["-c:a", "g726", "-b:a", "16k", "-f", "g726"],
                  ["-f", "g726", "-code_size", "2", "-sample_rate", str(RATE)], 8),
    "G711": Sound(["-c:a", "pcm_alaw", "-f", "alaw"], ["-f", "alaw", "-ar", str(RATE), "-ac", "1"], 2),
    "PCM": Sound(["-c:a", "pcm_s16le", "-f", "s16le"], ["-f", "s16le", "-ar", str(RATE), "-ac", "1"], 1),
}


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)
    print("ok:", message, flush=True)


def until(test, seconds=WAIT, step=0.2):
    """The first true value of test() within `seconds`, else None."""
    deadline = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(step)


class Network:
    """Namespaces joined by a bridge; one address each."""

    def __init__(self, members):
        tag = str(os.getpid())
        self.ns = {"hub": "vyehub" + tag}
        self.addresses = {}
        for name, address in members:
            self.ns[name] = "vye%s%s" % (name, tag)
            self.addresses[name] = address
        self.made = []

    def exec_in(self, name):
        return ["ip", "netns", "exec", self.ns[name]]

    def _run(self, *args, ns=None):
        command = (self.exec_in(ns) if ns else []) + list(args)
        subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def up(self):
        for name in self.ns.values():
            subprocess.run(["ip", "netns", "add", name], check=True, stderr=subprocess.PIPE)
            self.made.append(name)
        for name in self.ns:
            self._run("ip", "link", "set", "lo", "up", ns=name)
        self._run("ip", "link", "add", "br0", "type", "bridge", ns="hub")
        self._run("ip", "link", "set", "br0", "up", ns="hub")
        for i, (name, address) in enumerate(self.addresses.items()):
            port = "p%d" % i
            self._run("ip", "link", "add", "e0", "netns", self.ns[name], "type", "veth", "peer", "name", port,
                      "netns", self.ns["hub"])
            self._run("ip", "link", "set", port, "master", "br0", "up", ns="hub")
            self._run("ip", "addr", "add", address + "/24", "brd", SUBNET + ".255", "dev", "e0", ns=name)
            self._run("ip", "link", "set", "e0", "up", ns=name)

    def down(self):
        for name in self.made:
            subprocess.run(["ip", "netns", "del", name], stderr=subprocess.DEVNULL)


def line_matches(seen, line):
    """Whether a printed line begins with the words of `line` (a tuple: of
    any of them), where a word in <angle brackets> stands for any one word."""
    if not isinstance(line, str):
        return any(line_matches(seen, l) for l in line)
    want, got = line.split(), seen.split()
    return len(got) >= len(want) and all(w == g or (w[0] == "<" and w[-1] == ">") for w, g in zip(want, got))


class Process:
    """A program whose standard output is read by lines (kept in `seen`)."""

    def __init__(self, args, env=None, stdin=True, stderr=None, name=""):
        self.name = name or os.path.basename(args[0])
        self.err_path = stderr
        err = open(stderr, "w") if stderr else subprocess.DEVNULL
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=err, text=True, bufsize=1, env=env,
                                     errors="surrogateescape")
        if stderr:
            err.close()
        self.seen = []
        self.ended = False
        self.lock = threading.Lock()
        self.changed = threading.Condition(self.lock)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            with self.changed:
                self.seen.append(line.rstrip("\n"))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def lines(self, test):
        with self.lock:
            return [line for line in self.seen if test(line)]

    def wait_for(self, line, seconds=WAIT, after=0, test=None):
        """The first line from index `after` on that `line` names (see
        line_matches) and test(line), when given, accepts; None after `seconds`."""
        deadline = time.monotonic() + seconds
        with self.changed:
            while True:
                for seen in self.seen[after:]:
                    if line_matches(seen, line) and (test is None or test(seen)):
                        return seen
                left = deadline - time.monotonic()
                if left <= 0 or self.ended:
                    return None
                self.changed.wait(min(left, 0.5))

    def expect(self, line, what, seconds=WAIT, after=0, test=None):
        """wait_for's line, checked as `what`; the failure names the line, and
        says so when the program never printed a line of its first word."""
        found = self.wait_for(line, seconds, after, test)
        if found is None:
            lines = (line,) if isinstance(line, str) else line
            never = [l for l in lines if not self.lines(lambda seen: line_matches(seen, l.split()[0]))]
            raise Failed("%s: %s printed no line %s %s%s" % (
                what, self.name, " or ".join('"%s"' % l for l in lines),
                "before it ended" if self.ended else "within %d s" % seconds,
                "; none of its lines starts with %s" % " or ".join('"%s"' % l.split()[0] for l in never)
                if never else ""))
        print("ok:", what, flush=True)
        return found

    def mark(self):
        with self.lock:
            return len(self.seen)

    def send(self, line):
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError, AttributeError):
            pass

    def stop(self, seconds=10):
        self.send("quit")
        try:
            if self.proc.stdin:
                self.proc.stdin.close()
        except OSError:
            pass
        try:
            return self.proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return self.proc.wait()


def ffmpeg(args):
    args = [str(a) for a in args]
    return subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"] + args).returncode == 0


def camera_command(camsim):
    """The command line of a camera, before its options: VY_E2E_CAMERA, or
    the built camsim."""
    return (os.environ.get("VY_E2E_CAMERA") or camsim).split()


class Camera:
    """One camera of a run: its id, address, namespace and user type (which
    name its codecs), the files it serves and writes, and its process."""

    def __init__(self, devid, ip, ns, user_type):
        self.devid, self.ip, self.ns, self.user_type = devid, ip, ns, user_type
        self.video, self.audio = USER_TYPES[user_type]
        self.codec = {"MPEG4": "mpeg4", "MJPEG": "mjpeg"}.get(self.video, "h264")  # its --codec
        self.source = self.clip = self.tone = self.talk_out = None
        self.sd = []  # its SD card's recordings (raw H.264), in listed order
        self.process = None

    def sound(self):
        return SOUNDS[self.audio]


def make_tone(workdir, audio, seconds=60):
    """A 1 kHz tone of `seconds` in a camera sound ("G726", "G711", "PCM"),
    made once per sound and length: a listen source serves its file once."""
    path = os.path.join(workdir, "tone%d.%s" % (seconds, audio.lower()))
    if not os.path.exists(path) and not ffmpeg(
            ["-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=%d" % RATE, "-t", str(seconds), "-ar", str(RATE),
             "-ac", "1"] + SOUNDS[audio].encode + [path]):
        skip("ffmpeg cannot encode %s" % audio)
    return path


def decode_sound(path, audio):
    """The 16-bit samples of a headerless file of a camera sound, by ffmpeg;
    None when it cannot read it."""
    out = subprocess.run(["ffmpeg", "-nostdin", "-v", "error"] + SOUNDS[audio].raw +
                         ["-i", path, "-f", "s16le", "-ar", str(RATE), "-ac", "1", "-"], capture_output=True)
    if out.returncode != 0:
        return None
    samples = array.array("h")
    samples.frombytes(out.stdout[:len(out.stdout) // 2 * 2])
    return samples


def write_wifi(workdir, networks):
    """The file of a camera's --wifi: (ssid, encryption, security) a line."""
    path = os.path.join(workdir, "wifi.txt")
    with open(path, "w") as f:
        f.writelines(" ".join(n) + "\n" for n in networks)
    return path


# How ffmpeg writes each camera codec: its options, its raw format, the file's ending.
CODECS = {"h264": (["-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "0"], "h264", ".h264"),
          "mpeg4": (["-c:v", "mpeg4", "-q:v", "3", "-bf", "0"], "m4v", ".m4v"),
          "mjpeg": (["-c:v", "mjpeg", "-q:v", "3", "-pix_fmt", "yuvj420p"], "mjpeg", ".mjpeg")}


def make_still(workdir, name, gradient, texture=False):
    """A camera's still: a smooth 1280x720 picture (lavfi gradients options)
    in a 16-pixel magenta frame, by which the screen's tiles are found. With
    `texture`, a ripple of some 25 pixels over it: still smooth enough to
    scale, but many more bytes to code."""
    path = os.path.join(workdir, name + ".png")
    ripple = ":".join("%s='clip(%s(X,Y)+24*sin(X/4)*sin(Y/4),0,255)'" % (c, c) for c in "rgb")
    filters = ("format=rgb24,geq=%s," % ripple if texture else "") + "drawbox=x=0:y=0:w=iw:h=ih:color=magenta:t=16"
    if not ffmpeg(["-f", "lavfi", "-i", "gradients=s=1280x720:" + gradient, "-frames:v", 1, "-vf", filters, path]):
        skip("ffmpeg cannot draw the stills")
    return path


def make_clip(workdir, name, still, codec, fps, qp=None):
    """Four seconds of the still in a camera codec at `fps`, a key frame a
    second, with a white square stepping along the top band (left out of
    picture comparisons): every frame differs, as a real camera's do (a
    tile whose pictures stay the same for 30 s counts as interrupted), and
    a recording is told frame by frame. `qp` fixes H.264's quantiser."""
    options, raw, ending = CODECS[codec]
    path = os.path.join(workdir, name + ending)
    inputs = ["-loop", "1", "-framerate", fps, "-i", still, "-f", "lavfi", "-i", "color=c=white:s=24x24:r=%d" % fps,
              "-filter_complex", "[0][1]overlay=x=40+40*mod(n\\,28):y=30:eval=frame"]
    if not ffmpeg(inputs + ["-t", 4] + options + ["-g", fps] + (["-qp", qp] if qp is not None else []) +
                  ["-f", raw, path]):
        skip("ffmpeg cannot make a %s clip" % codec)
    return path


def gl_drivers(pid):
    """The GL drivers and Qt's GL integrations mapped into a process."""
    try:
        with open("/proc/%d/maps" % pid) as f:
            paths = {line.split()[-1] for line in f if "/" in line}
    except OSError:
        return []
    return sorted(p for p in paths if p.endswith("_dri.so") or "/xcbglintegrations/" in p)


def libx11():
    """libX11 with the prototypes every caller here needs (open and close a
    display); raises OSError where it is missing."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


class Desktop:
    """Xvfb, PulseAudio (null sink, sine source) and the folders of a user,
    inside the D-Bus session this process runs in."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.home = os.path.join(workdir, "home")
        self.runtime = os.path.join(workdir, "runtime")
        for d in (self.home, os.path.join(self.home, "config", "vy"), os.path.join(self.home, "data")):
            os.makedirs(d, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.xvfb = None
        self.pulse = False
        self.pulse_proc = None
        self.display = None

    def env(self):
        env = dict(os.environ)
        env.update(LAN_ENV)
        env.update({"HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
                    "XDG_DATA_HOME": os.path.join(self.home, "data"), "XDG_RUNTIME_DIR": self.runtime,
                    "DISPLAY": self.display or "", "QT_QPA_PLATFORM": "xcb",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": "C.UTF-8",
                    # No window draws with GL. Mesa's software driver, loaded
                    # anyway, leaves on some processors a block that the leak
                    # check reports once Qt has unloaded it.
                    "QT_XCB_GL_INTEGRATION": "none"})
        if self.pulse:
            env["PULSE_SERVER"] = "unix:" + os.path.join(self.runtime, "pulse", "native")
        return env

    def start_x(self):
        if not shutil.which("Xvfb"):
            skip("Xvfb is not installed")
        read, write = os.pipe()
        # -noreset: by default the server resets when its last client leaves
        # (a screenshot, an X tool, the accessibility bus launcher), and a
        # client connecting meanwhile is turned away ("could not connect").
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip().isdigit():
            skip("Xvfb does not start")
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        os.environ["XDG_RUNTIME_DIR"] = self.runtime

    def start_sound(self):
        """A null sink and a 440 Hz sine source as the defaults; False without PulseAudio."""
        if not (shutil.which("pulseaudio") and shutil.which("pactl") and shutil.which("parec")):
            return False
        env = self.env()
        args = ["pulseaudio", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=e2e_sink",
                "--load=module-sine-source source_name=e2e_sine frequency=440"]
        if os.geteuid() == 0:
            args.insert(1, "--system=false")
        # In the foreground: it ends with this process's stop().
        self.pulse_proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pulse = True
        env = self.env()
        if not until(lambda: subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, 30):
            self.pulse = False
            return False
        for args in (["set-default-sink", "e2e_sink"], ["set-default-source", "e2e_sine"]):
            subprocess.run(["pactl"] + args, env=env, stdout=subprocess.DEVNULL)
        return True

    def stop(self):
        if self.pulse_proc:
            self.pulse_proc.terminate()
            self.pulse_proc.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()

    def windows(self):
        """The X window tree, as xwininfo lists it."""
        return subprocess.run(["xwininfo", "-root", "-tree"], env=self.env(), capture_output=True,
                              text=True).stdout

    # Under load an X client was seen waiting for good on a connection whose
    # set-up the X server never read (another client got through): the X
    # tools get a deadline, and whoever asks again gets a new connection.
    def screenshot(self, path):
        try:
            return subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", path], env=self.env(),
                                  stderr=subprocess.DEVNULL, timeout=WAIT).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def xdotool(self, *args):
        if self.play_input(*args):
            return
        try:
            subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env(), check=False, timeout=WAIT)
        except subprocess.TimeoutExpired:
            pass

    def close_window(self, window):
        """Asks a top-level window to close, as a window manager does (WM_DELETE_WINDOW)."""
        x = libx11()
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        display = x.XOpenDisplay(self.display.encode())
        if not display:
            return False
        protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
        delete = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
        event = ClientMessage()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = protocols
        event.format = 32
        event.data[0] = delete
        event.data[1] = 0  # CurrentTime
        x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x.XFlush(display)
        x.XCloseDisplay(display)
        return True

    def popup_menu(self, x, y, pid, seconds=WAIT):
        """Right-clicks at x, y and waits for a new showing window of the
        process: its popup menu. Qt keeps popups off the accessibility tree,
        so their entries are reached with the keyboard."""
        def shown():
            try:
                return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=self.env(),
                                          capture_output=True, text=True, timeout=WAIT).stdout.split())
            except subprocess.TimeoutExpired:
                return set()
        before = shown()
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", 3)
        return until(lambda: shown() - before, seconds, 0.3) is not None

    def close_titled(self, title, seconds=WAIT):
        """Closes the visible top-level windows of that title as a window
        manager would; True once there were some and none is left."""
        def ids():
            try:
                return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                                      env=self.env(), capture_output=True, text=True, timeout=WAIT).stdout.split()
            except subprocess.TimeoutExpired:
                return []
        found = until(ids, seconds, 0.5)
        for window in found or []:
            self.close_window(int(window))
        return bool(found) and until(lambda: not ids(), seconds, 0.5) is not None

    # xdotool's input commands, played in this process: on two busy cores an
    # xdotool run cost half a second.
    INPUT = ("mousemove", "click", "mousedown", "mouseup", "key")
    MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}

    def _xtest(self):
        """(libX11, libXtst, display) on one connection kept for the run,
        opened with a deadline (a loaded X server was seen never to read a
        connection's set-up); None where there is none."""
        if getattr(self, "_xtest_link", None) is None:
            self._xtest_link = False
            try:
                x = libx11()
                t = ctypes.cdll.LoadLibrary("libXtst.so.6")
            except OSError:
                return None
            x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            x.XStringToKeysym.restype = ctypes.c_ulong
            x.XStringToKeysym.argtypes = [ctypes.c_char_p]
            x.XKeysymToKeycode.restype = ctypes.c_ubyte
            x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_ulong]
            t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            # An X error (a refused request) must not end this process as Xlib's default does.
            self._xtest_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
            x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
            x.XSetErrorHandler(ctypes.cast(self._xtest_errors, ctypes.c_void_p))
            opened = []
            opener = threading.Thread(target=lambda: opened.append(x.XOpenDisplay(self.display.encode())),
                                      daemon=True)
            opener.start()
            opener.join(WAIT)
            if opened and opened[0]:
                self._xtest_link = (x, t, opened[0])
        return self._xtest_link or None

    def _keycodes(self, x, display, key):
        """The keycodes of a key as xdotool names it ("Up", "Return",
        "ctrl+a"), modifiers first; None for a name it does not know."""
        codes = []
        for name in key.split("+"):
            sym = x.XStringToKeysym(self.MODIFIERS.get(name, name).encode())
            code = x.XKeysymToKeycode(display, sym) if sym else 0
            if not code:
                return None
            codes.append(code)
        return codes

    def play_input(self, *args):
        """Plays a chain of xdotool's input commands (mousemove [--sync] X Y,
        click [--repeat N] [--delay MS] BUTTON, mousedown/mouseup BUTTON, key
        [--delay MS] KEY...) as xdotool does, through XTest; False, having
        done nothing, for any other command or where XTest cannot be had."""
        words = [str(a) for a in args]
        steps = []
        i = 0
        try:
            while i < len(words):
                command, options = words[i], {"--repeat": 1}
                i += 1
                if command not in self.INPUT:
                    return False
                while i < len(words) and words[i].startswith("--"):
                    if words[i] == "--sync":
                        i += 1
                    elif words[i] in ("--repeat", "--delay"):
                        options[words[i]] = int(words[i + 1])
                        i += 2
                    else:
                        return False
                if command == "mousemove":
                    steps.append((command, int(words[i]), int(words[i + 1])))
                    i += 2
                elif command == "key":
                    keys = []
                    while i < len(words) and words[i] not in self.INPUT:
                        keys.append(words[i])
                        i += 1
                    steps.append((command, keys, options.get("--delay", 12) / 1000.0))
                else:
                    steps.append((command, int(words[i]), options["--repeat"], options.get("--delay", 100) / 1000.0))
                    i += 1
        except (IndexError, ValueError):
            return False
        link = self._xtest()
        if link is None:
            return False
        x, t, display = link
        for step in steps:  # every key known before any is pressed
            if step[0] == "key" and any(self._keycodes(x, display, k) is None for k in step[1]):
                return False
        for step in steps:
            if step[0] == "mousemove":
                t.XTestFakeMotionEvent(display, -1, step[1], step[2], 0)
            elif step[0] == "key":
                for key in step[1]:
                    codes = self._keycodes(x, display, key)
                    for code in codes:
                        t.XTestFakeKeyEvent(display, code, 1, 0)
                    x.XSync(display, 0)
                    time.sleep(step[2] / 2)
                    for code in reversed(codes):
                        t.XTestFakeKeyEvent(display, code, 0, 0)
                    x.XSync(display, 0)
                    time.sleep(step[2] / 2)
            else:
                _, button, repeat, delay = step
                for _ in range(repeat if step[0] == "click" else 1):
                    if step[0] != "mouseup":
                        t.XTestFakeButtonEvent(display, button, 1, 0)
                    if step[0] != "mousedown":
                        t.XTestFakeButtonEvent(display, button, 0, 0)
                    x.XSync(display, 0)
                    if step[0] == "click":
                        time.sleep(delay)
            # What --sync waits for: the server has taken it in.
            x.XSync(display, 0)
        return True


class Accessible:
    """The program's widgets over AT-SPI, by role and name or text."""

    def __init__(self):
        """The accessibility bus, started by the session bus on the program's
        request; this client connects only once the program is registered."""
        if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
            skip("at-spi2-core is not installed")
        self.address = None
        self.at = None
        self.names = set()
        self.app = None
        self.clicker = None  # clicks an object with the pointer

    def close(self):
        pass

    def _registered(self):
        """How many programs the registry lists, asked without a client cache."""
        if not self.address:
            self.address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True,
                                          text=True).stdout.strip()
            if not self.address:
                return 0
        out = subprocess.run(["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=org.a11y.atspi.Registry",
                              "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties.Get",
                              "string:org.a11y.atspi.Accessible", "string:ChildCount"],
                             capture_output=True, text=True).stdout.split()
        return int(out[-1]) if out and out[-1].isdigit() else 0

    def attach(self, app_name, alive, seconds=WAIT):
        """Waits for the program (while alive() holds) on the bus. The client
        connects only then: its cached list of programs would miss it."""
        if until(lambda: self._registered() > 0 or not alive(), seconds, 0.5) is None:
            skip("the program does not show on the accessibility bus")
        try:
            import pyatspi
        except ImportError:
            skip("python3-pyatspi is not installed")
        self.at = pyatspi
        # libatspi gives up on a call after 800 ms: a starved program answers
        # later, and the lookups that swallow the error miss what shows.
        pyatspi.setTimeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        self.app = until(lambda: self._find_app(app_name) or (None if alive() else "gone"), seconds, 0.5)
        if self.app == "gone":
            raise Failed("the program ended before it showed")
        if self.app is None:
            skip("the program does not show on the accessibility bus (applications: %s)" % sorted(self.names))

    def _find_app(self, name):
        try:
            desktop = self.at.Registry.getDesktop(0)
            # The cached list of applications misses a late registration.
            desktop.clear_cache()
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None:
                    self.names.add(child.name)
                    if child.name == name:
                        return child
        except Exception:  # the bus is still starting
            return None
        return None

    def find(self, test, root=None):
        """The first showing object of the tree that test(object) accepts."""
        root = root or self.app
        try:
            root.clear_cache()
            pred = lambda o: o is not None and test(o)  # noqa: E731
            return self.at.utils.findDescendant(root, pred, breadth_first=True)
        except Exception:
            return None

    def named(self, name, role=None):
        def test(o):
            return o.name == name and (role is None or o.getRoleName() == role) and self.showing(o)
        return self.find(test)

    def wait_named(self, name, role=None, seconds=WAIT):
        return until(lambda: self.named(name, role), seconds, 0.5)

    def showing(self, o):
        try:
            return o.getState().contains(self.at.STATE_SHOWING)
        except Exception:
            return False

    def centre(self, o):
        box = o.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def press(self, o):
        """Presses a button as a user does: by its "Press" action, or else
        with the pointer (`clicker`). A checkable button offers only
        "Toggle", which flips its state without the click the program acts
        on (a layout button toggled so shows checked and changes nothing).
        True once pressed."""
        action = o.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, name in enumerate(names):
            if name in ("Press", "press", "click"):
                return action.doAction(i)
        if self.clicker is None:
            raise Failed("%r has no Press action (%s) and there is no pointer" % (o.name, names))
        self.clicker(o)
        return True

    def table_rows(self, table):
        """The cell texts of a table (no headers), row by row; [] while it is
        out of reach."""
        try:
            table.clear_cache()
            t = table.queryTable()
            rows = []
            for r in range(t.nRows):
                row = []
                for c in range(t.nColumns):
                    cell = t.getAccessibleAt(r, c)
                    row.append(cell.name if cell is not None else None)
                rows.append(row)
            return rows
        except Exception:
            return []

    def set_text(self, o, text):
        """Replaces the whole text of an editable field."""
        try:
            return bool(o.queryEditableText().setTextContents(text))
        except Exception:
            return False

    def dialog(self, title, seconds=WAIT):
        """The showing dialog of that title, or None."""
        return until(lambda: self.window(lambda o: o.getRoleName() == "dialog" and o.name == title and
                                         self.showing(o)), seconds, 0.5)

    def fields(self, root):
        """The showing editable fields under root (plain and password), in the form's order."""
        found = []

        def walk(o):
            try:
                for i in range(o.childCount):
                    child = o.getChildAtIndex(i)
                    if child is None:
                        continue
                    if child.getRoleName() in ("text", "password text") and self.showing(child):
                        found.append(child)
                    walk(child)
            except Exception:
                pass
        try:
            root.clear_cache()
        except Exception:
            return []
        walk(root)
        return found

    def message_box(self, button="Ok"):
        """A showing message box (a window with that button and no field), or None."""
        def test(o):
            return (o.getRoleName() in ("alert", "dialog") and self.showing(o) and not self.fields(o) and
                    self.find(lambda b: b.getRoleName() == "push button" and b.name == button, o) is not None)
        return self.window(test)

    def answer_message(self, button="Ok", seconds=WAIT):
        """The texts of the next message box, which is answered with button;
        None when none shows within seconds."""
        box = until(lambda: self.message_box(button), seconds, 0.5)
        if box is None:
            return None
        texts = []
        try:
            box.clear_cache()
            for i in range(box.childCount):
                child = box.getChildAtIndex(i)
                if child is not None and child.getRoleName() == "label" and child.name:
                    texts.append(child.name)
        except Exception:
            pass
        pressed = self.find(lambda b: b.getRoleName() == "push button" and b.name == button, box)
        if pressed is not None:
            self.press(pressed)
        until(lambda: not self.showing(box), seconds, 0.5)
        return " ".join(texts)

    def text(self, o):
        """The whole text of a text object; None while it is out of reach."""
        try:
            o.clear_cache()
            return o.queryText().getText(0, -1)
        except Exception:
            return None

    def checked(self, o):
        try:
            return o.getState().contains(self.at.STATE_CHECKED)
        except Exception:
            return False

    def beside(self, root, label, roles=("text", "password text", "combo box", "spin box")):
        """The showing field of one of `roles` right of the label `label`, on
        its row (forms pair them so); None when there is none."""
        mark = self.find(lambda o: o.name == label and o.getRoleName() == "label" and self.showing(o), root)
        if mark is None:
            return None
        box = mark.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        row = box.y + box.height // 2

        def right_of(o):
            if o.getRoleName() not in roles or not self.showing(o):
                return False
            b = o.queryComponent().getExtents(self.at.DESKTOP_COORDS)
            return b.x >= box.x + box.width and b.y <= row < b.y + b.height
        found = []
        self.find(lambda o: right_of(o) and found.append(o) and False, root)
        return min(found, key=lambda o: o.queryComponent().getExtents(self.at.DESKTOP_COORDS).x, default=None)

    def window(self, test):
        """The first of the program's top-level windows (its main window,
        dialogs, message boxes) that test(object) accepts. Qt lists its
        windows as the application's own children: no walk of the main
        window's widgets, a round trip or more to the program each."""
        try:
            self.app.clear_cache()
            count = self.app.childCount
        except Exception:
            return None
        for i in range(count):
            try:
                child = self.app.getChildAtIndex(i)
                if child is not None and test(child):
                    return child
            except Exception:  # a window going away under the look, as find() skips it
                continue
        return None


def frame_hashes(path, form=None):
    """The md5 of each decoded picture of the first video stream."""
    out = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-threads", "1"] + (["-f", form] if form else []) +
                         ["-i", path, "-map", "0:v:0", "-f", "framemd5", "-"], capture_output=True, text=True)
    return [line.rsplit(",", 1)[-1].strip() for line in out.stdout.splitlines() if line and not line.startswith("#")]


def psnr(a, b):
    """PSNR of two pictures by ffmpeg's filter; None when it gives no figure."""
    out = subprocess.run(["ffmpeg", "-nostdin", "-i", a, "-i", b, "-lavfi", "psnr", "-f", "null", "-"],
                         capture_output=True, text=True).stderr
    for line in reversed(out.splitlines()):
        if "average:" in line:
            value = line.split("average:")[1].split()[0]
            return float("inf") if value == "inf" else float(value)
    return None


def spectrum_peak(samples, rate, guard=0.03):
    """The dominant frequency of 16-bit samples (a power of two of them) and
    how far in dB its peak stands above the strongest bin outside +-guard of
    it, by a Hann-windowed FFT; (None, None) for silence."""
    import cmath
    import math
    n = len(samples)
    x = [complex(s * (0.5 - 0.5 * math.cos(2 * math.pi * i / n))) for i, s in enumerate(samples)]
    j, bits = 0, n.bit_length() - 1
    for i in range(n):  # bit-reversed order, then in-place butterflies
        j = int(format(i, "0%db" % bits)[::-1], 2)
        if j > i:
            x[i], x[j] = x[j], x[i]
    size = 2
    while size <= n:
        w = cmath.exp(-2j * math.pi / size)
        for start in range(0, n, size):
            t = 1
            for k in range(start, start + size // 2):
                a, b = x[k], x[k + size // 2] * t
                x[k], x[k + size // 2] = a + b, a - b
                t *= w
        size *= 2
    power = [abs(v) ** 2 for v in x[:n // 2]]
    low = max(1, int(20 * n / rate))  # below 20 Hz is the DC's skirt
    peak = max(range(low, n // 2), key=lambda k: power[k])
    if power[peak] <= 0:
        return None, None
    freq = peak * rate / n
    rest = max((power[k] for k in range(low, n // 2) if abs(k * rate / n - freq) > guard * freq), default=0)
    return freq, (float("inf") if rest <= 0 else 10 * math.log10(power[peak] / rest))
