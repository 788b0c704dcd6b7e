#!/usr/bin/env python3
"""Prints the percentage of pixels that differ between two dumps of one Xvfb screen."""

import struct
import sys


def pixels(path):
    with open(path, "rb") as file:
        dump = file.read()
    width, height = struct.unpack_from(">II", dump, 16)
    return memoryview(dump[-width * height * 4 :]).cast("I")[::17]


before, after = pixels(sys.argv[1]), pixels(sys.argv[2])
print(100 * sum((a ^ b) & 0xFFFFFF != 0 for a, b in zip(before, after)) // len(before))
