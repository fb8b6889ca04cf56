#!/usr/bin/env python3
"""The client's account requests and alarm e-mail and FTP settings between
processes.

    account_check.py <vy_wanserver> <vy_camsim> <clientapi_client_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255): the e-mail and FTP settings set on the simulated
camera by command code (the first sent the moment the camera is found, on
the first try) come back from it through LanDevCallBack ("305",
"306"); on the WAN, set requests reach the test server and gets come back
from its settings fixture as 305/306 and 401. Every account request reports
its code with success from the test server, and with failure when the server
refuses that request. An added camera is listed (as administrator) until
removed, under the alias of its last rename. A password change reports 4, and a second one in the
same login 4 again (the server checks the old digest). Registration of a new
name reports 0, of a taken one 9, also after a logout. Nothing the client
prints (standard output and error) holds any of the passwords used; the
client node prints passwords of settings texts as their MD5.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from client_check import Client, until  # noqa: E402
from overlay_harness import (LAN_ENV, SKIP, Process, bdecode, bencode, check, h264_clip, namespace_main,  # noqa: E402
                             start_router, stop_all)

WAIT = 60
HOST = "127.0.0.1"
MONITOR = 4001
LOGIN_PW = "Al1ce-Login-Pw"
NEW_PW = ["Al1ce-Next-Pw1", "Al1ce-Next-Pw2"]
LAN_SMTP_PW = "Lan;Smtp=Pw1"
LAN_FTP_PW = "LanFtp-Pw2"
WAN_SMTP_PW = "WanSmtp-Pw3"
WAN_FTP_PW = "WanFtp-Pw4"
SET_SMTP_PW = "SetSmtp-Pw5"
DEVICE_PW = {"add": "AddDev-Pw6", "my": "MyDev-Pw7", "myacc": "MyAcc-Pw8", "manage": "Manage-Pw9",
             "access": "Access-Pw10", "any": "AnyDev-Pw11"}
REGISTER_PW = ["Newbie-Pw12", "Taken-Pw13", "Later-Pw14"]


def escaped(value):
    return value.replace(";", "^scolon").replace("=", "^equal")


def md5(value):
    return "md5:" + hashlib.md5(value.encode()).hexdigest()


def email_set(password):
    return ("port=25;count=2;ioin=1;sderror=0;sdmove=1;sedemail=cam@x.net;reemail=me@x.net;smtpser=smtp.x.net;"
            "user=camuser;pwd=%s;emailinfo=;flag=0;entype=1;" % escaped(password))


def ftp_set(password):
    return "port=21;ftpserver=ftp.x.net;ftpuser=ftpu;ftppswd=%s;codetype=FTP;" % escaped(password)


WAN_EMAIL = [("SubCmd", 207), ("Prot", 465), ("Count", 1), ("ioin", 0), ("sderror", 1), ("sdmove", 0),
             ("alertEmail", "w@x.net"), ("reEmail", "r@x.net"), ("smtpServer", "smtp.w.net"), ("smtpUser", "wuser"),
             ("Psw", WAN_SMTP_PW), ("encrytype", 2)]
WAN_FTP = [("SubCmd", 235), ("Prot", 2121), ("ftpserver", "ftp.w.net"), ("ftpuser", "wftp"), ("codeType", "FTP"),
           ("Psw", WAN_FTP_PW)]


def email_text(port, count, ioin, sderror, sdmove, entype, sender, receiver, server, user, pwd, devid):
    return ("senc=0;port=%d;count=%d;ioin=%d;sderror=%d;sdmove=%d;entype=%d;sedemail=%s;reemail=%s;smtpser=%s;"
            "user=%s;pwd=%s;emailinfo=;devid=%s" % (port, count, ioin, sderror, sdmove, entype, sender, receiver,
                                                    server, user, pwd, devid))


def ftp_text(port, server, user, pwd, codetype, devid):
    return "port=%d;ftpserver=%s;ftpuser=%s;ftppswd=%s;codetype=%s;devid=%s" % (port, server, user, pwd, codetype,
                                                                               devid)


# (request, its MainCmd, the line it gives with Flag 1, the line with Flag 0)
ACCOUNT = [
    ("DoWanAddDev cam1 Front %s 1" % DEVICE_PW["add"], 174,
     "WAN 103 result=1;Count=0;DevFlag=MPEG4;audio=G729;devid=cam1;alias=Front; 2048",
     "WAN 103 result=0;Count=0;DevFlag=MPEG4;audio=G729;devid=cam1;alias=Front; 2048"),
    ("DoWanAddMyDev devid=cam2;pwd=%s;alias=Back;accpwd=%s;popedom=3; 2" % (DEVICE_PW["my"], DEVICE_PW["myacc"]),
     156, "WAN 114 1 2", "WAN 114 0 2"),
    ("DoWanDeleteDev cam1 3", 176, "WAN 113 1 2", "WAN 113 0 2"),
    ("DoWanUpdateDevName cam1 Porch 4", 108, "WAN 112 1 2", "WAN 112 0 2"),
    ("DoMonUpdatePasswd cam1 %s 0" % DEVICE_PW["manage"], 158, "WAN 116 1 2", "WAN 116 0 2"),
    ("DoSetAccessPswd cam1 %s 3 5" % DEVICE_PW["access"], 233, "WAN 115 1 2", "WAN 115 0 2"),
    ("DoGetDevShareList cam1 6", 163, "WAN 109 user=friend;popedom=3; 0", "WAN 109 0 0"),
    ("DoDeldevShareUser friend cam1 7", 165, "WAN 110 1 2", "WAN 110 0 0"),
    ("DoWanShareDevAny cam1 dave 3 8", 234, "WAN 111 user=dave;popedom=3; 1048", "WAN 111 0 0"),
    ("DoWanAddDevAny cam3 %s 9" % DEVICE_PW["any"], 156, "WAN 114 1 2", "WAN 114 0 2"),
]


def monitor(server, main_cmd, sub_cmd=None):
    """The next request (decoded) that reached the monitor service with this MainCmd."""
    def test(line):
        if not line.startswith("MONITOR "):
            return False
        request = bdecode(line.split(" ", 2)[2])
        return request.get("MainCmd") == str(main_cmd) and (sub_cmd is None or request.get("SubCmd") == str(sub_cmd))
    line = server.wait_for(test, WAIT)
    if not line:
        return {}
    server.seen.remove(line)
    return bdecode(line.split(" ", 2)[2])


def acct(client, request):
    """Sends one request by name; its RESULT line's value (-999 when none came)."""
    name = request.split()[0]
    client.seen = [l for l in client.seen if not l.startswith("RESULT acct %s " % name)]
    client.send("acct " + request)
    line = client.wait_for(lambda l: l.startswith("RESULT acct %s " % name), WAIT)
    return int(line.split()[3]) if line and line.split()[3].lstrip("-").isdigit() else -999


