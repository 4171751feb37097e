#!/usr/bin/env python3
"""Writes the collection popup's art into assets/art/dogam/.

The equipment icons reuse the miner's own part drawings (char/kim_tugu_*,
kim_mask_*, kim_shoe_*) on a round plate, so the icon is exactly what he
will wear. Plates that the popup tints (tabs, equip button) are drawn light.
Run:  python3 assets/art/dogam/make_dogam.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
from common import f2 as f  # noqa: E402
from sheet import rgrad, svg, vgrad, writer  # noqa: E402

CHAR = os.path.join(os.path.dirname(HERE), "char")
INDEX = []
save = writer(HERE)

PANEL = "#2B2140"
PANEL_HI = "#3C2F58"
LINE = "#161020"
GOLD = "#FFD86B"
GOLD_DK = "#9E8137"


def write(name, w, h, body, what, defs=""):
    save(name, svg(w, h, body, defs, close=""))
    INDEX.append((name, w, h, what))


def rect(x, y, w, h, rx, fill, stroke=None, sw=3, extra=""):
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw)) if stroke else ""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s %s/>\n' % (
        f(x), f(y), f(w), f(h), f(rx), fill, s, extra)


def circ(cx, cy, r, fill, stroke=None, sw=3, extra=""):
    s = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s %s/>\n' % (f(cx), f(cy), f(r), fill, s, extra)


def path(d, fill, stroke=None, sw=3, extra=""):
    s = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
         if stroke else "")
    return '<path d="%s" fill="%s"%s %s/>\n' % (d, fill, s, extra)


def padlock(cx, cy, k=1.0):
    """A small grey padlock centred at (cx, cy)."""
    w, h = 26 * k, 20 * k
    out = path("M%s %s V%s C%s %s %s %s %s %s V%s" % (
        f(cx - 8 * k), f(cy - 2 * k), f(cy - 9 * k), f(cx - 8 * k), f(cy - 20 * k), f(cx + 8 * k), f(cy - 20 * k),
        f(cx + 8 * k), f(cy - 9 * k), f(cy - 2 * k)), "none", "#8E8499", 4 * k)
    out += rect(cx - w / 2, cy - 3 * k, w, h, 4 * k, "#B8AFC4", "#5E566B", 2.5 * k)
    out += circ(cx, cy + 6 * k, 3 * k, "#5E566B")
    return out


def inner(svg_file):
    """The drawing inside a char part's <svg> element."""
    with open(os.path.join(CHAR, svg_file)) as src:
        text = src.read()
    text = re.sub(r"<svg[^>]*>", "", text, count=1)
    return text.replace("</svg>", "")


def ids_renamed(body, prefix):
    """Gradient ids made unique when two drawings share one file."""
    ids = re.findall(r'id="([^"]+)"', body)
    for i in ids:
        body = body.replace('id="%s"' % i, 'id="%s%s"' % (prefix, i)).replace("url(#%s)" % i, "url(#%s%s)" % (prefix, i))
    return body


# ---------------------------------------------------------------- frames and plates
def frame():
    w, h = 600, 880
    body = rect(6, 12, w - 12, h - 14, 32, "#000000", extra='fill-opacity="0.3"')
    body += rect(4, 4, w - 8, h - 10, 32, "url(#fr)", LINE, 3)
    body += rect(14, 14, w - 28, h - 30, 24, "none", GOLD, 3)
    body += rect(30, 118, w - 60, h - 150, 18, "#1E1730", extra='fill-opacity="0.9"')
    for x, y in ((22, 22), (w - 22, 22), (22, h - 30), (w - 22, h - 30)):
        body += circ(x, y, 6, GOLD, GOLD_DK, 2)
    write("frame", w, h, body, "the collection popup's frame with its inner page panel", vgrad("fr", PANEL_HI, PANEL))


def tab():
    w, h = 132, 72
    body = rect(3, 8, w - 6, h - 10, 18, "#9A9A9A", "#5C5C5C", 3)
    body += rect(3, 3, w - 6, h - 12, 18, "url(#tb)", "#6E6E6E", 3)
    body += rect(14, 10, w - 28, 10, 5, "#FFFFFF", extra='fill-opacity="0.5"')
    write("tab", w, h, body, "a page tab, drawn light so the popup tints the chosen one", vgrad("tb", "#FFFFFF", "#D8D8D8"))


