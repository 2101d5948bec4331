#!/usr/bin/env python3
"""What makes the committed campaign fair to a player, read from the missions' data: no enemy
can walk or be chased into a pit, the places the hero comes back to are out of every enemy's
reach, water stands apart from the pits, each mission brings in one new thing at a time and
shows it alone, a standing shot hits every kind on the floor, there are rounds enough, and
nothing starts inside the ground. The headless runs of missions_content_test.cpp play the
same missions left alone and brought back at each checkpoint.

    python3 tests/content/fairness_test.py
"""

import json
import math
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

from campaign_test import DATA, MISSIONS, ROOT, TILE, types  # noqa: E402

with open(os.path.join(DATA, "resources.json")) as f:
    TYPES = {t["id"]: t for t in json.load(f)["types"]}

WALKERS = {514, 516, 533, 539, 537, 1070, 1072, 961, 1092, 1094, 725, 963, 967}
SPIDER, BEAST, TURRET, BOSS = 1003, 1213, 845, 725
BURSTING = {963, 967}
FLYERS = {1008, 1018}
GROUND = WALKERS | {SPIDER}
ENEMIES = GROUND | FLYERS | {BEAST}
SAW, WATER, SPIKES, CRUSHER, SPAWNER, BROOD = 1040, 634, 1048, 1058, 1110, 1094
HAZARDS = {SAW, WATER, SPIKES, CRUSHER, SPAWNER, TURRET}
AMMO_BOX, SCREEN_W = 1028, 480
HERO_H, BULLET_H = 30, 2


def grid(scene):
    return scene["tileLayers"][0]["rows"]


def floor_row(scene):
    return len(grid(scene)) - 2


def solid(scene, col, row):
    rows = grid(scene)
    return 0 <= row < len(rows) and 0 <= col < len(rows[0]) and rows[row][col] != "."


def size(a):
    return TYPES[a["type"]]["animations"][0]["size"]


