"""What the multi-process overlay tests share: the start inside a private
network namespace, the test server as the router (its output lines and
router orders), client node processes spoken to by lines, and a flat
bencode reader and writer for router messages."""
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
# Set where the suite must run whole (CI): a test that cannot run there fails.
REQUIRED = "VY_TESTS_REQUIRED"

# The LAN broadcast crossed to the namespace's loopback, on one port.
LAN_ENV = {"VY_LAN_BCAST_ADDR": "127.255.255.255", "VY_LAN_BCAST_RECV_PORT": "2726",
           "VY_LAN_BCAST_SEND_PORT": "2726"}


def skip(why):
    """Exit 77 (skipped): this machine lacks what the test needs. Where the
    suite must run whole, exit 1 instead."""
    if os.environ.get(REQUIRED, "") not in ("", "0"):
        print("FAIL (%s is set, no skip):" % REQUIRED, why, flush=True)
        sys.exit(1)
    print("SKIP:", why, flush=True)
    sys.exit(SKIP)


def system_tool(name):
    """The path of an administration tool such as iptables, or None when it
    is not installed: Debian keeps them in /usr/sbin, which a user's PATH
    lacks, though a user may run them in a namespace of their own."""
    return shutil.which(name) or shutil.which(name, path=os.pathsep.join(("/usr/sbin", "/sbin")))


def unshare_command():
    return ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]


def private_network_problem():
    """Why no private network namespace can be made here: a missing unshare,
    or unshare's own refusal (exit 1 with its "unshare: ..." message); None
    when one can. Any other end of the attempt (a death by a signal, another
    exit) is a failure of the test."""
    try:
        probe = subprocess.run(unshare_command() + ["true"], capture_output=True, text=True, timeout=120)
    except FileNotFoundError:
        return "unshare is not installed"
    if probe.returncode == 0:
        return None
    if probe.returncode == 1 and probe.stderr.startswith("unshare: "):
        return probe.stderr.strip()
    print("FAIL: making a private network namespace ended with %s: %s" %
          (exit_text(probe.returncode), probe.stderr.strip()), flush=True)
    sys.exit(1)


def exit_text(code):
    return "signal %d" % -code if code < 0 else "exit %d" % code


def in_private_network(args, timeout, env=None):
    """Runs `args` in a private network namespace with only its loopback;
    the test's exit code: 0 when the run exits 0, 1 for every other end
    (a death by a signal too). A run that exits 77 could not run inside: it
    skips (fails where the suite must run whole), as does a machine where no
    namespace can be made."""
    problem = private_network_problem()
    if problem:
        skip("no private network namespace: " + problem)
    # The run ends itself a little earlier, so that a check still says what
    # it saw (see namespace_main).
    env = dict(os.environ if env is None else env, VY_INSIDE_SECONDS=str(max(timeout - 30, 1)))
    try:
        result = subprocess.run(unshare_command() + args, env=env, timeout=timeout)
    except subprocess.TimeoutExpired:
        print("FAIL: the run inside the private network namespace did not end within %d s" % timeout, flush=True)
        return 1
    if result.returncode == 0:
        return 0
    if result.returncode == SKIP:
        skip("the run inside the private network namespace cannot run here (see above)")
    print("FAIL: the run inside the private network namespace ended with %s" % exit_text(result.returncode),
          flush=True)
    return 1


def namespace_main(script, inside, doc, argc, timeout, env=None):
    """The main of a test that runs `inside(*arguments, workdir)` in a private
    network namespace with only its loopback (up): `script` runs itself again
    under unshare with "--inside". `argc` is the number of its own arguments;
    `env` is added to the environment. Past its time the run fails where it
    stands (SystemExit from check), so that it can still print what it saw.
    The exit code is that of `in_private_network`."""
    if len(sys.argv) == argc + 3 and sys.argv[1] == "--inside":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=False)
        seconds = int(os.environ.get("VY_INSIDE_SECONDS", "0"))
        if seconds > 0:
            signal.signal(signal.SIGALRM, lambda *_: check(False, "the check ends within %d s" % seconds))
            signal.alarm(seconds)
        return inside(*sys.argv[2:])
    if len(sys.argv) != argc + 1:
        print(doc)
        return 2
    environment = dict(os.environ, **(env or {}))
    with tempfile.TemporaryDirectory() as workdir:
        return in_private_network([sys.executable, os.path.abspath(script), "--inside"] + sys.argv[1:] + [workdir],
                                  timeout, environment)


def h264_clip(workdir, size="160x120", seconds="1"):
    """An H.264 test clip (ffmpeg's test picture, no B-frames) for a camera
    to serve; None when ffmpeg or libx264 cannot make it."""
    clip = os.path.join(workdir, "clip.h264")
    made = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc=size=%s:rate=25" % size, "-t", seconds, "-bf", "0", "-c:v", "libx264", "-f",
                           "h264", clip])
    return clip if made.returncode == 0 else None


def bencode(pairs):
    text = "d"
    for key, value in pairs:
        value = str(value)
        text += "%d:%s%d:%s" % (len(key), key, len(value), value)
    return text + "e"


