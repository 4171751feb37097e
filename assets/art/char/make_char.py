#!/usr/bin/env python3
"""Writes the miner's parts, the standing family figures and figure.json.

Run from anywhere:  python3 assets/art/char/make_char.py
Heads, bodies, arms and legs share one canvas per bone, so every sprite of
a bone stacks on the same pivot.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from svgkit import (Ctx, vol, shape, path, stroke, ellipse_d, circle_d, rrect_d,  # noqa: E402
                    radial_glow, svg_doc, group, darken, lighten, shade, line_col, linear)

ART = os.path.dirname(HERE)

SKIN = "#FFD3A8"
SKIN_LINE = "#B8764C"
EYE = "#2E2238"
MOUTH = "#8C3A33"
BLUSH = "#FF8F86"
GLOVE = "#C98B4F"
OVERALL = "#4F7FD8"
SHIRT = "#FFF1D2"
BOOT = "#7B4B2A"

# ---------------------------------------------------------------- canvases
HEAD_W, HEAD_H = 112, 112
HEAD_PIVOT = (54, 98)          # under the chin, where the neck meets the torso
TORSO_W, TORSO_H = 64, 64
TORSO_PIVOT = (32, 60)         # hip centre
ARM_W, ARM_H = 32, 46
ARM_PIVOT = (16, 10)           # shoulder
ARM_HAND = (16, 36)            # glove centre = pickaxe grip
LEG_W, LEG_H = 30, 38
LEG_PIVOT = (12, 5)            # hip joint
TANK_W, TANK_H = 26, 44
TANK_PIVOT = (18, 8)           # strap point high on the back

# head geometry shared by the four faces so helmets and masks fit all of them
HCX, HCY, HRX, HRY = 56, 62, 33, 31


# ================================================================ faces
def head_base(c, hair_back=""):
    out = hair_back
    out += vol(c, ellipse_d(31, 67, 6, 8), SKIN, 31, 67, outline=SKIN_LINE)          # ear
    out += path("M29 64 q3 3 0 6", "none", SKIN_LINE, 1.6)
    out += vol(c, ellipse_d(HCX, HCY, HRX, HRY), SKIN, HCX, HCY, k=0.9, off=(2, -3),
               outline=SKIN_LINE)
    return out


def blush(c):
    return (path(ellipse_d(88, 77, 5.5, 3.2), BLUSH, op=0.55) +
            path(ellipse_d(56, 77, 4.5, 3), BLUSH, op=0.45))


def eyes_open(c, lashes=False, big=1.0):
    out = ""
    for (x, rx, ry) in ((63, 5.0, 7.0), (82, 5.6, 7.6)):
        rx *= big
        ry *= big
        out += path(ellipse_d(x, 66, rx, ry), EYE)
        out += path(circle_d(x - rx * 0.35, 66 - ry * 0.4, rx * 0.42), "#FFFFFF")
        out += path(circle_d(x + rx * 0.35, 66 + ry * 0.45, rx * 0.2), "#FFFFFF", op=0.8)
        if lashes:
            out += stroke("M%.1f %.1f l3 -3" % (x + rx * 0.7, 66 - ry * 0.55), EYE, 2)
    return out


def eyes_tired(c, lashes=False, big=1.0):
    out = ""
    for (x, rx, ry) in ((63, 5.0, 7.0), (82, 5.6, 7.6)):
        rx *= big
        ry *= big
        y = 67
        out += path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f Z" % (x - rx, y, rx, ry * 0.85, x + rx, y), EYE)
        out += path(circle_d(x - rx * 0.3, y + 2.2, rx * 0.28), "#FFFFFF", op=0.9)
        out += stroke("M%.1f %.1f H%.1f" % (x - rx - 1.5, y, x + rx + 1.5), SKIN_LINE, 2.6)
        out += stroke("M%.1f %.1f q%.1f 3 %.1f 0" % (x - rx * 0.8, y + ry + 2, rx * 0.8, rx * 1.6),
                      "#C9A0C8", 1.6, op=0.8)
        if lashes:
            out += stroke("M%.1f %.1f l3 1" % (x + rx + 1, y), EYE, 2)
    return out


def sweat(c):
    d = "M98 47 C94 54 92 57 92 60 A6 6 0 0 0 104 60 C104 57 102 54 98 47 Z"
    return (shape(c, d, "#9ADAFF", sw=2.2, outline="#3D8EC7") +
            path(ellipse_d(95.8, 59, 1.6, 2.6), "#FFFFFF", op=0.9))


def tired_mouth():
    return (path(ellipse_d(77, 84, 4.2, 3.4), MOUTH) +
            path(ellipse_d(77, 85.6, 2.4, 1.4), "#E86D6D"))


def brows(c, col, thick=3.2, worried=False):
    if worried:
        return (stroke("M57 55 L67 58", col, thick) + stroke("M77 58 L88 54", col, thick))
    return (stroke("M57 56 Q62 53 67 55", col, thick) + stroke("M77 55 Q82 52 88 54", col, thick))


# ---- 김만석
def face_father(c, tired=False):
    hair = "#3F2C24"
    back = vol(c, "M24 62 C20 40 34 26 56 26 C74 26 86 32 90 44 C80 38 70 40 62 44 "
                  "C52 40 44 44 40 52 C38 58 36 66 36 74 C30 76 26 70 24 62 Z",
               hair, 50, 44, k=0.9, off=(2, -2))
    out = head_base(c, "")
    out += back
    out += stroke("M36 70 L36 78", hair, 4)                       # sideburn
    out += brows(c, hair, 3.6, worried=tired)
    if tired:
        out += eyes_tired(c) + tired_mouth()
    else:
        out += eyes_open(c)
        out += stroke("M71 84 Q77 89 83 84", MOUTH, 2.6)
    # moustache
    out += shape(c, "M68 80 Q73 76 77 79 Q81 76 86 80 Q82 83 77 81 Q72 83 68 80 Z", hair, sw=1.6)
    out += blush(c)
    if tired:
        out += sweat(c)
    return out


# ---- 부인
def face_wife(c, tired=False):
    hair = "#8A4B2C"
    back = vol(c, "M30 52 C26 70 22 92 30 104 C38 108 44 100 42 88 C40 78 40 70 44 62 Z",
               hair, 34, 80, k=0.85, off=(2, -2))
    top = vol(c, "M26 64 C20 38 36 24 58 24 C78 24 92 34 92 52 C84 44 74 40 64 44 "
                 "C56 46 50 50 44 58 C40 62 38 68 38 74 C32 74 28 70 26 64 Z",
              hair, 56, 44, k=0.9, off=(2, -2))
    out = back + head_base(c, "") + top
    out += stroke("M64 44 Q74 50 88 50", darken(hair, 0.8), 2)     # fringe parting
    out += stroke("M57 57 Q62 55 67 57", hair, 2.4) + stroke("M77 56 Q82 54 88 56", hair, 2.4)
    if tired:
        out += eyes_tired(c, lashes=True) + tired_mouth()
    else:
        out += eyes_open(c, lashes=True)
        out += shape(c, "M72 83 Q77 89 83 83 Q77 85 72 83 Z", "#E0565E", sw=1.6)
    out += blush(c)
    out += shape(c, circle_d(30, 78, 3), "#FFD86B", sw=1.6)         # earring
    if tired:
        out += sweat(c)
    return out


# ---- 아들 (cap worn backwards: the "cap line")
def face_son(c, tired=False):
    hair = "#2F2A33"
    cap = "#E8474A"
    out = head_base(c, "")
    out += vol(c, "M26 64 C24 46 34 36 46 34 L54 46 C46 48 40 54 38 62 C36 68 36 72 37 76 "
                  "C31 76 27 71 26 64 Z", hair, 34, 58, k=0.88)
    # fringe spikes under the cap
    out += shape(c, "M52 42 L58 52 L62 44 L68 53 L72 44 L79 52 L82 42 L90 50 L88 38 L56 34 Z", hair, sw=2.4)
    # cap crown and backwards visor
    out += vol(c, "M22 50 C22 30 38 20 58 20 C78 20 92 30 92 44 C80 40 60 40 44 44 C34 46 26 50 22 50 Z",
               cap, 58, 36, k=0.88, off=(2, -2))
    out += shape(c, "M26 46 C16 46 8 50 6 56 C14 58 24 56 30 52 Z", darken(cap, 0.85), sw=2.6)
    out += shape(c, circle_d(58, 21, 3), lighten(cap, 0.3), sw=1.8)
    out += stroke("M40 44 Q44 30 56 22", darken(cap, 0.75), 1.8)
    out += brows(c, hair, 3.0, worried=tired)
    if tired:
        out += eyes_tired(c, big=1.05) + tired_mouth()
    else:
        out += eyes_open(c, big=1.05)
        out += shape(c, "M70 81 Q77 91 85 81 Z", MOUTH, sw=1.6)
        out += path("M74 81.5 H79 V84.5 H74 Z", "#FFFFFF")         # tooth
    for (x, y) in ((86, 76), (90, 74), (89, 78)):                   # freckles
        out += path(circle_d(x, y, 0.9), "#C98060")
    out += path(ellipse_d(56, 77, 4.5, 3), BLUSH, op=0.4)
    if tired:
        out += sweat(c)
    return out


# ---- 딸
def face_daughter(c, tired=False):
    hair = "#5B3424"
    bob = "#FF7BAC"
    out = ""
    # back pigtail behind the head
    out += vol(c, "M28 54 C14 56 8 70 10 84 C12 92 18 94 22 88 C20 78 24 68 32 62 Z", hair, 20, 72, k=0.85)
    out += head_base(c, "")
    out += vol(c, "M26 64 C20 38 36 24 58 24 C80 24 94 36 92 54 C86 48 82 46 78 50 "
                  "C74 44 68 44 64 50 C60 44 52 44 46 52 C42 58 38 66 38 74 C32 74 28 70 26 64 Z",
               hair, 56, 44, k=0.9, off=(2, -2))
    # front pigtail peeking on the far side of the face
    out += vol(c, "M90 46 C100 48 106 58 104 70 C102 76 98 76 96 72 C98 64 96 56 90 52 Z", hair, 98, 60, k=0.85)
    out += shape(c, circle_d(30, 55, 5.5), bob, sw=2.4)
    out += shape(c, circle_d(92, 45, 5), bob, sw=2.4)
    out += stroke("M57 57 Q62 55 67 57", hair, 2.2) + stroke("M77 56 Q82 54 88 56", hair, 2.2)
    if tired:
        out += eyes_tired(c, lashes=True, big=1.12) + tired_mouth()
    else:
        out += eyes_open(c, lashes=True, big=1.12)
        out += shape(c, "M73 82 Q77 88 82 82 Z", MOUTH, sw=1.6)
    out += path(ellipse_d(89, 78, 6, 3.4), BLUSH, op=0.65) + path(ellipse_d(56, 78, 5, 3), BLUSH, op=0.5)
    if tired:
        out += sweat(c)
    return out


FACES = [
    # (index, part name, tired part name, drawer, who)
    (1, "얼굴라인", "얼굴라인_김만석_피곤", face_father, "김만석, the father"),
    (2, "얼굴라인_부인", "얼굴라인_부인_피곤", face_wife, "the wife"),
    (3, "아들모자라인", "아들모자라인_피곤", face_son, "the son (cap worn backwards)"),
    (4, "얼굴라인_딸", "얼굴라인_딸_피곤", face_daughter, "the daughter"),
]


# ================================================================ head wear
def helmet_plain(c):
    col = "#FFC23A"
    out = vol(c, "M20 52 C18 26 36 14 58 14 C80 14 96 28 96 48 L104 50 Q108 56 100 58 "
                 "L24 58 Q16 57 20 52 Z", col, 58, 36, k=0.88, off=(-2, -3))
    out += stroke("M26 50 Q60 44 94 48", darken(col, 0.7), 2.2)
    out += stroke("M58 16 Q54 30 56 48", darken(col, 0.85), 2.2)
    # lamp
    out += shape(c, rrect_d(74, 24, 16, 14, 4), "#8E949E")
    out += shape(c, ellipse_d(90, 31, 4, 6), "#FFF4D6", sw=2, outline="#B79A5A")
    return out


def helmet_spike(c):        # 투구_1 뾰족헬멧
    col = "#B8C2CE"
    out = shape(c, "M52 20 L58 -0 L64 20 Z".replace("-0", "2"), "#FFD86B")
    out += vol(c, "M18 54 C16 28 34 16 58 16 C82 16 98 30 98 52 L24 58 Q16 58 18 54 Z", col, 58, 38, k=0.88)
    out += shape(c, "M16 52 L100 50 Q104 56 98 60 L22 60 Q14 58 16 52 Z", "#8A96A6")
    for x in (30, 46, 62, 78, 92):
        out += path(circle_d(x, 55, 1.8), "#FFE9A8")
    out += stroke("M58 18 L58 48", darken(col, 0.8), 2)
    return out


def helmet_lantern(c):      # 투구_2 랜턴헬멧
    col = "#3FAE6B"
    out = vol(c, "M20 52 C18 26 36 14 58 14 C80 14 96 28 96 48 L104 50 Q108 56 100 58 "
                 "L24 58 Q16 57 20 52 Z", col, 58, 36, k=0.88)
    out += radial_glow(92, 26, 26, "#FFF08A", 0.85)
    out += shape(c, rrect_d(78, 12, 18, 24, 5), "#C98B2E")
    out += shape(c, rrect_d(81, 16, 12, 16, 3), "#FFF3A8", sw=2, outline="#C9A227")
    out += shape(c, "M80 12 Q87 4 94 12", "none", sw=2.4, outline="#8A5A1C")
    return out


def helmet_warrior(c):      # 투구_3 투구헬멧 (ancient warrior helmet with plume)
    col = "#C0392B"
    out = vol(c, "M56 16 C50 2 34 -2 22 8 C34 8 42 12 48 20 Z".replace("-2", "0"), "#FFD86B", 40, 10, k=0.85)
    out += vol(c, "M18 56 C14 28 34 14 58 14 C82 14 100 28 98 56 Z", col, 58, 36, k=0.88)
    out += shape(c, "M12 56 L104 56 Q106 62 100 64 L20 64 Q10 62 12 56 Z", "#7A2A22")
    out += shape(c, "M52 14 L58 4 L64 14 Z", "#FFD86B", sw=2.2)
    out += stroke("M58 16 L58 54", "#FFD86B", 3)
    for x in (28, 44, 72, 88):
        out += path(circle_d(x, 60, 2), "#FFD86B")
    return out


def helmet_robot(c):        # 투구_4 로봇헬멧
    col = "#9AA7B8"
    out = stroke("M70 16 L80 0", "#6C7887", 3) + shape(c, circle_d(81, 2, 3.6), "#FF6B5B", sw=2)
    out += vol(c, "M16 58 L18 30 Q22 14 44 12 L74 12 Q96 14 98 34 L100 58 Z", col, 58, 36, k=0.88)
    out += shape(c, rrect_d(62, 30, 40, 12, 5), "#2D8CFF", sw=2.4, outline="#1A4F91")
    out += path(rrect_d(66, 32, 16, 4, 2), "#BFE0FF", op=0.9)
    out += shape(c, circle_d(28, 44, 6), "#D0D8E2")
    out += path(circle_d(28, 44, 2.4), "#6C7887")
    return out


def helmet_v(c):            # 투구_5 브이헬멧
    col = "#F4F6FA"
    out = radial_glow(74, 14, 28, "#FFE66B", 0.6)
    out += vol(c, "M18 56 C16 28 34 14 58 14 C82 14 98 28 98 54 Z", col, 58, 36, k=0.88, outline="#7E8BA0")
    out += shape(c, "M60 34 L36 6 L46 6 L66 26 L92 2 L102 4 L72 36 Z", "#FFC83D", outline="#B07A12")
    out += shape(c, "M58 40 L72 40 L66 30 Z", "#E8345A", sw=2)
    out += shape(c, "M14 54 L102 52 Q106 58 100 62 L20 62 Q10 60 14 54 Z", "#3B4F8C")
    return out


HELMETS = [
    ("헬멧", "kim_helmet", helmet_plain, "plain yellow miner's helmet with lamp"),
    ("투구_1", "kim_tugu_1", helmet_spike, "뾰족헬멧: steel helmet with a gold spike"),
    ("투구_2", "kim_tugu_2", helmet_lantern, "랜턴헬멧: green helmet with a glowing lantern"),
    ("투구_3", "kim_tugu_3", helmet_warrior, "투구헬멧: red warrior helmet with gold plume"),
    ("투구_4", "kim_tugu_4", helmet_robot, "로봇헬멧: robot helmet, antenna and visor"),
    ("투구_5", "kim_tugu_5", helmet_v, "브이헬멧: white helmet with a golden V crest"),
]


def mask_kf(c):
    out = vol(c, "M58 74 Q76 70 94 74 Q96 86 88 94 Q76 100 64 94 Q56 86 58 74 Z", "#F4F7FB", 76, 84,
              outline="#8D9AAE")
    out += stroke("M60 80 Q76 77 93 80", "#C8D2E0", 1.6) + stroke("M60 87 Q76 85 92 87", "#C8D2E0", 1.6)
    out += stroke("M58 76 L34 68", "#E3E8EF", 2) + stroke("M60 90 L36 74", "#E3E8EF", 2)
    return out


def mask_rainbow(c):
    out = ""
    cols = ["#FF6B5B", "#FFB03D", "#FFE66B", "#5BD37A", "#4FA3FF", "#9B6BFF"]
    top, bot = 72, 96
    h = (bot - top) / len(cols)
    out += path("M58 72 Q76 68 94 72 Q96 88 88 96 Q76 100 64 96 Q56 88 58 72 Z", "#FFFFFF")
    for i, col in enumerate(cols):
        y = top + i * h
        out += path("M%.1f %.1f H%.1f V%.1f H%.1f Z" % (58 + (i > 3) * (i - 3) * 2, y, 95 - (i > 3) * (i - 3) * 3,
                                                        y + h + 0.4, 58 + (i > 3) * (i - 3) * 2), col)
    out += path("M58 72 Q76 68 94 72 Q96 88 88 96 Q76 100 64 96 Q56 88 58 72 Z", "none", "#7B5A8E", c.sw)
    out += stroke("M58 76 L34 68", "#E3E8EF", 2)
    return out


def mask_warrior(c):
    col = "#B8C2CE"
    out = vol(c, "M54 72 L98 70 Q100 86 92 96 L76 104 L60 96 Q52 86 54 72 Z", col, 76, 86)
    for x in (66, 74, 82, 90):
        out += stroke("M%d 80 L%d 94" % (x, x - 1), darken(col, 0.6), 2)
    out += shape(c, "M54 72 L98 70 L97 76 L55 78 Z", "#FFD86B", sw=2)
    return out


def mask_robot(c):
    col = "#8E9BAD"
    out = vol(c, rrect_d(56, 72, 42, 24, 8), col, 77, 84)
    out += shape(c, rrect_d(64, 78, 28, 12, 4), "#3B4452", sw=2)
    for x in (69, 75, 81, 87):
        out += stroke("M%d 80 V88" % x, "#5BD3FF", 2)
    out += shape(c, circle_d(56, 84, 4), "#FF6B5B", sw=2)
    return out


def mask_v(c):
    out = radial_glow(78, 86, 26, "#FFE66B", 0.45)
    out += vol(c, "M54 72 L100 70 Q100 90 78 102 Q56 90 54 72 Z", "#FFC83D", 77, 84, outline="#B07A12")
    out += shape(c, "M62 76 L78 96 L94 74 L86 74 L78 86 L70 76 Z", "#FFF4D6", sw=2, outline="#B07A12")
    return out


MASKS = [
    ("마스크_1", "kim_mask_1", mask_kf, "KF100마스크: white dust mask"),
    ("마스크_2", "kim_mask_2", mask_rainbow, "무지개마스크: rainbow-striped mask"),
    ("마스크_3", "kim_mask_3", mask_warrior, "투구마스크: steel face guard, gold rim"),
    ("마스크_4", "kim_mask_4", mask_robot, "로봇마스크: robot mouth grill"),
    ("마스크_5", "kim_mask_5", mask_v, "브이마스크: glowing gold V plate"),
]


# ================================================================ torso
def torso_plain(c):
    out = vol(c, "M16 14 Q16 6 26 6 L40 6 Q50 6 50 14 L54 50 Q55 62 44 62 L20 62 Q9 62 10 50 Z",
              SHIRT, 32, 34, k=0.86, off=(-2, -2))
    # overalls bib and trousers top
    out += vol(c, "M18 26 L46 26 L50 50 Q52 62 42 62 L22 62 Q12 62 13 50 Z", OVERALL, 32, 46, k=0.84)
    out += shape(c, rrect_d(26, 32, 14, 10, 3), darken(OVERALL, 0.88), sw=2.2)      # pocket
    out += stroke("M20 26 L22 8", OVERALL, 5) + stroke("M44 26 L42 8", OVERALL, 5)   # straps
    out += path(circle_d(21.5, 26, 2.4), "#FFD86B") + path(circle_d(44.5, 26, 2.4), "#FFD86B")
    out += shape(c, "M12 50 L52 50 L52 55 L12 55 Z", "#6A4A2E", sw=2)                # belt
    out += shape(c, rrect_d(28, 49, 9, 7, 1.5), "#FFD86B", sw=1.6)
    return out


def torso_muscle(c):
    s = SKIN
    out = vol(c, "M8 18 Q8 4 24 4 L42 4 Q58 4 58 18 L56 46 Q56 62 44 62 L20 62 Q8 62 8 46 Z",
              s, 33, 30, k=0.88, off=(-2, -2), outline=SKIN_LINE)
    out += stroke("M18 24 Q26 30 33 24 Q40 30 50 24", SKIN_LINE, 2)                   # pecs
    out += stroke("M33 26 L33 46", SKIN_LINE, 1.6)
    out += stroke("M26 34 Q29 36 31 34 M35 34 Q38 36 41 34 M26 41 Q29 43 31 41 M35 41 Q38 43 41 41",
                  SKIN_LINE, 1.6)
    out += path(circle_d(22, 20, 1.4), "#C97A5E") + path(circle_d(44, 20, 1.4), "#C97A5E")
    out += vol(c, "M8 48 L58 48 L57 56 Q56 62 46 62 L18 62 Q8 62 8 56 Z", OVERALL, 33, 55, k=0.85)
    out += shape(c, "M8 48 L58 48 L58 52 L8 52 Z", "#6A4A2E", sw=2)
    return out


def shirt(c, col):
    out = vol(c, "M12 8 L22 6 Q33 18 44 6 L54 8 L54 20 L52 48 L12 48 L10 20 Z", col, 33, 28, k=0.86)
    out += stroke("M22 6 Q33 20 44 6", darken(col, 0.6), 2.2)
    out += stroke("M12 22 Q33 26 54 22", darken(col, 0.85), 1.6, op=0.7)
    return out


def torso_shirt_grey(c):
    return shirt(c, "#9CA5B0")


def torso_shirt_red(c):
    out = shirt(c, "#E8464A")
    out += shape(c, "M26 28 L34 20 L42 28 L34 36 Z", "#FFD86B", sw=1.8)   # 근돼 badge
    return out


TORSOS = [
    ("몸통", "kim_body", torso_plain, "basic clothes: cream shirt, blue overalls"),
    ("몸통근육", "kim_body_muscle", torso_muscle, "근돼세트 muscle torso (bare, blue trousers top)"),
    ("몸통셔츠", "kim_shirt_gray", torso_shirt_grey, "근돼런닝-그레이 (outfit 근돼세트_그레이): grey running vest over the muscle torso"),
    ("몸통셔츠_1", "kim_shirt_red", torso_shirt_red, "근돼런닝-레드 (outfit 근돼세트_레드): red running vest, drawn over the grey"),
]


def tank(c):
    col = "#2D8CFF"
    out = vol(c, rrect_d(4, 4, 18, 36, 8), col, 13, 22, k=0.82)
    out += shape(c, rrect_d(7, 0, 12, 6, 2), "#B8C2CE", sw=2)
    out += stroke("M8 16 H18 M8 28 H18", darken(col, 0.7), 2)
    out += path(rrect_d(8, 8, 3, 24, 1.5), "#FFFFFF", op=0.45)
    return out


# ================================================================ arms
def arm_plain(c, far=False):
    sleeve = darken(SHIRT, 0.9) if far else SHIRT
    skin = darken(SKIN, 0.9) if far else SKIN
    out = vol(c, "M9 8 Q9 3 16 3 Q23 3 23 8 L22 24 Q16 27 10 24 Z", sleeve, 16, 14, k=0.85)
    out += vol(c, rrect_d(11, 22, 10, 10, 4), skin, 16, 27, outline=SKIN_LINE)
    out += vol(c, circle_d(ARM_HAND[0], ARM_HAND[1], 7.2), darken(GLOVE, 0.9) if far else GLOVE,
               ARM_HAND[0], ARM_HAND[1], k=0.8)
    return out


def arm_muscle(c, far=False):
    skin = darken(SKIN, 0.9) if far else SKIN
    out = vol(c, "M6 9 Q6 1 16 1 Q27 1 27 10 Q28 18 22 24 L21 31 L11 31 L10 24 Q4 18 6 9 Z",
              skin, 16, 16, k=0.86, outline=SKIN_LINE)
    out += stroke("M12 18 Q17 22 23 17", SKIN_LINE, 1.6)
    out += vol(c, circle_d(ARM_HAND[0], ARM_HAND[1], 7.6), darken(GLOVE, 0.9) if far else GLOVE,
               ARM_HAND[0], ARM_HAND[1], k=0.8)
    return out


ARMS = [
    ("팔_1", "kim_arm_front", lambda c: arm_plain(c, False), "front arm, shirt sleeve and glove", "arm_front"),
    ("팔_2", "kim_arm_back", lambda c: arm_plain(c, True), "far arm, shirt sleeve (a shade darker)", "arm_back"),
    ("팔근육", "kim_arm_muscle_front", lambda c: arm_muscle(c, False), "근돼세트 front arm", "arm_front"),
    ("팔근육_1", "kim_arm_muscle_back", lambda c: arm_muscle(c, True), "근돼세트 far arm", "arm_back"),
]


# ================================================================ legs and shoes
def leg(c, far=False):
    col = darken(OVERALL, 0.9) if far else OVERALL
    out = vol(c, rrect_d(5, 0, 15, 26, 5), col, 12, 12, k=0.84)
    out += vol(c, "M4 24 L20 24 Q28 25 28 31 L28 35 L4 35 Z", darken(BOOT, 0.9) if far else BOOT, 16, 30, k=0.82)
    out += stroke("M5 35 H27", darken(BOOT, 0.5), 2.4)
    return out


def shoe(c, body, trim, far=False, wing=False, glow=None):
    body = darken(body, 0.9) if far else body
    out = ""
    if glow:
        out += radial_glow(16, 30, 16, glow, 0.5)
    if wing:
        out += shape(c, "M6 27 C-2 22 -2 14 2 12 C4 18 8 20 10 24 Z".replace("-2", "0"), "#FFE9A8", sw=2,
                     outline="#C9A227")
    out += vol(c, "M3 23 L20 23 Q29 24 29 31 L29 36 L3 36 Z", body, 16, 30, k=0.82)
    out += shape(c, "M3 33 H29 V37 H3 Z", trim, sw=2)
    out += stroke("M10 26 L16 26 M11 29 L17 29", line_col(body), 1.6)
    return out


SHOES = [
    (1, "그린슈즈", "#4CC46A", "#FFFFFF", False, None),
    (2, "블랙슈즈", "#3A3846", "#C9A227", False, "#9B6BFF"),
    (3, "화이트슈즈", "#F4F6FA", "#FFC83D", True, "#FFE66B"),
]


# ================================================================ skeleton
# bone: parent, attach point in the parent's sprite coords (root: figure coords, y up)
BONES = {
    "leg_back": {"parent": None, "attach": [-7, 30], "pivot": list(LEG_PIVOT)},
    "leg_front": {"parent": None, "attach": [7, 30], "pivot": list(LEG_PIVOT)},
    "torso": {"parent": None, "attach": [0, 27], "pivot": list(TORSO_PIVOT)},
    "tank": {"parent": "torso", "attach": [8, 14], "pivot": list(TANK_PIVOT)},
    "head": {"parent": "torso", "attach": [34, 8], "pivot": list(HEAD_PIVOT)},
    "arm_back": {"parent": "torso", "attach": [28, 15], "pivot": list(ARM_PIVOT)},
    "arm_front": {"parent": "torso", "attach": [37, 16], "pivot": list(ARM_PIVOT)},
    "kok": {"parent": "arm_front", "attach": list(ARM_HAND), "pivot": None},   # pivot = pickaxe grip
}

# sprite orders, back to front
ORDER = {"arm_back": 10, "leg_back": 20, "shoe_back": 25, "kok": 30, "tank": 40, "leg_front": 50,
         "shoe_front": 55, "torso": 60, "shirt_gray": 62, "shirt_red": 64, "face": 70, "mask": 75,
         "helmet": 80, "arm_front": 90}

# poses: bone -> rot (deg, counter-clockwise positive in y-up space, relative to the parent)
#        and dx, dy (figure units, y up) added to the attach point
POSES = {
    "idle": {"torso": {"rot": 0}, "head": {"rot": 0}, "arm_back": {"rot": 28}, "arm_front": {"rot": 22},
             "kok": {"rot": -122}, "leg_back": {"rot": 0}, "leg_front": {"rot": 0}, "tank": {"rot": 0}},
    "idle_breath": {"torso": {"rot": 1, "dy": 1.5}, "head": {"rot": 2, "dy": 1}, "arm_back": {"rot": 25},
                    "arm_front": {"rot": 19}, "kok": {"rot": -120}, "leg_back": {"rot": 0},
                    "leg_front": {"rot": 0}, "tank": {"rot": -2}},
    "windup": {"torso": {"rot": 12, "dy": -2}, "head": {"rot": 8}, "arm_back": {"rot": -132},
               "arm_front": {"rot": -140}, "kok": {"rot": -180}, "leg_back": {"rot": -6},
               "leg_front": {"rot": 6}, "tank": {"rot": 0}},
    "strike": {"torso": {"rot": -14, "dy": -3}, "head": {"rot": -6}, "arm_back": {"rot": 78},
               "arm_front": {"rot": 72}, "kok": {"rot": -178}, "leg_back": {"rot": -10},
               "leg_front": {"rot": 12}, "tank": {"rot": 4}},
    "recover": {"torso": {"rot": -6, "dy": -1}, "head": {"rot": -2}, "arm_back": {"rot": 52},
                "arm_front": {"rot": 46}, "kok": {"rot": -160}, "leg_back": {"rot": -4},
                "leg_front": {"rot": 5}, "tank": {"rot": 2}},
    "skill": {"torso": {"rot": 6, "dy": 2}, "head": {"rot": 10, "dy": 1}, "arm_back": {"rot": 98},
              "arm_front": {"rot": 105}, "kok": {"rot": -131, "order": 85}, "leg_back": {"rot": -8},
              "leg_front": {"rot": 8}, "tank": {"rot": 0}},
}


# ================================================================ composition
import json  # noqa: E402
import math  # noqa: E402


def _kok_module():
    sys.path.insert(0, os.path.join(ART, "kok"))
    import make_kok  # noqa: WPS433
    return make_kok


class Mat:
    """2D affine matrix in SVG order (a b c d e f)."""

    def __init__(self, a=1, b=0, c=0, d=1, e=0, f=0):
        self.m = (a, b, c, d, e, f)

    def __mul__(self, o):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = o.m
        return Mat(a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
                   a * E + c * F + e, b * E + d * F + f)

    def apply(self, x, y):
        a, b, c, d, e, f = self.m
        return a * x + c * y + e, b * x + d * y + f

    def angle(self):
        a, b = self.m[0], self.m[1]
        return math.degrees(math.atan2(b, a))


def T(x, y):
    return Mat(1, 0, 0, 1, x, y)


def R(deg):
    r = math.radians(deg)
    return Mat(math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def bone_pivot(name, kok_grip):
    p = BONES[name]["pivot"]
    return kok_grip if p is None else p


def bone_matrices(pose, kok_grip):
    """Screen-space matrices (figure origin at 0,0, y down) of every bone's sprite frame."""
    mats = {}

    def get(name):
        if name in mats:
            return mats[name]
        b = BONES[name]
        k = POSES[pose].get(name, {})
        rot, dx, dy = k.get("rot", 0), k.get("dx", 0), k.get("dy", 0)
        px, py = bone_pivot(name, kok_grip)
        ax, ay = b["attach"]
        if b["parent"] is None:
            base = T(ax + dx, -(ay + dy))
        else:
            base = get(b["parent"]) * T(ax + dx, ay - dy)
        mats[name] = base * R(-rot) * T(-px, -py)
        return mats[name]

    for n in BONES:
        get(n)
    return mats


