from common import *

PANEL = "#2B2140"
GOLD = "#FFD86B"
GOLD_D = dk(GOLD, 0.62)
COIN, COIN_S = "#FFC83D", "#B07A12"
RUBY, RUBY_S = "#E8345A", "#8E1530"
STAR, STAR_S = "#FFE66B", "#C9A227"
HP, OX = "#E84A4A", "#2D8CFF"
REST = "#9B7BFF"  # the miner resting: his health gauge and its tag
EGG, EGG_SPOT = "#FFF1CF", "#5DBB46"
CREAM = "#FFF4D6"


# ---------- reusable glyphs (drawn around a centre, size ~ 2*r) ----------

def coin(cx, cy, r):
    b = circ(cx, cy, r, fill=COIN, stroke=dk(COIN_S, 0.8))
    b += path("M%s,%s A%s,%s 0 0,0 %s,%s A%s,%s 0 0,1 %s,%s Z" % (
        f2(cx + r * 0.7), f2(cy - r * 0.7), f2(r), f2(r), f2(cx - r * 0.7), f2(cy + r * 0.7),
        f2(r * 0.82), f2(r * 0.82), f2(cx + r * 0.7), f2(cy - r * 0.7)), fill=COIN_S, extra='fill-opacity="0.45"')
    b += circ(cx, cy, r * 0.66, fill="none", stroke=COIN_S, sw=max(2, r * 0.1))
    b += circ(cx, cy, r * 0.28, fill=COIN_S)
    b += ell(cx, cy, r * 0.5, r * 0.14, fill="none", stroke=COIN_S, sw=max(1.5, r * 0.08))
    b += path("M%s,%s A%s,%s 0 0,1 %s,%s" % (f2(cx - r * 0.6), f2(cy - r * 0.35), f2(r * 0.7), f2(r * 0.7),
                                              f2(cx - r * 0.1), f2(cy - r * 0.72)), stroke="#FFF3C4", sw=max(2, r * 0.12))
    return b


def ruby(cx, cy, r):
    top, mid, bot = cy - r * 0.62, cy - r * 0.12, cy + r * 0.85
    gem = [(cx - r, mid), (cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, bot)]
    b = poly(gem, fill=RUBY, stroke=dk(RUBY_S, 0.8))
    b += poly([(cx - r * 0.55, top), (cx - r * 0.2, mid), (cx - r, mid)], fill=lt(RUBY, 0.35))
    b += poly([(cx + r * 0.2, mid), (cx + r, mid), (cx, bot)], fill=RUBY_S)
    b += poly([(cx - r * 0.2, mid), (cx + r * 0.2, mid), (cx, bot)], fill=dk(RUBY, 0.85))
    b += line(cx - r, mid, cx + r, mid, dk(RUBY_S, 0.8), max(1.5, r * 0.07))
    b += line(cx - r * 0.3, top + r * 0.14, cx + r * 0.1, top + r * 0.14, "#FFFFFF", max(2, r * 0.1))
    return b


def star(cx, cy, r):
    p = star_pts(cx, cy, r, r * 0.48)
    b = poly(p, fill=STAR, stroke=dk(STAR_S, 0.8))
    b += poly([(cx, cy), p[2], p[3], p[4], p[5], p[6]], fill=STAR_S, extra='fill-opacity="0.55"')
    b += poly(star_pts(cx - r * 0.08, cy - r * 0.1, r * 0.3, r * 0.14), fill="#FFFBE0")
    return b


def heart(cx, cy, r, c=HP):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f2(cx), f2(cy + r * 0.85), f2(cx - r * 1.35), f2(cy - r * 0.05), f2(cx - r * 0.6), f2(cy - r * 1.05),
        f2(cx), f2(cy - r * 0.4), f2(cx + r * 0.6), f2(cy - r * 1.05), f2(cx + r * 1.35), f2(cy - r * 0.05),
        f2(cx), f2(cy + r * 0.85))
    b = path(d, fill=c, stroke=dk(c, 0.55))
    b += ell(cx - r * 0.45, cy - r * 0.4, r * 0.22, r * 0.14, fill="#FFFFFF", extra='fill-opacity="0.8"')
    return b


def sleeping_heart(cx, cy, r):
    b = heart(cx, cy, r, REST)
    edge = dk(REST, 0.4)
    for ex in (cx - r * 0.38, cx + r * 0.32):  # closed eyes
        b += path("M%s,%s Q%s,%s %s,%s" % (f2(ex - r * 0.2), f2(cy - r * 0.08), f2(ex), f2(cy + r * 0.12),
                                            f2(ex + r * 0.2), f2(cy - r * 0.08)), stroke=edge, sw=2.5)
    return b


def egg_glyph(cx, cy, r):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f2(cx), f2(cy - r), f2(cx + r * 0.78), f2(cy - r), f2(cx + r * 0.86), f2(cy + r * 0.9),
        f2(cx), f2(cy + r * 0.9), f2(cx - r * 0.86), f2(cy + r * 0.9), f2(cx - r * 0.78), f2(cy - r), f2(cx), f2(cy - r))
    b = path(d, fill=EGG, stroke=dk(EGG, 0.45))
    b += path("M%s,%s C%s,%s %s,%s %s,%s" % (f2(cx + r * 0.62), f2(cy - r * 0.1), f2(cx + r * 0.6), f2(cy + r * 0.7),
                                              f2(cx + r * 0.1), f2(cy + r * 0.86), f2(cx - r * 0.3), f2(cy + r * 0.8)),
              stroke=dk(EGG, 0.8), sw=max(2, r * 0.12))
    for sx, sy, sr in ((-0.3, -0.35, 0.2), (0.3, 0.05, 0.24), (-0.25, 0.4, 0.16), (0.18, -0.62, 0.12)):
        b += circ(cx + r * sx, cy + r * sy, r * sr, fill=EGG_SPOT, stroke=dk(EGG_SPOT, 0.6), sw=1.5)
    return b


