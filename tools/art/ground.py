from common import *

# Neutral tones: the game multiplies these sprites by the layer tint.
BASE = "#ECE9E4"
PEB = "#D2CDC5"
PEB_O = "#A9A297"
CRACK = "#A39C92"
HILITE = "#F8F6F3"


def wrapped(W, H, x, y, m, fn):
    """Draw fn at (x, y) and at its wrap copies so the tile repeats seamlessly."""
    out = ""
    for dx in (-W, 0, W):
        for dy in (-H, 0, H):
            xx, yy = x + dx, y + dy
            if -m <= xx <= W + m and -m <= yy <= H + m:
                out += fn(xx, yy)
    return out


def pebble(r, rr, smooth=True, n=7, jit=0.25, sx=1.3, sy=0.85, fill=PEB, o=PEB_O):
    shape = blob(0, 0, rr, n, r, jit, sx, sy)
    hl = [(px * 0.55 - rr * 0.18, py * 0.45 - rr * 0.22) for px, py in shape]

    def fn(x, y):
        p = [(x + px, y + py) for px, py in shape]
        h = [(x + px, y + py) for px, py in hl]
        if smooth:
            s = path(smooth_closed(p), fill=fill, stroke=o, sw=2.5)
            s += path(smooth_closed(h), fill=HILITE, extra='fill-opacity="0.7"')
        else:
            s = poly(p, fill=fill, stroke=o, sw=2.5)
            s += poly(h, fill=HILITE, extra='fill-opacity="0.6"')
        return s
    return fn


def crack_fn(r, length, segs, col=CRACK, sw=2):
    a = r.uniform(0, math.pi * 2)
    pts0 = [(0, 0)]
    for _ in range(segs):
        a += r.uniform(-0.9, 0.9)
        step = length / segs
        pts0.append((pts0[-1][0] + step * math.cos(a), pts0[-1][1] + step * math.sin(a)))

    def fn(x, y):
        return pline([(x + px, y + py) for px, py in pts0], col, sw)
    return fn


def specks(W, H, r, n, col=PEB_O, rmin=1.2, rmax=2.6):
    b = ""
    for _ in range(n):
        x, y, rr = r.uniform(0, W), r.uniform(0, H), r.uniform(rmin, rmax)
        b += wrapped(W, H, x, y, 4, lambda xx, yy: circ(xx, yy, rr, fill=col, extra='fill-opacity="0.7"'))
    return b


def scatter(W, H, r, n, make, min_d=40):
    placed = []
    b = ""
    tries = 0
    while len(placed) < n and tries < n * 40:
        tries += 1
        x, y = r.uniform(0, W), r.uniform(0, H)
        ok = True
        for px, py in placed:
            dx = min(abs(x - px), W - abs(x - px))
            dy = min(abs(y - py), H - abs(y - py))
            if dx * dx + dy * dy < min_d * min_d:
                ok = False
                break
        if ok:
            placed.append((x, y))
            b += wrapped(W, H, x, y, 40, make())
    return b