def world_of(mats, name, kok_grip):
    px, py = bone_pivot(name, kok_grip)
    x, y = mats[name].apply(px, py)
    return {"x": round(x, 2), "y": round(-y, 2), "rot": round(-mats[name].angle(), 2)}


def mat_str(m):
    return "matrix(%s)" % " ".join("%.4f" % v for v in m.m)


# ================================================================ sprite list
def sprite_table():
    """(part, sprite, bone, order key, size, drawer, meaning)"""
    rows = []
    for idx, part, tired, fn, who in FACES:
        rows.append((part, "char/kim_face_%d" % idx, "head", "face", (HEAD_W, HEAD_H),
                     lambda c, fn=fn: fn(c, False), "face of %s" % who))
        rows.append((tired, "char/kim_face_%d_tired" % idx, "head", "face", (HEAD_W, HEAD_H),
                     lambda c, fn=fn: fn(c, True), "tired face of %s" % who))
    for part, name, fn, meaning in HELMETS:
        rows.append((part, "char/" + name, "head", "helmet", (HEAD_W, HEAD_H), fn, meaning))
    for part, name, fn, meaning in MASKS:
        rows.append((part, "char/" + name, "head", "mask", (HEAD_W, HEAD_H), fn, meaning))
    for part, name, fn, meaning in TORSOS:
        key = {"몸통셔츠": "shirt_gray", "몸통셔츠_1": "shirt_red"}.get(part, "torso")
        rows.append((part, "char/" + name, "torso", key, (TORSO_W, TORSO_H), fn, meaning))
    rows.append(("파워통", "char/kim_tank", "tank", "tank", (TANK_W, TANK_H), tank, "oxygen tank on the back"))
    for part, name, fn, meaning, bone in ARMS:
        rows.append((part, "char/" + name, bone, bone, (ARM_W, ARM_H), fn, meaning))
    rows.append((None, "char/kim_leg_back", "leg_back", "leg_back", (LEG_W, LEG_H),
                 lambda c: leg(c, True), "far leg: trouser and boot (always shown)"))
    rows.append((None, "char/kim_leg_front", "leg_front", "leg_front", (LEG_W, LEG_H),
                 lambda c: leg(c, False), "near leg: trouser and boot (always shown)"))
    for k, nm, body, trim, wing, glow in SHOES:
        rows.append(("신발_%d_1" % k, "char/kim_shoe_%d_1" % k, "leg_back", "shoe_back", (LEG_W, LEG_H),
                     lambda c, b=body, t=trim, w=wing, g=glow: shoe(c, b, t, True, w, g),
                     "%s, far foot" % nm))
        rows.append(("신발_%d_2" % k, "char/kim_shoe_%d_2" % k, "leg_front", "shoe_front", (LEG_W, LEG_H),
                     lambda c, b=body, t=trim, w=wing, g=glow: shoe(c, b, t, False, w, g),
                     "%s, near foot" % nm))
    return rows


