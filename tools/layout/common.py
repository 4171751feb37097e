"""Shared pieces of the layout scripts that write assets/scene/game/*.json."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = os.path.join(ROOT, "assets", "scene", "game")

# The popups' text colours.
CREAM = "#FFF4D6"
GOLD = "#FFD86B"
DARK = "#1A1426"


def spr(name, sprite, pos, size, **kw):
    n = {"name": name, "sprite": sprite, "pos": pos, "size": size}
    n.update(kw)
    return n


def write_scene(file_name, doc):
    """Writes doc as assets/scene/game/<file_name>, one-space indent, Korean kept as is."""
    with open(os.path.join(SCENE, file_name), "w") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")
