from common import *


def sky():
    W, H = 640, 960
    defs = lin_grad("sky", [("0%", "#B8642A", 1), ("45%", "#E39A48", 1), ("80%", "#F4C67A", 1),
                            ("100%", "#F8DA9C", 1)])
    defs += rad_grad("sun", [("0%", "#FFF6D8", 0.9), ("40%", "#FFE9B0", 0.35), ("100%", "#FFE2A0", 0)])
    b = rect(0, 0, W, H, fill="url(#sky)")
    b += circ(470, 560, 260, fill="url(#sun)")
    # Rings: a pale arc of bands across the sky, centred far below the screen.
    cx, cy = 320, 1500
    bands = [(1540, 1260, 34, "#FFF3D6", 0.55), (1500, 1228, 10, "#FFF3D6", 0.35),
             (1470, 1205, 26, "#FFE8B8", 0.45), (1430, 1172, 6, "#FFF8E6", 0.5),
             (1410, 1156, 16, "#F7D9A0", 0.35)]
    rings = ""
    for rx, ry, sw, c, a in bands:
        rings += ell(cx, cy, rx, ry, extra='stroke="%s" stroke-width="%s" stroke-opacity="%s"'
                     % (c, sw, a))
    rings += ell(cx, cy, 1560, 1278, extra='stroke="#FFFBEF" stroke-width="2" stroke-opacity="0.6"')
    b += g(rings, "rotate(-9 %s %s)" % (cx, cy))
    # Two small moons and a few faint stars high up where the sky is darkest.
    b += circ(112, 150, 20, fill="#F6E3C0", stroke="#C9A77A")
    b += path("M100,138 A20,20 0 0,0 118,169 A17,17 0 0,1 100,138 Z", fill="#D9BF95")
    b += circ(560, 84, 9, fill="#FBEBD0", stroke="#CDAE84", sw=2)
    r = rng(7)
    for _ in range(14):
        x, y = r.uniform(10, 630), r.uniform(10, 260)
        b += circ(x, y, r.uniform(1.2, 2.4), fill="#FFF6E0", extra='fill-opacity="%s"' % f2(r.uniform(0.4, 0.8)))
    write("world/sky", W, H, b, defs, "surface sky: ochre gradient, ring arc, two moons; full-screen back layer")


def dune_path(W, H, base, amps, phase, seed):
    """Horizontally tileable dune crest: sum of sines with whole periods across W."""
    ptsl = []
    for i in range(0, W + 1, 8):
        y = base
        for k, (amp, per) in enumerate(amps):
            y += amp * math.sin(2 * math.pi * per * i / W + phase[k])
        ptsl.append((i, y))
    return ptsl


def dunes():
    # far dunes: lighter, lower contrast
    W, H = 640, 300
    crest = dune_path(W, H, 90, [(28, 1), (14, 3), (5, 7)], [0.3, 1.2, 2.0], 1)
    back = dune_path(W, H, 60, [(22, 2), (10, 5)], [1.7, 0.4], 2)
    col, sh = "#E0A153", "#C98841"
    b = poly(back + [(W, H), (0, H)], fill=lt(col, 0.25))
    b += pline(back, dk(lt(col, 0.25), 0.8), 3)
    b += poly(crest + [(W, H), (0, H)], fill=col)
    # shaded lee sides: band below the crest
    sh_pts = [(x, y + 18 + 10 * math.sin(x / 50.0)) for x, y in crest]
    b += poly(sh_pts + [(W, H), (0, H)], fill=sh, extra='fill-opacity="0.55"')
    b += pline(crest, dk(col, 0.72), 3)
    write("world/dune_far", W, H, b, "", "far dunes (parallax layer 1), tiles horizontally")

    W, H = 640, 260
    crest = dune_path(W, H, 70, [(26, 1), (12, 2), (6, 5)], [2.4, 0.1, 1.0], 3)
    col, sh = "#B96A2C", "#9C5522"
    b = poly(crest + [(W, H), (0, H)], fill=col)
    sh_pts = [(x, y + 26 + 12 * math.sin(x / 38.0 + 1)) for x, y in crest]
    b += poly(sh_pts + [(W, H), (0, H)], fill=sh, extra='fill-opacity="0.6"')
    r = rng(11)
    for _ in range(9):
        x = r.uniform(20, 620)
        y = r.uniform(130, 240)
        pb = blob(x, y, r.uniform(5, 11), 7, r, 0.3, 1.3, 0.8)
        b += path(smooth_closed(pb), fill="#8C4C1E", stroke="#6A3816", sw=2)
    b += pline(crest, dk(col, 0.65), 3)
    write("world/dune_near", W, H, b, "", "near dunes (parallax layer 2), tiles horizontally")