def ground_layers():
    W, H = 640, 480
    # 1 light soil: round pebbles and specks
    r = rng(101)
    b = rect(0, 0, W, H, fill=BASE)
    b += specks(W, H, r, 70)
    b += scatter(W, H, r, 8, lambda: crack_fn(r, r.uniform(26, 48), 4), 60)
    b += scatter(W, H, r, 22, lambda: pebble(r, r.uniform(5, 14)), 70)
    write("world/ground_1", W, H, b, "", "layer 1 light soil texture, neutral (tinted), tiles both ways")

    # 2 clay: soft horizontal strata and flat oval pebbles
    r = rng(202)
    b = rect(0, 0, W, H, fill=BASE)
    for k in range(6):
        y0 = 40 + k * 80
        ph = r.uniform(0, 6.28)
        top = [(x, y0 + 9 * math.sin(2 * math.pi * x / W + ph) + 4 * math.sin(2 * math.pi * 3 * x / W + ph))
               for x in range(0, W + 1, 10)]
        th = r.uniform(14, 26)
        bot = [(x, y + th) for x, y in reversed(top)]
        b += poly(top + bot, fill="#DCD7CF", extra='fill-opacity="0.8"')
        b += pline(top, "#C6C0B6", 2)
    b += specks(W, H, r, 30)
    b += scatter(W, H, r, 14, lambda: pebble(r, r.uniform(6, 12), sx=1.8, sy=0.6), 80)
    write("world/ground_2", W, H, b, "", "layer 2 clay texture (strata bands), neutral (tinted), tiles both ways")

    # 3 rock: angular stones and a crack network
    r = rng(303)
    b = rect(0, 0, W, H, fill=BASE)
    b += scatter(W, H, r, 14, lambda: crack_fn(r, r.uniform(50, 90), 6, CRACK, 2.5), 70)
    b += specks(W, H, r, 25)
    b += scatter(W, H, r, 20, lambda: pebble(r, r.uniform(9, 22), smooth=False, n=6, jit=0.35, sx=1.2, sy=0.9), 80)
    write("world/ground_3", W, H, b, "", "layer 3 rock texture (angular stones, cracks), neutral (tinted)")

    # 4 ice: long facet lines, bubbles, shards
    r = rng(404)
    b = rect(0, 0, W, H, fill="#F2F4F6")
    for k in range(7):
        x0 = r.uniform(0, W)
        y0 = r.uniform(0, H)
        ln = r.uniform(120, 220)
        a = math.radians(r.choice([-35, -30, 30, 35, 60, -60]))

        def facet(x, y, ln=ln, a=a):
            x2, y2 = x + ln * math.cos(a), y + ln * math.sin(a)
            return line(x, y, x2, y2, "#FFFFFF", 5) + line(x + 3, y + 4, x2 + 3, y2 + 4, "#D5D9DE", 2)
        b += wrapped(W, H, x0, y0, 230, facet)
    b += scatter(W, H, r, 12, lambda: pebble(r, r.uniform(10, 20), smooth=False, n=5, jit=0.3, sx=1.0, sy=1.2,
                                                 fill="#DDE2E7", o="#AEB5BD"), 90)
    for _ in range(26):
        x, y, rr = r.uniform(0, W), r.uniform(0, H), r.uniform(2.5, 7)
        b += wrapped(W, H, x, y, 10, lambda xx, yy, rr=rr: circ(xx, yy, rr, fill="#FFFFFF", stroke="#B9C0C8", sw=1.5))
    write("world/ground_4", W, H, b, "", "layer 4 ice texture (facets, bubbles, shards), neutral (tinted)")

    # 5 ore: dense angular rock with glinting flecks
    r = rng(505)
    b = rect(0, 0, W, H, fill=BASE)
    b += scatter(W, H, r, 10, lambda: crack_fn(r, r.uniform(60, 100), 6, CRACK, 3), 90)
    b += scatter(W, H, r, 26, lambda: pebble(r, r.uniform(7, 18), smooth=False, n=5, jit=0.35), 64)
    for _ in range(30):
        x, y, s = r.uniform(0, W), r.uniform(0, H), r.uniform(3, 6)
        b += wrapped(W, H, x, y, 8, lambda xx, yy, s=s: poly(
            [(xx, yy - s), (xx + s * 0.45, yy), (xx, yy + s), (xx - s * 0.45, yy)], fill="#FFFFFF"))
    write("world/ground_5", W, H, b, "", "layer 5 ore texture (dense rock, glints), neutral (tinted)")

    # cover piece around the shaft bottom; same family as soil, tiles horizontally
    W2, H2 = 640, 240
    r = rng(606)
    b = rect(0, 0, W2, H2, fill=BASE)
    b += specks(W2, H2, r, 36)
    b += scatter(W2, H2, r, 10, lambda: pebble(r, r.uniform(5, 13)), 70)
    write("world/ground_hide", W2, H2, b, "", "ground cover piece (tinted with the layer), tiles horizontally")


def jag(H, seed, amp):
    """Vertically periodic wall edge offsets (period H)."""
    r = rng(seed)
    terms = [(r.uniform(0.4, 1.0) * amp / k, k, r.uniform(0, 6.28)) for k in (2, 3, 5, 8, 13)]

    def f(y):
        return sum(a * math.sin(2 * math.pi * k * y / H + p) for a, k, p in terms)
    return f


SEAM = 48  # the bottom band repeats the top band; the next tile cross-fades over it


