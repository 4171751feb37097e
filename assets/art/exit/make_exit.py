#!/usr/bin/env python3
"""Draws the exit popup's link pictures: the maker's page of games and the
icons of four of the maker's other games.

Run from anywhere: writes the SVG files beside this script. Each game icon is
a rounded tile in its own colour with one picture on it; flat colours with
one darker shade, 3-unit outlines in a darker tone of the fill, gradients in
percentages only (SDL_image's rasteriser).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from sheet import STROKE, svg, vgrad, writer  # noqa: E402

write = writer(HERE)


def tile(top, bottom, edge, picture):
    """A 96 x 96 app tile: shadow, gradient face, sheen, then the picture."""
    defs = vgrad("t", top, bottom)
    body = ('<rect x="4" y="8" width="88" height="86" rx="20" fill="#140F20" fill-opacity="0.4"/>\n'
            '<rect x="4" y="4" width="88" height="86" rx="20" fill="url(#t)" stroke="%s" %s/>\n'
            '<rect x="14" y="10" width="68" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.25"/>\n%s'
            % (edge, STROKE, picture))
    return svg(96, 96, body, defs)


def link_more():
    # Four small tiles in a grid: "all our games".
    parts = []
    for (x, y, c, e) in [(6, 6, "#E8345A", "#8E1530"), (28, 6, "#2D8CFF", "#17477F"),
                         (6, 28, "#5CC46A", "#2E6235"), (28, 28, "#FFC83D", "#B07A12")]:
        parts.append('<rect x="%d" y="%d" width="18" height="18" rx="5" fill="%s" stroke="%s" %s/>'
                     % (x, y, c, e, STROKE))
    write("link_more", svg(52, 52, "\n".join(parts)))


def game_fishing():
    # Night sea, a moon and a leaping fish.
    pic = ('<circle cx="70" cy="28" r="9" fill="#FFF4D6" stroke="#C9B98A" %s/>\n'
           '<path d="M4 62 Q26 54 48 62 T92 62 V70 Q92 90 72 90 H24 Q4 90 4 70 Z" fill="#2D8CFF" stroke="#17477F" %s/>\n'
           '<path d="M26 52 Q40 34 58 46 L70 38 L68 54 L72 66 L58 56 Q40 66 26 52 Z" fill="#FF8A3D" stroke="#A04E14" %s/>\n'
           '<circle cx="34" cy="50" r="2.5" fill="#1A1426"/>' % (STROKE, STROKE, STROKE))
    write("link_game_1", tile("#3A3470", "#221C48", "#15112E", pic))


def game_farm():
    # A green field with a red barn and a sun.
    pic = ('<circle cx="72" cy="28" r="10" fill="#FFE66B" stroke="#C9A227" %s/>\n'
           '<path d="M4 64 Q48 54 92 64 V70 Q92 90 72 90 H24 Q4 90 4 70 Z" fill="#5CC46A" stroke="#2E6235" %s/>\n'
           '<path d="M24 66 V42 L40 28 L56 42 V66 Z" fill="#E84A4A" stroke="#8E2323" %s/>\n'
           '<rect x="34" y="50" width="12" height="16" fill="#FFF4D6" stroke="#8E2323" stroke-width="2"/>'
           % (STROKE, STROKE, STROKE))
    write("link_game_2", tile("#9FD8FF", "#6CB6F0", "#3A78A8", pic))


def game_train():
    # A little train carrying gems.
    pic = ('<rect x="12" y="44" width="40" height="24" rx="4" fill="#E84A4A" stroke="#8E2323" %s/>\n'
           '<rect x="54" y="34" width="28" height="34" rx="4" fill="#2D8CFF" stroke="#17477F" %s/>\n'
           '<rect x="60" y="40" width="16" height="10" rx="2" fill="#FFF4D6"/>\n'
           '<path d="M18 44 L24 34 L32 34 L38 44 Z" fill="#E8345A" stroke="#8E1530" %s/>\n'
           '<path d="M32 44 L37 36 L43 36 L48 44 Z" fill="#5CE0D8" stroke="#2A7F7A" %s/>\n'
           '<circle cx="24" cy="72" r="7" fill="#4A4458" stroke="#26222E" %s/>\n'
           '<circle cx="46" cy="72" r="7" fill="#4A4458" stroke="#26222E" %s/>\n'
           '<circle cx="70" cy="72" r="7" fill="#4A4458" stroke="#26222E" %s/>'
           % ((STROKE,) * 7))
    write("link_game_3", tile("#FFD86B", "#E8A93D", "#9A6A1E", pic))


def game_clouds():
    # A sheep floating on a cloud in a pink sky.
    pic = ('<path d="M16 70 Q10 58 22 56 Q24 44 38 48 Q46 38 58 46 Q72 42 74 56 Q86 58 80 70 Z" fill="#FFFFFF" '
           'stroke="#B8B0C8" %s/>\n'
           '<ellipse cx="48" cy="46" rx="16" ry="12" fill="#FFF4D6" stroke="#A89A78" %s/>\n'
           '<ellipse cx="64" cy="44" rx="7" ry="6" fill="#4A4458" stroke="#26222E" %s/>\n'
           '<circle cx="66" cy="43" r="1.8" fill="#FFFFFF"/>\n'
           '<line x1="42" y1="57" x2="42" y2="62" stroke="#4A4458" stroke-width="3" stroke-linecap="round"/>\n'
           '<line x1="54" y1="57" x2="54" y2="62" stroke="#4A4458" stroke-width="3" stroke-linecap="round"/>'
           % (STROKE, STROKE, STROKE))
    write("link_game_4", tile("#FFB3C8", "#E88AA8", "#A04E6A", pic))


if __name__ == "__main__":
    link_more()
    game_fishing()
    game_farm()
    game_train()
    game_clouds()
