#!/usr/bin/env python3
"""Draws the settings popup's language, pace and menu rows: the row panel and
the icons for language, pace, coupon, fan page and exit.

Run from anywhere: writes the SVG files beside this script (the older sound
row sprites here were drawn by hand and are left alone). Flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, writer  # noqa: E402

write = writer(HERE)


def row_panel():
    # A plain panel in the HUD colour, stretched to each row's size.
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#33274D"/><stop offset="100%" stop-color="#261D3A"/></linearGradient>')
    body = ('<rect x="3" y="6" width="474" height="141" rx="18" fill="#140F20" fill-opacity="0.45"/>\n'
            '<rect x="3" y="3" width="474" height="138" rx="18" fill="url(#g)" stroke="#1E1730" %s/>\n'
            '<rect x="14" y="9" width="452" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.06"/>' % STROKE)
    write("settings_row_panel", svg(480, 150, body, defs))


def icon_language():
    # A globe: blue sea, green land, gold meridians.
    body = ('<circle cx="24" cy="24" r="19" fill="#2D8CFF" stroke="#17477F" %s/>\n'
            '<path d="M12 15 Q18 11 22 15 Q24 20 19 23 Q15 26 17 31 Q12 28 10 22 Z" fill="#5CC46A" stroke="#2E6235" '
            'stroke-width="2" stroke-linejoin="round"/>\n'
            '<path d="M28 27 Q34 24 37 29 Q35 36 29 38 Q26 33 28 27 Z" fill="#5CC46A" stroke="#2E6235" '
            'stroke-width="2" stroke-linejoin="round"/>\n'
            '<ellipse cx="24" cy="24" rx="8" ry="19" fill="none" stroke="#FFD86B" stroke-width="2" stroke-opacity="0.8"/>\n'
            '<line x1="5" y1="24" x2="43" y2="24" stroke="#FFD86B" stroke-width="2" stroke-opacity="0.8"/>\n'
            '<ellipse cx="18" cy="15" rx="5" ry="3" fill="#FFFFFF" fill-opacity="0.3"/>' % STROKE)
    write("icon_language", svg(48, 48, body))


def icon_pace():
    # A speed dial: a gold half-disc, the slow and fast ends marked, the needle
    # leaning to fast.
    body = ('<path d="M5 34 A19 19 0 0 1 43 34 Z" fill="#FFD86B" stroke="#9A7A1E" %s/>\n'
            '<path d="M11 34 A13 13 0 0 1 24 21 V34 Z" fill="#5CC46A" fill-opacity="0.85"/>\n'
            '<path d="M24 21 A13 13 0 0 1 37 34 H24 Z" fill="#E8345A" fill-opacity="0.85"/>\n'
            '<line x1="24" y1="34" x2="35" y2="20" stroke="#1A1426" stroke-width="4" stroke-linecap="round"/>\n'
            '<circle cx="24" cy="34" r="4" fill="#FFF4D6" stroke="#1A1426" stroke-width="2"/>\n'
            '<path d="M9 40 H39" stroke="#9A7A1E" stroke-width="3" stroke-linecap="round"/>' % STROKE)
    write("icon_pace", svg(48, 48, body))


def icon_coupon():
    # A ticket with notched sides and a dashed tear line.
    body = ('<path d="M5 13 H43 V20 Q39 24 43 28 V35 H5 V28 Q9 24 5 20 Z" fill="#FFC83D" stroke="#B07A12" %s/>\n'
            '<path d="M5 31 H43 V35 H5 Z" fill="#B07A12" fill-opacity="0.35"/>\n'
            '<line x1="31" y1="16" x2="31" y2="32" stroke="#B07A12" stroke-width="2.5" stroke-dasharray="3 3"/>\n'
            '<path d="M17 18 L18.8 21.8 L23 22.3 L19.9 25 L20.7 29 L17 27 L13.3 29 L14.1 25 L11 22.3 L15.2 21.8 Z" '
            'fill="#E8345A" stroke="#8E1530" stroke-width="1.5" stroke-linejoin="round"/>' % STROKE)
    write("icon_coupon", svg(48, 48, body))


def icon_cafe():
    # Two speech bubbles with a heart: the players' page.
    body = ('<path d="M6 9 H32 Q36 9 36 13 V25 Q36 29 32 29 H17 L10 35 V29 H6 Q2 29 2 25 V13 Q2 9 6 9 Z" '
            'fill="#FFF4D6" stroke="#8A7A55" %s/>\n'
            '<path d="M26 19 H42 Q46 19 46 23 V33 Q46 37 42 37 H40 V43 L34 37 H26 Q22 37 22 33 V23 Q22 19 26 19 Z" '
            'fill="#FFD86B" stroke="#9A7A1E" %s/>\n'
            '<path d="M34 33 L29.5 28.5 Q27.5 26 30 24.3 Q32.5 23 34 25.5 Q35.5 23 38 24.3 Q40.5 26 38.5 28.5 Z" '
            'fill="#E8345A" stroke="#8E1530" stroke-width="1.5" stroke-linejoin="round"/>' % (STROKE, STROKE))
    write("icon_cafe", svg(48, 48, body))


def icon_exit():
    # An open door with an arrow leaving through it.
    body = ('<rect x="8" y="5" width="22" height="38" rx="3" fill="#6B4A2B" stroke="#3E2A17" %s/>\n'
            '<path d="M8 5 L22 10 V46 L8 43 Z" fill="#A9754A" stroke="#5A3D22" %s/>\n'
            '<circle cx="18" cy="28" r="2" fill="#FFD86B"/>\n'
            '<path d="M27 24 H42 M36 18 L42 24 L36 30" fill="none" stroke="#FFFFFF" stroke-width="4" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (STROKE, STROKE))
    write("icon_exit", svg(48, 48, body))


if __name__ == "__main__":
    row_panel()
    icon_language()
    icon_pace()
    icon_coupon()
    icon_cafe()
    icon_exit()
