"""Small helpers shared by the character and pickaxe generators.

Everything here writes plain SVG that SDL_image's rasteriser understands:
paths, basic shapes, transforms and userSpaceOnUse gradients only.
"""

OUTLINE_W = 3.0


def _rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def darken(hexcol, f):
    r, g, b = _rgb(hexcol)
    return _hex((r * f, g * f, b * f))


def lighten(hexcol, f):
    r, g, b = _rgb(hexcol)
    return _hex((r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f))


def mix(a, b, t):
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return _hex((ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t))


def shade(col):
    """The one darker tone used for volume."""
    return darken(col, 0.80)


def line_col(col):
    """Outline: a darker version of the fill, never black."""
    return darken(col, 0.55)


class Ctx:
    """Holds the outline width so portraits can draw faces scaled up
    while keeping a 3-unit line on the final picture."""

    def __init__(self, sw=OUTLINE_W):
        self.sw = sw


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.replace("_", "-"), v))
    return " ".join(out)


def path(d, fill="none", stroke=None, sw=None, op=None, extra=""):
    a = _attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw,
               stroke_linejoin="round" if stroke else None,
               stroke_linecap="round" if stroke else None, opacity=op)
    return "<path %s %s/>" % (a, extra)


def shape(c, d, fill, sw=None, outline=None):
    """Flat shape with its dark outline."""
    return path(d, fill, outline or line_col(fill), sw if sw is not None else c.sw)


def vol(c, d, fill, cx, cy, k=0.86, off=(-1.5, -2.0), outline=None, sd=None):
    """Shape with one darker tone: shade below, lit copy shrunk towards the
    upper left on top, outline last. Works for convex-ish shapes."""
    sd = sd or shade(fill)
    tx, ty = cx + off[0], cy + off[1]
    lit = '<path d="%s" fill="%s" transform="translate(%.2f %.2f) scale(%.3f) translate(%.2f %.2f)"/>' % (
        d, fill, tx, ty, k, -cx, -cy)
    return (path(d, sd) + lit +
            path(d, "none", outline or line_col(fill), c.sw))


def stroke(d, col, w, op=None):
    return path(d, "none", col, w, op)


def ellipse_d(cx, cy, rx, ry):
    return "M%.2f %.2f A%.2f %.2f 0 1 0 %.2f %.2f A%.2f %.2f 0 1 0 %.2f %.2f Z" % (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%.2f %.2f H%.2f A%.2f %.2f 0 0 1 %.2f %.2f V%.2f A%.2f %.2f 0 0 1 %.2f %.2f "
            "H%.2f A%.2f %.2f 0 0 1 %.2f %.2f V%.2f A%.2f %.2f 0 0 1 %.2f %.2f Z") % (
        x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
        x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)


_grad_id = [0]


def radial_glow(cx, cy, r, col, op=0.8, gid=None):
    """A soft glow: a radial gradient from col to transparent."""
    _grad_id[0] += 1
    gid = gid or "g%d" % _grad_id[0]
    return ('<defs><radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%.2f" cy="%.2f" r="%.2f" fx="%.2f" fy="%.2f">'
            '<stop offset="0" stop-color="%s" stop-opacity="%.2f"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="%.2f"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="url(#%s)"/>') % (
        gid, cx, cy, r, cx, cy, col, op, col, op * 0.35, col, cx, cy, r, gid)


def linear(gid, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%.2f" stop-color="%s"/>' % (o, c) for o, c in stops)
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f">%s'
            '</linearGradient></defs>') % (gid, x1, y1, x2, y2, s)


def svg_doc(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def group(body, transform=None, op=None):
    a = _attrs(transform=transform, opacity=op)
    return "<g %s>%s</g>" % (a, body)
