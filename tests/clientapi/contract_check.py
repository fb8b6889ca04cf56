#!/usr/bin/env python3
"""What each GUI callback carries, from the real client library and from the
recording fake, for one table of events.

    contract_check.py <vy_wanserver> <vy_camsim> <clientapi_client_node> <clientapi_fake_node>

Every GUI unit test runs on the recording fake, so the fake must hand the GUI
what the real library hands it. Inside a private network namespace (only its
loopback, the LAN broadcast crossed to 127.255.255.255) the simulated camera
and the test server make each event of the table happen to the real library
(client_node), and the fake's event of the same row runs in fake_node. Both
print every callback as one line (callback_lines.h: the callback, texts byte
for byte, lengths and numbers, and how far a length may be read), and a row
passes when the lines are the same. No other callback may reach the real
library's GUI callbacks. Every difference is listed before the test fails.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import queue
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from client_check import Client, until  # noqa: E402
from overlay_harness import (LAN_ENV, SKIP, Process, bencode, check, h264_clip, namespace_main,  # noqa: E402
                             start_router, stop_all)

WAIT = 30
HOST = "127.0.0.1"
MONITOR = 4001
LOGIN_PW = "Contract-Pw1"
MAC = "00:11:22:33:44:55"
CALLBACKS = ("LANDEV", "WAN", "WIFI", "ALARM", "SDFILE")

# The camera's WiFi networks ("ssid encryption security") and the client's
# names for their security.
WIFI = [("home;n=1:x", "AES", "wpa2psk", "WPA2PSK"), ("guest", "", "", "none"), ("old", "WEP", "wep", "WEP")]
LONG_NAME = "r" * 70
# SD-card files (name, id, size): odd characters, a file of size 0 (skipped)
# and a name too long for the entry (its extension cut).
SD_FILES = [("clip;1=a", 1, 5000), ("empty", 2, 0), (LONG_NAME, 3, 70)]
SD_TOTAL = 23

# The account's device list: a group, a camera whose alias is a blank (the
# device id shown) of type 7, a recorder (user type above 100, so its DevFlag
# 4 counts: no audio name).
GROUP = [("TreeType", 1), ("formid", 3), ("parendid", 1), ("formname", "Garden;1")]
CAMERA = [("TreeType", 2), ("formid", 3), ("alias", " "), ("devid", "cam1"), ("Count", 1), ("userType", 7),
          ("admindid", 0), ("status", 1), ("popedom", 3)]
RECORDER = [("TreeType", 2), ("formid", 3), ("alias", "Gate=2"), ("devid", "dvr1"), ("Count", 4),
            ("userType", 150), ("DevFlag", 4), ("admindid", 1), ("status", 0), ("popedom", 1)]

EMAIL = dict(port=25, count=2, ioin=1, sderror=0, sdmove=1, entype=1, sender="cam@x.net", receiver="me;x@x.net",
             server="smtp.x.net", user="cam=user", password="Lan;Smtp=Pw2")
FTP = dict(port=21, server="ftp.x.net", user="ftp;u", password="LanFtp=Pw3", codetype="FTP")


def escaped(value):
    return value.replace(";", "^scolon").replace("=", "^equal")


def email_set(e):
    return ("port=%(port)d;count=%(count)d;ioin=%(ioin)d;sderror=%(sderror)d;sdmove=%(sdmove)d;sedemail=%(s)s;"
            "reemail=%(r)s;smtpser=%(v)s;user=%(u)s;pwd=%(p)s;emailinfo=;flag=0;entype=%(entype)d;"
            % dict(e, s=escaped(e["sender"]), r=escaped(e["receiver"]), v=escaped(e["server"]), u=escaped(e["user"]),
                   p=escaped(e["password"])))


def ftp_set(f):
    return ("port=%d;ftpserver=%s;ftpuser=%s;ftppswd=%s;codetype=%s;"
            % (f["port"], escaped(f["server"]), escaped(f["user"]), escaped(f["password"]), escaped(f["codetype"])))


def email_event(devid, wan, lparam, e):
    return ["email", devid, int(wan), lparam, e["port"], e["count"], e["ioin"], e["sderror"], e["sdmove"],
            e["entype"], e["sender"], e["receiver"], e["server"], e["user"], e["password"]]


def ftp_event(devid, wan, lparam, f):
    return ["ftp", devid, int(wan), lparam, f["port"], f["server"], f["user"], f["password"], f["codetype"]]


def email_answer(devid, lparam, e):
    """A camera's e-mail answer as the monitor service passes it on."""
    return [("MainCmd", 237), ("SubCmd", 207), ("lParam", lparam), ("To", devid), ("Prot", e["port"]),
            ("Count", e["count"]), ("ioin", e["ioin"]), ("sderror", e["sderror"]), ("sdmove", e["sdmove"]),
            ("alertEmail", e["sender"]), ("reEmail", e["receiver"]), ("smtpServer", e["server"]),
            ("smtpUser", e["user"]), ("Psw", e["password"]), ("encrytype", e["entype"])]


