#!/usr/bin/env python3
"""Writes the standing figures of the surface scene, the dialogue portraits
and char/standing.json.

The family figures carry the same four face sprites as the miner, because
the scene swaps faces between them as the family takes turns digging.
Run after make_char.py:  python3 assets/art/char/make_family.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_char as mc  # noqa: E402
from svgkit import (Ctx, vol, shape, path, stroke, ellipse_d, circle_d, rrect_d,  # noqa: E402
                    radial_glow, svg_doc, group, darken, lighten, line_col)

SKIN, SKIN_LINE = mc.SKIN, mc.SKIN_LINE


# ================================================================ extra heads
def head_investor(c):
    out = mc.head_base(c, "")
    # grey side hair, shiny bald crown hidden by the top hat
    out += vol(c, "M26 60 C24 50 28 44 34 42 L40 60 C38 66 37 72 37 76 C31 76 27 70 26 60 Z", "#C9CED6", 32, 60)
    # top hat
    out += vol(c, rrect_d(30, 4, 52, 38, 5), "#2E2A3E", 56, 22, k=0.86)
    out += shape(c, "M30 30 H82 V38 H30 Z", "#FFC83D", sw=2, outline="#B07A12")
    out += shape(c, "M16 42 Q56 34 98 42 Q100 48 94 48 Q56 42 20 48 Q12 48 16 42 Z", "#2E2A3E")
    # sunglasses
    out += shape(c, "M56 60 H70 Q72 70 64 72 Q56 72 56 60 Z", "#2E2238", sw=2.2, outline="#5A4A6A")
    out += shape(c, "M76 60 H92 Q94 70 84 72 Q76 72 76 60 Z", "#2E2238", sw=2.2, outline="#5A4A6A")
    out += stroke("M70 61 H76 M56 60 L38 62", "#5A4A6A", 2.2)
    out += path("M59 62 L63 62 L60 67 Z", "#FFFFFF", op=0.7) + path("M79 62 L84 62 L80 67 Z", "#FFFFFF", op=0.7)
    # grin and moustache
    out += shape(c, "M66 80 Q78 92 90 80 Z", "#8C3A33", sw=1.8)
    out += path("M69 81 H87 L85 84 H71 Z", "#FFFFFF")
    out += shape(c, "M64 78 Q70 72 78 77 Q86 72 92 78 Q86 80 78 79 Q70 80 64 78 Z", "#C9CED6", sw=1.6)
    out += path(ellipse_d(90, 76, 5, 3), mc.BLUSH, op=0.5)
    return out


def head_mother(c):
    hair = "#D9DCE3"
    out = vol(c, circle_d(48, 26, 13), hair, 48, 26, k=0.85)                       # bun
    out += mc.head_base(c, "")
    out += vol(c, "M26 64 C20 38 36 26 58 26 C80 26 92 36 92 50 C84 44 72 42 62 46 "
                  "C52 44 44 50 40 58 C38 64 37 70 37 76 C31 76 27 70 26 64 Z", hair, 56, 44, k=0.9)
    out += stroke("M46 34 Q58 30 70 34", darken(hair, 0.8), 1.6)
    # kind closed eyes behind round glasses
    out += stroke("M58 66 Q63 62 68 66", mc.EYE, 2.6) + stroke("M77 66 Q82 62 87 66", mc.EYE, 2.6)
    out += path(circle_d(63, 66, 8), "none", "#B07A12", 2) + path(circle_d(83, 66, 8), "none", "#B07A12", 2)
    out += stroke("M71 66 H75 M55 65 L40 63", "#B07A12", 2)
    out += stroke("M72 84 Q78 88 84 84", mc.MOUTH, 2.4)
    out += stroke("M88 78 q3 2 5 0 M54 78 q2 2 4 0", SKIN_LINE, 1.4, op=0.7)
    out += path(ellipse_d(90, 76, 5, 3), mc.BLUSH, op=0.55) + path(ellipse_d(56, 76, 4, 2.6), mc.BLUSH, op=0.45)
    return out


# ================================================================ bodies
def limb(c, x1, y1, x2, y2, w, col, outline=None):
    """Rounded limb from (x1,y1) to (x2,y2): a thick line outlined by a thicker one."""
    d = "M%.1f %.1f L%.1f %.1f" % (x1, y1, x2, y2)
    return stroke(d, outline or line_col(col), w + 2 * c.sw) + stroke(d, col, w)


def hand(c, x, y, r=4.6):
    return vol(c, circle_d(x, y, r), SKIN, x, y, k=0.8, outline=SKIN_LINE)


def shoe(c, x, y, col, w=12):
    return vol(c, "M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
        x - w / 2, y, x, y - 8, x + w / 2 + 3, y - 2, x + w / 2 + 3, y + 3, x - w / 2, y + 3), col, x, y - 2, k=0.8)


def body_wife(c):
    dress, apron = "#F07C82", "#FFF4D6"
    out = limb(c, 26, 16, 20, 44, 7, darken(dress, 0.9)) + hand(c, 20, 46)
    out += limb(c, 30, 62, 30, 76, 6, SKIN, SKIN_LINE) + limb(c, 42, 62, 42, 76, 6, SKIN, SKIN_LINE)
    out += shoe(c, 30, 79, "#C0392B") + shoe(c, 42, 79, "#C0392B")
    out += vol(c, "M26 8 Q36 3 46 8 L58 64 Q36 72 14 64 Z", dress, 36, 38, k=0.86)
    out += vol(c, "M26 30 L46 30 L52 60 Q36 65 20 60 Z", apron, 36, 46, k=0.86)
    out += shape(c, rrect_d(31, 42, 10, 8, 2), "#FFD3D6", sw=2)
    out += stroke("M26 30 Q36 26 46 30", darken(apron, 0.7), 2)
    out += limb(c, 46, 16, 52, 42, 7, dress) + hand(c, 52, 44)
    return out


def body_son(c):
    tee, shorts = "#4CC46A", "#4F7FD8"
    out = limb(c, 24, 14, 20, 34, 7, darken(tee, 0.9)) + hand(c, 20, 37)
    out += limb(c, 26, 44, 26, 56, 6, SKIN, SKIN_LINE) + limb(c, 36, 44, 36, 56, 6, SKIN, SKIN_LINE)
    out += shoe(c, 26, 60, "#F4F6FA") + shoe(c, 36, 60, "#F4F6FA")
    out += stroke("M21 58 H31 M31 58 H41", "#E8474A", 2)
    out += vol(c, "M18 28 L46 28 L47 46 L33 46 L32 42 L31 46 L17 46 Z", shorts, 32, 38, k=0.86)
    out += vol(c, "M20 8 Q32 3 44 8 L47 32 Q32 36 17 32 Z", tee, 32, 20, k=0.86)
    out += shape(c, "M32 13 L34.5 18 L40 18.5 L36 22 L37 27 L32 24.5 L27 27 L28 22 L24 18.5 L29.5 18 Z",
                 "#FFE66B", sw=1.6)
    out += limb(c, 42, 12, 46, 32, 7, tee) + hand(c, 46, 35)
    return out


def body_daughter(c):
    dress = "#FFD23D"
    out = limb(c, 22, 12, 17, 30, 6, darken(dress, 0.9)) + hand(c, 17, 33, 4.2)
    out += limb(c, 24, 40, 24, 50, 5, SKIN, SKIN_LINE) + limb(c, 33, 40, 33, 50, 5, SKIN, SKIN_LINE)
    out += shoe(c, 24, 53, "#FF7BAC", 10) + shoe(c, 33, 53, "#FF7BAC", 10)
    out += vol(c, "M20 6 Q28 2 36 6 L46 40 Q28 46 10 40 Z", dress, 28, 26, k=0.86)
    out += shape(c, "M20 7 Q28 14 36 7 Q34 3 28 3 Q22 3 20 7 Z", "#FFFFFF", sw=2)
    out += stroke("M13 38 Q28 43 44 38", "#FFFFFF", 2.4)
    for (x, y) in ((24, 22), (32, 28), (22, 32), (36, 18)):
        out += path(circle_d(x, y, 1.8), "#FF8FB8")
    out += limb(c, 36, 11, 40, 29, 6, dress) + hand(c, 40, 32, 4.2)
    return out


def body_investor(c):
    suit, shirt, tie = "#34406B", "#F4F6FA", "#FFC83D"
    out = limb(c, 24, 16, 18, 46, 9, darken(suit, 0.9)) + hand(c, 18, 49, 5)
    out += limb(c, 30, 62, 30, 80, 9, darken(suit, 0.9)) + limb(c, 44, 62, 44, 80, 9, suit)
    out += shoe(c, 30, 86, "#3B2A22", 14) + shoe(c, 44, 86, "#3B2A22", 14)
    out += vol(c, "M22 8 Q38 2 54 8 Q66 30 60 56 Q56 68 38 68 Q20 68 16 56 Q10 30 22 8 Z", suit, 38, 36, k=0.88)
    out += shape(c, "M30 7 L38 30 L46 7 Q38 4 30 7 Z", shirt, sw=2)
    out += shape(c, "M36 12 L40 12 L42 30 L38 36 L34 30 Z", tie, sw=2, outline="#B07A12")
    out += stroke("M30 7 L38 30 L46 7", darken(suit, 0.6), 2)
    out += path(circle_d(44, 42, 1.8), "#FFC83D") + path(circle_d(44, 52, 1.8), "#FFC83D")
    # gold pocket watch chain over the belly
    out += stroke("M26 48 Q34 56 44 50", "#FFC83D", 1.8)
    out += limb(c, 52, 16, 58, 44, 9, suit) + hand(c, 58, 47, 5)
    out += vol(c, circle_d(60, 52, 6), "#FFC83D", 60, 52, outline="#B07A12")            # coin in hand
    return out


def body_mother(c):
    cardigan, skirt = "#9B6BB0", "#8D98A6"
    out = limb(c, 24, 14, 19, 40, 7, darken(cardigan, 0.9)) + hand(c, 19, 43)
    out += limb(c, 29, 60, 29, 70, 6, SKIN, SKIN_LINE) + limb(c, 39, 60, 39, 70, 6, SKIN, SKIN_LINE)
    out += shoe(c, 29, 73, "#5B3B22") + shoe(c, 39, 73, "#5B3B22")
    out += vol(c, "M20 36 L48 36 L54 62 Q34 68 14 62 Z", skirt, 34, 50, k=0.86)
    out += vol(c, "M22 8 Q34 3 46 8 L50 42 Q34 46 18 42 Z", cardigan, 34, 24, k=0.86)
    out += stroke("M34 8 V42", darken(cardigan, 0.6), 2)
    for y in (16, 26, 36):
        out += path(circle_d(37, y, 1.8), "#FFE9A8")
    # cane
    out += stroke("M56 40 V74", "#7B4B2A", 4) + stroke("M50 40 Q50 34 56 34 Q60 34 60 40", "#7B4B2A", 4)
    out += limb(c, 44, 12, 52, 36, 7, cardigan) + hand(c, 53, 39)
    return out


# name: body drawer, size, neck point (body coords), head sprite, scene object, meaning
STANDING = [
    ("wife", body_wife, (72, 84), (37, 6), "char/kim_face_2", "WIFE / kim_wife", "the wife"),
    ("sun", body_son, (64, 64), (33, 6), "char/kim_face_3", "SUN / kim_sun", "the son"),
    ("ddal", body_daughter, (56, 56), (29, 5), "char/kim_face_4", "DDAL / kim_ddal", "the daughter"),
    ("tuzaza", body_investor, (76, 90), (39, 6), "char/tuzaza_head", "TUZAZA", "the investor 투자자"),
    ("mother", body_mother, (68, 78), (35, 6), "char/mother_head", "kim_mother", "the mother 어머니"),
]

# heads of grown-ups and children: children get slightly smaller heads
HEAD_SCALE = {"wife": 1.0, "sun": 0.92, "ddal": 0.86, "tuzaza": 1.0, "mother": 0.96}


def write(name, size, body):
    p = os.path.join(mc.ART, name + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(svg_doc(size[0], size[1], body))


def head_body(sprite, c):
    faces = {"char/kim_face_%d" % i: fn for i, _, _, fn, _ in mc.FACES}
    if sprite in faces:
        return faces[sprite](c, False)
    return {"char/tuzaza_head": head_investor, "char/mother_head": head_mother}[sprite](c)


def standing_svg(entry, x, y, c=None):
    name, fn, size, neck, head, _, _ = entry
    c = c or Ctx()
    s = HEAD_SCALE[name]
    bx, by = x - size[0] / 2, y - size[1]
    out = '<g transform="translate(%.1f %.1f)">%s</g>' % (bx, by, fn(c))
    hx, hy = bx + neck[0], by + neck[1]
    out += '<g transform="translate(%.1f %.1f) scale(%.3f) translate(%.1f %.1f)">%s</g>' % (
        hx, hy, s, -mc.HEAD_PIVOT[0], -mc.HEAD_PIVOT[1], head_body(head, Ctx(3.0 / s)))
    return out


# ================================================================ portraits
PORTRAITS = [
    ("level_kim", "김만석", "K", "char/kim_face_1", "#FFE2A8", "torso_kim"),
    ("level_tuzaza", "투자자", "I", "char/tuzaza_head", "#CFE3FF", "#34406B"),
    ("level_wife", "부인", "W", "char/kim_face_2", "#FFD6DE", "#F07C82"),
    ("level_sun", "아들", "S", "char/kim_face_3", "#D6F5DC", "#4CC46A"),
    ("level_ddal", "딸", "D", "char/kim_face_4", "#FFF2B8", "#FFD23D"),
    ("level_mother", "어머니", "M", "char/mother_head", "#E8DAF2", "#9B6BB0"),
]


def portrait(entry):
    name, _, _, head, bg, cloth = entry
    c = Ctx()
    out = vol(c, rrect_d(4, 4, 192, 192, 28), bg, 100, 100, k=0.94, off=(0, -4))
    out += radial_glow(100, 80, 90, "#FFFFFF", 0.5)
    # shoulders
    if cloth == "torso_kim":
        out += vol(c, "M24 200 Q26 160 62 150 L138 150 Q174 160 176 200 Z", mc.SHIRT, 100, 176, k=0.9)
        out += vol(c, "M64 200 L70 168 L130 168 L136 200 Z", mc.OVERALL, 100, 184, k=0.9)
        out += stroke("M72 168 L66 152 M128 168 L134 152", mc.OVERALL, 9)
        out += path(circle_d(72, 168, 4), "#FFD86B") + path(circle_d(128, 168, 4), "#FFD86B")
    else:
        out += vol(c, "M24 200 Q26 160 62 150 L138 150 Q174 160 176 200 Z", cloth, 100, 176, k=0.9)
        if name == "level_tuzaza":
            out += shape(c, "M80 150 L100 188 L120 150 Z", "#F4F6FA")
            out += shape(c, "M95 156 L105 156 L108 182 L100 192 L92 182 Z", "#FFC83D", outline="#B07A12")
    s = 1.5 if name == "level_tuzaza" else 1.72
    hc = Ctx(3.0 / s)
    tx, ty = 100 - mc.HCX * s + 4, (106 if name == "level_tuzaza" else 96) - mc.HCY * s
    hb = head_body(head, hc)
    if head == "char/kim_face_1":
        hb += mc.helmet_plain(hc)
    out += '<g transform="translate(%.1f %.1f) scale(%.3f)">%s</g>' % (tx, ty, s, hb)
    return out


def write_all():
    c = Ctx()
    write("char/tuzaza_head", (mc.HEAD_W, mc.HEAD_H), head_investor(c))
    write("char/mother_head", (mc.HEAD_W, mc.HEAD_H), head_mother(c))
    doc = {"about": "Standing figures of the surface scene: a body and a separate head that can bob.",
           "space": "sprite coords, x right, y down from the top-left; the figure stands on feet = bottom centre",
           "figures": {}}
    for entry in STANDING:
        name, fn, size, neck, head, obj, meaning = entry
        write("char/%s_body" % name, size, fn(c))
        doc["figures"][name] = {
            "object": obj, "meaning": meaning,
            "body": {"sprite": "char/%s_body" % name, "size": list(size), "feet": [size[0] / 2, size[1]],
                     "order": 10},
            "head": {"sprite": head, "size": [mc.HEAD_W, mc.HEAD_H], "pivot": list(mc.HEAD_PIVOT),
                     "attach": list(neck), "scale": HEAD_SCALE[name], "order": 20,
                     "faces": "family figures may show any of char/kim_face_1..4 here" if head.startswith(
                         "char/kim_face") else "own head"},
            "bob": {"head_dy": [0, 1.5], "head_rot": [-2, 2], "body_scale_y": [1.0, 1.02], "period_s": 1.6},
        }
    with open(os.path.join(HERE, "standing.json"), "w") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
    for entry in PORTRAITS:
        write("portrait/" + entry[0], (200, 200), portrait(entry))


def write_readme():
    L = ["# Character art", "",
         "Generated: `python3 assets/art/char/make_char.py` (miner parts, figure.json), "
         "`python3 assets/art/char/make_family.py` (standing figures, portraits, standing.json, this file), "
         "`python3 assets/art/kok/make_kok.py` (pickaxes). Edit the scripts, not the SVGs.", "",
         "Sizes are design units (640 x 960 screen). Sprite names are paths under assets/art without .svg.", "",
         "## Miner parts (figure.json)", "",
         "The figure stands about 163 units tall (helmet top), origin between the feet, facing right. "
         "Each part belongs to a bone; every sprite of a bone shares the bone's canvas and pivot, so "
         "showing/hiding parts never moves anything. Part = the part name `kim_main` shows or hides.", "",
         "| Sprite | Size | Part | Bone | Order | Meaning |", "|---|---|---|---|---|---|"]
    for part, sprite, bone, okey, size, fn, meaning in mc.sprite_table():
        L.append("| %s | %dx%d | %s | %s | %d | %s |" % (sprite, size[0], size[1], part or "(always)", bone,
                                                        mc.ORDER[okey], meaning))
    mk = mc._kok_module()
    L += ["", "## Pickaxes", "",
          "All %dx%d, handle upright, head at the top, striking point facing right; grip at (%d, %d) in every one. "
          "Part \"n\" of the figure, bone `kok`. `tip` in figure.json is the striking point (sprite coords)."
          % (mk.SIZE[0], mk.SIZE[1], mk.GRIP[0], mk.GRIP[1]), "",
          "| Sprite | Name | Sprite | Name | Sprite | Name |", "|---|---|---|---|---|---|"]
    for r in range(16):
        cells = []
        for col in range(3):
            n = r + 1 + col * 16
            cells.append("kok/kok_%d | %s" % (n, mk.NAMES[n - 1]) if n <= 47 else " | ")
        L.append("| " + " | ".join(cells) + " |")
    L += ["", "Tiers: 1-8 household things (wood, small), 9-19 iron tools, 20-24 polearms and precious metal, "
          "25-33 glowing, 34-47 legendary (big glow, wings, creatures).", "",
          "## Standing figures (standing.json)", "",
          "Body and head are separate so the head can bob. The head's pivot (under the chin) sits on the "
          "body's `attach` point; children's heads are drawn at `scale`.", "",
          "| Sprite | Size | Meaning |", "|---|---|---|"]
    for name, fn, size, neck, head, obj, meaning in STANDING:
        L.append("| char/%s_body | %dx%d | body of %s (%s), feet at bottom centre, neck at (%d, %d) |" % (
            name, size[0], size[1], meaning, obj, neck[0], neck[1]))
    L.append("| char/tuzaza_head | 112x112 | head of the investor (top hat, sunglasses); pivot (54, 98) |")
    L.append("| char/mother_head | 112x112 | head of the mother (grey bun, glasses); pivot (54, 98) |")
    L += ["", "The family figures WIFE, SUN and DDAL use the miner's faces char/kim_face_1..4 as heads, "
          "since the scene swaps faces among them.", "",
          "## Portraits", "", "| Sprite | Size | Speaker |", "|---|---|---|"]
    for name, shown, code, head, bg, cloth in PORTRAITS:
        L.append("| portrait/%s | 200x200 | %s \"%s\" |" % (name, code, shown))
    L += ["", "## figure.json", "",
          "- `space`: figure coords are x right, y up from the feet centre; sprite coords are x right, y down "
          "from the sprite's top-left; rotations in degrees, counter-clockwise positive on screen.",
          "- `bones`: `parent`, `attach` (root bones: pivot in figure coords; child bones: point in the parent "
          "sprite's coords where the child's pivot sits) and `pivot` (in the bone's sprite coords; `kok` uses "
          "`kok_grip`).",
          "- `parts`: one entry per sprite: `part` (name used by kim_main, null for the always-shown legs), "
          "`sprite`, `size`, `bone`, `pivot`, `pos` (pivot's position in the idle pose, figure coords), "
          "`order` (sorting order, higher is in front), `meaning`; pickaxes also have `tip`.",
          "- `poses`: idle, idle_breath, windup, strike, recover, skill. `local`: per bone `rot` relative to its "
          "parent and optional `dx`/`dy` added to the attach point (figure units, y up); `world`: the resolved "
          "pivot position and total rotation per bone, for animators without a hierarchy. "
          "A bone entry may carry `order` to re-sort its sprites in that pose (the pickaxe comes in front "
          "of the head in the skill pose).",
          "- `swing`: idle -> windup (60 %) -> strike (15 %, hit event at contact) -> recover (25 %) -> idle.",
          "- Screen transform of a sprite: for the bone chain root..bone, "
          "translate(attach) rotate(-rot) translate(-pivot), with root attach (x, -y) on a y-down screen.", ""]
    with open(os.path.join(HERE, "README.md"), "w") as f:
        f.write("\n".join(L))


def write_sheet(path_out):
    body = '<rect width="1240" height="460" fill="#E9C27A"/>'
    for i, entry in enumerate(STANDING):
        body += standing_svg(entry, 80 + i * 130, 200)
    body += '<path d="M0 200 H700" stroke="#8A5A2A"/>'
    for i, entry in enumerate(PORTRAITS):
        body += '<g transform="translate(%d 250)">%s</g>' % (10 + i * 205, portrait(entry))
    with open(path_out, "w") as f:
        f.write(svg_doc(1240, 460, body))


if __name__ == "__main__":
    write_all()
    write_readme()
    if len(sys.argv) > 1:
        write_sheet(sys.argv[1])
