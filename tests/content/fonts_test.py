#!/usr/bin/env python3
"""The bitmap fonts: the committed files in assets/graphics/ are exactly what
tools/make_fonts.py writes from the content's font table, so a font added to or changed in the
content cannot go without its glyphs; and every glyph of every committed sheet is ringed in
dark, so a white text keeps its edge on a light backdrop.

    python3 tests/content/fonts_test.py
"""

import array
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GRAPHICS = os.path.join(ROOT, "assets", "graphics")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from png_reader import read_png  # noqa: E402


class CommittedFontsTest(unittest.TestCase):
    def test_regenerating_the_fonts_gives_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            os.makedirs(os.path.join(out, "data"))
            shutil.copy(os.path.join(ROOT, "assets", "data", "resources.json"), os.path.join(out, "data"))
            subprocess.run([sys.executable, "-B", os.path.join(ROOT, "tools", "make_fonts.py"), out], check=True)
            written = sorted(os.listdir(os.path.join(out, "graphics")))
            self.assertEqual(written, sorted(os.listdir(GRAPHICS)), "other image sets than assets/graphics/ holds")
            for folder in written:
                files = sorted(os.listdir(os.path.join(out, "graphics", folder)))
                fonts = sorted(f for f in os.listdir(os.path.join(GRAPHICS, folder)) if f.startswith("font-"))
                self.assertEqual(files, fonts, folder)
                _, differ, errors = filecmp.cmpfiles(os.path.join(out, "graphics", folder),
                                                     os.path.join(GRAPHICS, folder), files, shallow=False)
                self.assertEqual(differ + errors, [],
                                 "assets/graphics/%s differs from the generator: run python3 tools/make_fonts.py "
                                 "and commit its output" % folder)


def glyphs_of(path):
    """The glyph rectangles of a description: {code point: {field: number}}."""
    out = {}
    for line in open(path):
        if line.startswith("char "):
            fields = dict(f.split("=") for f in line.split()[1:])
            out[int(fields["id"])] = {k: int(v) for k, v in fields.items() if k != "id"}
    return out


# A sheet pixel's bytes are red, green, blue, alpha: as numbers in the machine's byte order.
INK, OUTLINE, CLEAR = (array.array("I", c)[0] for c in (b"\xff\xff\xff\xff", b"\x00\x00\x00\xff", bytes(4)))
FULL = bytes(255) + b"\x01"  # as a translation: a byte of 255 gives 1, any other 0


def row_mask(channel):
    """1 where the channel's byte is 255, one byte a pixel, as a number: whole rows are
    compared and shifted at once (a pixel's neighbour is 8 bits away)."""
    return int.from_bytes(channel.translate(FULL), "big")


class OutlinedGlyphsTest(unittest.TestCase):
    def test_every_ink_pixel_of_every_sheet_is_ringed_by_ink_or_the_dark_outline(self):
        for folder in sorted(os.listdir(GRAPHICS)):
            for name in sorted(f for f in os.listdir(os.path.join(GRAPHICS, folder)) if f.endswith(".fnt")):
                with self.subTest(folder=folder, font=name):
                    w, _, px = read_png(os.path.join(GRAPHICS, folder, name[:-4] + ".png"))
                    for cp, g in glyphs_of(os.path.join(GRAPHICS, folder, name)).items():
                        if not g["width"]:
                            continue
                        rows = [px[(y * w + g["x"]) * 4:(y * w + g["x"] + g["width"]) * 4]
                                for y in range(g["y"], g["y"] + g["height"])]
                        colours = set().union(*(array.array("I", r) for r in rows))
                        self.assertLessEqual(colours, {INK, OUTLINE, CLEAR},
                                             "%r: a colour that is neither ink, outline nor clear" % chr(cp))
                        # Of those three, ink alone has a full red and ink and outline a full alpha.
                        ink = [row_mask(r[0::4]) for r in rows]
                        edged = [row_mask(r[3::4]) for r in rows]
                        # A pixel counts as ringed where it and its eight neighbours are ink or
                        # outline; past the glyph's rectangle the game draws nothing.
                        wide = [m & (m << 8) & (m >> 8) for m in [0] + edged + [0]]
                        ringed = [wide[i] & wide[i + 1] & wide[i + 2] for i in range(len(edged))]
                        self.assertTrue(any(ink), "%r has no ink" % chr(cp))
                        for y, (i, r) in enumerate(zip(ink, ringed)):
                            self.assertEqual(i & ~r, 0, "%r: ink in row %d touches the backdrop" % (chr(cp), y))


class QuoteGlyphsTest(unittest.TestCase):
    def test_every_face_draws_the_two_typographic_quotes_narrower_than_a_letter(self):
        # The texts write them as "~x2018" and "~x2019"; without a glyph they would fall back
        # to "?" and read as garbage again.
        for folder in sorted(os.listdir(GRAPHICS)):
            for name in sorted(f for f in os.listdir(os.path.join(GRAPHICS, folder)) if f.endswith(".fnt")):
                glyphs = glyphs_of(os.path.join(GRAPHICS, folder, name))
                for cp in (0x2018, 0x2019):
                    with self.subTest(folder=folder, font=name, quote=hex(cp)):
                        self.assertIn(cp, glyphs)
                        self.assertGreater(glyphs[cp]["width"], 0)
                        self.assertLess(glyphs[cp]["xadvance"], glyphs[ord("A")]["xadvance"])


if __name__ == "__main__":
    unittest.main()