def bubble(cx, cy, r):
    b = circ(cx, cy, r, fill=OX, stroke=dk(OX, 0.55))
    b += circ(cx + r * 0.15, cy + r * 0.15, r * 0.55, fill=dk(OX, 0.8), extra='fill-opacity="0.5"')
    b += circ(cx - r * 0.35, cy - r * 0.35, r * 0.22, fill="#FFFFFF", extra='fill-opacity="0.9"')
    b += circ(cx + r * 0.55, cy - r * 0.75, r * 0.22, fill=OX, stroke=dk(OX, 0.55), sw=2)
    return b


def pickaxe(cx, cy, r, head="#B8C0CC"):
    wood = "#B07434"
    b = g(rect(-r * 0.09, -r * 0.75, r * 0.18, r * 1.6, r * 0.08, fill=wood, stroke=dk(wood, 0.55)),
          "translate(%s %s) rotate(35)" % (f2(cx), f2(cy)))
    hd = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f2(-r * 0.95), f2(r * 0.1), f2(-r * 0.3), f2(-r * 0.55), f2(r * 0.95), f2(-r * 0.05),
        f2(r * 0.9), f2(r * 0.08), f2(-r * 0.3), f2(-r * 0.3), f2(-r * 0.95), f2(r * 0.1))
    hb = path(hd, fill=head, stroke=dk(head, 0.55))
    hb += rect(-r * 0.14, -r * 0.38, r * 0.28, r * 0.3, r * 0.06, fill=dk(head, 0.8), stroke=dk(head, 0.55), sw=2.5)
    b += g(hb, "translate(%s %s) rotate(35) translate(0 %s)" % (f2(cx), f2(cy), f2(-r * 0.42)))
    return b


def arrow_up(cx, cy, r, c="#5BD86B"):
    p = [(cx, cy - r), (cx + r * 0.85, cy - r * 0.05), (cx + r * 0.38, cy - r * 0.05), (cx + r * 0.38, cy + r * 0.85),
         (cx - r * 0.38, cy + r * 0.85), (cx - r * 0.38, cy - r * 0.05), (cx - r * 0.85, cy - r * 0.05)]
    b = poly(p, fill=c, stroke=dk(c, 0.55))
    b += poly([(cx, cy - r), (cx + r * 0.85, cy - r * 0.05), (cx + r * 0.38, cy - r * 0.05), (cx + r * 0.38, cy + r * 0.85),
               (cx + r * 0.1, cy + r * 0.85), (cx + r * 0.1, cy - r * 0.05)], fill=dk(c, 0.85))
    b += line(cx - r * 0.2, cy - r * 0.62, cx - r * 0.5, cy - r * 0.3, "#FFFFFF", 3, 'stroke-opacity="0.7"')
    return b


def bolt_icon(cx, cy, r, c="#FFE66B"):
    p = [(cx + r * 0.2, cy - r), (cx - r * 0.6, cy + r * 0.1), (cx - r * 0.05, cy + r * 0.1), (cx - r * 0.25, cy + r),
         (cx + r * 0.6, cy - r * 0.15), (cx + r * 0.05, cy - r * 0.15)]
    return poly(p, fill=c, stroke=dk(c, 0.55)) + poly(p[3:] + [(cx, cy + r * 0.1)], fill=dk(c, 0.85))


def gear(cx, cy, r, c="#C8CCD8"):
    p = []
    for i in range(32):
        a = i * 2 * math.pi / 32
        rr = r if (i // 2) % 2 == 0 else r * 0.76
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    b = poly(p, fill=c, stroke=dk(c, 0.55))
    b += circ(cx + r * 0.08, cy + r * 0.08, r * 0.55, fill=dk(c, 0.85))
    b += circ(cx, cy, r * 0.28, fill="#463766", stroke=dk(c, 0.55))
    return b


def gift(cx, cy, r, c="#E8545A", rib=GOLD):
    b = rect(cx - r * 0.8, cy - r * 0.25, r * 1.6, r * 1.05, r * 0.1, fill=c, stroke=dk(c, 0.55))
    b += rect(cx - r * 0.92, cy - r * 0.55, r * 1.84, r * 0.36, r * 0.1, fill=lt(c, 0.15), stroke=dk(c, 0.55))
    b += rect(cx - r * 0.14, cy - r * 0.55, r * 0.28, r * 1.35, 0, fill=rib, stroke=dk(rib, 0.62), sw=2.5)
    b += ell(cx - r * 0.32, cy - r * 0.72, r * 0.3, r * 0.18, fill=rib, stroke=dk(rib, 0.62), sw=2.5)
    b += ell(cx + r * 0.32, cy - r * 0.72, r * 0.3, r * 0.18, fill=rib, stroke=dk(rib, 0.62), sw=2.5)
    return b


def check_mark(cx, cy, r, c="#5BD86B"):
    p = [(cx - r, cy), (cx - r * 0.35, cy + r * 0.6), (cx + r, cy - r * 0.6)]
    return pline(p, dk(c, 0.55), r * 0.5) + pline(p, c, r * 0.3)


def tomb(cx, cy, r):
    st = "#9AA0AE"
    d = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f2(cx - r * 0.6), f2(cy + r * 0.85), f2(cx - r * 0.6), f2(cy - r * 0.2), f2(cx - r * 0.6), f2(cy - r * 0.85),
        f2(cx), f2(cy - r * 0.85), f2(cx + r * 0.6), f2(cy - r * 0.85), f2(cx + r * 0.6), f2(cy - r * 0.2),
        f2(cx + r * 0.6), f2(cy + r * 0.85))
    b = path(d, fill=st, stroke=dk(st, 0.55))
    b += circ(cx, cy - r * 0.3, r * 0.18, fill=dk(st, 0.7))
    b += ell(cx, cy - r * 0.3, r * 0.34, r * 0.09, fill="none", stroke=dk(st, 0.7), sw=2.5)
    for k in range(2):
        b += line(cx - r * 0.35, cy + r * (0.15 + k * 0.28), cx + r * 0.35, cy + r * (0.15 + k * 0.28), dk(st, 0.7), 3)
    return b


def sparkle(cx, cy, r, c="#FFFFFF"):
    return poly(star_pts(cx, cy, r, r * 0.25, 4, -90), fill=c)


# ---------- panels and bars ----------

