#!/usr/bin/env python3
"""Writes the star draw's art into assets/art/stars/.

One five-point star (stars #FFE66B / #C9A227) drawn whole, cracked along a
jagged line, and as the two halves that fly apart when it breaks. The halves
are cut from the same outline along the same line, so together they are the
whole star; their boxes put the cut at the same place in the reveal (the top
half's box centre is 45 units above the star's centre, the bottom's 78 below).
Run:  python3 assets/art/stars/make_stars.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from common import f2 as f  # noqa: E402
from sheet import svg, writer  # noqa: E402

save = writer(HERE)


def write(name, w, h, body, defs=""):
    save(name, svg(w, h, body, defs, close=""))


FILL = "#FFE66B"
SHADE = "#C9A227"
LINE = "#8A6A12"
HI = "#FFF6B8"
CRACK = "#5A3E08"

R_OUT, R_IN = 100.0, 42.0
# The break line, left to right, in star units (y up, star centre at 0, 0).
CUT = [(-110, 2), (-70, -6), (-44, 6), (-18, -9), (6, 5), (30, -8), (56, 4), (80, -7), (110, 0)]


def star_points(r_out=R_OUT, r_in=R_IN):
    pts = []
    for k in range(10):
        a = math.radians(90 + 36 * k)
        r = r_out if k % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def seg_cross(p, q, a, b):
    """Where segment p-q meets segment a-b, as (t along p-q, point), or None."""
    d1 = (q[0] - p[0], q[1] - p[1])
    d2 = (b[0] - a[0], b[1] - a[1])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    if abs(den) < 1e-9:
        return None
    t = ((a[0] - p[0]) * d2[1] - (a[1] - p[1]) * d2[0]) / den
    u = ((a[0] - p[0]) * d1[1] - (a[1] - p[1]) * d1[0]) / den
    if 0 <= t <= 1 and 0 <= u <= 1:
        return t, (p[0] + d1[0] * t, p[1] + d1[1] * t)
    return None


def halves():
    """The star cut along CUT: (top polygon, bottom polygon)."""
    star = star_points()
    n = len(star)
    hits = []  # (edge index, t on edge, cut segment index, point)
    for i in range(n):
        p, q = star[i], star[(i + 1) % n]
        for j in range(len(CUT) - 1):
            c = seg_cross(p, q, CUT[j], CUT[j + 1])
            if c:
                hits.append((i, c[0], j, c[1]))
    assert len(hits) == 2, hits
    left, right = sorted(hits, key=lambda h: h[3][0])
    inner = [pt for pt in CUT[left[2] + 1:right[2] + 1]]
    cut_path = [left[3]] + inner + [right[3]]

    def walk(start, end):
        """Star vertices from just after hit `start` round (counter-clockwise) to hit `end`."""
        out = [start[3]]
        i = start[0]
        while True:
            i = (i + 1) % n
            out.append(star[i])
            if i == end[0]:
                break
        out.append(end[3])
        return out

    # The star runs counter-clockwise from its top point: from the left hit
    # onward it goes down and round the bottom to the right hit.
    bottom = walk(left, right) + list(reversed(cut_path[1:-1]))
    top = walk(right, left) + cut_path[1:-1]
    return top, bottom, cut_path


def path(pts, ox, oy):
    """Star units (y up) to a box whose top-left is at star (ox, oy)."""
    return "M" + " L".join("%s %s" % (f(x - ox), f(oy - y)) for x, y in pts) + " Z"


def line(pts, ox, oy):
    return "M" + " L".join("%s %s" % (f(x - ox), f(oy - y)) for x, y in pts)


def shape(pts, ox, oy):
    """One outlined star piece: flat fill, the shade on its right-hand lower side, a highlight."""
    full = path(pts, ox, oy)
    # The shade: the piece shifted up-left and drawn over in the fill again.
    body = '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (full, SHADE, LINE)
    inset = [(x * 0.86 - 4, y * 0.86 + 4) for x, y in pts]
    body += '<path d="%s" fill="%s"/>\n' % (path(inset, ox, oy), FILL)
    shine = [(x * 0.42 - 18, y * 0.42 + 22) for x, y in pts]
    body += '<path d="%s" fill="%s" opacity="0.7"/>\n' % (path(shine, ox, oy), HI)
    return body


def main():
    star = star_points()
    top, bottom, cut = halves()
    # Whole star: box 200 x 190 whose centre is 9.5 above the star's centre.
    write("star_whole", 200, 190, shape(star, -100, 104.5))
    crack = line(cut, -100, 104.5)
    branch1 = line([(-18, -9), (-30, -34), (-26, -52)], -100, 104.5)
    branch2 = line([(30, -8), (38, 22), (52, 30)], -100, 104.5)
    cracks = ""
    for d in (crack, branch1, branch2):
        cracks += ('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round" '
                   'stroke-linecap="round"/>\n' % d)
        cracks += ('<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round" '
                   'stroke-linecap="round"/>\n' % (d, CRACK))
    write("star_cracked", 200, 190, shape(star, -100, 104.5) + cracks)
    # Top half: box 200 x 116 centred 45 above the star's centre (y 103 .. -13).
    write("star_half_top", 200, 116, shape(top, -100, 103))
    # Bottom half: box 200 x 172 centred 78 below (y 8 .. -164); the piece fills its upper part.
    write("star_half_bottom", 200, 172, shape(bottom, -100, 8))
    # The burst behind a reveal: soft rays and a glow, the draw's backdrop.
    grad = ('<radialGradient id="g" cx="130" cy="130" r="130" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFF6B8" stop-opacity="0.9"/>'
            '<stop offset="0.5" stop-color="#FFE66B" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#FFE66B" stop-opacity="0"/></radialGradient>')
    rays = ""
    for k in range(12):
        a = math.radians(k * 30)
        b1, b2 = a - math.radians(6), a + math.radians(6)
        pts = [(130, 130), (130 + 125 * math.cos(b1), 130 + 125 * math.sin(b1)),
               (130 + 125 * math.cos(b2), 130 + 125 * math.sin(b2))]
        rays += '<path d="M%s Z" fill="#FFE66B" opacity="0.22"/>\n' % " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    write("reveal_glow", 260, 260, rays + '<circle cx="130" cy="130" r="130" fill="url(#g)"/>\n', grad)
    # The plate a prize's name sits on.
    write("name_plate", 300, 96,
          '<rect x="2" y="2" width="296" height="92" rx="20" fill="#2B2140" fill-opacity="0.85" '
          'stroke="#FFD86B" stroke-width="3"/>\n')


if __name__ == "__main__":
    main()
