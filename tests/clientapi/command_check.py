#!/usr/bin/env python3
"""The camera commands between processes, over the real LAN and WAN
transports, with two simulated cameras.

    command_check.py <vy_wanserver> <vy_camsim> <clientapi_client_node>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255 on one port): every LAN command of the golden
table (command_golden.py) sent to one camera's handle arrives at that camera
as its golden text and never at the other one, the WiFi change included,
and the first of them, sent the moment the camera is found, on the first try;
the network change, the WiFi scan and the reboot go to every LAN device and
only the camera named by "MacIP" acts on them; a "NetConfig" and a "700"
change the camera's announced fields, which `info 201` and `info 204` show
after its next presence. Then the client logs in to the test server and
every WAN form arrives at the monitor service as its golden text.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "MeshRelay"))
sys.path.insert(0, HERE)
from overlay_harness import (LAN_ENV, SKIP, Process, bdecode, check, h264_clip, namespace_main,  # noqa: E402
                             start_router, stop_all, until)
from command_golden import EXPECTED, EXACT, LOGIN, PARAMS  # noqa: E402

WAIT = 60
HOST = "127.0.0.1"
MONITOR = 4001
MAC_A = "00:11:22:33:44:55"  # the MAC address the golden forms name
MAC_B = "00:11:22:33:44:0b"

LAN_WAN = {  # golden label: the call (function and arguments); {h} the camera's handle
    "LanSetPTZ": "vy_LanSetPTZ {h} 3 0",
    "LanSetFU": "vy_LanSetFU {h} 1 2",
    "LanAutoControl": "vy_LanAutoControl {h} 3 0",
    "LanPreset": "vy_LanPreset {h} 2 5 0",
    "LanAperture": "vy_LanAperture {h} 1 0",
    "LocalLptSpeed": "DoLocalMonLptSpeed {h} 10 1",
    "LocalVideoReversal": "DoLocalVideoReversal {h} 1 0",
    "LocalRestParam": "DoLocalMonRestParam {h} 4 1",
    "LocalRestorationParam": "DoLocalMonRestorationParam {h} 4 1",
    "LocalAudioAlarm": "DoLocalMonSetAudioAlarm {h} 2",
    "LocalThermalAlarm": "DoLocalMonSetThermalAlarm {h} 1",
    "AlarmRng2": "DoLocalMonSetAlarmRng {h} camA 2 pointX0=65538;pointY0=1310740;pointX1=3; 6 1 0",
    "AlarmRng0": "DoLocalMonSetAlarmRng {h} camA 0 NULL 5 3 0",
    "FormatSD": "DoLocalMonFormatSD {h} 0",
    "SdParam": "DoLocalMonSetSdParam {h} camA MoveRec=1;sdAudioMux=1;Splite=15;SDRecQC=2;AutoRec=0;",
    "Wifi-closed": "SetLanWifi 2 0 {h} sid=home;pswd=k3y;mac=%s;" % MAC_A,
    "Wifi-dhcp": "SetLanWifi 1 1 {h} entype=xAES;sid=home^scolonnet;stype=WPA2PSK;option=1;keytype=0;pswd=k3y;"
                 "mac=%s;" % MAC_A,
    "Wifi-static": "SetLanWifi 2 1 {h} entype=TKIP;sid=home;stype=WPA-X;pswd=k3y;mac=%s;ip=10.0.0.9;"
                   "netmask=255.0.0.0;netwet=10.0.0.1;dns=10.0.0.2;" % MAC_A,
    "Wifi-nodns": "SetLanWifi 2 1 {h} entype=NONE;sid=home;stype=WEP;mac=%s;ip=10.0.0.9;netmask=255.0.0.0;"
                  "netwet=10.0.0.1;" % MAC_A,
    "Wifi-plain": "SetLanWifi 1 1 {h} sid=home;stype=WPAPSK;mac=m;",
    "Wifi-other": "SetLanWifi 1 1 {h} sid=home;stype=OPEN;mac=m;",
    "LanSysInfo107": "SetLanSysInfo {h} 107 null 0",
    "LanSysInfo108": "SetLanSysInfo {h} 108 move=1;outmove=0;auto=1;loopwr=1;splite=10;audio=1; 0",
}
LAN_NAMES = {"UpdateStream": "UpdateStream", "UpdateResolution": "UpdateResolution", "DevRate": "DevRate",
             "AlarmSensitivity": "AlarmSensitivity", "Contrast": "SetCamContrastLevel",
             "Exposure": "SetCamExposureLevel", "Saturation": "SetCamSaturationLevel",
             "Brightness": "SetBrightnessLevel", "Hue": "SetHueLevel", "Sharpness": "SetSharpnessLevel",
             "Frequency": "SetFrequency"}
for _name, _main, _key, _value, _w, _l in PARAMS:
    LAN_WAN["Local" + _name] = "DoLocalMon%s {h} camA %d 1" % (LAN_NAMES[_name], _value)

BROADCAST = {
    "LocalResetSystem": "DoLocalMonResetSystem {h} %s" % MAC_A,
    "WifiSid": "DoLanGetWifiSid {h} %s 9" % MAC_A,
    "DevIP-dhcp": "SetLanDevIP 1 {h} ip=10.0.0.9;mac=%s;newmac=00:11:22:33:44:66;" % MAC_A,
    "DevIP-static": "SetLanDevIP 2 {h} ip=10.0.0.9;netwet=10.0.0.1;netmask=255.0.0.0;dns=10.0.0.2;mac=%s;"
                    "newmac=00:11:22:33:44:66;" % MAC_A,
}

WAN_CALLS = {
    "SetPTZ": "vy_SetPTZ cam1 3 0",
    "SetFU": "vy_SetFU cam1 1 2",
    "AutoControl": "vy_AutoControl cam1 3 0",
    "Preset": "vy_Preset cam1 2 5 0",
    "Aperture": "vy_Aperture cam1 1 0",
    "LptSpeed": "DoMonLptSpeed cam1 10 1",
    "VideoReversal": "DoWanVideoReversal cam1 2 0",
    "RestParam": "DoMonRestParam cam1 4 1",
    "DevResystem": "DoMonDevResystem cam1 0",
    "AudioAlarm": "DoMonSetAudioAlarm cam1 2",
    "ThermalAlarm": "DoMonSetThermalAlarm cam1 1",
    "WanSysInfo107": "SetWanSysInfo 107 cam1 null 0",
    "WanSysInfo108": "SetWanSysInfo 108 cam1 move=1;auto=1; 0",
}
WAN_NAMES = dict(LAN_NAMES, Saturation="SetCamSaturationLevel")
for _name, _main, _key, _value, _w, _l in PARAMS:
    fn = "DomMonSetCamSaturationLevel" if _name == "Saturation" else "DoMon" + WAN_NAMES[_name]
    WAN_CALLS[_name] = "%s cam1 %d 1" % (fn, _value)


def encode(pairs):
    return "d" + "".join("%d:%s%d:%s" % (len(k.encode()), k, len(v.encode()), v) for k, v in pairs) + "e"


def golden(label):
    if label in EXACT:
        return EXACT[label].decode()
    return encode(EXPECTED[label][1])


def commands(cam):
    return [l.split(" ", 3) for l in cam.seen if l.startswith("COMMAND ")]


def call(client, line):
    name = line.split()[0]
    client.send("call " + line)
    got = client.wait_for(lambda l: l.startswith("RESULT call %s " % name), WAIT)
    client.seen.remove(got) if got else None
    return got is not None and not got.endswith(" unknown") and int(got.split()[3]) >= 0


def inside(server_bin, camsim, client_bin, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    processes = []
    try:
        cams = {}
        for name, mac in (("camA", MAC_A), ("camB", MAC_B)):
            cam = Process([camsim, "--video", clip, "--devid", name, "--mac", mac, "--announce-ms", "1000"])
            processes.append(cam)
            check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "%s starts" % name)
            cams[name] = cam
        client = Process([client_bin])
        processes.append(client)
        check(client.wait_for(lambda l: l == "READY", WAIT) is not None, "the client starts")
        handles = {}

        def discover(name):
            found = until(client, "refresh", lambda l: re.fullmatch(r"LANDEV %s H264 \d+ 1 1 G726" % name, l))
            check(found is not None, "a refresh discovers %s" % name)
            handles[name] = int(found.split()[3])
        a, b = cams["camA"], cams["camB"]

        # Commands to camA's handle: at camA as their golden texts, never at camB.
        # The first leaves right after camA is found, while its link may still
        # be coming up.
        discover("camA")
        sent = []
        for label, line in LAN_WAN.items():
            check(call(client, line.format(h=handles["camA"])), "%s is sent" % label)
            code = EXPECTED[label][0][2] if label in EXPECTED else 100
            want = golden(label)
            got = a.wait_for(lambda l: l.startswith("COMMAND ") and l.split(" ", 3)[2:] == [str(code), want], WAIT)
            check(got is not None, "%s reaches camA as %s: %s" % (label, want, commands(a)[-2:]))
            sent.append(want)
            # camA's description replaces what the client knows of its
            # parameters: it must be out before the parameter commands.
            if len(sent) == 1:
                check(a.wait_for(lambda l: l.startswith("DESCRIBED "), WAIT) is not None, "camA describes itself")
        discover("camB")
        check(handles["camA"] != handles["camB"], "two handles: %s" % handles)
        check(not any(c[3] in sent for c in commands(b)), "nothing sent to camA reaches camB: %s" % commands(b))
        check(a.wait_for(lambda l: l == "NETCHANGED 700", WAIT) is not None, "camA takes the WiFi change")
        check(not any(l.startswith(("NETCHANGED", "IGNORED 700")) for l in b.seen), "camB sees no WiFi change")

        # Sent to every LAN device: only the camera named by "MacIP" acts.
        for label, line in BROADCAST.items():
            check(call(client, line.format(h=handles["camB"])), "%s is sent" % label)
            want = golden(label)
            for cam in (a, b):
                got = cam.wait_for(lambda l: l.startswith("COMMAND ") and l.split(" ", 3)[2:] == ["100", want],
                                   WAIT)
                check(got is not None, "%s reaches both cameras: %s" % (label, cam.seen[-4:]))
        check(a.wait_for(lambda l: l == "REBOOT", WAIT) is not None, "camA reboots")
        check(a.wait_for(lambda l: l.startswith("WIFISCAN "), WAIT) is not None, "camA answers the scan")
        check(len([l for l in a.seen if l == "NETCHANGED NetConfig"]) == 2 or
              a.wait_for(lambda l: len([s for s in a.seen if s == "NETCHANGED NetConfig"]) == 2, WAIT),
              "camA takes both network changes")
        for what in ("ResetSystem", "703", "NetConfig"):
            check(b.wait_for(lambda l: l == "IGNORED " + what, WAIT) is not None, "camB ignores %s" % what)
        check("REBOOT" not in b.seen and not any(l.startswith(("WIFISCAN", "NETCHANGED")) for l in b.seen),
              "camB acts on none: %s" % b.seen[-6:])

        # The announced fields, as the client reads them after the next presence.
        # "mac" is the instance tag the camera's LAN node manager announces.
        # "Ip" is the sender's address, which the broadcast transport writes in.
        info_a = (r"INFO 201 0 ip=127\.0\.0\.1;mask=255\.0\.0\.0;wet=10\.0\.0\.1;dns=10\.0\.0\.2;mac=[0-9+]+;flag=2;"
                  r"ver=1;status=0;")
        got = until(client, "info 201 camA", lambda l: re.fullmatch(info_a, l) is not None)
        check(got is not None, "info 201 shows camA's new address: %s" % client.seen[-2:])
        tag_a = re.search(r";mac=([0-9+]+);", got).group(1)
        wifi_a = (r"INFO 204 0 open=1;ip=10\.0\.0\.9;mask=255\.0\.0\.0;wet=10\.0\.0\.1;dns=10\.0\.0\.2;mac=[0-9+]+;"
                  r"flag=1;sid=home;satype=wep;keytype=0;entype=none;")
        check(until(client, "info 204 camA", lambda l: re.fullmatch(wifi_a, l) is not None) is not None,
              "info 204 shows camA's new WiFi: %s" % client.seen[-2:])
        info_b = (r"INFO 201 0 ip=127\.0\.0\.1;mask=255\.0\.0\.0;wet=127\.0\.0\.1;dns=127\.0\.0\.1;mac=[0-9+]+;"
                  r"flag=2;ver=1;status=0;")
        client.seen = [l for l in client.seen if not l.startswith("INFO ")]
        client.send("info 201 camB")
        got = client.wait_for(lambda l: l.startswith("INFO 201 "), WAIT)
        check(got is not None and re.fullmatch(info_b, got), "camB keeps its address: %s" % got)
        client.seen = [l for l in client.seen if not l.startswith("INFO ")]
        client.send("info 203 camA")
        got = client.wait_for(lambda l: l.startswith("INFO 203 "), WAIT)
        check(got is not None and ";enc=9;" in got and ";hue=41;" in got and ";frequency=60;" in got,
              "the parameter commands update camA's description: %s" % got)

        # A client names the camera by the tag that info 201 showed (its LAN
        # node's, not --mac): camA acts on it, camB does not.
        for cam in (a, b):
            cam.seen = [l for l in cam.seen if not l.startswith(("WIFISCAN", "NETCHANGED", "IGNORED"))]
        check(call(client, "DoLanGetWifiSid 0 %s 9" % tag_a), "the scan naming the tag is sent")
        check(call(client, "SetLanDevIP 2 0 ip=10.0.0.7;netwet=10.0.0.1;netmask=255.0.0.0;dns=10.0.0.2;mac=%s;"
                   % tag_a), "the network change naming the tag is sent")
        check(a.wait_for(lambda l: l.startswith("WIFISCAN "), WAIT) is not None, "camA answers the scan by its tag")
        check(a.wait_for(lambda l: l == "NETCHANGED NetConfig", WAIT) is not None, "camA takes the change by its tag")
        for what in ("703", "NetConfig"):
            check(b.wait_for(lambda l: l == "IGNORED " + what, WAIT) is not None, "camB ignores %s for camA's tag" % what)
        check(not any(l.startswith(("WIFISCAN", "NETCHANGED")) for l in b.seen), "camB acts on none: %s" % b.seen[-4:])

        # The WAN forms at the monitor service.
        server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5",
                                  "--service", "337:%d:RAZUVUdurod" % MONITOR])
        processes.append(server)
        client.send("login alice secret %s" % HOST)
        check(client.wait_for(lambda l: l == "WAN 0 (null) 0", WAIT) is not None, "the login is accepted")
        client.send("wan-register")
        check(client.wait_for(lambda l: l == "WAN 101 1 0", WAIT) is not None, "registered")
        line = server.wait_for(lambda l: l.startswith("MONITOR ") and bdecode(l.split(" ", 2)[2]).get("MainCmd")
                               == "101", WAIT)
        _, node, text = line.split(" ", 2)
        login_id = bdecode(text)["id"]
        for label, call_line in WAN_CALLS.items():
            check(call(client, call_line), "%s is sent" % label)
            want = "MONITOR %s %s" % (node, golden(label).replace(
                "2:To%d:%s" % (len(LOGIN), LOGIN), "2:To%d:%s" % (len(login_id), login_id)))
            check(server.wait_for(lambda l: l == want, WAIT) is not None,
                  "%s reaches the monitor service as %s: %s" % (label, want, server.seen[-2:]))

        client.send("quit")
        check(client.wait_for(lambda l: l == "BYE", WAIT) is not None, "the client stops")
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 3, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
