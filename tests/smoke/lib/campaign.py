"""Drives the game headless through the campaign, one stage at a time.

A run is one start of the program with its own timed input. Input is found as the run goes:
the game is deterministic for a seed, so the run is replayed from its start (and from the
save folder as it was then) with one more stage of input each time, and the snapshot at the
end says which scene was entered when and where its buttons stand.
"""
import json
import os
import shutil
import subprocess
import sys

SEED = "7"


class GameFailed(Exception):
    pass


class Run:
    def __init__(self, binary, work, save, scene, name, extra=()):
        self.binary, self.work, self.save, self.scene, self.name = binary, work, save, scene, name
        self.extra = list(extra)
        self.events = []  # (step, line)
        self.step = 0  # where the input written so far ends
        self.seen = 0  # how many scene switches have been waited for
        self.votes = []  # the answers given to the vote prompt
        self.start = os.path.join(work, f"{name}-start")
        if os.path.exists(self.start):
            shutil.rmtree(self.start)
        if os.path.exists(save):
            shutil.copytree(save, self.start)
        else:
            os.makedirs(self.start)

    def play(self, steps, dump_name="probe"):
        """Runs the program from the start of this run for STEPS steps; returns the snapshot."""
        if os.path.exists(self.save):
            shutil.rmtree(self.save)
        shutil.copytree(self.start, self.save)
        inp = os.path.join(self.work, f"{self.name}.input")
        with open(inp, "w") as f:
            for _, line in sorted(self.events, key=lambda e: e[0]):
                f.write(line + "\n")
        dump = os.path.join(self.work, f"{self.name}-{dump_name}.json")
        cmd = [self.binary, "--headless", "--scene", str(self.scene), "--steps", str(steps), "--input", inp,
               "--dump", dump, "--save-dir", self.save, "--seed", SEED] + self.extra
        with open(os.path.join(self.work, "log"), "a") as log:
            rc = subprocess.run(cmd, stdout=log, stderr=log, timeout=120).returncode
        if rc != 0:
            raise GameFailed(f"{self.name}: the game exited with {rc}")
        with open(dump) as f:
            return json.load(f)

    def wait_for(self, scene, budget=3000, settle=0):
        """Plays on until SCENE (an id, or a set of them) is entered, then SETTLE steps more;
        returns the snapshot there."""
        scenes = scene if isinstance(scene, (set, frozenset)) else {scene}
        snap = self.play(self.step + budget)
        switches = snap["switches"][self.seen:]
        hit = [i for i, s in enumerate(switches) if s["to"] in scenes]
        if not hit:
            raise GameFailed(f"{self.name}: scene {scene} was not entered within {budget} steps of step "
                             f"{self.step}; the switches: {snap['switches']}")
        self.seen += hit[0] + 1
        self.step = switches[hit[0]]["step"] + settle
        return self.play(self.step)

    def click(self, x, y, after=0):
        s = self.step + after
        self.events += [(s, f"{s} mouse {x} {y} down"), (s + 2, f"{s + 2} mouse {x} {y} up")]
        self.step = s + 3

    def key(self, name, after=0):
        s = self.step + after
        self.events += [(s, f"{s} press {name}"), (s + 2, f"{s + 2} release {name}")]
        self.step = s + 3

    def pad(self, button, after=0):
        s = self.step + after
        self.events += [(s, f'{s} pad "{button}" down'), (s + 2, f'{s + 2} pad "{button}" up')]
        self.step = s + 3

    def replay_file(self, path, lines=lambda rest: rest):
        """Appends a replay file written from a scene's start, shifted to the current step; LINES
        may rewrite each line's action."""
        last = self.step
        with open(path) as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                at, rest = line.split(" ", 1)
                s = self.step + int(at)
                last = max(last, s)
                self.events.append((s, f"{s} {lines(rest)}"))
        self.step = last + 1

    def route(self):
        return [s["to"] for s in self.play(self.step)["switches"]]


def centre(snap, pred, what):
    found = [a for a in snap["actors"] if a["alive"] and pred(a)]
    if len(found) != 1:
        raise GameFailed(f"expected one {what}, found {len(found)}: {found}")
    a = found[0]
    return a["x"] + a["width"] / 2, a["y"] + a["height"] / 2


def text_centre(snap, text):
    found = [t for t in snap["frame"]["texts"] if t["text"] == text]
    if len(found) != 1:
        raise GameFailed(f"expected the text {text!r} once, found {found}; texts: "
                         f"{[t['text'] for t in snap['frame']['texts']]}")
    t = found[0]
    return t["x"] + t["width"] / 2, t["y"]


# Scene ids on the way.
TITLE, STORY, LOADING, TUTORIAL, POST_TUTORIAL = 76, 128, 140, 150, 148
PRE_OPS, OPS, PREFS, SWITCHER, POST_SCENE, UNLOCK = 124, 121, 122, 157, 75, 120
CHAPTERS = {129: "End00", 130: "End05", 131: "End10", 132: "End20"}
VICTORY, CREDITS = 133, 137
VOTE_PROMPT, VOTE = 153, 154
HUB_SETTLE = 150  # the hub's opening fade: its tabs take no press before
VOTE_PAGE = "Open URL: https://steamcommunity.com/"


