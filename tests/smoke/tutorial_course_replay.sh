#!/usr/bin/env bash
# Plays the whole tutorial headless, as a player would (input/tutorial_course.txt): YES to the
# question, over the water and on to the grenade box, on until the step before the barrier
# stops him, and a grenade thrown from there: its blast opens the way, step 7 follows, and the
# thrower loses no health. Up the step, past the cage and through the HM249's region, which
# restarts the scene at checkpoint 2 with step 8 up; up the ladder onto the ledge beside it,
# the selfie and recon prompts; the zombie shot while step 12 asks for it, the last enemies,
# and the won end on the result screen.
#   tutorial_course_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_course_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial course replay"
. "$(dirname "$0")/lib/run.sh"

# One run of the recorded course from a fresh save, looked at after each of these steps.
looks "$here/input/tutorial_course.txt" "$work/at" "1790 1850 2010 2100 2600 2900 3250 3330 3385 3650 4000 4300 4700 5300 5600" \
  --scene Tutorial --save-dir "$work/save"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
BARRIER, CAGE, HOSTAGE, HEROES = 3, 7, 8, (1181, 1193)


def snap(steps):
    s = json.load(open(f"{work}/at{steps}.json"))
    texts = [t["text"] for t in s["frame"]["texts"]]
    placed = {a["id"]: a for a in s["actors"] if a["alive"]}
    heroes = [a for a in s["actors"] if a["alive"] and a["type"] in HEROES]
    return s, s["gameAttributes"], texts, placed, heroes


# Walked up to the barrier: the step before it stops him a safe throw away.
s, a, texts, placed, heroes = snap(1790)
assert a["TutorialIndex"] == 6 and "Now blow-up the barrier with a grenade." in texts, (a["TutorialIndex"], texts)
bar = placed.get(BARRIER)
assert bar and bar["type"] == 1054, "the barrier stands"
gap = bar["x"] - (heroes[0]["x"] + heroes[0]["width"])
assert gap >= 90, ("the step keeps the walker off the barrier", heroes[0], bar)

s, a, texts, placed, heroes = snap(1850)
assert a["Grenades"] == 14 and BARRIER in placed, ("a grenade is out and the barrier still stands", a["Grenades"])

# The blast breaks the barrier: step 7's lines take over from step 6's.
s, a, texts, placed, heroes = snap(2010)
assert BARRIER not in placed, "the blast broke the barrier"
assert a["TutorialIndex"] == 7, a["TutorialIndex"]
assert "Hostages are locked in these cages." in texts and "Now blow-up the barrier with a grenade." not in texts, texts

# The blast is over, and the thrower, who stood where the step stopped him, is unhurt.
s, a, texts, placed, heroes = snap(2100)
assert not [x for x in s["actors"] if x["alive"] and x["type"] == 979], "the blast is over"
assert a["PlayerHealth"] == 5, ("the thrower lost no health", a["PlayerHealth"])

# Walking into the cage opened it and freed the hostage.
s, a, texts, placed, heroes = snap(2600)
assert CAGE not in placed and HOSTAGE not in placed, "the cage opened and the hostage went free"
sounds = [r["sound"] for r in s["sounds"] if r["op"] == "play"]
assert 1224 in sounds and 1240 in sounds, sounds

# The HM249's region restarted the scene at checkpoint 2, with the HM249 and, once its magazine
# is loaded (the HUD's reload hint stands in the prompt's place till then), step 8 up.
s, a, texts, placed, heroes = snap(2900)
assert any(w["from"] == 150 and w["to"] == 150 for w in s["switches"]), s["switches"]
assert a["Checkpoint"] == 2 and a["WeaponArmed"] == 8 and heroes and heroes[0]["type"] == 1193, (a["Checkpoint"], heroes)
assert a["TutorialIndex"] == 7 and "The HM249 is a very special weapon." in texts, (a["TutorialIndex"], texts)

# Up the ladder: past its top, with nothing over it, and onto the ledge beside it.
LADDER = 2
s, a, texts, placed, heroes = snap(3330)
assert a["TutorialIndex"] == 9 and "Climb that ladder!" in texts, (a["TutorialIndex"], texts)
ladder = placed[LADDER]
assert heroes[0]["y"] + heroes[0]["height"] < ladder["y"], ("the climber's feet are past the ladder's top", heroes[0], ladder)
s, a, texts, placed, heroes = snap(3385)
h = heroes[0]
assert h["values"]["On Ground?"] is True and h["x"] > ladder["x"] + ladder["width"], ("he stands beside the ladder", h)
assert abs(h["y"] + h["height"] - (ladder["y"] + 16)) < 1, ("on the ledge a tile below the ladder's top", h, ladder)

# Then every step in its turn.
for steps, index, line in [(3250, 9, "Climb that ladder!"), (3650, 10, "Okay now lets take a screenshot selfie!"),
                           (4000, 11, "You need to see enemies lurking below."), (4300, 12, "Press X to kill that Zombie!"),
                           (4700, 13, "Okay hotshot, time to kill more enemies."), (5300, 14, "Destroy them all!")]:
    s, a, texts, placed, heroes = snap(steps)
    assert a["TutorialIndex"] == index and line in texts, (steps, index, a["TutorialIndex"], texts)
assert a["EnemyKill"] == a["EnemyCount"] == 3, (a["EnemyKill"], a["EnemyCount"])

# Every enemy down: the tutorial is won and ends on its result screen.
s, a, texts, placed, heroes = snap(5600)
assert s["scene"]["name"] == "PostTutorial", s["scene"]
assert a["SceneScore"] == 100 and a["TutorialIndex"] == 0 and a["Checkpoint"] == 1, (a["SceneScore"], a["TutorialIndex"])
assert "Nice Work!" in texts, texts
print("tutorial course replay: barrier blown unhurt, the ladder climbed onto its ledge, steps 7 to 14 in order, won")
PY
