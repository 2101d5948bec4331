#!/usr/bin/env bash
# The tutorial read at a walk, headless from the command line: the recorded course
# (input/tutorial_course.txt, walking right all the way but for the barrier and the last two
# enemies), looked at every tenth of a second. Each step's prompt stands at least 3 s before the
# next one takes its place (the barrier's waits for the player's grenade), the prompts come in
# their order, and what a prompt names is on screen while it stands: the water, the ammunition
# box, the grenade box, the barrier, the cage, the ladder, the zombie and the last enemies.
#   tutorial_reading_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_reading_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial reading replay"
. "$(dirname "$0")/lib/run.sh"

steps="$(seq 250 10 5600)"
looks "$here/input/tutorial_course.txt" "$work/at" "$steps" --scene Tutorial --save-dir "$work/save" --seed 7

python3 - "$work" $steps <<'PY'
import json, sys
work, steps = sys.argv[1], [int(s) for s in sys.argv[2:]]
# Each step's first line, as it first reads and as its timer turns it.
FIRST_LINES = {
    2: ("Use RT_ARW to walk right.", "Walk right."), 3: ("Okay, first lets go over some safety tips.", "Keep walking right."),
    4: ("You will run out of ammo quickly.",), 5: ("Grenades really get a party started!",),
    6: ("Now blow-up the barrier with a grenade.",), 7: ("Hostages are locked in these cages.",),
    8: ("The HM249 is a very special weapon.",), 9: ("Climb that ladder!",),
    10: ("Okay now lets take a screenshot selfie!", "Share this selfie with your friends later!"),
    11: ("You need to see enemies lurking below.", "Kill that Zombie!"), 12: ("Press X to kill that Zombie!", "Keep moving right."),
    13: ("Okay hotshot, time to kill more enemies.",), 14: ("Destroy them all!", "Seek and destroy enemies!"),
}
STEP_OF = {line: n for n, lines in FIRST_LINES.items() for line in lines}
# What each prompt sends the player to, by placed id.
NAMED = {2: ("the water", [1]), 4: ("the ammunition box", [5]), 5: ("the grenade box", [4]), 6: ("the barrier", [3]),
         7: ("the cage", [7]), 9: ("the ladder", [2]), 12: ("the zombie", [9]), 14: ("the last enemies", [10, 11])}
STAGE_W, READ_S = 480, 3.0

runs = []  # [step, first seen, last seen, ids seen on screen meanwhile]
for at in steps:
    s = json.load(open(f"{work}/at{at}.json"))
    if s["scene"]["name"] != "Tutorial":
        break
    shown = {STEP_OF[t["text"]] for t in s["frame"]["texts"] if t["y"] == 270 and t["text"] in STEP_OF}
    assert len(shown) <= 1, f"step {at}: two prompts at once: {shown}"
    left = s["camera"]["x"]
    on_screen = {a["id"] for a in s["actors"] if a["alive"] and a["x"] < left + STAGE_W and a["x"] + a["width"] > left}
    for n in shown:
        if not runs or runs[-1][0] != n:
            runs.append([n, at, at, set()])
        runs[-1][2] = at
        runs[-1][3] |= on_screen

order = [r[0] for r in runs]
assert order == list(range(2, 15)), f"the prompts came in the order {order}"
for (n, first, last, seen), after in zip(runs, runs[1:] + [None]):
    stood = ((after[1] if after else last) - first) / 100
    print(f"  step {n:2}: {stood:4.1f} s  {FIRST_LINES[n][0]}")
    if after and n != 6:
        assert stood >= READ_S, f"step {n}'s prompt stood {stood} s before step {after[0]}'s took its place"
    if n in NAMED:
        what, ids = NAMED[n]
        assert set(ids) <= seen, f"step {n}'s prompt names {what}, which was not on screen while it stood"
print("tutorial reading replay: every prompt stood 3 s or more at a walk, with what it names on screen")
PY
