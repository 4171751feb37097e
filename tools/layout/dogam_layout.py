#!/usr/bin/env python3
"""Writes assets/scene/game/dogam.json: the collection popup's four pages and
the pickaxe card, as templates that DogamContents builds under the HUD's
"Pop_Dogam" and "KokPop" frames when the scene starts.

Positions are in the frame's units, y up; the collection frame is 600 x 880.
Run:  python3 tools/layout/dogam_layout.py
"""
import math

from common import CREAM, DARK, GOLD, spr, write_scene

OUT = "dogam.json"


def txt(name, pos, text, size, box, color=CREAM, bold=True, align="center", outline=None, order=None):
    n = {"name": name, "pos": pos, "text": text, "font_size": size, "bold": bold, "color": color,
         "align": align, "size": box,
         # the renderer shrinks a text into its box; small labels need a line's height
         "box": [box[0], max(box[1], math.ceil(size * 1.6))]}
    if outline:
        n["outline"] = outline
    if order is not None:
        n["order"] = order
    return n


TABS = ["곡괭이", "장비", "드릴", "보물"]


def tabs():
    out = []
    for s, label in enumerate(TABS):
        out.append(spr("s_btn_%d_img" % s, "dogam/tab", [-201 + 134 * s, 286], [132, 72], touch=True,
                       on_press="Pop_Dogam.SetInit:%d" % s, order=1,
                       children=[txt("label", [0, 3], label, 22, [120, 30], color=DARK)]))
    return out


def kok_page():
    cells = []
    for n in range(1, 48):
        r, c = divmod(n - 1, 7)
        kok = "kok/kok_%d" % n
        lock = {"name": "lock", "touch": True, "size": [72, 72], "order": 3, "children": [
            spr("shade", kok, [0, 2], [64, 70], color=[40, 34, 56, 255]),
            spr("cover", "dogam/cell_lock", [0, 0], [72, 72], order=1)]}
        bg = spr("bg", "dogam/cell", [0, 0], [72, 72], children=[
            spr("kok", kok, [0, 2], [64, 70], active=(n == 1), order=1),
            lock if n > 1 else {"name": "lock", "active": False, "size": [72, 72]},
            spr("on", "dogam/cell_on", [0, 0], [72, 72], active=False, order=2),
            txt("num", [-18, 22], str(n), 16, [32, 22], color=GOLD, outline=DARK, order=4)])
        cells.append({"name": "kok_cell_%d" % n, "pos": [-222 + 74 * c, 206 - 76 * r], "size": [72, 72],
                      "touch": True, "on_press": "Pop_Dogam.touch_level:%d" % n, "children": [bg]})
    return {"name": "Scroll_0", "children": [
        {"name": "grid_t_kok", "children": cells},
        txt("kok_count_txt", [0, -326], "보유 곡괭이 0/47", 22, [520, 30], color=GOLD, outline=DARK),
        txt("kok_hand_txt", [0, -366], "", 20, [520, 28], outline=DARK)]}


EQUIP_NAMES = ["뾰족헬멧", "랜턴헬멧", "투구헬멧", "로봇헬멧", "브이헬멧", "KF100마스크", "무지개마스크",
               "투구마스크", "로봇마스크", "브이마스크", "그린슈즈", "블랙슈즈", "화이트슈즈"]
EQUIP_TREASURE = [1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1]
EQUIP_OPS = (["equip_helet_%d" % i for i in range(1, 6)] + ["equip_mask_%d" % i for i in range(1, 6)] +
             ["equip_sinbal_%d" % i for i in range(1, 4)])


def equip_page():
    rows = []
    for i in range(1, 14):
        r, c = divmod(i - 1, 3)
        op = EQUIP_OPS[i - 1]
        # The name runs the cell's width; under it the picture with its level
        # and the effect beside them; a narrow equip button and a wide level-up
        # button that holds the treasure count.
        rows.append({"name": "equip_%d" % i, "pos": [-176 + 176 * c, 182 - 128 * r], "children": [
            spr("bg", "dogam/row_panel", [0, 0], [172, 124]),
            txt("name_txt", [0, 50], EQUIP_NAMES[i - 1], 16, [164, 22], align="left", order=1),
            spr("img", "dogam/equip_%d" % i, [-62, 26], [26, 26], order=1, children=[
                txt("lv", [0, -22], "Lv.1", 16, [48, 20], color=GOLD, order=1)]),
            txt("exp", [22, 20], "", 16, [120, 42], color=GOLD, bold=False, align="left", order=1),
            spr("btn", "dogam/btn_equip", [-54, -38], [56, 48], touch=True, on_press="Pop_Dogam.%s:1" % op,
                color=[40, 40, 40, 90], order=2, children=[
                    spr("btn_front", "dogam/btn_equip", [0, 2], [52, 42], color=[0, 169, 255, 255], children=[
                        txt("txt", [0, 2], "장 착", 16, [50, 22], color="#FFFFFF", outline=DARK, order=1)])]),
            spr("up_btn", "dogam/btn_up", [32, -38], [108, 48], touch=True, on_press="Pop_Dogam.%s_lv_up" % op,
                order=2, children=[
                    spr("treasure", "dogam/bomul_%d" % EQUIP_TREASURE[i - 1], [-42, 10], [22, 22], order=1),
                    txt("cost", [1, -10], "0", 16, [104, 22], color="#FFFFFF", outline=DARK, order=1)]),
            spr("upgrade_mak", "dogam/up_mak", [32, -38], [108, 48], order=3),
            spr("lock", "dogam/row_lock", [0, 0], [172, 124], touch=True, order=5)]})
    return {"name": "Scroll_1", "active": False, "children": [{"name": "grid_t_costume", "children": rows}]}


