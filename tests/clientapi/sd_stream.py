#!/usr/bin/env python3
"""Writes an SD record stream and the frames a reader must find in it.

    sd_stream.py STREAM FRAMES SEED

STREAM gets frames of random payloads and types with garbage (never holding
the start code) between them and a header announcing length 0; the first
frame is whole within the first 128 bytes, the last one carries the largest
allowed payload (409599 bytes). FRAMES gets one "type md5" line per frame.
"""
import hashlib
import random
import struct
import sys


def frame(rng, payload_len, ftype):
    payload = bytes(rng.getrandbits(8) for _ in range(payload_len)) if payload_len < 5000 \
        else rng.randbytes(payload_len)
    head = b"\x00\x00\x01" + bytes([rng.randrange(256)]) + struct.pack("<I", ftype) \
        + rng.randbytes(4) + struct.pack("<I", payload_len) + rng.randbytes(8)
    return head + payload, (ftype, hashlib.md5(payload).hexdigest())


def garbage(rng, n):
    # Bytes 2..255 can never form 00 00 01.
    return bytes(rng.randrange(2, 256) for _ in range(n))


def main():
    stream_path, frames_path, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rng = random.Random(seed)
    out, frames = [], []
    data, f = frame(rng, 30, 1)
    out.append(data)
    frames.append(f)
    for i in range(120):
        out.append(garbage(rng, rng.choice([0, 0, 1, 5, 40])))
        if i == 50:
            # A header announcing no payload, then plain bytes: skipped.
            out.append(b"\x00\x00\x01\x11" + b"\x22" * 8 + b"\x00" * 4 + b"\x33" * 20)
        data, f = frame(rng, rng.randrange(1, 6000), rng.choice([1, 2, 8, 66, 1026, 0x12345678]))
        out.append(data)
        frames.append(f)
    out.append(garbage(rng, 17))
    data, f = frame(rng, 409599, 9)
    out.append(data)
    frames.append(f)
    with open(stream_path, "wb") as s:
        s.write(b"".join(out))
    with open(frames_path, "w") as fr:
        for ftype, digest in frames:
            fr.write(f"{ftype} {digest}\n")


main()
