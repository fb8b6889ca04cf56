#!/usr/bin/env python3
"""The camera contract of e2e_harness.py against the journeys: every line a
journey sends a camera is one of its standard input's controls, every line
it waits for is one of its standard output's lines (a word in <angle
brackets> stands for any), and every line the contract lists is one the
journeys use. A wait for a line that never comes fails naming that line.

    contract_check.py
"""
import ast
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import e2e_harness  # noqa: E402
from e2e_harness import Failed, Process  # noqa: E402

WORD = re.compile(r"<[^>]*>|\S+")


def contract():
    """The controls (words) and output lines (word lists) the harness's docstring lists."""
    controls, lines, section = set(), [], None
    for text in e2e_harness.__doc__.splitlines():
        if text.startswith("  Standard input"):
            section = controls
        elif text.startswith("  Standard output"):
            section = lines
        elif not text.startswith("    "):
            section = None
        elif section is not None and text[4] != " ":
            entry = re.split(r"\s{2,}", text.strip())[0]
            if section is controls:
                controls.add(entry)
            else:
                lines.append(WORD.findall(entry))
    return controls, lines


def literal(node):
    """The line a call names: a string, a formatted one (its values as
    <value>), or a tuple of them; None for anything else."""
    if isinstance(node, ast.Constant) and isinstance(node.value, str):
        return [node.value]
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Mod) and isinstance(node.left, ast.Constant):
        return [re.sub(r"%[sdr]", "<value>", node.left.value)]
    if isinstance(node, ast.Tuple):
        parts = [literal(e) for e in node.elts]
        return None if None in parts else [p for part in parts for p in part]
    return None


def placeholder(word):
    return word.startswith("<") and word.endswith(">")


def listed(line, lines):
    want = WORD.findall(line)
    return any(len(want) <= len(entry) and
               all(w == e or placeholder(w) or placeholder(e) for w, e in zip(want, entry)) for entry in lines)


def uses(paths):
    """(file:line, method, its first argument) of every send, wait_for and
    expect on a process other than the test server's, outside the class
    that defines them."""
    found = []
    for path in paths:
        with open(path) as f:
            tree = ast.parse(f.read(), path)
        inner = {id(n) for c in ast.walk(tree) if isinstance(c, ast.ClassDef) and c.name == "Process"
                 for n in ast.walk(c)}
        for node in ast.walk(tree):
            if (isinstance(node, ast.Call) and id(node) not in inner and isinstance(node.func, ast.Attribute)
                    and node.args and node.func.attr in ("send", "wait_for", "expect")
                    and "server" not in ast.unparse(node.func.value)):
                found.append(("%s:%d" % (os.path.basename(path), node.lineno), node.func.attr, node.args[0]))
    return found


def strings(paths):
    """Every string constant of the files but their docstrings' text."""
    out = []
    for path in paths:
        with open(path) as f:
            tree = ast.parse(f.read(), path)
        docs = {id(n.body[0].value) for n in ast.walk(tree)
                if isinstance(n, (ast.Module, ast.FunctionDef, ast.ClassDef)) and n.body and
                isinstance(n.body[0], ast.Expr) and isinstance(n.body[0].value, ast.Constant)}
        out += [n.value for n in ast.walk(tree) if isinstance(n, ast.Constant) and isinstance(n.value, str) and
                id(n) not in docs]
    return out


def main():
    paths = sorted(glob.glob(os.path.join(HERE, "*.py")))
    paths = [p for p in paths if os.path.basename(p) != os.path.basename(__file__)]
    controls, lines = contract()
    bad = []
    if not controls or len(lines) < 10:
        bad.append("the docstring's contract reads as %d controls and %d lines" % (len(controls), len(lines)))
    waits = sends = 0
    for where, method, arg in uses(paths):
        names = literal(arg)
        if names is None:
            bad.append("%s: %s names no line of its own (%s)" % (where, method, ast.unparse(arg)))
            continue
        for name in names:
            if method == "send":
                sends += 1
                if name not in controls:
                    bad.append("%s: sends %r, which the contract does not list" % (where, name))
            else:
                waits += 1
                if not listed(name, lines):
                    bad.append("%s: waits for %r, which the contract does not list" % (where, name))
    # The list holds no more than the journeys use.
    used = strings(paths)
    for entry in lines:
        head = " ".join(w for w in entry[:2] if not placeholder(w))
        if not any(s.startswith(head) for s in used):
            bad.append("the contract lists %r, which no journey reads" % " ".join(entry))
    for control in controls:
        if control not in used:
            bad.append("the contract lists the control %r, which no journey sends" % control)
    print("%d sends and %d waits checked against %d controls and %d lines" % (sends, waits, len(controls), len(lines)))

    # A wait for a line that never comes names it.
    camera = Process(["printf", "READY 3 4\\nMAILFTP SET 207\\n"], stdin=False, name="camera")
    if camera.wait_for("READY <frames> <units>", 60) != "READY 3 4":
        bad.append("wait_for misses the ready line")
    for line, words in (("SILENT", ['"SILENT"', 'none of its lines starts with "SILENT"']),
                        ("MAILFTP SILENT 207", ['"MAILFTP SILENT 207"']),
                        (("NETCHANGED", "IGNORED"), ['"NETCHANGED" or "IGNORED"'])):
        try:
            camera.expect(line, "camera stays silent", 60)
            bad.append("expect took a line that never came: %r" % (line,))
        except Failed as failure:
            if not all(w in str(failure) for w in words):
                bad.append("the failure does not name the line %r: %s" % (line, failure))
            print("failure for %r: %s" % (line, failure))
    camera.stop()

    for b in bad:
        print("FAIL:", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
