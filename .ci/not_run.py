#!/usr/bin/env python3
"""Fails when ctest's JUnit report lists a test that did not run, other than
the registrations disabled on purpose.

    not_run.py DISABLED_LIST JUNIT_XML...

A report that is missing counts as a failure: its ctest did not run."""
import sys
import xml.etree.ElementTree as ElementTree


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    with open(sys.argv[1]) as listing:
        allowed = {line.strip() for line in listing if line.strip() and not line.startswith("#")}
    bad = []
    for report in sys.argv[2:]:
        try:
            cases = ElementTree.parse(report).getroot().iter("testcase")
        except (OSError, ElementTree.ParseError) as error:
            bad.append("%s: no report (%s)" % (report, error))
            continue
        for case in cases:
            name, status = case.get("name"), case.get("status")
            if status == "disabled" and name in allowed:
                continue
            if status not in ("run", "fail"):
                skipped = case.find("skipped")
                why = skipped.get("message") if skipped is not None else (case.findtext("system-out") or "")
                bad.append("%s: %s (%s)" % (name, status, why.strip()))
    for line in bad:
        print("NOT RUN:", line)
    if bad:
        print("FAIL: every test must run; only those listed in %s may be disabled" % sys.argv[1])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