def write_sprite(name, size, body):
    p = os.path.join(ART, name + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(svg_doc(size[0], size[1], body))


# ================================================================ pose sheets (for looking only)
def figure_svg(pose, face=1, outfit="plain", kok=11, tired=False, helmet="kim_helmet",
               mask=None, shoes=None, tank_on=True, origin=(110, 220), scale=1.0):
    mk = _kok_module()
    c = Ctx()
    mats = bone_matrices(pose, list(mk.GRIP))
    want = {"char/kim_face_%d%s" % (face, "_tired" if tired else ""), "char/kim_leg_back",
            "char/kim_leg_front", "char/" + helmet}
    if tank_on:
        want.add("char/kim_tank")
    if mask:
        want.add("char/" + mask)
    if shoes:
        want |= {"char/kim_shoe_%d_1" % shoes, "char/kim_shoe_%d_2" % shoes}
    if outfit == "plain":
        want |= {"char/kim_body", "char/kim_arm_front", "char/kim_arm_back"}
    else:
        want |= {"char/kim_body_muscle", "char/kim_arm_muscle_front", "char/kim_arm_muscle_back"}
        if outfit in ("gray", "red"):
            want.add("char/kim_shirt_gray")
        if outfit == "red":
            want.add("char/kim_shirt_red")
    items = []
    for part, sprite, bone, okey, size, fn, meaning in sprite_table():
        if sprite in want:
            items.append((ORDER[okey], bone, fn(c)))
    if kok:
        items.append((POSES[pose].get("kok", {}).get("order", ORDER["kok"]), "kok", mk.kok_body(kok)))
    items.sort(key=lambda t: t[0])
    base = "translate(%.1f %.1f) scale(%.3f)" % (origin[0], origin[1], scale)
    out = ""
    for _, bone, body in items:
        out += '<g transform="%s %s">%s</g>' % (base, mat_str(mats[bone]), body)
    return out


# ================================================================ figure.json
def write_figure_json():
    mk = _kok_module()
    grip = list(mk.GRIP)
    idle = bone_matrices("idle", grip)
    parts = []
    for part, sprite, bone, okey, size, fn, meaning in sprite_table():
        w = world_of(idle, bone, grip)
        parts.append({"part": part, "sprite": sprite, "size": list(size), "bone": bone,
                      "pivot": bone_pivot(bone, grip), "pos": [w["x"], w["y"]], "order": ORDER[okey],
                      "meaning": meaning})
    w = world_of(idle, "kok", grip)
    for n in range(1, 48):
        parts.append({"part": str(n), "sprite": "kok/kok_%d" % n, "size": list(mk.SIZE), "bone": "kok",
                      "pivot": grip, "pos": [w["x"], w["y"]], "order": ORDER["kok"],
                      "meaning": mk.NAMES[n - 1], "tip": list(mk.TIPS[n])})
    poses = {}
    for pose in POSES:
        mats = bone_matrices(pose, grip)
        poses[pose] = {"local": POSES[pose], "world": {b: world_of(mats, b, grip) for b in BONES}}
    doc = {
        "about": "Miner figure in parts. Units are design units.",
        "space": {"origin": "figure origin = centre between the feet on the ground",
                  "figure": "x right, y up (pos, attach of root bones, dx/dy, world)",
                  "sprite": "x right, y down from the sprite's top-left (pivot, attach of child bones)",
                  "rotation": "degrees, counter-clockwise positive as seen on screen; 0 = as drawn"},
        "bones": BONES,
        "bone_notes": {
            "attach": "root bones: pivot position in figure space; child bones: the point in the parent "
                      "sprite's frame where this bone's pivot sits",
            "kok": "pivot is the pickaxe grip shared by every kok sprite",
            "sprites": "every sprite of a bone shares the bone's canvas and pivot",
        },
        "kok_grip": grip,
        "height": 163,
        "pose_order": "a bone entry in a pose may carry \"order\": the sorting order of that bone's sprites while in that pose",
        "swing": {"cycle": ["idle", "windup", "strike", "recover", "idle"],
                  "share": {"windup": 0.60, "strike": 0.15, "recover": 0.25},
                  "hit_event": "at the strike pose (kim_main.Sound_kok)"},
        "breath": ["idle", "idle_breath"],
        "skill": {"pose": "skill", "then": "strike", "hit_event": "each strike (kim_main.Skill_Atack)"},
        "parts": parts,
        "poses": poses,
    }
    with open(os.path.join(HERE, "figure.json"), "w") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)


