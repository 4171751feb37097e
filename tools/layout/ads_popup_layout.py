#!/usr/bin/env python3
"""Writes assets/scene/game/ads_popup.json: the ad popup's rows, as the
template "ads_popup" that AdsPopupContents builds under the HUD's "Pop_Ads"
frame when the scene starts, and the banner strip above the bottom menu.

Positions are in the frame's units, y up; the frame is 560 x 680.
Run:  python3 tools/layout/ads_popup_layout.py
"""
from common import CREAM, DARK, GOLD, write_scene

OUT = "ads_popup.json"

WHITE = "#FFFFFF"


def txt(name, pos, text, size, box, color=CREAM, bold=True, outline=None, order=2, min_size=None):
    n = {"name": name, "pos": pos, "text": text, "font_size": size, "bold": bold, "color": color,
         "size": box, "box": box, "order": order}
    if outline:
        n["outline"] = outline
    if min_size:
        n["min_font_size"] = min_size
    return n


def spr(name, sprite, pos, size, order=1, **kw):
    n = {"name": name, "sprite": sprite, "pos": pos, "size": size, "order": order}
    n.update(kw)
    return n


def button(name, pos, size, press, label_name, label, label_size, with_icon=True):
    w, h = size
    kids = []
    if with_icon:
        kids.append(spr(name + "_icon", "rewards/icon_video", [-w / 2 + 30, 0], [34, 28], order=1))
        label_x, label_w = 16, w - 72
    else:
        label_x, label_w = 0, w - 28
    kids.append(txt(label_name, [label_x, 2], label, label_size, [label_w, h - 16], color=WHITE,
                    outline=DARK, order=2, min_size=12))
    return spr(name, "rewards/ads_btn", pos, size, order=3, touch=True, on_press="Pop_Ads." + press,
               children=kids)


# The four boosts: icon, name, what it does, and the button whose text is
# the countdown while it runs.
BOOSTS = [
    (1, "auto_kok", "hud/btn_auto", "자동곡괭이", "5분 동안 저절로 캐기"),
    (2, "auto_open", "hud/btn_arti", "유물상자 자동오픈", "10분 동안 저절로 열기"),
    (3, "auto_rubi_1", "rewards/ruby_gen", "루비생성기 1", "6분 동안 10초마다 루비"),
    (4, "auto_rubi_2", "rewards/ruby_gen", "루비생성기 2", "6분 동안 10초마다 루비"),
]

CARD_W = 252
BOOST_H, ONE_H, WALL_H = 150, 124, 112
COL_X = [-129, 129]
BOOST_Y = [186, 28]
ONE_Y = -116
WALL_Y = -248


def boost_card(n, op, icon, name, line, x, y):
    return spr("boost_%d" % n, "rewards/ads_card", [x, y], [CARD_W, BOOST_H], order=1, children=[
        spr("icon", icon, [-88, 36], [56, 56], order=1),
        # a long name takes two lines beside the icon; what it does runs the
        # card's width above the button
        dict(txt("name_txt", [28, 44], name, 19, [184, 42], color=GOLD, outline=DARK, min_size=16), wrap=184),
        txt("line_txt", [0, 3], line, 16, [236, 22], min_size=16),
        button("btn_img_%d" % n, [0, -40], [214, 58], op, "timer_%d_txt" % n, "광고보기", 24),
    ])


def small_card(name, icon, title, press, label, x, y, h, with_icon=True):
    return spr(name, "rewards/ads_card", [x, y], [CARD_W, h], order=1, children=[
        spr("icon", icon, [-88, 0], [60, 60], order=1),
        txt("name_txt", [30, h / 2 - 30], title, 18, [170, 26], color=GOLD, outline=DARK, min_size=12),
        button(name + "_btn", [30, -16], [172, 54], press, name + "_label", label, 20, with_icon),
    ])


def popup():
    rows = []
    for (n, op, icon, name, line), i in zip(BOOSTS, range(4)):
        rows.append(boost_card(n, op, icon, name, line, COL_X[i % 2], BOOST_Y[i // 2]))
    rows.append(small_card("video_redball", "hud/btn_redball", "레드볼 1~2개", "get_redball", "광고보기",
                           COL_X[0], ONE_Y, ONE_H))
    rows.append(small_card("video_ruby", "hud/icon_ruby", "루비 5~27개", "get_rubi_random", "광고보기",
                           COL_X[1], ONE_Y, ONE_H))
    rows.append(small_card("wall_1", "hud/btn_blackball", "블랙볼 충전소", "install_1", "충전하기",
                           COL_X[0], WALL_Y, WALL_H, with_icon=False))
    rows.append(small_card("wall_2", "hud/btn_blackball", "블랙볼 충전소 2", "install_2", "충전하기",
                           COL_X[1], WALL_Y, WALL_H, with_icon=False))
    return {"name": "ads_rows", "children": rows}


def banner():
    # Under the next-goal line, between the two button columns, clear of the
    # dig below (a tombstone met underground stands at the bottom of the
    # field); under the HUD's popups, which cover it with their backdrop.
    return {
        "name": "ad_banner", "space": "canvas", "anchor": "top", "order": 5, "tag": "UI",
        "sprite": "rewards/banner", "pos": [0, 184], "size": [340, 56], "touch": True,
        "children": [
            txt("ad_banner_txt", [20, 0], "토성 탐사대 모집 중!", 18, [240, 40], color=WHITE, outline=DARK,
                order=1, min_size=12),
        ],
    }


def main():
    doc = {
        "_note": "Written by tools/layout/ads_popup_layout.py. AdsPopupContents builds ads_popup under the "
                 "HUD's Pop_Ads/content when the scene starts; AdsManager shows ad_banner unless REMOVE_BANNER.",
        "templates": {"ads_popup": popup()},
        "nodes": [
            {"name": "ads_popup_contents", "space": "canvas", "behaviours": ["AdsPopupContents"]},
            dict(banner(), active=False),
        ],
    }
    write_scene(OUT, doc)


if __name__ == "__main__":
    main()