def ftp_answer(devid, lparam, f):
    return [("MainCmd", 237), ("SubCmd", 235), ("lParam", lparam), ("To", devid), ("Prot", f["port"]),
            ("ftpserver", f["server"]), ("ftpuser", f["user"]), ("Psw", f["password"]), ("codeType", f["codetype"])]


def sd_answer(files, total):
    pairs = [("MainCmd", 124), ("Flag", 1), ("Count", len(files)), ("listCount", total)]
    for i, (name, rec_id, size) in enumerate(files):
        pairs += [("recName%d" % i, name), ("recID%d" % i, rec_id), ("maxfilesize%d" % i, size)]
    return pairs


def sd_event(files, total):
    return ["sd", total] + [x for f in files for x in f]


def kind(line):
    """A callback line's kind: the callback, and for WAN and LANDEV its code."""
    words = line.split(" ")
    return " ".join(words[:2]) if words[0] in ("WAN", "LANDEV") else words[0]


class Run:
    """The processes of one run and what the rows need of them."""

    def __init__(self, client, fake, server, cam):
        self.client, self.fake, self.server, self.cam = client, fake, server, cam
        self.handle = None
        self.client_id = None
        self.differences = []

    def fake_lines(self, event):
        self.fake.seen = []
        self.fake.send("\t".join(str(x) for x in event))
        if self.fake.wait_for(lambda l: l == "DONE", WAIT) is None:
            check(False, "the fake runs %s" % event[0])
        return [l for l in self.fake.seen if l.split(" ", 1)[0] in CALLBACKS]

    def take(self, kinds, count):
        """The first `count` callback lines of these kinds (leftovers of
        earlier rows included), taken out of what the client printed."""
        deadline = time.monotonic() + WAIT
        while True:
            found = [l for l in self.client.seen if kind(l) in kinds][:count]
            left = deadline - time.monotonic()
            if len(found) == count or left <= 0:
                break
            try:
                line = self.client.lines.get(timeout=left)
            except queue.Empty:
                continue
            if line is not None:
                self.client.seen.append(line)
        for line in found:
            self.client.seen.remove(line)
        return found

    def row(self, name, event, trigger):
        expected = self.fake_lines(event)
        if not expected:
            check(False, "the fake's %s fires a callback" % name)
        trigger(self)
        got = self.take({kind(l) for l in expected}, len(expected))
        if got == expected:
            print("ok: %s" % name)
        else:
            self.differences.append(name)
            print("DIFFERENT: %s\n  real: %s\n  fake: %s" % (name, got, expected))

    # ---- ways the real library is made to report ----

    def send(self, command, result_prefix):
        self.client.seen = [l for l in self.client.seen if not l.startswith(result_prefix)]
        self.client.send(command)
        line = self.client.wait_for(lambda l: l.startswith(result_prefix), WAIT)
        return int(line.split()[-1]) if line and line.split()[-1].lstrip("-").isdigit() else -999

    def lan(self, command, result_prefix):
        """A LAN request, sent again while the device's link is not up."""
        deadline = time.monotonic() + WAIT
        while self.send(command, result_prefix) < 0:
            check(time.monotonic() < deadline, "%s is sent" % command)
            time.sleep(0.5)

    def acct(self, request):
        check(self.send("acct " + request, "RESULT acct %s " % request.split()[0]) >= 0, "%s is sent" % request)

    def payload(self, pairs):
        """The monitor service's message to the client."""
        self.server.send("payload %d %d %s" % (self.client_id, MONITOR, bencode(pairs)))


