#!/usr/bin/env python3
"""Draws the missions rows, the breakthrough popup, the stand-in video, the ad
popup and the banner.

Run from anywhere: writes the SVG files beside this script. Flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def line(**kw):
    return " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in kw.items())


def mission_row():
    w, h = 488, 104
    body = [
        '<rect x="3" y="6" width="482" height="96" rx="18" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="482" height="94" rx="18" fill="url(#g)" stroke="#1E1730" %s/>' % STROKE,
        '<rect x="14" y="8" width="460" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.07"/>',
        # icon well
        '<circle cx="44" cy="50" r="36" fill="#241B36" stroke="#FFD86B" stroke-opacity="0.6" %s/>' % STROKE,
    ]
    write("mission_row", svg(w, h, "\n".join(body), vgrad("g", "#3C2F58", "#2B2140")))


def mission_button():
    # light, so the row's colour (blue when ready, grey when not) tints it
    w, h = 104, 84
    body = [
        '<rect x="3" y="12" width="98" height="69" rx="24" fill="#B9B9B9" stroke="#7C7C7C" %s/>' % STROKE,
        '<rect x="3" y="3" width="98" height="69" rx="24" fill="url(#g)" stroke="#7C7C7C" %s/>' % STROKE,
        '<rect x="16" y="10" width="72" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.55"/>',
    ]
    write("mission_btn", svg(w, h, "\n".join(body), vgrad("g", "#FFFFFF", "#E2E2E2")))


def mission_gauge():
    w, h = 270, 24
    frame = [
        '<rect x="2" y="2" width="266" height="20" rx="10" fill="#140F20" stroke="#0E0A16" %s/>' % STROKE,
    ]
    write("mission_gauge_frame", svg(w, h, "\n".join(frame)))
    fill = [
        '<rect x="4" y="4" width="262" height="16" rx="8" fill="url(#g)"/>',
        '<rect x="10" y="6" width="250" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.35"/>',
    ]
    write("mission_gauge_fill", svg(w, h, "\n".join(fill), vgrad("g", "#FFE27A", "#E0A21E")))


def dolpa_badge():
    """A drill bursting down through three rock layers, a flag on top."""
    w, h = 320, 240
    body = [
        # burst behind
        '<polygon points="160,6 182,70 248,40 214,100 300,112 222,140 262,204 190,172 160,234 130,172 58,204 '
        '98,140 20,112 106,100 72,40 138,70" fill="#FFD86B" fill-opacity="0.35"/>',
        # rock layers
        '<rect x="40" y="118" width="240" height="34" rx="12" fill="#CB9246" stroke="#7A5629" %s/>' % STROKE,
        '<rect x="52" y="150" width="216" height="32" rx="12" fill="#80531A" stroke="#4C310F" %s/>' % STROKE,
        '<rect x="66" y="180" width="188" height="30" rx="12" fill="#747474" stroke="#464646" %s/>' % STROKE,
        # pebbles
        '<circle cx="88" cy="134" r="5" fill="#A77434"/><circle cx="238" cy="138" r="4" fill="#A77434"/>',
        '<circle cx="104" cy="166" r="4" fill="#5E3C12"/><circle cx="220" cy="164" r="5" fill="#5E3C12"/>',
        '<circle cx="120" cy="196" r="4" fill="#5A5A5A"/><circle cx="206" cy="194" r="4" fill="#5A5A5A"/>',
        # cracks around the hole
        '<path d="M132 130 L118 122 M188 130 L204 121 M130 164 L112 170 M190 166 L210 172" '
        'stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" fill="none"/>',
        # the drill
        '<polygon points="130,96 190,96 176,150 160,222 144,150" fill="#B8C4D6" stroke="#5D6778" %s/>' % STROKE,
        '<polygon points="160,96 190,96 176,150 160,222" fill="#8E9AAE"/>',
        '<path d="M136 116 L186 106 M140 136 L180 128 M146 158 L174 152 M152 180 L168 176" stroke="#5D6778" '
        'stroke-width="3" stroke-linecap="round" fill="none"/>',
        '<rect x="122" y="76" width="76" height="26" rx="9" fill="#FFC83D" stroke="#8A5F0E" %s/>' % STROKE,
        '<rect x="130" y="80" width="40" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>',
        # flag
        '<line x1="160" y1="76" x2="160" y2="18" stroke="#6B4A2A" stroke-width="5" stroke-linecap="round"/>',
        '<path d="M162 20 L214 30 L162 46 Z" fill="#E8345A" stroke="#8E1530" %s/>' % STROKE,
        '<circle cx="160" cy="16" r="5" fill="#FFD86B" stroke="#9E8642" stroke-width="2"/>',
    ]
    write("dolpa_badge", svg(w, h, "\n".join(body)))


def video_icon():
    w, h = 48, 40
    body = [
        '<rect x="3" y="5" width="42" height="30" rx="8" fill="#2B2140" stroke="#140F20" %s/>' % STROKE,
        '<polygon points="19,12 33,20 19,28" fill="#FFFFFF" stroke="#D9D9D9" stroke-width="2" stroke-linejoin="round"/>',
    ]
    write("icon_video", svg(w, h, "\n".join(body)))


def ad_reel():
    """The stand-in video's backdrop: space, Saturn and its rings."""
    w, h = 640, 960
    stars = []
    pts = [(52, 80), (140, 40), (250, 120), (380, 60), (520, 100), (600, 30), (90, 260), (560, 240),
           (30, 420), (610, 460), (120, 620), (500, 660), (320, 200), (200, 520), (440, 560), (70, 860),
           (580, 880), (300, 900)]
    for i, (x, y) in enumerate(pts):
        r = 2.5 if i % 3 else 4
        stars.append('<circle cx="%d" cy="%d" r="%.1f" fill="#FFF4D6" fill-opacity="%.2f"/>'
                     % (x, y, r, 0.5 + 0.15 * (i % 3)))
    body = [
        '<rect x="0" y="0" width="640" height="960" fill="url(#sky)"/>',
        "\n".join(stars),
        # rings behind
        '<ellipse cx="320" cy="420" rx="250" ry="62" fill="none" stroke="#C9A26A" stroke-width="18" '
        'stroke-opacity="0.55"/>',
        # planet
        '<circle cx="320" cy="420" r="150" fill="url(#planet)" stroke="#7A5629" %s/>' % STROKE,
        '<path d="M182 380 Q320 350 458 380" stroke="#B07A3A" stroke-width="14" fill="none" stroke-opacity="0.6"/>',
        '<path d="M176 440 Q320 470 464 440" stroke="#B07A3A" stroke-width="10" fill="none" stroke-opacity="0.5"/>',
        '<circle cx="270" cy="360" r="26" fill="#FFFFFF" fill-opacity="0.12"/>',
        # rings in front (lower half only)
        '<path d="M70 420 A250 62 0 0 0 570 420" fill="none" stroke="#E8C98F" stroke-width="18" '
        'stroke-linecap="round"/>',
        '<path d="M70 420 A250 62 0 0 0 570 420" fill="none" stroke="#9C7A45" stroke-width="3"/>',
        # screen frame: a rounded "player" border and the progress track
        '<rect x="10" y="10" width="620" height="940" rx="26" fill="none" stroke="#FFD86B" stroke-width="4" '
        'stroke-opacity="0.6"/>',
    ]
    defs = (vgrad("sky", "#0E0A1E", "#2B2140") +
            '<radialGradient id="planet" cx="40%" cy="35%" r="75%"><stop offset="0%" stop-color="#F2C27B"/>'
            '<stop offset="100%" stop-color="#B9803A"/></radialGradient>')
    write("ad_reel", svg(w, h, "\n".join(body), defs))


