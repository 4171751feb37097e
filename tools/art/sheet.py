"""Helpers for the generator scripts that write their SVGs beside themselves
(assets/art/*/make_*.py): the file's frame, the usual gradients, the outline.

A script puts tools/art on its path and imports what it needs:
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))
"""
import os

# The 3-unit outline with rounded joins that every sprite uses.
STROKE = 'stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, defs="", close="\n"):
    """A whole SVG file. body is one string or a list of lines; close goes
    between the body and the closing tag."""
    if not isinstance(body, str):
        body = "\n".join(body)
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s%s</svg>\n'
            % (w, h, w, h, d, body, close))


def vgrad(gid, top, bottom):
    """Top-to-bottom gradient in percentages (what SDL_image draws)."""
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient>'
            % (gid, top, bottom))


def rgrad(gid, inner, outer, op_in=1, op_out=1):
    """Centred radial gradient, each end with its own opacity."""
    return ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
            '<stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="%s"/></radialGradient>'
            % (gid, inner, op_in, outer, op_out))


def writer(folder):
    """write(name, text) that saves name.svg into folder."""
    def write(name, text):
        with open(os.path.join(folder, name + ".svg"), "w") as out:
            out.write(text)
    return write