def bdecode(text):
    """A flat bencoded dictionary of strings, as the router messages are."""
    out, at = {}, 1
    if not text.startswith("d"):
        return out
    try:
        while at < len(text) and text[at] != "e":
            items = []
            for _ in range(2):
                colon = text.index(":", at)
                size = int(text[at:colon])
                items.append(text[colon + 1:colon + 1 + size])
                at = colon + 1 + size
            out[items[0]] = items[1]
    except ValueError:
        return {}
    return out


class Process:
    """A program spoken to by lines on its standard input and output."""

    def __init__(self, args):
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def wait_for(self, test, seconds):
        """The first line (seen before or arriving within `seconds`) that `test` accepts, else None."""
        for line in self.seen:
            if test(line):
                return line
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                return None
            if line is None:
                return None
            self.seen.append(line)
            if test(line):
                return line

    def send(self, line):
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

    def stop(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            return self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return self.proc.wait()


def until(node, command, test, seconds=60):
    """Sends command again each second until a line passes test (a refresh is answered by presences)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        node.send(command)
        line = node.wait_for(test, 1.0)
        if line:
            return line
    return None


def stop_all(processes):
    """Asks every program to quit, then waits for each."""
    for p in processes:
        p.send("quit")
    for p in processes:
        p.stop()


class Router:
    """The test server: logins, router reports, router commands."""

    def __init__(self, server):
        self.server = server

    def pump(self, seconds):
        """Takes in what the server says for `seconds`."""
        self.server.wait_for(lambda line: False, seconds)

    def logins(self):
        """{id: (ip, port)} of the logins seen so far."""
        logins = {}
        for line in self.server.seen:
            if line.startswith("LOGIN "):
                _, node, where = line.split(" ", 2)
                ip, port = where.rsplit(":", 1)
                logins[int(node)] = (ip, int(port))
        return logins

    def reports(self, node, main_cmd):
        found = []
        for line in self.server.seen:
            if line.startswith("ROUTER %d " % node):
                text = bdecode(line.split(" ", 2)[2])
                if text.get("MainCmd") == str(main_cmd):
                    found.append(text)
        return found

    def wait_report(self, node, main_cmd, seconds, test=lambda text: True):
        def match(line):
            if not line.startswith("ROUTER %d " % node):
                return False
            text = bdecode(line.split(" ", 2)[2])
            return text.get("MainCmd") == str(main_cmd) and test(text)
        line = self.server.wait_for(match, seconds)
        return bdecode(line.split(" ", 2)[2]) if line else None

    def order(self, node, pairs):
        self.server.send("router %d %s" % (node, bencode([("MAINID", node)] + pairs)))


def public_addresses(router, node):
    """The node's endpoints as seen from outside, from its STUN reports (15)."""
    return [(text["NATIP"], int(text["NATPORT"])) for text in router.reports(node, 15)]


def connect_order(target, addresses):
    pairs = [("MainCmd", 9), ("DSTVYID", target), ("IPTYPE", 2), ("LOCALCNT", len(addresses))]
    for i, (ip, port) in enumerate(addresses):
        pairs += [("NATIP_%d" % i, ip), ("NATPORT_%d" % i, port), ("NATPOTO_%d" % i, 14)]
    return pairs


def stun_reported(router, nodes, seconds):
    """Waits until each node reported its STUN address (15), then for the
    other endpoints' answers."""
    for node in nodes:
        check(router.wait_report(node, 15, seconds) is not None, "node %d reports a STUN address" % node)
    router.pump(1)


def link(router, opener, target, seconds=120):
    """Orders `opener` to connect to `target`'s STUN addresses; true once it reports the link (11)."""
    router.order(opener, connect_order(target, public_addresses(router, target)))
    return router.wait_report(opener, 11, seconds, lambda text: text.get("DSTVYID") == str(target)) is not None


def wan_camera(server, command, client_id, processes, seconds):
    """Starts a simulated camera (`command`, ending in its --wan options),
    waits for its login, and has the router link it to the client: (its
    process, its node id, the Router). The process joins `processes` at once,
    so a failed check still stops it."""
    cam = Process(command)
    processes.append(cam)
    check(cam.wait_for(lambda l: l == "WANSYS 0", seconds) is not None, "the camera logs in")
    login = server.wait_for(lambda l: l.startswith("LOGIN ") and int(l.split()[1]) != client_id, seconds)
    check(login is not None, "the server sees the camera's login")
    cam_id = int(login.split()[1])
    router = Router(server)
    stun_reported(router, (client_id, cam_id), seconds)
    check(link(router, cam_id, client_id), "the camera links to the client")
    return cam, cam_id, router


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)
    print("ok:", message)


def start_router(command):
    """Starts the test server (the router); (its process, its port)."""
    server = Process(command)
    first = server.wait_for(lambda line: line.startswith("PORT "), 120)
    if first is None:
        server.stop()
        check(False, "the test server starts")
    return server, first.split()[1]
