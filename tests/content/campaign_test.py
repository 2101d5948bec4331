#!/usr/bin/env python3
"""The campaign's shape as the committed missions hold it: a first mission a newcomer can take,
a rise chapter by chapter, each kind met first in a mission of its own and met again, bosses
at the chapters' ends, the beast in "31" alone, every type of the old catalogue still met in a
mission, and missions of their own length, ground and look.

    python3 tests/content/campaign_test.py
"""

import collections
import json
import os
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True

from content import scenes  # noqa: E402

# Enemy kinds by actor type; the spawner stands for its uncounted brood.
ENEMIES = {514, 516, 533, 539, 537, 1070, 1072, 961, 1092, 1094, 1003, 1008, 1018, 725, 963, 967, 1213}
TURRET, SPAWNER, BROOD = 845, 1110, 1094
BOSSES = {725, 963, 967}
BEAST = 1213
# Hazard kinds: the saw, water, spikes, the elevator's crusher (pits are read from the ground).
HAZARDS = {1040, 634, 1048, 1058}
CHAPTERS = [range(1, 6), range(6, 11), range(11, 21), range(21, 31), range(31, 32)]
CATALOGUE = 20
SCREEN_W, SCREEN_H, TILE = 480, 320, 16


def load(sid):
    with open(os.path.join(DATA, f"scene-{sid}.json")) as f:
        return json.load(f)


MISSIONS = {int(name): load(sid) for sid, name, kind in scenes.SCENE_TABLE if kind == "mission"}


def types(scene):
    return collections.Counter(a["type"] for a in scene["actors"])


def fighters(scene):
    """The enemies a player fights: every enemy placed, the turret and the spawner aside."""
    return sum(n for t, n in types(scene).items() if t in ENEMIES)


def kinds_met(scene):
    """Enemy and hazard kinds of a mission, the spawner as its brood, the pit as "pit"."""
    kinds = {t for t in types(scene) if t in ENEMIES | HAZARDS | {TURRET}}
    if SPAWNER in types(scene):
        kinds.add(BROOD)
    floor = scene["tileLayers"][0]["rows"][-2]
    if "." in floor:
        kinds.add("pit")
    return kinds


class FirstMission(unittest.TestCase):
    def test_the_first_mission_holds_a_few_plain_enemies_of_two_or_three_kinds_and_one_hazard(self):
        first = MISSIONS[1]
        held = types(first)
        enemy_kinds = {t for t in held if t in ENEMIES}
        self.assertTrue(2 <= len(enemy_kinds) <= 3, enemy_kinds)
        self.assertTrue(3 <= fighters(first) <= 6, held)
        self.assertFalse(enemy_kinds & (BOSSES | {BEAST}), "no boss or beast in the first mission")
        for what, tid in (("turret", TURRET), ("spawner", SPAWNER)):
            self.assertNotIn(tid, held, f"no {what} in the first mission")
        hazards = {t for t in held if t in HAZARDS} | ({"pit"} & kinds_met(first))
        self.assertEqual(len(hazards), 1, hazards)
        self.assertTrue({1028, 1034, 1090} & set(held), "the first mission gives rounds")


class Rise(unittest.TestCase):
    def test_the_beast_stands_in_the_final_mission_alone(self):
        where = [n for n, s in MISSIONS.items() if BEAST in types(s)]
        self.assertEqual(where, [31])

    def test_every_mission_after_the_first_is_a_real_fight_and_the_chapters_rise(self):
        means = []
        for chapter in CHAPTERS:
            counts = {n: fighters(MISSIONS[n]) for n in chapter}
            with self.subTest(chapter=f"{chapter.start:02d}"):
                for n, count in counts.items():
                    if 2 <= n <= 30:
                        self.assertGreaterEqual(count, 6, f"mission {n:02d}")
            means.append(sum(counts.values()) / len(counts))
        self.assertGreaterEqual(means[3], 1.5 * means[0], means)
        self.assertEqual(means[:4], sorted(means[:4]), "the fights grow chapter by chapter")

    def test_each_kind_is_met_first_in_a_mission_of_its_own_and_again_later(self):
        seen, first_met = set(), {}
        for n in sorted(MISSIONS):
            new = kinds_met(MISSIONS[n]) - seen
            if n > 1:
                with self.subTest(mission=f"{n:02d}"):
                    self.assertLessEqual(len(new), 1, f"mission {n:02d} brings in {sorted(map(str, new))} at once")
            for k in new:
                first_met[k] = n
            seen |= new
        for kind, n in first_met.items():
            if kind == BEAST:
                continue
            with self.subTest(kind=kind):
                later = [m for m in MISSIONS if m > n and kind in kinds_met(MISSIONS[m])]
                self.assertTrue(later, f"{kind} is met in {n:02d} and never again")

    def test_every_enemy_kind_of_the_game_is_met_after_the_first_mission(self):
        met = set().union(*(kinds_met(s) for n, s in MISSIONS.items() if n > 1))
        self.assertEqual(ENEMIES - met, set())
        self.assertIn(TURRET, met)

    def test_bosses_stand_at_each_chapters_end(self):
        for chapter in CHAPTERS:
            last = chapter[-1]
            with self.subTest(mission=f"{last:02d}"):
                self.assertTrue(set(types(MISSIONS[last])) & (BOSSES | {BEAST}))

    def test_every_type_of_the_catalogue_stands_in_a_mission_too(self):
        # The brood stands wherever a spawner does.
        in_missions = set().union(*(types(s) for s in MISSIONS.values())) | {BROOD}
        catalogue = set(types(load(CATALOGUE)))
        self.assertEqual(catalogue - in_missions, set())


class OwnGround(unittest.TestCase):
    def test_every_mission_is_three_screens_long_or_tall(self):
        for n, s in MISSIONS.items():
            w, h = s["size"]
            with self.subTest(mission=f"{n:02d}"):
                self.assertTrue(w >= 3 * SCREEN_W or h >= 3 * SCREEN_H, s["size"])

    def test_no_two_missions_share_a_ground(self):
        grounds = collections.defaultdict(list)
        for n, s in MISSIONS.items():
            grounds[tuple(s["tileLayers"][0]["rows"])].append(n)
        self.assertEqual([ns for ns in grounds.values() if len(ns) > 1], [])

    def test_each_chapter_keeps_one_look_of_its_own(self):
        with open(os.path.join(ROOT, "assets", "art", "art.json")) as f:
            backdrops = json.load(f)["backdrops"]
        looks = []
        for chapter in CHAPTERS:
            seen = {(backdrops[str(MISSIONS[n]["id"])], MISSIONS[n]["background"],
                     MISSIONS[n]["tileLayers"][0]["legend"]["#"]["color"]) for n in chapter}
            with self.subTest(chapter=f"{chapter.start:02d}"):
                self.assertEqual(len(seen), 1, seen)
            looks.append(seen.pop())
        for part in range(3):
            self.assertEqual(len({look[part] for look in looks}), len(CHAPTERS), [look[part] for look in looks])


if __name__ == "__main__":
    unittest.main()
