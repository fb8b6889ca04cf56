#!/usr/bin/env python3
"""The account, settings and command-code requests the client writes and the
texts its settings answers give, decoded here by a bencode reader of our own
and compared key by key, in order, with the tables below. Password digests
are computed here with hashlib. Usage: account_golden.py <account_forms program>"""
import hashlib
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from monitor_golden import matches, whole  # noqa: E402

LOGIN = "123456$bob"
MONITOR = 4001
NODE = "video.vbVideo.MPEG4"


def digest(password):
    """MakeMD5Int64: the first eight bytes of the MD5 digest, big-endian, in decimal."""
    return str(int.from_bytes(hashlib.md5(password.encode("latin-1")).digest()[:8], "big"))


def wan(*items):
    return [("wan", MONITOR, list(items))]


def lan(*items):
    return [("lan", "5 337", list(items))]


ACCOUNT = {
    "add-blank": wan(("MainCmd", "174"), ("devid", "cam1"), ("id", LOGIN), ("formid", "0"), ("lParam", "7"),
                     ("devAlias", "Front")),
    "add-secret": wan(("MainCmd", "174"), ("devid", "cam1"), ("id", LOGIN), ("formid", "0"), ("lParam", "7"),
                      ("devAlias", "Front"), ("admindid", "6826932108163866864")),
    "addmy": wan(("MainCmd", "156"), ("lParam", "8"), ("id", LOGIN), ("devid", "cam2"), ("Psw", digest("manage")),
                 ("authstatus", "0"), ("popedom", "3"), ("devAlias", "Back")),
    "addmy-access": wan(("MainCmd", "156"), ("lParam", "8"), ("id", LOGIN), ("devid", "cam2"),
                        ("Psw", digest("manage")), ("authstatus", "0"), ("popedom", "0"),
                        ("admindid", digest("view"))),
    "delete": wan(("MainCmd", "176"), ("devid", "cam1"), ("id", LOGIN), ("formid", "0"), ("lParam", "9")),
    "rename": wan(("MainCmd", "108"), ("lParam", "10"), ("formid", "0"), ("devid", "cam1"), ("DEVNAME", "Porch"),
                  ("id", LOGIN)),
    "managepwd": wan(("MainCmd", "158"), ("devid", "cam1"), ("id", LOGIN), ("newpasswd", digest("manage2"))),
    "accesspwd": wan(("MainCmd", "233"), ("id", LOGIN), ("devid", "cam1"), ("admindid", digest("view")),
                     ("popedom", "3"), ("lParam", "11")),
    "accesspwd-empty": wan(("MainCmd", "233"), ("id", LOGIN), ("devid", "cam1"), ("popedom", "1"),
                           ("lParam", "12")),
    "sharelist": wan(("MainCmd", "163"), ("lParam", "13"), ("devid", "cam1"), ("id", LOGIN)),
    "sharedel": wan(("MainCmd", "165"), ("lParam", "14"), ("devid", "cam1"), ("friendid", "carol"), ("id", LOGIN)),
    "share": wan(("MainCmd", "234"), ("devid", "cam1"), ("id", "dave"), ("formid", "0"), ("lParam", "15"),
                 ("popedom", "3")),
    "addany": wan(("MainCmd", "156"), ("lParam", "16"), ("id", LOGIN), ("devid", "cam3"), ("Psw", digest("pw")),
                  ("authstatus", "0"), ("popedom", "0")),
    "setwan-other": wan(("MainCmd", "800"), ("SubCmd", "802")),
    "resolution": wan(("MainCmd", "110"), ("ftN", NODE), ("Reselution", "3"), ("channel", "1"), ("devid", "cam1")),
    "cbrvbr": wan(("MainCmd", "218"), ("SubCmd", "229"), ("devParam", "1"), ("devid", "cam1"), ("channel", "2"),
                  ("ftN", NODE)),
    "getwan": wan(("MainCmd", "801")),
    # Alarm e-mail and FTP: "fuction" and "Prot" as the camera spells them.
    "email-lan": lan(("MainCmd", "236"), ("SubCmd", "207"), ("isAlertSens", "1"), ("Prot", "25"), ("Count", "3"),
                     ("ioin", "1"), ("sderror", "0"), ("sdmove", "1"), ("fuction", "1"), ("alertEmail", "a@cam.net"),
                     ("reEmail", "b@cam.net"), ("smtpServer", "smtp.net"), ("smtpUser", "u1"), ("Psw", "a;b=c"),
                     ("encrytype", "0")),
    "email-wan": wan(("MainCmd", "236"), ("SubCmd", "207"), ("id", "cam1"), ("To", LOGIN), ("isAlertSens", "1"),
                     ("Prot", "25"), ("Count", "3"), ("ioin", "1"), ("sderror", "0"), ("sdmove", "1"),
                     ("fuction", "1"), ("alertEmail", "a@cam.net"), ("reEmail", "b@cam.net"),
                     ("smtpServer", "smtp.net"), ("smtpUser", "u1"), ("Psw", "a;b=c"), ("encrytype", "2")),
    "ftp-lan": lan(("MainCmd", "236"), ("SubCmd", "235"), ("Prot", "21"), ("ftpserver", "ftp.net"),
                   ("ftpuser", "fu"), ("Psw", "fp"), ("codeType", "FTP")),
    "ftp-wan": wan(("MainCmd", "236"), ("SubCmd", "235"), ("id", "cam1"), ("To", LOGIN), ("Prot", "21"),
                   ("ftpserver", "ftp.net"), ("ftpuser", "fu"), ("Psw", "fp"), ("codeType", "FTP")),
    "get-email-lan": lan(("MainCmd", "237"), ("SubCmd", "207")),
    "get-ftp-lan": lan(("MainCmd", "237"), ("SubCmd", "235")),
    "get-email-wan": wan(("MainCmd", "237"), ("SubCmd", "207"), ("id", "cam1"), ("To", LOGIN)),
    "get-ftp-wan": wan(("MainCmd", "237"), ("SubCmd", "235"), ("id", "cam1"), ("To", LOGIN)),
    # The account password: the old digest is the last accepted password.
    "passwd-1": [("wan", 999, [("MainCmd", "25"), ("id", "bob"), ("Psw", digest("next1")),
                               ("OldPsw", digest("secret"))])],
    "passwd-2": [("wan", 999, [("MainCmd", "25"), ("id", "bob"), ("Psw", digest("next2")),
                               ("OldPsw", digest("next1"))])],
    "passwd-3": [("wan", 999, [("MainCmd", "25"), ("id", "bob"), ("Psw", digest("next3")),
                               ("OldPsw", digest("next1"))])],
}
# Login requests: the SEQ counts logins and is not compared.
LOGINS = {
    "register": [("vertype", "2"), ("email", "n@cam.net"), ("userType", ""), ("verNum", ""), ("id", "newbie"),
                 ("SEQ", None), ("Psw", digest("pw"))],
    "retrieve": [("vertype", "5"), ("email", "n@cam.net"), ("userType", ""), ("verNum", ""), ("id", "newbie"),
                 ("SEQ", None)],
}
# Refused before anything is sent: result -1.
REFUSED = ["add-nodev", "addmy-nopwd", "addmy-null", "delete-nodev", "rename-noname", "managepwd-null",
           "sharelist-nodev", "sharedel-nofriend", "share-nouser", "addany-nopwd", "setwan-null", "getwan-null",
           "email-null", "ftp-null", "passwd-null"]