def cell():
    body = rect(3, 3, 66, 66, 12, "url(#cl)", LINE, 3)
    body += rect(8, 7, 56, 8, 4, "#FFFFFF", extra='fill-opacity="0.08"')
    write("cell", 72, 72, body, "one collection cell's plate", vgrad("cl", PANEL_HI, "#241B36"))
    body = rect(3, 3, 66, 66, 12, "none", GOLD, 4) + rect(7, 7, 58, 58, 9, "none", "#FFF4D6", 1.5, 'stroke-opacity="0.6"')
    write("cell_on", 72, 72, body, "ring around the cell of the pickaxe in hand")
    body = rect(3, 3, 66, 66, 12, "#100C18", extra='fill-opacity="0.55"') + padlock(52, 50, 0.62)
    write("cell_lock", 72, 72, body, "cover of a locked cell: dimmed, padlock in the corner")


def row():
    w, h = 172, 124
    body = rect(3, 5, w - 6, h - 8, 16, "#140F20")
    body += rect(3, 3, w - 6, h - 8, 16, "url(#rw)", LINE, 3)
    body += rect(12, 8, w - 24, 6, 3, "#FFFFFF", extra='fill-opacity="0.07"')
    write("row_panel", w, h, body, "one equipment card", vgrad("rw", PANEL_HI, PANEL))
    body = rect(3, 3, w - 6, h - 8, 16, "#0C0914", "#1E1730", 3, 'fill-opacity="0.93"') + padlock(w / 2, h / 2, 1.2)
    write("row_lock", w, h, body, "cover over an equipment card not owned (padlock in the middle)")
    w, h = 164, 220
    body = rect(3, 5, w - 6, h - 8, 18, "#140F20")
    body += rect(3, 3, w - 6, h - 8, 18, "url(#bp)", LINE, 3)
    body += circ(w / 2, 76, 58, "url(#bg)")
    write("bomul_panel", w, h, body, "one treasure's plate with a soft light behind the treasure",
          vgrad("bp", PANEL_HI, PANEL) + rgrad("bg", "#FFF4D6", "#FFF4D6", 0.22, 0))


def buttons():
    body = rect(3, 10, 66, 59, 16, "#8C8C8C")
    body += rect(3, 3, 66, 59, 16, "url(#be)", "#5E5E5E", 3)
    body += rect(10, 8, 52, 10, 5, "#FFFFFF", extra='fill-opacity="0.55"')
    write("btn_equip", 72, 72, body, "the equip button, light so the popup tints it (worn / not worn)",
          vgrad("be", "#FFFFFF", "#DADADA"))
    body = rect(3, 10, 66, 59, 16, "#2E642E")
    body += rect(3, 3, 66, 59, 16, "url(#bu)", "#2E642E", 3)
    body += path("M36 14 L52 32 H42 V48 H30 V32 H20 Z", "#FFFFFF", "#2E642E", 2.5)
    write("btn_up", 72, 72, body, "the level-up button: a green plate with an up arrow", vgrad("bu", "#7EDB6E", "#45A845"))
    body = rect(3, 3, 66, 66, 16, "#100C18", extra='fill-opacity="0.6"')
    write("up_mak", 72, 72, body, "dims the level-up button while its treasure is missing")


def card():
    w, h = 320, 300
    body = rect(3, 3, w - 6, h - 6, 28, "url(#cd)", GOLD_DK, 3)
    body += circ(w / 2, h / 2 - 6, 118, "url(#gl)")
    body += rect(12, 12, w - 24, h - 24, 22, "none", GOLD, 2.5, 'stroke-opacity="0.8"')
    for i in range(12):
        import math
        a = math.pi * 2 * i / 12
        x1, y1 = w / 2 + math.cos(a) * 70, h / 2 - 6 + math.sin(a) * 70
        x2, y2 = w / 2 + math.cos(a) * 128, h / 2 - 6 + math.sin(a) * 128
        body += path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", "#FFE66B", 6, 'stroke-opacity="0.16"')
    write("card", w, h, body, "the pickaxe card's plate with a golden glow behind the pickaxe",
          vgrad("cd", "#4A3A6E", "#2B2140") + rgrad("gl", "#FFE66B", "#FFE66B", 0.55, 0))


