#!/usr/bin/env python3
"""The tutorial can be read at a walk. A player who walks right without stopping sees each
step's prompt for at least 3 s before the next one takes its place, and what a prompt sends him
to (the water, the boxes, the barrier, the cage, the ladder, the enemies) comes into view while
that prompt is up. The course is walked here over the shipped scene with the hero's own walk
(tools/content/reach.py) and the smooth camera's follow, so a later layout keeps it.

    python3 tests/content/tutorial_course_test.py
"""

import copy
import json
import os
import sys
import unittest
from dataclasses import dataclass, field

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True

from content import reach  # noqa: E402
from content.areas import tutorial  # noqa: E402
from content.kit import SCREEN_W  # noqa: E402

READ_S = 3.0
STEP_S = reach.STEP_S
HERO_W = reach.HERO_SIZE[0]
HERO_TYPE = 1181  # the tutorial's hero at checkpoint 1
# A step's lines come up this long after its trigger (step 9 waits longer), and the old ones
# go 100 ms after the next trigger.
SHOWN_AFTER_S = {9: 0.2}
GONE_AFTER_S = 0.1
# The grenade box is taken by walking into it; the barrier stops the walk until a grenade
# breaks it; the zombie can be shot once it is in sight.
PICKED, BLOCKS, SHOT = "picked", "blocks", "shot"
# The last step is looked at this long, or to the end of the level: its enemies come into view
# while it is up.
LAST_LOOK_S = 5.0


