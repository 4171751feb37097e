"""The rocket's cabin, the furniture bought for it and the boost packages outside."""
from common import *

WOOD = "#C0834A"
WOOD_D = "#9C6536"
WOOD_L = "#D9A56E"
METAL = "#9AA3B2"

# The cabin picture is 820 x 1200 centred on rocket_t; the floor line (the family's
# feet) is at local y -250, i.e. 850 from the picture's top.
ROOM_W, ROOM_H, FLOOR = 820, 1200, 850


def saturn_window(cx, cy, r):
    defs = rad_grad("space", [("0%", "#3A2F74", 1), ("70%", "#221A4C", 1), ("100%", "#150F30", 1)],
                    cx="60%", cy="40%", r="70%")
    defs += rad_grad("winglow", [("0%", "#FFE9B0", 0.35), ("100%", "#FFE9B0", 0)])
    ri = r - 28
    b = circ(cx, cy, r + 34, fill="url(#winglow)")
    b += circ(cx, cy, ri, fill="url(#space)")
    rr = rng(31)
    for _ in range(26):
        a, d = rr.uniform(0, 6.28), rr.uniform(0, ri - 8)
        b += circ(cx + d * math.cos(a), cy + d * math.sin(a), rr.uniform(1, 2.4), fill="#FFF6E0",
                  extra='fill-opacity="%s"' % f2(rr.uniform(0.5, 1)))
    # Saturn: back half of the rings, the ball, then the front half.
    sx, sy = cx + 22, cy - 6
    ring_t = "rotate(-16 %s %s)" % (f2(sx), f2(sy))
    back = ""
    for rx, ry, sw, c in ((92, 24, 9, "#F3DDB0"), (76, 19, 5, "#D9B980")):
        back += path("M%s,%s A%s,%s 0 0,1 %s,%s" % (f2(sx - rx), f2(sy), rx, ry, f2(sx + rx), f2(sy)), stroke=c, sw=sw)
    b += g(back, ring_t)
    b += circ(sx, sy, 46, fill="#E6B468", stroke="#A8763A")
    b += path("M%s,%s A46,46 0 0,0 %s,%s A40,40 0 0,1 %s,%s Z" % (
        f2(sx + 8), f2(sy - 45), f2(sx + 20), f2(sy + 41), f2(sx + 8), f2(sy - 45)), fill="#C99450")
    for dy, c in ((-22, "#F1CB86"), (-4, "#D49A55"), (14, "#F1CB86"), (28, "#D49A55")):
        hw = math.sqrt(max(0, 44 * 44 - dy * dy))
        b += line(sx - hw + 4, sy + dy, sx + hw - 4, sy + dy, c, 5, 'stroke-opacity="0.8"')
    front = ""
    for rx, ry, sw, c in ((92, 24, 9, "#F3DDB0"), (76, 19, 5, "#D9B980")):
        front += path("M%s,%s A%s,%s 0 0,0 %s,%s" % (f2(sx - rx), f2(sy), rx, ry, f2(sx + rx), f2(sy)), stroke=c, sw=sw)
    front += ell(sx, sy, 100, 27, stroke="#A8763A", sw=2, extra='stroke-opacity="0.6"')
    b += g(front, ring_t)
    # a small moon
    b += circ(cx - 62, cy + 58, 13, fill="#CFC8D8", stroke="#8E879C", sw=2.5)
    b += circ(cx - 66, cy + 55, 3, fill="#AFA7BC")
    # glass glare
    b += path("M%s,%s A%s,%s 0 0,1 %s,%s" % (f2(cx - ri + 22), f2(cy - 10), ri - 22, ri - 22, f2(cx - 10),
                                           f2(cy - ri + 22)), stroke="#FFFFFF", sw=9, extra='stroke-opacity="0.18"')
    # frame ring with rivets
    b += circ(cx, cy, r - 14, stroke=METAL, sw=28)
    b += circ(cx, cy, r - 6, stroke=dk(METAL, 0.86), sw=12)
    b += circ(cx, cy, r, stroke=dk(METAL, 0.55), sw=3)
    b += circ(cx, cy, ri, stroke=dk(METAL, 0.55), sw=3)
    for i in range(12):
        a = i * math.pi / 6 + 0.26
        b += circ(cx + (r - 14) * math.cos(a), cy + (r - 14) * math.sin(a), 4.5, fill=lt(METAL, 0.4),
                  stroke=dk(METAL, 0.55), sw=2)
    return defs, b


