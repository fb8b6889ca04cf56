#!/usr/bin/env python3
"""Checks that the call forms call every function the client API header
declares, and that a program linked against an implementation defines each
of them itself (nothing left to another library)."""
import re
import subprocess
import sys


def declared(header):
    text = open(header, encoding="utf-8").read()
    return sorted(set(re.findall(r"^\s*(?:int|void)\s+(\w+)\s*\(", text, re.M)))


def main():
    header, forms, program = sys.argv[1:4]
    names = declared(header)
    if len(names) < 100:
        sys.exit(f"only {len(names)} functions found in {header}")
    called = open(forms, encoding="utf-8").read()
    missing = [n for n in names if not re.search(r"\b%s\b" % re.escape(n), called)]
    out = subprocess.run(["nm", "--defined-only", program], check=True,
                         capture_output=True, text=True).stdout
    defined = {line.split()[-1] for line in out.splitlines() if " T " in line}
    undefined = [n for n in names if n not in defined]
    if missing:
        print("not called by the call forms:", " ".join(missing))
    if undefined:
        print("not defined in", program + ":", " ".join(undefined))
    if missing or undefined:
        sys.exit(1)
    print(f"{len(names)} functions called and defined")


main()