def seam_grad(gid, color, a, H):
    """Fill for one translucent wall shape: fades in over the tile's top band and out over
    its bottom band so that a tile drawn over the one above adds up to the plain colour
    (aB + aA(1 - aB) = a) whatever pixel the two land on."""
    stops = [(0, 0.0), (SEAM, a), (H - SEAM, a)]
    for k in range(1, 9):
        t = k / 8.0
        stops.append((H - SEAM + SEAM * t, a * (1 - t) / (1 - a * t)))
    s = "".join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>' % (f2(100.0 * y / H), color, "%.3f" % op)
                for y, op in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%s">%s</linearGradient>\n'
            % (gid, f2(H), s))


def shaft(name, W, inner, meaning):
    P = 800           # pattern period
    H = P + SEAM      # canvas: one period plus the cross-fade band
    cx = W / 2
    fl, fr = jag(P, len(name), 9), jag(P, len(name) + 7, 9)
    # Sampled past both canvas edges so no outline or edge ends inside the picture.
    ys = list(range(-20, H + 21, 10))
    left = [(cx - inner / 2 + fl(y), y) for y in ys]
    right = [(cx + inner / 2 + fr(y), y) for y in ys]
    defs = (seam_grad("rim", "#2A1C12", 0.28, H) + seam_grad("cav", "#24170F", 0.62, H)
            + seam_grad("side", "#120A06", 0.35, H) + seam_grad("edge", "#1A100A", 0.8, H))
    b = ""
    # darker rim in the ground beside the cut (periodic wobble)
    rim_l = [(x - 18 - 4 * math.sin(2 * math.pi * 21 * y / P), y) for x, y in left]
    rim_r = [(x + 18 + 4 * math.sin(2 * math.pi * 19 * y / P), y) for x, y in right]
    b += poly(rim_l + list(reversed(left)), fill="url(#rim)")
    b += poly(right + list(reversed(rim_r)), fill="url(#rim)")
    # the cavity: back wall of the shaft
    b += poly(left + list(reversed(right)), fill="url(#cav)")
    # inner shading next to each wall (the walls' thickness)
    sh_l = [(x + 16, y) for x, y in left]
    sh_r = [(x - 16, y) for x, y in right]
    b += poly(left + list(reversed(sh_l)), fill="url(#side)")
    b += poly(sh_r + list(reversed(right)), fill="url(#side)")
    # pick marks and lumps keep clear of the seam bands
    r = rng(len(name) * 3)
    for i in range(10):
        y = (i + 0.5) * P / 10 + r.uniform(-20, 20)
        y = min(max(y, SEAM + 30), P - 40)
        x = cx + r.uniform(-inner / 2 + 30, inner / 2 - 40)
        L = r.uniform(14, 30)
        b += line(x, y, x + L, y + L * 0.35, "#000000", 2.5, 'stroke-opacity="0.22"')
    for i in range(6):
        y = (i + 0.3) * P / 6 + r.uniform(-30, 30)
        y = min(max(y, SEAM + 30), P - 30)
        side = 1 if i % 2 else -1
        ex = (cx - inner / 2 + fl(y)) if side < 0 else (cx + inner / 2 + fr(y))
        rr = r.uniform(8, 13)
        shape = blob(0, 0, rr, 6, r, 0.3, 1.2, 0.9)
        b += poly([(ex - side * 4 + px, y + py) for px, py in shape], fill="#3A3430", stroke="#1A1512", sw=2.5,
                  extra='fill-opacity="0.55" stroke-opacity="0.8"')
    b += pline(left, "url(#edge)", 3)
    b += pline(right, "url(#edge)", 3)
    write("world/" + name, W, H, b, defs, meaning)


def floor_lines():
    W, H = 400, 36
    defs = lin_grad("gl", [("0%", "#FFFFFF", 0), ("50%", "#FFFFFF", 0.7), ("100%", "#FFFFFF", 0)])
    b = rect(0, 4, W, 28, 14, fill="url(#gl)")
    b += rect(6, 12, W - 12, 12, 6, fill="#FFFFFF", stroke="#B8B2A9")
    b += rect(24, 14, W - 48, 4, 2, fill="#FFFFFF")
    write("world/badak_line_jjin_3_w", W, H, b, defs, "shaft floor line, bright flash state (neutral, may be tinted)")
    b = rect(6, 12, W - 12, 12, 6, fill="#CFCAC2", stroke="#8E887F")
    b += rect(24, 14, W - 48, 3, 1.5, fill="#E6E2DC")
    write("world/badak_line_jjin_2_w", W, H, b, "", "shaft floor line, dim state; alternates with _3_w on each blow")


