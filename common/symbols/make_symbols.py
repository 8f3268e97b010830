#!/usr/bin/env python3
"""Writes the six diameter-symbol bitmaps SDIAA..SDIAN: 13 x 13 pixels, 24 bits per
pixel, uncompressed BMP, a Phi with the letter beside it, black on white.
Run once by hand when a glyph changes; the bitmaps are kept in the repository."""
import struct

PHI = [
    "...#...",
    "...#...",
    ".#####.",
    "#..#..#",
    "#..#..#",
    "#..#..#",
    "#..#..#",
    ".#####.",
    "...#...",
    "...#...",
]
LETTERS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
}
SIZE = 13


def glyph(letter):
    grid = [["."] * SIZE for _ in range(SIZE)]
    for r, row in enumerate(PHI):
        for c, ch in enumerate(row):
            grid[1 + r][c] = ch
    for r, row in enumerate(LETTERS[letter]):
        for c, ch in enumerate(row):
            grid[4 + r][8 + c] = ch
    return grid


def bmp(grid):
    row_size = (SIZE * 3 + 3) // 4 * 4
    pixels = b""
    for row in reversed(grid):  # rows bottom-up
        line = b"".join(b"\x00\x00\x00" if ch == "#" else b"\xff\xff\xff" for ch in row)
        pixels += line + b"\x00" * (row_size - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


for letter in "ABCDLN":
    with open("SDIA%s.bmp" % letter, "wb") as f:
        f.write(bmp(glyph(letter)))