# ---------------------------------------------------------------- equipment icons
PLATE = rgrad("pl", "#4E3F73", "#2B2140")


def plate():
    return circ(32, 32, 29, "url(#pl)", "#6B5A96", 2.5)


def equipment():
    names = ["뾰족헬멧", "랜턴헬멧", "투구헬멧", "로봇헬멧", "브이헬멧", "KF100마스크", "무지개마스크",
             "투구마스크", "로봇마스크", "브이마스크", "그린슈즈", "블랙슈즈", "화이트슈즈"]
    for i in range(1, 6):
        body = plate() + '<g transform="translate(32 36) scale(0.56) translate(-56 -32)">%s</g>\n' % ids_renamed(
            inner("kim_tugu_%d.svg" % i), "t")
        write("equip_%d" % i, 64, 64, body, "icon of %s (helmet %d)" % (names[i - 1], i), PLATE)
    for i in range(1, 6):
        body = plate() + '<g transform="translate(32 33) scale(0.66) translate(-63 -82)">%s</g>\n' % ids_renamed(
            inner("kim_mask_%d.svg" % i), "m")
        write("equip_%d" % (5 + i), 64, 64, body, "icon of %s (mask %d)" % (names[4 + i], i), PLATE)
    for k in range(1, 4):
        back = ids_renamed(inner("kim_shoe_%d_1.svg" % k), "a")
        front = ids_renamed(inner("kim_shoe_%d_2.svg" % k), "b")
        body = plate()
        body += '<g transform="translate(8 4) scale(1.25)">%s</g>\n' % back
        body += '<g transform="translate(20 12) scale(1.25)">%s</g>\n' % front
        write("equip_%d" % (10 + k), 64, 64, body, "icon of %s (shoes %d)" % (names[9 + k], k), PLATE)


# ---------------------------------------------------------------- treasures
def treasures():
    s = 80
    # 1 푸른바다: a blue pearl in a shell
    b = path("M12 52 Q40 14 68 52 Q40 70 12 52 Z", "#E9C9A6", "#9C7A58", 3)
    b += path("M24 50 Q40 30 56 50", "none", "#C7A27E", 2)
    b += circ(40, 44, 13, "url(#p1)", "#1E4E9C", 3) + circ(35, 39, 4, "#FFFFFF", extra='fill-opacity="0.8"')
    write("bomul_1", s, s, b, "treasure 푸른바다: a blue pearl in a shell", rgrad("p1", "#7FC8FF", "#2D6FD8"))
    # 2 빨간거미: a red gem spider
    b = ""
    for side in (-1, 1):
        for j, (dx, dy) in enumerate(((18, -16), (22, -4), (22, 8), (16, 20))):
            b += path("M%s %s Q%s %s %s %s" % (f(40 + side * 8), f(42 + j * 3 - 4), f(40 + side * (dx + 4)), f(40 + dy - 8),
                                                f(40 + side * (dx + 10)), f(42 + dy)), "none", "#7A1326", 3.5)
    b += circ(40, 48, 15, "url(#p2)", "#7A1326", 3) + circ(40, 30, 9, "#E8345A", "#7A1326", 3)
    b += circ(36, 28, 2.5, "#FFE66B") + circ(44, 28, 2.5, "#FFE66B") + circ(35, 43, 4, "#FFFFFF", extra='fill-opacity="0.6"')
    write("bomul_2", s, s, b, "treasure 빨간거미: a ruby-red spider", rgrad("p2", "#FF7A93", "#C21E45"))
    # 3 심연의가시: a dark violet thorn crystal
    b = path("M40 8 L54 40 L46 72 L34 72 L26 40 Z", "url(#p3)", "#2E1552", 3)
    b += path("M40 8 L40 72", "none", "#B48CFF", 2, 'stroke-opacity="0.6"')
    b += path("M26 40 L14 30 L30 52 Z", "#6B3FB5", "#2E1552", 2.5) + path("M54 40 L66 28 L50 54 Z", "#6B3FB5", "#2E1552", 2.5)
    write("bomul_3", s, s, b, "treasure 심연의가시: a dark violet thorn crystal", vgrad("p3", "#A77BFF", "#3D1F73"))
    # 4 토성의눈물: a golden tear with a ring
    b = path("M40 8 Q62 40 58 52 Q54 70 40 70 Q26 70 22 52 Q18 40 40 8 Z", "url(#p4)", "#B07A12", 3)
    b += path("M12 50 Q40 34 68 50", "none", "#FFF4D6", 4, 'stroke-opacity="0.85"')
    b += circ(33, 46, 5, "#FFFFFF", extra='fill-opacity="0.7"')
    write("bomul_4", s, s, b, "treasure 토성의눈물: a golden tear crossed by Saturn's ring", vgrad("p4", "#FFE66B", "#E89A2C"))
    # 5 은빛토템: a silver totem
    b = rect(24, 14, 32, 56, 8, "url(#p5)", "#5E6A78", 3)
    b += rect(18, 30, 44, 10, 4, "#DDE4EC", "#5E6A78", 2.5)
    b += circ(33, 24, 3.5, "#2B2140") + circ(47, 24, 3.5, "#2B2140") + path("M32 52 H48", "none", "#2B2140", 3)
    b += path("M40 6 L46 14 H34 Z", "#FFD86B", "#9E8137", 2)
    write("bomul_5", s, s, b, "treasure 은빛토템: a small silver totem", vgrad("p5", "#F4F7FB", "#9AA6B4"))
    # 6 그린포스: a green energy orb
    b = circ(40, 40, 26, "url(#p6)", "#1E6B35", 3)
    b += path("M26 40 Q33 28 40 40 T54 40", "none", "#EAFFD9", 3.5)
    b += circ(32, 30, 5, "#FFFFFF", extra='fill-opacity="0.7"')
    write("bomul_6", s, s, b, "treasure 그린포스: a green energy orb", rgrad("p6", "#9BF58A", "#2FA34F"))