EMAIL_TEXT = ("senc=0;port=25;count=3;ioin=1;sderror=0;sdmove=1;entype=2;sedemail=a@cam.net;reemail=b@cam.net;"
              "smtpser=smtp.net;user=%s;pwd=a^scolonb^equalc;emailinfo=;devid=cam1")
FTP_TEXT = "port=21;ftpserver=ftp.net;ftpuser=fu;ftppswd=fp;codetype=FTP;devid=cam1"
# What each settings answer gives, in order.
ANSWERS = {
    "email-lan": ["LANDEV 305 cam1 0 0 0 " + EMAIL_TEXT % ""],
    "email-lan-user": ["LANDEV 305 cam1 0 0 0 " + EMAIL_TEXT % "u1"],
    "ftp-lan": ["LANDEV 306 cam1 0 0 0 " + FTP_TEXT],
    "email-wan": ["WAN 305 %s %d" % (EMAIL_TEXT % "", len(EMAIL_TEXT % "")), "WAN 401 "],
    "ftp-wan": ["WAN 306 %s %d" % (FTP_TEXT, len(FTP_TEXT)), "WAN 401 "],
}


def lan100(*items):
    return [("lan", "7 100", list(items))]


def node(*items):
    return [(k, str(v)) for k, v in items] + [("ftN", NODE)]


# The command-code tables: code -> (LAN write, whether the LAN table passes
# the result back, WAN write). Zoom and aperture send opposite values.
VALUE, CHANNEL = "5", "1"
D, C, V = ("devid", "cam1"), ("channel", CHANNEL), VALUE


def ptz(main, key, lan_value, wan_value):
    return (lan100(*node(("MainCmd", main), (key, lan_value), C)),
            wan(*node(("MainCmd", main), (key, wan_value), C, D)))


def sub(main, subcmd, lan_value, wan_value):
    return (lan100(*node(("MainCmd", main), ("SubCmd", subcmd), ("devParam", lan_value), C)),
            wan(*node(("MainCmd", main), ("SubCmd", subcmd), ("devParam", wan_value), C, D)))


