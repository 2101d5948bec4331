#!/usr/bin/env python3
"""Draws the game's stand-in pixel art from the content's resource table: one sprite sheet per
actor type (a row per animation, a column per frame, each cell the animation's size), a tile
sheet for the terrain, a backdrop for each group of scenes, and the index the renderer reads
(assets/art/art.json).

Every actor type and every animation name in assets/data/resources.json gets an image, so a
type added to the content later is drawn once this runs again. Figures and things are drawn by
what their names say, pickups by what they give (art/figures.py); the looks of the menus, the
HUD and the pictures by LOOKS (art/looks.py), one table of what each look shows on the screen
that uses it (a switch on or off, an item to buy, a locked mission, a tab's icon, …), never by
writing the look's own name on it, from the pieces in art/panels.py and art/pictures.py. Types neither knows get a
generic look that still tells them apart: a bevelled body in the content's colour with a
pattern chosen by the type's collision group and a mark chosen by its id. The terrain tiles
and the backdrops are drawn in art/backdrops.py; this script writes the sheets and the index.

The random source has a fixed seed: running the script again writes the same files. PNG is
written by art/pixels.py, standard library only.

    python3 tools/make_art.py [assets folder]
"""

import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

from art.backdrops import TILE, backdrop, mission_group, tile_sheet  # noqa: E402
from art.looks import draw  # noqa: E402
from art.pixels import Canvas, png_bytes  # noqa: E402


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    resources = json.load(open(os.path.join(assets, "data", "resources.json")))
    out = os.path.join(assets, "art")
    os.makedirs(os.path.join(out, "actors"), exist_ok=True)
    rng = random.Random(2525)
    index = {"types": {}, "tiles": {}, "backdrops": {}}
    written = set()
    for t in resources["types"]:
        cells, rows_w, y = [], 0, 0
        anims = {}
        for a in t["animations"]:
            frames = max(1, min(16, int(a.get("frames", 1))))
            row = [draw(t, a, f, rng) for f in range(frames)]
            w, h = row[0].w, row[0].h
            anims[a["name"]] = {"x": 0, "y": y, "w": w, "h": h, "frames": frames}
            cells.append((row, y))
            rows_w = max(rows_w, w * frames)
            y += h
        sheet = Canvas(max(1, rows_w), max(1, y))
        for row, oy in cells:
            for i, img in enumerate(row):
                sheet.blit(img, i * img.w, oy)
        rel = "actors/%d.png" % t["id"]
        with open(os.path.join(out, rel), "wb") as f:
            f.write(png_bytes(sheet.w, sheet.h, sheet.px))
        written.add(rel)
        index["types"][str(t["id"])] = {"file": rel, "animations": anims}
    # Sheets of types the content no longer has.
    for name in os.listdir(os.path.join(out, "actors")):
        if "actors/" + name not in written:
            os.remove(os.path.join(out, "actors", name))

    tiles = tile_sheet()
    with open(os.path.join(out, "tiles.png"), "wb") as f:
        f.write(png_bytes(tiles.w, tiles.h, tiles.px))
    index["tiles"] = {"file": "tiles.png", "size": TILE, "kinds": 3}

    groups = {}
    data = os.path.join(assets, "data")
    for fname in sorted(os.listdir(data)):
        if fname.startswith("scene-") and fname.endswith(".json"):
            scene = json.load(open(os.path.join(data, fname)))
            groups[str(scene.get("id", fname[6:-5]))] = mission_group(str(scene.get("name", "")))
    for g in sorted(set(groups.values())):
        img = backdrop(g, random.Random(100 + g))
        rel = "backdrop-%d.png" % g
        with open(os.path.join(out, rel), "wb") as f:
            f.write(png_bytes(img.w, img.h, img.px))
    index["backdrops"] = {sid: "backdrop-%d.png" % g for sid, g in sorted(groups.items(), key=lambda kv: int(kv[0]))}

    with open(os.path.join(out, "art.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
