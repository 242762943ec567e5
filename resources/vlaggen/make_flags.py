#!/usr/bin/env python3
"""Draws the nationality flags the program ships as small PNG files.

Each flag is 30 x 20 pixels of plain bands, written without outside
libraries. The files are named by the country's two-letter code; the person
page writes them under the nationality's own name into the office's
"Vlaggen" folder when first needed. Run again after changing a flag; the
output is committed, the build does not run this script.

    python3 resources/vlaggen/make_flags.py
"""
import os
import struct
import zlib

W, H = 30, 20

RED = (0xAE, 0x1C, 0x28)
WHITE = (0xFF, 0xFF, 0xFF)
BLUE = (0x21, 0x46, 0x8B)
BLACK = (0x00, 0x00, 0x00)
YELLOW = (0xFD, 0xDA, 0x24)
BE_RED = (0xEF, 0x33, 0x40)
GOLD = (0xFF, 0xCE, 0x00)
DE_RED = (0xDD, 0x00, 0x00)
FR_BLUE = (0x00, 0x23, 0x95)
FR_RED = (0xED, 0x29, 0x39)
IT_GREEN = (0x00, 0x92, 0x46)
IT_RED = (0xCE, 0x2B, 0x37)
AT_RED = (0xC8, 0x10, 0x2E)
LU_BLUE = (0x00, 0xA1, 0xDE)


def horizontal(*colours):
    return lambda x, y: colours[min(y * len(colours) // H, len(colours) - 1)]


def vertical(*colours):
    return lambda x, y: colours[min(x * len(colours) // W, len(colours) - 1)]


FLAGS = {
    "NL": horizontal(RED, WHITE, BLUE),
    "BE": vertical(BLACK, YELLOW, BE_RED),
    "DE": horizontal(BLACK, DE_RED, GOLD),
    "FR": vertical(FR_BLUE, WHITE, FR_RED),
    "IT": vertical(IT_GREEN, WHITE, IT_RED),
    "AT": horizontal(AT_RED, WHITE, AT_RED),
    "LU": horizontal(RED, WHITE, LU_BLUE),
}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(W)) for y in range(H))
    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for code, pixel in FLAGS.items():
        with open(os.path.join(here, code + ".png"), "wb") as out:
            out.write(png(pixel))


if __name__ == "__main__":
    main()