def surface_ground():
    W, H = 640, 200
    defs = lin_grad("sg", [("0%", "#C98A45", 1), ("100%", "#BB853F", 1)])
    top = [(x, 26 + 4 * math.sin(x / 23.0) + 3 * math.sin(x / 9.0 + 1)) for x in range(0, W + 1, 8)]
    b = poly(top + [(W, H), (0, H)], fill="url(#sg)")
    crust = [(x, y + 16 + 3 * math.sin(x / 17.0)) for x, y in top]
    b += poly(top + list(reversed(crust)), fill="#A8652C")
    b += pline(top, "#7A4419", 3)
    b += pline(crust, "#8E5424", 2, 'stroke-opacity="0.6"')
    r = rng(5)
    for _ in range(22):
        x, y = r.uniform(10, 630), r.uniform(60, 190)
        pb = blob(x, y, r.uniform(3, 8), 6, r, 0.3, 1.4, 0.8)
        b += path(smooth_closed(pb), fill="#B07434", stroke="#8A5624", sw=2)
    write("world/surface_ground", W, H, b, defs,
          "surface crust the rocket and tombstone stand on (top edge at y~26); blends into layer-1 soil colour")


def rocket_body(oy=0):
    body_c, nose_c, win_c, metal = "#F2ECE0", "#E4573D", "#5FB7E8", "#9AA0AD"
    b = ""
    # landing legs
    for s in (-1, 1):
        x0 = 80 + s * 40
        b += poly([(x0, oy + 240), (x0 + s * 40, oy + 312), (x0 + s * 46, oy + 312), (x0 + s * 14, oy + 236)],
                  fill=metal, stroke=dk(metal))
        b += rect(80 + s * 62 - 14, oy + 308, 28, 10, 4, fill=dk(metal, 0.85), stroke=dk(metal))
    # fins
    for s in (-1, 1):
        b += path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            f2(80 + s * 40), f2(oy + 170), f2(80 + s * 76), f2(oy + 210), f2(80 + s * 74), f2(oy + 268),
            f2(80 + s * 50), f2(oy + 246), f2(80 + s * 40), f2(oy + 240), f2(80 + s * 40), f2(oy + 170)),
                  fill=nose_c, stroke=dk(nose_c))
    # nozzle
    b += poly([(60, oy + 262), (100, oy + 262), (110, oy + 292), (50, oy + 292)], fill=metal, stroke=dk(metal))
    b += poly([(70, oy + 262), (80, oy + 262), (76, oy + 292), (60, oy + 292)], fill=lt(metal, 0.4))
    # body
    body = "M80,%s C124,%s 126,%s 122,%s L112,%s L48,%s L38,%s C34,%s 36,%s 80,%s Z" % (
        f2(oy + 8), f2(oy + 50), f2(oy + 150), f2(oy + 240), f2(oy + 266), f2(oy + 266), f2(oy + 240),
        f2(oy + 150), f2(oy + 50), f2(oy + 8))
    b += path(body, fill=body_c)
    b += path("M96,%s C120,%s 122,%s 118,%s L110,%s L92,%s C102,%s 104,%s 96,%s Z" % (
        f2(oy + 30), f2(oy + 70), f2(oy + 160), f2(oy + 238), f2(oy + 264), f2(oy + 264), f2(oy + 200),
        f2(oy + 100), f2(oy + 30)), fill=dk(body_c, 0.86))
    # nose cone band
    b += path("M80,%s C104,%s 114,%s 117,%s C94,%s 66,%s 43,%s C46,%s 56,%s 80,%s Z" % (
        f2(oy + 8), f2(oy + 30), f2(oy + 50), f2(oy + 70), f2(oy + 62), f2(oy + 62), f2(oy + 70), f2(oy + 50),
        f2(oy + 30), f2(oy + 8)), fill=nose_c, stroke=dk(nose_c))
    b += path(body, stroke=dk(body_c, 0.55))
    # ring bands
    b += path("M38,%s Q80,%s 122,%s" % (f2(oy + 210), f2(oy + 220), f2(oy + 210)), stroke=dk(body_c, 0.55), sw=3)
    # porthole
    b += circ(80, oy + 110, 22, fill=metal, stroke=dk(metal))
    b += circ(80, oy + 110, 15, fill=win_c, stroke=dk(win_c))
    b += path("M71,%s A11,11 0 0,1 84,%s" % (f2(oy + 104), f2(oy + 99)), stroke="#E8F7FF", sw=4)
    # door (the touch target for entering)
    b += rect(62, oy + 146, 36, 58, 14, fill=dk(body_c, 0.9), stroke=dk(body_c, 0.55))
    b += circ(91, oy + 178, 3, fill=metal, stroke=dk(metal), sw=2)
    # rivets
    for y in (oy + 226,):
        for x in (52, 66, 80, 94, 108):
            b += circ(x, y, 2.2, fill=dk(body_c, 0.7))
    return b


