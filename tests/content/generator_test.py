#!/usr/bin/env python3
"""The content generator: the committed data is exactly what it writes, and two areas
cannot define the same thing.

    python3 tests/content/generator_test.py
"""

import filecmp
import os
import re
import subprocess
import sys
import tempfile
import types
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
BUILD = os.path.join(ROOT, "tools", "content", "build.py")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True

from content import build, campaign, scenes, weapons  # noqa: E402
from content.kit import Area, anim, place, script  # noqa: E402
from content.resources import HERO_AVATAR_1, actor_type, actor_types  # noqa: E402


class CommittedContentTest(unittest.TestCase):
    def test_regenerating_the_content_gives_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, "-B", BUILD, "--out", out], check=True)
            written = sorted(os.listdir(out))
            committed = sorted(f for f in os.listdir(DATA) if f.endswith(".json"))
            self.assertEqual(written, committed, "the generator writes other files than assets/data/ holds")
            _, differ, errors = filecmp.cmpfiles(out, DATA, written, shallow=False)
            self.assertEqual(differ + errors, [],
                             "assets/data/ differs from the generator: run python3 tools/content/build.py "
                             "and commit its output, never edit the JSON by hand")

    def test_the_scripts_scene_ids_are_the_scene_table_s(self):
        with open(scenes.SCENE_IDS_HEADER, encoding="utf-8") as f:
            committed = f.read()
        self.assertEqual(committed, scenes.scene_ids_header(scenes.SCENE_TABLE),
                         "scripts/common/scene_ids.h is not the scene table's: run python3 tools/content/build.py")


def area(name, **fields):
    """A stand-in area module."""
    return types.SimpleNamespace(content=lambda: Area(name, **fields))


def placing(aid):
    return lambda s: place(s, aid, 1097, 0, 0)


class DefinedTwiceTest(unittest.TestCase):
    CASES = [
        ("a scene script", dict(scene_scripts={76: [script("X", "Show")]}), dict(scene_scripts={76: [script("Y", "Show")]}),
         'scene 76 script "Show" is defined twice: by first and by second'),
        ("a type script", dict(type_scripts={1030: [script("X")]}), dict(type_scripts={1030: [script("X")]}),
         'actor type 1030 script "X" is defined twice: by first and by second'),
        ("a mission template script", dict(mission_scripts=[script("X")]), dict(mission_scripts=[script("X")]),
         'the mission template\'s script "X" is defined twice: by first and by second'),
        ("a placed actor", dict(scenes={75: placing(7)}), dict(scenes={75: placing(7)}),
         "scene 75 (PostScene): actor 7 is defined twice: by first and by second"),
        ("an actor of the mission template", dict(), dict(scenes={40: placing(901)}),
         "scene 40 (02): actor 901 is defined twice: by the scene template and by second"),
        ("an actor type", dict(), dict(types=[actor_type(1097, "Again", [])]),
         "actor type 1097 is defined twice: by the shared type table and by second"),
        ("a look", dict(looks={1101: [anim("on", (1, 1), "#000000")]}),
         dict(looks={1101: [anim("on", (1, 1), "#000000")]}),
         'actor type 1101 look "on" is defined twice: by first and by second'),
    ]

    def test_a_second_definition_is_rejected_naming_both_areas(self):
        for what, first, second, message in self.CASES:
            with self.subTest(what):
                with self.assertRaises(build.DefinedTwice) as caught:
                    build.build([area("first", **first), area("second", **second)])
                self.assertEqual(str(caught.exception), message)

    def test_scripts_of_two_areas_on_one_scene_join_in_area_order(self):
        files = build.build([area("first", scene_scripts={76: [script("A")]}),
                             area("second", scene_scripts={76: [script("B")]})])
        self.assertEqual([s["class"] for s in files["scene-76.json"]["scripts"]], ["A", "B"])

    def test_a_leading_script_starts_before_the_scene_s_own_and_the_mission_template_s(self):
        files = build.build([area("first", scene_scripts={39: [script("SceneEvents_39")]}, mission_scripts=[script("M")]),
                             area("second", leading_scene_scripts={39: [script("Lead")]})])
        self.assertEqual([s["class"] for s in files["scene-39.json"]["scripts"]], ["Lead", "SceneEvents_39", "M"])
        with self.assertRaises(build.DefinedTwice):
            build.build([area("first", scene_scripts={76: [script("A")]}),
                         area("second", leading_scene_scripts={76: [script("A")]})])

    def test_in_the_tutorial_the_pause_switch_starts_before_the_tutorial_s_scene_script(self):
        # Both record where the preferences return to; the tutorial's value must be the one that stays.
        classes = [s["class"] for s in build.build(build.AREAS)["scene-150.json"]["scripts"]]
        self.assertLess(classes.index("Design_854_854_EscSwitch"), classes.index("SceneEvents_150"))

    def test_content_for_an_unknown_scene_or_type_is_rejected(self):
        for what, fields in [("scene", dict(scenes={1: placing(1)})), ("scene scripts", dict(scene_scripts={1: []})),
                             ("type scripts", dict(type_scripts={1: []}))]:
            with self.subTest(what):
                with self.assertRaises(KeyError):
                    build.build([area("first", **fields)])


