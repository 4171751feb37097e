#!/usr/bin/env python3
"""Builds the ancient drill: its sixteen stage parts, the spinning bit, the
booster flame and the seat. Run from anywhere; writes next to this file.

Flat fills with one darker shade, a 3-unit outline in a darker tone of the
fill, rounded joins; only shapes and userSpaceOnUse gradients, which SDL's
SVG loader draws.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BRONZE = "#C98A3A"
STEEL = "#8FA3B8"
JADE = "#3FBFA0"
RUBY = "#E8345A"
GOLD = "#FFC83D"
GLOW = "#9FF3FF"


def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def dark(h, f):
    return "#%02X%02X%02X" % tuple(int(c * f) for c in _rgb(h))


def light(h, f):
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * f) for c in _rgb(h))


def line(col):
    return dark(col, 0.55)


def shape(tag, col, **a):
    attrs = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in a.items())
    return ('<%s %s fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (tag, attrs, col, line(col)))


def flat(tag, col, opacity=1.0, **a):
    attrs = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in a.items())
    return '<%s %s fill="%s" opacity="%.2f"/>' % (tag, attrs, col, opacity)


def grad(gid, x1, y1, x2, y2, c1, c2):
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, x1, y1, x2, y2, c1, c2))


def write(name, w, h, body, defs=""):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           '<defs>%s</defs>%s</svg>\n' % (w, h, w, h, defs, "".join(body)))
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)


def rivet(x, y):
    return shape("circle", GOLD, cx=x, cy=y, r=3)


def gem(x, y, r, col=GLOW):
    return [flat("circle", col, 0.35, cx=x, cy=y, r=r + 4), shape("circle", col, cx=x, cy=y, r=r),
            flat("circle", "#FFFFFF", 0.8, cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.3)]


def mirrored(x, w):
    return w - x


# 1: the hull the miner sits in
def part_1():
    w, h = 112, 92
    b = [shape("rect", BRONZE, x=6, y=14, width=100, height=72, rx=18),
         flat("rect", dark(BRONZE, 0.8), x=9, y=56, width=94, height=27, rx=12),
         shape("rect", dark(STEEL, 0.9), x=30, y=4, width=52, height=30, rx=10),
         flat("rect", GLOW, 0.55, x=35, y=9, width=42, height=20, rx=7)]
    b += [rivet(x, 74) for x in (20, 40, 72, 92)]
    b += gem(56, 60, 8, RUBY)
    write("drill_part_1", w, h, b)


# 2, 3: side armour plates
def part_plate(n, flip):
    w, h = 52, 72
    pts = [(6, 10), (46, 4), (46, 66), (10, 62)]
    if flip:
        pts = [(w - x, y) for x, y in pts]
    p = " ".join("%g,%g" % q for q in pts)
    b = [shape("polygon", STEEL, points=p),
         flat("rect", dark(STEEL, 0.8), x=12, y=40, width=28, height=18, rx=4)]
    b += [rivet(x, y) for x, y in ((16, 16), (36, 14), (16, 52), (36, 54))]
    write("drill_part_%d" % n, w, h, b)


# 4, 5: the treads
def part_tread(n):
    w, h = 42, 84
    b = [shape("rect", dark(STEEL, 0.7), x=5, y=4, width=32, height=76, rx=14)]
    b += [flat("rect", dark(STEEL, 0.45), x=9, y=10 + 12 * i, width=24, height=5, rx=2) for i in range(6)]
    b += [shape("circle", GOLD, cx=21, cy=16, r=6), shape("circle", GOLD, cx=21, cy=68, r=6)]
    write("drill_part_%d" % n, w, h, b)


# 6: the cabin dome
def part_6():
    w, h = 96, 64
    b = [shape("path", JADE, d="M6 58 Q6 8 48 6 Q90 8 90 58 Z"),
         flat("path", dark(JADE, 0.8), d="M12 56 Q14 30 30 22 Q20 40 22 56 Z"),
         shape("rect", BRONZE, x=4, y=50, width=88, height=10, rx=4)]
    b += gem(48, 30, 7)
    write("drill_part_6", w, h, b)


# 7, 8: shoulder pipes
def part_pipe(n, flip):
    w, h = 44, 44
    d = "M6 38 L6 22 Q6 8 22 8 L38 8" if not flip else "M38 38 L38 22 Q38 8 22 8 L6 8"
    b = ['<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (d, line(STEEL)),
         '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (d, STEEL),
         shape("circle", GOLD, cx=(6 if not flip else 38), cy=38, r=5)]
    write("drill_part_%d" % n, w, h, b)


# 9: the engine stack
def part_9():
    w, h = 54, 64
    b = [shape("rect", BRONZE, x=8, y=20, width=38, height=40, rx=6),
         shape("rect", dark(STEEL, 0.8), x=14, y=4, width=26, height=20, rx=4),
         flat("rect", dark(BRONZE, 0.8), x=11, y=44, width=32, height=13, rx=4)]
    b += [flat("rect", GOLD, 0.9, x=14, y=28 + 6 * i, width=26, height=3, rx=1) for i in range(2)]
    write("drill_part_9", w, h, b)


# 10: the booster on top
def part_10():
    w, h = 62, 74
    b = [shape("path", RUBY, d="M31 4 Q50 18 48 56 L14 56 Q12 18 31 4 Z"),
         flat("path", dark(RUBY, 0.8), d="M31 10 Q20 26 20 54 L14 54 Q14 22 31 10 Z"),
         shape("rect", dark(STEEL, 0.9), x=18, y=54, width=26, height=14, rx=4),
         shape("path", STEEL, d="M14 40 L4 60 L14 58 Z"),
         shape("path", STEEL, d="M48 40 L58 60 L48 58 Z")]
    b += gem(31, 30, 6)
    write("drill_part_10", w, h, b)


# 11, 12: the fins
def part_fin(n, flip):
    w, h = 42, 62
    pts = [(36, 6), (36, 56), (6, 56), (12, 30)]
    if flip:
        pts = [(w - x, y) for x, y in pts]
    b = [shape("polygon", JADE, points=" ".join("%g,%g" % q for q in pts))]
    b += gem(26 if not flip else 16, 40, 4, GOLD)
    write("drill_part_%d" % n, w, h, b)


def cone(x0, y0, w, h, col, rings):
    # a drill cone pointing down, its top edge at y0
    d = "M%g %g L%g %g L%g %g Z" % (x0, y0, x0 + w, y0, x0 + w / 2, y0 + h)
    out = [shape("path", col, d=d)]
    for i in range(1, rings + 1):
        t = i / (rings + 1)
        y = y0 + h * t
        half = w / 2 * (1 - t)
        out.append('<path d="M%g %g L%g %g" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                   % (x0 + w / 2 - half, y - 4, x0 + w / 2 + half, y + 4, line(col)))
    return out


# 13, 14: the big side drills
def part_side_drill(n):
    w, h = 52, 94
    b = [shape("rect", BRONZE, x=8, y=4, width=36, height=22, rx=6)]
    b += cone(6, 24, 40, 66, STEEL, 4)
    write("drill_part_%d" % n, w, h, b)


# 15, 16: the low cutters
def part_cutter(n):
    w, h = 42, 62
    b = [shape("rect", JADE, x=8, y=4, width=26, height=16, rx=5)]
    b += cone(6, 18, 30, 40, light(STEEL, 0.2), 3)
    write("drill_part_%d" % n, w, h, b)


# the spinning bit under the hull (three frames of its spiral)
def bit(frame):
    w, h = 60, 70
    defs = grad("b%d" % frame, 0, 0, 60, 0, light(STEEL, 0.3), dark(STEEL, 0.8))
    b = [shape("path", STEEL, d="M4 4 L56 4 L30 66 Z")]
    b[0] = b[0].replace('fill="%s"' % STEEL, 'fill="url(#b%d)"' % frame)
    for i in range(4):
        y = 12 + i * 13 + frame * 4
        t = (y - 4) / 62.0
        half = 26 * (1 - t)
        b.append('<path d="M%g %g L%g %g" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                 % (30 - half, y - 5, 30 + half, y + 5, line(STEEL)))
    write("drill_bit_%d" % frame, w, h, b, defs)


def flame():
    w, h = 50, 80
    b = [flat("path", "#FF8A3D", 0.55, d="M25 78 Q2 40 12 4 L38 4 Q48 40 25 78 Z"),
         flat("path", GOLD, 0.9, d="M25 62 Q12 36 18 4 L32 4 Q38 36 25 62 Z"),
         flat("path", "#FFFFFF", 0.8, d="M25 40 Q20 22 22 4 L28 4 Q30 22 25 40 Z")]
    write("drill_flame", w, h, b)


def seat():
    # the miner's helmet and face peeking out of the hull
    w, h = 60, 56
    b = [shape("circle", "#F6C9A0", cx=30, cy=32, r=20),
         flat("circle", "#3A2A1A", 1.0, cx=23, cy=33, r=3), flat("circle", "#3A2A1A", 1.0, cx=37, cy=33, r=3),
         '<path d="M24 43 Q30 47 36 43" fill="none" stroke="#8A4A2A" stroke-width="3" stroke-linecap="round"/>',
         shape("path", GOLD, d="M8 26 Q10 4 30 4 Q50 4 52 26 Z"),
         shape("circle", "#9FF3FF", cx=30, cy=14, r=5)]
    write("drill_seat", w, h, b)


def main():
    part_1()
    part_plate(2, False)
    part_plate(3, True)
    part_tread(4)
    part_tread(5)
    part_6()
    part_pipe(7, False)
    part_pipe(8, True)
    part_9()
    part_10()
    part_fin(11, False)
    part_fin(12, True)
    part_side_drill(13)
    part_side_drill(14)
    part_cutter(15)
    part_cutter(16)
    for f in range(3):
        bit(f)
    flame()
    seat()


if __name__ == "__main__":
    main()