def ad_rocket():
    w, h = 72, 120
    body = [
        '<path d="M36 6 C54 26 58 58 52 90 L20 90 C14 58 18 26 36 6 Z" fill="#F2F2F2" stroke="#8A8A8A" %s/>' % STROKE,
        '<path d="M36 6 C54 26 58 58 52 90 L36 90 Z" fill="#D2D2D2"/>',
        '<circle cx="36" cy="42" r="10" fill="#2D8CFF" stroke="#1B548F" %s/>' % STROKE,
        '<path d="M20 70 L6 96 L22 92 Z" fill="#E8345A" stroke="#8E1530" %s/>' % STROKE,
        '<path d="M52 70 L66 96 L50 92 Z" fill="#E8345A" stroke="#8E1530" %s/>' % STROKE,
        '<path d="M26 92 L36 116 L46 92 Z" fill="#FFC83D" stroke="#B07A12" %s/>' % STROKE,
    ]
    write("ad_rocket", svg(w, h, "\n".join(body)))


def ad_button(name, top, bottom, edge):
    w, h = 200, 80
    body = [
        '<rect x="3" y="11" width="194" height="66" rx="26" fill="%s" stroke="%s" %s/>' % (bottom, edge, STROKE),
        '<rect x="3" y="3" width="194" height="66" rx="26" fill="url(#g)" stroke="%s" %s/>' % (edge, STROKE),
        '<rect x="22" y="10" width="156" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.3"/>',
    ]
    write(name, svg(w, h, "\n".join(body), vgrad("g", top, bottom)))


