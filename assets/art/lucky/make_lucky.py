#!/usr/bin/env python3
"""Writes the lucky draw's art into assets/art/lucky/.

A wheel of ten lamps round a hub: the disc with its ten sectors, a lamp off
and lit for each position, the plate each prize marker sits on, the two balls
drawn as prizes (red #E8344A, black #3A3A48), the empty marker that never
lights, and the small play badge of the video buttons.
Run:  python3 assets/art/lucky/make_lucky.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from common import f2 as f  # noqa: E402
from sheet import STROKE, svg, writer  # noqa: E402

save = writer(HERE)


def write(name, w, h, body, defs=""):
    save(name, svg(w, h, body, defs, close=""))


PANEL = "#2B2140"
PANEL_LINE = "#161020"
ACCENT = "#FFD86B"
ACCENT_SHADE = "#C9A227"
SECTOR_A = "#3A2D57"
SECTOR_B = "#4A3A6E"


def wheel():
    """440 x 440: a gold rim, ten sectors (one per lamp, the first at the top,
    clockwise) and a dark hub for the markers."""
    c, r_rim, r_in, r_hub = 220, 214, 196, 112
    body = '<circle cx="%d" cy="%d" r="%d" fill="#000000" fill-opacity="0.3"/>\n' % (c, c + 6, r_rim)
    body += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" %s/>\n' % (c, c, r_rim, ACCENT_SHADE, "#7A5E10", STROKE)
    body += '<circle cx="%d" cy="%d" r="%d" fill="%s"/>\n' % (c, c - 3, r_rim - 8, ACCENT)
    for k in range(10):
        a0 = math.radians(-90 - 18 + 36 * k)
        a1 = a0 + math.radians(36)
        x0, y0 = c + r_in * math.cos(a0), c + r_in * math.sin(a0)
        x1, y1 = c + r_in * math.cos(a1), c + r_in * math.sin(a1)
        fill = SECTOR_A if k % 2 == 0 else SECTOR_B
        body += ('<path d="M%d %d L%s %s A%d %d 0 0 1 %s %s Z" fill="%s" stroke="%s" stroke-width="2" '
                 'stroke-linejoin="round"/>\n' % (c, c, f(x0), f(y0), r_in, r_in, f(x1), f(y1), fill, PANEL_LINE))
    # studs on the rim between the lamps
    for k in range(10):
        a = math.radians(-90 + 18 + 36 * k)
        x, y = c + (r_rim - 9) * math.cos(a), c + (r_rim - 9) * math.sin(a)
        body += '<circle cx="%s" cy="%s" r="5" fill="#FFF6B8" stroke="%s" stroke-width="2"/>\n' % (f(x), f(y), "#7A5E10")
    body += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" %s/>\n' % (c, c, r_hub, PANEL, PANEL_LINE, STROKE)
    body += '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" %s/>\n' % (c, c, r_hub - 8, ACCENT, STROKE)
    write("wheel", 440, 440, body)


def lamps():
    """88 x 88: a lamp of one position, off and lit."""
    off = '<circle cx="44" cy="46" r="40" fill="#000000" fill-opacity="0.3"/>\n'
    off += '<circle cx="44" cy="44" r="38" fill="#241A36" stroke="#120C1C" %s/>\n' % STROKE
    off += '<circle cx="44" cy="44" r="31" fill="none" stroke="#5A4A7A" %s/>\n' % STROKE
    write("lamp_off", 88, 88, off)
    grad = ('<radialGradient id="g" cx="44" cy="44" r="44" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFF6B8" stop-opacity="1"/>'
            '<stop offset="0.7" stop-color="#FFE66B" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFE66B" stop-opacity="0"/></radialGradient>')
    lit = '<circle cx="44" cy="44" r="44" fill="url(#g)"/>\n'
    lit += '<circle cx="44" cy="44" r="36" fill="#FFD86B" stroke="#A87E12" %s/>\n' % STROKE
    lit += '<circle cx="44" cy="44" r="29" fill="#FFF0A8" stroke="#FFFFFF" %s/>\n' % STROKE
    write("lamp_lit", 88, 88, lit, grad)


def ball(name, fill, shade, line, shine):
    """64 x 64: an energy-drink ball."""
    body = '<circle cx="32" cy="34" r="28" fill="#000000" fill-opacity="0.25"/>\n'
    body += '<circle cx="32" cy="32" r="27" fill="%s" stroke="%s" %s/>\n' % (fill, line, STROKE)
    body += ('<path d="M51 14 A27 27 0 0 1 14 52 A23 23 0 0 0 51 14 Z" fill="%s" fill-opacity="0.85"/>\n' % shade)
    body += '<ellipse cx="23" cy="21" rx="8" ry="5" fill="%s" fill-opacity="0.85"/>\n' % shine
    write(name, 64, 64, body)


def markers():
    """96 x 96 plate behind each marker of the hub, dark and lit; the empty marker."""
    plate = '<rect x="4" y="6" width="88" height="88" rx="20" fill="#000000" fill-opacity="0.3"/>\n'
    plate += '<rect x="4" y="4" width="88" height="88" rx="20" fill="#3A2D57" stroke="%s" %s/>\n' % (PANEL_LINE, STROKE)
    plate += '<rect x="10" y="10" width="76" height="76" rx="15" fill="none" stroke="%s" %s/>\n' % (ACCENT, STROKE)
    write("marker_plate", 96, 96, plate)
    lit = '<rect x="4" y="6" width="88" height="88" rx="20" fill="#000000" fill-opacity="0.3"/>\n'
    lit += '<rect x="4" y="4" width="88" height="88" rx="20" fill="#FFD86B" stroke="#A87E12" %s/>\n' % STROKE
    lit += '<rect x="10" y="10" width="76" height="76" rx="15" fill="#FFF0A8" stroke="#FFFFFF" %s/>\n' % STROKE
    write("marker_plate_lit", 96, 96, lit)
    # The empty marker: a hollow ring with a cross, for the prize that no lamp holds.
    kk = '<circle cx="32" cy="32" r="26" fill="#2B2140" stroke="#6A5A8A" %s/>\n' % STROKE
    kk += '<path d="M22 22 L42 42 M42 22 L22 42" fill="none" stroke="#6A5A8A" stroke-width="6" stroke-linecap="round"/>\n'
    write("marker_empty", 64, 64, kk)


def badge():
    """40 x 40: the play mark of the video buttons."""
    body = '<circle cx="20" cy="20" r="17" fill="#FFFFFF" stroke="#8E1530" %s/>\n' % STROKE
    body += '<path d="M16 12 L28 20 L16 28 Z" fill="#E8345A" stroke="#8E1530" stroke-width="2" stroke-linejoin="round"/>\n'
    write("video_badge", 40, 40, body)


def main():
    wheel()
    lamps()
    ball("ball_red", "#E8344A", "#AE2738", "#741A25", "#FFD0D6")
    ball("ball_black", "#3A3A48", "#24242E", "#14141A", "#9A9AB0")
    markers()
    badge()


if __name__ == "__main__":
    main()
