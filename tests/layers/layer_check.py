#!/usr/bin/env python3
"""Fails when a folder of the libraries includes a header of a folder above
it in their order.

    layer_check.py ROOT LAYER...      check the tree at ROOT
    layer_check.py --self-test DIR LAYER...
                                      check the fixture at DIR, which must
                                      show exactly the violations it lists

LAYER is a folder under ROOT, lowest first. A header of a layer is included
by its path from the layer's include root: "Utils/VYLog.h", and for a layer
under include/ without that prefix ("netfactory/VYNetBase.h"). Folders that
are no layer (tests, tools, bench) are not checked.
"""
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
# The fixture names what it must report: "// expect: violation".
EXPECT = re.compile(r"//\s*expect:\s*violation")


def include_prefix(layer):
    """The first path part by which the layer's headers are included."""
    parts = layer.split("/")
    return parts[1] if parts[0] == "include" and len(parts) > 1 else parts[0]


def sources(root, layer):
    top = os.path.join(root, layer)
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.join(folder, name)


def violations(root, layers):
    """(file, line number, included path, its layer) for every include of a
    header of a higher layer."""
    rank = {include_prefix(layer): i for i, layer in enumerate(layers)}
    found = []
    for own, layer in enumerate(layers):
        for path in sources(root, layer):
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = included_layer(root, layers, rank, path, match.group(1))
                    if target > own:
                        found.append((os.path.relpath(path, root), number, match.group(1), layers[target]))
    return found


def included_layer(root, layers, rank, path, header):
    """The rank of the layer a header belongs to, -1 for none: by its first
    path part, or for a path that climbs out of its folder ("../"), by the
    folder it lands in."""
    if header.startswith("../"):
        landed = os.path.relpath(os.path.normpath(os.path.join(os.path.dirname(path), header)), root)
        for i, layer in sorted(enumerate(layers), key=lambda entry: -len(entry[1])):
            if landed.startswith(layer + "/"):
                return i
        return -1
    if "/" not in header:
        return -1
    return rank.get(header.split("/")[0], -1)


def expected(root, layers):
    marks = []
    for layer in layers:
        for path in sources(root, layer):
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    if EXPECT.search(line):
                        marks.append((os.path.relpath(path, root), number))
    return marks


def main(argv):
    self_test = len(argv) > 1 and argv[1] == "--self-test"
    if self_test:
        argv = argv[1:]
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, layers = argv[1], argv[2:]
    missing = [layer for layer in layers if not os.path.isdir(os.path.join(root, layer))]
    if missing:
        print("no such folder: " + ", ".join(missing), file=sys.stderr)
        return 2
    found = violations(root, layers)
    for path, number, header, layer in found:
        print(f"{path}:{number}: includes {header}, a header of {layer}, which stands above it")
    if not self_test:
        return 1 if found else 0
    want = sorted(expected(root, layers))
    got = sorted((path, number) for path, number, _, _ in found)
    if not want:
        print("the fixture marks no violation", file=sys.stderr)
        return 1
    if got != want:
        print(f"expected the violations at {want}, found {got}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
