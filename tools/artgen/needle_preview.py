#!/usr/bin/python3
"""Shows a needle turned to each of its calibration points, side by side.

usage: needle_preview.py OUT.png SCALE BACKGROUND.bmp NEEDLE.bmp
                         PIVOT_X,PIVOT_Y AT_X,AT_Y POINT_X,POINT_Y...

The needle bitmap points along +x; its pixel PIVOT lies on the background's
pixel AT, and it is turned about it to point at each POINT in turn, one
picture per point, the way the host draws a needle: pixel centres turned
back into the needle, nearest pixel, pure black left undrawn.
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from preview import read_bmp, write_png  # noqa: E402


def pair(text):
    try:
        x, y = text.split(',')
        return int(x), int(y)
    except ValueError:
        sys.exit(f'not a pixel X,Y: {text!r}')


def load(path):
    try:
        return read_bmp(path)
    except OSError as e:
        sys.exit(f'{path}: {e.strerror}')
    except (IndexError, struct.error):
        sys.exit(f'{path}: truncated bitmap')


def turned(picture, needle, pivot, at, point):
    out = [row[:] for row in picture]
    angle = math.atan2(point[1] - at[1], point[0] - at[0])
    c, s = math.cos(angle), math.sin(angle)
    h, w = len(needle), len(needle[0])
    for y in range(len(out)):
        for x in range(len(out[0])):
            dx, dy = x - at[0], y - at[1]
            sx = math.floor(pivot[0] + 0.5 + c * dx + s * dy)
            sy = math.floor(pivot[1] + 0.5 - s * dx + c * dy)
            if 0 <= sx < w and 0 <= sy < h and needle[sy][sx] != (0, 0, 0):
                out[y][x] = needle[sy][sx]
    return out


def main():
    if len(sys.argv) < 8:
        sys.exit(__doc__)
    out, scale = sys.argv[1], sys.argv[2]
    if not scale.isdigit() or int(scale) < 1:
        sys.exit(f'SCALE must be a whole number from 1: {scale!r}')
    background, needle = load(sys.argv[3]), load(sys.argv[4])
    pivot, at = pair(sys.argv[5]), pair(sys.argv[6])
    frames = [turned(background, needle, pivot, at, pair(p))
              for p in sys.argv[7:]]
    gap = [(255, 255, 255)] * 4
    rows = [sum((f[y] + gap for f in frames), [])[:-4]
            for y in range(len(background))]
    write_png(out, rows, int(scale))


if __name__ == '__main__':
    main()