def bars():
    W, H = 640, 150
    b = path("M0,0 L640,0 L640,126 Q640,150 616,150 L24,150 Q0,150 0,126 Z", fill=PANEL,
             extra='fill-opacity="0.85"')
    b += path("M10,138 L630,138", stroke=GOLD, sw=3)
    b += path("M0,126 Q0,150 24,150 L616,150 Q640,150 640,126", stroke=dk(PANEL, 0.6), sw=3)
    for x in (22, 618):
        b += circ(x, 138, 5, fill=GOLD, stroke=GOLD_D, sw=2)
    b += poly([(300, 138), (320, 128), (340, 138), (320, 148)], fill=GOLD, stroke=GOLD_D, sw=2)
    write("hud/top_bar", W, H, b, "", "top bar panel: counters row and unlock buttons sit on it")
    W, H = 640, 124
    b = path("M0,124 L640,124 L640,24 Q640,0 616,0 L24,0 Q0,0 0,24 Z", fill=PANEL, extra='fill-opacity="0.85"')
    b += path("M10,12 L630,12", stroke=GOLD, sw=3)
    b += path("M0,24 Q0,0 24,0 L616,0 Q640,0 640,24", stroke=dk(PANEL, 0.6), sw=3)
    for x in (22, 618):
        b += circ(x, 12, 5, fill=GOLD, stroke=GOLD_D, sw=2)
    write("hud/bottom_bar", W, H, b, "", "bottom bar panel for the menu icons (88x88 each, 6 per row)")
    W, H = 200, 52
    b = rect(2, 4, 196, 44, 22, fill="#1B142A", stroke=GOLD, sw=2.5, extra='fill-opacity="0.9"')
    b += rect(24, 9, 152, 6, 3, fill="#FFFFFF", extra='fill-opacity="0.12"')
    write("hud/counter_plate", W, H, b, "", "dark pill behind a counter number; icon overlaps its left end")


def icons():
    write("hud/icon_coin", 56, 56, coin(28, 28, 24), "", "coin icon")
    write("hud/icon_ruby", 56, 56, ruby(28, 29, 24), "", "ruby icon")
    write("hud/icon_star", 56, 56, star(28, 30, 26), "", "star icon")
    write("hud/icon_hp", 48, 48, heart(24, 26, 20), "", "health icon (heart) at the health gauge")
    write("hud/icon_ox", 48, 48, bubble(22, 26, 17), "", "oxygen icon (bubble) at the oxygen gauge")
    b = sleeping_heart(24, 26, 20) + zee(33, 3, 13)
    write("hud/icon_hp_rest", 48, 48, b, "", "health icon while the miner rests: the heart asleep, a Z over it")
    write("hud/icon_egg", 48, 48, egg_glyph(24, 25, 21), "", "egg icon at the egg's strength bar in the egg dungeon")
    W, H = 132, 34
    b = rect(1.5, 1.5, W - 3, H - 3, (H - 3) / 2, fill=PANEL, stroke=REST, sw=3, extra='fill-opacity="0.92"')
    b += rect(14, 6, W - 28, 5, 2.5, fill="#FFFFFF", extra='fill-opacity="0.12"')
    write("hud/rest_tag", W, H, b, "", "tag under the health gauge while the miner rests; its word is drawn as text")


def gauge(name, W, H, inset, fill, meaning, tinted=False, edge=GOLD):
    b = rect(1.5, 1.5, W - 3, H - 3, (H - 3) / 2, fill="#1B142A", stroke=edge, sw=3, extra='fill-opacity="0.92"')
    b += rect(inset, inset, W - 2 * inset, H - 2 * inset, (H - 2 * inset) / 2, fill="#000000",
              extra='fill-opacity="0.35"')
    write("hud/%s_frame" % name, W, H, b, "", meaning + " frame (fill sprite goes inside, inset %d)" % inset)
    gauge_fill(name, W - 2 * inset, H - 2 * inset, fill, meaning, tinted)


def gauge_fill(name, fw, fh, fill, meaning, tinted=False):
    gid = name + "g"
    defs = lin_grad(gid, [("0%", lt(fill, 0.3), 1), ("50%", fill, 1), ("100%", dk(fill, 0.75), 1)])
    b = rect(0, 0, fw, fh, min(fh / 2, 6), fill="url(#%s)" % gid)
    b += rect(4, fh * 0.16, fw - 8, fh * 0.2, fh * 0.1, fill="#FFFFFF", extra='fill-opacity="0.35"')
    note = ", white so the game's tint is its colour" if tinted else ""
    write("hud/%s_fill" % name, fw, fh, b, defs, meaning + " fill, cropped from the right by the fill amount" + note)


