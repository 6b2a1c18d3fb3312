#!/usr/bin/python3
"""Writes the tiny gauge's bitmaps (DIBs with a 40-byte header) and tiny.rc.

100: background, 24 bits, 40 x 30, solid blue (0, 0, 200).
200: icon image 0, 8 bits, black but a red square at x 5..14, y 5..14.
201: icon image 1, 8 bits, black but a green square at the same place.
300: needle, 8 bits, 12 x 3, white, turning point (2, 1).
400: 32 bits per pixel, which the host does not draw.
"""
import struct
import sys


def dib(width, height, bits, rows, palette=()):
    stride = (width * bits // 8 + 3) & ~3
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0,
                         stride * height, 2835, 2835, len(palette), 0)
    data = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    for row in reversed(rows):  # bottom-up
        data += bytes(row).ljust(stride, b'\0')
    return header + data


def square(colour_index):
    return [[colour_index if 5 <= x < 15 and 5 <= y < 15 else 0
             for x in range(40)] for y in range(30)]


PALETTE = [(0, 0, 0), (220, 30, 30), (30, 220, 30), (255, 255, 255)]
BITMAPS = {
    0x100: dib(40, 30, 24, [[0 if i % 3 else 200 for i in range(120)]
                            for _ in range(30)]),
    0x200: dib(40, 30, 8, square(1), PALETTE),
    0x201: dib(40, 30, 8, square(2), PALETTE),
    0x300: dib(12, 3, 8, [[3] * 12] * 3, PALETTE),
    0x400: dib(4, 4, 32, [[9] * 16] * 4),
}

out = sys.argv[1]
with open(f'{out}/tiny.rc', 'w') as rc:
    rc.write('LANGUAGE 0x409, 0x1\n')
    for id, data in BITMAPS.items():
        # BITMAP resources hold the DIB; windres wants a .bmp file.
        path = f'{out}/{id:x}.bmp'
        size = 14 + len(data)
        with open(path, 'wb') as f:
            palette = data[40:40 + 4 * struct.unpack_from('<I', data, 32)[0]]
            f.write(struct.pack('<2sIHHI', b'BM', size, 0, 0,
                                14 + 40 + len(palette)) + data)
        rc.write(f'0x{id:x} BITMAP "{path}"\n')