def load(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return json.load(f)


def widths():
    return {t["id"]: t["animations"][0]["size"][0] for t in load("resources.json")["types"]}


def camera_divisor():
    """The smooth camera moves 1/divisor of the way to the hero each step: its "Delay" (the
    hero's value, else its declared default), which its init raises by one."""
    hero = next(t for t in load("resources.json")["types"] if t["id"] == HERO_TYPE)
    given = next(e.get("values", {}) for e in hero["scripts"] if e.get("name") == "Smooth Camera")
    return given.get("Delay", reach.declared_defaults("Design_508_508_SmoothCamera.h")["Delay"]) + 1


@dataclass
class Shown:
    step: int
    start: float
    end: float = 0.0
    seen: set = field(default_factory=set)  # placed ids in view while the lines were up

    def seconds(self):
        return self.end - self.start


class Course:
    """What the scene's scripts and placed actors make of the tutorial: where each trigger
    stands and what starts each step."""

    def __init__(self, scene, type_widths):
        scripts = {e.get("name", e["class"]): e.get("values", {}) for e in scene["scripts"]}
        spawner = scripts["Tutorial Spawner"]
        self.start_x, self.checkpoint_2_x = spawner["Checkpoint 1 X"], spawner["Checkpoint 2 X"]
        self.width = scene["size"][0]
        self.end_x = self.width - scene["tileSize"][0]  # the wall at the far end
        self.actors = {a["id"]: (a["x"], a["x"] + type_widths[a["type"]]) for a in scene["actors"]}
        regions = {r["id"]: (r["x"], r["x"] + r["w"]) for r in scene["regions"]}
        self.hm249_region = regions[spawner["HM249 Region"]]
        # step -> the region that starts it; placed id -> the step its end starts, and how it ends
        self.regions = {}
        for n in range(3, 15):
            trigger = scripts.get(f"Tutorial_{n:02d}", {}).get("Region Trigger")
            if trigger is not None:
                self.regions[n] = regions[trigger]
        self.ends = {scripts["Tutorial_06"]["Grenades Box"]: (6, PICKED),
                     scripts["Tutorial_07"]["Barrier"]: (7, BLOCKS),
                     scripts["Tutorial_12"]["Zombie Dies"]: (13, SHOT)}
        # Where the walk stops before what blocks it: at the foot of the ground raised in
        # front of it, else against it.
        tile = scene["tileSize"][0]
        rows = scene["tileLayers"][0]["rows"]
        solid = {ch for ch, kind in scene["tileLayers"][0]["legend"].items() if kind["solid"]}
        floor_row = next(r for r, row in enumerate(rows) if all(ch in solid for ch in row))
        step_row = rows[floor_row - 1]
        self.stops = {}
        for aid, (step, how) in self.ends.items():
            if how == BLOCKS:
                col = self.actors[aid][0] // tile
                while col > 0 and step_row[col - 1] in solid:
                    col -= 1
                self.stops[aid] = col * tile


def walk(course):
    """The course walked right without stopping from YES on, step by step: the prompts in the
    order they came up, each with how long it stood and what came into view meanwhile."""
    f = reach.hero_figures()
    divisor = camera_divisor()
    shown = [Shown(2, GONE_AFTER_S)]
    gone = set()
    t, x = 0.0, course.start_x
    speeds = reach.walk_velocities(f)
    aim = x + HERO_W / 2  # the camera's smoothed point

    def come_up(step, delay):
        if step > shown[-1].step:
            shown[-1].end = t + GONE_AFTER_S
            shown.append(Shown(step, t + delay))

    view_left = 0.0
    while x + HERO_W < course.end_x:
        t += STEP_S
        x += next(speeds) * STEP_S * reach.PX_PER_UNIT
        for aid, (left, right) in course.actors.items():
            if aid not in course.ends or aid in gone:
                continue
            step, how = course.ends[aid]
            if how == BLOCKS:
                left = course.stops[aid]
            if how == BLOCKS and x + HERO_W > left:
                # As near as the walk gets. Broken at once is the soonest the next prompt can follow.
                x = left - HERO_W
                speeds = reach.walk_velocities(f)
            if how == SHOT:
                if view_left + SCREEN_W > left:
                    gone.add(aid)  # an enemy in sight is shot, whichever step is up
                    if shown[-1].step == step - 1:
                        come_up(step, GONE_AFTER_S)
            elif x + HERO_W >= left:
                gone.add(aid)
                come_up(step, GONE_AFTER_S)
        for step, (left, right) in course.regions.items():
            if left < x + HERO_W and x < right:
                come_up(step, SHOWN_AFTER_S.get(step, GONE_AFTER_S))
        if course.hm249_region[0] < x + HERO_W and shown[-1].step == 7:
            # The scene starts again at checkpoint 2, where step 8's lines stand from the start.
            shown[-1].end = t
            shown.append(Shown(8, t))
            x, speeds = course.checkpoint_2_x, reach.walk_velocities(f)
            aim = x + HERO_W / 2
        aim += (x + HERO_W / 2 - aim) / divisor
        view_left = min(max(aim - SCREEN_W / 2, 0), course.width - SCREEN_W)
        now = shown[-1]
        if now.start <= t:
            now.seen |= {aid for aid, (left, right) in course.actors.items()
                         if aid not in gone and left < view_left + SCREEN_W and right > view_left}
        if now.step == 14 and t > now.start + LAST_LOOK_S:
            break
    shown[-1].end = t
    return shown


def faults(shown):
    """What a walking player would miss, one line each."""
    out = []
    steps = [s.step for s in shown]
    if steps != list(range(2, 15)):
        out.append(f"the prompts came up in the order {steps}, not 2 to 14")
    for s in shown:
        # Step 6 stands until the player's own grenade breaks the barrier; step 14 is the last.
        if s.step not in (6, 14) and s.seconds() < READ_S:
            out.append(f"step {s.step} stood {s.seconds():.1f} s")
        missing = [aid for aid in tutorial.NAMED.get(s.step, ()) if aid not in s.seen]
        if missing:
            out.append(f"step {s.step} names {missing}, which did not come into view")
    return out


class ShippedCourseTest(unittest.TestCase):
    def test_a_walking_player_reads_every_prompt_and_sees_what_it_names(self):
        shown = walk(Course(load("scene-150.json"), widths()))
        self.assertEqual(faults(shown), [], [(s.step, round(s.start, 1), round(s.end, 1)) for s in shown])


class BrokenCourseTest(unittest.TestCase):
    """Layouts a player could not read are caught, each by the line that names its fault."""

    def moved(self, what, by):
        scene = copy.deepcopy(load("scene-150.json"))
        kind, ident = what
        for item in scene["regions" if kind == "region" else "actors"]:
            if item["id"] == ident:
                item["x"] += by
        return Course(scene, widths())

    def test_each_broken_layout_names_its_fault(self):
        region = lambda step: ("region", tutorial.TRIGGERS[step])  # noqa: E731
        cases = [
            ("step 4's region right behind step 3's, as the regions once stood",
             region(4), -32 * 16, "step 3 stood"),
            ("step 10's region close on the ladder's", region(10), -25 * 16, "step 9 stood"),
            ("the water far beyond the first prompt", ("actor", tutorial.WATER), 60 * 16,
             f"step 2 names [{tutorial.WATER}]"),
            ("the ladder past the selfie's region", ("actor", tutorial.LADDER), 60 * 16,
             f"step 9 names [{tutorial.LADDER}]"),
            ("the zombie in sight before its prompt", ("actor", tutorial.ZOMBIE), -60 * 16,
             "the prompts came up in the order"),
            ("the grenade box right after its prompt", ("actor", tutorial.GRENADE_BOX), -30 * 16, "step 5 stood"),
        ]
        for what, moved, by, fault in cases:
            with self.subTest(what):
                found = faults(walk(self.moved(moved, by)))
                self.assertTrue(any(line.startswith(fault) for line in found), found)


if __name__ == "__main__":
    unittest.main()
