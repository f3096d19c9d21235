#!/usr/bin/env python3
"""Writes the seed corpus for the BMP fuzzer: one small file of every kind the
reader knows, made from scratch. Usage: make_seeds.py OUTPUT_FOLDER"""
import os
import struct
import sys

W, H = 7, 5
PALETTE = [(0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 160, 255)]


def index(x, y, bits):
    return (x + 2 * y) % min(4, 1 << bits)


def rows(bits, top_down, pack):
    stride = (W * bits + 31) // 32 * 4
    out = b""
    for r in range(H):
        y = r if top_down else H - 1 - r
        row = pack(y)
        out += row + b"\0" * (stride - len(row))
    return out


def packed(bits):
    def pack(y):
        row = bytearray((W * bits + 7) // 8)
        for x in range(W):
            row[x * bits // 8] |= index(x, y, bits) << (8 - bits - x * bits % 8)
        return bytes(row)
    return pack


def direct(bits, masks):
    def pack(y):
        out = b""
        for x in range(W):
            r, g, b = PALETTE[index(x, y, 8)]
            if bits == 24:
                out += bytes((b, g, r))
                continue
            v = 0
            for value, mask in zip((r, g, b), masks):
                if mask:
                    shift = (mask & -mask).bit_length() - 1
                    width = bin(mask).count("1")
                    v |= (value >> (8 - width) if width <= 8 else value << (width - 8)) << shift
            out += struct.pack("<H" if bits == 16 else "<I", v)
        return out
    return pack


def bmp(bits, header=40, compression=0, top_down=False, masks=None, data=None, colours=None):
    paletted = bits <= 8
    count = colours if colours is not None else min(4, 1 << bits)
    if header == 12:
        info = struct.pack("<IHHHH", 12, W, H, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header, W, -H if top_down else H, 1, bits, compression,
                           0, 2835, 2835, count if paletted else 0, 0)
        extra = b"".join(struct.pack("<I", m) for m in (masks or []))
        if header == 40:
            info += extra
        else:
            info += extra + b"\0" * (header - 40 - len(extra))
    palette = b""
    if paletted:
        for i in range(count):
            r, g, b = PALETTE[i % 4]
            palette += bytes((b, g, r)) + (b"" if header == 12 else b"\0")
    if data is None:
        data = rows(bits, top_down, packed(bits) if paletted else direct(bits, masks or (
            (0x7C00, 0x3E0, 0x1F) if bits == 16 else (0xFF0000, 0xFF00, 0xFF))))
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


# RLE8 and RLE4 of a 7 x 5 picture: runs, literals, end of line, a jump, end.
RLE8 = bytes([3, 1, 0, 4, 2, 3, 0, 1, 0, 0,
              7, 2, 0, 0,
              0, 2, 2, 1, 0, 3, 1, 2, 3, 0, 0, 0,
              2, 3, 5, 0, 0, 1])
RLE4 = bytes([7, 0x12, 0, 0,
              0, 5, 0x01, 0x23, 0x00, 0, 2, 0x33, 0, 0,
              0, 2, 3, 1, 4, 0x21, 0, 1])

SEEDS = {
    "pal1.bmp": bmp(1),
    "pal2.bmp": bmp(2),
    "pal4.bmp": bmp(4),
    "pal4-topdown.bmp": bmp(4, top_down=True),
    "pal8.bmp": bmp(8),
    "pal8-256.bmp": bmp(8, colours=256),
    "pal8-core.bmp": bmp(8, header=12),
    "pal8-os2v2.bmp": bmp(8, header=64),
    "pal8-v4.bmp": bmp(8, header=108),
    "pal8-v5.bmp": bmp(8, header=124),
    "rle8.bmp": bmp(8, compression=1, data=RLE8),
    "rle4.bmp": bmp(4, compression=2, data=RLE4),
    "rgb16.bmp": bmp(16),
    "rgb16-565.bmp": bmp(16, compression=3, masks=(0xF800, 0x7E0, 0x1F)),
    "rgb16-v5.bmp": bmp(16, header=124, compression=3, masks=(0xF00, 0xF0, 0xF, 0xF000)),
    "rgb24.bmp": bmp(24),
    "rgb24-core.bmp": bmp(24, header=12),
    "rgb32.bmp": bmp(32),
    "rgb32-topdown.bmp": bmp(32, top_down=True),
    "rgb32-bitfields.bmp": bmp(32, compression=3, masks=(0xFF00, 0xFF0000, 0xFF000000)),
    "rgb32-alpha.bmp": bmp(32, compression=6, masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
    "rgb32-1010102.bmp": bmp(32, header=56, compression=3, masks=(0x3FF00000, 0xFFC00, 0x3FF, 0)),
}

if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "bmp")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