def gauges():
    gauge("gauge_hp", 280, 40, 6, HP, "health gauge")
    gauge_fill("gauge_hp_rest", 268, 28, REST, "health gauge while the miner rests")
    gauge("gauge_egg", 540, 40, 7, EGG_SPOT, "egg's strength bar in the egg dungeon", edge=lt(EGG_SPOT, 0.45))
    # The game paints the oxygen fill (its blue, the low-oxygen warning), so it is drawn white.
    gauge("gauge_ox", 280, 40, 6, "#FFFFFF", "oxygen gauge", tinted=True)
    gauge("gauge_block", 150, 24, 5, "#FFB43D", "block wear gauge under the miner (work_gage)")
    gauge("gauge_drill", 220, 36, 6, "#FF8A3D", "ancient drill gauge")
    gauge("gauge_skill", 220, 36, 6, "#4FD8FF", "lightning skill gauge")
    # star gauge: white disc (the game tints it black / pulsing yellow), fill disc, ring frame
    write("hud/star_gauge_bg", 100, 100, circ(50, 50, 44, fill="#FFFFFF"), "",
          "star gauge background disc, white so the game's tint (black, pulsing yellow) shows")
    defs = rad_grad("sf", [("0%", "#FFF6B8", 1), ("70%", STAR, 1), ("100%", STAR_S, 1)])
    write("hud/star_gauge_fill", 100, 100, circ(50, 50, 44, fill="url(#sf)"), defs,
          "star gauge fill disc, cropped bottom-up by STAR/3")
    b = circ(50, 50, 45, fill="none", stroke="#1B142A", sw=7)
    b += circ(50, 50, 45, fill="none", stroke=GOLD, sw=3.5)
    for k in range(3):
        a = math.radians(-90 + k * 120)
        b += circ(50 + 45 * math.cos(a), 50 + 45 * math.sin(a), 5, fill=GOLD, stroke=GOLD_D, sw=2)
    b += star(50, 52, 22)
    write("hud/star_gauge_frame", 100, 100, b, "", "star gauge ring with star; the count is drawn as text over it")
    # depth progress bar and its marker
    W, H = 600, 40
    b = rect(20, 12, 560, 16, 8, fill="#1B142A", stroke=GOLD, sw=3, extra='fill-opacity="0.9"')
    for i in range(1, 10):
        x = 20 + 56 * i
        b += line(x, 15, x, 25, GOLD, 2, 'stroke-opacity="0.5"')
    b += circ(14, 20, 12, fill="#CA9246", stroke="#7A4419")
    b += path("M4,18 Q14,8 24,18", stroke="#7A4419", sw=3)
    drop = "M586,6 Q598,20 598,26 A12,12 0 0,1 574,26 Q574,20 586,6 Z"
    b += path(drop, fill="#4FB8FF", stroke="#1E5C99")
    b += circ(582, 25, 3, fill="#FFFFFF")
    write("hud/depth_bar", W, H, b, "",
          "depth progress bar: surface cap left, water drop right; track centre x=300, marker range +-275")
    W, H = 40, 48
    b = path("M20,46 L8,28 A14,14 0 1,1 32,28 Z", fill="#FFD23F", stroke="#9C7420")
    b += path("M8,20 A12,12 0 0,1 32,20 Z", fill="#F0A020", stroke="#9C7420", sw=2.5)
    b += circ(20, 12, 3.5, fill="#FFFFFF")
    b += circ(20, 24, 4, fill="#7A4F1C")
    write("hud/depth_marker", W, H, b, "", "progress marker (miner's helmet pin), point at bottom centre (20,46)")


TILE_TOP, TILE_BOT = "#4A3A6E", "#382B55"


def tile(W=88, H=88):
    defs = lin_grad("tl", [("0%", TILE_TOP, 1), ("100%", TILE_BOT, 1)])
    b = rect(3, 3, W - 6, H - 6, 20, fill="url(#tl)", stroke="#1E1630")
    b += rect(8, 8, W - 16, H - 16, 15, fill="none", stroke=GOLD, sw=2, extra='stroke-opacity="0.55"')
    return defs, b


def menu_icons():
    c = 44
    icons_ = {
        "upgrade": (arrow_up(c - 6, c + 2, 24) + coin(c + 18, c + 18, 11), "upgrade popup"),
        "status": (miner_head(c, c + 2, 24), "status popup"),
        "collection": (pickaxe(c, c, 28, "#8FD8FF"), "pickaxe and equipment collection"),
        "store": (store(c, c, 26), "workshop store"),
        "missions": (clipboard(c, c, 26), "missions"),
        "blessings": (tomb(c, c + 2, 26) + sparkle(c + 20, c - 20, 9, STAR) + sparkle(c - 22, c - 10, 6), "blessing list"),
        "daily": (calendar(c, c, 26), "daily check-in"),
        "settings": (gear(c, c, 26), "settings"),
        "ads": (video(c, c, 26), "rewarded videos / boosts"),
        "star_draw": (crystal_ball(c, c, 24), "star draw of ancient items"),
        "lucky_draw": (gift(c, c + 4, 26), "free lucky draw"),
        "breakthrough": (breakthrough(c, c, 26), "breakthrough mission"),
    }
    for name, (glyph, meaning) in icons_.items():
        defs, b = tile()
        write("hud/menu_" + name, 88, 88, b + glyph, defs, "bottom-bar button: " + meaning)


def miner_head(cx, cy, r):
    skin, helm = "#FFD9B0", "#FFC83D"
    b = circ(cx, cy + r * 0.15, r * 0.8, fill=skin, stroke=dk(skin, 0.6))
    b += path("M%s,%s A%s,%s 0 0,1 %s,%s Z" % (f2(cx - r * 0.95), f2(cy - r * 0.05), f2(r * 0.95), f2(r * 0.95),
                                               f2(cx + r * 0.95), f2(cy - r * 0.05)), fill=helm, stroke=dk(helm, 0.55))
    b += rect(cx - r * 1.05, cy - r * 0.12, r * 2.1, r * 0.22, r * 0.1, fill=dk(helm, 0.85), stroke=dk(helm, 0.55),
              sw=2.5)
    b += circ(cx, cy - r * 0.5, r * 0.22, fill="#FFFBE0", stroke=dk(helm, 0.55), sw=2.5)
    b += ell(cx - r * 0.32, cy + r * 0.35, r * 0.1, r * 0.16, fill="#3B2A1E")
    b += ell(cx + r * 0.32, cy + r * 0.35, r * 0.1, r * 0.16, fill="#3B2A1E")
    b += path("M%s,%s Q%s,%s %s,%s" % (f2(cx - r * 0.2), f2(cy + r * 0.62), f2(cx), f2(cy + r * 0.76), f2(cx + r * 0.2),
                                       f2(cy + r * 0.62)), stroke="#8A4A2A", sw=2.5)
    return b


def store(cx, cy, r):
    b = rect(cx - r * 0.85, cy - r * 0.2, r * 1.7, r * 1.05, r * 0.08, fill="#C7893A", stroke="#7A4F1C")
    b += rect(cx - r * 0.3, cy + r * 0.2, r * 0.6, r * 0.65, r * 0.05, fill="#5A4A70", stroke="#3B3049", sw=2.5)
    n = 5
    w = r * 2 / n
    for i in range(n):
        x = cx - r + i * w
        c = "#E8545A" if i % 2 == 0 else "#FFF4D6"
        b += path("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (
            f2(x + w * 0.1), f2(cy - r * 0.8), f2(x + w * 0.9), f2(cy - r * 0.8), f2(x + w), f2(cy - r * 0.2),
            f2(x + w / 2), f2(cy + r * 0.05), f2(x), f2(cy - r * 0.2)), fill=c, stroke=dk("#E8545A", 0.55), sw=2.5)
    return b


