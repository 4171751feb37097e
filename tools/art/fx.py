from common import *

CRACK_DARK = "#2A2230"
CRACK_EDGE = "#FFFFFF"


def crack_tree(seed):
    """Branches of the growing crack: (start stage, points from the pickaxe point)."""
    r = rng(seed)
    ox, oy = 120, 14
    branches = []

    def grow(x, y, ang, nseg, seglen, stage, depth):
        p = [(x, y)]
        for _ in range(nseg):
            ang += r.uniform(-0.45, 0.45)
            # keep cracks inside the ground (below the floor line)
            if math.sin(ang) < 0.05:
                ang += 0.3 if math.cos(ang) > 0 else -0.3
            x += seglen * math.cos(ang)
            y += seglen * math.sin(ang) * 0.8
            p.append((x, y))
        branches.append((stage, p))
        if depth < 2:
            for k in (2, 4):
                if k < len(p) - 1:
                    sub_ang = ang + r.choice([-0.8, 0.8])
                    grow(p[k][0], p[k][1], sub_ang, max(2, nseg - 3), seglen * 0.75, stage + 1, depth + 1)

    for deg, stage in ((100, 1), (62, 1), (138, 2), (22, 3), (160, 3)):
        grow(ox, oy, math.radians(deg), 6, 15, stage, 0)
    return branches


def draw_crack(points, visible, w0=4.2):
    b_white, b_dark = "", ""
    for i in range(min(visible, len(points) - 1)):
        (x1, y1), (x2, y2) = points[i], points[i + 1]
        wd = max(1.6, w0 - i * 0.45)
        b_white += line(x1, y1, x2, y2, CRACK_EDGE, wd + 3.2)
        b_dark += line(x1, y1, x2, y2, CRACK_DARK, wd)
    return b_white, b_dark


def ground_gums():
    W, H = 240, 150
    tree = crack_tree(4242)
    for s in range(1, 5):
        whites, darks = "", ""
        for start, p in tree:
            if s < start:
                continue
            vis = (s - start + 1) * 2 + (1 if start == 1 else 0)
            w, d = draw_crack(p, vis)
            whites += w
            darks += d
        pit = star_pts(120, 14, 6 + s * 2, 3 + s, 6, -90)
        body = whites + poly(pit, fill=CRACK_DARK, stroke=CRACK_EDGE, sw=3) + darks
        write("fx/ground_gum_%d" % s, W, H, body, "",
              "crack stage %d under the pickaxe; the pickaxe point is at (120,14)" % s)
    write("fx/none_ui", 4, 4, "", "", "empty picture (no crack)")


def gum_bigs():
    names = ["gum_big"] + ["gum_big_%d" % k for k in range(1, 7)]
    for k, name in enumerate(names):
        W, H = 180 + 40 * k, 130 + 26 * k
        cx, cy = W / 2, H * 0.36
        R = W * 0.34
        r = rng(900 + k)
        n = 11 + k
        outer = []
        for i in range(n * 2):
            a = -math.pi / 2 + i * math.pi / n
            up = 0.4 if math.sin(a) < -0.3 else 1.0
            rr = (R * r.uniform(0.75, 1.0) if i % 2 == 0 else R * r.uniform(0.34, 0.44)) * up
            outer.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.78))
        inner = [(cx + (x - cx) * 0.5, cy + (y - cy) * 0.5) for x, y in outer]
        # crack lines running on from the star's tips
        whites, darks = "", ""
        for i in range(0, n * 2, 2):
            x, y = outer[i]
            a = math.atan2(y - cy, x - cx)
            if math.sin(a) < -0.3:
                continue
            p = [(x, y)]
            for _ in range(3):
                a += r.uniform(-0.4, 0.4)
                L = R * r.uniform(0.12, 0.2)
                p.append((p[-1][0] + L * math.cos(a), p[-1][1] + L * math.sin(a) * 0.8))
            p = [(min(W - 4, max(4, px)), min(H - 4, max(4, py))) for px, py in p]
            w, d = draw_crack(p, 3, 3.2)
            whites += w
            darks += d
        body = whites + poly(outer, fill=CRACK_DARK, stroke=CRACK_EDGE, sw=3.5) + darks
        body += poly(inner, fill="#17121D")
        for _ in range(5 + k):
            a = r.uniform(0, math.pi * 2)
            d = r.uniform(0.1, 0.3) * R
            px, py = cx + d * math.cos(a), cy + d * math.sin(a) * 0.6
            body += poly(blob(px, py, r.uniform(2.5, 4.5 + k * 0.4), 5, r, 0.3), fill="#6B5F75", stroke="#3D3447",
                         sw=1.5)
        write("fx/" + name, W, H, body, "",
              "one-blow break burst, size %d of 7; centre at (%s,%s)" % (k + 1, f2(cx), f2(cy)))


LAYER_CHIP = [("#CA9246", "soil"), ("#80531A", "clay"), ("#767676", "rock"), ("#C9E8FA", "ice"), ("#1B2A4F", "ore")]


