#!/usr/bin/env python3
"""Start-up of the program to its first painted window, and where the time goes.

    startup_bench.py <camtrove> <camtrove-fakeapi> [rounds]

In a private network namespace (its loopback only) with an Xvfb of its own,
each round starts both programs (fake and real client API) twice in a fresh
home: the first start (no settings, no databases) and then a warm one (what
the first left behind). Rounds alternate which program goes first. Each start
is timed from the exec to the "start-up: first paint" note the program logs
on its window's first paint; the other "start-up:" and "initCAMT:" notes
give the phases (QT_MESSAGE_PATTERN with CLOCK_MONOTONIC times, as
"%{time boot}" prints them).

Prints each start's phases and, per program and kind of start, the median
and worst time to the first paint. A measurement, not a test.
"""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAN_ENV = {"VY_LAN_BCAST_ADDR": "127.255.255.255", "VY_LAN_BCAST_RECV_PORT": "2726",
           "VY_LAN_BCAST_SEND_PORT": "2726"}
NOTE = re.compile(r"^\s*(\d+\.\d+) (start-up: .*|initCAMT: .*)$")
WAIT = 30


def now():
    return time.clock_gettime(time.CLOCK_MONOTONIC)


def cpu_seconds(pid):
    """User and system time of a process so far (0 once it is gone)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_once(program, home, display):
    """One start: [(phase, seconds since exec)], the time to the first paint (or None) and the
    CPU the program had used by then (the figure a loaded machine does not inflate)."""
    env = dict(os.environ, **LAN_ENV)
    env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_RUNTIME_DIR": os.path.join(home, "run"),
                "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
                "QT_MESSAGE_PATTERN": "%{time boot} %{message}"})
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    t0 = now()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    phases, painted, cpu = [], None, None
    deadline = t0 + WAIT
    try:
        # Line by line off the pipe, with the deadline kept while the program is silent.
        pending = ""
        while painted is None and now() < deadline:
            if not select.select([proc.stderr], [], [], 0.2)[0]:
                continue
            chunk = os.read(proc.stderr.fileno(), 65536).decode(errors="replace")
            if not chunk:
                break
            pending += chunk
            lines = pending.split("\n")
            pending = lines.pop()
            for line in lines:
                m = NOTE.match(line)
                if m:
                    at = float(m.group(1)) - t0
                    phases.append((m.group(2), at))
                    if m.group(2) == "start-up: first paint" and painted is None:
                        painted = at
                        cpu = cpu_seconds(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return phases, painted, cpu


def inside(camtrove, fakeapi, rounds, workdir):
    # Xvfb picks a free display and says which once it listens.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1440x900x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        display = ":" + xvfb.stdout.readline().strip()
        programs = [("fake", fakeapi), ("real", camtrove)]
        results, cpus = {}, {}
        for r in range(rounds):
            order = programs if r % 2 == 0 else programs[::-1]
            for name, program in order:
                home = tempfile.mkdtemp(dir=workdir)
                for kind in ("first", "warm"):
                    phases, painted, cpu = start_once(program, home, display)
                    results.setdefault((name, kind), []).append(painted)
                    cpus.setdefault((name, kind), []).append(cpu)
                    trail = "  ".join("%s %.0f" % (p.split(": ", 1)[1], t * 1000) for p, t in phases)
                    print("round %d %s %s (ms): %s  [cpu %s ms]" % (
                        r, name, kind, trail, "-" if cpu is None else "%.0f" % (cpu * 1000)), flush=True)
                shutil.rmtree(home, ignore_errors=True)
        print()
        for (name, kind), times in sorted(results.items()):
            got = sorted(t for t in times if t is not None)
            used = sorted(c for c in cpus[(name, kind)] if c is not None)
            if not got:
                print("%s %s: no paint" % (name, kind))
                continue
            print("%s %-5s start to first paint: median %.0f ms, worst %.0f ms (%d of %d painted);"
                  " CPU by then median %.0f ms" % (name, kind, got[len(got) // 2] * 1000, got[-1] * 1000, len(got),
                                                  len(times), used[len(used) // 2] * 1000))
    finally:
        xvfb.terminate()
        xvfb.wait()
    return 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--inside":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=False)
        args = sys.argv[2:]
        return inside(args[0], args[1], int(args[2]), args[3])
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    rounds = sys.argv[3] if len(sys.argv) > 3 else "5"
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
    with tempfile.TemporaryDirectory() as workdir:
        return subprocess.run(unshare + [sys.executable, os.path.abspath(__file__), "--inside",
                                         os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), rounds,
                                         workdir]).returncode


if __name__ == "__main__":
    sys.exit(main())