def clipboard(cx, cy, r):
    paper = CREAM
    b = rect(cx - r * 0.75, cy - r * 0.85, r * 1.5, r * 1.8, r * 0.12, fill="#C7893A", stroke="#7A4F1C")
    b += rect(cx - r * 0.6, cy - r * 0.65, r * 1.2, r * 1.45, r * 0.06, fill=paper, stroke=dk(paper, 0.6), sw=2)
    b += rect(cx - r * 0.3, cy - r * 0.98, r * 0.6, r * 0.3, r * 0.08, fill="#9AA0AD", stroke="#5F6470", sw=2.5)
    for k in range(3):
        y = cy - r * 0.3 + k * r * 0.42
        b += check_mark(cx - r * 0.32, y, r * 0.16)
        b += line(cx - r * 0.05, y, cx + r * 0.42, y, "#8A7A60", 3)
    return b


def calendar(cx, cy, r):
    b = rect(cx - r * 0.85, cy - r * 0.7, r * 1.7, r * 1.6, r * 0.15, fill=CREAM, stroke=dk(CREAM, 0.55))
    b += path("M%s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f2(cx - r * 0.85), f2(cy - r * 0.25), f2(cx - r * 0.85), f2(cy - r * 0.55), f2(cx + r * 0.85), f2(cy - r * 0.55),
        f2(cx + r * 0.85), f2(cy - r * 0.25), f2(cx), f2(cy - r * 0.25), f2(cx - r * 0.85), f2(cy - r * 0.25)),
              fill="#E8545A")
    b += rect(cx - r * 0.85, cy - r * 0.7, r * 1.7, r * 0.45, r * 0.15, fill="#E8545A", stroke=dk("#E8545A", 0.55))
    for x in (cx - r * 0.45, cx + r * 0.45):
        b += rect(x - r * 0.08, cy - r * 0.9, r * 0.16, r * 0.35, r * 0.08, fill="#9AA0AD", stroke="#5F6470", sw=2)
    b += check_mark(cx, cy + r * 0.3, r * 0.45)
    return b


def video(cx, cy, r):
    b = rect(cx - r * 0.95, cy - r * 0.7, r * 1.9, r * 1.4, r * 0.25, fill="#E8545A", stroke=dk("#E8545A", 0.55))
    b += rect(cx - r * 0.95, cy + r * 0.2, r * 1.9, r * 0.5, r * 0.25, fill=dk("#E8545A", 0.85))
    b += poly([(cx - r * 0.3, cy - r * 0.4), (cx + r * 0.45, cy), (cx - r * 0.3, cy + r * 0.4)], fill="#FFFFFF",
              stroke=dk("#E8545A", 0.55), sw=2.5)
    return b


def crystal_ball(cx, cy, r):
    defs_free = ""
    b = poly([(cx - r * 0.7, cy + r * 0.95), (cx - r * 0.5, cy + r * 0.6), (cx + r * 0.5, cy + r * 0.6),
              (cx + r * 0.7, cy + r * 0.95)], fill="#C7893A", stroke="#7A4F1C")
    b += circ(cx, cy - r * 0.05, r * 0.78, fill="#8F7CE8", stroke="#4A3A9C")
    b += circ(cx + r * 0.15, cy + r * 0.1, r * 0.5, fill="#6B5BCC", extra='fill-opacity="0.6"')
    b += star(cx, cy - r * 0.05, r * 0.45)
    b += path("M%s,%s A%s,%s 0 0,1 %s,%s" % (f2(cx - r * 0.55), f2(cy - r * 0.2), f2(r * 0.6), f2(r * 0.6),
                                              f2(cx - r * 0.15), f2(cy - r * 0.65)), stroke="#FFFFFF", sw=3)
    return b + defs_free


def breakthrough(cx, cy, r):
    b = ""
    for k, c in enumerate(("#CA9246", "#80531A", "#767676")):
        y = cy - r * 0.1 + k * r * 0.36
        b += rect(cx - r, y, r * 2, r * 0.36, r * 0.08, fill=c, stroke=dk(c, 0.6), sw=2.5)
    b += poly(star_pts(cx, cy + r * 0.3, r * 0.5, r * 0.2, 7, -90), fill="#2A2230", stroke="#FFFFFF", sw=2.5)
    p = [(cx, cy + r * 0.25), (cx - r * 0.45, cy - r * 0.3), (cx - r * 0.18, cy - r * 0.3), (cx - r * 0.18, cy - r),
         (cx + r * 0.18, cy - r), (cx + r * 0.18, cy - r * 0.3), (cx + r * 0.45, cy - r * 0.3)]
    b += poly(p, fill="#FFD23F", stroke="#9C7420")
    return b


def round_button(name, glyph, meaning, ring=GOLD, base="#3A2D57", defs=""):
    W = H = 96
    b = circ(48, 50, 44, fill="#000000", extra='fill-opacity="0.25"')
    b += circ(48, 47, 43, fill=base, stroke=dk(base, 0.55))
    b += circ(48, 47, 37, fill="none", stroke=ring, sw=3)
    b += path("M20,34 A32,32 0 0,1 58,16", stroke="#FFFFFF", sw=3, extra='stroke-opacity="0.25"')
    write("hud/" + name, W, H, b + glyph, defs, meaning)


def ball(cx, cy, r, c, hi):
    b = circ(cx, cy, r, fill=c, stroke=dk(c, 0.5) if c != "#2A2433" else "#0E0B12")
    b += path("M%s,%s A%s,%s 0 0,0 %s,%s A%s,%s 0 0,1 %s,%s Z" % (
        f2(cx + r * 0.8), f2(cy - r * 0.5), f2(r), f2(r), f2(cx - r * 0.5), f2(cy + r * 0.85),
        f2(r * 0.85), f2(r * 0.85), f2(cx + r * 0.8), f2(cy - r * 0.5)), fill=dk(c, 0.75), extra='fill-opacity="0.8"')
    b += ell(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18, fill=hi, extra='fill-opacity="0.85"')
    b += circ(cx + r * 0.3, cy + r * 0.05, r * 0.1, fill=hi, extra='fill-opacity="0.5"')
    return b