def table(r):
    """The events: (name, the fake's event, what makes the real library report it)."""
    h = r.handle
    return [
        ("WiFi list", ["wifi"] + [x for s, enc, _, stype in WIFI for x in (s, enc, stype)],
         lambda r: r.lan("wifi-scan %s %s" % (MAC, h), "RESULT wifi-scan ")),
        ("LAN alarm", ["alarm", "cam1"], lambda r: r.cam.send("alarm")),
        ("LAN SD page", sd_event(SD_FILES, SD_TOTAL), lambda r: r.lan("sd-list %s 1" % h, "RESULT sd-list ")),
        ("LAN e-mail settings", email_event("cam1", False, 0, EMAIL),
         lambda r: (r.lan("acct vybSetLANInfo cam1 %s 200 %s 0 0" % (h, email_set(EMAIL)), "RESULT acct vybSetLANInfo "),
                    check(r.cam.wait_for(lambda l: l == "MAILFTP SET 207", WAIT) is not None, "the camera stores it"),
                    r.acct("vybGetLANInfo cam1 %s 200" % h))),
        ("LAN FTP settings", ftp_event("cam1", False, 0, FTP),
         lambda r: (r.acct("vybSetLANInfo cam1 %s 201 %s 0 0" % (h, ftp_set(FTP))),
                    check(r.cam.wait_for(lambda l: l == "MAILFTP SET 235", WAIT) is not None, "the camera stores it"),
                    r.acct("vybGetLANInfo cam1 %s 201" % h))),
        ("login refused", ["account", 1], lambda r: r.client.send("login alice Wrong-Pw %s" % HOST)),
        ("login accepted", ["account", 0], lambda r: r.client.send("login alice %s %s" % (LOGIN_PW, HOST))),
        ("monitor registration", ["registered", 1], lambda r: r.client.send("wan-register")),
        ("monitor registration refused", ["registered", 0], lambda r: r.payload([("MainCmd", 101), ("Flag", 0)])),
        ("device list", ["list", "group", 3, 1, "Garden;1", "device", "cam1", " ", 7, 3, 1, 0, 1, 3,
                         "device", "dvr1", "Gate=2", 4, 3, 4, 1, 0, 1],
         lambda r: r.client.send("wan-list")),
        ("camera online", ["online", "cam1", 1],
         lambda r: r.payload([("MainCmd", 17), ("event", "eventOnline"), ("To", "cam1")])),
        ("camera offline", ["online", "cam;2", 0],
         lambda r: r.payload([("MainCmd", 17), ("event", "eventOffline"), ("id", "cam;2")])),
        ("WAN alarm", ["alarm", "cam1"], lambda r: r.payload([("MainCmd", 17), ("event", "alarm"), ("To", "cam1")])),
        ("call answer", ["call", 105, "cam1", 7], lambda r: r.client.send("wan-invite cam1 H264 0")),
        ("invite state", ["call", 106, "cam;1", 2],
         lambda r: r.payload([("MainCmd", 17), ("event", "eventInviteStatus"), ("Flag", 20), ("To", "cam;1")])),
        ("camera added", ["added", 1, 0, 0, "cam7", "Shed;x"], lambda r: r.acct("DoWanAddDev cam7 Shed;x Add-Pw4 1")),
        ("camera renamed", ["answer", 112, 1], lambda r: r.acct("DoWanUpdateDevName cam1 Porch 4")),
        ("removal refused", ["answer", 113, 0], lambda r: r.payload([("MainCmd", 176), ("Flag", 0)])),
        ("password changed", ["account", 4], lambda r: r.acct("SysUpdatePasswd Contract-Pw5")),
        ("WAN e-mail settings", email_event("cam1", True, 7, EMAIL), lambda r: r.payload(email_answer("cam1", 7, EMAIL))),
        ("WAN FTP settings", ftp_event("cam1", True, 0, FTP), lambda r: r.payload(ftp_answer("cam1", 0, FTP))),
        ("WAN SD page", sd_event(SD_FILES, SD_TOTAL), lambda r: r.payload(sd_answer(SD_FILES, SD_TOTAL))),
        ("WAN empty SD page", sd_event([], 0), lambda r: r.payload(sd_answer([], 0))),
    ]