RING_TINTS = ["#DDE4EC", "#FFD86B", "#7FC8FF", "#FF8A7A", "#9BF58A"]


def drill_page():
    parts = [spr("shadow", "dogam/drill_shadow", [0, 0], [160, 310])]
    head = [(-20, 125), (20, 125), (-20, 85), (20, 85)]
    for k in range(1, 5):
        parts.append(spr(str(k), "dogam/drill_piece_%d" % k, [0, 105], [80, 80], active=False, order=1))
    for i in range(5, 20):
        j = i - 5
        w = 92 - j * 4.6
        parts.append(spr(str(i), "dogam/drill_ring", [0, 52 - j * 15.5], [w, 16], active=False, order=1,
                         color=RING_TINTS[j % 5]))
    cells = []
    for n in range(1, 20):
        r, c = divmod(n - 1, 4)
        kids = []
        if n <= 4:
            kids.append(spr("icon", "dogam/drill_piece_%d" % n, [0, 0], [56, 56], order=1))
        else:
            kids.append(spr("icon", "dogam/drill_ring", [0, 6], [54, 19], order=1, color=RING_TINTS[(n - 5) % 5]))
            kids.append(txt("stage", [0, -18], "%d단" % (n - 3), 16, [70, 22], color=CREAM, outline=DARK, order=2))
        kids.append(spr("lock", "dogam/cell_lock", [0, 0], [72, 72], order=3))
        cells.append(spr("drill_cell_%d" % n, "dogam/cell", [-30 + 76 * c, 206 - 76 * r], [72, 72], children=kids))
    return {"name": "Scroll_2", "active": False, "children": [
        {"name": "drill", "pos": [-170, 50], "children": parts},
        {"name": "grid_t_drill", "children": cells},
        txt("drill_title", [0, -190], "고대드릴 조각", 20, [520, 28], color=CREAM, outline=DARK),
        txt("drill_info_txt", [0, -232], "0조각", 30, [520, 40], color=GOLD, outline=DARK),
        txt("drill_besu_txt", [0, -282], "", 22, [520, 32], outline=DARK)]}


BOMUL_NAMES = ["푸른바다", "빨간거미", "심연의가시", "토성의눈물", "은빛토템", "그린포스"]


def bomul_page():
    cells = []
    for j in range(1, 7):
        r, c = divmod(j - 1, 3)
        cells.append({"name": "bomul_%d" % j, "pos": [-172 + 172 * c, 130 - 240 * r], "children": [
            spr("bg", "dogam/bomul_panel", [0, 0], [164, 220], children=[
                spr("kok", "dogam/bomul_%d" % j, [0, 36], [104, 104], order=1),
                txt("name_txt", [0, -38], BOMUL_NAMES[j - 1], 18, [150, 24], order=1),
                txt("num", [0, -76], "0", 22, [150, 30], color=GOLD, outline=DARK, order=1)])]})
    return {"name": "Scroll_3", "active": False, "children": [{"name": "grid_t_bomul", "children": cells}]}


def card():
    return {"name": "kok_card", "children": [
        spr("plate", "dogam/card", [0, 110], [320, 300]),
        spr("kok_img", "kok/kok_1", [0, 116], [240, 264], order=1),
        txt("kok_name_txt", [0, -76], "", 28, [500, 40], color="#FFFFFF", outline=DARK, order=1),
        txt("avil_txt", [0, -124], "", 22, [500, 30], color=GOLD, outline=DARK, order=1),
        spr("dogame_btn_obj", "hud/btn_green", [0, -226], [220, 84], touch=True,
            on_press="KokPop.dogam_select_kok_ok", order=2,
            children=[txt("txt", [0, 4], "장 착", 28, [200, 40], color="#FFFFFF", outline=DARK, order=1)]),
        spr("egg_btn_obj", "hud/btn_yellow", [0, -226], [220, 84], touch=True, active=False,
            on_press="ui_manager.kok_get_btn", order=2,
            children=[txt("txt", [0, 4], "확 인", 28, [200, 40], color="#FFFFFF", outline=DARK, order=1)])]}


def main():
    doc = {
        "_note": "Written by tools/layout/dogam_layout.py. DogamContents builds dogam_pages under the HUD's "
                 "Pop_Dogam/content and kok_card under KokPop/content when the scene starts.",
        "templates": {
            "dogam_pages": {"name": "dogam_pages", "children": tabs() + [kok_page(), equip_page(), drill_page(),
                                                                       bomul_page()]},
            "kok_card": card(),
        },
        "nodes": [{"space": "canvas", "name": "dogam_contents", "behaviours": ["DogamContents"]}],
    }
    write_scene(OUT, doc)


if __name__ == "__main__":
    main()
