#!/usr/bin/env python3
"""The stand-in clips: every sound of the content has its file, as long as the content says
at most, and the music and ambience loops join without a click.

    python3 tests/content/sounds_test.py
"""

import json
import os
import struct
import unittest
import wave

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LOOPS = [1174, 1175, 1176, 1177, 1173, 885, 951, 954, 735, 1227, 1143, 1129, 1130]


def table():
    with open(os.path.join(ASSETS, "data", "resources.json"), encoding="utf-8") as f:
        return json.load(f)["sounds"]


def samples(path):
    with wave.open(path) as w:
        assert (w.getnchannels(), w.getsampwidth()) == (1, 2), f"{path}: not mono 16-bit"
        n = w.getnframes()
        return w.getframerate(), [x / 32767 for x in struct.unpack(f"<{n}h", w.readframes(n))]


class ClipTest(unittest.TestCase):
    def test_every_sound_has_a_clip_no_longer_than_its_length(self):
        for row in table():
            with self.subTest(sound=row["id"], name=row["name"]):
                path = os.path.join(ASSETS, row["file"])
                self.assertTrue(os.path.isfile(path),
                                f"no clip for sound {row['id']}: run python3 tools/make_sounds.py")
                rate, s = samples(path)
                self.assertTrue(s, "an empty clip")
                self.assertLessEqual(len(s) / rate * 1000, row["lengthMs"] + 1)
                self.assertLess(max(abs(x) for x in s), 0.7, "louder than a clip that stays on should be")

    def test_loops_join_without_a_click(self):
        rows = {r["id"]: r for r in table()}
        for sid in LOOPS:
            with self.subTest(sound=sid, name=rows[sid]["name"]):
                _, s = samples(os.path.join(ASSETS, rows[sid]["file"]))
                inside = max(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
                self.assertLessEqual(abs(s[0] - s[-1]), inside, "the end jumps to the start")

    def test_every_clip_belongs_to_a_sound_of_the_content(self):
        named = {os.path.basename(r["file"]) for r in table()}
        stray = sorted(f for f in os.listdir(os.path.join(ASSETS, "sounds")) if f not in named)
        self.assertEqual(stray, [], "clips that no sound of the content names")


if __name__ == "__main__":
    unittest.main()