class SceneTableTest(unittest.TestCase):
    # How many scenes there are is pinned once, by tests/config/scene_table_test.cpp.
    def test_the_game_s_table_reads_in_registration_order(self):
        rows = scenes.read_scene_table()
        self.assertEqual(rows[0], (128, "Story", "menu"))
        self.assertIn((39, "01", "mission"), rows)

    BAD_TABLES = [
        ("a malformed row", ['DX_SCENE(7, Seven, menu)'], "2: expected DX_SCENE"),
        ("an unknown kind", ['DX_SCENE(7, "Seven", lobby)'], "2: unknown kind 'lobby'"),
        ("an id listed twice", ['DX_SCENE(7, "Seven", menu)', 'DX_SCENE(7, "Eight", menu)'],
         "3: scene id 7 is listed twice, first on line 2"),
        ("a name listed twice", ['DX_SCENE(7, "Seven", menu)', 'DX_SCENE(8, "Seven", mission)'],
         "3: scene name 'Seven' is listed twice, first on line 2"),
    ]

    def write_table(self, folder, rows):
        path = os.path.join(folder, "table.inc")
        with open(path, "w", encoding="utf-8") as f:
            f.write("// scenes\n" + "\n".join(rows) + "\n")
        return path

    def test_a_row_it_cannot_read_or_a_scene_listed_twice_names_its_line(self):
        for what, rows, message in self.BAD_TABLES:
            with self.subTest(what), tempfile.TemporaryDirectory() as d:
                with self.assertRaisesRegex(ValueError, "table.inc:" + message):
                    scenes.read_scene_table(self.write_table(d, rows))

    def test_each_scene_s_id_gets_a_c_name_of_its_own(self):
        for name, kind, constant in [("PreOps", "menu", "kPreOps"), ("01", "mission", "kMission01"),
                                     ("Button Test", "debug", "kButtonTest"), ("z_ClearGame", "menu", "kZClearGame"),
                                     ("speedtester 3", "debug", "kSpeedtester3")]:
            with self.subTest(name):
                self.assertEqual(scenes.constant_name(name, kind), constant)
        for what, rows, message in [("two names, one C++ name", [(7, "Pre Ops", "menu"), (8, "PreOps", "menu")],
                                     "scenes 7 and 8 both give the C\\+\\+ name kPreOps"),
                                    ("a name of digits", [(7, "01", "menu")], "scene 7 \\('01'\\) gives no C\\+\\+ name")]:
            with self.subTest(what), self.assertRaisesRegex(ValueError, message):
                scenes.scene_ids_header(rows)

    def test_no_script_writes_a_scene_s_id_again(self):
        # Scripts name scenes through scripts/common/scene_ids.h; a number of their own would
        # go on leading to a scene that the table has moved or dropped.
        ids = {scenes.constant_name(name, kind): sid for sid, name, kind in scenes.SCENE_TABLE}
        constant = re.compile(r"\b(k\w+)\s*=\s*(\d+)\b")

        def again(line):
            return any(ids.get(m[1]) == int(m[2]) or m[1].endswith("Scene") for m in constant.finditer(line))

        found = []
        for folder, _, files in os.walk(os.path.join(ROOT, "scripts")):
            for file in files:
                path = os.path.join(folder, file)
                if path == os.path.abspath(scenes.SCENE_IDS_HEADER) or not file.endswith((".h", ".cpp")):
                    continue
                with open(path, encoding="utf-8") as f:
                    found += [f"{os.path.relpath(path, ROOT)}:{n}: {line.strip()}"
                              for n, line in enumerate(f, 1) if again(line)]
        self.assertEqual(found, [])

    def test_the_checks_hold_with_assertions_off(self):
        # python3 -O drops assert statements; the table's checks must not be among them.
        check = ("import sys; sys.path.insert(0, sys.argv[1]); from content import scenes\n"
                 "try:\n    scenes.read_scene_table(sys.argv[2])\nexcept ValueError as e:\n    print(e)")
        for what, rows, message in self.BAD_TABLES:
            with self.subTest(what), tempfile.TemporaryDirectory() as d:
                done = subprocess.run([sys.executable, "-O", "-B", "-c", check, os.path.join(ROOT, "tools"),
                                       self.write_table(d, rows)], capture_output=True, text=True, check=True)
                self.assertIn("table.inc:" + message, done.stdout)