def framed_picture(x, y, w, h):
    """A family drawing on the wall: the rocket on the dunes."""
    b = rect(x, y, w, h, 6, fill=WOOD, stroke=WOOD_D)
    b += rect(x + 9, y + 9, w - 18, h - 18, 2, fill="#F6D9A0", stroke=dk(WOOD, 0.7), sw=2)
    b += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (
        f2(x + 10), f2(y + h - 30), f2(x + w * 0.3), f2(y + h - 44), f2(x + w * 0.55), f2(y + h - 32),
        f2(x + w * 0.8), f2(y + h - 22), f2(x + w - 10), f2(y + h - 36), f2(x + w - 10), f2(y + h - 10),
        f2(x + 10), f2(y + h - 10)), fill="#D69548")
    rx = x + w * 0.35
    b += path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f2(rx), f2(y + 16), f2(rx + 9), f2(y + 26), f2(rx + 9), f2(y + 40), f2(rx + 9), f2(y + h - 30),
        f2(rx - 9), f2(y + h - 30), f2(rx - 9), f2(y + 26), f2(rx), f2(y + 16)), fill="#FFFFFF", stroke="#B55A44", sw=2)
    b += circ(rx, y + 34, 3.5, fill="#5FB7E8")
    b += circ(x + w * 0.75, y + 24, 8, fill="#FFE66B", stroke="#C9A227", sw=2)
    return b


def sconce(x, y):
    defs = rad_grad("lamp", [("0%", "#FFE4A0", 0.55), ("60%", "#FFD27A", 0.18), ("100%", "#FFD27A", 0)])
    b = circ(x, y + 10, 90, fill="url(#lamp)")
    b += rect(x - 6, y + 22, 12, 30, 4, fill=METAL, stroke=dk(METAL, 0.55), sw=2.5)
    b += path("M%s,%s L%s,%s Q%s,%s %s,%s Z" % (f2(x - 26), f2(y + 24), f2(x + 26), f2(y + 24), f2(x), f2(y - 30),
                                                 f2(x - 26), f2(y + 24)), fill="#F3B45A", stroke="#A8702C")
    b += path("M%s,%s L%s,%s Q%s,%s %s,%s Z" % (f2(x + 4), f2(y + 24), f2(x + 26), f2(y + 24), f2(x + 6), f2(y - 22),
                                                 f2(x + 4), f2(y + 24)), fill="#DA9A45")
    b += ell(x, y + 25, 20, 5, fill="#FFF4C8")
    return defs, b


def shelf(x, y, w):
    b = ""
    for bx in (x + 18, x + w - 18):
        b += path("M%s,%s L%s,%s L%s,%s Z" % (f2(bx - 8), f2(y + 8), f2(bx + 8), f2(y + 8), f2(bx - 8), f2(y + 34)),
                  fill=WOOD_D, stroke=dk(WOOD_D, 0.7), sw=2.5)
    b += rect(x, y - 4, w, 14, 4, fill=WOOD, stroke=WOOD_D)
    b += rect(x + 3, y + 5, w - 6, 4, 2, fill=WOOD_D)
    # a potted plant at the right end
    px = x + w - 26
    for a, ln in ((-30, 34), (-8, 42), (14, 38), (36, 30)):
        ex, ey = px + ln * math.sin(math.radians(a)), y - 22 - ln * math.cos(math.radians(a))
        b += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f2(px), f2(y - 22), f2((px + ex) / 2 - 9), f2((y - 22 + ey) / 2),
                                                      f2(ex), f2(ey), f2((px + ex) / 2 + 9), f2((y - 22 + ey) / 2),
                                                      f2(px), f2(y - 22)), fill="#6DBA5A", stroke="#3F7A35", sw=2.5)
    b += path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f2(px - 16), f2(y - 26), f2(px + 16), f2(y - 26), f2(px + 12),
                                                 f2(y - 4), f2(px - 12), f2(y - 4)), fill="#D9704A", stroke="#94452A")
    return b