def expect(client, line, what):
    got = client.wait_for(lambda l: l == line, WAIT)
    check(got is not None, "%s: %s" % (what, client.seen[-6:]))
    if got:
        client.seen.remove(got)


def login(client, password):
    client.seen = [l for l in client.seen if not l.startswith("WAN 0 ")]
    client.send("login alice %s %s" % (password, HOST))
    got = client.wait_for(lambda l: l == "WAN 0 (null) 0", WAIT)
    check(got is not None, "the login is accepted: %s" % [l for l in client.seen if not l.startswith(("PRESENCE", "LANDEV"))][-8:])
    client.seen.remove(got)


def server_command(accounts, settings, refused=()):
    command = ["--host", HOST, "--port", "8080", "--id", "5", "--service", "337:%d:RAZUVUdurod" % MONITOR,
               "--accounts", accounts, "--settings", settings]
    for main_cmd in refused:
        command += ["--refuse-monitor", str(main_cmd)]
    return command


def lan_settings(client, cam, handle):
    # Right after discovery: the device's link may still be coming up.
    check(acct(client, "vybSetLANInfo cam1 %s 200 %s 0 0" % (handle, email_set(LAN_SMTP_PW))) >= 0,
          "the LAN e-mail set is sent")
    check(cam.wait_for(lambda l: l == "MAILFTP SET 207", WAIT) is not None, "the camera stores the e-mail settings")
    check(acct(client, "vybSetLANInfo cam1 %s 201 %s 0 0" % (handle, ftp_set(LAN_FTP_PW))) >= 0,
          "the LAN FTP set is sent")
    check(cam.wait_for(lambda l: l == "MAILFTP SET 235", WAIT) is not None, "the camera stores the FTP settings")
    check(acct(client, "vybGetLANInfo cam1 %s 200" % handle) >= 0, "the LAN e-mail get is sent")
    expect(client, "LANDEV 305 cam1 0 0 0 " + email_text(25, 2, 1, 0, 1, 1, "cam@x.net", "me@x.net", "smtp.x.net",
                                                          "camuser", md5(escaped(LAN_SMTP_PW)), "cam1"),
           "the camera's e-mail settings come back through LanDevCallBack")
    check(acct(client, "vybGetLANInfo cam1 %s 201" % handle) >= 0, "the LAN FTP get is sent")
    expect(client, "LANDEV 306 cam1 0 0 0 " + ftp_text(21, "ftp.x.net", "ftpu", md5(LAN_FTP_PW), "FTP", "cam1"),
           "the camera's FTP settings come back through LanDevCallBack")
    check(not [l for l in client.seen if re.match(r"WAN 30[56] ", l)], "a LAN answer reaches no WanSysCallBack")


