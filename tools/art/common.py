"""Shared helpers for writing the SVG sprites (flat colour, one shade, 3-unit outline)."""
import math
import os
import random

# The art folder of the checkout this script is in.
ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))
INDEX = []  # (name, w, h, meaning)


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def dk(c, f=0.62):
    """Darker version of a colour (for outlines and shades)."""
    return hexc(tuple(v * f for v in rgb(c)))


def lt(c, f=0.35):
    """Colour mixed toward white."""
    return hexc(tuple(v + (255 - v) * f for v in rgb(c)))


def mix(a, b, f):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * f for x, y in zip(ra, rb)))


def f2(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join("%s,%s" % (f2(x), f2(y)) for x, y in points)


def ol(color, sw=3):
    return ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (color, f2(sw)))


def path(d, fill="none", stroke=None, sw=3, extra=""):
    s = ol(stroke, sw) if stroke else ""
    return '<path d="%s" fill="%s" %s %s/>\n' % (d, fill, s, extra)


def poly(points, fill="none", stroke=None, sw=3, extra=""):
    s = ol(stroke, sw) if stroke else ""
    return '<polygon points="%s" fill="%s" %s %s/>\n' % (pts(points), fill, s, extra)


def pline(points, stroke, sw=3, extra=""):
    return '<polyline points="%s" fill="none" %s %s/>\n' % (pts(points), ol(stroke, sw), extra)


def circ(cx, cy, r, fill="none", stroke=None, sw=3, extra=""):
    s = ol(stroke, sw) if stroke else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s %s/>\n' % (f2(cx), f2(cy), f2(r), fill, s, extra)


def ell(cx, cy, rx, ry, fill="none", stroke=None, sw=3, extra=""):
    s = ol(stroke, sw) if stroke else ""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s %s/>\n'
            % (f2(cx), f2(cy), f2(rx), f2(ry), fill, s, extra))


def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=3, extra=""):
    s = ol(stroke, sw) if stroke else ""
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s %s/>\n'
            % (f2(x), f2(y), f2(w), f2(h), f2(rx), fill, s, extra))


def line(x1, y1, x2, y2, stroke, sw=3, extra=""):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" %s %s/>\n'
            % (f2(x1), f2(y1), f2(x2), f2(y2), ol(stroke, sw), extra))


def g(body, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s %s>\n%s</g>\n" % (t, extra, body)


def lin_grad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, f2(a) if a != 1 else "1")
                for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>\n'
            % (gid, x1, y1, x2, y2, s))


def rad_grad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, f2(a) if a != 1 else "1")
                for o, c, a in stops)
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>\n'
            % (gid, cx, cy, r, s))


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def blob(cx, cy, r, n, rnd, jitter=0.25, sx=1.0, sy=1.0):
    """Irregular rounded polygon points (pebbles, chips)."""
    out = []
    a0 = rnd.uniform(0, math.pi * 2)
    for i in range(n):
        a = a0 + i * 2 * math.pi / n
        rr = r * (1 + rnd.uniform(-jitter, jitter))
        out.append((cx + rr * math.cos(a) * sx, cy + rr * math.sin(a) * sy))
    return out


def smooth_closed(points):
    """Closed path through midpoints with quadratic curves (soft pebble outline)."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = "M%s,%s " % (f2(mids[-1][0]), f2(mids[-1][1]))
    for i in range(n):
        d += "Q%s,%s %s,%s " % (f2(points[i][0]), f2(points[i][1]), f2(mids[i][0]), f2(mids[i][1]))
    return d + "Z"


def zee(x, y, s, c="#F4EEFF", edge="#4A2F96", sw=None):
    """A sleeper's Z, s units wide, its top-left corner at (x, y)."""
    p = [(x, y), (x + s, y), (x + s, y + s * 0.24), (x + s * 0.4, y + s * 0.76), (x + s, y + s * 0.76),
         (x + s, y + s), (x, y + s), (x, y + s * 0.76), (x + s * 0.6, y + s * 0.24), (x, y + s * 0.24)]
    b = poly(p, fill=c, stroke=edge, sw=sw or max(2, s * 0.12))
    b += poly([(x + s, y + s * 0.76), (x + s, y + s), (x, y + s), (x + s * 0.12, y + s * 0.88)], fill=dk(c, 0.82))
    return b


def write(rel, w, h, body, defs="", meaning=""):
    full = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            % (f2(w), f2(h), f2(w), f2(h)))
    d = "<defs>\n%s</defs>\n" % defs if defs else ""
    with open(full, "w") as fh:
        fh.write(head + d + body + "</svg>\n")
    INDEX.append((rel, w, h, meaning))


def rng(seed):
    return random.Random(seed)
