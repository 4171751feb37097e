#!/usr/bin/env python3
"""Draws the artifact box (closed and open), its three rewards and the coins.

Run from anywhere: writes the SVG files beside this script. Flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, rgrad, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


# An old chest of the ancients: dark wood, brass bands, a glowing rune lock.
WOOD, WOOD_DARK, WOOD_LINE = "#9A5B2E", "#6E3A1A", "#4A2410"
BRASS, BRASS_DARK = "#E8B64A", "#9C6F1C"


def box_closed():
    w = h = 92
    body = [
        '<ellipse cx="46" cy="84" rx="36" ry="6" fill="#1A1010" fill-opacity="0.35"/>',
        # body
        '<rect x="10" y="40" width="72" height="42" rx="6" fill="url(#wood)" stroke="%s" %s/>' % (WOOD_LINE, STROKE),
        '<path d="M14 58 H78 M14 70 H78" stroke="%s" stroke-width="2" stroke-opacity="0.6"/>' % WOOD_DARK,
        # lid
        '<path d="M8 42 Q8 14 46 12 Q84 14 84 42 Z" fill="url(#lid)" stroke="%s" %s/>' % (WOOD_LINE, STROKE),
        '<path d="M16 30 Q46 22 76 30" stroke="%s" stroke-width="2" fill="none" stroke-opacity="0.6"/>' % WOOD_DARK,
        # brass bands and corners
        '<rect x="20" y="13" width="9" height="69" rx="2" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<rect x="63" y="13" width="9" height="69" rx="2" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<rect x="8" y="38" width="76" height="7" rx="3" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        # rune lock
        '<circle cx="46" cy="50" r="13" fill="url(#glow)"/>',
        '<rect x="37" y="40" width="18" height="20" rx="4" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<path d="M46 45 L50 50 L46 55 L42 50 Z" fill="#6BF2FF" stroke="#1F8FA6" stroke-width="2" stroke-linejoin="round"/>',
        # highlight
        '<path d="M20 20 Q46 14 60 17" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3" fill="none" stroke-linecap="round"/>',
    ]
    defs = vgrad("wood", WOOD, WOOD_DARK) + vgrad("lid", "#B06B38", WOOD) + rgrad("glow", "#9FF7FF", "#6BF2FF", 0.9, 0)
    write("arti_box", svg(w, h, "\n".join(body), defs))


def box_open():
    w = h = 92
    body = [
        '<ellipse cx="46" cy="84" rx="36" ry="6" fill="#1A1010" fill-opacity="0.35"/>',
        # light pouring out
        '<path d="M16 46 L2 0 L90 0 L76 46 Z" fill="url(#beam)"/>',
        # lid thrown back
        '<path d="M12 40 L4 14 Q24 4 44 10 L48 38 Z" fill="url(#lid)" stroke="%s" %s/>' % (WOOD_LINE, STROKE),
        '<path d="M9 22 L41 16" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % BRASS,
        # inside
        '<rect x="10" y="38" width="72" height="12" rx="4" fill="#2A1408" stroke="%s" %s/>' % (WOOD_LINE, STROKE),
        # body
        '<rect x="10" y="46" width="72" height="36" rx="6" fill="url(#wood)" stroke="%s" %s/>' % (WOOD_LINE, STROKE),
        '<path d="M14 64 H78" stroke="%s" stroke-width="2" stroke-opacity="0.6"/>' % WOOD_DARK,
        '<rect x="20" y="46" width="9" height="36" rx="2" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<rect x="63" y="46" width="9" height="36" rx="2" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<rect x="8" y="44" width="76" height="7" rx="3" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
        '<rect x="38" y="52" width="16" height="14" rx="4" fill="%s" stroke="%s" %s/>' % (BRASS, BRASS_DARK, STROKE),
    ]
    defs = (vgrad("wood", WOOD, WOOD_DARK) + vgrad("lid", "#B06B38", WOOD)
            + '<linearGradient id="beam" x1="0%" y1="100%" x2="0%" y2="0%">'
              '<stop offset="0%" stop-color="#FFF4B0" stop-opacity="0.85"/>'
              '<stop offset="100%" stop-color="#FFF4B0" stop-opacity="0"/></linearGradient>')
    write("arti_box_open", svg(w, h, "\n".join(body), defs))


def coin_body(cx, cy, r, sw=3):
    return [
        '<circle cx="%g" cy="%g" r="%g" fill="#B07A12" stroke="#7A520A" stroke-width="%g"/>' % (cx, cy + r * 0.12, r, sw),
        '<circle cx="%g" cy="%g" r="%g" fill="url(#coin)" stroke="#B07A12" stroke-width="%g"/>' % (cx, cy, r, sw),
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#B07A12" stroke-width="%g" stroke-opacity="0.7"/>'
        % (cx, cy, r * 0.72, sw * 0.8),
        '<polygon points="%s" fill="#FFE9A0" stroke="#B07A12" stroke-width="%g" stroke-linejoin="round"/>'
        % (star_points(cx, cy, r * 0.42, r * 0.2), sw * 0.6),
        '<path d="M%g %g A%g %g 0 0 1 %g %g" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="%g" fill="none" '
        'stroke-linecap="round"/>' % (cx - r * 0.6, cy - r * 0.3, r * 0.7, r * 0.7, cx - r * 0.1, cy - r * 0.72, sw * 1.3),
    ]


COIN_DEFS = vgrad("coin", "#FFE27A", "#FFC83D")


def artifact_coin():
    # a little pile of coins, drawn large: the box shows it at a quarter
    w = h = 280
    body = ['<circle cx="140" cy="140" r="132" fill="url(#halo)"/>']
    for cx, cy in [(92, 176), (188, 176), (140, 188), (112, 120), (172, 124), (142, 72)]:
        body += coin_body(cx, cy, 50, 9)
    write("artifact_coin", svg(w, h, "\n".join(body), COIN_DEFS + rgrad("halo", "#FFF4B0", "#FFF4B0", 0.7, 0)))


def artifact_rubi():
    w = h = 280
    body = [
        '<circle cx="140" cy="140" r="132" fill="url(#halo)"/>',
        '<polygon points="140,248 38,118 78,52 202,52 242,118" fill="#8E1530" stroke="#5E0C1F" stroke-width="9" '
        'stroke-linejoin="round"/>',
        '<polygon points="140,236 50,118 84,62 196,62 230,118" fill="#E8345A"/>',
        '<polygon points="84,62 196,62 172,118 108,118" fill="#FF6F8C"/>',
        '<polygon points="50,118 108,118 140,236" fill="#C4244A"/>',
        '<polygon points="230,118 172,118 140,236" fill="#B01E40"/>',
        '<path d="M98 76 L128 76" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>',
    ]
    write("artifact_rubi", svg(w, h, "\n".join(body), rgrad("halo", "#FFD0DA", "#FFD0DA", 0.7, 0)))


def arti_star():
    w = h = 72
    body = [
        '<circle cx="36" cy="36" r="35" fill="url(#halo)"/>',
        '<polygon points="%s" fill="#C9A227" stroke="#8A6C12" %s/>' % (star_points(36, 39, 30, 13), STROKE),
        '<polygon points="%s" fill="url(#star)"/>' % star_points(36, 37, 25, 11),
        '<circle cx="29" cy="31" r="3" fill="#5A4208"/><circle cx="43" cy="31" r="3" fill="#5A4208"/>',
        '<path d="M30 40 Q36 45 42 40" stroke="#5A4208" stroke-width="2.5" fill="none" stroke-linecap="round"/>',
        '<path d="M24 22 L30 18" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>',
    ]
    defs = vgrad("star", "#FFF3A8", "#FFE66B") + rgrad("halo", "#FFF7C0", "#FFE66B", 0.8, 0)
    write("arti_star", svg(w, h, "\n".join(body), defs))


def coin():
    write("coin", svg(40, 40, "\n".join(coin_body(20, 19, 16, 3)), COIN_DEFS))


def big_coin():
    body = ['<circle cx="80" cy="80" r="78" fill="url(#halo)"/>'] + coin_body(80, 76, 60, 6)
    write("big_coin", svg(160, 160, "\n".join(body), COIN_DEFS + rgrad("halo", "#FFF4B0", "#FFF4B0", 0.6, 0)))


def sparkle():
    body = [
        '<path d="M20 2 Q23 17 38 20 Q23 23 20 38 Q17 23 2 20 Q17 17 20 2 Z" fill="#FFFBE0" stroke="#FFD86B" '
        'stroke-width="2" stroke-linejoin="round"/>',
        '<circle cx="20" cy="20" r="4" fill="#FFFFFF"/>',
    ]
    write("sparkle", svg(40, 40, "\n".join(body)))


if __name__ == "__main__":
    box_closed()
    box_open()
    artifact_coin()
    artifact_rubi()
    arti_star()
    coin()
    big_coin()
    sparkle()
