#!/usr/bin/env python3
"""Draws the status popup: its plates, the sliding sheet and its arrows, the
bag button and the bag view.

Run from anywhere: writes the SVG files beside this script. Flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

save = writer(HERE)


def write(name, w, h, body, defs=""):
    save(name, svg(w, h, body, defs))


def plate(name, w, h, accent):
    """A sunken plate for a block of text, a coloured strip down its left edge."""
    body = [
        '<rect x="3" y="5" width="%d" height="%d" rx="14" fill="#140F20" fill-opacity="0.45"/>' % (w - 6, h - 6),
        '<rect x="3" y="3" width="%d" height="%d" rx="14" fill="url(#g)" stroke="#1E1730" %s/>' % (w - 6, h - 8, STROKE),
        '<rect x="10" y="12" width="8" height="%d" rx="4" fill="%s"/>' % (h - 26, accent),
        '<rect x="26" y="8" width="%d" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.06"/>' % (w - 52),
    ]
    write(name, w, h, body, vgrad("g", "#241B36", "#2F2447"))


def drawer():
    """The lower sheet: a lighter card with a grip on its top edge."""
    w, h = 520, 330
    body = [
        '<rect x="4" y="8" width="512" height="318" rx="22" fill="#140F20" fill-opacity="0.4"/>',
        '<rect x="4" y="4" width="512" height="318" rx="22" fill="url(#g)" stroke="#241A38" %s/>' % STROKE,
        '<rect x="14" y="14" width="492" height="298" rx="16" fill="none" stroke="#FFD86B" stroke-opacity="0.45" %s/>' % STROKE,
        '<rect x="220" y="7" width="80" height="8" rx="4" fill="#FFD86B" fill-opacity="0.7"/>',
    ]
    write("drawer", w, h, body, vgrad("g", "#4A3A6B", "#3A2D57"))


def arrow(name, up):
    """A round gold tab with a chevron: down while the sheet is up, up while it is down."""
    w, h = 96, 72
    if up:
        chevron = "30,44 48,26 66,44"
    else:
        chevron = "30,28 48,46 66,28"
    body = [
        '<rect x="5" y="10" width="86" height="58" rx="26" fill="#B8972D" stroke="#806920" %s/>' % STROKE,
        '<rect x="5" y="4" width="86" height="58" rx="26" fill="url(#g)" stroke="#806920" %s/>' % STROKE,
        '<rect x="20" y="9" width="56" height="9" rx="4" fill="#FFFFFF" fill-opacity="0.35"/>',
        '<polyline points="%s" fill="none" stroke="#5C4712" stroke-width="8" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % chevron,
    ]
    write(name, w, h, body, vgrad("g", "#FFE27A", "#FFC83D"))


def pill():
    w, h = 220, 52
    body = [
        '<rect x="3" y="5" width="214" height="44" rx="22" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="214" height="44" rx="22" fill="#241B36" stroke="#FFD86B" stroke-opacity="0.7" %s/>' % STROKE,
        # a little box on the left
        '<rect x="16" y="15" width="26" height="20" rx="4" fill="#C98A3C" stroke="#7A4F1C" %s/>' % STROKE,
        '<rect x="16" y="15" width="26" height="7" rx="3" fill="#E0A85A" stroke="#7A4F1C" %s/>' % STROKE,
    ]
    write("pill", w, h, body)


def bag_shape(x, y, s):
    """A satchel at (x, y), s its width."""
    k = s / 40.0

    def p(px, py):
        return "%.1f,%.1f" % (x + px * k, y + py * k)
    return [
        '<path d="M %s C %s %s %s" fill="none" stroke="#6E4320" stroke-width="%.1f" stroke-linecap="round"/>'
        % (p(12, 10), p(12, -2), p(28, -2), p(28, 10), 4 * k),
        '<path d="M %s L %s Q %s %s L %s Q %s %s Z" fill="#B8743A" stroke="#6E4320" %s/>'
        % (p(2, 12), p(38, 12), p(42, 36), p(34, 40), p(6, 40), p(-2, 36), p(2, 12), STROKE),
        '<path d="M %s L %s L %s Z" fill="#9A5E2C" stroke="#6E4320" %s/>' % (p(2, 12), p(38, 12), p(20, 24), STROKE),
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFD86B" stroke="#B07A12" stroke-width="2"/>'
        % (x + 20 * k, y + 24 * k, 3.5 * k),
    ]


def bag_button():
    w, h = 170, 72
    body = [
        '<rect x="3" y="10" width="164" height="59" rx="24" fill="#2A6FB8" stroke="#1B4A7C" %s/>' % STROKE,
        '<rect x="3" y="3" width="164" height="59" rx="24" fill="url(#g)" stroke="#1B4A7C" %s/>' % STROKE,
        '<rect x="18" y="9" width="134" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.3"/>',
    ] + bag_shape(16, 14, 40)
    write("btn_bag", w, h, body, vgrad("g", "#5AAEFF", "#2D8CFF"))


def bag_panel():
    w, h = 500, 560
    body = [
        '<rect x="5" y="10" width="490" height="546" rx="28" fill="#000000" fill-opacity="0.35"/>',
        '<rect x="4" y="4" width="492" height="548" rx="28" fill="#2B2140" stroke="#161020" %s/>' % STROKE,
        '<rect x="12" y="12" width="476" height="532" rx="22" fill="none" stroke="#FFD86B" %s/>' % STROKE,
        '<rect x="26" y="66" width="448" height="464" rx="14" fill="url(#g)" stroke="#1E1630" %s/>' % STROKE,
    ] + bag_shape(30, 16, 40)
    write("bag_panel", w, h, body, vgrad("g", "#3A2D57", "#31264B"))


def slot():
    w, h = 440, 58
    body = [
        '<rect x="3" y="5" width="434" height="50" rx="14" fill="#140F20" fill-opacity="0.4"/>',
        '<rect x="3" y="3" width="434" height="50" rx="14" fill="#4A3A6B" stroke="#241A38" %s/>' % STROKE,
        # the item well, empty
        '<rect x="14" y="8" width="40" height="40" rx="10" fill="#1E1730" stroke="#FFD86B" stroke-opacity="0.5" %s/>' % STROKE,
    ]
    write("slot", w, h, body)


if __name__ == "__main__":
    plate("plate_totals", 500, 180, "#FFC83D")
    plate("plate_counts", 480, 100, "#E8345A")
    plate("plate_rates", 480, 130, "#FFE66B")
    drawer()
    arrow("a_btn", False)
    arrow("a_1_btn", True)
    pill()
    bag_button()
    bag_panel()
    slot()
