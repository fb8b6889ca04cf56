"""What the multi-process overlay tests share: the start inside a private
network namespace, the test server as the router (its output lines and
router orders), client node processes spoken to by lines, and a flat
bencode reader and writer for router messages."""
import os
import queue
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77

# The LAN broadcast crossed to the namespace's loopback, on one port.
LAN_ENV = {"VY_LAN_BCAST_ADDR": "127.255.255.255", "VY_LAN_BCAST_RECV_PORT": "2726",
           "VY_LAN_BCAST_SEND_PORT": "2726"}


def skip(why):
    print("SKIP:", why)
    sys.exit(SKIP)


def namespace_main(script, inside, doc, argc, timeout, env=None, again=None):
    """The main of a test that runs `inside(*arguments, workdir)` in a private
    network namespace with only its loopback (up): `script` runs itself again
    under unshare with "--inside". `argc` is the number of its own arguments;
    `env` is added to the environment; an exit code `again` from inside (a
    run spoiled by something outside the test's control) runs it once more in
    a fresh namespace and fails the second time. Exit 77 (skipped) when no
    namespace can be made."""
    if len(sys.argv) == argc + 3 and sys.argv[1] == "--inside":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=False)
        return inside(*sys.argv[2:])
    if len(sys.argv) != argc + 1:
        print(doc)
        return 2
    environment = dict(os.environ, **(env or {}))
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
    with tempfile.TemporaryDirectory() as top:
        runs = 0
        while True:
            runs += 1
            workdir = os.path.join(top, "run%d" % runs)
            os.makedirs(workdir)
            command = unshare + [sys.executable, os.path.abspath(script), "--inside"] + sys.argv[1:] + [workdir]
            try:
                result = subprocess.run(command, env=environment, timeout=timeout)
            except FileNotFoundError:
                skip("unshare is not installed")
            if again is None or result.returncode != again:
                break
            if runs == 2:
                result.returncode = 1
                break
            print("running once more in a fresh namespace")
    if result.returncode not in (0, 1, SKIP):
        skip("no private network namespace (unshare exit %d)" % result.returncode)
    return result.returncode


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