def rocket_room():
    W, H, F = ROOM_W, ROOM_H, FLOOR
    wall, wall_d = "#E6D8BE", "#CDBB9B"
    defs = lin_grad("wallg", [("0%", "#D8C8AA", 1), ("100%", wall, 1)])
    defs += lin_grad("floorg", [("0%", "#8E5830", 1), ("100%", "#AE7041", 1)])
    b = rect(0, 0, W, H, fill="url(#wallg)")
    # wall panels with seams and rivets
    for px in range(40, W - 40, 148):
        b += rect(px + 6, 60, 136, F - 200, 10, fill=wall, stroke=wall_d, sw=3)
        b += rect(px + 110, 70, 26, F - 220, 8, fill=wall_d, extra='fill-opacity="0.45"')
        for ry in range(90, F - 150, 110):
            b += circ(px + 16, ry, 3, fill=wall_d)
            b += circ(px + 132, ry, 3, fill=wall_d)
    # ceiling pipe (mostly under the top bar)
    b += rect(0, 236, W, 26, 13, fill=METAL, stroke=dk(METAL, 0.55))
    b += rect(0, 240, W, 6, 3, fill=lt(METAL, 0.45))
    for x in (120, 400, 690):
        b += rect(x - 12, 230, 24, 38, 5, fill=dk(METAL, 0.85), stroke=dk(METAL, 0.55))
    # wooden wainscot under the window line
    b += rect(0, 700, W, F - 700, fill=WOOD)
    for x in range(0, W, 60):
        b += line(x, 712, x, F, WOOD_D, 2.5)
    b += rect(0, 780, W, F - 780, fill=WOOD_D, extra='fill-opacity="0.35"')
    b += rect(-4, 692, W + 8, 18, 6, fill=WOOD_L, stroke=WOOD_D)
    # hull ribs at both sides, curving in like the rocket's skin
    for s in (-1, 1):
        x0 = 0 if s < 0 else W
        rib = "M%s,0 Q%s,%s %s,%s L%s,%s Q%s,%s %s,0 Z" % (
            f2(x0), f2(x0 - s * 70), f2(F / 2), f2(x0 - s * 26), f2(F), f2(x0), f2(F), f2(x0), f2(F / 2), f2(x0))
        b += path(rib, fill="#B9AB90", stroke="#857A66")
        for ry in range(120, F - 40, 90):
            t = ry / F
            xr = x0 - s * (70 * 2 * t * (1 - t) + 26 * t * t) * 0.55
            b += circ(xr, ry, 4, fill="#D7CCB6", stroke="#857A66", sw=2)
    # the window onto space
    d, wb = saturn_window(410, 470, 150)
    defs += d
    b += wb
    b += framed_picture(88, 470, 116, 92)
    d, sb = sconce(232, 600)
    defs += d
    b += sb
    b += shelf(592, 570, 150)
    # floor: planks, a shadow along the wall and a rug
    b += rect(0, F, W, H - F, fill="url(#floorg)")
    for i, y in enumerate((F + 30, F + 70, F + 120, F + 180, F + 250, F + 330)):
        b += line(0, y, W, y, "#774520", 2.5)
        off = (i * 97) % 160
        y0 = (F if i == 0 else (F + 30, F + 70, F + 120, F + 180, F + 250)[i - 1])
        for x in range(off, W, 160):
            b += line(x, y0, x, y, "#774520", 2)
    b += rect(0, F - 4, W, 12, fill="#5E3A1C", extra='fill-opacity="0.35"')
    b += line(0, F, W, F, dk(WOOD, 0.55), 3)
    rx, ry = 540, 935
    b += ell(rx, ry + 6, 210, 54, fill="#5E3A1C", extra='fill-opacity="0.25"')
    b += ell(rx, ry, 210, 54, fill="#C8553D", stroke="#8A3526")
    b += ell(rx, ry, 172, 40, fill="none", stroke="#F6E3B8", sw=7)
    b += ell(rx, ry, 120, 26, fill="#E7A23E", stroke="#A8702C")
    b += ell(rx, ry, 60, 12, fill="#F6E3B8", stroke="#A8702C", sw=2)
    write("world/rocket_room", W, H, b, defs,
          "rocket interior: hull walls, Saturn window, wainscot, plank floor; centred on rocket_t, floor line at y 850 (local -250)")
    # A taller or wider window sees past the cabin's picture: the ceiling's
    # colour above and the planks below, one under the cabin and each of its
    # mirrored copies.
    EW, EH = W, 400
    write("world/rocket_room_top", EW, EH, rect(0, 0, EW, EH, fill="#D8C8AA"), "",
          "above the rocket cabin (and each mirrored copy): the wall's top colour; bottom edge on the cabin's top")
    b = rect(0, 0, EW, EH, fill="#AE7041")
    r = rng(44)
    for y in (50, 110, 180, 260, 350):
        b += line(0, y, EW, y, "#774520", 2.5)
    for y0, y1 in ((0, 50), (50, 110), (110, 180), (180, 260), (260, 350), (350, EH)):
        for x in range(int(r.uniform(0, 160)), EW, 160):
            b += line(x, y0, x, y1, "#774520", 2)
    write("world/rocket_room_floor", EW, EH, b, "",
          "below the rocket cabin (and each mirrored copy): planks in the floor's bottom colour; top edge on the cabin's bottom")


