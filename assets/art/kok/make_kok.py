#!/usr/bin/env python3
"""Writes the 47 pickaxes kok/kok_1.svg ... kok/kok_47.svg.

Every pickaxe shares one canvas and one grip point so the miner's hand can
hold any of them: the handle stands upright, the head is at the top, the
striking point faces right (+x).
Run:  python3 assets/art/kok/make_kok.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "char"))
from svgkit import (Ctx, vol, shape, path, stroke, ellipse_d, circle_d, rrect_d,  # noqa: E402
                    radial_glow, svg_doc, darken, lighten, line_col)

SIZE = (160, 176)
GRIP = (80, 156)
GX, GY = GRIP

NAMES = ["낫", "우산", "지팡이", "고급 지팡이", "야구 방망이", "삽", "도깨비 방망이", "나무 망치",
         "미니 도끼", "싸구려 곡괭이", "보통 곡괭이", "반도끼", "긴날 큰곡괭이", "긴날 뾰족 곡괭이",
         "양날 도끼", "반달 도끼", "고급 대망치", "삼각뿔 곡괭이", "해머", "긴창 도끼", "긴창 망치 도끼",
         "큰 은도끼", "큰 금도끼", "양날 큰곡괭이", "블루라이트", "노란암살자 1", "노란암살자 2",
         "버터플라이", "빅 버터플라이", "슈퍼 액스", "에볼루션 엑스", "실버 킹엑스", "독수리의 부리",
         "점멸자 1", "점멸자 2", "플라이 슈퍼액스", "갓 해머", "에일리언 엑스", "파워 철퇴",
         "흙속의 은둔자", "불사조의 날개", "바다의 심연", "신의 달", "다크 스켈레톤", "토르의 망치",
         "레드 드래곤", "슈퍼 세이턴"]

WOOD = "#B97A45"
DARKWOOD = "#7E4E2C"
IRON = "#8D98A6"
STEEL = "#B9C3CF"
SILVER = "#DDE4EC"
GOLD = "#FFC83D"
BRONZE = "#D08A4A"

C = Ctx()
TIPS = {}


# ---------------------------------------------------------------- blocks
def handle(L, col=WOOD, w=7.0, wrap=None, pommel=None, bottom=168):
    top = GY - L
    out = vol(C, rrect_d(GX - w / 2, top, w, bottom - top, w / 2), col, GX, (top + bottom) / 2, k=0.8, off=(-1, 0))
    if wrap:
        for y in range(int(GY - 12), int(GY + 10), 5):
            out += stroke("M%.1f %.1f L%.1f %.1f" % (GX - w / 2, y + 2, GX + w / 2, y - 1), wrap, 2.4)
    if pommel:
        out += vol(C, circle_d(GX, bottom, w * 0.8), pommel, GX, bottom)
    return out


def pick(cy, sl, sr, thick, col, arch=8, dl=10, dr=10, edge=None):
    """Curved pick head across the handle top; tips curve downwards."""
    d = ("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        GX - sl, cy + dl, GX, cy - arch - thick * 1.6, GX + sr, cy + dr, GX, cy - arch + thick * 0.9, GX - sl, cy + dl))
    out = vol(C, d, col, GX, cy - arch / 2, k=0.9, off=(0, -1.5))
    if edge and sr > 10:
        # highlight just inside the upper edge of the right arm
        p0, p1, p2 = (GX - sl, cy + dl), (GX, cy - arch - thick * 1.6), (GX + sr, cy + dr)
        pts = []
        for i in range(8):
            t = 0.6 + 0.33 * i / 7
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
            pts.append("%.1f %.1f" % (x - 1.2, y + 3.2))
        out += stroke("M" + " L".join(pts), edge, 1.8, op=0.85)
    TIPS.setdefault("_", (GX + sr, cy + dr))
    return out


def collar(cy, col, w=14, h=12):
    return vol(C, rrect_d(GX - w / 2, cy - h / 2, w, h, 3), col, GX, cy)


def axe(cy, reach, h, col, side=1, edge="#FFFFFF", moon=False):
    """Axe blade on the right (side=1) or left (side=-1) of the handle."""
    x0 = GX + side * 3
    xm = GX + side * reach * 0.55
    xe = GX + side * (reach + 6)
    if moon:
        d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            x0, cy - 6, xm, cy - h * 0.2, GX + side * reach * 0.7, cy - h * 0.55,
            xe + side * 4, cy, GX + side * reach * 0.7, cy + h * 0.55,
            xm, cy + h * 0.2, x0, cy + 6, x0, cy, x0, cy - 6)
    else:
        d = "M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
            x0, cy - 6, xm, cy - h / 2, xe, cy, xm, cy + h / 2, x0, cy + 6)
    out = vol(C, d, col, GX + side * reach * 0.5, cy, k=0.86, off=(-side * 1.5, -1.5))
    out += stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (GX + side * reach * 0.62, cy - h * 0.42, xe - side * 1.5, cy,
                                                      GX + side * reach * 0.62, cy + h * 0.42), edge, 2.2, op=0.85)
    return out


def hammer(cy, w, h, col, r=3):
    return vol(C, rrect_d(GX - w / 2, cy - h / 2, w, h, r), col, GX, cy, k=0.86) + \
        stroke("M%.1f %.1f V%.1f" % (GX + w / 2 - 4, cy - h / 2 + 3, cy + h / 2 - 3), lighten(col, 0.5), 2, op=0.8)


def spear(cy, L, w, col):
    d = "M%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        GX - w / 2, cy, GX, cy - L, GX + w / 2, cy, GX, cy + 4, GX - w / 2, cy)
    return vol(C, d, col, GX, cy - L * 0.4, k=0.82)


def gem(x, y, r, col):
    return shape(C, "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, y - r, x + r, y, x, y + r, x - r, y), col,
                 sw=2) + path(circle_d(x - r * 0.3, y - r * 0.3, r * 0.28), "#FFFFFF", op=0.8)


def glow(x, y, r, col, op=0.75):
    return radial_glow(x, y, r, col, op)


def wing(x, y, s, col, side=1, feathers=4):
    """Feathered wing growing from (x, y) to one side, tips upward."""
    pts = []
    for i in range(feathers):
        t = i / (feathers - 1)
        pts.append((x + side * s * (0.35 + 0.65 * t), y - s * (0.95 - 0.55 * t)))
    d = "M%.1f %.1f " % (x, y)
    d += "Q%.1f %.1f %.1f %.1f " % (x + side * s * 0.1, y - s * 0.9, pts[0][0], pts[0][1])
    for i in range(1, feathers):
        px, py = pts[i]
        qx, qy = (pts[i - 1][0] + px) / 2 + side * s * 0.05, (pts[i - 1][1] + py) / 2 + s * 0.2
        d += "Q%.1f %.1f %.1f %.1f " % (qx, qy, px, py)
    d += "Q%.1f %.1f %.1f %.1f Z" % (x + side * s * 0.7, y + s * 0.15, x, y + s * 0.1)
    out = vol(C, d, col, x + side * s * 0.45, y - s * 0.4, k=0.85)
    for i in range(1, feathers):
        px, py = pts[i]
        out += stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x + side * 3, y - 2, x + side * s * 0.4, py + s * 0.3,
                                                          px - side * s * 0.08, py + s * 0.22),
                      darken(col, 0.7), 1.6, op=0.8)
    return out


def bat_wing(x, y, s, col, side=1):
    d = ("M%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f "
         "Q%.1f %.1f %.1f %.1f Z") % (
        x, y, x + side * s * 0.5, y - s * 0.9, x + side * s, y - s * 0.6,
        x + side * s * 0.85, y - s * 0.3, x + side * s * 0.95, y - s * 0.05,
        x + side * s * 0.7, y - s * 0.05, x + side * s * 0.65, y + s * 0.2,
        x + side * s * 0.3, y, x, y + s * 0.15)
    out = vol(C, d, col, x + side * s * 0.5, y - s * 0.3, k=0.85)
    out += stroke("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (
        x + side * s * 0.5, y - s * 0.9, x + side * s * 0.55, y + s * 0.1,
        x + side * s, y - s * 0.6, x + side * s * 0.8, y - s * 0.02), darken(col, 0.6), 1.6)
    return out


def sparkle(x, y, r, col="#FFFFFF"):
    return path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        x, y - r, x, y, x + r, y, x, y, x, y + r, x, y, x - r, y, x, y, x, y - r), col, op=0.95)


def bolt(x, y, s, col="#FFE66B"):
    d = "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
        x, y - s, x - s * 0.45, y + s * 0.1, x - s * 0.05, y + s * 0.1, x - s * 0.25, y + s,
        x + s * 0.45, y - s * 0.2, x + s * 0.05, y - s * 0.2)
    return shape(C, d, col, sw=2, outline="#C9A227")


# ---------------------------------------------------------------- the ladder
def k1():   # 낫 sickle
    out = handle(40, WOOD, 8)
    d = "M84 118 C70 96 80 70 108 66 C120 66 128 72 130 78 C118 74 104 76 96 88 C90 98 90 108 92 118 Z"
    out += vol(C, d, IRON, 100, 86, k=0.9)
    out += stroke("M126 76 C112 72 98 80 93 96", "#FFFFFF", 1.8, op=0.8)
    out += collar(118, DARKWOOD, 11, 7)
    return out, (130, 78)


def k2():   # 우산 furled umbrella, hook handle at the grip
    col = "#4FA3FF"
    out = stroke("M80 158 Q80 170 72 170 Q64 170 64 162", DARKWOOD, 6)
    out += handle(22, "#6B7280", 4, bottom=158)
    d = "M80 70 L92 128 Q86 136 80 134 Q74 136 68 128 Z"
    out += vol(C, d, col, 80, 110, k=0.86)
    out += stroke("M80 76 L76 130 M80 76 L86 130", darken(col, 0.7), 1.6)
    out += shape(C, "M70 118 Q80 112 90 118 L89 122 Q80 116 71 122 Z", "#FFE66B", sw=1.6)
    out += stroke("M80 70 L80 62", "#6B7280", 3)
    return out, (80, 62)


def k3():   # 지팡이 plain stick with a knot
    out = handle(80, "#A8743F", 8)
    out += vol(C, ellipse_d(80, 76, 8, 6), "#A8743F", 80, 76)
    out += stroke("M84 104 q6 -4 8 -10", DARKWOOD, 2.4) + shape(C, circle_d(93, 93, 3), "#6BBF59", sw=1.6)
    return out, (88, 74)


def k4():   # 고급 지팡이 fancy cane: curled top, gold bands, gem
    out = handle(72, DARKWOOD, 8, pommel=GOLD)
    out += stroke("M78 88 C72 66 84 56 95 60 C104 64 103 77 94 79", DARKWOOD, 8)
    out += stroke("M78 88 C72 66 84 56 95 60 C104 64 103 77 94 79", line_col(DARKWOOD), 1.2, op=0.6)
    out += collar(92, GOLD, 11, 6) + collar(126, GOLD, 10, 5)
    out += gem(94, 70, 5, "#E8345A")
    return out, (102, 68)


def k5():   # 야구 방망이 baseball bat
    out = handle(20, "#E9C58E", 6, wrap="#E8474A")
    d = "M76 138 L72 74 Q72 58 80 58 Q88 58 88 74 L84 138 Z"
    out += vol(C, d, "#E9C58E", 80, 96, k=0.86)
    out += stroke("M78 70 Q74 100 78 130", "#FFFFFF", 1.6, op=0.6)
    return out, (80, 58)


def k6():   # 삽 shovel
    out = handle(52, WOOD, 7)
    d = "M66 100 Q66 72 80 62 Q94 72 94 100 Q94 108 86 108 L74 108 Q66 108 66 100 Z"
    out += vol(C, d, "#9AA5B2", 80, 88, k=0.86)
    out += stroke("M80 70 L80 100", darken("#9AA5B2", 0.7), 1.6)
    out += collar(110, "#9AA5B2", 10, 8)
    return out, (80, 62)


def k7():   # 도깨비 방망이 goblin club with studs
    col = "#C98B4F"
    out = handle(26, DARKWOOD, 7, wrap="#8E1530")
    d = "M74 132 L64 80 Q62 56 80 56 Q98 56 96 80 L86 132 Z"
    out += vol(C, d, col, 80, 90, k=0.86)
    for (x, y) in ((70, 74), (84, 66), (90, 84), (76, 92), (86, 106), (72, 112)):
        out += shape(C, "M%d %d L%d %d L%d %d Z" % (x - 3, y + 2, x, y - 5, x + 3, y + 2), "#F4F0E6", sw=1.6)
    return out, (97, 74)


def k8():   # 나무 망치 wooden mallet
    out = handle(56, WOOD, 7)
    out += vol(C, rrect_d(56, 84, 48, 24, 6), "#D9A467", 80, 96)
    out += stroke("M62 86 V106 M98 86 V106", DARKWOOD, 2, op=0.7)
    return out, (104, 96)


def k9():   # 미니 도끼 mini axe
    out = handle(58, WOOD, 7)
    out += axe(104, 26, 26, IRON)
    out += collar(104, darken(IRON, 0.8), 10, 12)
    return out, (112, 104)


def k10():  # 싸구려 곡괭이 cheap pickaxe: short, rusty, taped
    out = handle(60, "#A06E42", 7)
    out += pick(100, 26, 26, 6, "#A7836A", arch=6, dl=12, dr=12)
    out += shape(C, rrect_d(74, 92, 12, 8, 2), "#D9D2C0", sw=1.6)
    return out, (106, 112)


def k11():  # 보통 곡괭이 normal pickaxe
    out = handle(66, WOOD, 7)
    out += pick(92, 36, 36, 7, IRON, arch=8, dl=14, dr=14, edge="#FFFFFF")
    out += collar(90, darken(IRON, 0.8), 12, 12)
    return out, (116, 106)


def k12():  # 반도끼 half axe: pick on the left, axe on the right
    out = handle(68, WOOD, 7, wrap=DARKWOOD)
    out += pick(92, 34, 6, 7, IRON, arch=4, dl=14, dr=2)
    out += axe(92, 30, 32, STEEL)
    out += collar(92, darken(IRON, 0.8), 12, 14)
    return out, (116, 92)


def k13():  # 긴날 큰곡괭이 long-blade big pickaxe
    out = handle(72, "#9C6A3E", 8, wrap="#5B3B22")
    out += pick(86, 48, 48, 8, STEEL, arch=10, dl=18, dr=18, edge="#FFFFFF")
    out += collar(84, "#6B7686", 14, 14)
    return out, (128, 104)


def k14():  # 긴날 뾰족 곡괭이 long pointed pickaxe
    out = handle(74, "#9C6A3E", 8, wrap="#5B3B22")
    out += pick(84, 50, 54, 6, STEEL, arch=12, dl=22, dr=26, edge="#FFFFFF")
    out += collar(82, "#6B7686", 12, 14) + gem(80, 82, 3.5, "#5BD3FF")
    return out, (134, 110)


def k15():  # 양날 도끼 double-bladed axe
    out = handle(74, DARKWOOD, 8, wrap="#3B2A22")
    out += axe(88, 34, 44, STEEL, 1) + axe(88, 34, 44, STEEL, -1)
    out += spear(72, 12, 8, STEEL) + collar(88, "#6B7686", 12, 18)
    return out, (120, 88)


def k16():  # 반달 도끼 half-moon axe
    out = handle(76, DARKWOOD, 8, wrap="#3B2A22")
    out += axe(86, 38, 56, "#C9D2DC", 1, moon=True)
    out += spear(74, 10, 7, "#C9D2DC") + collar(86, BRONZE, 12, 16)
    return out, (126, 86)


def k17():  # 고급 대망치 fancy sledgehammer
    out = handle(76, "#6B4A34", 8, wrap=GOLD, pommel=GOLD)
    out += hammer(82, 56, 30, "#7D8898", 6)
    out += shape(C, rrect_d(52, 78, 56, 8, 2), GOLD, sw=2)
    out += gem(80, 82, 5, "#2D8CFF")
    return out, (108, 82)


def k18():  # 삼각뿔 곡괭이 pyramid pickaxe: triangular heads
    out = handle(76, "#8A5A34", 8, wrap="#5B3B22")
    out += vol(C, "M80 76 L132 92 L80 100 Z", "#A9B7C6", 100, 90)
    out += vol(C, "M80 76 L28 92 L80 100 Z", "#A9B7C6", 60, 90)
    out += stroke("M80 76 L132 92 M80 76 L28 92", "#FFFFFF", 1.6, op=0.7)
    out += collar(88, BRONZE, 12, 20)
    return out, (132, 92)


def k19():  # 해머 hammer: big steel war hammer
    out = handle(78, "#5E4636", 9, wrap="#E8474A", pommel="#8D98A6")
    out += hammer(80, 64, 36, "#9AA6B6", 8)
    out += stroke("M56 66 V94 M104 66 V94", "#6B7686", 2.4)
    out += collar(80, "#E8474A", 12, 38)
    return out, (112, 80)


def k20():  # 긴창 도끼 halberd: spear tip + axe
    out = handle(92, "#6B4A34", 7, wrap="#2D8CFF")
    out += spear(64, 28, 10, SILVER)
    out += axe(76, 36, 40, STEEL)
    out += pick(74, 22, 0, 4, STEEL, arch=0, dl=8, dr=0)
    out += collar(76, "#2D6FB8", 10, 14)
    return out, (122, 76)


def k21():  # 긴창 망치 도끼 spear + hammer + axe
    out = handle(94, "#6B4A34", 7, wrap="#2D8CFF")
    out += spear(62, 26, 10, SILVER)
    out += axe(76, 36, 42, STEEL)
    out += vol(C, rrect_d(54, 68, 24, 18, 4), "#8D98A6", 66, 77)
    out += collar(76, "#2D6FB8", 10, 16)
    return out, (122, 76)


def k22():  # 큰 은도끼 big silver axe
    out = glow(112, 80, 34, "#FFFFFF", 0.5)
    out += handle(90, "#4A3A5A", 8, wrap=SILVER, pommel=SILVER)
    out += axe(80, 46, 64, SILVER, 1, edge="#FFFFFF", moon=True)
    out += axe(80, 22, 30, SILVER, -1)
    out += collar(80, "#8D98A6", 14, 22) + gem(80, 80, 4, "#5BD3FF")
    return out, (132, 80)


def k23():  # 큰 금도끼 big gold axe
    out = glow(112, 80, 38, "#FFE66B", 0.6)
    out += handle(90, "#7A3B1C", 8, wrap=GOLD, pommel=GOLD)
    out += axe(80, 48, 66, GOLD, 1, edge="#FFF4D6", moon=True)
    out += axe(80, 24, 32, GOLD, -1, edge="#FFF4D6")
    out += collar(80, "#B07A12", 14, 22) + gem(80, 80, 4.5, "#E8345A")
    return out, (134, 80)


def k24():  # 양날 큰곡괭이 double-edged big pickaxe
    out = handle(90, "#5E4636", 9, wrap=GOLD, pommel=GOLD)
    out += pick(76, 58, 58, 9, "#C9D2DC", arch=12, dl=22, dr=22, edge="#FFFFFF")
    out += stroke("M40 84 Q80 58 120 84", GOLD, 2.4)
    out += collar(72, GOLD, 16, 18) + gem(80, 72, 5, "#E8345A")
    return out, (138, 98)


def k25():  # 블루라이트 blue light
    out = glow(80, 76, 62, "#4FC3FF", 0.75)
    out += handle(94, "#2B3E6B", 8, wrap="#8FE3FF", pommel="#4FC3FF")
    out += pick(74, 58, 60, 9, "#3FA9F5", arch=14, dl=22, dr=24, edge="#E6FAFF")
    out += collar(70, "#1E5FAF", 16, 18) + gem(80, 70, 6, "#BFF4FF")
    out += sparkle(126, 62, 7) + sparkle(36, 70, 5)
    return out, (140, 98)


def _assassin(level):
    col = "#FFD23D"
    out = glow(96, 74, 48 + 12 * level, "#FFE66B", 0.55 + 0.15 * level)
    out += handle(96, "#2E2A36", 7, wrap="#FFD23D", pommel="#2E2A36")
    d = "M80 66 C100 60 126 66 146 88 C124 80 104 80 86 84 Z"
    out += vol(C, d, col, 110, 76, k=0.88)
    d2 = "M80 66 C66 62 52 66 40 78 C54 76 66 78 78 82 Z"
    out += vol(C, d2, "#2E2A36", 60, 72, k=0.88)
    out += stroke("M90 68 C110 66 128 72 142 84", "#FFFFFF", 1.8, op=0.8)
    if level == 2:
        out += vol(C, "M80 66 L88 40 L94 64 Z", col, 87, 56)
        out += gem(80, 74, 6, "#FF6B5B") + sparkle(140, 66, 8) + sparkle(98, 46, 6)
    else:
        out += gem(80, 74, 5, "#FF9F3D")
    out += collar(74, "#2E2A36", 12, 18)
    return out, (146, 88)


def k26():
    return _assassin(1)


def k27():
    return _assassin(2)


def _butterfly(big):
    s = 1.25 if big else 1.0
    col = "#FF7BD0" if not big else "#B06BFF"
    out = glow(80, 76, 50 * s + 6, lighten(col, 0.3), 0.6)
    out += handle(92 + 6 * big, "#3B2A4E", 7, wrap=lighten(col, 0.4), pommel=col)
    cy = 80 - 6 * big
    for side in (1, -1):
        d = "M80 %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f 80 %.1f Z" % (
            cy - 4, 80 + side * 30 * s, cy - 40 * s, 80 + side * 58 * s, cy - 26 * s, 80 + side * 54 * s, cy + 4,
            80 + side * 50 * s, cy + 22 * s, 80 + side * 24 * s, cy + 26 * s, cy + 8)
        out += vol(C, d, col, 80 + side * 34 * s, cy, k=0.84)
        out += path(circle_d(80 + side * 36 * s, cy - 8 * s, 6 * s), lighten(col, 0.6), op=0.9)
        out += path(circle_d(80 + side * 30 * s, cy + 10 * s, 4 * s), "#FFFFFF", op=0.7)
    out += collar(cy + 2, "#3B2A4E", 10, 22)
    out += stroke("M80 %.1f Q74 %.1f 70 %.1f M80 %.1f Q86 %.1f 90 %.1f" % (
        cy - 8, cy - 20, cy - 26, cy - 8, cy - 20, cy - 26), "#3B2A4E", 2)
    if big:
        out += sparkle(30, 50, 7) + sparkle(132, 46, 8) + gem(80, cy + 2, 5, "#FFE66B")
    return out, (80 + 56 * s, cy + 2)


def k28():
    return _butterfly(False)


def k29():
    return _butterfly(True)


def k30():  # 슈퍼 액스 super axe: huge red axe with steel pick
    out = glow(112, 74, 46, "#FF8A5B", 0.6)
    out += handle(98, "#2E2A36", 9, wrap="#FF6B5B", pommel="#FF6B5B")
    out += axe(74, 52, 70, "#FF5B4A", 1, edge="#FFE0D6", moon=True)
    out += pick(74, 44, 0, 6, STEEL, arch=4, dl=18, dr=0)
    out += collar(74, "#B0321F", 16, 24) + gem(80, 74, 6, "#FFE66B")
    return out, (138, 74)


def k31():  # 에볼루션 엑스 evolution axe: teal, segmented, double blade
    col = "#2EC4A6"
    out = glow(80, 70, 62, "#6BFFD9", 0.6)
    out += handle(100, "#1E3C4A", 9, wrap="#6BFFD9", pommel=col)
    out += axe(72, 52, 68, col, 1, edge="#D9FFF6", moon=True)
    out += axe(72, 40, 52, col, -1, edge="#D9FFF6", moon=True)
    out += spear(58, 22, 10, "#D9FFF6")
    for i, y in enumerate((92, 104, 116)):
        out += gem(80, y, 3.5, ["#6BFFD9", "#5BD3FF", "#9B6BFF"][i])
    out += collar(72, "#1E7A6A", 16, 22) + gem(80, 72, 6, "#FFE66B")
    return out, (138, 72)


def k32():  # 실버 킹엑스 silver king axe with crown
    out = glow(80, 66, 66, "#FFFFFF", 0.65)
    out += handle(100, "#3A3F5C", 9, wrap=SILVER, pommel=SILVER)
    out += axe(72, 54, 72, SILVER, 1, edge="#FFFFFF", moon=True)
    out += axe(72, 54, 72, SILVER, -1, edge="#FFFFFF", moon=True)
    out += shape(C, "M66 58 L66 40 L73 48 L80 36 L87 48 L94 40 L94 58 Z", GOLD, sw=2.4, outline="#B07A12")
    out += gem(80, 50, 4, "#E8345A")
    out += collar(72, "#8D98A6", 16, 24) + gem(80, 72, 6, "#2D8CFF")
    out += sparkle(130, 44, 8) + sparkle(30, 44, 6)
    return out, (140, 72)


def k33():  # 독수리의 부리 eagle's beak
    out = glow(100, 72, 52, "#FFD86B", 0.55)
    out += handle(98, "#5B3B22", 9, wrap="#F4F0E6", pommel=GOLD)
    out += wing(74, 76, 40, "#8A5A34", -1, 4)
    head = "M66 64 Q72 48 90 50 Q112 52 130 68 Q140 76 138 90 Q128 78 112 78 Q96 80 84 84 Q70 84 66 64 Z"
    out += vol(C, head, "#FFFFFF", 96, 68, k=0.9, outline="#8A8FA0")
    out += vol(C, "M110 56 Q136 60 146 80 Q146 96 138 100 Q136 86 124 78 Q114 74 108 72 Z", GOLD, 126, 76,
               k=0.86, outline="#B07A12")
    out += path(circle_d(100, 62, 4), "#2E2238") + path(circle_d(99, 61, 1.4), "#FFFFFF")
    out += collar(84, GOLD, 14, 10)
    return out, (140, 100)


def _blinker(level):
    col = "#9B6BFF" if level == 1 else "#5BD3FF"
    out = glow(80, 70, 66 + 6 * level, col, 0.7)
    out += handle(100, "#2A2346", 8, wrap=col, pommel=col)
    out += pick(70, 60, 62, 9, "#5A4FA8" if level == 1 else "#2F7FC8", arch=14, dl=20, dr=22, edge="#FFFFFF")
    out += bolt(118, 56, 12) + bolt(44, 60, 9)
    if level == 2:
        out += bolt(80, 40, 13) + sparkle(140, 50, 9) + sparkle(22, 48, 7)
        out += stroke("M24 92 Q80 58 136 92", "#FFFFFF", 2.4, op=0.8)
    out += collar(66, "#2A2346", 16, 20) + gem(80, 66, 6, "#FFE66B")
    return out, (142, 92)


def k34():
    return _blinker(1)


def k35():
    return _blinker(2)


def k36():  # 플라이 슈퍼액스 winged super axe
    out = glow(80, 70, 70, "#FFB06B", 0.6)
    out += wing(76, 82, 48, "#FFFFFF", -1, 5) + wing(84, 82, 44, "#FFFFFF", 1, 5)
    out += handle(102, "#2E2A36", 9, wrap="#FF6B5B", pommel=GOLD)
    out += axe(66, 52, 66, "#FF5B4A", 1, edge="#FFE0D6", moon=True)
    out += pick(66, 40, 0, 6, SILVER, arch=4, dl=16, dr=0)
    out += collar(66, GOLD, 16, 22) + gem(80, 66, 6, "#2D8CFF")
    return out, (138, 66)


def k37():  # 갓 해머 god hammer with halo
    out = glow(80, 64, 74, "#FFE66B", 0.8)
    out += path(ellipse_d(80, 30, 30, 8), "none", "#FFE66B", 4) + path(ellipse_d(80, 30, 30, 8), "none", "#FFFFFF",
                                                                       1.6, op=0.8)
    out += handle(102, "#F4F0E6", 9, wrap=GOLD, pommel=GOLD)
    out += hammer(66, 80, 44, GOLD, 10)
    out += shape(C, rrect_d(40, 60, 80, 12, 3), "#FFF4D6", sw=2, outline="#B07A12")
    out += gem(80, 66, 8, "#FF6B5B") + gem(54, 66, 4, "#2D8CFF") + gem(106, 66, 4, "#2D8CFF")
    out += sparkle(132, 30, 9) + sparkle(26, 40, 7)
    return out, (120, 66)


def k38():  # 에일리언 엑스 alien axe: green organic blade with eyes
    col = "#7CE03A"
    out = glow(80, 70, 70, "#B6FF6B", 0.7)
    out += handle(102, "#3E2A5C", 9, wrap=col, pommel="#B06BFF")
    d = "M80 60 C96 40 130 38 148 62 C140 66 144 80 150 90 C130 84 106 86 82 84 Z"
    out += vol(C, d, col, 112, 66, k=0.86)
    d2 = "M80 60 C64 44 40 44 22 60 C34 66 30 76 26 84 C44 80 62 82 78 84 Z"
    out += vol(C, d2, "#B06BFF", 52, 66, k=0.86)
    for (x, y, r) in ((112, 62, 6), (130, 66, 4), (52, 64, 5)):
        out += path(ellipse_d(x, y, r, r * 1.3), "#FFFFFF") + path(ellipse_d(x + 1, y + 1, r * 0.5, r * 0.8),
                                                                   "#2E2238")
    out += collar(72, "#3E2A5C", 14, 22)
    return out, (150, 90)


def k39():  # 파워 철퇴 power mace: spiked ball
    out = glow(80, 62, 70, "#FF6B5B", 0.65)
    out += handle(96, "#3B3B48", 10, wrap="#FF6B5B", pommel="#FF6B5B")
    cx, cy, r = 80, 60, 30
    import math
    for i in range(10):
        a = math.radians(i * 36 + 18)
        x1, y1 = cx + math.cos(a) * (r - 4), cy + math.sin(a) * (r - 4)
        x2, y2 = cx + math.cos(a) * (r + 16), cy + math.sin(a) * (r + 16)
        a1, a2 = a - 0.28, a + 0.28
        out += shape(C, "M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx + math.cos(a1) * r, cy + math.sin(a1) * r, x2, y2, cx + math.cos(a2) * r, cy + math.sin(a2) * r),
            SILVER, sw=2)
        _ = (x1, y1)
    out += vol(C, circle_d(cx, cy, r), "#5A5E72", cx, cy, k=0.85)
    out += path(circle_d(cx, cy, 12), "#FF6B5B") + radial_glow(cx, cy, 18, "#FFE66B", 0.9)
    out += collar(92, "#3B3B48", 14, 10)
    return out, (126, 60)


def k40():  # 흙속의 은둔자 hermit in the soil: root-wrapped stone pick with crystals
    out = glow(80, 70, 68, "#9BE37A", 0.55)
    out += handle(102, "#6B4A2E", 10, pommel="#5BD37A")
    out += stroke("M76 160 C90 140 70 120 86 100 C94 90 80 80 84 70", "#4E7A2E", 3)
    out += pick(70, 62, 64, 11, "#8E7256", arch=14, dl=22, dr=24)
    for (x, y, h, col) in ((60, 56, 16, "#5BD3FF"), (100, 52, 20, "#9B6BFF"), (120, 66, 14, "#5BD37A"),
                           (40, 66, 12, "#5BD37A")):
        out += shape(C, "M%d %d L%d %d L%d %d L%d %d Z" % (x - 5, y + 4, x, y - h, x + 5, y + 4, x, y + 7), col,
                     sw=2)
    out += stroke("M70 84 Q80 74 90 84", "#4E7A2E", 3)
    out += collar(68, "#5E4A36", 16, 18) + gem(80, 68, 6, "#5BD37A")
    return out, (144, 94)


def k41():  # 불사조의 날개 phoenix wing
    out = glow(80, 64, 76, "#FF8A3D", 0.8)
    out += wing(74, 70, 58, "#FF6B3D", -1, 5) + wing(86, 70, 58, "#FF6B3D", 1, 5)
    out += wing(76, 74, 38, "#FFC83D", -1, 4) + wing(84, 74, 38, "#FFC83D", 1, 4)
    out += handle(102, "#7A2A1C", 9, wrap="#FFC83D", pommel="#FF6B3D")
    out += pick(66, 40, 62, 8, "#FFE66B", arch=10, dl=14, dr=24, edge="#FFFFFF")
    out += shape(C, "M74 60 Q80 34 86 60 Q80 52 74 60 Z", "#FFF4D6", sw=2, outline="#C9A227")
    out += collar(64, "#B0321F", 14, 20) + gem(80, 64, 6, "#FFF4D6")
    return out, (142, 90)


def k42():  # 바다의 심연 abyss of the sea: trident pick with bubbles
    col = "#2A6FD6"
    out = glow(80, 64, 76, "#4FC3FF", 0.75)
    out += handle(104, "#10284A", 9, wrap="#5BD3FF", pommel="#5BD3FF")
    out += pick(74, 60, 62, 10, col, arch=14, dl=24, dr=26, edge="#D9F6FF")
    for x, L in ((64, 26), (80, 40), (96, 26)):
        out += spear(60 + (40 - L) * 0.4, L, 9, "#7FE3FF")
    for (x, y, r) in ((124, 48, 5), (134, 36, 3.5), (36, 52, 4), (28, 40, 2.5), (140, 60, 2.5)):
        out += path(circle_d(x, y, r), "none", "#D9F6FF", 2) + path(circle_d(x - r * 0.3, y - r * 0.3, r * 0.3),
                                                                    "#FFFFFF")
    out += collar(72, "#10284A", 16, 20) + gem(80, 72, 7, "#5BD3FF")
    return out, (142, 100)


def k43():  # 신의 달 moon of god: crescent moon blade
    out = glow(80, 60, 78, "#F4F0FF", 0.85)
    out += handle(104, "#3A3F6C", 9, wrap="#F4F0FF", pommel="#FFE66B")
    d = "M80 96 C40 96 26 54 50 26 C44 56 56 82 84 84 C112 86 128 64 130 40 C148 72 124 98 80 96 Z"
    out += vol(C, d, "#EDEBFF", 82, 66, k=0.9, outline="#7E7AB0")
    out += stroke("M54 34 C50 60 62 80 84 82", "#FFFFFF", 2, op=0.9)
    out += sparkle(80, 44, 10, "#FFE66B") + sparkle(112, 28, 6) + sparkle(40, 80, 5)
    out += collar(92, "#3A3F6C", 14, 10) + gem(80, 92, 5, "#FFE66B")
    return out, (130, 40)


def k44():  # 다크 스켈레톤 dark skeleton: bone handle, skull head, bat wings
    out = glow(80, 64, 74, "#B06BFF", 0.7)
    out += bat_wing(72, 62, 56, "#3B2F4E", -1) + bat_wing(88, 62, 56, "#3B2F4E", 1)
    out += handle(104, "#ECE6D6", 9, pommel="#ECE6D6")
    for y in (100, 124):
        out += shape(C, ellipse_d(80, y, 7, 4), "#ECE6D6", sw=2)
    out += pick(80, 56, 60, 8, "#4A3E5C", arch=10, dl=20, dr=22, edge="#D9B6FF")
    out += vol(C, "M64 64 Q64 44 80 44 Q96 44 96 64 Q96 72 90 74 L90 80 L70 80 L70 74 Q64 72 64 64 Z",
               "#ECE6D6", 80, 62, k=0.88, outline="#8A8270")
    out += path(ellipse_d(73, 62, 4.5, 5), "#2E2238") + path(ellipse_d(87, 62, 4.5, 5), "#2E2238")
    out += path(circle_d(73, 62, 1.6), "#FF6BD0") + path(circle_d(87, 62, 1.6), "#FF6BD0")
    out += stroke("M75 76 V80 M80 76 V80 M85 76 V80", "#8A8270", 1.6)
    return out, (140, 102)


def k45():  # 토르의 망치 Thor's hammer
    out = glow(80, 60, 78, "#8FE3FF", 0.8)
    out += bolt(34, 44, 16, "#FFFFFF") + bolt(128, 40, 18, "#FFE66B") + bolt(120, 92, 12, "#FFFFFF")
    out += handle(100, "#7A4B2A", 11, wrap="#4A3A30", pommel="#9AA6B6")
    out += stroke("M80 164 Q66 172 60 164", "#4A3A30", 3)
    out += hammer(60, 84, 52, "#9AA6B6", 8)
    out += stroke("M44 44 L116 76 M44 76 L116 44", "#C9D2DC", 2, op=0.7)
    out += shape(C, "M70 48 L80 40 L90 48 L90 72 L80 80 L70 72 Z", "#5BD3FF", sw=2, outline="#1A6F9E")
    out += stroke("M80 44 L76 58 L84 60 L80 76", "#FFFFFF", 2.2)
    return out, (122, 60)


def k46():  # 레드 드래곤 red dragon: dragon head pick with wings
    red = "#E8343A"
    out = glow(80, 62, 78, "#FF6B3D", 0.8)
    out += bat_wing(72, 66, 62, "#B0211F", -1) + bat_wing(88, 66, 62, "#B0211F", 1)
    out += handle(104, "#3B1A1A", 10, wrap=GOLD, pommel=GOLD)
    head = ("M62 72 Q60 50 80 44 Q100 40 118 48 Q134 54 150 66 Q140 70 136 76 Q122 72 108 78 "
            "Q96 84 84 84 Q66 84 62 72 Z")
    out += vol(C, head, red, 104, 64, k=0.9)
    out += shape(C, "M118 76 Q132 80 148 92 Q132 90 116 84 Z", "#FFF4D6", sw=2, outline="#B07A12")   # fang/blade
    out += shape(C, "M70 50 L58 30 L78 44 Z", GOLD, sw=2, outline="#B07A12")
    out += shape(C, "M86 44 L84 22 L98 42 Z", GOLD, sw=2, outline="#B07A12")
    out += path(ellipse_d(104, 56, 5, 3.6), "#FFE66B") + path(ellipse_d(105, 56, 1.6, 3), "#3B1A1A")
    for x in (70, 80, 90):
        out += stroke("M%d 76 q3 -4 6 0" % x, darken(red, 0.6), 1.6)
    return out, (148, 92)


def k47():  # 슈퍼 세이턴 super Saturn: ringed planet head, golden wings, rainbow glow
    out = glow(80, 62, 80, "#B06BFF", 0.7) + glow(80, 62, 56, "#FFE66B", 0.8)
    out += wing(70, 66, 64, GOLD, -1, 5) + wing(90, 66, 64, GOLD, 1, 5)
    out += handle(104, "#2B2140", 11, wrap=GOLD, pommel="#E8345A")
    out += pick(82, 62, 66, 9, "#F4F0FF", arch=10, dl=22, dr=26, edge="#FFFFFF")
    out += path(ellipse_d(80, 62, 44, 11), "none", "#FFE9A8", 6) + path(ellipse_d(80, 62, 44, 11), "none",
                                                                        "#C9A227", 1.6)
    out += vol(C, circle_d(80, 58, 22), "#F2B35A", 80, 58, k=0.86, outline="#9C5B1C")
    out += stroke("M60 52 Q80 46 100 52 M59 62 Q80 58 101 62", "#D98A3A", 2.4)
    # front half of the ring over the planet
    out += path("M36 62 A44 11 0 0 0 124 62", "none", "#FFE9A8", 6) + path("M36 62 A44 11 0 0 0 124 62", "none",
                                                                            "#C9A227", 1.6)
    out += sparkle(134, 30, 10) + sparkle(24, 36, 8) + sparkle(80, 22, 7, "#FFE66B")
    return out, (146, 108)


DRAW = [k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15, k16, k17, k18, k19, k20, k21, k22,
        k23, k24, k25, k26, k27, k28, k29, k30, k31, k32, k33, k34, k35, k36, k37, k38, k39, k40, k41, k42,
        k43, k44, k45, k46, k47]

_cache = {}


def kok_body(n):
    if n not in _cache:
        body, tip = DRAW[n - 1]()
        _cache[n] = body
        TIPS[n] = tip
    return _cache[n]


for _n in range(1, 48):
    kok_body(_n)
TIPS.pop("_", None)


def write_all():
    for n in range(1, 48):
        with open(os.path.join(HERE, "kok_%d.svg" % n), "w") as f:
            f.write(svg_doc(SIZE[0], SIZE[1], kok_body(n)))


def write_sheet(path_out):
    cols = 8
    w, h = SIZE
    body = '<rect width="%d" height="%d" fill="#E9C27A"/>' % (cols * w, 6 * h)
    for n in range(1, 48):
        x, y = ((n - 1) % cols) * w, ((n - 1) // cols) * h
        body += '<g transform="translate(%d %d)">%s</g>' % (x, y, kok_body(n))
        body += '<circle cx="%d" cy="%d" r="2" fill="#FF00FF"/>' % (x + GX, y + GY)
    with open(path_out, "w") as f:
        f.write(svg_doc(cols * w, 6 * h, body))


if __name__ == "__main__":
    write_all()
    if len(sys.argv) > 1:
        write_sheet(sys.argv[1])
