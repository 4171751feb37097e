"""Moments: the blast door between scenes, the fountains, the ending picture, the ball-boost glow and banner."""
from common import *
from surface import rocket_body

STEEL, STEEL_D, STEEL_O = "#7F8796", "#666D7B", "#474C57"
HAZ_Y, HAZ_K = "#FFC83D", "#2E2A36"


def hazard_band(x0, y0, w, h):
    """Yellow and dark diagonal stripes in a rounded band."""
    b = rect(x0, y0, w, h, 6, fill=HAZ_Y, stroke=dk(HAZ_Y, 0.55))
    step = 56
    k = -h
    while k < w:
        xs = [x0 + k, x0 + k + step / 2, x0 + k + step / 2 + h, x0 + k + h]
        pts_ = [(xs[0], y0 + h), (xs[1], y0 + h), (xs[2], y0), (xs[3], y0)]
        pts_ = [(min(max(px, x0 + 2), x0 + w - 2), py) for px, py in pts_]
        b += poly(pts_, fill=HAZ_K)
        k += step
    b += rect(x0, y0, w, h, 6, fill="none", stroke=dk(HAZ_Y, 0.45))
    return b


def rivet_row(x0, x1, y, n):
    b = ""
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        b += circ(x, y, 5, fill=lt(STEEL, 0.35), stroke=STEEL_O, sw=2)
    return b


def door_panel(edge_at_bottom):
    """One half of the blast door; the edge that meets the other half carries the stripe."""
    W, H = 700, 1000
    b = rect(0, 0, W, H, fill=STEEL)
    # plates with seams
    for y in range(0, H, 200):
        b += rect(30, y + 8, W - 60, 184, 10, fill=STEEL, stroke=STEEL_O)
        b += rect(W - 140, y + 12, 100, 176, 8, fill=STEEL_D, extra='fill-opacity="0.6"')
        b += rivet_row(50, W - 50, y + 24, 12)
        b += rivet_row(50, W - 50, y + 176, 12)
    # two vertical reinforcing beams
    for x in (150, 490):
        b += rect(x, 0, 60, H, 6, fill=STEEL_D, stroke=STEEL_O)
        b += rect(x + 8, 0, 12, H, 4, fill=lt(STEEL, 0.25), extra='fill-opacity="0.6"')
        for y in range(40, H, 120):
            b += circ(x + 30, y, 6, fill=lt(STEEL, 0.35), stroke=STEEL_O, sw=2)
    # the meeting edge: stripe band, a heavy lip and a rubber seal
    if edge_at_bottom:
        b += rect(0, H - 150, W, 150, fill=STEEL_D)
        b += hazard_band(36, H - 136, W - 72, 66)
        b += rect(0, H - 56, W, 34, 4, fill=dk(STEEL, 0.85), stroke=STEEL_O)
        b += rivet_row(40, W - 40, H - 39, 16)
        b += rect(0, H - 22, W, 22, fill="#3A3640")
        for x in range(20, W, 40):
            b += rect(x, H - 18, 20, 10, 3, fill="#524D5A")
        b += line(0, H - 150, W, H - 150, STEEL_O, 3)
    else:
        b += rect(0, 0, W, 150, fill=STEEL_D)
        b += rect(0, 0, W, 24, fill="#3A3640")
        for x in range(0, W, 40):
            b += rect(x, 6, 20, 10, 3, fill="#524D5A")
        b += rect(0, 24, W, 34, 4, fill=dk(STEEL, 0.85), stroke=STEEL_O)
        b += rivet_row(40, W - 40, 41, 16)
        b += hazard_band(36, 72, W - 72, 66)
        b += line(0, 150, W, 150, STEEL_O, 3)
        # warning lamps on the lower half
        for x in (90, W - 90):
            b += circ(x, 200, 18, fill="#FF6B5B", stroke="#A3362B")
            b += circ(x - 5, 195, 6, fill="#FFD0C8")
    name = "world/door_up" if edge_at_bottom else "world/door_down"
    meaning = ("blast door top half (SCREEN_MOVE up_t): closes downward; stripe and seal on its bottom edge"
               if edge_at_bottom else
               "blast door bottom half (SCREEN_MOVE down_t): closes upward; seal and stripe on its top edge")
    write(name, W, H, b, "", meaning)


# ---------------------------------------------------------------- fountains

