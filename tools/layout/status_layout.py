#!/usr/bin/env python3
"""Writes assets/scene/game/status.json: the status popup's sheet, its sliding
drawer and the bag view, as a template that StatusContents builds under the
HUD's "Pop_Info" frame when the scene starts.

Positions are in the frame's units, y up; the status frame is 560 x 680.
Plates are sized for the longest texts (totals at the largest amount the
number text can name). Run:  python3 tools/layout/status_layout.py
"""
from common import CREAM, DARK, GOLD, spr, write_scene

OUT = "status.json"


def txt(name, pos, text, size, box, color=CREAM, align="center", outline=None, order=None, **kw):
    n = {"name": name, "pos": pos, "text": text, "font_size": size, "bold": True, "color": color,
         "align": align, "size": box, "box": box}
    if outline:
        n["outline"] = outline
    if order is not None:
        n["order"] = order
    n.update(kw)
    return n


def bag():
    rows = []
    for i in range(7):
        rows.append(spr("saup_%d" % i, "status/slot", [0, 162 - 60 * i], [440, 58], order=1, children=[
            txt("num", [-186, 0], str(i + 1), 20, [36, 30], color=GOLD, order=1),
            spr("gauge", "rewards/mission_gauge_frame", [10, 0], [270, 24], order=1, children=[
                spr("fill", "rewards/mission_gauge_fill", [0, 0], [270, 24], fill=0, fill_method="horizontal",
                    order=1)]),
            txt("count", [184, 0], "0/2", 20, [60, 30], order=1),
        ]))
    return spr("Pop_Bag", "status/bag_panel", [0, -30], [500, 560], touch=True, active=False, order=5, children=[
        txt("bag_title", [0, 240], "가방", 28, [200, 40], color="#FFFFFF", outline=DARK, order=1),
        spr("bag_close_btn", "hud/btn_close", [206, 240], [72, 72], touch=True, on_press="Pop_Bag.Btn_Bag_x",
            order=2),
    ] + rows)


def sheet():
    info = spr("info_plate", "status/plate_totals", [0, 178], [500, 180], children=[
        txt("info_txt", [12, 0], "총 버는돈: 50", 22, [456, 168], align="left", order=1)])
    drawer = spr("PopMoveLeft", "status/drawer", [0, -75, 72], [520, 330], touch=True, order=1, children=[
        spr("info_plate_1", "status/plate_counts", [0, 95], [480, 100], order=1, children=[
            txt("info_txt_1", [12, 0], "곡괭이: 0/47", 22, [436, 90], align="left", order=1)]),
        spr("info_plate_2", "status/plate_rates", [0, -22], [480, 130], order=1, children=[
            txt("info_txt_2", [12, 0], "두번째 축복을 받으면 공개됩니다", 19, [436, 118], align="left", order=1)]),
        spr("yumul_on_txt", "status/pill", [-120, -118], [220, 52], order=1, active=False,
            text="유물상자: ON", font_size=20, bold=True, color=CREAM, align="center", outline=DARK),
        spr("bag_btn", "status/btn_bag", [150, -118], [170, 72], touch=True, on_press="Pop_Bag.Btn_Bag", order=1,
            children=[txt("label", [22, 4], "가방", 24, [100, 34], color="#FFFFFF", outline=DARK, order=1)]),
    ])
    # The drawer slides down out of sight and back: its frame cuts it at the
    # sheet's inner edge, so it never shows past the popup.
    # (It only moves down from where it rests, so the frame is the sheet's
    # inside, centred where the drawer's own code measures from.)
    drawer_frame = {"name": "drawer_frame", "size": [540, 660], "clip": True, "order": 1, "children": [drawer]}
    arrow = spr("arrow", "status/a_btn", [0, -294], [96, 72], touch=True, on_press="PopMoveLeft.Move_Btn",
                order=3)
    return {"name": "status_pages", "children": [info, drawer_frame, arrow, bag()]}


def main():
    doc = {
        "_note": "Written by tools/layout/status_layout.py. StatusContents builds status_pages under the HUD's "
                 "Pop_Info/content when the scene starts.",
        "templates": {"status_pages": sheet()},
        "nodes": [{"space": "canvas", "name": "status_contents", "behaviours": ["StatusContents"]}],
    }
    write_scene(OUT, doc)


if __name__ == "__main__":
    main()