class WeaponTableTest(unittest.TestCase):
    """The armoury's art names the weapons from the game's own weapon table."""

    def test_the_art_reads_every_weapon_s_name_from_the_game_s_table(self):
        self.assertEqual(weapons.read_weapons(), {1: "357", 2: "W33", 3: "MP99", 4: "USG", 5: "K4", 6: "LM15",
                                                  7: "G54", 8: "HM249"})
        self.assertEqual(len(weapons.WEAPON_NAMES), len(HERO_AVATAR_1), "a hero sheet for every weapon")

    def test_a_table_it_cannot_read_is_refused(self):
        for what, rows in [("no rows", ""), ("a weapon missing", '{1, "357", 6, 714, "right", "left", 28, 10, 27, 0, ""},\n'
                                                               '{3, "MP99", 20, 439, "r", "l", 28, 10, 27, 4, "U"},')]:
            with self.subTest(what), tempfile.TemporaryDirectory() as d:
                path = os.path.join(d, "weapons.h")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(rows + "\n")
                with self.assertRaisesRegex(ValueError, "expected the weapons 1 to n"):
                    weapons.read_weapons(path)


class EnemyKindsTest(unittest.TestCase):
    """The tools' one table of enemy kinds is the game's: the kinds its health manager counts,
    in its order, and the uncounted brood beside them."""
    HEALTH_MANAGER = os.path.join(ROOT, "scripts", "enemies", "Design_800_800_HealthManagerEnemy.cpp")

    def test_the_counted_kinds_are_the_game_s_counted_types(self):
        with open(self.HEALTH_MANAGER, encoding="utf-8") as f:
            found = re.search(r"kCountedTypes\[\] = \{([\d, ]+)\};", f.read())
        self.assertIsNotNone(found, "the health manager's kCountedTypes table")
        self.assertEqual(campaign.COUNTED_KINDS, tuple(int(n) for n in found.group(1).split(",")))
        self.assertEqual(set(campaign.FIGHTERS) - set(campaign.COUNTED_KINDS), {campaign.UNCOUNTED})
        self.assertEqual(set(campaign.FIGHTERS) | {campaign.TURRET}, set(campaign.ENEMY_KINDS))


class LineOfFireTest(unittest.TestCase):
    """The gun fires from fixed heights below the hero's top (weapons 1 to 7: 10 px standing,
    27 px ducking). A ducking hero's shots must clear the floor he stands on, or they die on it;
    the pods, the lowest kind, stand tall enough for the standing shot too."""
    STANDING, DUCKING = 10, 27

    def size(self, tid):
        return next(t for t in actor_types() if t["id"] == tid)["animations"][0]["size"]

    def test_a_shot_from_either_stance_flies_clear_of_the_floor_and_meets_a_pod(self):
        hero_h = self.size(HERO_AVATAR_1[0])[1]
        shot_h = self.size(435)[1]
        pod_h = self.size(1092)[1]
        for stance, below_top in [("standing", self.STANDING), ("ducking", self.DUCKING)]:
            with self.subTest(stance):
                top, bottom = below_top, below_top + shot_h  # from the hero's top, floor at hero_h
                self.assertLess(bottom, hero_h, "the shot touches the floor")
                self.assertTrue(top < hero_h and bottom > hero_h - pod_h, "the shot passes over the pod")


if __name__ == "__main__":
    unittest.main()