def egg_glyph(cx, cy, r):
    c = "#FFF4D6"
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f2(cx), f2(cy - r), f2(cx + r * 0.9), f2(cy - r), f2(cx + r * 0.85), f2(cy + r * 0.85), f2(cx), f2(cy + r * 0.85),
        f2(cx - r * 0.85), f2(cy + r * 0.85), f2(cx - r * 0.9), f2(cy - r), f2(cx), f2(cy - r))
    b = path(d, fill=c, stroke="#A8987A")
    b += circ(cx - r * 0.3, cy + r * 0.1, r * 0.16, fill="#5BC8A8", stroke="#2E7C66", sw=2)
    b += circ(cx + r * 0.3, cy - r * 0.25, r * 0.12, fill="#E8545A", stroke="#8E2A26", sw=2)
    b += circ(cx + r * 0.2, cy + r * 0.45, r * 0.1, fill="#4FA8FF", stroke="#1E5C99", sw=2)
    b += ell(cx - r * 0.3, cy - r * 0.45, r * 0.12, r * 0.2, fill="#FFFFFF")
    b += pline([(cx - r * 0.75, cy + r * 0.05), (cx - r * 0.45, cy - r * 0.12), (cx - r * 0.2, cy + r * 0.1)], "#A8987A",
               2.5)
    return b


def auto_glyph():
    b = ""
    # two curved arrows around the pickaxe; symmetric so the spin reads well
    for rot in (0, 180):
        s = path("M20,47 A28,28 0 0,1 66,25", stroke="#1E1630", sw=9)
        s += path("M20,47 A28,28 0 0,1 66,25", stroke="#5BD86B", sw=5)
        s += poly([(60, 16), (76, 26), (60, 34)], fill="#5BD86B", stroke="#1E1630", sw=2.5)
        b += g(s, "rotate(%d 48 47)" % rot)
    b += pickaxe(48, 47, 20)
    return b


def top_buttons():
    round_button("btn_egg", egg_glyph(48, 47, 26), "top-bar egg dungeon button (object egg)")
    round_button("btn_redball", ball(48, 47, 26, "#E8344A", "#FFD0D6"), "top-bar red ball boost (x2 earnings)")
    round_button("btn_blackball", ball(48, 47, 26, "#2A2433", "#C8C0E0") +
                 poly(star_pts(48, 47, 9, 4), fill=GOLD, stroke=GOLD_D, sw=2),
                 "top-bar black ball boost (x10 earnings)")
    round_button("btn_auto", auto_glyph(), "top-bar automatic pickaxe button; spins about its centre (48,47)")
    round_button("btn_arti", artifact_box(48, 50, 24), "top-bar artifact-box switch (arti_on)")
    round_button("btn_skill", bolt_icon(48, 47, 24), "top-bar lightning gauge switch (skill_on)")
    round_button("btn_gacha", gift(48, 50, 24), "top-bar free lucky draw button (gacha); dimmed by tint while waiting")
    round_button("btn_up", arrow_up(48, 47, 24, "#4FB8FF"), "go up to the surface (object up)")
    b = circ(14, 14, 11, fill="#FF4B3E", stroke="#FFFFFF", sw=3)
    b += ell(11, 10, 4, 2.5, fill="#FFFFFF", extra='fill-opacity="0.6"')
    write("hud/red_dot", 28, 28, b, "", "missions red dot (u_a)")
    b = circ(18, 18, 15, fill="#5BC85B", stroke=dk("#5BC85B", 0.55)) + check_mark(18, 19, 8, "#FFFFFF")
    write("hud/mission_fill", 36, 36, b, "", "mission-ready mark")


def artifact_box(cx, cy, r):
    wood, band = "#9C6A34", GOLD
    b = rect(cx - r, cy - r * 0.35, r * 2, r * 1.2, r * 0.12, fill=wood, stroke=dk(wood, 0.55))
    b += path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (f2(cx - r), f2(cy - r * 0.3), f2(cx), f2(cy - r * 1.15), f2(cx + r),
                                               f2(cy - r * 0.3), f2(cx - r), f2(cy - r * 0.3)),
              fill=lt(wood, 0.15), stroke=dk(wood, 0.55))
    b += rect(cx - r * 0.15, cy - r * 0.72, r * 0.3, r * 1.57, 0, fill=band, stroke=GOLD_D, sw=2)
    b += rect(cx - r * 0.22, cy - r * 0.2, r * 0.44, r * 0.36, r * 0.08, fill="#6FE3D6", stroke="#2C8C84", sw=2)
    return b