# ---------------------------------------------------------------- furniture
# Every piece stands on the bottom edge of its canvas (a few units of shadow below the feet).

def shadow(cx, y, rx):
    return ell(cx, y, rx, 6, fill="#3A2412", extra='fill-opacity="0.25"')


def bed():
    W, H = 250, 150
    b = shadow(125, 143, 118)
    # legs and frame
    for x in (22, 228):
        b += rect(x - 7, 112, 14, 30, 3, fill=WOOD_D, stroke=dk(WOOD_D, 0.65))
    b += rect(10, 96, 230, 26, 6, fill=WOOD, stroke=WOOD_D)
    b += rect(10, 112, 230, 10, 4, fill=WOOD_D)
    # mattress, quilt and pillow
    b += rect(18, 76, 214, 26, 12, fill="#F4F1EA", stroke="#B9B2A4")
    b += path("M70,72 L232,72 Q238,72 238,80 L238,104 Q238,110 230,110 L76,110 Q64,92 70,72 Z",
              fill="#F2B948", stroke="#B07A12")
    for x in (110, 150, 190):
        b += line(x, 74, x, 108, "#D99A2A", 2.5)
    b += path("M70,72 Q64,92 76,110 L96,110 Q86,92 90,72 Z", fill="#E0A235")
    b += path("M34,60 Q30,48 44,46 L78,48 Q90,50 88,62 L86,74 Q84,80 72,80 L42,80 Q30,78 34,60 Z",
              fill="#FFFFFF", stroke="#AEB7C6")
    # headboard (left) and footboard (right)
    b += path("M4,142 L4,30 Q4,12 22,12 L30,12 Q46,12 46,30 L46,142 Z", fill=WOOD, stroke=WOOD_D)
    b += path("M32,14 Q46,16 46,30 L46,142 L34,142 Z", fill=WOOD_D, extra='fill-opacity="0.6"')
    b += circ(25, 36, 7, fill=WOOD_L, stroke=WOOD_D, sw=2.5)
    b += path("M214,142 L214,66 Q214,54 228,54 Q242,54 242,66 L242,142 Z", fill=WOOD, stroke=WOOD_D)
    b += circ(228, 70, 5, fill=WOOD_L, stroke=WOOD_D, sw=2)
    write("world/room_bed", W, H, b, "", "cabin furniture bed (침대): wooden bed, yellow quilt; headboard left")