def param(main, key, wan_order, lan_order):
    item = {"F": ("ftN", NODE), "V": (key, VALUE), "C": C, "D": D}
    return (lan100(*[(k, str(v)) for k, v in [("MainCmd", main)] + [item[o] for o in lan_order]]),
            wan(*[(k, str(v)) for k, v in [("MainCmd", main)] + [item[o] for o in wan_order]]))


def pair(lan_write, passes, wan_write):
    return lan_write, passes, wan_write


CODES = {}
for code, direction in ((1, 3), (2, 4), (3, 1), (4, 2), (7, 0)):
    l, w = ptz(116, "ControlPT", direction, direction)
    CODES[code] = (l, True, w)
for code, (lv, wv) in ((5, (0, 1)), (6, (1, 0))):
    l, w = ptz(118, "Focus", lv, wv)
    CODES[code] = (l, False, w)
for code, (lv, wv) in ((8, (0, 1)), (9, (1, 0))):
    l, w = sub(218, 228, lv, wv)
    CODES[code] = (l, False, w)
for code, main, key, wan_order, lan_order in (
        (54, 110, "Reselution", "FVCD", "FCV"), (56, 217, "Reselution", "FVDC", "FVC"),
        (57, 111, "rate", "FVDC", "FVC"), (59, 154, "Sensitivity", "FVDC", "FVC"),
        (52, 168, "devParam", "FVDC", "VFC"), (66, 169, "devParam", "FVDC", "FVC"),
        (53, 170, "devParam", "FVDC", "VCF"), (50, 171, "devParam", "FVDC", "VCF"),
        (51, 172, "devParam", "FVDC", "VCF"), (67, 173, "devParam", "FVDC", "VCF"),
        (70, 210, "devParam", "VDCF", "VCF")):
    l, w = param(main, key, wan_order, lan_order)
    CODES[code] = (l, False, w)
l, w = ptz(211, "devParam", VALUE, VALUE)
CODES[60] = (l, False, w)
for code, flip in ((61, 1), (62, 2)):
    CODES[code] = (lan100(("MainCmd", "193"), ("ftN", NODE), ("devParam", str(flip)), C), True,
                   wan(("MainCmd", "193"), ("ftN", NODE), ("devParam", str(flip)), D, C))
for code, res_type in ((63, 2), (64, 1)):
    CODES[code] = (lan100(*node(("MainCmd", 218), ("SubCmd", 226), ("resType", res_type), C, ("devParam", VALUE))),
                   True, wan(*node(("MainCmd", 218), ("SubCmd", 226), ("resType", res_type), ("devParam", VALUE), C, D)))
CODES[65] = (lan100(*node(("MainCmd", 202), ("ControlPT", VALUE), C)), False,
             wan(*node(("MainCmd", 202), ("ControlPT", VALUE), D, C)))
CODES[107] = (lan100(*node(("MainCmd", 218), ("SubCmd", 230), C)), False,
              wan(*node(("MainCmd", 218), ("SubCmd", 230), D)))
CODES[109] = (lan100(*node(("MainCmd", 236), ("SubCmd", 239), C)), False, [])
CODES[110] = ([], False, wan(("MainCmd", "502"), ("id", "cam1")))
CODES[200] = ([("lan", "7 337", ACCOUNT["email-lan"][0][2])], True,
              wan(*(ACCOUNT["email-wan"][0][2][:-1] + [("encrytype", "0")])))
CODES[201] = ([("lan", "7 337", ACCOUNT["ftp-lan"][0][2])], True, ACCOUNT["ftp-wan"])
for code, subcmd in ((202, 241), (203, 242)):
    CODES[code] = (lan100(*node(("MainCmd", 218), ("SubCmd", subcmd), ("devParam", VALUE))), True,
                   wan(*node(("MainCmd", 218), ("SubCmd", subcmd), D, ("devParam", VALUE))))
CODES[0] = ([], False, [])
CODES[108] = ([], False, [])
GETS = {
    "get-lan-200": (ACCOUNT["get-email-lan"][0][2], 0), "get-lan-201": (ACCOUNT["get-ftp-lan"][0][2], 0),
    "get-wan-200": (ACCOUNT["get-email-wan"][0][2], 0), "get-wan-201": (ACCOUNT["get-ftp-wan"][0][2], 0),
    "get-lan-202": (None, -1), "get-wan-202": (None, -1),
}