def debris():
    for L, (c, nm) in enumerate(LAYER_CHIP, start=1):
        r = rng(70 + L)
        for i in range(1, 4):
            s = 14 + i * 4
            W = H = int(s * 2.8 + 8)
            cx = cy = W / 2
            p = blob(cx, cy, s, 5 + i % 2, r, 0.35, 1.0, 0.85)
            o = dk(c, 0.55) if nm != "ice" else "#5AA0C8"
            b = poly(p, fill=c, stroke=o)
            b += poly([p[0], p[1], (cx, cy)], fill=dk(c, 0.8) if nm != "ore" else lt(c, 0.15))
            b += poly([p[3], p[4], (cx, cy)], fill=lt(c, 0.3))
            if nm == "ore":
                b += poly(star_pts(cx + 3, cy - 2, 5, 1.6, 4, -90), fill="#FFC83D")
            if nm == "ice":
                b += line(cx - s * 0.4, cy - s * 0.2, cx, cy - s * 0.5, "#FFFFFF", 2.5)
            write("fx/debris_%d_%d" % (L, i), W, H, b, "", "layer %d (%s) rock chip %d" % (L, nm, i))


def dust():
    W, H = 100, 64
    c = "#E9D8BE"
    b = ""
    for x, y, rr in ((30, 40, 20), (52, 30, 24), (74, 40, 19), (50, 46, 18)):
        b += circ(x, y, rr, fill=c, stroke=dk(c, 0.8), sw=3, extra='fill-opacity="0.75"')
    b += circ(46, 24, 8, fill="#FFFFFF", extra='fill-opacity="0.5"')
    write("fx/dust", W, H, b, "", "dust puff (drifts from the shaft; tinted or faded by the scene)")


def hit():
    W = H = 120
    defs = rad_grad("hg", [("0%", "#FFFFFF", 1), ("45%", "#FFF2B0", 0.8), ("100%", "#FFD86B", 0)])
    b = circ(60, 60, 56, fill="url(#hg)")
    b += poly(star_pts(60, 60, 52, 14, 8, -90), fill="#FFF6C8", stroke="#FFD86B", sw=3)
    b += poly(star_pts(60, 60, 30, 10, 8, -67.5), fill="#FFFFFF")
    write("fx/hit_spark", W, H, b, defs, "pickaxe hit spark (hit_1 effect), centre (60,60)")


def bisuk_fragments():
    st = "#77708A"
    for i in range(1, 4):
        r = rng(300 + i)
        s = 16 + i * 5
        W = H = int(s * 2.8 + 10)
        cx = cy = W / 2
        p = blob(cx, cy, s, 5, r, 0.3)
        b = poly(p, fill=st, stroke=dk(st, 0.55))
        b += poly([p[0], p[1], (cx, cy)], fill=dk(st, 0.82))
        b += poly([p[2], p[3], (cx, cy)], fill=lt(st, 0.18))
        if i == 2:
            b += circ(cx, cy, 5, fill="none", stroke="#4A4558", sw=2.5)
        if i == 3:
            b += line(cx - 6, cy, cx + 6, cy, "#4A4558", 3) + line(cx, cy - 6, cx, cy + 6, "#4A4558", 3)
        write("fx/bisuk_pa_%d" % i, W, H, b, "", "buried tombstone fragment %d (pa_bisuk_pref)" % i)


def bolt(x0, y0, x1, y1, r, segs, spread):
    p = [(x0, y0)]
    for i in range(1, segs):
        t = i / float(segs)
        p.append((x0 + (x1 - x0) * t + r.uniform(-spread, spread), y0 + (y1 - y0) * t + r.uniform(-8, 8)))
    p.append((x1, y1))
    return p


def draw_bolt(p, scale=1.0):
    return (pline(p, "#7FCBFF", 26 * scale, 'stroke-opacity="0.3"') + pline(p, "#BFE8FF", 11 * scale) +
            pline(p, "#FFFFFF", 4.5 * scale))


def lightning():
    for name, W, n in (("thun", 220, 1), ("thun_big", 380, 3)):
        H = 760
        r = rng(len(name) * 11)
        defs = rad_grad("fl", [("0%", "#FFFFFF", 0.95), ("40%", "#BFE8FF", 0.6), ("100%", "#7FCBFF", 0)])
        b = ell(W / 2, H - 40, W * 0.48, 46, fill="url(#fl)")
        xs = [W / 2] if n == 1 else [W * 0.25, W * 0.5, W * 0.75]
        for x in xs:
            p = bolt(x + r.uniform(-20, 20), 0, W / 2 + (x - W / 2) * 0.3, H - 40, r, 14, W * 0.12 / n ** 0.3)
            b += draw_bolt(p, 1.0 if x == W / 2 else 0.75)
            for k in (4, 8):
                q = bolt(p[k][0], p[k][1], p[k][0] + r.choice([-1, 1]) * r.uniform(30, 60), p[k][1] + r.uniform(70, 120),
                         r, 4, 10)
                q = [(min(W - 10, max(10, qx)), qy) for qx, qy in q]
                b += draw_bolt(q, 0.5)
        b += ell(W / 2, H - 40, W * 0.2, 14, fill="#FFFFFF", extra='fill-opacity="0.9"')
        write("fx/" + name, W, H, b, defs,
              "lightning strike picture (%s shaft), falls from the top, hits the floor at (%s,%s)"
              % ("narrow" if n == 1 else "wide", f2(W / 2), H - 40))


