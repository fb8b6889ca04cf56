#!/usr/bin/env python3
"""The account-side dialogs over the real client API against the test server.

    account_e2e_check.py <vy_wanserver> <gui_account_e2e>

Inside a private network namespace (only its loopback) the dialog program
registers a new name (0) and the same again (9), recovers a password with the
right address (0) and a wrong one (1), signs in, changes its password twice
(4 both times; the server checks the old digest, so the second proves the
first was taken over), adds a camera, adds an own camera, renames it and sets
its two passwords (103, 114, 112, 116, 115 from the server) and reboots it.
The server's received messages carry the passwords' digests, never a clear
password, and nothing the program prints holds one.

Exit 77 (skipped) without a private network namespace.
"""
import hashlib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "MeshRelay"))
from overlay_harness import LAN_ENV, bdecode, check, namespace_main, start_router, stop_all  # noqa: E402

HOST = "127.0.0.1"
MONITOR = 4001
SECRETS = {"E2E_LOGIN_PW": "Al1ce-Login-Pw", "E2E_NEW_PW": "Newbie-Pw12", "E2E_NEXT_PW1": "Next-Pw-One",
           "E2E_NEXT_PW2": "Next-Pw-Two", "E2E_ADD_PW": "AddDev-Pw6", "E2E_MANAGE_PW": "MyDev-Pw7",
           "E2E_WATCH_PW": "MyAcc-Pw8", "E2E_CMPWD": "Manage-Pw9", "E2E_CWPWD": "Access-Pw10"}


def digest(password):
    """MakeMD5Int64: the first eight MD5 bytes, big-endian, in decimal."""
    return str(int.from_bytes(hashlib.md5(password.encode("latin-1")).digest()[:8], "big"))


def requests(lines, prefix):
    """The decoded texts of the server's lines "<prefix> <peer> <text>"."""
    words = prefix.count(" ") + 1
    return [bdecode(line.split(" ", words)[words]) for line in lines if line.startswith(prefix)]


def inside(server_bin, program, workdir):
    accounts = os.path.join(workdir, "accounts")
    with open(accounts, "w") as f:
        f.write("alice %s alice@x.net\n" % SECRETS["E2E_LOGIN_PW"])
    server, _ = start_router([server_bin, "--host", HOST, "--port", "8080", "--id", "5", "--service",
                              "337:%d:RAZUVUdurod" % MONITOR, "--accounts", accounts])
    try:
        env = dict(os.environ, **SECRETS)
        run = subprocess.run([program, HOST], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             timeout=800)
        for line in run.stdout.splitlines():
            if line.startswith(("ok:", "FAIL:")):
                print("  program", line)
        check(run.returncode == 0 and run.stdout.rstrip().endswith("BYE"),
              "the dialogs get every answer (exit %d): %s" % (run.returncode, run.stderr[-2000:]))
        # The sign-off is the last request the program sends; the server may
        # print it well after the program has gone.
        check(server.wait_for(lambda l: l.startswith("PAYLOAD 100 ") and "MainCmd=Sigoff;" in l, 60) is not None,
              "the server has the program's sign-off")
        seen = server.seen
        monitor = requests(seen, "MONITOR ")
        account = requests(seen, "PAYLOAD 999 ")
        by_cmd = {}
        for r in monitor + account:
            by_cmd.setdefault(r.get("MainCmd"), []).append(r)
        changes = by_cmd.get("25", [])
        check([(c.get("OldPsw"), c.get("Psw")) for c in changes] ==
              [(digest(SECRETS["E2E_LOGIN_PW"]), digest(SECRETS["E2E_NEXT_PW1"])),
               (digest(SECRETS["E2E_NEXT_PW1"]), digest(SECRETS["E2E_NEXT_PW2"]))],
              "the two changes carry the old and new digests: %s" % changes)
        own = by_cmd.get("156", [{}])[0]
        check(own.get("devid") == "cam2" and own.get("devAlias") == "Back" and own.get("popedom") == "3"
              and own.get("Psw") == digest(SECRETS["E2E_MANAGE_PW"])
              and own.get("admindid") == digest(SECRETS["E2E_WATCH_PW"]),
              "the own camera's request carries digests: %s" % own)
        add = by_cmd.get("174", [{}])[0]
        check(add.get("devid") == "cam1" and add.get("admindid") == digest(SECRETS["E2E_ADD_PW"]),
              "the added camera's access password travels as its digest")
        check(by_cmd.get("158", [{}])[0].get("newpasswd") == digest(SECRETS["E2E_CMPWD"]),
              "the management password travels as its digest")
        access = by_cmd.get("233", [{}])[0]
        check(access.get("admindid") == digest(SECRETS["E2E_CWPWD"]) and access.get("popedom") == "3",
              "the access password travels as its digest with permission 3")
        check(by_cmd.get("108", [{}])[0].get("DEVNAME") == "Porch", "the rename names the new alias")
        check(by_cmd.get("502", [{}])[0].get("id") == "cam1", "the reboot names the camera")
        server_text = "\n".join(seen)
        printed = run.stdout + run.stderr
        leaked = [s for s in SECRETS.values() if s in server_text or s in printed]
        check(not leaked, "no clear password reaches the server or any output: %s" % leaked)
        return 0
    finally:
        stop_all([server])


def main():
    return namespace_main(__file__, inside, __doc__, 2, 870, env=LAN_ENV)


if __name__ == "__main__":
    sys.exit(main())