def chair():
    W, H = 130, 150
    b = shadow(64, 143, 52)
    wood, dark = "#B06F3A", "#7E4A22"
    # rockers
    b += path("M8,128 Q64,150 124,122", stroke=dark, sw=11)
    b += path("M8,128 Q64,150 124,122", stroke=wood, sw=6)
    # back legs / back posts slanting backwards (left)
    b += line(26, 132, 14, 14, dark, 9)
    b += line(26, 132, 14, 14, wood, 5)
    b += line(96, 134, 92, 86, dark, 9)
    b += line(96, 134, 92, 86, wood, 5)
    b += line(40, 134, 40, 88, dark, 9)
    b += line(40, 134, 40, 88, wood, 5)
    # back spindles and top rail
    for k in range(4):
        b += line(20 + k * 7 - 3, 90, 14 + k * 7 - 1, 26, dark, 3)
    b += path("M6,20 Q18,6 40,16", stroke=dark, sw=11)
    b += path("M6,20 Q18,6 40,16", stroke=wood, sw=6)
    # seat with a cushion
    b += rect(18, 82, 94, 14, 6, fill=wood, stroke=dark)
    b += path("M24,82 Q26,68 44,70 L100,72 Q112,74 108,84 Z", fill="#D95D4A", stroke="#94372A")
    # arm rest
    b += path("M16,52 Q60,44 104,58", stroke=dark, sw=10)
    b += path("M16,52 Q60,44 104,58", stroke=wood, sw=5)
    b += line(100, 58, 96, 80, dark, 8)
    b += line(100, 58, 96, 80, wood, 4)
    write("world/room_chair", W, H, b, "", "cabin furniture chair (흔들의자): wooden rocking chair with a red cushion, back on the left")


def desk():
    W, H = 170, 150
    b = shadow(85, 143, 80)
    top, oak = "#B77A44", "#8F5A2E"
    # drawer block (right) and leg (left)
    b += rect(100, 70, 62, 72, 5, fill=top, stroke=oak)
    for y in (76, 100, 122):
        b += rect(106, y, 50, 18, 3, fill=lt(top, 0.15), stroke=oak, sw=2.5)
        b += circ(131, y + 9, 3, fill="#F0D48A", stroke=oak, sw=1.5)
    b += rect(12, 70, 14, 72, 3, fill=top, stroke=oak)
    b += rect(26, 72, 74, 10, 2, fill=oak)
    b += rect(4, 58, 162, 16, 5, fill=lt(top, 0.1), stroke=oak)
    b += rect(8, 68, 154, 5, 2, fill=oak)
    # a desk lamp and a stack of books
    b += path("M30,58 L40,52 L46,22", stroke="#4C7F9E", sw=5)
    b += ell(34, 57, 14, 4, fill="#5B92B5", stroke="#34607C", sw=2.5)
    b += path("M36,24 L60,12 L70,30 Q56,38 44,34 Z", fill="#5B92B5", stroke="#34607C")
    b += path("M56,34 Q64,42 72,34", stroke="#FFE9A0", sw=3, extra='stroke-opacity="0.8"')
    for i, (c, w) in enumerate((("#E8345A", 50), ("#2D8CFF", 44), ("#6DBA5A", 48))):
        y = 48 - i * 9
        b += rect(92 + i * 2, y, w, 9, 2, fill=c, stroke=dk(c, 0.6), sw=2)
        b += line(96 + i * 2, y + 4.5, 92 + i * 2 + w - 6, y + 4.5, "#FFFFFF", 1.5, 'stroke-opacity="0.6"')
    write("world/room_desk", W, H, b, "", "cabin furniture desk (책상): wooden desk with drawers, a lamp and books")


def board():
    W, H = 150, 54
    b = shadow(75, 48, 62)
    deck, deck_d = "#3FA6D8", "#23698C"
    for x in (34, 116):
        b += rect(x - 8, 26, 16, 10, 3, fill="#8E939C", stroke="#5B6068", sw=2.5)
        b += circ(x - 9, 40, 8, fill="#F2D75E", stroke="#B0931F")
        b += circ(x + 9, 40, 8, fill="#F2D75E", stroke="#B0931F")
        b += circ(x - 9, 40, 2.5, fill="#B0931F")
        b += circ(x + 9, 40, 2.5, fill="#B0931F")
    d = "M6,10 Q12,24 26,24 L124,24 Q138,24 144,10 Q146,6 142,8 Q134,16 122,16 L28,16 Q16,16 8,8 Q4,6 6,10 Z"
    b += path(d, fill=deck, stroke=deck_d)
    b += path("M40,18 L60,18 L56,23 L36,23 Z", fill="#FF6B5B")
    b += path("M66,18 L86,18 L82,23 L62,23 Z", fill="#FFE66B")
    b += path("M92,18 L112,18 L108,23 L88,23 Z", fill="#FF6B5B")
    write("world/room_board", W, H, b, "", "cabin furniture board (스케이트보드): skateboard, side view")


