#!/usr/bin/python3
"""Make the sample plot files laid beside the program (data/samples/).

floorplan.plt  an A3 HP-GL/2 floor plan: frame, title block, walls, doors,
               columns, grid axes, a dimension line, hatching and labels.
detail.tif     a 600 x 400 bilevel TIFF 6.0 at 400 dpi (PackBits): a flange
               detail with bolt holes, centre lines, a hatched section and a
               caption.

Standard library only and deterministic: the same bytes on every run, so the
files can be kept under version control and checked by the tests.

Usage: make_samples.py [OUTPUT_DIR]   (default: data/samples of this tree)
"""

import math
import os
import struct
import sys

# ---------------------------------------------------------------- HP-GL/2

PLU_PER_MM = 40  # HP-GL/2 plotter units


def mm(v):
    return int(round(v * PLU_PER_MM))


class Plot:
    """Collects HP-GL/2 instructions; coordinates are given in millimetres."""

    def __init__(self):
        self.cmds = []

    def add(self, text):
        self.cmds.append(text)

    def pen(self, n):
        self.add("SP%d;" % n)

    def line_type(self, kind=None, length=None):
        # LT; restores solid lines, LTn,len; selects a pattern of len % of
        # the diagonal of P1/P2.
        self.add("LT;" if kind is None else "LT%d,%g;" % (kind, length))

    def polyline(self, pts, closed=False):
        if closed:
            pts = list(pts) + [pts[0]]
        x, y = pts[0]
        body = ",".join("%d,%d" % (mm(px), mm(py)) for px, py in pts[1:])
        self.add("PU%d,%d;PD%s;" % (mm(x), mm(y), body))

    def line(self, x1, y1, x2, y2):
        self.polyline([(x1, y1), (x2, y2)])

    def rect(self, x1, y1, x2, y2):
        self.add("PU%d,%d;EA%d,%d;" % (mm(x1), mm(y1), mm(x2), mm(y2)))

    def fill_rect(self, x1, y1, x2, y2):
        self.add("PU%d,%d;RA%d,%d;" % (mm(x1), mm(y1), mm(x2), mm(y2)))

    def circle(self, x, y, r):
        self.add("PU%d,%d;CI%d;" % (mm(x), mm(y), mm(r)))

    def arc(self, cx, cy, start_x, start_y, sweep):
        # Arc about (cx, cy) starting at (start_x, start_y), sweep in degrees.
        self.add("PU%d,%d;PD;AA%d,%d,%d;PU;" % (mm(start_x), mm(start_y),
                                               mm(cx), mm(cy), sweep))

    def label(self, x, y, text, origin=1):
        self.add("PU%d,%d;LO%d;LB%s*;" % (mm(x), mm(y), origin, text))

    def text(self):
        # One instruction group per line keeps the file readable in an editor;
        # the file ends right after the final PG;.
        return "\n".join(self.cmds)


def door(p, hx, hy, width, direction, swing):
    """A door leaf hinged at (hx, hy): the open leaf and its swing arc.

    direction: angle of the closed leaf along the wall (degrees);
    swing: +90 or -90, the side the door opens to.
    """
    a = math.radians(direction)
    b = math.radians(direction + swing)
    cx, cy = hx + width * math.cos(a), hy + width * math.sin(a)
    ox, oy = hx + width * math.cos(b), hy + width * math.sin(b)
    p.line(hx, hy, round(ox, 2), round(oy, 2))
    p.arc(hx, hy, round(cx, 2), round(cy, 2), swing)


