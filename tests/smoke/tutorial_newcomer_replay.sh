#!/usr/bin/env bash
# The tutorial played headless as a newcomer plays it. He holds RIGHT from the very start: the
# opening question stops him on dry land and he stands there while it is up; he clicks YES still
# holding RIGHT, walks into the water and drowns, and the restart asks for the jump again in its
# box. Cut down by the zombie at checkpoint 2 he walks on at once: the run starts over and the
# question holds him short of the water again. A start with the question's pause left over (a
# death under the question) comes back unpaused, its clock running, and asks again.
#   tutorial_newcomer_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_newcomer_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial newcomer replay"
. "$(dirname "$0")/lib/run.sh"

# RIGHT from the first step; YES spans (200, 125) to (280, 149) once the question is up.
printf '1 press Right\n300 mouse 240 137 down\n302 mouse 240 137 up\n' >"$work/held"
looks "$work/held" "$work/held" "215 295 330 620" --scene Tutorial --save-dir "$work/save-held"

printf '5 press Right\n' >"$work/zombie"
looks "$work/zombie" "$work/zombie" "2300 2750 3000" --scene Tutorial --save-dir "$work/save-zombie" \
  --set TutorialIndex=12 --set Checkpoint=2 --set WeaponArmed=8

printf '\n' >"$work/none"
looks "$work/none" "$work/left" "20 150 230" --scene Tutorial --save-dir "$work/save-left" \
  --set TutorialIndex=1 --set IsPaused=true

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
WATER, BOX, HEROES, DROWNED = 1, 1103, (1181, 1193), 1226
QUESTION = "Do you want to learn how to survive?"


def snap(name):
    s = json.load(open(f"{work}/{name}.json"))
    hero = [a for a in s["actors"] if a["alive"] and a["type"] in HEROES]
    return s, s["gameAttributes"], {t["text"]: t["y"] for t in s["frame"]["texts"]}, hero[0] if hero else None


def drownings(s):
    return [r["step"] for r in s["sounds"] if r["op"] == "play" and r["sound"] == DROWNED]


def clock(texts):
    return [t for t in texts if len(t) == 5 and t[2] == ":"]


# Held through the question: he stands where it stopped him, short of the water.
s, a, texts, hero = snap("held215")
assert QUESTION in texts and a["IsPaused"] is True, (a["TutorialIndex"], sorted(texts))
water = next(x for x in s["actors"] if x["id"] == WATER)
stopped = hero["x"]
assert stopped + hero["width"] < water["x"], ("the question stopped him short of the water", hero, water)
s, a, texts, hero = snap("held295")
assert abs(hero["x"] - stopped) < 0.5, ("he stood still while the question was up", stopped, hero["x"])
assert not drownings(s) and not s["switches"][1:], "no drowning under the question"

# YES with RIGHT still held: step 2 asks for the jump, he walks on into the water and drowns.
s, a, texts, hero = snap("held330")
assert a["TutorialIndex"] == 2 and texts.get("Press Z to jump over water.") == 290, sorted(texts)
s, a, texts, hero = snap("held620")
assert drownings(s), "he drowned"
assert [(w["from"], w["to"]) for w in s["switches"]][-1] == (150, 150), s["switches"]
assert a["TutorialIndex"] == 2 and a["IsPaused"] is False, (a["TutorialIndex"], a["IsPaused"])
assert texts.get("Use RT_ARW to walk right.") == 270 and texts.get("Press Z to jump over water.") == 290, \
    ("the restart asks for the jump again", sorted(texts))
assert any(x["alive"] and x["type"] == BOX for x in s["actors"]), "in its box"

# Cut down by the zombie, walking on at once: the run starts over at checkpoint 1 and the
# question holds him short of the water.
s, a, texts, hero = snap("zombie2300")
assert a["TutorialIndex"] == 12 and a["PlayerHealth"] < 5, ("the zombie is at him", a["PlayerHealth"])
s, a, texts, hero = snap("zombie2750")
assert a["TutorialIndex"] == 1 and a["Checkpoint"] == 1 and QUESTION in texts, (a["TutorialIndex"], sorted(texts))
stopped = hero["x"]
s, a, texts, hero = snap("zombie3000")
water = next(x for x in s["actors"] if x["id"] == WATER)
assert abs(hero["x"] - stopped) < 0.5 and hero["x"] + hero["width"] < water["x"], (stopped, hero, water)
assert not drownings(s), "no drowning under the question"

# The question's pause left over: lifted, the clock runs, and the question comes again.
s, a, texts, hero = snap("left20")
assert a["IsPaused"] is False and a["TutorialIndex"] == 0, (a["IsPaused"], a["TutorialIndex"])
first = clock(texts)
s, a, texts, hero = snap("left150")
assert clock(texts) and clock(texts) != first, ("the clock runs", first, clock(texts))
s, a, texts, hero = snap("left230")
assert QUESTION in texts and a["TutorialIndex"] == 1, (a["TutorialIndex"], sorted(texts))
print("tutorial newcomer replay: held through the question, the prompt back after drowning, the run over after "
      "the zombie, no pause left over")
PY