def dish():
    W, H = 90, 54
    bowl, bowl_d = "#C98B4E", "#8E5A2C"
    b = ""
    # two apples and a pear peeking over the rim
    b += circ(32, 18, 12, fill="#E8345A", stroke="#8E1530")
    b += circ(56, 16, 12, fill="#F2C14E", stroke="#B07A12")
    b += circ(44, 12, 11, fill="#7CC15A", stroke="#3F7A35")
    b += line(44, 2, 46, -2, "#6B4423", 2.5)
    b += path("M4,22 L86,22 Q84,46 56,46 L34,46 Q6,46 4,22 Z", fill=bowl, stroke=bowl_d)
    b += path("M60,22 L86,22 Q84,46 56,46 Z", fill=bowl_d, extra='fill-opacity="0.45"')
    b += path("M16,30 Q44,36 74,30", stroke=bowl_d, sw=2)
    b += path("M22,38 Q44,42 66,38", stroke=bowl_d, sw=2)
    b += ell(45, 22, 41, 5, fill=lt(bowl, 0.2), stroke=bowl_d, sw=2.5)
    write("world/room_dish", W, H, g(b, "translate(0,4)"), "", "cabin furniture dish (나무그릇): wooden bowl of fruit; sits on the wall shelf")


def table():
    W, H = 200, 120
    b = shadow(100, 113, 92)
    top, oak = "#BE8350", "#8A5630"
    for x in (28, 172):
        b += path("M%s,34 L%s,34 L%s,112 L%s,112 Z" % (x - 9, x + 9, x + 6, x - 6), fill=top, stroke=oak)
    b += rect(28, 74, 144, 10, 3, fill=oak)
    b += rect(6, 22, 188, 16, 6, fill=lt(top, 0.12), stroke=oak)
    b += rect(10, 32, 180, 5, 2, fill=oak)
    # tablecloth runner, a cup and a small vase
    b += path("M70,22 L130,22 L126,48 L74,48 Z", fill="#F6E3B8", stroke="#C9B07E", sw=2.5)
    b += path("M78,44 L122,44", stroke="#E8345A", sw=3)
    b += rect(140, 6, 18, 17, 4, fill="#FFFFFF", stroke="#AEB7C6", sw=2.5)
    b += path("M158,10 Q166,14 158,19", stroke="#AEB7C6", sw=2.5)
    b += path("M92,22 Q88,10 100,4 Q112,10 108,22 Z", fill="#5FB7E8", stroke="#3B7BA0", sw=2.5)
    write("world/room_table", W, H, b, "", "cabin furniture table (나무식탁): wooden dining table with a runner, cup and vase")


def coat_rack():
    W, H = 90, 230
    b = shadow(45, 223, 36)
    wood, dark = "#A96C38", "#754620"
    # tripod feet
    b += path("M45,196 L14,222", stroke=dark, sw=9)
    b += path("M45,196 L76,222", stroke=dark, sw=9)
    b += path("M45,196 L14,222", stroke=wood, sw=5)
    b += path("M45,196 L76,222", stroke=wood, sw=5)
    b += rect(39, 22, 12, 182, 5, fill=wood, stroke=dark)
    b += rect(45, 26, 5, 174, 2, fill=dark, extra='fill-opacity="0.5"')
    # hooks
    for s in (-1, 1):
        b += path("M45,40 Q%s,36 %s,24" % (f2(45 + s * 22), f2(45 + s * 24)), stroke=dark, sw=7)
        b += path("M45,40 Q%s,36 %s,24" % (f2(45 + s * 22), f2(45 + s * 24)), stroke=wood, sw=3.5)
    b += circ(45, 18, 8, fill=WOOD_L, stroke=dark)
    # a striped scarf on one hook and a hat on the other
    b += path("M20,30 Q14,70 22,110 L34,108 Q28,70 32,32 Z", fill="#E8345A", stroke="#8E1530")
    for y in (54, 76, 96):
        b += line(19, y, 32, y - 1, "#FFF4D6", 3)
    b += ell(70, 30, 18, 5, fill="#5A4A70", stroke="#3B3049")
    b += path("M58,30 Q58,12 70,12 Q82,12 82,30 Z", fill="#6B5A84", stroke="#3B3049")
    b += rect(58, 24, 24, 5, 2, fill="#FFC83D")
    write("world/room_ot", W, H, b, "", "cabin furniture ot (나무옷걸이): wooden coat rack with a scarf and a hat")


