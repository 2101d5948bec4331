"""Drives the game headless through the campaign, one stage at a time.

A run is one start of the program, fed its timed input as the run goes (--stdin): the driver
writes a stage's input once it has seen where the last one left the game, asks the game to
play on to a step and answer with the snapshot there (which scene was entered when, where its
buttons stand), and the game carries on from where it stands. Input is always written ahead
of the game, so the run plays as the same input read from a file would.
"""
import atexit
import json
import os
import select
import subprocess

SEED = "7"
REPLY_SECONDS = 120  # the longest a request may take: a stage of play is a few thousand steps


class GameFailed(Exception):
    pass


class Run:
    live = {}  # save folder -> the run playing on it

    def __init__(self, binary, work, save, scene, name, extra=()):
        self.binary, self.work, self.save, self.scene, self.name = binary, work, save, scene, name
        self.extra = list(extra)
        self.events = []  # (step, line), in the order written
        self.step = 0  # where the input written so far ends
        self.seen = 0  # how many scene switches have been waited for
        self.votes = []  # the answers given to the vote prompt
        self.switches = []  # the scene switches the game has made so far
        self.at = 0  # the steps the game has played
        self.sent = 0  # how many of the events the game has been given
        self.proc = None
        self.closed = False
        # A new start on a save folder ends the run that had it, as a player quits first.
        if save in Run.live:
            Run.live[save].close()
        os.makedirs(save, exist_ok=True)
        Run.live[save] = self

    def _start(self):
        cmd = [self.binary, "--headless", "--stdin", "--scene", str(self.scene), "--save-dir", self.save,
               "--seed", SEED] + self.extra
        with open(os.path.join(self.work, "log"), "a") as log:
            log.write(f"{self.name}: {' '.join(cmd)}\n")
            log.flush()
            self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
        # Every line the game is given, requests included: fed to --stdin again, the run again.
        self.input = open(os.path.join(self.work, f"{self.name}.input"), "w")

    def _ask(self, request):
        """Gives the game the input written since the last request, then REQUEST; returns the answer."""
        if self.proc is None:
            if self.closed:
                raise GameFailed(f"{self.name}: the run has been closed; \"{request}\" would start it afresh")
            self._start()
        pending = sorted(self.events[self.sent:], key=lambda e: e[0])
        late = [line for s, line in pending if s < self.at]
        if late:
            raise GameFailed(f"{self.name}: input for steps the game has played (it stands at step {self.at}): {late}")
        text = "".join(line + "\n" for _, line in pending) + request + "\n"
        self.sent = len(self.events)
        self.input.write(text)
        self.input.flush()
        try:
            self.proc.stdin.write(text)
            self.proc.stdin.flush()
        except BrokenPipeError:
            pass  # the game has ended; the answer's absence says so
        ready, _, _ = select.select([self.proc.stdout], [], [], REPLY_SECONDS)
        answer = self.proc.stdout.readline() if ready else ""
        if not answer:
            if not ready:
                self.proc.kill()
            raise GameFailed(f"{self.name}: the game gave no answer to \"{request}\" and exited with "
                             f"{self.proc.wait()}")
        return json.loads(answer)

    def close(self):
        """Ends the program: it exits once its input ends, with the save folder as the last request left it."""
        if Run.live.get(self.save) is self:
            del Run.live[self.save]
        self.closed = True
        if self.proc is None:
            return
        proc, self.proc = self.proc, None
        self.input.close()
        proc.stdin.close()
        rc = proc.wait(timeout=REPLY_SECONDS)
        proc.stdout.close()
        if rc != 0:
            raise GameFailed(f"{self.name}: the game exited with {rc}")

    def play(self, steps):
        """Plays on to step STEPS (from the start of this run); returns the snapshot there."""
        if steps < self.at:
            raise GameFailed(f"{self.name}: a look at step {steps}, but the game has played to step {self.at}")
        snap = self._ask(f"snapshot {steps}")
        self.at, self.switches = snap["step"], snap["switches"]
        return snap

    def wait_for(self, scene, budget=3000, settle=0):
        """Plays on until SCENE (an id, or a set of them) is entered, then SETTLE steps more;
        returns the snapshot there."""
        scenes = scene if isinstance(scene, (set, frozenset)) else {scene}
        limit = self.step + budget

        def hits():
            return [i for i, s in enumerate(self.switches[self.seen:]) if s["to"] in scenes and s["step"] <= limit]

        while not hits() and self.at < limit:
            answer = self._ask(f"switch {limit}")
            if answer["step"] == self.at and not answer["switches"]:
                break  # the game has quit
            self.at = answer["step"]
            self.switches += answer["switches"]
        hit = hits()
        if not hit:
            raise GameFailed(f"{self.name}: scene {scene} was not entered within {budget} steps of step "
                             f"{self.step}; the switches: {self.switches}")
        self.seen += hit[0] + 1
        self.step = self.switches[self.seen - 1]["step"] + settle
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


@atexit.register
def end_runs():
    """A driver that stops on a failure leaves no game running."""
    for run in list(Run.live.values()):
        if run.proc is not None:
            run.proc.kill()
            run.proc.wait()


def recording(inputs, m):
    """The campaign's own recording of mission M in INPUTS where it keeps one, else the mission's."""
    own = os.path.join(inputs, f"campaign_{m}.txt")
    return own if os.path.exists(own) else os.path.join(inputs, f"mission_{m}.txt")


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
