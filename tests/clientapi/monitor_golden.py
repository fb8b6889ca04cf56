#!/usr/bin/env python3
"""The monitor requests and LAN chains the client writes, decoded here by a
bencode reader of our own and compared key by key, in order, with the table
below. Usage: monitor_golden.py <monitor_forms program>"""
import re
import subprocess
import sys

LOGIN = "123456$bob"
CALLID = re.compile(r"^[0-9A-Za-z_.]{14}123456\$bob[0-9a-f]{8}$")
ANY = re.compile(r".*")


def decode(data, i=0):
    """One bencode value at i: (value, next index). Dicts keep their order."""
    c = data[i:i + 1]
    if c == b"d":
        i += 1
        items = []
        while data[i:i + 1] != b"e":
            key, i = decode(data, i)
            value, i = decode(data, i)
            items.append((key, value))
        return items, i + 1
    if c == b"i":
        end = data.index(b"e", i)
        return int(data[i + 1:end]), end + 1
    colon = data.index(b":", i)
    n = int(data[i:colon])
    start = colon + 1
    if start + n > len(data):
        raise ValueError("string runs past the text")
    return data[start:start + n].decode(), start + n


def whole(hexed):
    data = bytes.fromhex(hexed)
    value, end = decode(data)
    if end != len(data):
        raise ValueError("bytes after the dictionary")
    return value


def matches(expected, got):
    if len(expected) != len(got):
        return False
    for (ek, ev), (gk, gv) in zip(expected, got):
        if ek != gk:
            return False
        if isinstance(ev, re.Pattern):
            if not isinstance(gv, str) or not ev.match(gv):
                return False
        elif ev != gv:
            return False
    return True


def encode(items):
    """Bencode of an ordered list of (key, text) pairs."""
    out = "d"
    for k, v in items:
        out += "%d:%s%d:%s" % (len(k), k, len(v), v)
    return out + "e"


# The canned invite answer: two sessions in "resInfo", one entry beyond
# "sidNum" that must not be copied, and keys the acknowledgement leaves out.
RES_INFO = encode([("sidN0", "SIDAAAAAAAAAA0"), ("devidN0", "cam1"), ("nodeN0", "3"), ("resTypeN0", "2"),
                   ("sidN1", "SIDBBBBBBBBBB1"), ("devidN1", "cam1"), ("nodeN1", "4"), ("resTypeN1", "6"),
                   ("sidN2", "SIDCCCCCCCCCC2"), ("devidN2", "cam1")])
CANNED_141 = encode([("MainCmd", "141"), ("To", "cam1"), ("id", LOGIN), ("Callid", "CALL1"),
                     ("input", "video.vbVideo.MPEG4"), ("echo", "VYPCPresent.VYPCPresent"), ("resouce", "5"),
                     ("Count", "1"), ("sidNum", "2"), ("videoinfo", "w=320"), ("authstatus", "2"),
                     ("popedom", "1"), ("resInfo", RES_INFO)])

# "sidNum" far beyond what the answer holds: at most 64 entries are copied.
MANY = [("MainCmd", "141"), ("sidNum", "100000"),
        ("resInfo", encode([("sidN%d" % i, "S%d" % i) for i in range(70)]))]
MANY_141 = encode(MANY)