def rest_sign():
    write("fx/rest_z", 40, 40, zee(5, 5, 30, sw=4), "", "a Z rising over the miner while he rests (three of them, growing)")


def build():
    rest_sign()
    ground_gums()
    gum_bigs()
    debris()
    dust()
    hit()
    bisuk_fragments()
    lightning()


def stele_outline(stage):
    """Silhouette of the buried tombstone; later crack stages lose chunks."""
    p = [(34, 286), (34, 96), (50, 50), (86, 22), (120, 14), (154, 22), (190, 50), (206, 96), (206, 286)]
    if stage >= 4:
        p = p[:5] + [(140, 18), (150, 40), (168, 40), (176, 42), (190, 50)] + p[6:]
    if stage >= 5:
        p = [(34, 286), (34, 230), (52, 222), (48, 200), (34, 196)] + p[1:]
    return p


CRACKS_TOMB = [
    [(120, 14), (116, 40), (124, 62), (118, 84)],
    [(206, 130), (184, 138), (176, 160), (150, 170)],
    [(34, 150), (58, 158), (64, 184), (90, 196), (96, 220)],
    [(118, 84), (100, 110), (104, 140), (86, 160)],
    [(150, 170), (140, 200), (150, 232), (138, 262), (144, 286)],
    [(118, 84), (146, 100), (150, 124)],
    [(96, 220), (120, 236), (124, 262)],
    [(34, 250), (60, 256), (72, 286)],
]


def bisuk_buried():
    W, H = 240, 300
    st, o = "#77708A", "#3E3A4C"
    carve = "#4A4558"
    glow = "#7FF0E0"
    per_stage = {1: 0, 2: 2, 3: 4, 4: 6, 5: 8}
    for s in range(1, 6):
        sil = stele_outline(s)
        b = ell(120, 288, 112, 10, fill="#000000", extra='fill-opacity="0.25"')
        b += rect(18, 262, 204, 30, 8, fill=dk(st, 0.85), stroke=o)
        b += poly(sil, fill=st)
        top = [(160, 26)] if s < 4 else [(168, 42), (176, 42)]
        b += poly(top + [(190, 50), (206, 96), (206, 262), (176, 262), (176, 96), (166, 56)], fill=dk(st, 0.86))
        b += poly(sil, stroke=o)
        # carved border and ringed-planet emblem
        b += path("M52,262 L52,102 L66,66 L96,42 L120,36 L144,42 L174,66 L188,102 L188,262", stroke=carve, sw=3)
        b += circ(120, 84, 20, fill=carve)
        b += ell(120, 84, 36, 9, fill="none", stroke=carve, sw=3.5)
        b += circ(114, 78, 5, fill=lt(st, 0.3))
        b += glyph_rows_small(66, 126, 108, 5, carve, lt(st, 0.35), 91)
        if s == 5:
            b += circ(120, 84, 12, fill=glow, extra='fill-opacity="0.8"')
        cw, cd = "", ""
        for c in CRACKS_TOMB[:per_stage[s]]:
            w, d = draw_crack(c, len(c), 4.0)
            cw += w
            cd += d
        b += cw + cd
        if s >= 4:
            b += poly([(150, 40), (168, 40), (160, 52)], fill=CRACK_DARK)
        write("world/bisuk_m_%d" % s, W, H, b, "",
              "buried tombstone, crack stage %d of 5 (the tombstone picture itself)" % s)


def glyph_rows_small(x0, y0, w, rows, carve, hi, seed):
    r = rng(seed)
    b = ""
    for row in range(rows):
        y = y0 + row * 26
        x = x0
        while x < x0 + w - 10:
            k = r.randint(0, 5)
            s = 10
            if k == 0:
                b += circ(x + 5, y, 4.5, fill="none", stroke=carve, sw=2.5)
            elif k == 1:
                b += line(x + 5, y - 6, x + 5, y + 6, carve, 3) + line(x, y - 2, x + 10, y - 2, carve, 2.5)
            elif k == 2:
                b += poly([(x, y + 5), (x + 5, y - 6), (x + 10, y + 5)], fill="none", stroke=carve, sw=2.5)
            elif k == 3:
                b += path("M%s,%s Q%s,%s %s,%s" % (x, y - 6, x + 12, y, x, y + 6), stroke=carve, sw=2.5)
            elif k == 4:
                b += rect(x + 1, y - 5, 8, 10, 2, fill="none", stroke=carve, sw=2.5)
            else:
                b += circ(x + 5, y - 3, 2, fill=carve) + circ(x + 5, y + 4, 2, fill=carve)
            x += s + 6
        b += line(x0, y + 11, x0 + w - 4, y + 11, hi, 1.2, 'stroke-opacity="0.4"')
    return b


_old_build = build


def build():
    _old_build()
    bisuk_buried()
