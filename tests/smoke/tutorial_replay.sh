#!/usr/bin/env bash
# Replays the tutorial's start headless: the opening question comes up after two seconds,
# YES is clicked, step 2 names the player's keys and stands while he walks right with the water
# in sight, and once he has jumped it, walking on reaches step 3's prompt.
# ESC during the question opens the preferences, and their RETURN leads back into the
# tutorial through "PreTutorial".
#   tutorial_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial replay"
. "$(dirname "$0")/lib/run.sh"

# YES spans (200, 125) to (280, 149) once the question is up (2.1 s, placed 0.1 s later).
printf '240 mouse 240 137 down\n242 mouse 240 137 up\n300 key 39 down\n480 key 90 down\n492 key 90 up\n' >"$work/input"
looks "$work/input" "$work/at" "230 280 420 720" --scene Tutorial --save-dir "$work/save"

# ESC at 3 s, the CONTINUE tab of the preferences, then RETURN.
printf '300 key 27 down\n302 key 27 up\n380 mouse 420 310 down\n382 mouse 420 310 up\n410 mouse 240 158 down\n412 mouse 240 158 up\n' >"$work/back"
play --scene Tutorial --steps 900 --input "$work/back" --dump "$work/back.json" --save-dir "$work/save2"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

back = json.load(open(f"{work}/back.json"))
route = [(s["step"], s["from"], s["to"]) for s in back["switches"]]
assert route == [(301, 150, 122), (440, 122, 151), (460, 151, 150)], f"ESC and RETURN in the tutorial: {route}"
assert back["gameAttributes"]["CentralStationReferrer"] == "Tutorial", back["gameAttributes"]["CentralStationReferrer"]

def snap(steps):
    s = json.load(open(f"{work}/at{steps}.json"))
    return s["gameAttributes"], {t["text"]: t["y"] for t in s["frame"]["texts"]}


def in_view(steps, actor_id):
    s = json.load(open(f"{work}/at{steps}.json"))
    left = s["camera"]["x"]
    return any(a["id"] == actor_id and a["x"] < left + 480 and a["x"] + a["width"] > left for a in s["actors"])

a, texts = snap(230)
assert a["TutorialIndex"] == 1 and a["IsPaused"] is True, ("the question pauses the tutorial", a["TutorialIndex"], a["IsPaused"])
for line in ("Do you want to learn how to survive?", "YES", "Yes, I have a brain", "NO", "I am zombie food!"):
    assert line in texts, f"the question shows {line!r}: {sorted(texts)}"

a, texts = snap(280)
assert a["TutorialIndex"] == 2 and a["IsPaused"] is False, ("YES starts step 2", a["TutorialIndex"], a["IsPaused"])
assert "Do you want to learn how to survive?" not in texts, "the question is gone"
assert texts.get("Use RT_ARW to walk right.") == 270 and texts.get("Press Z to jump over water.") == 290, sorted(texts)

WATER = 1
a, texts = snap(420)
assert a["TutorialIndex"] == 2 and texts.get("Press Z to jump over water.") == 290, (a["TutorialIndex"], sorted(texts))
assert in_view(420, WATER), "the water the prompt names is in sight"

a, texts = snap(720)
assert a["TutorialIndex"] == 3, ("walking right reaches step 3", a["TutorialIndex"])
assert texts.get("Okay, first lets go over some safety tips.") == 270, sorted(texts)
assert "Use RT_ARW to walk right." not in texts, "step 2 gave way"
print("tutorial replay: question, YES, step 2 and step 3 as expected")
PY
