"""Egg dungeon art: four egg classes with four crack stages, the shell pieces,
the dungeon backdrop, the countdown digits, the pill button and the nest.

Run from anywhere: python3 assets/art/egg/make_egg.py
Writes the SVGs beside this script and rewrites README.md.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
import common  # noqa: E402
from common import (circ, dk, ell, f2, g, lin_grad, lt, path, pline, poly, rad_grad,  # noqa: E402
                    rect, rng, smooth_closed, blob, star_pts)

common.ART = os.path.normpath(os.path.join(HERE, ".."))

# (drawn size, shell colour, pattern colour, pattern kind)
CLASSES = {
    1: ((80, 100), "#F3E6C4", "#6FBF5A", "spots"),
    2: ((100, 125), "#9FD3F2", "#FFFFFF", "bands"),
    3: ((125, 155), "#B48CE0", "#FFC83D", "zigzag"),
    4: ((150, 185), "#E8455E", "#FFE66B", "stars"),
}


def egg_outline(w, h, n=48):
    """An egg: wider at the bottom, with a 4-unit margin for the outline."""
    cx, cy = w / 2, h * 0.56
    rx, ry_top, ry_bot = w / 2 - 4, h * 0.56 - 4, h * 0.44 - 4
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        s, c = math.sin(a), math.cos(a)
        ry = ry_top if s < 0 else ry_bot
        # A narrower top.
        squeeze = 1 - 0.16 * max(0.0, -s)
        out.append((cx + rx * c * squeeze, cy + ry * s))
    return out


def half_width(w, h, y, margin=6):
    """Half the egg's width at height y, less a margin, so bands stay inside."""
    cy, rx = h * 0.56, w / 2 - 4
    ry = (h * 0.56 - 4) if y < cy else (h * 0.44 - 4)
    t = max(0.0, 1 - ((y - cy) / ry) ** 2)
    squeeze = 1 - 0.16 * max(0.0, (cy - y) / ry)
    return max(0.0, rx * squeeze * math.sqrt(t) - margin)


def pattern(kind, w, h, col, seed):
    r = rng(seed)
    body = ""
    if kind == "spots":
        for (fx, fy, fr) in [(0.32, 0.30, 0.08), (0.64, 0.42, 0.10), (0.40, 0.62, 0.07),
                             (0.70, 0.72, 0.06), (0.26, 0.80, 0.05), (0.56, 0.20, 0.05)]:
            pts = blob(w * fx, h * fy, w * fr, 7, r, 0.2)
            body += path(smooth_closed(pts), fill=col, stroke=dk(col), sw=2)
    elif kind == "bands":
        for fy in (0.40, 0.66):
            y = h * fy
            hw = half_width(w, h, y, 5)
            x0, span = w / 2 - hw, 2 * hw
            d = "M%s,%s " % (f2(x0), f2(y))
            for i in range(9):
                x = x0 + span * (i + 1) / 9
                d += "Q%s,%s %s,%s " % (f2(x - span / 18), f2(y + (6 if i % 2 else -6)), f2(x), f2(y))
            body += path(d, stroke=col, sw=7)
    elif kind == "zigzag":
        for fy in (0.48, 0.70):
            y = h * fy
            hw = half_width(w, h, y, 10)
            pts = [(w / 2 - hw + 2 * hw * i / 10, y + (-8 if i % 2 else 8)) for i in range(11)]
            body += pline(pts, dk(col), sw=9) + pline(pts, col, sw=5)
    else:
        for (fx, fy, fr) in [(0.34, 0.34, 0.09), (0.66, 0.46, 0.11), (0.40, 0.68, 0.08), (0.70, 0.76, 0.06)]:
            body += poly(star_pts(w * fx, h * fy, w * fr, w * fr * 0.45), fill=col, stroke=dk(col), sw=2)
    return body


# Cracks grow from the left, where the pickaxe lands; each stage adds one.
CRACKS = [
    [(0.08, 0.52), (0.22, 0.48), (0.30, 0.56), (0.42, 0.50)],
    [(0.42, 0.50), (0.50, 0.38), (0.46, 0.28), (0.56, 0.18)],
    [(0.42, 0.50), (0.56, 0.60), (0.52, 0.72), (0.66, 0.80), (0.64, 0.90)],
    [(0.56, 0.18), (0.70, 0.30), (0.82, 0.28), (0.92, 0.40)],
]


def crack(pts, w, h):
    p = [(x * w, y * h) for x, y in pts]
    return pline(p, "#FFFFFF", sw=6, extra='stroke-opacity="0.9"') + pline(p, "#3A2A22", sw=3)


