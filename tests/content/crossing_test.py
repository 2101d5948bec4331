#!/usr/bin/env python3
"""Levels a player can cross: the hero's reach as the generator works it out matches the
game's own hero, small levels that break a rule are refused with a line naming it, every
committed mission passes, and the pits and saws grow with the mission number.

    python3 tests/content/crossing_test.py [PATH/TO/durvantex]
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True

from content import crossing, reach, scenes  # noqa: E402
from content.kit import TILE, ground_y, place  # noqa: E402

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else None
# The short runs (tests/support/short_runs.h) check the game's reach alone: the levels'
# checks never run the game and are the same in every build, whose plain one plays them all.
SHORT_RUNS = os.environ.get("DX_SHORT_RUNS", "") not in ("", "0")
LEVELS_ONLY = "the same in every build: the plain build's run checks the levels"
HEROES = set(range(1179, 1212))
JUMPS = crossing.Jumps.of_hero()


def hero_at(game, work, steps, events):
    """The hero's left-top after `steps` steps of mission "02" with the replay `events`."""
    inp, dump = os.path.join(work, f"in{steps}"), os.path.join(work, f"dump{steps}.json")
    with open(inp, "w") as f:
        f.write("\n".join(events) + "\n")
    subprocess.run([game, "--headless", "--scene", "02", "--steps", str(steps), "--input", inp, "--dump", dump,
                    "--save-dir", os.path.join(work, "save")], check=True, capture_output=True, timeout=60)
    with open(dump) as f:
        hero = [a for a in json.load(f)["actors"] if a["type"] in HEROES and a["alive"]]
    return hero[0]["x"], hero[0]["y"]


@unittest.skipUnless(GAME, "needs the game: crossing_test.py PATH/TO/durvantex")
class ReachMatchesTheGameTest(unittest.TestCase):
    """The hero walks right from the start of mission "02" and jumps on open floor; the
    heights and the landing the generator expects are the ones the game plays."""
    TAKE_OFF = 80  # the step the jump key goes down; he is walking at full speed by then

    def test_a_tapped_and_a_held_jump_rise_and_land_where_the_figures_say(self):
        f = reach.hero_figures()
        walk = reach.walk_speed(f)
        with tempfile.TemporaryDirectory() as work:
            for hold_ms in (reach.TAP_MS, reach.HELD_MS):
                with self.subTest(hold_ms=hold_ms):
                    events = ["10 press Right", f"{self.TAKE_OFF} press Jump",
                              f"{self.TAKE_OFF + hold_ms // 10} release Jump"]
                    path = reach.jump_path(f, hold_ms, walk)
                    top = min(range(len(path)), key=lambda n: path[n][1])
                    x0, y0 = hero_at(GAME, work, self.TAKE_OFF, events)
                    _, y_top = hero_at(GAME, work, self.TAKE_OFF + 1 + top, events)
                    x_end, _ = hero_at(GAME, work, self.TAKE_OFF + len(path) - 2, events)
                    self.assertAlmostEqual(y0 - y_top, -path[top][1], delta=3)
                    self.assertAlmostEqual(x_end - x0, path[-1][0], delta=12)
            x_a, _ = hero_at(GAME, work, 50, ["10 press Right"])
            x_b, _ = hero_at(GAME, work, 70, ["10 press Right"])
            self.assertAlmostEqual((x_b - x_a) / 0.2, walk * reach.PX_PER_UNIT, delta=12)


def fixture(shape):
    """A 40 × 20 mission of the template with `shape(scene, grid, floor row)` applied."""
    s = scenes.mission(39, "fixture", 40, 20)
    shape(s, s["grid"], 18)
    return scenes.finish(s, "mission", [], [])


def pit(col, width, depth=2):
    return lambda s, g, f: g.clear(col, f, width, depth)


def both(*shapes):
    def add(s, g, f):
        for shape in shapes:
            shape(s, g, f)
    return add


def saw(col):
    return lambda s, g, f: place(s, 800, 1040, col * TILE, ground_y(s) - 20)


@unittest.skipIf(SHORT_RUNS, LEVELS_ONLY)
class RulesTest(unittest.TestCase):
    """One small level for each rule: a level keeping the rules passes, each other breaks
    exactly one and the complaint says which."""
    CASES = [
        ("a pit of three tiles", pit(8, 3), None),
        ("a pit with floor left at its bottom", pit(8, 3, depth=1), "is closed at row 19"),
        ("a pit wider than any jump", pit(6, 14), 'the region "Checkpoint 2" cannot be reached from x 32'),
        ("a pit whose run-up is roofed by a ledge",
         both(pit(9, 3), lambda s, g, f: g.fill(3, f - 3, 6, 1, "=")), 'the region "Checkpoint 2" cannot be reached'),
        ("a saw blade under a low ledge",
         both(saw(9), lambda s, g, f: g.fill(1, f - 4, 12, 1, "=")), 'the region "Checkpoint 2" cannot be reached'),
        ("a saw blade with room to land before the pit", both(saw(6), pit(20, 2)), None),
        ("a wall higher than a held jump", lambda s, g, f: g.fill(8, f - 10, 1, 10),
         'the region "Checkpoint 2" cannot be reached'),
        ("a step a tapped jump clears", lambda s, g, f: g.fill(8, f - 4, 2, 4), None),
        ("a checkpoint over a pit", pit(13, 2), "sets out from x 213 where there is no floor to stand on"),
        ("a pit before the goal", pit(30, 4), None),
    ]

    def test_each_level_is_refused_for_the_rule_it_breaks(self):
        for name, shape, complaint in self.CASES:
            with self.subTest(name):
                level = fixture(shape)
                if complaint is None:
                    crossing.check_scene(level, JUMPS)
                    continue
                with self.assertRaises(crossing.LevelFault) as caught:
                    crossing.check_scene(level, JUMPS)
                self.assertIn(complaint, str(caught.exception))
                self.assertIn("scene 39 (fixture)", str(caught.exception))


def committed_missions():
    for sid, name, kind in sorted(scenes.SCENE_TABLE, key=lambda r: r[1]):
        if kind == "mission":
            with open(os.path.join(DATA, f"scene-{sid}.json"), encoding="utf-8") as f:
                yield name, json.load(f)


@unittest.skipIf(SHORT_RUNS, LEVELS_ONLY)
class CommittedMissionsTest(unittest.TestCase):
    def test_every_mission_can_be_crossed(self):
        for name, scene in committed_missions():
            with self.subTest(mission=name):
                crossing.check_scene(scene, JUMPS)

    def test_the_first_missions_are_gentle_and_the_later_ones_harder(self):
        def hazards(scene):
            gaps = crossing.floor_gaps(crossing.Level(scene))
            saws = sum(1 for a in scene["actors"] if a["type"] in crossing.HAZARD_TYPES)
            return max((w for _, w in gaps), default=0), len(gaps) + saws

        by_number = {int(name): hazards(scene) for name, scene in committed_missions()}
        early = [by_number[n] for n in range(1, 5)]
        late = [by_number[n] for n in range(21, 29)]
        self.assertLessEqual(max(w for w, _ in early), 2, "the first missions' pits are at most two tiles")
        self.assertGreaterEqual(max(w for w, _ in late), 4)
        self.assertGreater(sum(n for _, n in late) / len(late), 2 * sum(n for _, n in early) / len(early))
        # and each stays well inside the hero's walking jump
        self.assertLess(max(w for w, _ in late) * TILE + JUMPS.margin_px, reach.reach().tap_distance)


if __name__ == "__main__":
    unittest.main()
