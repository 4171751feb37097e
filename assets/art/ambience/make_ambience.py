#!/usr/bin/env python3
"""Draws the scenery around the play field: far ridges, clouds, birds, the
train, the tractor, the stick figures, the compass and the sparkle.

Each sprite's viewBox is its design size in scene units, so the strips that
scroll repeat at exactly the distance their wrap jumps. Run it here:
    python3 make_ambience.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
                f'viewBox="0 0 {w:g} {h:g}">\n{body}</svg>\n')


def ridge(w, h, period, base, amp, waves, fill, line, seed, shift=0):
    """A hill line that repeats every `period` units: only whole harmonics.
    The line at x is the one drawn at x - shift without the shift."""
    pts = []
    n = int(w / 6) + 1
    for i in range(n + 1):
        x = w * i / n
        y = base
        for k, (m, a, ph) in enumerate(waves):
            y -= amp * a * math.sin(2 * math.pi * m * (x - shift) / period + ph + seed)
        pts.append((x, y))
    d = "M0 %g " % h + " ".join("L%.1f %.1f" % p for p in pts) + " L%g %g Z" % (w, h)
    top = "M" + " L".join("%.1f %.1f" % p for p in pts)
    return (f'<path d="{d}" fill="{fill}"/>\n'
            f'<path d="{top}" fill="none" stroke="{line}" stroke-width="3" stroke-linejoin="round" '
            f'stroke-linecap="round"/>\n')


# Far ridges: the nearer, the darker and lower. Periods follow the wrap of the
# reference (1348 units) divided by each layer's divisor.
CROP = {"far_1": 36, "far_2": 27, "far_3": 20, "far_4": 16}
# The nearest ridge reaches this far below the horizon so that its foot, and
# the flat feet of the ridges behind it, always lie behind the far dunes
# (their lowest trough is about 52 units down): no straight edge shows.
DROP = {"far_1": 110}
# Each ridge reaches this far past both ends of the width it was drawn at, so
# that a landscape window (16:9) sees ridges to its sides at every moment of
# the parallax roll.
WIDEN = {"far_1": 900, "far_2": 700, "far_3": 600, "far_4": 600}
FAR = [  # name, width, period, base, amp, fill, outline
    ("far_1", 1500, 1348 / 2, 96, 34, "#B9652E", "#8F4A1F"),
    ("far_2", 1100, 1348 / 5, 80, 30, "#C97E45", "#A66432"),
    ("far_3", 960, 1348 / 10, 66, 26, "#D69A62", "#BC8150"),
    ("far_4", 900, 1348 / 20, 52, 20, "#E2B582", "#CFA06E"),
]
for i, (name, w, period, base, amp, fill, line) in enumerate(FAR):
    # No empty sky above the highest crest (every blended pixel costs): the
    # strip starts CROP[name] units below the 160 it was drawn in.
    h = 160 - CROP[name] + DROP.get(name, 0)
    base -= CROP[name]
    waves = [(1, 1.0, 0.0), (2, 0.45, 1.3), (3, 0.2, 2.1)]
    wide = WIDEN[name]
    svg(name, w + 2 * wide, h, ridge(w + 2 * wide, h, period, base, amp, waves, fill, line, i * 0.7, wide))


def cloud_blob(cx, cy, s, fill="#FFF1D8", shade="#F2D3A8", op=0.8):
    parts = [(-0.9, 0.15, 0.55), (-0.35, -0.2, 0.75), (0.35, -0.1, 0.7), (0.95, 0.2, 0.5)]
    out = f'<g opacity="{op}">\n'
    out += f'<ellipse cx="{cx:.1f}" cy="{cy + 0.45 * s:.1f}" rx="{1.45 * s:.1f}" ry="{0.32 * s:.1f}" fill="{shade}"/>\n'
    for dx, dy, r in parts:
        out += f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}" fill="{fill}"/>\n'
    out += f'<ellipse cx="{cx:.1f}" cy="{cy + 0.3 * s:.1f}" rx="{1.4 * s:.1f}" ry="{0.28 * s:.1f}" fill="{fill}"/>\n'
    return out + "</g>\n"


# Cloud strip: 4600 local units wide, repeats every 1348 (its wrap jump).
body = ""
for k in range(-1, 5):
    for cx, cy, s in [(180, 230, 150), (700, 150, 110), (1050, 300, 90)]:
        x = cx + k * 1348
        if -300 < x < 4900:
            body += cloud_blob(x, cy, s)
svg("cloud_strip", 4600, 480, body)
svg("cloud_far", 160, 90, cloud_blob(80, 45, 40, op=0.45))

# A fluffy sheep of cloud drifting back and forth.
svg("sky_sheep", 300, 180,
    cloud_blob(150, 90, 70, op=0.9)
    + '<ellipse cx="250" cy="80" rx="34" ry="28" fill="#8C5A3C" stroke="#6B422A" stroke-width="3"/>\n'
      '<circle cx="262" cy="74" r="5" fill="#FFF4D6"/>\n'
      '<path d="M90 140 L86 170 M130 145 L128 172 M175 145 L177 172 M215 140 L219 170" '
      'stroke="#6B422A" stroke-width="8" stroke-linecap="round"/>\n')

# Bird, facing right, wings up; 600 x 300 local units (it flies in a small-scale group).
svg("bird", 600, 300,
    '<path d="M300 170 Q180 40 40 90 Q170 120 250 200 Z" fill="#5A3A4E" stroke="#3E2536" stroke-width="14" stroke-linejoin="round"/>\n'
    '<path d="M300 170 Q420 30 560 70 Q430 110 360 200 Z" fill="#6E4A60" stroke="#3E2536" stroke-width="14" stroke-linejoin="round"/>\n'
    '<ellipse cx="310" cy="195" rx="120" ry="48" fill="#5A3A4E" stroke="#3E2536" stroke-width="14"/>\n'
    '<circle cx="420" cy="180" r="40" fill="#5A3A4E" stroke="#3E2536" stroke-width="14"/>\n'
    '<path d="M455 175 L520 190 L455 200 Z" fill="#FFC83D" stroke="#B07A12" stroke-width="8" stroke-linejoin="round"/>\n'
    '<circle cx="430" cy="172" r="9" fill="#FFF4D6"/>\n'
    '<path d="M195 195 L120 170 L130 215 Z" fill="#3E2536"/>\n')

# Train: engine at the left (it runs left), three cars.
train = ""
for i in range(3):
    x = 150 + i * 120
    train += (f'<rect x="{x}" y="14" width="110" height="34" rx="6" fill="#7E5A8C" stroke="#5A3D66" stroke-width="3"/>\n'
              f'<rect x="{x + 10}" y="20" width="26" height="12" rx="2" fill="#FFE9B8"/>\n'
              f'<rect x="{x + 44}" y="20" width="26" height="12" rx="2" fill="#FFE9B8"/>\n'
              f'<rect x="{x + 78}" y="20" width="22" height="12" rx="2" fill="#FFE9B8"/>\n')
train += ('<path d="M10 48 L14 20 Q20 8 44 8 L140 8 L140 48 Z" fill="#D9534F" stroke="#A33A37" stroke-width="3" stroke-linejoin="round"/>\n'
          '<rect x="30" y="16" width="34" height="14" rx="3" fill="#FFE9B8"/>\n'
          '<circle cx="16" cy="38" r="5" fill="#FFE66B"/>\n'
          '<rect x="4" y="48" width="500" height="6" rx="3" fill="#5A3D66"/>\n')
for i in range(9):
    train += f'<circle cx="{30 + i * 55}" cy="56" r="6" fill="#3E2B45"/>\n'
svg("train", 510, 64, train)

# Tractor, facing right.
svg("tractor", 120, 80,
    '<rect x="14" y="30" width="70" height="26" rx="6" fill="#5FA85B" stroke="#3F7A3C" stroke-width="3"/>\n'
    '<path d="M54 30 L54 8 L84 8 L88 30 Z" fill="#78C274" stroke="#3F7A3C" stroke-width="3" stroke-linejoin="round"/>\n'
    '<rect x="60" y="13" width="20" height="13" rx="2" fill="#CFEFF7"/>\n'
    '<rect x="84" y="36" width="28" height="18" rx="5" fill="#5FA85B" stroke="#3F7A3C" stroke-width="3"/>\n'
    '<rect x="24" y="14" width="7" height="18" fill="#6B6B6B"/>\n'
    '<circle cx="36" cy="58" r="19" fill="#3E3A3A" stroke="#262323" stroke-width="3"/>\n'
    '<circle cx="36" cy="58" r="8" fill="#FFC83D"/>\n'
    '<circle cx="96" cy="64" r="12" fill="#3E3A3A" stroke="#262323" stroke-width="3"/>\n'
    '<circle cx="96" cy="64" r="5" fill="#FFC83D"/>\n')


def head(name, cap_fill, cap_line, extra=""):
    svg(name, 100, 100,
        '<circle cx="50" cy="56" r="38" fill="#FFD9B3" stroke="#C99A6E" stroke-width="3"/>\n'
        '<ellipse cx="38" cy="58" rx="6" ry="8" fill="#3E2536"/><ellipse cx="64" cy="58" rx="6" ry="8" fill="#3E2536"/>\n'
        '<circle cx="40" cy="55" r="2" fill="#FFFFFF"/><circle cx="66" cy="55" r="2" fill="#FFFFFF"/>\n'
        '<path d="M44 76 Q51 81 58 76" fill="none" stroke="#8E4A3A" stroke-width="3" stroke-linecap="round"/>\n'
        f'<path d="M12 44 Q14 10 50 10 Q86 10 88 44 Z" fill="{cap_fill}" stroke="{cap_line}" stroke-width="3" stroke-linejoin="round"/>\n'
        + extra)


# Stick figures: a guard in navy with a badge, and a walker in a rust suit.
head("guard_head", "#2F3C6E", "#1F2850",
     '<rect x="6" y="40" width="60" height="8" rx="4" fill="#1F2850"/>\n<circle cx="50" cy="26" r="6" fill="#FFD86B"/>\n')
head("walker_head", "#E8E2D0", "#B8B09A",
     '<rect x="28" y="22" width="44" height="14" rx="6" fill="#9ED6F0" stroke="#6AA9C6" stroke-width="3"/>\n')
for name, fill, line in [("guard_body", "#3C4C8A", "#26315E"), ("walker_body", "#C8643B", "#934526")]:
    svg(name, 60, 70,
        f'<rect x="8" y="4" width="44" height="56" rx="14" fill="{fill}" stroke="{line}" stroke-width="3"/>\n'
        f'<rect x="22" y="16" width="16" height="10" rx="3" fill="#FFD86B" opacity="0.9"/>\n')
    svg(name.replace("body", "leg"), 20, 40,
        f'<rect x="5" y="0" width="10" height="32" rx="5" fill="{line}"/>\n'
        '<ellipse cx="12" cy="34" rx="9" ry="5" fill="#3E2B2B"/>\n')

# Compass: a brass dial on the ground, its needle and the blinking light.
dial = ('<ellipse cx="40" cy="72" rx="34" ry="6" fill="#6B3F1F" opacity="0.35"/>\n'
        '<circle cx="40" cy="40" r="34" fill="#C9A227" stroke="#8A6D14" stroke-width="3"/>\n'
        '<circle cx="40" cy="40" r="26" fill="#FFF4D6" stroke="#B08A22" stroke-width="3"/>\n')
for a in range(0, 360, 45):
    r1, r2 = (18, 24) if a % 90 else (14, 24)
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    dial += (f'<path d="M{40 + r1 * c:.1f} {40 + r1 * s:.1f} L{40 + r2 * c:.1f} {40 + r2 * s:.1f}" '
             'stroke="#8A6D14" stroke-width="3" stroke-linecap="round"/>\n')
svg("compass", 80, 80, dial)
svg("compass_needle", 12, 44,
    '<path d="M6 1 L11 22 L1 22 Z" fill="#E8345A" stroke="#8E1530" stroke-width="1.5" stroke-linejoin="round"/>\n'
    '<path d="M6 43 L11 22 L1 22 Z" fill="#5A6B8C" stroke="#3A4660" stroke-width="1.5" stroke-linejoin="round"/>\n'
    '<circle cx="6" cy="22" r="3" fill="#FFD86B"/>\n')
svg("compass_light", 16, 16,
    '<circle cx="8" cy="8" r="7" fill="#FF6B5B" opacity="0.45"/><circle cx="8" cy="8" r="4" fill="#FFE0D0"/>\n')

# Sparkle: a four-pointed glint.
svg("sparkle", 40, 40,
    '<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFFFFF" stop-opacity="0.9"/>'
    '<stop offset="100%" stop-color="#FFE66B" stop-opacity="0"/></radialGradient></defs>\n'
    '<circle cx="20" cy="20" r="18" fill="url(#g)"/>\n'
    '<path d="M20 2 Q22.5 17.5 38 20 Q22.5 22.5 20 38 Q17.5 22.5 2 20 Q17.5 17.5 20 2 Z" fill="#FFF4D6" stroke="#C9A227" stroke-width="1.5" stroke-linejoin="round"/>\n')
