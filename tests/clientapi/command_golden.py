#!/usr/bin/env python3
"""The camera commands the client writes (PTZ, parameters, network, WiFi,
maintenance), decoded here by a bencode reader of our own and compared key
by key, in order, with the table below: where each went (LAN handle or
monitor service, and the service code), and that refused calls send nothing.
Usage: command_golden.py <command_forms program>"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from monitor_golden import whole  # noqa: E402

LOGIN = "123456$bob"
NODE = ("ftN", "video.vbVideo.MPEG4")
MAC = "00:11:22:33:44:55"
MONITOR = ("wan", 0, 4001)


def lan(handle=7, code=100):
    return ("lan", handle, code)


def pairs(*items):
    return [(k, str(v)) for k, v in items]


def wan_param(main, order, key, value):
    out = [("MainCmd", main)]
    for k in order:
        out.append({"F": NODE, "V": (key, value), "C": ("channel", 1), "D": ("devid", "cam1")}[k])
    return pairs(*out)


def lan_param(main, order, key, value):
    return wan_param(main, order, key, value)


# label: (where, pairs in order)
EXPECTED = {
    "SetPTZ": (MONITOR, pairs(("MainCmd", 116), ("ControlPT", 3), ("channel", 0), ("devid", "cam1"), NODE)),
    "LanSetPTZ": (lan(), pairs(("MainCmd", 116), ("ControlPT", 3), ("channel", 0), NODE)),
    "SetFU": (MONITOR, pairs(("MainCmd", 118), ("Focus", 1), ("channel", 2), ("devid", "cam1"), NODE)),
    "LanSetFU": (lan(), pairs(("MainCmd", 118), ("Focus", 1), ("channel", 2), NODE)),
    "AutoControl": (MONITOR, pairs(("MainCmd", 211), ("devParam", 3), ("channel", 0), ("devid", "cam1"), NODE)),
    "LanAutoControl": (lan(), pairs(("MainCmd", 211), ("devParam", 3), ("channel", 0), NODE)),
    "Preset": (MONITOR, pairs(("MainCmd", 218), ("SubCmd", 226), ("resType", 2), ("devParam", 5), ("channel", 0),
                              ("devid", "cam1"), NODE)),
    "LanPreset": (lan(), pairs(("MainCmd", 218), ("SubCmd", 226), ("resType", 2), ("channel", 0), ("devParam", 5),
                               NODE)),
    "Aperture": (MONITOR, pairs(("MainCmd", 218), ("SubCmd", 228), ("devParam", 1), ("channel", 0),
                                ("devid", "cam1"), NODE)),
    "LanAperture": (lan(), pairs(("MainCmd", 218), ("SubCmd", 228), ("devParam", 1), ("channel", 0), NODE)),
    "LptSpeed": (MONITOR, pairs(("MainCmd", 202), ("ControlPT", 10), ("devid", "cam1"), ("channel", 1), NODE)),
    "LocalLptSpeed": (lan(), pairs(("MainCmd", 202), ("ControlPT", 10), ("channel", 1), NODE)),
    "VideoReversal": (MONITOR, pairs(("MainCmd", 193), NODE, ("devParam", 2), ("devid", "cam1"), ("channel", 0))),
    "LocalVideoReversal": (lan(), pairs(("MainCmd", 193), NODE, ("devParam", 1), ("channel", 0))),

    "RestParam": (MONITOR, pairs(("MainCmd", 218), ("SubCmd", 230), ("devid", "cam1"), NODE)),
    "LocalRestParam": (lan(), pairs(("MainCmd", 218), ("SubCmd", 230), ("channel", 1), NODE)),
    "LocalRestorationParam": (lan(), pairs(("MainCmd", 236), ("SubCmd", 239), ("channel", 1), NODE)),
    "DevResystem": (MONITOR, pairs(("MainCmd", 502), ("id", "cam1"))),
    "LocalResetSystem": (lan(0), pairs(("MainCmd", "ResetSystem"), ("MacIP", MAC))),
    "AudioAlarm": (MONITOR, pairs(("MainCmd", 218), ("SubCmd", 241), ("devid", "cam1"), ("devParam", 2), NODE)),
    "LocalAudioAlarm": (lan(), pairs(("MainCmd", 218), ("SubCmd", 241), ("devParam", 2), NODE)),
    "ThermalAlarm": (MONITOR, pairs(("MainCmd", 218), ("SubCmd", 242), ("devid", "cam1"), ("devParam", 1), NODE)),
    "LocalThermalAlarm": (lan(), pairs(("MainCmd", 218), ("SubCmd", 242), ("devParam", 1), NODE)),
    "AlarmRng2": (lan(), pairs(("pointX0", 65538), ("pointY0", 1310740), ("pointX1", 3), ("pointY1", 0),
                               ("MainCmd", 218), ("SubCmd", 232), ("index", 2), ("Reselution", 1),
                               ("Sensitivity", 6), NODE)),
    "AlarmRng0": (lan(), pairs(("MainCmd", 218), ("SubCmd", 232), ("index", 0), ("Reselution", 3),
                               ("Sensitivity", 5), NODE)),
    "FormatSD": (lan(code=337), pairs(("MainCmd", 121))),
    "SdParam": (lan(code=337), pairs(("MainCmd", 227), ("SDRecQC", 2), ("MoveRec", 1), ("OutMoveRec", 0),
                                     ("AutoRec", 0), ("LoopWrite", 0), ("Splite", 15), ("sdAudioMux", 1))),

    "DevIP-static": (lan(0), pairs(("bootproto", "static"), ("Ip", "10.0.0.9"), ("netwet", "10.0.0.1"),
                                   ("netmask", "255.0.0.0"), ("dns0", "10.0.0.2"), ("dns1", "10.0.0.2"),
                                   ("MacIP", MAC), ("NewMac", "00:11:22:33:44:66"), ("MainCmd", "NetConfig"))),
    "WifiSid": (lan(0), pairs(("MainCmd", 703), ("MacIP", MAC), ("lParam", 9))),
    "Wifi-closed": (lan(), pairs(("MainCmd", "700"), ("isopen", 0), ("MacIP", MAC))),
    "Wifi-dhcp": (lan(), pairs(("MainCmd", "700"), ("isopen", 1), ("MacIP", MAC), ("encrytype", "AES"),
                               ("wifisid", "home;net"), ("safetype", "wpa2"), ("safeoption", 1), ("keytype", 0),
                               ("wifipassword", "k3y"), ("bootproto", "dhcp"))),
    "Wifi-static": (lan(), pairs(("MainCmd", "700"), ("isopen", 1), ("MacIP", MAC), ("encrytype", "TKIP"),
                                 ("wifisid", "home"), ("safetype", "wpa2"), ("wifipassword", "k3y"),
                                 ("bootproto", "static"), ("Ip", "10.0.0.9"), ("netmask", "255.0.0.0"),
                                 ("netwet", "10.0.0.1"), ("dns0", "10.0.0.2"), ("dns1", "10.0.0.2"))),
    "Wifi-nodns": (lan(), pairs(("MainCmd", "700"), ("isopen", 1), ("MacIP", MAC), ("encrytype", "none"),
                                ("wifisid", "home"), ("safetype", "wep"), ("bootproto", "dhcp"))),
    "Wifi-plain": (lan(), pairs(("MainCmd", "700"), ("isopen", 1), ("MacIP", "m"), ("wifisid", "home"),
                                ("safetype", "wpa"), ("bootproto", "dhcp"))),
    "Wifi-other": (lan(), pairs(("MainCmd", "700"), ("isopen", 1), ("MacIP", "m"), ("wifisid", "home"),
                                ("safetype", "none"), ("bootproto", "dhcp"))),
    "LanSysInfo107": (lan(code=337), pairs(("MainCmd", 801), ("SubCmd", 804))),
    "LanSysInfo108": (lan(code=337), pairs(("MainCmd", 227), ("MoveRec", 1), ("OutMoveRec", 0), ("AutoRec", 1),
                                           ("LoopWrite", 1), ("Splite", 10), ("sdAudioMux", 1))),
    "WanSysInfo107": (MONITOR, pairs(("MainCmd", 801), ("SubCmd", 804), ("id", "cam1"), ("To", LOGIN))),
    "WanSysInfo108": (MONITOR, pairs(("MainCmd", 227), ("MoveRec", 1), ("AutoRec", 1), ("id", "cam1"),
                                     ("To", LOGIN))),

    "p-LptSpeed": (MONITOR, pairs(("MainCmd", 202), ("ControlPT", 4), ("devid", "cam1"), ("channel", 0), NODE)),
    "p-LanSetPTZ": (lan(), pairs(("MainCmd", 116), ("ControlPT", 1), ("channel", 0), NODE)),
    "p-invite-SetPTZ": (MONITOR, pairs(("MainCmd", 116), ("ControlPT", 2), ("channel", 0), ("devid", "cam1"),
                                       NODE)),
    "p-push-SetPTZ": (MONITOR, pairs(("MainCmd", 116), ("ControlPT", 4), ("channel", 0), ("devid", "cam1"), NODE)),
}

PARAMS = [  # (name, MainCmd, value key, value, WAN order, LAN order)
    ("UpdateStream", 110, "Reselution", 512, "FVCD", "FCV"),
    ("UpdateResolution", 217, "Reselution", 9, "FVDC", "FVC"),
    ("DevRate", 111, "rate", 25, "FVDC", "FVC"),
    ("AlarmSensitivity", 154, "Sensitivity", 5, "FVDC", "FVC"),
    ("Contrast", 168, "devParam", 45, "FVDC", "VFC"),
    ("Exposure", 169, "devParam", 43, "FVDC", "FVC"),
    ("Saturation", 170, "devParam", 44, "FVDC", "VCF"),
    ("Brightness", 171, "devParam", 42, "FVDC", "VCF"),
    ("Hue", 172, "devParam", 41, "FVDC", "VCF"),
    ("Sharpness", 173, "devParam", 40, "FVDC", "VCF"),
    ("Frequency", 210, "devParam", 60, "VDCF", "VCF"),
]
for name, main, key, value, wan_order, lan_order in PARAMS:
    EXPECTED[name] = (MONITOR, wan_param(main, wan_order, key, value))
    EXPECTED["Local" + name] = (lan(), lan_param(main, lan_order, key, value))

# Exact texts: the forms the issue quotes.
EXACT = {
    "LanSetPTZ": b"d7:MainCmd3:1169:ControlPT1:37:channel1:03:ftN19:video.vbVideo.MPEG4e",
    "LanPreset": b"d7:MainCmd3:2186:SubCmd3:2267:resType1:27:channel1:08:devParam1:53:ftN19:video.vbVideo.MPEG4e",
    "DevIP-dhcp": b"d5:MacIP17:00:11:22:33:44:559:bootproto4:dhcp6:NewMac17:00:11:22:33:44:667:MainCmd9:NetConfige",
}
EXACT_WHERE = {"LanSetPTZ": lan(), "LanPreset": lan(), "DevIP-dhcp": lan(0)}

NOT_SENT = ["p-SetPTZ", "p-SetFU", "p-AutoControl", "p-Preset", "p-Aperture", "p-VideoReversal", "p-again-SetPTZ"]


def main():
    out = subprocess.run([sys.argv[1]], stdout=subprocess.PIPE, timeout=300, check=True).stdout.decode()
    lines = {}
    for line in out.splitlines():
        label, _, rest = line.partition(" ")
        lines.setdefault(label, []).append(rest.split(" "))
    failures = []

    def check(cond, what):
        if not cond:
            failures.append(what)

    def one(label):
        got = lines.get(label, [])
        if len(got) != 1 or len(got[0]) != 4 or got[0][0] not in ("lan", "wan"):
            failures.append("%s: one write expected, got %s" % (label, got))
            return None, None
        kind, dest, code, hexed = got[0]
        return (kind, int(dest), int(code)), bytes.fromhex(hexed)

    for label, (where, golden) in EXPECTED.items():
        got_where, data = one(label)
        if data is None:
            continue
        check(got_where == where, "%s: sent to %s, not %s" % (label, got_where, where))
        try:
            value = whole(data.hex())
        except (ValueError, IndexError) as e:
            failures.append("%s: %s" % (label, e))
            continue
        check(value == golden, "%s:\n  got  %r\n  want %r" % (label, value, golden))
    for label, text in EXACT.items():
        got_where, data = one(label)
        check(data == text and got_where == EXACT_WHERE[label], "%s: %r to %s" % (label, data, got_where))
    refused = [label for label in lines if label.startswith("r-")] + NOT_SENT
    check(len(refused) >= 50, "the refusals ran: %d" % len(refused))
    for label in refused:
        check(lines.get(label) == [["none", "-1"]], "%s refused: %s" % (label, lines.get(label)))
    check(lines.get("permissions") == [["6"]], "popedom 1 withdraws control: %s" % lines.get("permissions"))
    for f in failures:
        print("FAIL", f)
    print("%d failures, %d forms" % (len(failures), len(EXPECTED) + len(EXACT)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
