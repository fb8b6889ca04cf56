#!/usr/bin/env python3
"""No action on a LAN camera keeps the window from repainting or taking
input, whether the camera answers or not.

    no_wait.py <camtrove> <vy_wanserver> <vy_camsim> <device list> [<sanitizer>]

The program on the real client API under Xvfb, the test server and two
cameras, each in a network namespace of its own (e2e_harness.py). Both
cameras show online in the LAN tree. On the first, which answers, the
video opens by a double-click (its picture shows) and closes, and its Alarm
Settings open from the tree's menu (the dialog shows its answer) and close.
The second takes in nothing from its start (its namespace drops all it is
sent): it never hears the program, so no link to it is ever made, while its
announcements keep it listed online. On it, the video is opened and its
Alarm Settings asked for, and the same again. An open ends in the tile's
failure message; the settings request shows the busy status line and, its
wait run out, the message that the camera did not answer.

During each action a thread asks the main window for its name over the
accessibility bus every 20 ms, on a D-Bus connection of its own; the
longest wait for an answer is the longest time the window could neither
repaint nor take input. Each action prints "GAP <action> <reachable|
unreachable> <ms>"; the run fails when any is above VY_E2E_GAP_BOUND_MS
(1000 by default: a loaded machine under a sanitizer; the aim is 100).

Exit 77 (skipped) without root for the namespaces, Xvfb, AT-SPI or iptables.
"""
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_harness import (APP_IP, CALL_TIMEOUT_MS, SERVER_IP, SUBNET, WAIT, Camera,  # noqa: E402
                         check, make_still, until)
from journey_settings import button, closed, dialog, menu_dialog, tree_menu  # noqa: E402
from journey_silent import ALARM_SETTINGS, ANSWER_WAIT, status_line  # noqa: E402
from journeys import STILL, TOOLS, USER_TYPE, Journeys, inside, outside  # noqa: E402

REACHABLE, UNREACHABLE = "cam1", "cam2"
GAP_BOUND_MS = int(os.environ.get("VY_E2E_GAP_BOUND_MS", "1000"))
PING_EVERY = 0.02
# Texts of the program, as they show.
VIDEO_FAILURE = "The requesting camera %s video failure!"
ALARM_WAITING = "Waiting for the alarm settings of camera %s..."
NO_ANSWER = "The camera %s did not answer."