def fountain(name, W, H, fill, shade, streak, alpha, meaning, seed):
    """A gusher rising from a splash at (W/2, H-30) to beyond the top edge."""
    o = dk(shade, 0.6)
    cx, base = W / 2, H - 30
    r = rng(seed)
    defs = lin_grad(name.replace("/", "_") + "_g", [("0%", lt(fill, 0.25), alpha), ("100%", fill, alpha)])
    gid = "url(#%s)" % (name.replace("/", "_") + "_g")
    ys = list(range(-10, int(base) + 1, 20))

    def half_width(y, wob):
        t = (base - y) / base  # 0 at the base, 1 at the top
        return W * (0.16 + 0.18 * t) + wob * math.sin(y / 37.0 + seed) + 3 * math.sin(y / 11.0)
    left = [(cx - half_width(y, 7), y) for y in ys]
    right = [(cx + half_width(y, 6), y) for y in reversed(ys)]
    col = left + right
    b = ""
    # the splash pool at the base
    b += ell(cx, base + 8, W * 0.46, 20, fill=shade, stroke=o, extra='fill-opacity="%s"' % f2(alpha))
    b += poly(col, fill=gid, stroke=o)
    # the darker half for volume
    inner = [(cx + half_width(y, 6) * 0.35, y) for y in ys] + right
    b += poly(inner, fill=shade, extra='fill-opacity="%s"' % f2(alpha * 0.55))
    # streaks running up the column
    for i in range(7):
        x = cx + r.uniform(-0.55, 0.25) * W * 0.25
        y0 = r.uniform(60, base - 80)
        ln = r.uniform(90, 220)
        b += path("M%s,%s Q%s,%s %s,%s" % (f2(x), f2(y0 + ln), f2(x + r.uniform(-14, 14)), f2(y0 + ln / 2), f2(x),
                                           f2(y0)), stroke=streak, sw=r.uniform(4, 8), extra='stroke-opacity="0.7"')
    # the splash crown at the base
    for k in range(9):
        t = k / 8.0
        x = cx + (t - 0.5) * W * 0.86
        hgt = 34 + 36 * math.sin(t * math.pi) + r.uniform(-8, 8)
        w = 16 + 8 * math.sin(t * math.pi)
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f2(x - w / 2), f2(base + 6), f2(x - w * 0.7 + (t - 0.5) * 20), f2(base - hgt * 0.6),
            f2(x + (t - 0.5) * 30), f2(base - hgt), f2(x + w * 0.7), f2(base - hgt * 0.5), f2(x + w / 2), f2(base + 6))
        b += path(d, fill=fill, stroke=o, extra='fill-opacity="%s"' % f2(alpha))
    # drops flung out at the sides
    for _ in range(22):
        y = r.uniform(20, base - 40)
        side = r.choice((-1, 1))
        x = cx + side * (half_width(y, 0) + r.uniform(8, 40))
        rr = r.uniform(4, 9)
        b += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f2(x), f2(y - rr * 1.8), f2(x + rr), f2(y), f2(x), f2(y + rr), f2(x - rr), f2(y), f2(x), f2(y - rr * 1.8)),
            fill=fill, stroke=o, sw=2.5, extra='fill-opacity="%s"' % f2(alpha))
        b += circ(x - rr * 0.3, y - rr * 0.1, rr * 0.3, fill=streak, extra='fill-opacity="0.8"')
    write(name, W, H, b, defs, meaning)


def fountains():
    water = ("#5FB7E8", "#2D8CFF", "#EAF8FF", 0.82)
    oil = ("#3B3040", "#1E1824", "#B58BE0", 0.94)
    fountain("fx/fountain_water", 300, 760, *water,
             "water gusher (Water_Obj) erupting in the shaft; splash base at (150,730), rises past the top", 3)
    fountain("fx/fountain_oil", 300, 760, *oil,
             "oil gusher (Girum_Obj), black with a violet sheen; splash base at (150,730), rises past the top", 5)
    # Tall enough to rise past the top of the tallest phone's window.
    fountain("world/ending_water", 380, 1060, *water,
             "ending picture fountain of water (EndingPop bunsu); splash base at (190,1030)", 7)
    fountain("world/ending_oil", 380, 1060, *oil,
             "ending picture fountain of oil (EndingPop bunsu_1); splash base at (190,1030)", 9)


ENDING_TOP, ENDING_GROUND = "#7A3E6A", "#B16D31"