def egg(sort, stage):
    (w, h), col, pat, kind = CLASSES[sort]
    outline = egg_outline(w, h)
    gid = "shade%d" % sort
    defs = rad_grad(gid, [("0%", lt(col, 0.45), 1), ("70%", col, 1), ("100%", dk(col, 0.8), 1)],
                    cx="38%", cy="34%", r="70%")
    body = ell(w / 2, h - 5, w * 0.42, 5, fill="#000000", extra='opacity="0.22"')
    body += path(smooth_closed(outline), fill="url(#%s)" % gid, stroke=dk(col), sw=3)
    body += pattern(kind, w, h, pat, sort * 7)
    body += ell(w * 0.34, h * 0.26, w * 0.08, h * 0.06, fill="#FFFFFF", extra='opacity="0.55"')
    for i in range(stage):
        body += crack(CRACKS[i], w, h)
    if stage == 4:
        # The last stage shows a chip knocked out at the strike point.
        chip = [(0.08 * w, 0.48 * h), (0.18 * w, 0.44 * h), (0.22 * w, 0.54 * h), (0.10 * w, 0.58 * h)]
        body += poly(chip, fill="#3A2A22", stroke="#FFFFFF", sw=2)
    meaning = "egg of class %d (%dx%d), %s" % (sort, w, h, "whole" if stage == 0 else "crack stage %d" % stage)
    common.write("egg/egg_%d_%d" % (sort, stage), w, h, body, defs, meaning)


def shells():
    """Four jagged shell pieces, drawn white so any egg class reads as its shell."""
    shapes = [
        [(4, 40), (10, 12), (30, 4), (40, 18), (52, 10), (56, 30), (44, 44), (20, 46)],
        [(4, 30), (14, 6), (34, 14), (52, 4), (56, 26), (40, 44), (14, 42)],
        [(4, 22), (20, 4), (30, 18), (50, 8), (56, 34), (36, 46), (10, 42)],
        [(4, 12), (24, 4), (36, 16), (54, 14), (52, 40), (28, 46), (8, 38)],
    ]
    for i, pts in enumerate(shapes, 1):
        body = poly(pts, fill="#FFF6E2", stroke="#B89B72", sw=3)
        inner = [(x * 0.7 + 9, y * 0.6 + 12) for x, y in pts]
        body += poly(inner, fill="#EAD9B8", extra='opacity="0.8"')
        common.write("egg/shell_%d" % i, 60, 50, body, meaning="egg shell piece %d (scaled by egg class)" % i)


def backdrop():
    w, h = 560, 840
    floor_y = 0.764 * h
    r = rng(31)
    defs = lin_grad("cave", [("0%", "#2A1E3A", 1), ("60%", "#4A3358", 1), ("100%", "#5E4463", 1)])
    defs += lin_grad("floor", [("0%", "#7A5A4A", 1), ("100%", "#4E3A34", 1)])
    defs += rad_grad("glow", [("0%", "#FFC86B", 0.55), ("100%", "#FFC86B", 0)])
    body = rect(0, 0, w, h, fill="url(#cave)")
    # Rock blocks of the back wall.
    for row in range(12):
        y = 20 + row * 58
        off = 0 if row % 2 == 0 else 40
        for col in range(-1, 8):
            x = off + col * 84
            body += rect(x + 4, y + 4, 76, 50, rx=10, fill="#3C2C4C", stroke="#2A1E36", sw=3)
            body += rect(x + 10, y + 8, 60, 8, rx=4, fill="#4C3A5E", extra='opacity="0.8"')
    # Torches on both sides with their glow.
    for tx in (70, 490):
        body += circ(tx, 180, 90, fill="url(#glow)")
        body += rect(tx - 7, 180, 14, 50, rx=3, fill="#7A4A2A", stroke="#4A2A16", sw=3)
        flame = [(tx, 138), (tx + 14, 168), (tx + 8, 184), (tx - 8, 184), (tx - 14, 168)]
        body += poly(flame, fill="#FFB13D", stroke="#C9661E", sw=3)
        body += poly([(tx, 156), (tx + 6, 172), (tx - 6, 172)], fill="#FFF1A0")
    # The floor and its stones.
    body += rect(0, floor_y, w, h - floor_y, fill="url(#floor)")
    body += path("M0,%s L%s,%s" % (f2(floor_y), f2(w), f2(floor_y)), stroke="#3A2A26", sw=4)
    for _ in range(22):
        x, y = r.uniform(10, w - 10), r.uniform(floor_y + 20, h - 10)
        pts = blob(x, y, r.uniform(6, 14), 6, r, 0.25, sy=0.6)
        body += path(smooth_closed(pts), fill="#8C6A58", stroke="#5A4236", sw=2)
    # A pedestal ring where the egg stands.
    body += ell(310, floor_y + 6, 120, 15, fill="#6A4E5E", stroke="#3E2C3A", sw=3)
    common.write("egg/dungeon_bg", w, h, body, defs,
                 "the egg dungeon behind the miner; the floor line is at 76.4 %% of its height")
    # A taller or wider window sees past the backdrop: the cave's top colour
    # above and the floor's bottom colour with stones below, one under the
    # backdrop and each of its mirrored copies.
    ew, eh = w, 240
    common.write("egg/dungeon_top", ew, eh, rect(0, 0, ew, eh, fill="#2A1E3A"),
                 meaning="above the dungeon backdrop (and each mirrored copy); bottom edge on the backdrop's top")
    body = rect(0, 0, ew, eh, fill="#4E3A34")
    for _ in range(14):
        x, y = r.uniform(10, ew - 10), r.uniform(12, eh - 10)
        pts = blob(x, y, r.uniform(6, 14), 6, r, 0.25, sy=0.6)
        body += path(smooth_closed(pts), fill="#6E5244", stroke="#4A342C", sw=2)
    common.write("egg/dungeon_floor", ew, eh, body,
                 meaning="below the dungeon backdrop (and each mirrored copy); top edge on the backdrop's bottom")