def main():
    out = subprocess.run([sys.argv[1]], stdout=subprocess.PIPE, timeout=300, check=True).stdout.decode()
    rows = out.splitlines()
    writes, results, answers = {}, {}, {}
    current = None
    for row in rows:
        words = row.split(" ")
        if words[0] == "answer":
            current = words[1]
            answers[current] = []
        elif words[0] in ("LANDEV", "WAN"):
            if current:
                answers[current].append(row)
        elif len(words) >= 3 and words[1] == "result":
            results[words[0]] = int(words[2])
            current = None
        elif len(words) >= 4 and words[1] == "wan":
            writes.setdefault(words[0], []).append(("wan", int(words[2]), words[3]))
        elif len(words) >= 5 and words[1] == "lan":
            writes.setdefault(words[0], []).append(("lan", words[2] + " " + words[3], words[4]))
    failures = []

    def check(cond, what):
        if not cond:
            failures.append(what)

    def decoded(label):
        try:
            return [(kind, where, whole(text)) for kind, where, text in writes.get(label, [])]
        except (ValueError, IndexError) as e:
            failures.append("%s: %s" % (label, e))
            return []

    def same(label, golden):
        got = decoded(label)
        return len(got) == len(golden) and all(
            g[0] == e[0] and g[1] == e[1] and matches(e[2], g[2]) for g, e in zip(got, golden))

    for code, (lan_write, passes, wan_write) in sorted(CODES.items()):
        for side, golden, result in (("lan", lan_write, 0 if passes else -1),
                                     ("wan", wan_write, 0 if wan_write else -1)):
            label = "code-%s-%d" % (side, code)
            check(same(label, golden) and results.get(label) == result,
                  "%s: %r result %s" % (label, decoded(label), results.get(label)))
        label = "code-wan-nodev-%d" % code
        check(label not in writes and results.get(label) == -1, "%s sends nothing" % label)
    for label, (golden, result) in GETS.items():
        where = "5 337" if "lan" in label else MONITOR
        got = decoded(label)
        ok = not got if golden is None else (len(got) == 1 and matches(golden, got[0][2]) and got[0][1] ==
                                             (where.replace("5 ", "7 ") if isinstance(where, str) else where))
        check(ok and results.get(label) == result, "%s: %r %s" % (label, got, results.get(label)))

    for label, golden in ACCOUNT.items():
        got = decoded(label)
        ok = len(got) == len(golden) and all(
            g[0] == e[0] and g[1] == e[1] and matches(e[2], g[2]) for g, e in zip(got, golden))
        check(ok and results.get(label) == 0, "%s: %r result %s" % (label, got, results.get(label)))
    for label, golden in LOGINS.items():
        got = decoded(label)
        ok = len(got) == 1 and got[0][1] == 333 and [k for k, _ in got[0][2]] == [k for k, _ in golden] and all(
            v is None or v == g for (_, v), (_, g) in zip(golden, got[0][2]))
        check(ok and results.get(label) == 1, "%s: %r result %s" % (label, got, results.get(label)))
    for label in REFUSED:
        check(label not in writes and results.get(label) == -1,
              "%s refused: %s %s" % (label, writes.get(label), results.get(label)))

    # Combined settings: 230 resets whatever is sent; the web form sends
    # rate only for 1..30 and hue, like the others, only above 0.
    check(results.get("setwan-230") == 0, "setwan-230 returns 0: %s" % results.get("setwan-230"))
    check(all(dict(v).get("SubCmd") == "230" for _, _, v in decoded("setwan-230")), "setwan-230 sends a reset")
    check("resolution-nodev" not in writes, "no resolution request without a device")
    check(out.count("username 1 %s" % LOGIN) == 1, "the user name is the login id")
    web = [(dict(v).get("MainCmd"), dict(v).get("SubCmd")) for _, _, v in decoded("webvideo")]
    check(web == [("154", None), ("110", None), ("218", "229"), ("171", None)], "webvideo: %s" % web)
    web_all = [(dict(v).get("MainCmd"), dict(v).get("SubCmd")) for _, _, v in decoded("webvideo-all")]
    check(web_all == [("154", None), ("110", None), ("111", None), ("172", None), ("173", None), ("217", None),
                      ("168", None), ("210", None), ("218", "229"), ("169", None), ("171", None), ("170", None)],
          "webvideo-all: %s" % web_all)

    for label, golden in ANSWERS.items():
        got = answers.get(label, [])
        ok = len(got) == len(golden) and all(g.startswith(e) if e.endswith(" ") else g == e
                                            for g, e in zip(got, golden))
        check(ok, "answer %s: %s" % (label, got))
        for g in got:
            text = g.split(" ")[-1] if g.startswith("LANDEV") else g.split(" ")[2]
            if "305" in g.split(" ")[1]:
                check(text.count(";") == 13 and text.startswith("senc=0;"), "13 ';' in %s" % text)
            if "306" in g.split(" ")[1]:
                check(text.count(";") == 5, "5 ';' in %s" % text)
    email_401 = answers.get("email-wan", ["", ""])[-1].split(" ")
    check(len(email_401) == 4 and email_401[3] == "42" and dict(whole(email_401[2].encode().hex())).get("Psw")
          == "a;b=c", "401 carries the whole answer and its lParam: %s" % email_401)

    for f in failures:
        print("FAIL", f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
