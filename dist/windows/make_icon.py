#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon (.ico), each kept as PNG, which
Windows reads from Vista on: make_icon.py OUTPUT.ico IN_16.png IN_32.png ..."""
import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", png[16:24])


def main():
    output, inputs = sys.argv[1], sys.argv[2:]
    pictures = [open(name, "rb").read() for name in inputs]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for png in pictures:
        width, height = size_of(png)
        # 256 is written as 0, as the format has one byte for it.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    with open(output, "wb") as icon:
        icon.write(header + entries + b"".join(pictures))


if __name__ == "__main__":
    main()