class Pinger:
    """Asks the program's main window for its name over the accessibility
    bus every 20 ms from a thread, on a connection of its own (libatspi's
    is the driver's); stop() gives the longest wait for an answer since
    start()."""

    def __init__(self, app_name):
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib
        self.glib = GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.window = until(lambda: self._main_window(app_name), WAIT, 0.5)
        check(self.window is not None, "the main window answers on the accessibility bus")
        self.lock = threading.Lock()
        self.changed = threading.Condition(self.lock)
        self.calls = []  # (start, end) of each answered or failed call, while measuring
        self.asking = None  # the start of the call under way
        self.measuring = False
        self.done = False
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _call(self, name, path, interface, method, args, reply, timeout_ms=CALL_TIMEOUT_MS):
        return self.bus.call_sync(name, path, interface, method, args, self.glib.VariantType(reply),
                                  0, timeout_ms, None).unpack()[0]

    def _name(self, name, path):
        return self._call(name, path, "org.freedesktop.DBus.Properties", "Get",
                          self.glib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), "(v)")

    def _children(self, name, path):
        return self._call(name, path, "org.a11y.atspi.Accessible", "GetChildren", None, "(a(so))")

    def _main_window(self, app_name):
        """(bus name, path) of the program's first named window."""
        try:
            for name, path in self._children("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
                if self._name(name, path) == app_name:
                    for child in self._children(name, path):
                        if self._name(*child):
                            return tuple(child)
        except Exception:  # the bus or the program still starting
            return None
        return None

    def _run(self):
        while not self.done:
            started = time.monotonic()
            with self.lock:
                self.asking = started
            try:
                answered = bool(self._name(*self.window))
            except Exception:  # a time-out counts as the wait it was
                answered = False
            ended = time.monotonic()
            with self.changed:
                if self.measuring:
                    self.calls.append((started, ended, answered))
                self.asking = None
                self.changed.notify_all()
            time.sleep(PING_EVERY)

    def start(self):
        with self.lock:
            self.calls = []
            self.measuring = True

    def stop(self):
        """The longest wait in ms since start(), how many asks and how many
        answers; a call still under way is waited for."""
        with self.changed:
            while self.asking is not None:
                self.changed.wait()
            self.measuring = False
            calls = self.calls
        longest = max((end - start for start, end, _ in calls), default=0)
        return round(longest * 1000), len(calls), sum(1 for call in calls if call[2])

    def close(self):
        self.done = True
        self.thread.join(WAIT)


class NoWait(Journeys):
    def __init__(self, args, workdir):
        super().__init__(args, workdir)
        for i, devid in enumerate((REACHABLE, UNREACHABLE)):
            self.cameras[devid] = Camera(devid, "%s.%d" % (SUBNET, 11 + i), os.environ["VY_E2E_NS_" + devid.upper()],
                                         USER_TYPE)
        self.pinger = None
        self.gaps = []  # (action, reachable or not, ms)
        self.said = []  # the texts of the message boxes answered

    def start(self):
        first, second = self.cameras[REACHABLE], self.cameras[UNREACHABLE]
        first.source = make_still(self.workdir, REACHABLE, STILL)
        self.prepare(first)
        # The second's video is never served: it shares the first's files.
        second.source, second.clip, second.tone = first.source, first.clip, first.tone
        second.talk_out = os.path.join(self.workdir, "%s_talk" % UNREACHABLE)
        self.cam = first
        self.desktop.start_x()
        self.start_server()
        # The second takes in nothing from its start: no link to it is ever
        # made (a camera that hears the program links to it to describe
        # itself), while its announcements list it online.
        check(subprocess.run(["ip", "netns", "exec", second.ns, "iptables", "-A", "INPUT", "-i", "e0", "-j", "DROP"],
                             capture_output=True).returncode == 0, "%s's namespace drops what it is sent" % UNREACHABLE)
        for cam in self.cameras.values():
            self.start_camera(cam)
        for cam in self.cameras.values():
            self.wait_ready(cam)
        self.start_program()
        self.pinger = Pinger(os.path.basename(self.program))

    def stop(self):
        if self.pinger:
            self.pinger.close()
        super().stop()

    # --- measuring ---------------------------------------------------
    def measured(self, action, devid, act):
        """Runs act() (the action and the wait for what the user sees of it)
        while the pinger measures; prints and keeps the longest gap."""
        kind = "reachable" if devid == REACHABLE else "unreachable"
        self.answer_boxes()  # a message box left showing would take the input
        self.pinger.start()
        started = time.monotonic()
        try:
            act()
        finally:
            gap, asked, answered = self.pinger.stop()
            self.gaps.append((action, kind, gap))
            print("GAP %s %s %d" % (action, kind, gap), flush=True)
            print("  (%d answers in %.1f s)" % (answered, time.monotonic() - started), flush=True)
        # An ask refused at once would hide a window that does not answer.
        check(asked > 0 and answered == asked, "the window answered all %d asks (%d)" % (asked, answered))

    def answer_boxes(self):
        """Answers the message boxes that show, keeping their texts."""
        for _ in range(8):
            box = self.at.window(lambda o: o.getRoleName() == "alert" and self.at.showing(o))
            if box is None:
                return
            texts = []
            self.at.find(lambda o: o.getRoleName() == "label" and o.name and texts.append(o.name) and False, box)
            said = " ".join(texts)
            print("  message box: %r" % said, flush=True)
            self.said.append(said)
            ok = self.at.find(lambda o: o.getRoleName() == "push button" and self.at.showing(o), box)
            if ok is None:
                return
            self.click(ok)
            until(lambda: not self.at.showing(box), WAIT, 0.3)

    def said_since(self, mark, text, seconds):
        """Answers message boxes until one since `mark` holds `text`; that one's text or None."""
        def found():
            self.answer_boxes()
            return next((s for s in self.said[mark:] if text in s), None)
        return until(found, seconds, 0.5)

    def online(self, devid):
        item = self.lan_item(devid)
        return item is not None and "online" in (item.name or "").split("\n")[1:]

    # --- steps -------------------------------------------------------
    def listed(self):
        check(self.at.wait_named("LAN cameras") is not None, "the LAN tree shows")
        for devid in self.cameras:
            check(until(lambda: self.online(devid), WAIT * 2, 1), "%s shows online in the LAN tree" % devid)

    def reachable(self):
        cam = self.cameras[REACHABLE]

        def picture():
            return self.picture_box("open.ppm")

        def open_video():
            item = self.lan_item(REACHABLE)
            check(item is not None, "%s is in the LAN tree" % REACHABLE)
            self.click(item, 2)
            check(until(picture, WAIT * 2, 0.5) is not None, "a double-click opens %s's picture" % REACHABLE)
        self.measured("open", REACHABLE, open_video)
        source = self.video_source(cam.process)
        mark = cam.process.mark()
        self.select_tile()
        closer = self.at.wait_named("Close video", "push button")
        check(closer is not None, "the Close video button shows")
        self.click(closer)
        cam.process.expect("CLOSE <instance>", "Close video closes %s's tile" % REACHABLE, WAIT, mark,
                           test=lambda l: l == "CLOSE %s" % source)

        boxes = []
        self.measured("alarm_settings", REACHABLE, lambda: boxes.append(
            menu_dialog(self, REACHABLE, ALARM_SETTINGS, "Alarm Settings", "the alarm settings dialog opens")))
        button(self, boxes[0], "Cancel")
        check(closed(self, boxes[0]), "Cancel closes the alarm settings")

    def unreachable(self):
        devid = UNREACHABLE
        heard = self.cameras[devid].process.lines(lambda l: l.startswith(("PEER ", "DESCRIBED ", "COMMAND ", "MSG ")))
        check(not heard, "%s never heard the program %s" % (devid, heard[:2]))
        asked = None
        for again in ("", "_again"):
            mark = len(self.said)

            def open_video():
                item = self.lan_item(devid)
                check(item is not None, "%s is in the LAN tree" % devid)
                self.click(item, 2)
                failure = self.said_since(mark, VIDEO_FAILURE % devid, WAIT * 2)
                check(failure is not None, "the open of %s ends in its failure message" % devid)
            self.measured("open" + again, devid, open_video)

            def alarm_settings():
                tree_menu(self, devid, ALARM_SETTINGS)
                check(until(lambda: status_line(self, ALARM_WAITING % devid), WAIT, 0.2) is not None,
                      "the status line says %r" % (ALARM_WAITING % devid))
            mark = len(self.said)
            asked = time.monotonic()
            self.measured("alarm_settings" + again, devid, alarm_settings)
        # Asked again, the wait started anew: one message when it runs out.
        told = self.said_since(mark, NO_ANSWER % devid, ANSWER_WAIT + WAIT)
        check(told is not None, "a message says %r (%.0f s after the last request)" %
              (NO_ANSWER % devid, time.monotonic() - asked))
        check(dialog(self, "Alarm Settings", 1) is None, "no alarm settings dialog opens")
        check(until(lambda: status_line(self, ALARM_WAITING % devid) is None, WAIT, 0.5) is not None,
              "the status line no longer says %r" % (ALARM_WAITING % devid))
        check(self.online(devid), "%s still shows online" % devid)

    def bound(self):
        over = [g for g in self.gaps if g[2] > GAP_BOUND_MS]
        check(not over, "no action kept the window from answering for more than %d ms %s" % (GAP_BOUND_MS, over))

    def run(self):
        return self.run_steps([self.listed, self.reachable, self.unreachable, self.bound])


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--inside":
        return inside(sys.argv[2:-1], sys.argv[-1], NoWait)
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    return outside(os.path.abspath(__file__), [("app", APP_IP), ("srv", SERVER_IP), (REACHABLE, SUBNET + ".11"),
                                               (UNREACHABLE, SUBNET + ".12")],
                   {"VY_E2E_NS_SRV": "srv", "VY_E2E_NS_CAM1": REACHABLE, "VY_E2E_NS_CAM2": UNREACHABLE}, 600,
                   TOOLS + ("iptables",))


if __name__ == "__main__":
    sys.exit(main())
