#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the 16 x 16 button images of the upgrade windows (PNG content under the .bmp names the
windows ask for): upgrade.bmp (a green arrow up), stopping.bmp (a red stop sign) and adding.bmp
(a page with a plus). Run from the repository's root to renew data/images/imgbutton."""
import struct
import zlib

SIZE = 16


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def upgrade():
    img = canvas()
    green, edge = (40, 160, 60, 255), (20, 100, 35, 255)
    for y in range(2, 9):  # the head: a triangle widening downwards
        half = y - 2
        for x in range(7 - half, 9 + half):
            img[y][x] = edge if x in (7 - half, 8 + half) or y == 8 else green
    for y in range(9, 15):  # the shaft
        for x in range(5, 11):
            img[y][x] = edge if x in (5, 10) or y == 14 else green
    return img


def stopping():
    img = canvas()
    red, edge, white = (210, 40, 40, 255), (130, 20, 20, 255), (255, 255, 255, 255)
    for y in range(1, 15):
        for x in range(1, 15):
            dx, dy = abs(x - 7.5), abs(y - 7.5)
            if dx + dy <= 9.5:  # an octagon: a square with its corners cut
                img[y][x] = edge if (dx > 5.5 or dy > 5.5 or dx + dy > 8.5) else red
    for y in range(7, 9):
        for x in range(4, 12):
            img[y][x] = white
    return img


def adding():
    img = canvas()
    paper, line, plus = (250, 250, 245, 255), (110, 110, 120, 255), (30, 110, 200, 255)
    for y in range(1, 15):
        for x in range(2, 12):
            img[y][x] = line if x in (2, 11) or y in (1, 14) else paper
    for x in range(4, 10):
        for y in (4, 6, 8):
            img[y][x] = (180, 180, 190, 255)
    for y in range(8, 16):
        for x in range(11, 13):
            img[y][x] = plus
    for x in range(8, 16):
        for y in range(11, 13):
            img[y][x] = plus
    return img


if __name__ == "__main__":
    for name, draw in (("upgrade.bmp", upgrade), ("stopping.bmp", stopping), ("adding.bmp", adding)):
        with open("data/images/imgbutton/" + name, "wb") as out:
            out.write(png(draw()))
