#!/usr/bin/env python3
"""Draws the workshop store's rows, buttons, tabs, locks, scroll bar and icons.

Run from anywhere: writes the SVG files beside this script. Flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser). Buttons that the game tints (tabs,
rate switches) are drawn light so the tint shows.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def rgrad(gid, inner, outer):
    return ('<radialGradient id="%s" cx="35%%" cy="35%%" r="65%%">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></radialGradient>'
            % (gid, inner, outer))


def panel(name, w, h, top, bottom, edge):
    body = [
        '<rect x="3" y="7" width="%d" height="%d" rx="18" fill="#140F20" fill-opacity="0.45"/>' % (w - 6, h - 8),
        '<rect x="3" y="3" width="%d" height="%d" rx="18" fill="url(#g)" stroke="%s" %s/>' % (w - 6, h - 8, edge, STROKE),
        '<rect x="16" y="9" width="%d" height="9" rx="4.5" fill="#FFFFFF" fill-opacity="0.07"/>' % (w - 32),
        # the icon's well on the left
        '<circle cx="48" cy="%d" r="38" fill="#241B36" stroke="#FFD86B" stroke-opacity="0.55" %s/>' % ((h - 4) // 2, STROKE),
    ]
    write(name, svg(w, h, body, vgrad("g", top, bottom)))


def rate_panel():
    w, h = 456, 196
    body = [
        '<rect x="3" y="7" width="450" height="188" rx="18" fill="#140F20" fill-opacity="0.45"/>',
        '<rect x="3" y="3" width="450" height="188" rx="18" fill="url(#g)" stroke="#1E1730" %s/>' % STROKE,
        '<rect x="16" y="9" width="424" height="9" rx="4.5" fill="#FFFFFF" fill-opacity="0.07"/>',
        # title strip
        '<rect x="20" y="16" width="416" height="36" rx="12" fill="#1A1426" fill-opacity="0.7"/>',
    ]
    # four wells for the switches
    for i in range(4):
        x = 14 + i * 108
        body.append('<rect x="%d" y="60" width="104" height="124" rx="14" fill="#241B36" stroke="#FFD86B" '
                    'stroke-opacity="0.35" stroke-width="2"/>' % x)
    write("rate_panel", svg(w, h, body, vgrad("g", "#45346A", "#2B2140")))


def button(name, w, h, top, bottom, edge):
    body = [
        '<rect x="3" y="12" width="%d" height="%d" rx="20" fill="%s" stroke="%s" %s/>' % (w - 6, h - 15, edge, edge, STROKE),
        '<rect x="3" y="3" width="%d" height="%d" rx="20" fill="url(#g)" stroke="%s" %s/>' % (w - 6, h - 15, edge, STROKE),
        '<rect x="16" y="9" width="%d" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.45"/>' % (w - 32),
    ]
    write(name, svg(w, h, body, vgrad("g", top, bottom)))


def lock_cover():
    w, h = 104, 124
    body = [
        '<rect x="2" y="2" width="100" height="120" rx="14" fill="#0E0A16" fill-opacity="0.78"/>',
        # shackle and body of a padlock
        '<path d="M38 58 L38 46 A14 14 0 0 1 66 46 L66 58" fill="none" stroke="#C9C2D6" stroke-width="7" stroke-linecap="round"/>',
        '<rect x="30" y="56" width="44" height="36" rx="8" fill="#FFD86B" stroke="#9E8642" %s/>' % STROKE,
        '<circle cx="52" cy="71" r="5" fill="#6B5520"/><rect x="50" y="72" width="4" height="11" rx="2" fill="#6B5520"/>',
    ]
    write("lock_cover", svg(w, h, body))


def arrow(name, up):
    w, h = 72, 72
    pts = "36,18 58,46 14,46" if up else "36,54 58,26 14,26"
    body = [
        '<circle cx="36" cy="38" r="32" fill="#1A1426" fill-opacity="0.6"/>',
        '<circle cx="36" cy="36" r="32" fill="url(#g)" stroke="#8A5F0E" %s/>' % STROKE,
        '<polygon points="%s" fill="#FFF4D6" stroke="#8A5F0E" %s/>' % (pts, STROKE),
    ]
    write(name, svg(w, h, body, vgrad("g", "#FFD86B", "#E0A21E")))


def scroll_bar():
    write("scroll_track", svg(16, 300, [
        '<rect x="2" y="2" width="12" height="296" rx="6" fill="#140F20" stroke="#0E0A16" stroke-width="2"/>']))
    write("scroll_thumb", svg(20, 60, [
        '<rect x="2" y="2" width="16" height="56" rx="8" fill="url(#g)" stroke="#8A5F0E" stroke-width="2"/>'],
        vgrad("g", "#FFE27A", "#E0A21E")))


def icon_pill():
    w, h = 64, 64
    body = [
        '<g transform="rotate(-35 32 32)">',
        '<rect x="10" y="20" width="44" height="24" rx="12" fill="#F4F1FA" stroke="#8E8A99" %s/>' % STROKE,
        '<path d="M32 20 L42 20 A12 12 0 0 1 42 44 L32 44 Z" fill="#E8345A" stroke="#8E1530" %s/>' % STROKE,
        '<rect x="16" y="25" width="12" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.8"/>',
        '</g>',
        # sparks: a pill of power
        '<path d="M50 8 L53 14 L59 15 L54 19 L55 25 L50 22 L45 25 L46 19 L41 15 L47 14 Z" fill="#FFE66B" stroke="#C9A227" stroke-width="2" stroke-linejoin="round"/>',
    ]
    write("icon_pill", svg(w, h, body))


def icon_exchange():
    w, h = 76, 64
    body = [
        '<circle cx="20" cy="22" r="15" fill="url(#r)" stroke="#8E1530" %s/>' % STROKE,
        '<circle cx="15" cy="17" r="4" fill="#FFFFFF" fill-opacity="0.7"/>',
        '<path d="M30 40 Q38 50 46 40" fill="none" stroke="#FFF4D6" stroke-width="4" stroke-linecap="round"/>',
        '<polygon points="44,34 52,40 43,45" fill="#FFF4D6"/>',
        '<circle cx="56" cy="42" r="16" fill="url(#b)" stroke="#000000" stroke-opacity="0.0" stroke-width="0"/>',
        '<circle cx="56" cy="42" r="16" fill="none" stroke="#2A2A33" %s/>' % STROKE,
        '<circle cx="51" cy="37" r="4" fill="#FFFFFF" fill-opacity="0.6"/>',
    ]
    write("icon_exchange", svg(w, h, body, rgrad("r", "#FF7A93", "#E8345A") + rgrad("b", "#6A6A7A", "#1C1C24")))


def main():
    panel("row_panel", 456, 100, "#3C2F58", "#2B2140", "#1E1730")
    rate_panel()
    button("btn_buy", 100, 72, "#8BE36B", "#3FA33A", "#22651F")
    button("btn_buy_ruby", 100, 72, "#FF8AA0", "#E8345A", "#8E1530")
    button("btn_switch", 92, 58, "#FFFFFF", "#DADADA", "#7C7C7C")
    button("tab", 196, 60, "#FFFFFF", "#E2E2E2", "#7C7C7C")
    lock_cover()
    arrow("arrow_up", True)
    arrow("arrow_down", False)
    scroll_bar()
    icon_pill()
    icon_exchange()


if __name__ == "__main__":
    main()
