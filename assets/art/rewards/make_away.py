#!/usr/bin/env python3
"""Draws the "while you were away" popup's badge and its amount plate.

Run from anywhere: writes the SVG files beside this script. Same rules as
make_rewards.py: flat colours with one darker shade, 3-unit outlines in a
darker tone of the fill, gradients in percentages only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def coin(cx, cy, r=20):
    # a coin lying a little on its side: the rim below, the face on top
    return [
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#B07A12" stroke="#7A530A" %s/>' % (cx, cy + 6, r, r * 0.45, STROKE),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#FFC83D" stroke="#B07A12" %s/>' % (cx, cy, r, r * 0.45, STROKE),
        '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="none" stroke="#FFE27A" stroke-width="3"/>' % (cx, cy, r * 0.6, r * 0.25),
    ]


def zed(x, y, s, opacity):
    # a sleepy "z" drawn as a stroke, never as text
    return ('<path d="M%d %d L%d %d L%d %d L%d %d" fill="none" stroke="#FFF4D6" stroke-opacity="%s" '
            'stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>'
            % (x, y, x + s, y, x, y + s, x + s, y + s, opacity, max(3, s // 5)))


def away_badge():
    """Night over the dig: the moon, Saturn's ring as a pale arc, a heap of
    coins beside the shaft and a pickaxe leaning on it, and sleepy z's."""
    w, h = 320, 200
    stars = []
    for i, (x, y) in enumerate([(40, 34), (86, 20), (128, 48), (210, 26), (262, 56), (292, 22), (170, 16)]):
        r = 3 if i % 2 else 2
        stars.append('<circle cx="%d" cy="%d" r="%d" fill="#FFE66B" fill-opacity="0.85"/>' % (x, y, r))
    heap = []
    for cx, cy in [(150, 150), (190, 152), (230, 150), (170, 132), (210, 134), (190, 116)]:
        heap += coin(cx, cy)
    body = [
        # the sky panel
        '<rect x="5" y="9" width="312" height="188" rx="28" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="312" height="186" rx="28" fill="url(#sky)" stroke="#1E1730" %s/>' % STROKE,
        '<path d="M-10 120 Q160 40 330 110" fill="none" stroke="#F3E3C0" stroke-opacity="0.35" stroke-width="10"/>',
    ] + stars + [
        # the moon: a crescent from two circles
        '<circle cx="262" cy="62" r="30" fill="#FFF4D6" stroke="#C9B68C" %s/>' % STROKE,
        '<circle cx="276" cy="52" r="26" fill="#3A2D5C"/>',
        # the ground, two tones of ochre dune
        '<path d="M3 150 Q80 128 160 146 Q240 164 315 140 L315 161 Q315 189 287 189 L31 189 Q3 189 3 161 Z" '
        'fill="#C98A3A" stroke="#8A5A1E" %s/>' % STROKE,
        '<path d="M3 172 Q120 156 315 170 L315 161 Q315 189 287 189 L31 189 Q3 189 3 161 Z" fill="#A86E2A"/>',
        # the shaft's mouth
        '<ellipse cx="70" cy="160" rx="40" ry="12" fill="#3B2615" stroke="#24160B" %s/>' % STROKE,
    ] + heap + [
        # the pickaxe leaning on the heap
        '<path d="M252 164 L226 92" stroke="#6B4226" stroke-width="9" stroke-linecap="round"/>',
        '<path d="M252 164 L226 92" stroke="#9A6A3E" stroke-width="4" stroke-linecap="round"/>',
        '<path d="M200 104 Q226 78 256 86 Q232 90 226 96 Q214 100 200 104 Z" fill="#B8C4D6" stroke="#6E7A8C" %s/>' % STROKE,
        zed(96, 92, 16, 0.9),
        zed(118, 68, 22, 0.75),
        zed(146, 38, 28, 0.6),
    ]
    write("away_badge", svg(w, h, body, vgrad("sky", "#2B2140", "#4A3A6E")))


def away_plate():
    # the amount's plate: a dark slot with a golden rim, the coin icon on its left
    w, h = 460, 92
    body = [
        '<rect x="5" y="9" width="452" height="80" rx="24" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="454" height="82" rx="24" fill="url(#g)" stroke="#FFD86B" %s/>' % STROKE,
        '<rect x="16" y="10" width="428" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.08"/>',
    ]
    write("away_plate", svg(w, h, body, vgrad("g", "#1E1730", "#2B2140")))


if __name__ == "__main__":
    away_badge()
    away_plate()