def flame(cx, top, length, width, gid):
    defs = lin_grad(gid, [("0%", "#FFF6C8", 1), ("35%", "#FFD24A", 1), ("70%", "#FF8A2A", 0.9),
                          ("100%", "#FF5A1E", 0)])
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f2(cx - width / 2), f2(top), f2(cx - width / 2), f2(top + length * 0.5), f2(cx), f2(top + length),
        f2(cx + width / 2), f2(top + length * 0.5), f2(cx + width / 2), f2(top))
    b = path(d, fill="url(#%s)" % gid)
    d2 = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f2(cx - width * 0.22), f2(top), f2(cx - width * 0.2), f2(top + length * 0.3), f2(cx), f2(top + length * 0.55),
        f2(cx + width * 0.2), f2(top + length * 0.3), f2(cx + width * 0.22), f2(top))
    b += path(d2, fill="#FFFBEA", extra='fill-opacity="0.9"')
    return defs, b


def rocket():
    write("world/rocket", 160, 320, rocket_body(), "",
          "rocket standing on its legs (legs' feet at y~318); touch target rocket_img/rocket")
    defs, fl = flame(80, 290, 150, 56, "fl")
    defs += rad_grad("glow", [("0%", "#FFE08A", 0.6), ("100%", "#FFB040", 0)])
    b = ell(80, 330, 80, 60, fill="url(#glow)") + fl + rocket_body()
    write("world/rocket_fly", 160, 450, b, defs, "rocket landing/flying: same body with engine flame below")
    defs, fl = flame(40, 0, 130, 52, "fl")
    write("fx/rocket_flame", 80, 132, fl, defs, "engine flame alone (top edge at the nozzle), for flicker")


def bisuk_front():
    W, H = 150, 210
    st, sh = "#9AA0AE", "#7E8494"
    o = dk(st, 0.55)
    b = ell(75, 196, 72, 14, fill="#A8652C", extra='fill-opacity="0.55"')
    slab = "M20,196 L20,70 Q20,16 75,14 Q130,16 130,70 L130,196 Z"
    b += path(slab, fill=st)
    b += path("M98,20 Q130,30 130,70 L130,196 L104,196 Z", fill=sh)
    b += path(slab, stroke=o)
    # chipped corner and weathering
    b += poly([(118, 40), (130, 52), (130, 70), (122, 60)], fill=dk(st, 0.8))
    # carved ring-planet
    carve = dk(st, 0.68)
    b += circ(75, 62, 14, fill=carve)
    b += ell(75, 62, 26, 7, extra='stroke="%s" stroke-width="3"' % carve)
    b += circ(75, 62, 14, fill="none", stroke=lt(st, 0.4), sw=1.5, extra='stroke-opacity="0.6"')
    # glyph rows
    b += glyph_rows(36, 92, 78, 3, carve, lt(st, 0.45), 7)
    # sand mound in front of the base
    b += path("M0,210 Q12,186 40,184 Q75,176 110,184 Q140,186 150,210 Z", fill="#C98A45", stroke="#8E5424")
    write("world/bisuk_front", W, H, b, "", "surface tombstone beside the rocket, half in sand; touch target bisuk_front")