def block():
    W, H = 220, 120
    r = rng(77)
    top = "#F4F2EE"
    front = "#DEDAD3"
    o = "#9C958A"
    b = path("M8,30 L24,12 L196,12 L212,30 Z", fill=top, stroke=o)
    b += path("M8,30 L212,30 L206,108 Q110,118 14,108 Z", fill=front, stroke=o)
    b += path("M160,30 L212,30 L206,108 Q184,112 164,113 Z", fill=dk(front, 0.9))
    for _ in range(7):
        x, y, rr = r.uniform(30, 190), r.uniform(50, 96), r.uniform(4, 9)
        b += pebble(r, rr)(x, y)
    b += line(40, 22, 180, 22, "#FFFFFF", 2, 'stroke-opacity="0.8"')
    write("world/block", W, H, b, "", "the block under the pickaxe (neutral, tinted); floor surface is its top face y~12-30")


def ulluk():
    # layer 1: roots
    W, H = 180, 120
    c, o = "#8A5A32", "#5C3A1E"
    b = ""
    for d, sw in (("M10,10 Q40,30 60,28 Q90,24 100,50 Q108,76 140,84", 9),
                  ("M60,28 Q56,60 34,78 Q24,90 26,110", 6), ("M100,50 Q128,44 150,20", 5),
                  ("M140,84 Q158,90 170,112", 4), ("M34,78 Q50,92 64,94", 3), ("M120,80 Q124,100 112,114", 3)):
        b += path(d, stroke=o, sw=sw + 6)
        b += path(d, stroke=c, sw=sw)
    b += path("M10,10 Q40,30 60,28 Q90,24 100,50", stroke=lt(c, 0.35), sw=2)
    write("world/ulluk_1_1", W, H, b, "", "layer 1 decoration: tangled roots")
    # layer 1: bones (and a small alien skull)
    W, H = 170, 110
    c, o = "#F1E6CE", "#A8987A"

    def bone(x1, y1, x2, y2):
        s = line(x1, y1, x2, y2, o, 15) + line(x1, y1, x2, y2, c, 9)
        for x, y in ((x1, y1), (x2, y2)):
            a = math.atan2(y2 - y1, x2 - x1) + math.pi / 2
            for k in (-1, 1):
                s += circ(x + k * 6 * math.cos(a), y + k * 6 * math.sin(a), 7, fill=c, stroke=o, sw=3)
        return s
    b = bone(18, 84, 104, 60) + bone(30, 40, 96, 96)
    b += path("M112,40 Q112,12 138,12 Q164,12 164,40 Q164,56 152,60 L152,72 L124,72 L124,60 Q112,56 112,40 Z",
              fill=c, stroke=o)
    b += path("M150,16 Q164,20 164,40 Q164,56 152,60 L152,72 L142,72 Q156,50 150,16 Z", fill=dk(c, 0.88))
    b += ell(128, 40, 7, 9, fill="#5A4636")
    b += ell(149, 40, 7, 9, fill="#5A4636")
    for x in (130, 138, 146):
        b += line(x, 64, x, 72, o, 2)
    write("world/ulluk_2_1", W, H, b, "", "layer 1 decoration: crossed bones and a small skull")
    # layer 2: ammonite fossil
    W, H = 130, 120
    c, o = "#D8C3A0", "#8D7552"
    b = ell(66, 62, 56, 52, fill=c, stroke=o)
    b += path("M66,62 " + " ".join("L%s,%s" % (f2(66 + (2 + t * 1.2) * math.cos(t * 0.5)),
                                               f2(62 + (2 + t * 1.1) * math.sin(t * 0.5))) for t in range(1, 38)),
              stroke=o, sw=3)
    for k in range(14):
        a = k * 2 * math.pi / 14
        b += line(66 + 30 * math.cos(a), 62 + 28 * math.sin(a), 66 + 52 * math.cos(a), 62 + 48 * math.sin(a), o, 2)
    b += path("M30,30 A50,46 0 0,1 96,20", stroke=lt(c, 0.5), sw=3)
    write("world/ulluk_1_2", W, H, b, "", "layer 2 decoration: ammonite fossil")
    # layer 2: fish skeleton fossil in a slab
    W, H = 190, 100
    slab, so = "#C9B48F", "#8D7552"
    b = path("M8,40 Q20,8 80,10 Q160,6 182,36 Q190,80 140,92 Q60,98 16,80 Z", fill=slab, stroke=so)
    bc = "#F4EAD2"
    b += line(40, 52, 140, 52, dk(slab, 0.55), 7) + line(40, 52, 140, 52, bc, 3)
    for i in range(8):
        x = 54 + i * 11
        hgt = 22 - abs(i - 3.5) * 3
        b += path("M%s,52 Q%s,%s %s,%s" % (x, x + 6, f2(52 - hgt), x + 2, f2(52 - hgt - 4)), stroke=bc, sw=3)
        b += path("M%s,52 Q%s,%s %s,%s" % (x, x + 6, f2(52 + hgt), x + 2, f2(52 + hgt + 4)), stroke=bc, sw=3)
    b += path("M140,52 L162,34 L158,52 L162,70 Z", fill=bc, stroke=dk(slab, 0.55), sw=2.5)
    b += path("M40,52 Q22,30 18,52 Q22,74 40,52 Z", fill=bc, stroke=dk(slab, 0.55), sw=2.5)
    b += circ(26, 49, 3, fill=dk(slab, 0.5))
    write("world/ulluk_2_2", W, H, b, "", "layer 2 decoration: fossil fish in a clay slab")
    # layer 3: geode
    W, H = 140, 120
    sh, so = "#8C8C94", "#55555C"
    b = path("M12,70 Q10,18 70,12 Q130,16 128,70 Q124,110 70,112 Q16,110 12,70 Z", fill=sh, stroke=so)
    b += path("M28,70 Q28,32 70,28 Q112,32 112,70 Q110,98 70,98 Q30,98 28,70 Z", fill="#5B3C8E", stroke="#3A2560")
    r = rng(33)
    for i in range(9):
        a = i * 2 * math.pi / 9
        x, y = 70 + 26 * math.cos(a), 64 + 22 * math.sin(a)
        tip = (70 + 6 * math.cos(a), 64 + 5 * math.sin(a))
        b += poly([(x - 7 * math.sin(a), y + 7 * math.cos(a)), tip, (x + 7 * math.sin(a), y - 7 * math.cos(a))],
                  fill="#B58CF0", stroke="#6B45A8", sw=2)
    b += circ(70, 64, 4, fill="#EBDDFF")
    write("world/ulluk_1_3", W, H, b, "", "layer 3 decoration: split geode with purple crystals")
    # layer 3: ancient bronze relic ring
    W, H = 130, 130
    c, o = "#C7893A", "#7A4F1C"
    b = circ(65, 65, 52, fill=c, stroke=o)
    b += circ(65, 65, 30, fill="#4A4A52", stroke=o)
    b += path("M28,40 A44,44 0 0,1 90,22", stroke=lt(c, 0.45), sw=4)
    for k in range(8):
        a = k * math.pi / 4
        b += circ(65 + 41 * math.cos(a), 65 + 41 * math.sin(a), 4, fill=dk(c, 0.7))
    b += circ(65, 65, 12, fill="#6FE3D6", stroke="#2C8C84")
    b += ell(65, 65, 22, 6, extra='stroke="#2C8C84" stroke-width="3" fill-opacity="0"')
    write("world/ulluk_2_3", W, H, b, "", "layer 3 decoration: ancient bronze relic ring with a ringed-planet stone")
    # layer 4: ice crystal cluster
    W, H = 150, 130
    c, o = "#A8EAFF", "#3F8DB8"
    b = ""
    for x, hgt, wd, ang in ((40, 80, 22, -22), (75, 112, 28, 0), (108, 86, 22, 18), (58, 54, 16, -8), (96, 56, 16, 10)):
        t = "rotate(%s %s 124)" % (ang, x)
        shape = [(x - wd / 2, 124), (x - wd / 2, 124 - hgt + wd * 0.6), (x, 124 - hgt), (x + wd / 2, 124 - hgt + wd * 0.6),
                 (x + wd / 2, 124)]
        s = poly(shape, fill=c, stroke=o)
        s += poly([(x, 124 - hgt), (x + wd / 2, 124 - hgt + wd * 0.6), (x + wd / 2, 124), (x + 2, 124)], fill=dk(c, 0.86))
        s += line(x - wd / 4, 124 - hgt + wd, x - wd / 4, 118, "#FFFFFF", 2.5, 'stroke-opacity="0.8"')
        b += g(s, t)
    write("world/ulluk_1_4", W, H, b, "", "layer 4 decoration: cluster of ice crystals (base at bottom)")
    # layer 4: fish frozen in an ice block
    W, H = 150, 120
    b = rect(10, 10, 130, 100, 14, fill="#CFF2FF", stroke="#5AA8CF", extra='fill-opacity="0.9"')
    b += poly([(100, 10), (140, 10), (140, 60)], fill="#E8FAFF", extra='fill-opacity="0.8"')
    fc, fo = "#FF9A5A", "#B85A26"
    b += path("M36,60 Q60,34 96,52 Q104,58 96,66 Q60,86 36,60 Z", fill=fc, stroke=fo)
    b += path("M96,60 L120,44 L116,60 L120,76 Z", fill=fc, stroke=fo)
    b += circ(50, 57, 4, fill="#3B2A1E")
    b += line(20, 30, 40, 20, "#FFFFFF", 3) + line(24, 92, 60, 98, "#FFFFFF", 3, 'stroke-opacity="0.7"')
    b += circ(112, 90, 4, fill="#FFFFFF", stroke="#8FD0EA", sw=1.5) + circ(122, 82, 2.5, fill="#FFFFFF")
    write("world/ulluk_2_4", W, H, b, "", "layer 4 decoration: fish frozen in an ice block")
    # layer 5: gold ore vein
    W, H = 200, 110
    c, o = "#FFC83D", "#B07A12"
    vein = "M6,80 Q40,60 70,66 Q100,72 124,46 Q150,22 194,28 L194,40 Q156,38 134,60 Q104,90 70,82 Q40,76 6,94 Z"
    b = path(vein, fill=c, stroke=o)
    b += path("M6,80 Q40,60 70,66 Q100,72 124,46 Q150,22 194,28", stroke=lt(c, 0.5), sw=3)
    r = rng(55)
    for x, y, rr in ((40, 74, 11), (96, 70, 13), (150, 40, 10), (70, 40, 7), (176, 64, 8), (120, 92, 6)):
        pb = blob(x, y, rr, 6, r, 0.3)
        b += poly(pb, fill=c, stroke=o)
        b += poly([(x + (px - x) * 0.5 - rr * 0.2, y + (py - y) * 0.5 - rr * 0.25) for px, py in pb], fill="#FFF0B0")
    for x, y in ((60, 62), (110, 56), (164, 30)):
        b += poly(star_pts(x, y, 7, 2, 4, -90), fill="#FFFFFF")
    write("world/ulluk_1_5", W, H, b, "", "layer 5 decoration: gold ore vein with nuggets")
    # layer 5: gem cluster
    W, H = 150, 120
    b = ""
    for x, y, s, c in ((44, 78, 26, "#E8345A"), (96, 70, 30, "#3FD68A"), (70, 44, 22, "#4FA8FF"), (118, 96, 16, "#E8345A")):
        o = dk(c, 0.55)
        gem = [(x - s, y), (x - s * 0.5, y - s * 0.8), (x + s * 0.5, y - s * 0.8), (x + s, y), (x, y + s)]
        b += poly(gem, fill=c, stroke=o)
        b += poly([(x - s * 0.5, y - s * 0.8), (x, y), (x - s, y)], fill=lt(c, 0.35))
        b += poly([(x + s, y), (x, y + s), (x, y)], fill=dk(c, 0.8))
        b += line(x - s * 0.3, y - s * 0.6, x + s * 0.1, y - s * 0.6, "#FFFFFF", 2.5)
    write("world/ulluk_2_5", W, H, b, "", "layer 5 decoration: cluster of ruby, emerald and sapphire")


def build():
    ground_layers()
    shaft("grrrr_total_muni", 280, 196, "narrow shaft walls and back wall; 800 period plus a 48-unit band that the next tile cross-fades over")
    shaft("grrrr_total_wide_muni", 420, 330, "wide shaft walls and back wall; 800 period plus a 48-unit band that the next tile cross-fades over")
    floor_lines()
    block()
    ulluk()