# ---------------------------------------------------------------- drill
def drill():
    # four core pieces, the quarters of the drill head
    cols = ["#FF6B5B", "#2D8CFF", "#FFC83D", "#5BC85B"]
    quads = ["M40 10 L40 40 L14 40 Q16 18 40 10 Z", "M40 10 Q64 18 66 40 L40 40 Z",
             "M14 40 L40 40 L40 70 Q18 64 14 40 Z", "M40 40 L66 40 Q62 64 40 70 Z"]
    for k in range(4):
        b = circ(40, 40, 30, "#2B2140", extra='fill-opacity="0.5"')
        b += path(quads[k], cols[k], "#3A2A4A", 3)
        write("drill_piece_%d" % (k + 1), 80, 80, b, "drill core piece %d (a quarter of the head)" % (k + 1))
    b = rect(6, 4, 68, 20, 10, "url(#rg)", "#5E6A78", 3) + path("M14 14 H66", "none", "#FFFFFF", 2, 'stroke-opacity="0.5"')
    write("drill_ring", 80, 28, b, "one stage ring of the ancient drill (tinted per stage)", vgrad("rg", "#F4F7FB", "#9AA6B4"))
    b = path("M60 8 L100 8 L130 90 L110 250 L80 300 L50 250 L30 90 Z", "#1E1730", "#3C2F58", 3, 'fill-opacity="0.8"')
    write("drill_shadow", 160, 310, b, "outline of the whole ancient drill, behind its parts")


def readme():
    lines = ["# Collection popup art", "",
             "Drawn for the collection popup and the pickaxe card (assets/scene/game/dogam.json) by",
             "`make_dogam.py`; the equipment icons wrap the miner's own part drawings from char/.", "",
             "| Sprite | Size | What |", "|---|---|---|"]
    for name, w, h, what in INDEX:
        lines.append("| `dogam/%s` | %d x %d | %s |" % (name, w, h, what))
    lines.append("")
    lines.append("The pickaxe pictures are kok/kok_1 ... kok/kok_47.")
    with open(os.path.join(HERE, "README.md"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    frame()
    tab()
    cell()
    row()
    buttons()
    card()
    equipment()
    treasures()
    drill()
    readme()
    print(len(INDEX), "sprites")
