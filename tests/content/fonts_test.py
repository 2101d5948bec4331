#!/usr/bin/env python3
"""The bitmap fonts: the committed files in assets/graphics/ are exactly what
tools/make_fonts.py writes from the content's font table, so a font added to or changed in the
content cannot go without its glyphs.

    python3 tests/content/fonts_test.py
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GRAPHICS = os.path.join(ROOT, "assets", "graphics")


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


if __name__ == "__main__":
    unittest.main()