def glyph_rows(x0, y0, w, rows, carve, hi, seed, gap=26, size=9):
    """Carved glyphs as simple shapes: small circles, bars, triangles and hooks."""
    r = rng(seed)
    b = ""
    for row in range(rows):
        y = y0 + row * gap
        x = x0
        while x < x0 + w - size:
            k = r.randint(0, 4)
            s = size
            if k == 0:
                b += circ(x + s / 2, y, s / 2.2, fill="none", stroke=carve, sw=2.5)
            elif k == 1:
                b += line(x + s / 2, y - s / 2, x + s / 2, y + s / 2, carve, 3)
                b += line(x, y, x + s, y, carve, 2)
            elif k == 2:
                b += poly([(x, y + s / 2), (x + s / 2, y - s / 2), (x + s, y + s / 2)], fill="none", stroke=carve,
                          sw=2.5)
            elif k == 3:
                b += path("M%s,%s Q%s,%s %s,%s" % (f2(x), f2(y - s / 2), f2(x + s * 1.1), f2(y), f2(x), f2(y + s / 2)),
                          stroke=carve, sw=2.5)
            else:
                b += circ(x + s / 2, y - s / 4, 1.8, fill=carve)
                b += circ(x + s / 2, y + s / 4, 1.8, fill=carve)
            x += s + 5
        b += line(x0, y + size * 0.9, x0 + w - 6, y + size * 0.9, hi, 1, 'stroke-opacity="0.45"')
    return b


def tent():
    W, H = 200, 130
    hab, sh = "#E9E2D4", "#CBC2B0"
    b = ell(100, 122, 96, 8, fill="#7A4419", extra='fill-opacity="0.35"')
    dome = "M16,120 Q16,26 100,22 Q184,26 184,120 Z"
    b += path(dome, fill=hab)
    b += path("M130,28 Q184,40 184,120 L140,120 Q150,70 130,28 Z", fill=sh)
    b += path("M60,30 Q40,70 44,120", stroke=dk(hab, 0.75), sw=2)
    b += path("M100,22 L100,120", stroke=dk(hab, 0.75), sw=2)
    b += path("M140,30 Q160,70 156,120", stroke=dk(hab, 0.75), sw=2)
    b += path(dome, stroke=dk(hab, 0.55))
    # door and window
    b += path("M82,120 L82,92 Q82,76 100,76 Q118,76 118,92 L118,120 Z", fill="#5A4A70", stroke="#3B3049")
    b += circ(148, 72, 10, fill="#5FB7E8", stroke="#3B7BA0")
    b += circ(52, 72, 10, fill="#5FB7E8", stroke="#3B7BA0")
    # antenna with a light
    b += line(100, 22, 100, 4, "#8E8372", 3)
    b += circ(100, 5, 4, fill="#FF6B5B", stroke="#B3443A", sw=2)
    b += rect(8, 114, 184, 10, 5, fill="#9AA0AD", stroke="#5F6470")
    write("world/tent", W, H, b, "", "small dome base next to the rocket (optional set dressing)")


def land_dust():
    for side, sgn in (("l", -1), ("r", 1)):
        W, H = 170, 96
        b = ""
        r = rng(21 if side == "l" else 22)
        for i in range(6):
            t = i / 5.0
            x = (32 + t * 110) if sgn > 0 else (138 - t * 110)
            y = 66 - math.sin(t * math.pi) * 12
            rr = 26 - t * 14
            c = mix("#F2D3A0", "#D9A35E", t)
            b += circ(x, y, rr, fill=c, stroke=dk(c, 0.78), sw=3, extra='fill-opacity="%s"' % f2(0.9 - t * 0.4))
        write("fx/land_dust_" + side, W, H, b, "",
              "landing dust puff blowing %s (rocket child effect_%s)" % ("left" if side == "l" else "right", side))


def build():
    sky()
    dunes()
    surface_ground()
    rocket()
    bisuk_front()
    tent()
    land_dust()