def popups():
    W, H = 560, 680
    b = rect(6, 10, W - 12, H - 12, 30, fill="#000000", extra='fill-opacity="0.3"')
    b += rect(4, 4, W - 8, H - 12, 30, fill=PANEL, stroke=dk(PANEL, 0.5), extra='fill-opacity="0.97"')
    b += rect(12, 12, W - 24, H - 28, 24, fill="none", stroke=GOLD, sw=3)
    b += rect(28, 70, W - 56, H - 116, 16, fill="#3A2D57", stroke="#1E1630")
    for x, y in ((24, 24), (W - 24, 24), (24, H - 28), (W - 24, H - 28)):
        b += circ(x, y, 6, fill=GOLD, stroke=GOLD_D, sw=2)
    write("hud/popup_frame", W, H, b, "",
          "popup panel; content area x28-532 y70-634; stretches moderately (corners stay round)")
    W, H = 380, 84
    b = poly([(4, 30), (60, 30), (60, 76), (34, 66), (4, 76), (20, 53)], fill=dk(GOLD, 0.8), stroke=GOLD_D)
    b += poly([(376, 30), (320, 30), (320, 76), (346, 66), (376, 76), (360, 53)], fill=dk(GOLD, 0.8), stroke=GOLD_D)
    b += path("M40,8 L340,8 Q352,8 352,20 L352,58 Q190,70 28,58 L28,20 Q28,8 40,8 Z", fill=GOLD, stroke=GOLD_D)
    b += path("M28,44 Q190,56 352,44 L352,58 Q190,70 28,58 Z", fill=dk(GOLD, 0.86))
    b += line(46, 16, 334, 16, "#FFF6D0", 3)
    write("hud/popup_ribbon", W, H, b, "", "title ribbon for a popup; title text centred at (190,36)")
    write("hud/popup_backdrop", 640, 960, rect(0, 0, 640, 960, fill="#0E0A18", extra='fill-opacity="0.6"'), "",
          "dim backdrop of the popup stack (popup_dim), beneath the topmost popup")
    # buttons
    for name, c in (("yellow", "#FFD23F"), ("green", "#5BC85B"), ("red", "#E8544A"), ("grey", "#9A96A6")):
        W, H = 220, 84
        o = dk(c, 0.5)
        b = rect(3, 12, W - 6, H - 15, 26, fill=dk(c, 0.72), stroke=o)
        b += rect(3, 3, W - 6, H - 15, 26, fill=c, stroke=o)
        b += rect(20, 10, W - 40, 12, 6, fill="#FFFFFF", extra='fill-opacity="0.35"')
        write("hud/btn_" + name, W, H, b, "", "generic %s button; label centred at (110,38)" % name)
    W = H = 72
    c = "#E8544A"
    b = circ(36, 38, 32, fill=dk(c, 0.72), stroke=dk(c, 0.5))
    b += circ(36, 34, 32, fill=c, stroke=dk(c, 0.5))
    for k in (0, 1):
        for sw, col in ((15, dk(c, 0.5)), (9, "#FFFFFF")):
            if k == 1 and sw == 15:
                continue
            b += line(24, 22, 48, 46, col, sw) + line(48, 22, 24, 46, col, sw)
    write("hud/btn_close", W, H, b, "", "close X button")
    W, H = 96, 72
    c = "#FFD23F"
    b = rect(3, 10, W - 6, H - 13, 22, fill=dk(c, 0.72), stroke=dk(c, 0.5))
    b += rect(3, 3, W - 6, H - 13, 22, fill=c, stroke=dk(c, 0.5))
    b += poly([(36, 16), (64, 32), (36, 48)], fill="#5A3A10", stroke="#5A3A10", sw=4)
    write("hud/btn_next", W, H, b, "", "advance arrow for dialogues")


def strips():
    W, H = 500, 96
    b = rect(4, 8, W - 8, H - 12, 40, fill="#000000", extra='fill-opacity="0.25"')
    b += rect(4, 4, W - 8, H - 14, 40, fill=PANEL, stroke=GOLD, sw=3, extra='fill-opacity="0.92"')
    b += rect(40, 12, W - 80, 8, 4, fill="#FFFFFF", extra='fill-opacity="0.1"')
    write("hud/message_pop", W, H, b, "", "short message background; text centred at (250,45)")
    W, H = 640, 64
    defs = lin_grad("wg", [("0%", "#1B142A", 0), ("15%", "#1B142A", 0.88), ("85%", "#1B142A", 0.88),
                           ("100%", "#1B142A", 0)], x2="100%", y2="0%")
    b = rect(0, 6, W, 52, 0, fill="url(#wg)")
    b += line(60, 8, 580, 8, "#FF6B5B", 3) + line(60, 56, 580, 56, "#FF6B5B", 3)
    for x in (40, 584):
        for k in range(3):
            b += poly([(x + k * 6, 20), (x + k * 6 + 8, 32), (x + k * 6, 44)], fill="#FF6B5B")
    write("hud/warn_strip", W, H, b, defs, "warning strip across the screen; text centred at (320,32)")
    W, H = 600, 240
    b = rect(6, 10, W - 12, H - 12, 24, fill="#000000", extra='fill-opacity="0.3"')
    b += rect(4, 4, W - 8, H - 12, 24, fill=PANEL, stroke=dk(PANEL, 0.5), extra='fill-opacity="0.95"')
    b += rect(12, 12, W - 24, H - 28, 18, fill="none", stroke=GOLD, sw=3)
    b += rect(24, 28, W - 48, H - 60, 12, fill="#3A2D57", extra='fill-opacity="0.7"')
    write("hud/dialog_box", W, H, b, "", "story dialogue box; lines in x40-560 y40-200; name plate overlaps top-left")
    W, H = 200, 56
    b = rect(3, 3, W - 6, H - 6, 18, fill=GOLD, stroke=GOLD_D)
    b += rect(3, 30, W - 6, 23, 12, fill=dk(GOLD, 0.86))
    b += rect(18, 9, W - 36, 6, 3, fill="#FFF6D0")
    write("hud/name_plate", W, H, b, "", "speaker's name plate; name centred at (100,28), dark text")
    W, H = 480, 88
    defs = lin_grad("tn", [("0%", "#4FD8FF", 0), ("20%", "#2B6CFF", 0.85), ("80%", "#2B6CFF", 0.85),
                           ("100%", "#4FD8FF", 0)], x2="100%", y2="0%")
    b = poly([(20, 10), (460, 10), (440, 78), (0, 78)], fill="url(#tn)")
    b += bolt_icon(48, 44, 26) + bolt_icon(432, 44, 26)
    write("hud/thun_notice", W, H, b, defs, "lightning mode banner (ThunNotice); text centred at (240,44)")


TITLE_SKY = [("0%", "#3A1F4A", 1), ("40%", "#A2502E", 1), ("75%", "#E39A48", 1), ("100%", "#F4C67A", 1)]
TITLE_TOP, TITLE_GROUND = "#3A1F4A", "#A65A24"


def title_dunes(x0, x1):
    """The title's two dune lines between x0 and x1 of the 640-wide picture's frame."""
    xs = range(int(x0), int(x1) + 1, 10)
    dune = [(x - x0, 760 + 26 * math.sin(x / 90.0) + 10 * math.sin(x / 31.0)) for x in xs]
    dune2 = [(x - x0, 830 + 20 * math.sin(x / 70.0 + 2)) for x in xs]
    W, H = x1 - x0, 960
    b = poly(dune + [(W, H), (0, H)], fill="#C98041")
    b += poly(dune2 + [(W, H), (0, H)], fill=TITLE_GROUND)
    return b + pline(dune, "#7A4419", 3) + pline(dune2, "#6A3816", 3)