def crate(W, H, wood, dark):
    b = rect(4, 8, W - 8, H - 14, 5, fill=wood, stroke=dark)
    b += rect(W - 30, 10, 24, H - 18, 3, fill=dark, extra='fill-opacity="0.35"')
    for y in range(8 + (H - 14) // 3, H - 8, (H - 14) // 3):
        b += line(6, y, W - 6, y, dark, 2.5)
    b += line(10, 12, W - 12, H - 10, dark, 6)
    b += line(10, 12, W - 12, H - 10, lt(wood, 0.15), 3)
    for x, y in ((12, 14), (W - 12, 14), (12, H - 12), (W - 12, H - 12)):
        b += circ(x, y, 2.8, fill="#6E7078")
    return b


def box():
    W, H = 100, 90
    b = shadow(50, 84, 46)
    b += crate(W, H - 4, "#C9944F", "#8C5E2A")
    write("world/room_box", W, H, b, "", "cabin furniture box (나무상자): wooden crate with a cross brace")


def ball():
    W, H = 64, 64
    b = shadow(32, 58, 22)
    c, d = "#C98B4E", "#8E5A2C"
    b += circ(32, 30, 26, fill=c, stroke=d)
    b += path("M32,4 A26,26 0 0,1 32,56 A18,26 0 0,0 32,4 Z", fill=d, extra='fill-opacity="0.35"')
    b += ell(32, 30, 12, 26, stroke=d, sw=2)
    b += ell(32, 30, 26, 9, stroke=d, sw=2)
    b += ell(22, 19, 7, 4, fill="#FFFFFF", extra='fill-opacity="0.45" transform="rotate(-35 22 19)"')
    write("world/room_ball", W, H, b, "", "cabin furniture ball (나무공): polished wooden ball")


def blocks():
    W, H = 110, 100
    b = shadow(55, 94, 50)

    def cube(x, y, s, c, mark):
        o = dk(c, 0.6)
        out = rect(x, y, s, s, 5, fill=c, stroke=o)
        out += rect(x + s - 10, y + 3, 7, s - 6, 3, fill=dk(c, 0.82))
        if mark == "dot":
            out += circ(x + s / 2 - 3, y + s / 2, s * 0.18, fill="#FFF4D6", stroke=o, sw=2)
        elif mark == "star":
            out += poly(star_pts(x + s / 2 - 3, y + s / 2, s * 0.26, s * 0.11), fill="#FFF4D6", stroke=o, sw=2)
        else:
            out += poly([(x + 8, y + s - 9), (x + s / 2 - 3, y + 9), (x + s - 14, y + s - 9)], fill="#FFF4D6", stroke=o, sw=2)
        return out
    b += cube(6, 54, 40, "#E8345A", "star")
    b += cube(48, 54, 40, "#2D8CFF", "dot")
    b += cube(26, 16, 40, "#6DBA5A", "tri")
    b += poly([(78, 92), (104, 92), (91, 68)], fill="#FFC83D", stroke="#B07A12")
    write("world/room_block", W, H, b, "", "cabin furniture block (나무블럭): stacked painted wooden toy blocks")


def bin_():
    W, H = 76, 100
    b = shadow(38, 94, 30)
    c, d = "#7FA58A", "#4E6E58"
    b += path("M10,26 L66,26 L60,92 L16,92 Z", fill=c, stroke=d)
    b += path("M50,26 L66,26 L60,92 L48,92 Z", fill=d, extra='fill-opacity="0.4"')
    for x in (24, 38, 52):
        b += line(x, 34, x - (x - 38) * 0.12, 86, d, 2.5)
    # crumpled paper and a banana peel poking out
    b += path("M16,26 Q12,10 26,8 Q34,2 40,12 Q48,8 46,22 Z", fill="#FFF4D6", stroke="#B9AE94", sw=2.5)
    b += path("M42,24 Q46,6 58,4 Q54,14 52,24 Z", fill="#F2D75E", stroke="#B0931F", sw=2.5)
    b += rect(4, 20, 68, 10, 5, fill=lt(c, 0.2), stroke=d)
    write("world/room_gabage", W, H, b, "", "cabin furniture gabage (쓰레기통): green bin with crumpled paper")


# ---------------------------------------------------------------- packages outside

def package_crate():
    W, H = 96, 90
    b = ell(48, 84, 46, 7, fill="#7A4419", extra='fill-opacity="0.35"')
    body = crate(W, 80, "#C9944F", "#8C5E2A")
    # green supply straps and a red cross plate
    body += rect(26, 8, 10, 62, 2, fill="#4E8C52", stroke="#2E5A32", sw=2)
    body += rect(60, 8, 10, 62, 2, fill="#4E8C52", stroke="#2E5A32", sw=2)
    body += rect(36, 26, 24, 24, 4, fill="#FFF4D6", stroke="#B9AE94", sw=2.5)
    body += rect(45, 29, 6, 18, 1, fill="#E84A4A")
    body += rect(39, 35, 18, 6, 1, fill="#E84A4A")
    b += g(body, "translate(0,10)")
    # two cans of food on the lid
    for x in (12, 30):
        b += rect(x, 4, 15, 16, 3, fill="#E4573D", stroke="#9E3526", sw=2.5)
        b += rect(x + 1.5, 9, 12, 5, 1, fill="#FFF4D6")
    write("world/pakage_1", W, H, b, "",
          "boost package 1 by the rocket: supply crate with green straps, a first-aid plate and cans on top")


def package_chest():
    W, H = 90, 76
    gold, gold_d = "#FFC83D", "#B07A12"
    wood, wood_d = "#A9572F", "#6E3219"
    defs = rad_grad("chestglow", [("0%", "#FFE66B", 0.5), ("100%", "#FFE66B", 0)])
    b = ell(45, 70, 44, 7, fill="#7A4419", extra='fill-opacity="0.35"')
    b += ell(45, 20, 44, 22, fill="url(#chestglow)")
    b += rect(6, 34, 78, 36, 5, fill=wood, stroke=wood_d)
    b += path("M6,36 L6,26 Q6,8 45,8 Q84,8 84,26 L84,36 Z", fill=lt(wood, 0.1), stroke=wood_d)
    b += path("M60,10 Q84,12 84,26 L84,70 L64,70 Z", fill=wood_d, extra='fill-opacity="0.35"')
    for x in (18, 72):
        b += rect(x - 5, 10, 10, 60, 2, fill=gold, stroke=gold_d, sw=2.5)
    b += rect(4, 32, 82, 8, 3, fill=gold, stroke=gold_d, sw=2.5)
    b += rect(36, 30, 18, 22, 4, fill=gold, stroke=gold_d)
    b += circ(45, 39, 3, fill=gold_d)
    b += rect(43.5, 40, 3, 7, 1, fill=gold_d)
    b += poly([(45, 16), (50, 22), (45, 28), (40, 22)], fill="#E8345A", stroke="#8E1530", sw=2)
    for x, y, s in ((14, 6, 6), (76, 2, 5), (58, 0, 4)):
        b += poly(star_pts(x, y + 6, s, s * 0.35, 4), fill="#FFFBEA")
    write("world/pakage_2", W, H, b, defs, "boost package 2 by the rocket: gold-trimmed treasure chest with a ruby")


def build():
    rocket_room()
    bed()
    chair()
    desk()
    board()
    dish()
    table()
    coat_rack()
    box()
    ball()
    blocks()
    bin_()
    package_crate()
    package_chest()