# Digit strokes on a 100 x 140 grid.
DIGITS = {
    1: ["M38,34 L58,18 L58,122", "M36,122 L80,122"],
    2: ["M24,44 Q28,16 54,16 Q82,16 80,44 Q78,66 50,88 L24,120 L82,120"],
    3: ["M24,30 Q38,14 56,16 Q80,20 78,44 Q76,64 50,68 Q80,70 80,96 Q78,124 50,124 Q30,124 20,110"],
}


def digit(n):
    w, h = 160, 200
    body = circ(w / 2, h / 2, 74, fill="#2B2140", stroke="#FFD86B", sw=6, extra='fill-opacity="0.85"')
    inner = ""
    for d in DIGITS[n]:
        inner += path(d, stroke="#6A3A12", sw=26)
    for d in DIGITS[n]:
        inner += path(d, stroke="#FFC83D", sw=16)
    body += g(inner, "translate(44,52) scale(0.72)")
    common.write("egg/count_%d" % n, w, h, body, meaning="countdown digit %d on its round plate" % n)


def pill_button():
    w = h = 100
    body = circ(50, 50, 46, fill="#2B2140", stroke="#FFD86B", sw=4, extra='fill-opacity="0.9"')
    cap = g(rect(-30, -13, 60, 26, rx=13, fill="#FFFFFF", stroke="#8E1530", sw=3)
            + path("M0,-13 L0,13", stroke="#8E1530", sw=3)
            + path("M-17,-13 L0,-13 L0,13 L-17,13 Q-30,13 -30,0 Q-30,-13 -17,-13 Z", fill="#E8345A"),
            "translate(50,50) rotate(-35)")
    body += cap
    body += ell(36, 32, 8, 5, fill="#FFFFFF", extra='opacity="0.5"')
    common.write("egg/btn_pill", w, h, body, meaning="the power-pill button of the dungeon")


def nest():
    w, h = 110, 40
    r = rng(5)
    body = ell(55, 24, 50, 14, fill="#C99A4A", stroke="#7E5A22", sw=3)
    for _ in range(14):
        x = r.uniform(12, 98)
        y = r.uniform(16, 32)
        a = r.uniform(-0.5, 0.5)
        body += path("M%s,%s l%s,%s" % (f2(x), f2(y), f2(18 * math.cos(a)), f2(18 * math.sin(a))),
                     stroke="#E8C27A", sw=2)
    common.write("egg/tong", w, h, body, meaning="straw nest under the smallest egg")


def readme():
    lines = ["# Egg dungeon art", "",
             "Drawn by `make_egg.py` (run it to rebuild every file and this list). SVG only, no text inside;",
             "the sizes are the natural design sizes the scene draws them at.", "",
             "| sprite | size | what |", "|---|---|---|"]
    for name, w, h, meaning in common.INDEX:
        lines.append("| `%s` | %s x %s | %s |" % (name, f2(w), f2(h), meaning))
    with open(os.path.join(HERE, "README.md"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for s in CLASSES:
        for st in range(5):
            egg(s, st)
    shells()
    backdrop()
    for n in (1, 2, 3):
        digit(n)
    pill_button()
    nest()
    readme()
    print(len(common.INDEX), "pictures")
