#!/usr/bin/python3
"""Composes gauge bitmaps the way the host draws them and saves a PNG.

usage: preview.py OUT.png SCALE BACKGROUND.bmp [OVERLAY.bmp...]

Overlays are drawn in order over the background from its top left corner;
their pure black pixels are left undrawn. SCALE enlarges by whole pixels.
"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, 'rb').read()
    if data[:2] != b'BM':
        sys.exit(f'{path}: not a .bmp file')
    offset, = struct.unpack_from('<I', data, 10)
    (_, w, h, _, bits, comp, _, _, _, used, _) = struct.unpack_from(
        '<IiiHHIIiiII', data, 14)
    if comp != 0 or bits not in (8, 24) or h <= 0:
        sys.exit(f'{path}: only bottom-up BI_RGB 8 or 24 bit images')
    palette = [tuple(data[54 + 4 * i + k] for k in (2, 1, 0))
               for i in range(used)]
    stride = (w * bits + 31) // 32 * 4
    rows = []
    for y in range(h):
        row = data[offset + (h - 1 - y) * stride:]
        if bits == 8:
            rows.append([palette[row[x]] for x in range(w)])
        else:
            rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x])
                         for x in range(w)])
    return rows


def write_png(path, rows, scale):
    raw = b''
    for row in rows:
        line = b''.join(bytes(p) * scale for p in row)
        raw += (b'\0' + line) * scale
    w, h = len(rows[0]) * scale, len(rows) * scale

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))
    png = (b'\x89PNG\r\n\x1a\n' +
           chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    open(path, 'wb').write(png)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out, scale, base = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    picture = read_bmp(base)
    for path in sys.argv[4:]:
        for y, row in enumerate(read_bmp(path)[:len(picture)]):
            for x, p in enumerate(row[:len(picture[0])]):
                if p != (0, 0, 0):
                    picture[y][x] = p
    write_png(out, picture, scale)


if __name__ == '__main__':
    main()
