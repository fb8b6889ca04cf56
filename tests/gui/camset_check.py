#!/usr/bin/env python3
"""The camera settings dialogs over the real client API against the
simulated camera.

    camset_check.py <vy_camsim> <gui_camset_e2e>

Inside a private network namespace (only its loopback, the LAN broadcast
crossed to 127.255.255.255): the video parameter dialog's new brightness
reaches the camera and shows when the dialog opens again; the alarm e-mail
and FTP dialogs send a password holding ";" and "=", which arrives at the
camera as typed and comes back in the camera's answer; the SD card dialog's
recording settings reach it. Nothing the dialog program prints holds the
password.

Exit 77 (skipped) without a private network namespace or without ffmpeg.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "MeshRelay"))
from overlay_harness import LAN_ENV, SKIP, Process, bdecode, check, h264_clip, namespace_main, stop_all  # noqa: E402

WAIT = 60
DEVID = "CAMSET41"
PASSWORD = "p=w;d"
DESCRIBE = ("Reselution=512;sharpness=10;brightness=20;saturation=30;contrast=40;rate=25;bitrate=5;Sensitivity=3;"
            "frequency=50;hue=11;exposure=12;audioAlarm=2;ThermalAlarm=1;")


def commands(cam, code):
    out = []
    for line in cam.seen:
        parts = line.split(" ", 3)
        if len(parts) == 4 and parts[0] == "COMMAND" and parts[2] == str(code):
            out.append(bdecode(parts[3]))
    return out


def inside(camsim, program, workdir):
    clip = h264_clip(workdir)
    if clip is None:
        return SKIP
    processes = []
    try:
        cam = Process([camsim, "--video", clip, "--devid", DEVID, "--announce-ms", "1000",
                       "--describe", DESCRIBE])
        processes.append(cam)
        check(cam.wait_for(lambda l: l.startswith("READY"), WAIT) is not None, "the camera starts")
        err_path = os.path.join(workdir, "dialogs.err")
        with open(err_path, "w") as err:
            dialogs = subprocess.run([program, DEVID], stdout=subprocess.PIPE, stderr=err, text=True,
                                     timeout=6 * WAIT, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        out = dialogs.stdout.splitlines()
        printed = dialogs.stdout + open(err_path, errors="replace").read()
        check(dialogs.returncode == 0 and "DONE" in out, "the dialogs run: %s" % out[-3:])
        check("BRIGHTNESS 33" in out, "the new brightness shows on reopening: %s" % out)
        check("ALARM BACK ok" in out and "FTP BACK ok" in out, "the passwords come back as typed: %s" % out)
        check(PASSWORD not in printed, "no password in what the dialog program printed")

        def arrived(code, test, what):
            ok = cam.wait_for(lambda l: any(test(c) for c in commands(cam, code)), WAIT) is not None
            check(ok, "%s arrives at the camera: %s" % (what, [c for c in commands(cam, code)][-3:]))

        arrived(100, lambda c: c.get("MainCmd") == "171" and c.get("devParam") == "33", "the brightness")
        check(not any(c.get("MainCmd") in ("173", "172", "217", "110") for c in commands(cam, 100)),
              "only the changed parameter is sent")
        arrived(337, lambda c: c.get("MainCmd") == "236" and c.get("SubCmd") == "207" and c.get("Psw") == PASSWORD
                and c.get("smtpServer") == "smtp.x.org" and c.get("Prot") == "465", "the alarm e-mail settings")
        arrived(337, lambda c: c.get("MainCmd") == "236" and c.get("SubCmd") == "235" and c.get("Psw") == PASSWORD
                and c.get("ftpserver") == "ftp.x.org" and c.get("codeType") == "FTP", "the FTP settings")
        arrived(337, lambda c: c.get("MainCmd") == "227" and c.get("sdAudioMux") in ("0", "1"),
                "the SD recording settings")
        return 0
    finally:
        stop_all(processes)


def main():
    return namespace_main(__file__, inside, __doc__, 2, 560, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
