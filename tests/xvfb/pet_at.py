#!/usr/bin/python3
"""Where the pet stands in a picture of the main window: reads the window as xwd writes it (-silent,
ZPixmap, 24 or 32 bits a pixel) on standard input, and prints the leftmost column of the band
TOP..TOP+HEIGHT, between columns FROM and TO, whose pixels are not the band's own background (its
most common colour). Prints nothing when the band holds only background.

    xwd -id WINDOW -silent | pet_at.py TOP HEIGHT FROM TO
"""
import collections
import struct
import sys


def main():
    top, height, left, right = (int(a) for a in sys.argv[1:5])
    data = sys.stdin.buffer.read()
    header = struct.unpack(">25I", data[:100])
    header_size, pixmap_format, width, rows = header[0], header[2], header[4], header[5]
    bits_per_pixel, bytes_per_line, colours = header[11], header[12], header[19]
    byte_order = header[7]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        sys.exit("pet_at: not a ZPixmap of 24 or 32 bits a pixel")
    pixels = header_size + colours * 12
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def at(x, y):
        start = pixels + y * bytes_per_line + x * step
        return int.from_bytes(data[start:start + 3], order)

    band = [(x, y) for y in range(max(top, 0), min(top + height, rows))
            for x in range(max(left, 0), min(right, width))]
    if not band:
        return
    background = collections.Counter(at(x, y) for x, y in band).most_common(1)[0][0]
    columns = [x for x, y in band if at(x, y) != background]
    if columns:
        print(min(columns))


main()