def inside(server_bin, camsim, client_bin, fake_bin, workdir):
    clip = h264_clip(workdir, seconds="0.2")
    if clip is None:
        return SKIP
    files = {}
    for name, text in (("accounts", "alice %s alice@x.net\n" % LOGIN_PW),
                       ("wifi", "".join(" ".join(w for w in n[:3] if w) + "\n" for n in WIFI)),
                       ("sdnames", "".join("%s\t%d\t%d\n" % f for f in SD_FILES) + "count %d\n" % SD_TOTAL),
                       ("devices", bencode([("Flag", 1), ("Count", 3), ("ValueN0", bencode(GROUP)),
                                            ("ValueN1", bencode(CAMERA)), ("ValueN2", bencode(RECORDER))]))):
        files[name] = os.path.join(workdir, name)
        with open(files[name], "w") as f:
            f.write(text)
    server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5", "--service",
                              "337:%d:RAZUVUdurod" % MONITOR, "--accounts", files["accounts"], "--device-list",
                              files["devices"]])
    processes = [server]
    try:
        cam = Process([camsim, "--video", clip, "--devid", "cam1", "--user-type", "322", "--mac", MAC,
                       "--announce-ms", "1000", "--wifi", files["wifi"], "--sd-names", files["sdnames"]])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        fake = Process([fake_bin])
        processes.append(fake)
        check(fake.wait_for(lambda l: l == "READY", WAIT) is not None, "the fake starts")
        client = Client([client_bin], os.path.join(workdir, "client.err"))
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        r = Run(client, fake, server, cam)

        # The presence comes first: its handle is the camera's address for
        # the LAN rows. Every later presence must print the same.
        presence = until(client, "refresh", lambda l: l.startswith("LANDEV cam1 "))
        check(presence is not None, "the camera is discovered: %s" % client.seen[-5:])
        r.handle = presence.split()[3]
        r.row("presence", ["presence", "cam1", "322", r.handle, 1, 1], lambda r: None)

        for name, event, trigger in table(r):
            r.row(name, event, trigger)
            if name == "login accepted":
                login = server.wait_for(lambda l: l.startswith("LOGIN "), WAIT)
                check(login is not None, "the server answers the login")
                r.client_id = int(login.split()[1])

        # Nothing else reached the callbacks; the camera's presences all
        # printed alike.
        client.wait_for(lambda l: False, 1)
        left = [l for l in client.seen if l.split(" ", 1)[0] in CALLBACKS and l != presence]
        if left:
            r.differences.append("callbacks outside the table")
            print("DIFFERENT: callbacks the table has not: %s" % left)
        check(not r.differences, "the fake and the real library agree on every event (different: %s)"
              % ", ".join(r.differences))
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 4, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