def write_all():
    c = Ctx()
    for part, sprite, bone, okey, size, fn, meaning in sprite_table():
        write_sprite(sprite, size, fn(c))
    write_figure_json()


def write_sheet(path_out):
    """Contact sheet of the poses and outfits, for checking by eye."""
    cells = []
    poses = ["idle", "idle_breath", "windup", "strike", "recover", "skill"]
    for i, p in enumerate(poses):
        cells.append(figure_svg(p, face=1, kok=11, origin=(90 + i * 170, 215)))
    looks = [dict(face=2, outfit="plain", kok=5), dict(face=3, outfit="muscle", kok=20, helmet="kim_tugu_3"),
             dict(face=4, outfit="gray", kok=30, helmet="kim_tugu_2", mask="kim_mask_1", shoes=1),
             dict(face=1, outfit="red", kok=47, helmet="kim_tugu_5", mask="kim_mask_5", shoes=3),
             dict(face=1, outfit="plain", kok=1, tired=True, helmet="kim_tugu_4", mask="kim_mask_4", shoes=2),
             dict(face=2, outfit="plain", kok=46, tired=True, helmet="kim_tugu_1", mask="kim_mask_3")]
    for i, kw in enumerate(looks):
        cells.append(figure_svg("idle", origin=(90 + i * 170, 470), **kw))
    body = '<rect width="1040" height="500" fill="#E9C27A"/>' + "".join(cells)
    body += '<path d="M0 215 H1040 M0 470 H1040" stroke="#8A5A2A" stroke-width="1"/>'
    with open(path_out, "w") as f:
        f.write(svg_doc(1040, 500, body))


if __name__ == "__main__":
    write_all()
    if len(sys.argv) > 1:
        write_sheet(sys.argv[1])
