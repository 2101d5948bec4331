"""What a snapshot says of a playing: where the hero stands, what it has lost, what is dead,
and whether the mission has ended by its own rule; and how good that is for each mission."""
import glob
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from content.campaign import FIGHTERS  # noqa: E402

SETTLE = 60        # steps of hands off the keys after each tried move
WIN_WAIT = 2000    # steps to wait for the end after the last move (the hostage's speech is long)
HOPELESS = -1e8
WON = 1e7
SHOOTING_DISTANCE = 150
TILE = 16

HEROES = {1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193, 1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211}
ENEMIES = set(FIGHTERS)
TALLY, INTO_31, REWARDS = 75, 147, 120

# Each mission's own end: the scene it leaves into, the enemies (by type, or by placed id) that
# must die first, and the region the hero must then reach (None: the end comes by itself).
# The rest walk to the hostage's goal region.
HUNTED_TYPES = {"08": {1092}, "10": {725}, "13": {725}, "14": {725}, "15": {725}, "18": {725}, "20": {725},
                "29": {725}, "31": {1213}}
HUNTED_IDS = {"06": {226}, "30": {346, 356, 391, 386, 380, 379, 365}, "25": {201, 202, 203, 204}}
# The hunts replay wants these won without a death on the way, a fall into a pit included.
DEATHLESS = {"08", "13", "18", "20", "29", "31"}
NO_REGION_AFTER = {"06", "08", "10", "18", "20", "29", "31"}
END_REGION = {"13": 6, "30": 6}


def summarise(snap, since=0):
    """The few things of a snapshot the recorder judges by; the scene switches from step SINCE
    on (where the mission was entered), their steps counted from there."""
    heroes = [a for a in snap["actors"] if a["type"] in HEROES and a["alive"]]
    h = heroes[0] if heroes else None
    ga = snap["gameAttributes"]
    switches = [(s["from"], s["to"], s["step"] - since) for s in snap["switches"] if s["step"] >= since]
    # A fall into a pit brings the mission back from its start (or checkpoint) without counting
    # a life, but a player has died all the same: every switch before the mission's end is one.
    ends = (TALLY, INTO_31, REWARDS)
    restarts = next((i for i, (_, to, _) in enumerate(switches) if to in ends), len(switches))
    return {
        "scene": (snap.get("scene") or {}).get("id"),
        "switches": switches,
        "hero": (h["x"], h["y"]) if h else None,
        "lost": (ga.get("LivesLost", 0) or 0) + restarts,
        "health": ga.get("PlayerHealth", 0) or 0,
        "checkpoint": ga.get("Checkpoint", 0) or 0,
        "paused": bool(ga.get("IsPaused")),
        "ammo": ga.get("Ammunition", 0),
        "alive": sorted(a["id"] for a in snap["actors"] if a["alive"] and a["type"] in ENEMIES),
        "alive_types": sorted(a["type"] for a in snap["actors"] if a["alive"] and a["type"] in ENEMIES),
        "enemies": {a["id"]: (a["x"], a["y"], a["type"]) for a in snap["actors"] if a["alive"] and a["type"] in ENEMIES},
    }


def win_scene(mission):
    return {"30": INTO_31, "31": REWARDS}.get(mission, TALLY)


def won(mission, summary):
    """The step the mission ended by its own rule, or None."""
    if "error" in summary:
        return None
    if mission in DEATHLESS and summary["lost"]:
        return None
    want = win_scene(mission)
    for frm, to, step in summary["switches"]:
        if to == want:
            return step
    return None


def describe(s):
    if "error" in s:
        return f"the game exited with {s['error']}"
    hero = f"hero at {s['hero'][0]:.0f},{s['hero'][1]:.0f}" if s["hero"] else "no hero"
    return (f"{hero}, {s['lost']} lives lost, health {s['health']}, ammunition {s['ammo']}, "
            f"{len(s['alive'])} enemies alive, scene {s['scene']}")


def scene_data(name):
    for path in glob.glob(os.path.join(DATA, "scene-*.json")):
        with open(path) as f:
            s = json.load(f)
        if s["name"] == name:
            return s
    raise KeyError(name)


class Goal:
    """How far a playing of one mission has come."""

    def __init__(self, mission):
        self.mission = mission
        s = scene_data(mission)
        self.scene = s["id"]
        self.width, self.height = s["size"]
        regions = {r["id"]: r for r in s["regions"]}
        rid = END_REGION.get(mission, 2)
        r = regions.get(rid)
        self.target = None if mission in NO_REGION_AFTER or r is None else (
            r["x"] + r["w"] / 2, r["y"] + r["h"] / 2)
        self.region = None if self.target is None else (r["x"] - 24, r["y"] - 48, r["x"] + r["w"], r["y"] + r["h"])
        self.hunted_types = HUNTED_TYPES.get(mission, set())
        self.hunted_ids = HUNTED_IDS.get(mission, set())
        placed = [a for a in s["actors"] if a.get("type") in ENEMIES]
        self.start_enemies = len(placed)
        self.hunted_start = len([a for a in placed if a["type"] in self.hunted_types or a["id"] in self.hunted_ids])

    def hunted_alive(self, s):
        return {i: p for i, p in s["enemies"].items() if p[2] in self.hunted_types or i in self.hunted_ids}

    def score(self, s):
        if "error" in s:
            return HOPELESS * 2
        if won(self.mission, s) is not None:
            return WON
        if s["scene"] != self.scene:
            return HOPELESS  # left the mission some other way
        # Rounds count: a hunt is lost once the gun is empty, so the pickups are worth a detour.
        hunted = self.hunted_alive(s)
        rounds = 60 * min(s["ammo"] or 0, 40) if hunted else 25 * min(s["ammo"] or 0, 60)
        score = -5000 * s["lost"] + 300 * s["health"] + rounds
        score += 2000 * (self.hunted_start - len(hunted))
        score += 500 * (self.start_enemies - len(s["enemies"]))
        if not s["hero"]:
            return score - 3000
        x, y = s["hero"]
        if hunted:
            # Stand left of the nearest hunted one at a shooting distance, facing it: the camera
            # leads the hero, so what is far ahead is off the screen and out of the bullets' way.
            d = min(max(0.0, abs(p[0] - x - SHOOTING_DISTANCE) - 60) + 0.5 * abs(p[1] - y) for p in hunted.values())
            score -= d
        elif self.target:
            tx, ty = self.target
            score -= abs(tx - x) + 0.5 * abs(ty - y)
        return score

    def promising(self, s):
        """Whether waiting might bring the end: the hero at the goal, or the hunted all dead."""
        if "error" in s:
            return False
        if won(self.mission, s) is not None:
            return True
        if s["scene"] != self.scene:
            return False
        if s["paused"]:
            return True
        if self.region and s["hero"] and not self.hunted_alive(s):
            x0, y0, x1, y1 = self.region
            if x0 <= s["hero"][0] <= x1 and y0 <= s["hero"][1] <= y1:
                return True
        return self.target is None and bool(self.hunted_types or self.hunted_ids) and not self.hunted_alive(s)

    def key(self, s):
        if "error" in s or not s["hero"]:
            return ("none", s.get("lost"))
        return (round(s["hero"][0] / 12), round(s["hero"][1] / 24), len(s["enemies"]), s["lost"])