def wan_settings(client, server):
    check(acct(client, "vybSetWANInfo cam1 200 %s 0 0" % email_set(SET_SMTP_PW)) >= 0, "the WAN e-mail set is sent")
    request = monitor(server, 236, 207)
    check(request.get("id") == "cam1" and request.get("To", "").endswith("$alice")
          and request.get("fuction") == "0" and request.get("Psw") == SET_SMTP_PW,
          "the WAN e-mail set names the camera and the login: %s" % sorted(request))
    check(acct(client, "vybSetWANInfo cam1 201 %s 0 0" % ftp_set(WAN_FTP_PW)) >= 0, "the WAN FTP set is sent")
    request = monitor(server, 236, 235)
    check(request.get("codeType") == "FTP" and request.get("id") == "cam1", "the WAN FTP set: %s" % sorted(request))

    check(acct(client, "vybGetWANInfo cam1 200") >= 0, "the WAN e-mail get is sent")
    text = email_text(465, 1, 0, 1, 0, 2, "w@x.net", "r@x.net", "smtp.w.net", "wuser", "%s", "cam1")
    expect(client, "WAN 305 %s %d" % (text % md5(WAN_SMTP_PW), len(text % WAN_SMTP_PW)),
           "the fixture's e-mail settings come back as 305")
    line = client.wait_for(lambda l: l.startswith("WAN 401 "), WAIT)
    answer = bdecode(line.split(" ")[2]) if line else {}
    check(line is not None and line.endswith(" 0") and answer.get("SubCmd") == "207"
          and answer.get("Psw") == md5(WAN_SMTP_PW) and answer.get("To") == "cam1", "then 401: %s" % line)
    if line:
        client.seen.remove(line)
    check(acct(client, "vybGetWANInfo cam1 201") >= 0, "the WAN FTP get is sent")
    text = ftp_text(2121, "ftp.w.net", "wftp", "%s", "FTP", "cam1")
    expect(client, "WAN 306 %s %d" % (text % md5(WAN_FTP_PW), len(text % WAN_FTP_PW)),
           "the fixture's FTP settings come back as 306")
    check(client.wait_for(lambda l: l.startswith("WAN 401 ") and "SubCmd3:235" in l, WAIT) is not None,
          "then 401 for the FTP answer")


def account_requests(client, server, refused):
    for request, main_cmd, good, bad in ACCOUNT:
        check(acct(client, request) >= 0, "%s is sent" % request.split()[0])
        request_seen = monitor(server, main_cmd)
        check(request_seen.get("lParam", request.split()[-1]) == request.split()[-1] or main_cmd == 158,
              "%s carries its lParam: %s" % (request.split()[0], request_seen))
        expect(client, bad if refused else good, "%s reports%s" % (request.split()[0], " a refusal" if refused else ""))


def wan_list(client, last):
    """The device items of a fresh device list, as dictionaries; the list's
    items come in one answer, so they are all there once camera `last`
    (the one added last) is."""
    client.seen = [l for l in client.seen if not l.startswith("WAN 102 ")]
    client.send("wan-list")
    got = client.wait_for(lambda l: l.startswith("WAN 102 ") and "%%devid%%equal%%%s%%" % last in l, WAIT)
    check(got is not None, "the list holds %s: %s" % (last, client.seen[-3:]))
    items = []
    for line in client.seen:
        if line.startswith("WAN 102 "):
            text = line.split()[2]
            items.append(dict(part.split("%equal%", 1) for part in text.split("%comma%") if "%equal%" in part))
    return [item for item in items if "devid" in item]


def account_cameras(client):
    """The server keeps the user's cameras: an added one is listed with its
    alias as administrator, a rename shows in the next list, a removal unlists it."""
    acct(client, "DoWanAddDev cam7 Shed %s 1" % DEVICE_PW["add"])
    expect(client, "WAN 103 result=1;Count=0;DevFlag=MPEG4;audio=G729;devid=cam7;alias=Shed; 2048",
           "a new camera is added")
    acct(client, "DoWanAddDev cam7 Shed %s 1" % DEVICE_PW["add"])
    expect(client, "WAN 103 result=0;Count=0;DevFlag=MPEG4;audio=G729;devid=cam7;alias=Shed; 2048",
           "a camera listed already is refused")
    listed = [d for d in wan_list(client, "cam7") if d["devid"] == "cam7"]
    check(len(listed) == 1 and listed[0]["alias"] == "Shed" and listed[0]["admin"] == "1",
          "the device list holds the added camera once: %s" % listed)
    acct(client, "DoWanUpdateDevName cam7 Barn 4")
    expect(client, "WAN 112 1 2", "the rename is accepted")
    listed = [d for d in wan_list(client, "cam7") if d["devid"] == "cam7"]
    check([d["alias"] for d in listed] == ["Barn"], "the list shows the new alias: %s" % listed)
    acct(client, "DoWanDeleteDev cam7 3")
    expect(client, "WAN 113 1 2", "the removal is accepted")
    acct(client, "DoWanAddDev cam8 Gate %s 1" % DEVICE_PW["add"])
    expect(client, "WAN 103 result=1;Count=0;DevFlag=MPEG4;audio=G729;devid=cam8;alias=Gate; 2048",
           "another camera is added")
    listed = [d["devid"] for d in wan_list(client, "cam8")]
    check(listed == ["cam8"], "the removed camera is unlisted: %s" % listed)


