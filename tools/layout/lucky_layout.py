#!/usr/bin/env python3
"""Writes assets/scene/game/lucky.json: the lucky draw's contents, a template
that LuckyContents builds under the HUD's "FreeGachaPop" frame when the scene
starts.

Positions are in the frame's units, y up; the frame is 560 x 680 with its
title ribbon at the top. The wheel's ten lamps run clockwise from the top,
lamp k showing the prize of wheel position k; the hub holds the four prize
markers. Under the wheel sit the stop button and the three result groups
(only one of them shows at a time, in the same place).
Run:  python3 tools/layout/lucky_layout.py
"""
import math

from common import CREAM, DARK, GOLD, spr, write_scene

OUT = "lucky.json"


WHEEL_Y = 70
WHEEL = 400
LAMP_R = 141
LAMP = 72
# position -> prize kind: 1 red ball, 3 black ball, 4 rubies
WHEEL_KINDS = [1, 4, 3, 4, 1, 1, 4, 1, 4, 4]
ICON = {1: ("lucky/ball_red", 44), 3: ("lucky/ball_black", 44), 4: ("hud/icon_ruby", 44)}
DIM = "#46405A"


def txt(name, pos, text, size, box, color=CREAM, order=None):
    n = {"name": name, "pos": pos, "text": text, "font_size": size, "bold": True, "color": color,
         "align": "center", "size": box, "box": box, "min_font_size": 16, "outline": DARK}
    if order is not None:
        n["order"] = order
    return n


def lamp(k):
    a = math.radians(36 * (k - 1))
    pos = [round(LAMP_R * math.sin(a), 1), round(LAMP_R * math.cos(a), 1)]
    sprite, size = ICON[WHEEL_KINDS[k - 1]]
    return spr("lucky_lamp_%d" % k, "lucky/lamp_off", pos, [LAMP, LAMP], order=1,
               children=[spr("icon", sprite, [0, 0], [size, size], order=1)])


def marker(name, sprite, pos):
    return [spr(name + "_plate", "lucky/marker_plate", pos, [76, 76], order=1),
            spr(name, sprite, pos, [52, 52], order=2, color=DIM)]


def button(name, sprite, pos, size, label, on_press, badge=False):
    children = [txt("label", [18 if badge else 0, 12], label, 26, [size[0] - (64 if badge else 24), 40])]
    if badge:
        children.append(spr("badge", "lucky/video_badge", [-size[0] / 2 + 34, 12], [36, 36], order=1))
    return spr(name, sprite, pos, size, touch=True, on_press=on_press, order=2, children=children)


def result(name, caption, buttons):
    return {"name": name, "active": False, "order": 3,
            "children": [txt("caption", [0, -160], caption, 30, [480, 44], color=GOLD)] + buttons}


BTN = [228, 96]
BTN_Y = -240


def main():
    hub = []
    hub += marker("m_red", "lucky/ball_red", [-40, 40])
    hub += marker("m_rubi", "hud/icon_ruby", [40, 40])
    hub += marker("m_black", "lucky/ball_black", [-40, -40])
    hub += marker("m_kk", "lucky/marker_empty", [40, -40])
    wheel = spr("lucky_wheel", "lucky/wheel", [0, WHEEL_Y], [WHEEL, WHEEL],
                children=[lamp(k) for k in range(1, 11)] + hub)
    take = "FreeGachaPop.orizin_get"
    contents = {
        "name": "lucky_contents",
        "children": [
            wheel,
            spr("btn_stop", "hud/btn_red", [0, BTN_Y + 10], [260, 104], touch=True, active=False,
                on_press="FreeGachaPop.btn_stop", order=2,
                children=[txt("label", [0, 12], "멈추기", 32, [220, 44])]),
            result("result_btn_two_red", "레드볼 1개 당첨!", [
                button("take", "hud/btn_yellow", [-124, BTN_Y], BTN, "받기", take),
                button("video", "hud/btn_red", [124, BTN_Y], BTN, "영상보고 2개", "FreeGachaPop.be_more_get_red",
                       badge=True)]),
            result("result_btn_two_gold", "루비 8개 당첨!", [
                button("take", "hud/btn_yellow", [-124, BTN_Y], BTN, "받기", take),
                button("video", "hud/btn_red", [124, BTN_Y], BTN, "영상보고 24개", "FreeGachaPop.be_more_get_gold",
                       badge=True)]),
            result("result_btn_one", "블랙볼 1개 당첨!", [
                button("take", "hud/btn_yellow", [0, BTN_Y], BTN, "받기", take)]),
        ],
    }
    layout = {
        "_note": "Written by tools/layout/lucky_layout.py. LuckyContents builds lucky_contents under the HUD's "
                 "FreeGachaPop/content when the scene starts and gives FreeGachaPop its GachaPop.",
        "templates": {"lucky_contents": contents},
        "nodes": [{"space": "canvas", "name": "lucky_builder", "behaviours": ["LuckyContents"]}],
    }
    write_scene(OUT, layout)


if __name__ == "__main__":
    main()