def ending_land(x0, x1, rr):
    """What the ending picture shows everywhere between x0 and x1 of its
    640-wide frame, drawn in that frame: the dusk sky, the rings, the dunes
    and the bunting (one sagging string every 640 units)."""
    W, H = 640, 960
    b = rect(x0, 0, x1 - x0, H, fill="url(#esky)")
    rings = ""
    for rx, ry, sw, c, a in ((1200, 980, 30, "#FFF3D6", 0.5), (1160, 948, 9, "#FFF3D6", 0.35),
                             (1130, 925, 22, "#FFE8B8", 0.4)):
        rings += ell(320, 1300, rx, ry, extra='stroke="%s" stroke-width="%s" stroke-opacity="%s"' % (c, sw, a))
    b += g(rings, "rotate(8 320 1300)")
    for _ in range(int(30 * (x1 - x0) / W)):
        b += circ(rr.uniform(x0, x1), rr.uniform(0, 300), rr.uniform(1.2, 2.6), fill="#FFF6E0",
                  extra='fill-opacity="%s"' % f2(rr.uniform(0.4, 0.9)))
    return b


def ending_ground(x0, x1):
    H = 960
    xs = range(int(x0), int(x1) + 1, 10)
    far = [(x, 480 + 22 * math.sin(x / 90.0) + 10 * math.sin(x / 31.0)) for x in xs]
    b = poly(far + [(x1, H), (x0, H)], fill="#D9964E")
    b += pline(far, "#9E6530", 3)
    near = [(x, 556 + 16 * math.sin(x / 70.0 + 2) + 6 * math.sin(x / 23.0)) for x in xs]
    b += poly(near + [(x1, H), (x0, H)], fill="#C07A38")
    b += pline(near, "#86511F", 3)
    b += poly([(x, y + 30) for x, y in near] + [(x1, H), (x0, H)], fill="#A8652C", extra='fill-opacity="0.6"')
    return b


def ending_bunting(x0, x1):
    W = 640
    b = ""
    for k in range(int(math.floor(x0 / W)), int(math.ceil(x1 / W))):
        pts_ = [(k * W + x, 250 + 40 * math.sin(math.pi * x / W)) for x in range(0, W + 1, 16)]
        b += pline(pts_, "#6B4423", 3)
        cols = ["#E8345A", "#FFC83D", "#2D8CFF", "#6DBA5A"]
        for i, x in enumerate(range(24, W - 10, 48)):
            y = 250 + 40 * math.sin(math.pi * x / W)
            c = cols[i % 4]
            X = k * W + x
            b += poly([(X - 14, y), (X + 14, y), (X, y + 30)], fill=c, stroke=dk(c, 0.6), sw=2.5)
    return b


def ending_bg():
    W, H = 640, 960
    defs = lin_grad("esky", [("0%", ENDING_TOP, 1), ("35%", "#C7684A", 1), ("70%", "#F0A85A", 1),
                             ("100%", "#F8D08A", 1)])
    defs += rad_grad("esun", [("0%", "#FFF3CC", 0.9), ("45%", "#FFE2A0", 0.3), ("100%", "#FFE2A0", 0)])
    rr = rng(41)
    b = ending_land(0, W, rr).replace('<g transform="rotate(8 320 1300)"', '%SUN%<g transform="rotate(8 320 1300)"', 1)
    b = b.replace("%SUN%", circ(320, 450, 300, fill="url(#esun)"))
    b += circ(520, 150, 26, fill="#F6E3C0", stroke="#C9A77A")
    b += path("M504,136 A26,26 0 0,0 528,174 A22,22 0 0,1 504,136 Z", fill="#D9BF95")
    b += ending_ground(0, W)
    # the shaft mouth where the fountain comes out, a ring of rocks round it
    b += ell(320, 600, 130, 30, fill="#5A3418", stroke="#3A200E")
    b += ell(320, 604, 104, 20, fill="#2A1A10")
    for k in range(11):
        a = math.pi * (0.05 + 0.9 * k / 10.0)
        x, y = 320 + 134 * math.cos(a), 608 + 28 * math.sin(a)
        pb = blob(x, y, rr.uniform(10, 16), 6, rr, 0.25, 1.3, 0.8)
        b += path(smooth_closed(pb), fill="#9C7B5E", stroke="#64492F")
    # the rocket on the left and a few pebbles
    b += g(rocket_body(), "translate(514,414) scale(0.62)")
    for _ in range(16):
        x, y = rr.uniform(10, 630), rr.uniform(660, 950)
        pb = blob(x, y, rr.uniform(4, 9), 6, rr, 0.3, 1.4, 0.8)
        b += path(smooth_closed(pb), fill="#B07434", stroke="#8A5624", sw=2)
    # flags of celebration: a string of bunting across the top
    b += ending_bunting(0, W)
    write("world/ending_bg", W, H, b, defs,
          "ending picture: dusk on the surface, bunting, the shaft mouth at (320,600) where the fountain rises; rocket on the right")
    # A taller window sees above and below it: the sky's top colour with
    # stars, the ground's bottom colour with pebbles (drawn to cover the window).
    b = rect(0, 0, W, H / 2 + 1, fill=ENDING_TOP)
    for _ in range(40):
        b += circ(rr.uniform(0, W), rr.uniform(0, H / 2 - 10), rr.uniform(1.2, 2.6), fill="#FFF6E0",
                  extra='fill-opacity="%s"' % f2(rr.uniform(0.4, 0.9)))
    b += rect(0, H / 2, W, H / 2, fill=ENDING_GROUND)
    for _ in range(24):
        x, y = rr.uniform(10, W - 10), rr.uniform(H / 2 + 20, H - 10)
        pb = blob(x, y, rr.uniform(4, 9), 6, rr, 0.3, 1.4, 0.8)
        b += path(smooth_closed(pb), fill="#B07434", stroke="#8A5624", sw=2)
    write("world/ending_back", W, H, b, "",
          "behind the ending picture, covering the window: upper half " + ENDING_TOP + " with stars, lower half " +
          ENDING_GROUND + " ground")
    # A wider window sees its sky, rings, dunes and bunting carried on.
    SW = 800
    for side, x0 in (("l", -SW), ("r", W)):
        b = ending_land(x0, x0 + SW, rr) + ending_ground(x0, x0 + SW) + ending_bunting(x0, x0 + SW)
        side_defs = lin_grad("esky", [("0%", ENDING_TOP, 1), ("35%", "#C7684A", 1), ("70%", "#F0A85A", 1),
                                      ("100%", "#F8D08A", 1)])
        write("world/ending_side_" + side, SW, H, g(b, "translate(%s 0)" % f2(-x0)), side_defs,
              "the ending picture's sky, dunes and bunting carried on to its %s, for wide windows" %
              ("left" if side == "l" else "right"))


