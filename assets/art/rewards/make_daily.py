#!/usr/bin/env python3
"""Draws the daily check-in plates and stamp, the coupon popup, and the
"while you were away" popup's badge and amount plate.

Run from anywhere: writes the SVG files beside this script. Same rules as
make_rewards.py: flat colours with one darker shade, 3-unit outlines in a
darker tone of the fill, gradients in percentages only.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def day_plate():
    # one day of the check-in: a cream card with a ribbon band on top for the day's name
    w, h = 150, 150
    body = [
        '<rect x="5" y="9" width="142" height="138" rx="20" fill="#140F20" fill-opacity="0.4"/>',
        '<rect x="3" y="3" width="142" height="138" rx="20" fill="url(#g)" stroke="#8C7650" %s/>' % STROKE,
        '<path d="M3 23 Q3 3 23 3 L125 3 Q145 3 145 23 L145 44 L3 44 Z" fill="#4A3A6E" stroke="#2B2140" %s/>' % STROKE,
        '<rect x="14" y="9" width="120" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.15"/>',
        '<ellipse cx="74" cy="92" rx="48" ry="34" fill="#EADBB8"/>',
    ]
    write("day_plate", svg(w, h, "\n".join(body), vgrad("g", "#FFF4D6", "#F1E0B8")))


def day_check():
    # the stamp on a claimed day: a red ring with a white tick, slightly turned
    w, h = 120, 120
    cx, cy = 60, 60
    teeth = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        r = 54 if i % 2 == 0 else 49
        teeth.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    body = [
        '<g transform="rotate(-14 60 60)">',
        '<polygon points="%s" fill="#E8345A" fill-opacity="0.92" stroke="#8E1530" %s/>' % (" ".join(teeth), STROKE),
        '<circle cx="60" cy="60" r="38" fill="none" stroke="#FFF4D6" stroke-width="4" stroke-opacity="0.9"/>',
        '<path d="M38 61 L54 77 L84 43" fill="none" stroke="#8E1530" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>',
        '<path d="M38 61 L54 77 L84 43" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>',
        '</g>',
    ]
    write("day_check", svg(w, h, "\n".join(body)))


def text_field():
    # the coupon's one-line field: a sunk cream slot with a golden rim
    w, h = 440, 84
    body = [
        '<rect x="3" y="3" width="434" height="78" rx="18" fill="#1E1730" stroke="#FFD86B" %s/>' % STROKE,
        '<rect x="10" y="10" width="420" height="64" rx="13" fill="url(#g)" stroke="#B09A6A" %s/>' % STROKE,
        '<rect x="16" y="14" width="408" height="8" rx="4" fill="#C9B68C" fill-opacity="0.5"/>',
    ]
    write("text_field", svg(w, h, "\n".join(body), vgrad("g", "#E9DDC0", "#FFF8E6")))


def coupon_frame():
    # a smaller panel than the menu frames, with a ticket's notches on both sides
    w, h = 520, 400
    body = [
        '<rect x="6" y="10" width="508" height="388" rx="28" fill="#000000" fill-opacity="0.3"/>',
        '<path d="M32 4 L488 4 Q516 4 516 32 L516 176 A24 24 0 0 0 516 224 L516 368 Q516 396 488 396 '
        'L32 396 Q4 396 4 368 L4 224 A24 24 0 0 0 4 176 L4 32 Q4 4 32 4 Z" fill="#2B2140" '
        'fill-opacity="0.97" stroke="#161020" %s/>' % STROKE,
        '<path d="M36 14 L484 14 Q506 14 506 36 L506 168 M506 232 L506 364 Q506 386 484 386 L36 386 '
        'Q14 386 14 364 L14 232 M14 168 L14 36 Q14 14 36 14" fill="none" stroke="#FFD86B" %s/>' % STROKE,
        '<line x1="40" y1="200" x2="480" y2="200" stroke="#FFD86B" stroke-opacity="0.25" stroke-width="3" '
        'stroke-dasharray="10 10"/>',
    ]
    write("coupon_frame", svg(w, h, "\n".join(body)))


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
    day_plate()
    day_check()
    text_field()
    coupon_frame()
    away_badge()
    away_plate()
