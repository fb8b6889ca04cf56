#!/usr/bin/env python3
"""The journeys' X server takes every client that connects while others come
and go: four processes open and close 300 connections each, none may be
turned away. (An Xvfb that resets when its last client leaves turned away
about one in ten here.)"""
import os
import shutil
import sys
import tempfile

from e2e_harness import Desktop, Failed, check, libx11, skip

PROCESSES = 4
OPENS = 300


def hammer(display):
    x = libx11()
    refused = 0
    for _ in range(OPENS):
        handle = x.XOpenDisplay(display.encode())
        if handle:
            x.XCloseDisplay(handle)
        else:
            refused += 1
    return refused


def main():
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed")
    with tempfile.TemporaryDirectory(prefix="vydesk") as workdir:
        desktop = Desktop(workdir)
        try:
            desktop.start_x()
            children = []
            for _ in range(PROCESSES):
                pid = os.fork()
                if pid == 0:
                    os._exit(min(hammer(desktop.display), 255))
                children.append(pid)
            refused = sum(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]) for pid in children)
            check(refused == 0, "no connection refused (%d of %d were)" % (refused, PROCESSES * OPENS))
        except Failed as failure:
            print("FAIL:", failure, flush=True)
            return 1
        finally:
            desktop.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
