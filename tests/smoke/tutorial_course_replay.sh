#!/usr/bin/env bash
# Plays the whole tutorial headless, as a player would: YES to the question, right past the
# water to the grenade box, into the barrier (which no jump clears), back off and throw a
# grenade at it; its blast opens the way and step 7 follows. On past the cage and through the
# HM249's region, which restarts the scene at checkpoint 2 with step 8 up; the ladder, the
# selfie and recon prompts; the zombie shot while step 12 asks for it, the last enemies, and
# the won end on the result screen.
#   tutorial_course_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_course_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial course replay"
. "$(dirname "$0")/lib/run.sh"

{
  # YES spans (200, 125) to (280, 149) once the question is up.
  printf '240 mouse 240 137 down\n242 mouse 240 137 up\n'
  printf '300 press Right\n500 press Jump\n512 release Jump\n'          # over the water
  printf '740 press Jump\n752 release Jump\n'                            # the barrier stops it
  printf '800 release Right\n800 press Left\n850 release Left\n'         # back off
  printf '860 press Right\n862 release Right\n870 press Grenades\n874 release Grenades\n'
  printf '1180 press Right\n'                                            # once the blast is over
  for t in $(seq 1960 20 2300); do printf '%d press Fire\n%d release Fire\n' "$t" $((t + 8)); done
} >"$work/input"

# One run from a fresh save, looked at after each of these steps.
looks "$work/input" "$work/at" "800 1060 1100 1500 1620 1700 1800 1900 1950 2050 2200 2900" \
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


# In front of the barrier, mid-jump: it stands and the hero has not got past it.
s, a, texts, placed, heroes = snap(800)
assert a["TutorialIndex"] == 6 and "Now blow-up the barrier with a grenade." in texts, (a["TutorialIndex"], texts)
bar = placed.get(BARRIER)
assert bar and bar["type"] == 1054, "the barrier stands"
assert heroes[0]["x"] + heroes[0]["width"] <= bar["x"] + 1, ("no jump clears the barrier", heroes[0], bar)

s, a, texts, placed, heroes = snap(1060)
assert a["Grenades"] == 14 and BARRIER in placed, ("a grenade is out and the barrier still stands", a["Grenades"])

# The blast breaks the barrier: step 7's lines take over from step 6's.
s, a, texts, placed, heroes = snap(1100)
assert BARRIER not in placed, "the blast broke the barrier"
assert a["TutorialIndex"] == 7, a["TutorialIndex"]
assert "Hostages are locked in these cages." in texts and "Now blow-up the barrier with a grenade." not in texts, texts
assert a["PlayerHealth"] == 5, "the hero threw from a safe distance"

# Walking into the cage opened it and freed the hostage.
s, a, texts, placed, heroes = snap(1500)
assert CAGE not in placed and HOSTAGE not in placed, "the cage opened and the hostage went free"
sounds = [r["sound"] for r in s["sounds"] if r["op"] == "play"]
assert 1224 in sounds and 1240 in sounds, sounds

# The HM249's region restarted the scene at checkpoint 2, with the HM249 and, once its magazine
# is loaded (the HUD's reload hint stands in the prompt's place till then), step 8 up.
s, a, texts, placed, heroes = snap(1620)
assert any(w["from"] == 150 and w["to"] == 150 for w in s["switches"]), s["switches"]
assert a["Checkpoint"] == 2 and a["WeaponArmed"] == 8 and heroes and heroes[0]["type"] == 1193, (a["Checkpoint"], heroes)
assert a["TutorialIndex"] == 7 and "The HM249 is a very special weapon." in texts, (a["TutorialIndex"], texts)

# Then every step in its turn.
for steps, index, line in [(1700, 9, "Climb that ladder!"), (1800, 10, "Okay now lets take a screenshot selfie!"),
                           (1900, 11, "You need to see enemies lurking below."), (1950, 12, "Press X to kill that Zombie!"),
                           (2050, 13, "Okay hotshot, time to kill more enemies."), (2200, 14, "Destroy them all!")]:
    s, a, texts, placed, heroes = snap(steps)
    assert a["TutorialIndex"] == index and line in texts, (steps, index, a["TutorialIndex"], texts)
assert a["EnemyKill"] == a["EnemyCount"] == 3, (a["EnemyKill"], a["EnemyCount"])

# Every enemy down: the tutorial is won and ends on its result screen.
s, a, texts, placed, heroes = snap(2900)
assert s["scene"]["name"] == "PostTutorial", s["scene"]
assert a["SceneScore"] == 100 and a["TutorialIndex"] == 0 and a["Checkpoint"] == 1, (a["SceneScore"], a["TutorialIndex"])
assert "Nice Work!" in texts, texts
print("tutorial course replay: barrier blown, steps 7 to 14 in order, won on the result screen")
PY