def make_floorplan():
    p = Plot()
    p.add("IN;")
    p.add("PS%d,%d;" % (mm(420), mm(297)))  # A3 landscape
    p.add("NP8;")
    p.add("WU0;PW0.50,1;PW0.25,2;PW0.70,3;PW0.18,4;PW0.35,5;PW0.13,6;")
    p.add("LA1,4,2,4;")  # round ends, round joins
    p.add("DT*,1;")      # label terminator "*", not printed
    p.add("SI0.25,0.35;")

    # Drawing frame and title block.
    p.pen(1)
    p.rect(10, 10, 410, 287)
    p.rect(300, 10, 410, 50)
    p.line(300, 30, 410, 30)
    p.line(300, 20, 410, 20)
    p.line(360, 10, 360, 20)
    p.pen(5)
    p.add("SI0.35,0.5;")
    p.label(305, 37, "FLOOR PLAN - LEVEL 1")
    p.add("SI0.2,0.28;")
    p.label(305, 24, "OFFICE WING, GRID A-D / 1-4")
    p.label(305, 13, "SCALE 1:100")
    p.label(365, 13, "SHEET 1/1")

    # Building outline at 1:100: 25 m x 19 m, origin at (40, 70) mm.
    x0, y0, x1, y1 = 40, 70, 290, 260
    t = 3  # wall thickness on paper (0.3 m)
    p.pen(3)
    p.rect(x0, y0, x1, y1)
    p.rect(x0 + t, y0 + t, x1 - t, y1 - t)

    # Interior walls: a corridor along the long side and rooms either side.
    p.pen(1)
    cy0, cy1 = 150, 170  # corridor between y = 150 and y = 170
    # Corridor walls with door gaps (gap x positions on the lower wall).
    gaps_low = [(70, 80), (145, 155), (220, 230)]
    gaps_up = [(95, 105), (180, 190), (255, 265)]
    for y, gaps in ((cy0, gaps_low), (cy1, gaps_up)):
        x = x0 + t
        for g0, g1 in gaps:
            p.line(x, y, g0, y)
            x = g1
        p.line(x, y, x1 - t, y)
    # Room partitions.
    for x in (115, 190):
        p.line(x, y0 + t, x, cy0)
    for x in (140, 225):
        p.line(x, cy1, x, y1 - t)

    # Doors.
    p.pen(2)
    for g0, _ in gaps_low:
        door(p, g0, cy0, 10, 0, -90)
    for g0, _ in gaps_up:
        door(p, g0, cy1, 10, 0, 90)
    door(p, x0 + t, 155, 12, 90, -90)  # corridor end door

    # Windows: double lines in the outer wall.
    p.pen(4)
    for wx in range(55, 280, 30):
        p.line(wx, y0 + 1, wx + 15, y0 + 1)
        p.line(wx, y0 + 2, wx + 15, y0 + 2)
        p.line(wx, y1 - 1, wx + 15, y1 - 1)
        p.line(wx, y1 - 2, wx + 15, y1 - 2)

    # Structural grid: dash-dot axes with bubbles, columns at the crossings.
    axes_x = [("A", 40), ("B", 123), ("C", 207), ("D", 290)]
    axes_y = [("1", 70), ("2", 133), ("3", 197), ("4", 260)]
    p.pen(4)
    p.line_type(4, 1)
    for _, x in axes_x:
        p.line(x, 62, x, 268)
    for _, y in axes_y:
        p.line(32, y, 298, y)
    p.line_type()
    for name, x in axes_x:
        p.circle(x, 273, 5)
        p.label(x, 273, name, 5)
    for name, y in axes_y:
        p.circle(27, y, 5)
        p.label(27, y, name, 5)
    p.pen(1)
    for _, x in axes_x:
        for _, y in axes_y:
            p.circle(x, y, 1.5)

    # Stair in the east room: treads and the walking line.
    p.pen(2)
    p.rect(240, 180, 270, 250)
    for i in range(1, 14):
        y = 180 + i * 5
        p.line(240, y, 270, y)
    p.polyline([(255, 183), (255, 245), (252, 240), (255, 245), (258, 240)])

    # Meeting table with chairs.
    p.rect(60, 190, 110, 215)
    for i in range(5):
        cx = 65 + i * 10
        p.circle(cx, 186, 3)
        p.circle(cx, 219, 3)

    # Service shaft, hatched.
    p.pen(6)
    p.add("FT3,%d,45;" % mm(1.5))  # spacing in plotter units
    p.fill_rect(195, 80, 210, 95)
    p.add("FT1;")
    p.pen(1)
    p.rect(195, 80, 210, 95)

    # Overall dimension along the south side.
    p.pen(4)
    p.line(x0, 55, x1, 55)
    for x in (x0, x1):
        p.line(x, 52, x, 65)
        p.line(x - 1.5, 53.5, x + 1.5, 56.5)  # tick
    p.add("SI0.2,0.28;")
    p.label((x0 + x1) / 2, 57, "25000", 4)

    # Room names.
    p.pen(5)
    p.add("SI0.3,0.42;")
    rooms = [
        (77, 110, "OFFICE 101"), (152, 110, "OFFICE 102"), (243, 110, "OPEN PLAN"),
        (90, 235, "MEETING"), (182, 215, "OFFICE 103"), (165, 160, "CORRIDOR"),
    ]
    for x, y, name in rooms:
        p.label(x, y, name, 5)

    p.add("PU;SP0;")
    p.add("PG;")
    return p.text().encode("ascii")


