#!/usr/bin/env python3
"""The stand-in art of the menus, the HUD and the pictures, as a player reads it: looks that a
screen tells apart are drawn apart, a panel drawn over the play area lets the scene show
through, and no look is labelled with its own internal name.

    python3 tests/content/art_test.py [path to durvantex]
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from png_reader import read_png  # noqa: E402

# The game, to place the panels as it does: the first argument.
BINARY = sys.argv.pop(1) if __name__ == "__main__" and len(sys.argv) > 1 else None

G_HUD, G_MENU = 33, 34


class Art:
    def __init__(self):
        self.index = json.load(open(os.path.join(ART, "art.json")))
        self.sheets = {}

    def cell(self, type_id, animation):
        """The first frame of a look, as a list of RGBA tuples row by row, and its size."""
        entry = self.index["types"][str(type_id)]
        a = entry["animations"][animation]
        if entry["file"] not in self.sheets:
            self.sheets[entry["file"]] = read_png(os.path.join(ART, entry["file"]))
        sw, _, px = self.sheets[entry["file"]]
        pixels = []
        for y in range(a["y"], a["y"] + a["h"]):
            for x in range(a["x"], a["x"] + a["w"]):
                i = (y * sw + x) * 4
                pixels.append(tuple(px[i:i + 4]))
        return a["w"], a["h"], pixels


def differing_share(a, b):
    """The share of pixels of two looks of one size that a player sees differ."""
    assert a[:2] == b[:2], "looks of different sizes"
    changed = sum(1 for p, q in zip(a[2], b[2]) if sum(abs(p[i] - q[i]) for i in range(4)) > 48)
    return changed / len(a[2])


# Looks the screens tell apart: on and off, buy, none and owned, open and locked, one page link
# and another, each tab's icon, the two outfits, the town's progress.
TOLD_APART = [
    ("a switch on and off", 1101, ["15", "14"]),
    ("the left and the right arrow", 1101, ["7", "8"]),
    ("the open tab and another", 1097, ["on", "off"]),
    ("a button in focus and one not", 1097, ["3", "1"]),
    ("the hub's open tab and another", 1106, ["2", "1"]),
    ("a store item to buy, out of reach and owned", 1215, ["Buy", "Blank", "Installed"]),
    ("an open mission and a locked one", 955, ["01", "00"]),
    ("two open missions", 955, ["01", "02"]),
    ("hit power bought and not", 1284, ["HitOn", "HitOff"]),
    ("body armour bought and not", 1284, ["VestOn", "VestOff"]),
    ("the two upgrades", 1284, ["HitOn", "VestOn"]),
    ("the title's six page links", 1114, ["1", "2", "3", "4", "5", "6"]),
    ("the hub's six tab icons", 1108, ["1", "2", "3", "4", "5", "6"]),
    ("the preferences' four tab icons", 1099, ["1", "2", "3", "4"]),
    ("the gamepad's and the keyboard's controls", 1233, ["Toggle1", "Toggle2"]),
    ("a weapon unlocked and locked", 1112, ["3", "3L"]),
    ("the eight weapons", 1112, ["1", "2", "3", "4", "5", "6", "7", "8"]),
    ("the soldier's two outfits", 838, ["1", "2"]),
    ("the town at each step of the campaign", 1131, ["0", "1", "2", "3", "Party"]),
    ("the settings' three pages", 1280, ["1", "2", "3"]),
    ("the mission list's three pages", 1289, ["1", "2", "3"]),
    ("the rewards", 1238, ["1", "2", "3", "4", "5", "6", "7", "Ammo", "Grenades"]),
]
STORY_PICTURES = [930, 938, 932, 934, 936, 947, 949]

# The pickups a mission holds or a dying enemy leaves, by what each gives. The content's
# behaviours say what a box or a drop gives; the health kit gives health to whoever touches it.
PICKUPS = [(1028, "rounds"), (1090, "rounds"), (555, "rounds"), (1030, "grenades"), (527, "grenades"),
           (1034, "health")]
GIVEN_BY = {"Ammo Pickup": "rounds", "Grenade Pickup": "grenades"}


def colours(cell):
    """The share of a look's pixels in each coarse colour, over the pixels a player sees as colour:
    the transparent ones and the near-black outline left out."""
    seen = [p for p in cell[2] if p[3] >= 128 and max(p[:3]) >= 64]
    shares = {}
    for p in seen:
        key = (p[0] // 64, p[1] // 64, p[2] // 64)
        shares[key] = shares.get(key, 0) + 1 / len(seen)
    return shares


def colours_shared(a, b):
    return sum(min(a.get(k, 0), b.get(k, 0)) for k in set(a) | set(b))


class LooksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.art = Art()
        cls.resources = json.load(open(os.path.join(ROOT, "assets", "data", "resources.json")))

    def assert_apart(self, cells, what):
        for i in range(len(cells)):
            for j in range(i + 1, len(cells)):
                (ni, ci), (nj, cj) = cells[i], cells[j]
                with self.subTest(what=what, looks=(ni, nj)):
                    self.assertGreater(differing_share(ci, cj), 0.04, "%s: %s and %s look alike" % (what, ni, nj))

    def test_looks_a_screen_tells_apart_are_drawn_apart(self):
        for what, tid, names in TOLD_APART:
            self.assert_apart([(n, self.art.cell(tid, n)) for n in names], what)

    def test_the_story_pictures_are_distinct_scenes(self):
        self.assert_apart([(t, self.art.cell(t, "default")) for t in STORY_PICTURES], "the story")

    def test_no_look_is_labelled_with_its_own_internal_name(self):
        for t in self.resources["types"]:
            for a in t["animations"]:
                with self.subTest(type=t["id"], look=a["name"]):
                    self.assertNotEqual(a.get("label"), a["name"], "a label a player would read as a raw name")

    def test_a_pickup_reads_by_its_colours_as_what_it_gives(self):
        types = {t["id"]: t for t in self.resources["types"]}
        for tid, gives in PICKUPS:
            behaviours = [GIVEN_BY[s["name"]] for s in types[tid].get("scripts", []) if s.get("name") in GIVEN_BY]
            with self.subTest(type=tid):
                self.assertEqual(behaviours, [] if gives == "health" else [gives], "the content gives another thing")
        looks = [(tid, gives, colours(self.art.cell(tid, "default"))) for tid, gives in PICKUPS]
        for i, (ti, gi, ci) in enumerate(looks):
            for tj, gj, cj in looks[i + 1:]:
                shared = colours_shared(ci, cj)
                with self.subTest(pickups=(ti, tj)):
                    if gi == gj:
                        self.assertGreater(shared, 0.6, "%d and %d both give %s but look unlike" % (ti, tj, gi))
                    else:
                        self.assertLess(shared, 0.4, "%d gives %s, %d %s, in alike colours" % (ti, gi, tj, gj))

    def test_the_fairness_check_itself_sees_a_changed_look(self):
        w, h, px = self.art.cell(1101, "15")
        self.assertEqual(differing_share((w, h, px), (w, h, px)), 0)
        flipped = [(255 - p[0], 255 - p[1], 255 - p[2], p[3]) for p in px]
        self.assertGreater(differing_share((w, h, px), (w, h, flipped)), 0.5)


@unittest.skipUnless(BINARY, "needs the game's binary")
class PanelsOverPlayTest(unittest.TestCase):
    """Menu and HUD panels that stand over a mission's or the tutorial's play area, as the game
    places them after a few seconds: most of each one's pixels let the scene through."""

    def test_panels_over_the_play_area_let_the_scene_show_through(self):
        art = Art()
        groups = {t["id"]: t.get("group", 0) for t in json.load(open(os.path.join(ROOT, "assets", "data",
                                                                                 "resources.json")))["types"]}
        # The tutorial's question, then its text box once YES is clicked; two missions' HUD.
        runs = [("Tutorial", 300, ""), ("Tutorial", 420, "240 mouse 240 137 down\n242 mouse 240 137 up\n"),
                ("01", 300, ""), ("31", 300, "")]
        looks = set()
        for scene, steps, replay in runs:
            with tempfile.TemporaryDirectory() as tmp:
                dump, inputs = os.path.join(tmp, "dump.json"), os.path.join(tmp, "input.txt")
                with open(inputs, "w") as f:
                    f.write(replay)
                # The save folder is a folder of its own: no output may be one of its files.
                subprocess.run([BINARY, "--headless", "--scene", scene, "--steps", str(steps),
                                "--save-dir", os.path.join(tmp, "save"), "--input", inputs, "--dump", dump],
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                actors = json.load(open(dump))["actors"]
            for a in actors:
                if groups.get(a["type"]) not in (G_HUD, G_MENU) or not a["alive"]:
                    continue
                on_stage = a["x"] < 480 and a["y"] < 320 and a["x"] + a["width"] > 0 and a["y"] + a["height"] > 0
                if not on_stage or a["width"] * a["height"] < 480 * 320 / 20:
                    continue  # off the stage, or an icon or a button rather than a panel
                w, h, px = art.cell(a["type"], a["animation"])
                clear = sum(1 for p in px if p[3] < 200) / len(px)
                with self.subTest(scene=scene, type=a["type"], look=a["animation"]):
                    self.assertGreater(clear, 0.8, "a panel that hides the play area under it")
                looks.add((a["type"], a["animation"]))
        for panel in ((1103, "1"), (1103, "5"), (1242, "base")):
            self.assertIn(panel, looks, "a panel the test meant to look at is not on the stage")


if __name__ == "__main__":
    unittest.main()