def ads_card():
    """A boost or offer card of the ad popup; stretched to each row's height."""
    w, h = 252, 150
    body = [
        '<rect x="3" y="7" width="246" height="140" rx="20" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="246" height="138" rx="20" fill="url(#g)" stroke="#1E1730" %s/>' % STROKE,
        '<rect x="16" y="9" width="220" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.07"/>',
    ]
    write("ads_card", svg(w, h, "\n".join(body), vgrad("g", "#3C2F58", "#2B2140")))


def ads_button():
    """The video button; a running boost greys it by tint."""
    w, h = 214, 58
    body = [
        '<rect x="3" y="9" width="208" height="46" rx="20" fill="#2F8A3A" stroke="#1E5A26" %s/>' % STROKE,
        '<rect x="3" y="3" width="208" height="46" rx="20" fill="url(#g)" stroke="#1E5A26" %s/>' % STROKE,
        '<rect x="20" y="8" width="174" height="9" rx="4.5" fill="#FFFFFF" fill-opacity="0.35"/>',
    ]
    write("ads_btn", svg(w, h, "\n".join(body), vgrad("g", "#6FD86A", "#3FA848")))


def ruby_gen():
    """The ruby generator: a little brass machine with a ruby in its window."""
    w, h = 68, 68
    body = [
        # feet and body
        '<rect x="12" y="52" width="10" height="10" rx="3" fill="#6B4A2A" stroke="#3E2A16" %s/>' % STROKE,
        '<rect x="46" y="52" width="10" height="10" rx="3" fill="#6B4A2A" stroke="#3E2A16" %s/>' % STROKE,
        '<rect x="6" y="18" width="56" height="38" rx="10" fill="url(#g)" stroke="#8A5F0E" %s/>' % STROKE,
        # chimney with a puff
        '<rect x="44" y="6" width="10" height="14" rx="3" fill="#B07A12" stroke="#8A5F0E" %s/>' % STROKE,
        '<circle cx="54" cy="6" r="4" fill="#FFF4D6" fill-opacity="0.7"/>',
        # window and ruby
        '<circle cx="30" cy="37" r="14" fill="#241B36" stroke="#8A5F0E" %s/>' % STROKE,
        '<polygon points="30,27 39,34 30,47 21,34" fill="#E8345A" stroke="#8E1530" stroke-width="2" '
        'stroke-linejoin="round"/>',
        '<polygon points="30,27 34,34 30,36 26,34" fill="#FF8FA6"/>',
        # gauge light
        '<circle cx="52" cy="38" r="4" fill="#6FD86A" stroke="#1E5A26" stroke-width="2"/>',
    ]
    write("ruby_gen", svg(w, h, "\n".join(body), vgrad("g", "#FFD86B", "#D9A22E")))


def banner():
    """The stand-in banner strip: a rocket and a starry band."""
    w, h = 440, 56
    body = [
        '<rect x="2" y="2" width="436" height="52" rx="10" fill="url(#g)" stroke="#0E0A16" stroke-width="3"/>',
        '<circle cx="120" cy="14" r="2" fill="#FFF4D6" fill-opacity="0.7"/>',
        '<circle cx="300" cy="40" r="2" fill="#FFF4D6" fill-opacity="0.6"/>',
        '<circle cx="400" cy="16" r="2.5" fill="#FFF4D6" fill-opacity="0.8"/>',
        # the rocket on the left
        '<path d="M34 10 C44 20 46 34 42 46 L26 46 C22 34 24 20 34 10 Z" fill="#F2F2F2" stroke="#8A8A8A" '
        'stroke-width="2"/>',
        '<circle cx="34" cy="26" r="5" fill="#2D8CFF" stroke="#1B548F" stroke-width="2"/>',
        '<path d="M28 46 L34 54 L40 46 Z" fill="#FFC83D"/>',
        # "AD" mark
        '<rect x="404" y="38" width="28" height="12" rx="3" fill="#FFD86B"/>',
    ]
    write("banner", svg(w, h, "\n".join(body), vgrad("g", "#3A2C5E", "#1E1730")))


def main():
    mission_row()
    mission_button()
    mission_gauge()
    dolpa_badge()
    video_icon()
    ad_reel()
    ad_rocket()
    ad_button("ad_skip", "#6E6A7A", "#4E4A5A", "#2E2A38")
    ad_button("ad_close", "#5BC85B", "#429042", "#2E642E")
    ads_card()
    ads_button()
    ruby_gen()
    banner()


if __name__ == "__main__":
    main()
