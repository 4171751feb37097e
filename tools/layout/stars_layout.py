#!/usr/bin/env python3
"""Writes assets/scene/game/stars.json: the star draw's contents, a template
that StarsContents builds under the HUD's "GachaPop" frame when the scene
starts.

Positions are in the frame's units, y up; the frame is 560 x 680 with its
title ribbon at the top. Each reveal is drawn at full size for a single draw;
the six of a six-draw are the same reveal at REVEAL_6_SCALE, with larger
fonts so their names still read.
Run:  python3 tools/layout/stars_layout.py
"""
from common import CREAM, DARK, GOLD, spr, write_scene

OUT = "stars.json"

RING_TINTS = ["#DDE4EC", "#FFD86B", "#7FC8FF", "#FF8A7A", "#9BF58A"]  # as the collection's drill
REVEAL_6_SCALE = 0.5


def txt(name, pos, text, size, box, color=CREAM, outline=DARK, order=None, wrap=None):
    n = {"name": name, "pos": pos, "text": text, "font_size": size, "bold": True, "color": color,
         "align": "center", "size": box, "outline": outline, "box": box}
    if wrap:
        n["wrap"] = wrap
    if order is not None:
        n["order"] = order
    return n


def reveal(small):
    """One star that cracks, breaks and shows its prize (GachaBG)."""
    # a six-draw cell is drawn at half size: 32 is 16 on screen
    name_font, title_font = (34, 32) if small else (24, 22)
    plate_w, plate_h = (336, 160) if small else (340, 104)
    name_y = -116 if small else -108
    icon = [0, 34]
    normal = [spr("coin", "hud/icon_coin", icon, [110, 110], active=False),
              spr("rubi", "hud/icon_ruby", icon, [110, 110], active=False),
              spr("redball", "hud/btn_redball", icon, [120, 120], active=False),
              spr("blackball", "hud/btn_blackball", icon, [120, 120], active=False),
              spr("plate", "stars/name_plate", [0, name_y], [plate_w, plate_h], order=1),
              txt("item_name_txt", [0, name_y], "", name_font, [plate_w - 20, plate_h - 12], order=2,
                  wrap=plate_w - 20)]
    costume = [spr(str(i), "dogam/equip_%d" % i, icon, [130, 130], active=False) for i in range(1, 14)]
    drill = [spr(str(i), "dogam/drill_piece_%d" % i, icon, [120, 120], active=False) for i in range(1, 5)]
    drill += [spr(str(i), "dogam/drill_ring", icon, [160, 56], active=False, color=RING_TINTS[(i - 5) % 5])
              for i in range(5, 20)]
    bomul = [spr(str(i), "dogam/bomul_%d" % i, icon, [120, 120], active=False) for i in range(1, 7)]
    half = plate_h / 4
    ancient = [{"name": "costume", "active": False, "children": costume},
               {"name": "drill", "active": False, "children": drill},
               {"name": "bomul", "active": False, "children": bomul},
               spr("plate", "stars/name_plate", [0, name_y], [plate_w, plate_h], order=1),
               txt("item_name_title_txt", [0, name_y + half], "", title_font, [plate_w - 20, plate_h / 2 - 6],
                   color=GOLD, order=2),
               txt("item_name_txt", [0, name_y - half + 2], "", name_font, [plate_w - 20, plate_h / 2 - 6],
                   order=2)]
    return {
        "name": "reveal",
        "behaviours": ["GachaBG"],
        "children": [
            spr("glow", "stars/reveal_glow", [0, 10], [300, 300]),
            spr("star_one", "stars/star_whole", [0, 9.5], [200, 190], order=2),
            spr("star_one_b", "stars/star_cracked", [0, 9.5], [200, 190], order=2, active=False),
            spr("break_1", "stars/star_half_top", [0, 45], [200, 116], order=4, active=False,
                behaviours=["BreakStar"]),
            spr("break_2", "stars/star_half_bottom", [0, -78], [200, 172], order=4, active=False,
                behaviours=["BreakStar"]),
            {"name": "item_normal", "active": False, "order": 3, "behaviours": ["Gacah_Normal"],
             "children": normal},
            {"name": "item_ancient", "active": False, "order": 3, "behaviours": ["Gacha_Ancient"],
             "children": ancient},
            spr("get_btn", "hud/btn_green", [0, -270], [220, 84], touch=True, active=False, order=5,
                on_press="GachaPop.Gacha_Total_x",
                children=[txt("txt", [0, 2], "받기", 30, [200, 40])]),
        ],
    }


def draw_button(name, sprite, x, label, cost, op):
    return spr(name, sprite, [x, -196], [230, 120], touch=True, on_press="GachaPop." + op, order=2, children=[
        txt("label", [0, 18], label, 30, [210, 38]),
        spr("star", "hud/icon_star", [-30, -22], [36, 36], order=1),
        txt("cost", [14, -22], cost, 26, [70, 32], color=GOLD, order=1)])


def contents():
    front = {"name": "front_obj", "children": [
        spr("glow", "stars/reveal_glow", [0, 60], [330, 330]),
        spr("star", "stars/star_whole", [0, 66], [200, 190], order=1),
        txt("rate_txt", [0, 250], "고대아이템 확률: 10.0%", 28, [500, 40], color=GOLD, order=1),
        draw_button("gacha_1_btn", "hud/btn_yellow", -128, "1회 뽑기", "3", "Gacha_1_Time_Btn"),
        draw_button("gacha_6_btn", "hud/btn_red", 128, "6회 뽑기", "16", "Gacha_6_Time_Btn")]}
    single = dict(reveal(False))
    single.update({"name": "gacha_1", "pos": [0, 40], "active": False})
    six = []
    for k in range(6):
        r, c = divmod(k, 3)
        cell = dict(reveal(True))
        cell.update({"name": "gacha_%d" % (k + 1), "pos": [-180 + 180 * c, 150 - 250 * r],
                     "scale": [REVEAL_6_SCALE, REVEAL_6_SCALE], "active": False})
        six.append(cell)
    six.append(spr("get_btn", "hud/btn_green", [0, -270], [220, 84], touch=True, active=False, order=5,
                   on_press="GachaPop.Gacha_Total_x", children=[txt("txt", [0, 2], "받기", 30, [200, 40])]))
    gacha_6 = {"name": "gacha_6", "active": False, "behaviours": ["Gacha_6_BG"], "children": six}
    return {"name": "gacha_contents", "children": [front, single, gacha_6]}


def main():
    doc = {
        "_note": "Written by tools/layout/stars_layout.py. StarsContents builds gacha_contents under the HUD's "
                 "GachaPop/content when the scene starts, gives GachaPop its GachaTotal and points the "
                 "frame's close button at GachaPop.Gacha_Total_x.",
        "templates": {"gacha_contents": contents()},
        "nodes": [{"space": "canvas", "name": "stars_contents", "behaviours": ["StarsContents"]}],
    }
    write_scene(OUT, doc)


if __name__ == "__main__":
    main()