def cols_of(a):
    w = size(a)[0]
    return int(a["x"] // TILE), int((a["x"] + w - 1) // TILE)


def gap(a, b):
    """Whole tiles between two column spans, negative where they overlap."""
    return max(b[0] - a[1], a[0] - b[1]) - 1


def pits(scene):
    """Column spans cut out of the floor."""
    floor = grid(scene)[floor_row(scene)]
    found, c = [], 0
    while c < len(floor):
        if floor[c] == ".":
            start = c
            while c < len(floor) and floor[c] == ".":
                c += 1
            found.append((start, c - 1))
        c += 1
    return found


def stretch_end(scene, col, step):
    """Walking the floor from col by step, what stops a walker first: "wall" (anything standing
    on the floor in its way) or "pit"."""
    fr = floor_row(scene)
    while True:
        col += step
        if solid(scene, col, fr - 1):
            return "wall"
        if not solid(scene, col, fr):
            return "pit"


def respawn_cols(scene):
    spawner = next(s for s in scene["scripts"] if s["class"] == "Design_682_682_HEROSpawner")["values"]
    return [int(spawner[f"Checkpoint {n} X"] // TILE) for n in (1, 2, 3)]


def walled(scene, a, b):
    """Whether anything stands on the floor between two column spans."""
    fr = floor_row(scene)
    return any(solid(scene, c, fr - 1) for c in range(min(a[1], b[1]) + 1, max(a[0], b[0])))


def enemies(scene, kinds=ENEMIES):
    return [a for a in scene["actors"] if a["type"] in kinds]


def script_values(tid, cls):
    for s in TYPES[tid].get("scripts", []):
        if s["class"] == cls:
            return s.get("values", {})
    return None


class NoEnemyLeavesTheWorld(unittest.TestCase):
    def test_whatever_walks_the_floor_is_turned_back_before_any_pit(self):
        for n, s in MISSIONS.items():
            for a in enemies(s, WALKERS):
                lo, hi = cols_of(a)
                with self.subTest(mission=f"{n:02d}", id=a["id"], type=a["type"]):
                    self.assertEqual((stretch_end(s, lo, -1), stretch_end(s, hi, 1)), ("wall", "wall"))

    def test_the_bosses_stand_well_clear_of_the_pits(self):
        for n, s in MISSIONS.items():
            for a in enemies(s, {BOSS} | BURSTING):
                with self.subTest(mission=f"{n:02d}", id=a["id"]):
                    self.assertTrue(all(gap(p, cols_of(a)) >= 5 for p in pits(s)), pits(s))

    def test_the_spider_hops_on_the_spot_and_the_flyers_hover_inside_the_scene(self):
        # A walking spider would hop over the lips of the pits sooner or later.
        self.assertEqual(script_values(SPIDER, "Design_682_682_EnemyAI").get("WalkSpeed"), 0)
        for n, s in MISSIONS.items():
            w, h = s["size"]
            for a in enemies(s, FLYERS | {SPIDER, 1092}):
                with self.subTest(mission=f"{n:02d}", id=a["id"]):
                    self.assertTrue(0 < a["x"] < w - size(a)[0] and 0 < a["y"] < h - 2 * TILE)


class RespawnsNobodyCamps(unittest.TestCase):
    def test_whatever_walks_the_floor_has_a_wall_or_fourteen_tiles_between_it_and_a_hero_brought_back(self):
        # Walkers go 2 tiles a second at most and the zombies see 10 tiles off; the animal and the
        # bursting bosses chase from anywhere, so only a post, a step or a lip stops them.
        chasers = {961} | BURSTING
        for n, s in MISSIONS.items():
            for col in respawn_cols(s):
                at = (col, col + 1)
                for a in enemies(s, WALKERS):
                    here = cols_of(a)
                    with self.subTest(mission=f"{n:02d}", column=col, id=a["id"], type=a["type"]):
                        self.assertTrue(walled(s, at, here) or (a["type"] not in chasers and gap(at, here) >= 14),
                                        f"{gap(at, here)} tiles of open floor")

    def test_what_reaches_further_stands_out_of_its_reach(self):
        # How far (px, centre to centre) each kind reaches a hero who stands still: the boss's
        # and the turret's guns, the spider's leap, the flyers' range.
        gun = script_values(BOSS, "Design_841_841_EnemyFireProjectile")["Hero Range"]
        turret_gun = script_values(TURRET, "Design_841_841_EnemyFireProjectile")["Hero Range"]
        leap = max(80, script_values(SPIDER, "Design_682_682_SpiderJump").get("Attack Range", 80))
        reach = {BOSS: gun, TURRET: turret_gun, SPIDER: leap,
                 1008: script_values(1008, "Design_687_687_DroneAI")["Outer Range"],
                 1018: script_values(1018, "Design_725_725_FollowTarget")["Outer Range"]}
        self.assertEqual(script_values(BOSS, "Design_682_682_BossAI").get("Walk Speed"), 0,
                         "the gunned boss stands its ground")
        for n, s in MISSIONS.items():
            ground = s["size"][1] - 2 * TILE
            for a in enemies(s, set(reach)) + [a for a in s["actors"] if a["type"] == TURRET]:
                w, h = size(a)
                for col in respawn_cols(s):
                    dx = a["x"] + w / 2 - (col * TILE + 8)
                    dy = a["y"] + h / 2 - (ground - HERO_H / 2)
                    with self.subTest(mission=f"{n:02d}", id=a["id"], column=col):
                        self.assertGreater(math.hypot(dx, dy), reach[a["type"]] + 16)


class WaterApartFromPits(unittest.TestCase):
    def test_water_stands_six_tiles_of_floor_from_any_pit(self):
        for n, s in MISSIONS.items():
            for a in s["actors"]:
                if a["type"] == WATER:
                    with self.subTest(mission=f"{n:02d}"):
                        self.assertTrue(all(gap((p[0] - 2, p[1] + 2), cols_of(a)) >= 6 for p in pits(s)))

    def test_waters_first_mission_shows_it_with_no_trap_beside_it(self):
        first = min(n for n, s in MISSIONS.items() if WATER in types(s))
        s = MISSIONS[first]
        water = next(a for a in s["actors"] if a["type"] == WATER)
        traps = [cols_of(a) for a in s["actors"] if a["type"] in (SAW, SPIKES)] + pits(s)
        self.assertEqual([t for t in traps if gap(t, cols_of(water)) < 12], [])


def kinds(scene):
    """The enemy and hazard kinds a mission holds; the spawner stands for its brood."""
    return {t for t in types(scene) if t in ENEMIES | HAZARDS | {533, 539}}


class OneNewThingAMission(unittest.TestCase):
    def test_each_mission_brings_in_one_new_thing_beside_at_most_three_known_ones_and_shows_it_alone(self):
        seen = set()
        for n in sorted(MISSIONS):
            s = MISSIONS[n]
            held = kinds(s)
            new = held - seen
            if n > 1:
                with self.subTest(mission=f"{n:02d}"):
                    self.assertLessEqual(len(new), 1, sorted(new))
                    if new:
                        kind = new.pop()
                        self.assertLessEqual(len(held - {kind}), 3, f"{kind} beside {sorted(held - {kind})}")
                        things = sorted((a for a in s["actors"] if a["type"] in ENEMIES | HAZARDS),
                                        key=lambda a: a["x"])
                        mine = next(a for a in things if a["type"] == kind)
                        near = [a["type"] for a in things if a is not mine and gap(cols_of(a), cols_of(mine)) < 10]
                        self.assertEqual(near, [], f"beside the first {kind}")
                        # The bosses and the beast wait at the far end, the turret out of shot
                        # of the checkpoints; every other new thing comes first.
                        if kind not in {BOSS, TURRET, BEAST} | BURSTING:
                            self.assertIs(things[0], mine, "met before anything else")
            seen |= held


def muzzles():
    """(standing, ducking) muzzle heights below the hero's top, by weapon, from the gun table."""
    with open(os.path.join(ROOT, "scripts", "common", "weapons.h")) as f:
        rows = re.findall(r'\{\s*(\d+),\s*"[^"]*",\s*\d+,\s*\d+,\s*"[^"]*",\s*"[^"]*",\s*(\d+),\s*(\d+),\s*(\d+),', f.read())
    return {int(w): (int(stand), int(duck)) for w, _x, stand, duck in rows}


class StandingShotsHitTheLowKinds(unittest.TestCase):
    def test_every_kind_on_the_floor_reaches_above_the_standing_bullet_and_down_to_the_ducking_one(self):
        table = muzzles()
        self.assertEqual(sorted(table), list(range(1, 9)))
        # The spread gun's middle bullet flies at the standing muzzle's height too.
        highest_standing = max(HERO_H - stand for stand, _ in table.values())
        lowest_ducking = min(HERO_H - duck - BULLET_H for _, duck in table.values())
        for tid in sorted(GROUND | {BROOD}):
            shapes = TYPES[tid].get("shapes") or [{"h": size({"type": tid})[1], "y": 0}]
            body = max(s["y"] + s["h"] for s in shapes)
            look = size({"type": tid})[1]
            with self.subTest(type=tid):
                self.assertGreater(body, highest_standing, "its body over the standing shot")
                self.assertEqual(body, look, "its look as tall as its body")
                self.assertLessEqual(max(lowest_ducking, 0), body)


class AmmunitionEnough(unittest.TestCase):
    def test_every_mission_after_the_first_gives_rounds_at_the_start_and_a_box_for_every_three_enemies(self):
        for n, s in MISSIONS.items():
            if n == 1:
                continue
            boxes = [a for a in s["actors"] if a["type"] == AMMO_BOX]
            with self.subTest(mission=f"{n:02d}"):
                self.assertTrue(any(a["x"] + 14 <= SCREEN_W for a in boxes), "a box on the first screen")
                self.assertGreaterEqual(3 * len(boxes), len(enemies(s)), f"{len(boxes)} boxes")


class NothingStartsInsideTheGround(unittest.TestCase):
    def test_no_actor_with_a_body_overlaps_the_ground_and_the_beast_has_head_room(self):
        for n, s in MISSIONS.items():
            for a in s["actors"]:
                t = TYPES[a["type"]]
                if "body" not in t:
                    continue
                w, h = size(a)
                x0, y0 = int(a["x"] // TILE), int(a["y"] // TILE)
                x1, y1 = int((a["x"] + w - 1) // TILE), int((a["y"] + h - 1) // TILE)
                # the beast rears: a tile of air over it too
                top = y0 - 1 if a["type"] == BEAST else y0
                inside = [(c, r) for c in range(x0, x1 + 1) for r in range(top, y1 + 1) if solid(s, c, r)]
                with self.subTest(mission=f"{n:02d}", id=a["id"], type=a["type"]):
                    self.assertEqual(inside, [])

    def test_every_turret_stands_on_a_ledge(self):
        for n, s in MISSIONS.items():
            for a in s["actors"]:
                if a["type"] != TURRET:
                    continue
                w, h = size(a)
                below = int((a["y"] + h) // TILE)
                with self.subTest(mission=f"{n:02d}", id=a["id"]):
                    self.assertEqual((a["y"] + h) % TILE, 0, "its foot on a tile's top")
                    self.assertTrue(all(solid(s, c, below) for c in range(*map(int, (a["x"] // TILE,
                                                                                      (a["x"] + w - 1) // TILE + 1)))))


if __name__ == "__main__":
    unittest.main()