def press_text(run, snap, text):
    x, y = text_centre(snap, text)
    run.click(x, y + 2)


def hub_continue(run, snap):
    """On the hub: the CONTINUE tab, then its CONFIRM button."""
    press_text(run, snap, "CONTINUE")
    run.step += 30
    snap = run.play(run.step)
    x, y = centre(snap, lambda a: a["type"] == 1097 and a["x"] >= 0, "CONFIRM button")
    run.click(x, y)


# The store of the hub: its tab, the "+100 ROUNDS AMMO" button (the top row of the item column,
# 125 pixels right of the middle) and the CONFIRM button of the box it opens.
ITEM_TYPE, BOX_BUTTON_TYPE = 1215, 1097
AMMO_ITEM_AT, CONFIRM_AT = (335, 80), (200, 100)
ROUNDS_PRICE = 5000
LOW_ROUNDS = 100  # below this the hero buys rounds before a mission, as long as the score lasts


def at(kind, where):
    return lambda a: a["type"] == kind and (a["x"], a["y"]) == where


def stock_up(run, snap):
    """On the hub: while the rounds are low and the score pays for more, the STORE tab and
    "+100 ROUNDS AMMO", confirmed. Returns the hub's snapshot after it and what was bought."""
    ga = snap["gameAttributes"]
    packs = 0
    while ga["Ammunition"] + 100 * packs < LOW_ROUNDS and ga["PlayerScore"] - ROUNDS_PRICE * packs > ROUNDS_PRICE:
        packs += 1
    if not packs:
        return snap, ""
    before = (ga["Ammunition"], ga["PlayerScore"])
    press_text(run, snap, "STORE")
    run.step += 10
    snap = run.play(run.step)
    for _ in range(packs):
        x, y = centre(snap, at(ITEM_TYPE, AMMO_ITEM_AT), "rounds button")
        run.click(x, y)
        run.step += 10
        x, y = centre(run.play(run.step), at(BOX_BUTTON_TYPE, CONFIRM_AT), "CONFIRM button")
        run.click(x, y)
        run.step += 10
        snap = run.play(run.step)
    ga = snap["gameAttributes"]
    if (ga["Ammunition"], ga["PlayerScore"]) != (before[0] + 100 * packs, before[1] - ROUNDS_PRICE * packs):
        raise GameFailed(f"{run.name}: {packs} × 100 rounds from {before} left {ga['Ammunition']} rounds and "
                         f"{ga['PlayerScore']} points")
    return snap, f"{100 * packs} rounds bought for {ROUNDS_PRICE * packs} points"


def title_continue(run):
    """From the title menu with a saved career: CONTINUE, on to the hub."""
    snap = run.play(60)
    run.step = 60
    press_text(run, snap, "CONTINUE")
    return run.wait_for(OPS, settle=HUB_SETTLE)


def to_mission(run, snap, mission_scene_ids):
    """From the hub into the next mission, through its chapter screen if one comes."""
    hub_continue(run, snap)
    targets = set(CHAPTERS) | set(mission_scene_ids)
    snap = run.wait_for(targets, settle=60)
    if snap["scene"]["id"] in CHAPTERS:
        x, y = centre(snap, lambda a: a["type"] == 1101 and a["x"] >= 0, "chapter button")
        run.click(x, y)
        snap = run.wait_for(set(mission_scene_ids), settle=0)
    return snap


def answer_vote(run, snap, answer):
    """On the vote prompt: NOT NOW goes back to the hub; VOTE opens the vote page and enters
    "Vote", whose button leads back to the hub. Returns the hub's snapshot."""
    press_text(run, snap, answer)
    if answer == "VOTE":
        snap = run.wait_for(VOTE, settle=30)
        if not any(line.startswith(VOTE_PAGE) for line in snap["trace"]):
            raise GameFailed(f"VOTE opened no vote page: {snap['trace'][-5:]}")
        x, y = centre(snap, lambda a: a["type"] == 1101 and a["x"] >= 0, "BACK TO HUB button of the Vote scene")
        run.click(x, y)
    return run.wait_for(OPS, settle=HUB_SETTLE)


def tally_to_hub(run, vote="VOTE"):
    """On the tally: CONTINUE once the fade-in is over; the rewards lead back to the hub, or
    after the last mission to the victory screen. The vote prompt, while it is due, comes
    between the rewards and the hub and is answered VOTE (or as VOTE says); the answers given
    are kept in run.votes."""
    snap = run.wait_for(POST_SCENE, settle=80)
    after_mission = snap
    press_text(run, snap, "CONTINUE")
    snap = run.wait_for({OPS, VICTORY, VOTE_PROMPT}, budget=4000, settle=HUB_SETTLE)
    if snap["scene"]["id"] == VOTE_PROMPT:
        run.votes.append(vote)
        snap = answer_vote(run, snap, vote)
    return after_mission, snap