def title_stars(seed, w, n, top=0, bottom=360):
    r = rng(seed)
    b = ""
    for _ in range(n):
        b += circ(r.uniform(0, w), r.uniform(top, bottom), r.uniform(1, 2.4), fill="#FFF6E0",
                  extra='fill-opacity="%s"' % f2(r.uniform(0.3, 0.9)))
    return b


def title_art():
    W, H = 640, 960
    defs = lin_grad("tsky", TITLE_SKY)
    defs += rad_grad("halo", [("0%", "#FFF2C8", 0.75), ("60%", "#FFD86B", 0.2), ("100%", "#FFD86B", 0)])
    defs += lin_grad("sat", [("0%", "#F6D9A0", 1), ("100%", "#C98A45", 1)])
    b = rect(0, 0, W, H, fill="url(#tsky)")
    b += title_stars(3, W, 40)
    # big ringed planet behind the title
    rings = ell(320, 420, 300, 70, fill="none", stroke="#FFF1CF", sw=22, extra='stroke-opacity="0.35"')
    b += g(rings, "rotate(-14 320 420)")
    b += circ(320, 420, 150, fill="url(#sat)", stroke="#8E5424")
    for k, y in enumerate((340, 390, 440, 490)):
        b += ell(320, y, 140 - abs(k - 1.5) * 18, 10, fill="#B87A3A", extra='fill-opacity="0.35"')
    front = path("M20,420 A300,70 0 0,0 620,420", stroke="#FFF1CF", sw=22, extra='stroke-opacity="0.6"')
    b += g(front, "rotate(-14 320 420)")
    b += circ(320, 200, 230, fill="url(#halo)")
    # title plate area (the title text is drawn over it at run time)
    b += rect(110, 130, 420, 130, 40, fill=PANEL, stroke=GOLD, sw=4, extra='fill-opacity="0.7"')
    # dunes and a small rocket on the left
    b += title_dunes(0, W)
    b += g(rocket_silhouette(), "translate(90 640) scale(0.6)")
    write("hud/title_bg", W, H, b, defs,
          "title screen art; title text over the plate at (320,195); top row " + TITLE_TOP +
          ", bottom rows " + TITLE_GROUND + " (title_back and title_side_* carry it to the window's edges)")
    # What a taller window shows above and below the art: the night sky's top
    # colour with stars over the upper half, the ground's colour with pebbles
    # and strata under the lower half (drawn to cover the window, centred).
    b = rect(0, 0, W, H / 2 + 1, fill=TITLE_TOP)
    b += title_stars(5, W, 46, 0, H / 2 - 10)
    b += rect(0, H / 2, W, H / 2, fill=TITLE_GROUND)
    for k, y in enumerate((560, 610, 700, 790, 870)):
        wave = [(x, y + 6 * math.sin(x / 60.0 + k * 1.7)) for x in range(0, W + 1, 10)]
        b += pline(wave, "#8E4B1D", 2, 'stroke-opacity="0.45"')
    r = rng(9)
    for _ in range(26):
        x, y = r.uniform(10, W - 10), r.uniform(H / 2 + 20, H - 10)
        pb = blob(x, y, r.uniform(3, 8), 6, r, 0.3, 1.4, 0.8)
        b += path(smooth_closed(pb), fill="#B86A30", stroke="#7A4419", sw=2)
    write("hud/title_back", W, H, b, "",
          "behind the title art, covering the window: upper half " + TITLE_TOP + " with stars, lower half " +
          TITLE_GROUND + " ground")
    # What a wider window shows at the art's sides: its sky and dunes carried on.
    SW = 800
    for side, x0, seed in (("l", -SW, 21), ("r", W, 22)):
        b = rect(0, 0, SW, H, fill="url(#tsky)") + title_stars(seed, SW, 50)
        b += title_dunes(x0, x0 + SW)
        write("hud/title_side_" + side, SW, H, b, lin_grad("tsky", TITLE_SKY),
              "the title art's sky and dunes carried on to its %s, for wide windows" %
              ("left" if side == "l" else "right"))
    # The tap prompt's plate, kept to the window's bottom edge.
    b = rect(0, 0, 300, 56, 28, fill=PANEL, extra='fill-opacity="0.55"')
    write("hud/title_touch_plate", 300, 56, b, "", "the title's tap prompt plate; text centred")
    W, H = 640, 960
    defs = rad_grad("lg", [("0%", "#3A2D57", 1), ("100%", "#120D1C", 1)])
    b = rect(0, 0, W, H, fill="url(#lg)")
    b += g(ell(0, 0, 120, 30, fill="none", stroke=GOLD, sw=8), "translate(320 440) rotate(-18)")
    b += circ(320, 440, 74, fill=COIN, stroke=COIN_S, sw=4)
    b += path("M262,410 A74,74 0 0,1 360,380", stroke="#FFF3C4", sw=6)
    b += pickaxe(320, 444, 48, "#E8ECF2")
    front = path("M200,440 A120,30 0 0,0 440,440", stroke=GOLD, sw=8)
    b += g(front, "rotate(-18 320 440)")
    write("hud/logo_screen", W, H, b, defs, "logo screen art: emblem centred at (320,440); studio text below at run time")


def rocket_silhouette():
    c = "#5A2E3A"
    b = path("M80,8 C124,50 126,150 122,240 L38,240 C34,150 36,50 80,8 Z", fill=c, stroke=dk(c, 0.6))
    b += path("M40,170 Q4,210 6,268 L40,240 Z", fill=c, stroke=dk(c, 0.6))
    b += path("M120,170 Q156,210 154,268 L120,240 Z", fill=c, stroke=dk(c, 0.6))
    b += circ(80, 110, 16, fill="#FFD86B", extra='fill-opacity="0.8"')
    return b


def build():
    bars()
    icons()
    gauges()
    menu_icons()
    top_buttons()
    popups()
    strips()
    title_art()