EXPECTED = {
    "140-video": [("MainCmd", "140"), ("resouce", "2"), ("To", "cam1"), ("id", LOGIN), ("Flag", "5"),
                  ("Callid", CALLID), ("input", "video.vbVideo.MPEG4"), ("echo", "VYPCPresent.VYPCPresent"),
                  ("operator", "read")],
    "140-recorder": [("MainCmd", "140"), ("resouce", "2"), ("To", "dvr1"), ("id", LOGIN), ("Flag", "5"),
                     ("Callid", CALLID), ("Count", "3"), ("input", "video.vbVideo.H264_3"),
                     ("echo", "VYPCPresent.VYPCPresent"), ("operator", "read")],
    "140-other": [("MainCmd", "140"), ("resouce", "2"), ("To", "cam1"), ("id", LOGIN), ("Flag", "5"),
                  ("Callid", CALLID), ("input", "video.vbVideo."), ("echo", "VYPCPresent.VYPCPresent"),
                  ("operator", "read")],
    "140-listen": [("MainCmd", "140"), ("lParam", "3214"), ("input", "audio.vbAudio.Out"),
                   ("echo", "VYPCAudioPlay.VYPCAudioPlay"), ("id", LOGIN), ("resouce", "6"), ("Callid", CALLID),
                   ("To", "cam1")],
    "140-talk": [("MainCmd", "140"), ("lParam", "3215"), ("input", "audio.vbAudio.In"),
                 ("echo", "VYPCAudioSayPlay.VYPCAudioSayPlay"), ("id", LOGIN), ("resouce", "7"),
                 ("Callid", CALLID), ("To", "cam1")],
    "145": [("MainCmd", "145"), ("Callid", "CALL1"), ("To", "cam1"), ("id", LOGIN)],
    "142": [("MainCmd", "142"), ("SubCmd", "100"), ("To", "cam1"), ("id", LOGIN), ("Callid", "CALL1"),
            ("input", "video.vbVideo.MPEG4"), ("echo", "VYPCPresent.VYPCPresent"), ("resouce", "5"),
            ("Count", "1"), ("sidNum", "2"), ("videoinfo", "w=320"), ("resInfo", ANY)],
    "chain-video": [("id", "7"), ("ftN0", "video.vbVideo.MPEG4"), ("ftN1", "net.0"),
                    ("ftN2", "VYPCPresent.VYPCPresent"), ("opN2", "SID00000000001"), ("Callid", "CALLID"),
                    ("sidN", "SID00000000001")],
    "chain-recorder": [("id", "7"), ("ftN0", "video.vbVideo.H264_3"), ("opN0", "3"), ("ftN1", "net.0"),
                       ("ftN2", "VYPCPresent.VYPCPresent"), ("opN2", "SID00000000001"), ("Callid", "CALLID"),
                       ("sidN", "SID00000000001")],
    "chain-listen": [("ftN0", "audio.vbAudio.Out"), ("ftN1", "net.0"), ("ftN2", "VYPCAudioPlay.VYPCAudioPlay"),
                     ("opN2", "SID00000000001"), ("id", "7")],
    "chain-talk": [("ftN0", "VYPCAudioSayPlay.VYPCAudioSayPlay"), ("ftN1", "net.0"),
                   ("ftN2", "audio.vbAudio.In"), ("opN2", "SID00000000001"), ("To", "7")],
}
RES_INFO_COPIED = [("sidN0", "SIDAAAAAAAAAA0"), ("devidN0", "cam1"), ("nodeN0", "3"), ("resTypeN0", "2"),
                   ("sidN1", "SIDBBBBBBBBBB1"), ("devidN1", "cam1"), ("nodeN1", "4"), ("resTypeN1", "6")]
EXACT = {
    "101": b"d7:MainCmd3:1012:id10:123456$bobe",
    "104": b"d7:MainCmd3:1048:parendid1:14:Flag1:12:id10:123456$bobe",
}
# Refused before anything is sent.
REFUSED = ["140-listen-nodev", "140-nobuffer", "145-nocall"]


def main():
    out = subprocess.run([sys.argv[1], CANNED_141.encode().hex(), MANY_141.encode().hex()], stdout=subprocess.PIPE, timeout=300,
                         check=True).stdout.decode()
    lines = {}
    for line in out.splitlines():
        label, _, rest = line.partition(" ")
        lines.setdefault(label, []).append(rest)
    failures = []

    def check(cond, what):
        if not cond:
            failures.append(what)

    check(lines.get("before-login") == ["-1"], "a request before the login answer is refused")
    for label, golden in EXACT.items():
        check(lines.get(label) == [golden.hex()], "%s: %s" % (label, lines.get(label)))
    for label, golden in EXPECTED.items():
        got = lines.get(label, [])
        try:
            value = whole(got[0]) if len(got) == 1 else None
        except (ValueError, IndexError) as e:
            value = None
            failures.append("%s: %s" % (label, e))
        check(value is not None and matches(golden, value), "%s: %r" % (label, value))
        if label == "142" and value:
            res = dict(value).get("resInfo", "")
            check(matches(RES_INFO_COPIED, whole(res.encode().hex())), "142 resInfo: %r" % res)
    try:
        more = dict(whole(lines.get("142-more", [""])[0]))
        check(more.get("sidNum") == "100000" and
              whole(more["resInfo"].encode().hex()) == [("sidN%d" % i, "S%d" % i) for i in range(64)],
              "142 copies at most 64 entries: %r" % more)
    except (ValueError, KeyError) as e:
        failures.append("142-more: %s" % e)
    for label in REFUSED:
        check(lines.get(label) == ["none -1"], "%s: %s" % (label, lines.get(label)))
    callids = lines.get("callid", [])
    check(len(callids) == 2 and all(CALLID.match(c) for c in callids), "call ids: %s" % callids)
    check(lines.get("permissions") == ["0"], "the video invite resets the control permission")
    check(lines.get("lan-refused") == ["-1 -1 -1 -1 -1"], "LAN refusals: %s" % lines.get("lan-refused"))
    for f in failures:
        print("FAIL", f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
