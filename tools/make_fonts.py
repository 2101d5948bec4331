#!/usr/bin/env python3
"""Draws the game's bitmap fonts: for every font in assets/data/resources.json and every image
set, a glyph sheet "font-<id>.png" and its description "font-<id>.fnt" (the AngelCode text
format) in assets/graphics/<image set>/, where the start-up preloads them.

The glyphs are one small pixel face, 5 × 7 with two rows of descenders, drawn white (the game
tints each text with its fill colour) inside a dark outline one glyph pixel wide all round, so
a light text reads on a white, grey or dark backdrop alike (the tint leaves the outline dark).
A font's glyph pixel is a square block of round(point size × image scale / 9) sheet pixels, so
an 8-point font at 3x is drawn in whole game pixels, and a glyph pixel of space above the
capitals sets the text below its top edge about as far as a TrueType face of that size would.
The glyphs are proportional, except the digits, which share one advance so right-aligned
counters and the clock hold still as they count.

A glyph's advance is its ink and one glyph pixel of gap. Its outline fills that gap on the
right and reaches one glyph pixel back into the previous glyph's gap on the left (a negative
xoffset), so the outline never covers a neighbour's ink and a text measures as wide as before.

The glyph grids are the game's pixel face (art/glyphs.py), which the art writes with too.
Running the script again writes the same files. PNG is written by art/pixels.py, standard
library only.

    python3 tools/make_fonts.py [assets folder]
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

from art.glyphs import BASE, CELL_H, GLYPH_W, GLYPHS, TOP  # noqa: E402
from art.pixels import png_bytes  # noqa: E402

# The image sets the start-up chooses from, by folder name and scale.
IMAGE_SETS = [("1x", 1.0), ("1.5x", 1.5), ("2x", 2.0), ("3x", 3.0), ("4x", 4.0)]

INK = (255, 255, 255, 255)
OUTLINE = (0, 0, 0, 255)
# The ring of glyph pixels around an ink pixel that the outline takes.
RING = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]


def block_size(point_size, scale):
    """Sheet pixels per glyph pixel; halves round up."""
    return max(1, int(point_size * scale / 9 + 0.5))


def draw_font(font, scale):
    k = block_size(font["pointSize"], scale)
    chars = sorted(GLYPHS, key=ord)
    cols = 16
    cell_w, cell_h = (GLYPH_W + 2) * k, (CELL_H + 2) * k  # the widest glyph with its outline
    rows = (len(chars) + cols - 1) // cols
    sheet_w, sheet_h = cols * cell_w, rows * cell_h
    px = bytearray(sheet_w * sheet_h * 4)

    def plot(x0, y0, colour):
        for y in range(y0, y0 + k):
            for x in range(x0, x0 + k):
                i = (y * sheet_w + x) * 4
                px[i:i + 4] = bytes(colour)

    lines = []
    for n, ch in enumerate(chars):
        w = len(GLYPHS[ch][0])
        gx, gy = (n % cols) * cell_w, (n // cols) * cell_h
        ink = {(x, y) for y, row in enumerate(GLYPHS[ch]) for x, c in enumerate(row) if c == "#"}
        edge = {(x + dx, y + dy) for x, y in ink for dx, dy in RING} - ink
        # The cell holds the glyph one glyph pixel in from its top left, the outline round it.
        for x, y in sorted(edge):
            plot(gx + (x + 1) * k, gy + (y + 1) * k, OUTLINE)
        for x, y in sorted(ink):
            plot(gx + (x + 1) * k, gy + (y + 1) * k, INK)
        if ink:
            lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15" %
                         (ord(ch), gx, gy, (w + 2) * k, (CELL_H + 2) * k, -k, (TOP - 1) * k, (w + 1) * k))
        else:
            lines.append("char id=%d x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15" %
                         (ord(ch), w * k))
    face = "Durvantex Pixel"
    head = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=0 aa=1 '
        'padding=0,0,0,0 spacing=0,0' % (face, CELL_H * k),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" %
        ((TOP + CELL_H + 1) * k, (TOP + BASE) * k, sheet_w, sheet_h),
        'page id=0 file="font-%d.png"' % font["id"],
        "chars count=%d" % len(chars),
    ]
    return "\n".join(head + lines) + "\n", png_bytes(sheet_w, sheet_h, px)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    resources = json.load(open(os.path.join(assets, "data", "resources.json")))
    for folder, scale in IMAGE_SETS:
        out = os.path.join(assets, "graphics", folder)
        os.makedirs(out, exist_ok=True)
        for font in resources["fonts"]:
            fnt, png = draw_font(font, scale)
            with open(os.path.join(out, "font-%d.fnt" % font["id"]), "w") as f:
                f.write(fnt)
            with open(os.path.join(out, "font-%d.png" % font["id"]), "wb") as f:
                f.write(png)


if __name__ == "__main__":
    main()