# ---------------------------------------------------------------- TIFF

WIDTH, HEIGHT, DPI = 600, 400, 400
ROWS_PER_STRIP = 64

# A 5 x 7 font for the caption, one string per row, "#" is ink.
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    ":": ["     ", "  #  ", "  #  ", "     ", "  #  ", "  #  ", "     "],
    " ": ["     "] * 7,
}


class Bitmap:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [bytearray(w) for _ in range(h)]

    def set(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = 1

    def dot(self, x, y, r):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    self.set(x + dx, y + dy)

    def line(self, x0, y0, x1, y1, thick=1, dash=None):
        """Line from (x0, y0) to (x1, y1); dash is a list of on/off lengths."""
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        pattern = []
        for i, length in enumerate(dash or [n + 1]):
            pattern += [i % 2 == 0] * length
        for i in range(n + 1):
            if not pattern[i % len(pattern)]:
                continue
            x = x0 + (x1 - x0) * i // n
            y = y0 + (y1 - y0) * i // n
            if thick <= 1:
                self.set(x, y)
            else:
                self.dot(x, y, thick // 2)

    def rect(self, x0, y0, x1, y1, thick=1):
        for a, b, c, d in ((x0, y0, x1, y0), (x1, y0, x1, y1),
                           (x1, y1, x0, y1), (x0, y1, x0, y0)):
            self.line(a, b, c, d, thick)

    def circle(self, cx, cy, r, thick=1):
        # Ring between r - thick/2 and r + thick/2, scanned pixel by pixel.
        lo, hi = (r - thick / 2.0) ** 2, (r + thick / 2.0) ** 2
        for y in range(cy - r - thick, cy + r + thick + 1):
            for x in range(cx - r - thick, cx + r + thick + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if lo <= d <= hi:
                    self.set(x, y)

    def hatch(self, x0, y0, x1, y1, spacing):
        # 45 degree lines clipped to the rectangle.
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if (x + y) % spacing == 0:
                    self.set(x, y)

    def text(self, x, y, s, scale):
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, c in enumerate(bits):
                    if c == "#":
                        for dy in range(scale):
                            for dx in range(scale):
                                self.set(x + col * scale + dx, y + row * scale + dy)
            x += 6 * scale

    def row_bytes(self, y):
        out = bytearray((self.w + 7) // 8)
        for x, v in enumerate(self.px[y]):
            if v:
                out[x >> 3] |= 0x80 >> (x & 7)
        return bytes(out)


def draw_detail():
    b = Bitmap(WIDTH, HEIGHT)
    b.rect(4, 4, WIDTH - 5, HEIGHT - 5, 3)

    # Front view of the flange.
    cx, cy = 170, 180
    b.circle(cx, cy, 130, 3)
    b.circle(cx, cy, 45, 3)
    b.circle(cx, cy, 95, 1)  # pitch circle, thin
    for k in range(6):
        a = math.radians(30 + 60 * k)
        hx = cx + int(round(95 * math.cos(a)))
        hy = cy + int(round(95 * math.sin(a)))
        b.circle(hx, hy, 12, 3)
    # Centre lines, long dash / short dash.
    dash = [18, 4, 4, 4]
    b.line(cx - 150, cy, cx + 150, cy, 1, dash)
    b.line(cx, cy - 150, cx, cy + 150, 1, dash)

    # Section view: the flange plate and its hub, hatched where cut.
    sx0, sx1 = 380, 420  # plate
    hx0, hx1 = 420, 470  # hub
    top, bottom = cy - 130, cy + 130
    hub_top, hub_bot = cy - 70, cy + 70
    bore_top, bore_bot = cy - 45, cy + 45
    b.hatch(sx0, top, sx1, bore_top, 10)
    b.hatch(sx0, bore_bot, sx1, bottom, 10)
    b.hatch(hx0, hub_top, hx1, bore_top, 10)
    b.hatch(hx0, bore_bot, hx1, hub_bot, 10)
    b.rect(sx0, top, sx1, bottom, 3)
    b.rect(hx0, hub_top, hx1, hub_bot, 3)
    b.line(sx0, bore_top, hx1, bore_top, 3)
    b.line(sx0, bore_bot, hx1, bore_bot, 3)
    b.line(sx0 - 15, cy, hx1 + 15, cy, 1, dash)
    # Projection lines from the front view, thin and dashed.
    for y in (top, hub_top, hub_bot, bottom):
        b.line(cx + 135, y, sx0 - 5, y, 1, [6, 6])

    # Caption.
    b.text(380, 340, "DETAIL A", 3)
    b.text(380, 372, "1:2", 2)
    return b


def packbits(row):
    """PackBits-encode one row (rows are packed separately, as TIFF asks)."""
    out = bytearray()
    i, n = 0, len(row)
    while i < n:
        run = 1
        while i + run < n and row[i + run] == row[i] and run < 128:
            run += 1
        if run > 1:
            out += bytes((257 - run, row[i]))  # -(run - 1) as a signed byte
            i += run
            continue
        j = i  # literal bytes up to the next repeat, at most 128
        while j < n and j - i < 128 and not (j + 1 < n and row[j] == row[j + 1]):
            j += 1
        out.append(j - i - 1)
        out += row[i:j]
        i = j
    return bytes(out)


def unpackbits(data):
    """Inverse of packbits, used by the self-check below."""
    out = bytearray()
    i = 0
    while i < len(data):
        c = data[i]
        if c < 128:
            out += data[i + 1:i + 2 + c]
            i += 2 + c
        elif c > 128:
            out += bytes((data[i + 1],)) * (257 - c)
            i += 2
        else:
            i += 1
    return bytes(out)


def make_tiff():
    bmp = draw_detail()
    strips = []
    for s in range(0, HEIGHT, ROWS_PER_STRIP):
        data = bytearray()
        for y in range(s, min(s + ROWS_PER_STRIP, HEIGHT)):
            row = bmp.row_bytes(y)
            packed = packbits(row)
            assert unpackbits(packed) == row
            data += packed
        strips.append(bytes(data))

    software = b"QN-Dravelle make_samples\0"
    out = bytearray(b"II*\0\0\0\0\0")  # IFD offset patched below
    strip_offsets = []
    for data in strips:
        strip_offsets.append(len(out))
        out += data
        if len(out) % 2:
            out.append(0)
    # Out-of-line values.
    offsets_at = len(out)
    out += struct.pack("<%dI" % len(strips), *strip_offsets)
    counts_at = len(out)
    out += struct.pack("<%dI" % len(strips), *[len(d) for d in strips])
    res_at = len(out)
    out += struct.pack("<II", DPI, 1)
    software_at = len(out)
    out += software
    if len(out) % 2:
        out.append(0)

    SHORT, LONG, RATIONAL, ASCII = 3, 4, 5, 2
    entries = [
        (254, LONG, 1, 0),                          # NewSubfileType
        (256, SHORT, 1, WIDTH),                     # ImageWidth
        (257, SHORT, 1, HEIGHT),                    # ImageLength
        (258, SHORT, 1, 1),                         # BitsPerSample
        (259, SHORT, 1, 32773),                     # Compression: PackBits
        (262, SHORT, 1, 0),                         # WhiteIsZero
        (273, LONG, len(strips), offsets_at),       # StripOffsets
        (277, SHORT, 1, 1),                         # SamplesPerPixel
        (278, SHORT, 1, ROWS_PER_STRIP),            # RowsPerStrip
        (279, LONG, len(strips), counts_at),        # StripByteCounts
        (282, RATIONAL, 1, res_at),                 # XResolution
        (283, RATIONAL, 1, res_at),                 # YResolution
        (296, SHORT, 1, 2),                         # ResolutionUnit: inch
        (305, ASCII, len(software), software_at),   # Software
    ]
    ifd_at = len(out)
    struct.pack_into("<I", out, 4, ifd_at)
    out += struct.pack("<H", len(entries))
    for tag, typ, count, value in entries:
        if typ == SHORT and count == 1:
            out += struct.pack("<HHIHH", tag, typ, count, value, 0)
        else:
            out += struct.pack("<HHII", tag, typ, count, value)
    out += struct.pack("<I", 0)  # no further IFD
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "samples")
    os.makedirs(dest, exist_ok=True)
    for name, data in (("floorplan.plt", make_floorplan()), ("detail.tif", make_tiff())):
        path = os.path.join(dest, name)
        with open(path, "wb") as f:
            f.write(data)
        print("%s: %d bytes" % (os.path.normpath(path), len(data)))


if __name__ == "__main__":
    main()
