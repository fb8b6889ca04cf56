#!/usr/bin/env python3
"""Prints x y width height of the largest magenta frame in a binary PPM; exit 1 without one."""
import sys


def main(path):
    data = open(path, 'rb').read()
    parts = data.split(maxsplit=4)
    if parts[0] != b'P6':
        return 1
    w, h = int(parts[1]), int(parts[2])
    pix = parts[4][-w * h * 3:]
    rows, cols = [], []
    for y in range(0, h):
        row = pix[y * w * 3:(y + 1) * w * 3]
        n = 0
        first = -1
        for x in range(0, w):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            if r > 200 and g < 60 and b > 200:
                n += 1
                if first < 0:
                    first = x
        if n > 0:
            rows.append((y, n))
    if not rows:
        return 1
    # The frame's top and bottom edges are long magenta runs.
    longest = max(n for _, n in rows)
    if longest < 32:
        return 1
    edges = [y for y, n in rows if n >= longest * 0.8]
    top, bottom = min(edges), max(edges)
    row = pix[top * w * 3:(top + 1) * w * 3]
    xs = [x for x in range(w) if row[3 * x] > 200 and row[3 * x + 1] < 60 and row[3 * x + 2] > 200]
    left, right = min(xs), max(xs)
    if bottom - top < 32:
        return 1
    print(left, top, right - left + 1, bottom - top + 1)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