# ---------------------------------------------------------------- ball boost

def ball_glow():
    W = H = 320
    defs = rad_grad("bglow", [("0%", "#FFF2B0", 0.85), ("35%", "#FFD24A", 0.5), ("70%", "#FF9A3A", 0.18),
                              ("100%", "#FF9A3A", 0)])
    b = ""
    for k in range(12):
        a = k * 30
        b += poly([(160, 160), (160 + 150 * math.cos(math.radians(a - 6)), 160 + 150 * math.sin(math.radians(a - 6))),
                   (160 + 150 * math.cos(math.radians(a + 6)), 160 + 150 * math.sin(math.radians(a + 6)))],
                  fill="#FFE27A", extra='fill-opacity="0.22"')
    b += circ(160, 160, 158, fill="url(#bglow)")
    write("fx/ball_glow", W, H, b, defs, "warm glow with soft rays behind the miner while a ball boost runs (Hugwang)")


def fever_banner():
    W, H = 340, 150
    defs = rad_grad("fflare", [("0%", "#FFF6C8", 0.95), ("50%", "#FFB347", 0.55), ("100%", "#FF6B3A", 0)])
    b = ell(170, 72, 168, 74, fill="url(#fflare)")
    # a starburst behind the ribbon
    b += g(poly(star_pts(0, 0, 92, 52, 14, -90), fill="#FFE66B", stroke="#C9A227")
           + poly(star_pts(0, 0, 70, 44, 14, -77), fill="#FFC83D"), "translate(170,75) scale(1.45,0.74)")
    # ribbon with folded tails
    red, red_d = "#E8345A", "#8E1530"
    for s in (-1, 1):
        x0 = 170 + s * 128
        b += poly([(x0, 62), (x0 + s * 34, 62), (x0 + s * 22, 86), (x0 + s * 34, 110), (x0, 110)], fill=dk(red, 0.8),
                  stroke=red_d)
    b += path("M44,50 Q170,36 296,50 L296,104 Q170,90 44,104 Z", fill=red, stroke=red_d)
    b += path("M44,88 Q170,74 296,88 L296,104 Q170,90 44,104 Z", fill=dk(red, 0.82))
    b += path("M54,56 Q170,43 286,56", stroke="#FFD86B", sw=3)
    b += path("M54,98 Q170,85 286,98", stroke="#FFD86B", sw=3)
    for x, y, s in ((40, 22, 10), (300, 26, 12), (262, 132, 8), (76, 130, 9)):
        b += poly(star_pts(x, y, s, s * 0.38, 4), fill="#FFFBEA", stroke="#C9A227", sw=2)
    write("fx/fever_banner", W, H, b, defs,
          "ball boost banner (Fever): starburst and red ribbon; text (2배/10배 타임!) centred at (170,72)")


def build():
    door_panel(True)
    door_panel(False)
    fountains()
    ending_bg()
    ball_glow()
    fever_banner()