def inside(server_bin, camsim, client_bin, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    accounts = os.path.join(workdir, "accounts")
    with open(accounts, "w") as f:
        f.write("alice %s alice@x.net\ntaken %s taken@x.net\n" % (LOGIN_PW, REGISTER_PW[1]))
    settings = os.path.join(workdir, "settings")
    with open(settings, "w") as f:
        f.write(bencode(WAN_EMAIL) + "\n" + bencode(WAN_FTP) + "\n")
    server, _ = start_router([server_bin] + server_command(accounts, settings))
    processes = [server]
    try:
        cam = Process([camsim, "--video", clip, "--devid", "cam1", "--announce-ms", "1000"])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        err_path = os.path.join(workdir, "client.err")
        client = Client([client_bin], err_path)
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")

        found = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV cam1 \S+ \d+ 1 1 \S+", l) is not None)
        check(found is not None, "a refresh discovers the camera: %s" % client.seen[-5:])
        lan_settings(client, cam, found.split()[3])

        login(client, LOGIN_PW)
        wan_settings(client, server)
        account_requests(client, server, False)
        account_cameras(client)

        # Password changes: the second proves the first new password.
        check(acct(client, "SysUpdatePasswd " + NEW_PW[0]) >= 0, "the password change is sent")
        expect(client, "WAN 4 (null) 0", "the password change is accepted")
        check(acct(client, "SysUpdatePasswd " + NEW_PW[1]) >= 0, "the second change is sent")
        expect(client, "WAN 4 (null) 0", "the second change in the same login is accepted too")
        check(acct(client, "SysUpdatePasswd null") == -1, "a null password sends nothing")

        # Registration: a new name, a taken one, and again after a logout.
        check(acct(client, "DoRegistrationUser newbie %s n@x.net %s" % (REGISTER_PW[0], HOST)) >= 0,
              "the registration is sent")
        expect(client, "WAN 0 (null) 0", "a new name is registered")
        acct(client, "DoRegistrationUser taken %s t@x.net %s" % (REGISTER_PW[1], HOST))
        expect(client, "WAN 9 (null) 0", "a taken name is refused with 9")
        client.send("logout")
        check(client.wait_for(lambda l: l.startswith("RESULT logout"), WAIT) is not None, "the client logs out")
        acct(client, "DoRegistrationUser later %s l@x.net %s" % (REGISTER_PW[2], HOST))
        expect(client, "WAN 0 (null) 0", "a registration after the logout reports 0")
        acct(client, "DoRegistrationUser taken %s t@x.net %s" % (REGISTER_PW[2], HOST))
        expect(client, "WAN 9 (null) 0", "and a taken name 9")
        acct(client, "DoFindUserPasswd taken taken@x.net %s" % HOST)
        expect(client, "WAN 0 (null) 0", "a password retrieval with the right address reports 0")

        # The same account requests against a server that refuses each.
        client.send("logout")
        check(client.wait_for(lambda l: l.startswith("RESULT logout"), WAIT) is not None, "the client logs out")
        stop_all([server])
        processes.remove(server)
        server, _ = start_router([server_bin] + server_command(accounts, settings, sorted({a[1] for a in ACCOUNT})))
        processes.append(server)
        login(client, LOGIN_PW)  # a fresh server: the accounts file again
        account_requests(client, server, True)

        client.send("quit")
        check(client.wait_for(lambda l: l == "BYE", WAIT) is not None, "the client stops")
        client.stop()
        processes.remove(client)
        with open(err_path) as f:
            printed = "\n".join(client.seen) + "\n" + f.read()
        secrets = ([LOGIN_PW, LAN_SMTP_PW, escaped(LAN_SMTP_PW), LAN_FTP_PW, WAN_SMTP_PW, WAN_FTP_PW, SET_SMTP_PW]
                   + NEW_PW + REGISTER_PW + list(DEVICE_PW.values()))
        leaked = [s for s in secrets if s in printed]
        check(not leaked, "the client's output holds no password: %s" % leaked)
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 3, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
