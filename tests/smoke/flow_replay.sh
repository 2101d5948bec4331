#!/usr/bin/env bash
# Replays a won mission's tally headless: CONTINUE clicked on "PostScene" after mission "01"
# leads through the rewards and the routing scene to the vote prompt, due from the first
# start; VOTE opens the vote page and enters "Vote", whose button leads back to the hub. The
# snapshot shows the next mission named, the score counted, the pistol unlocked, the prompt
# answered and the slot saved.
#   flow_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: flow_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="flow replay"
. "$(dirname "$0")/lib/run.sh"

# CONTINUE spans (320, 250) to (400, 274) once placed; the click comes after the scene's
# fade-in, during which the tally takes no press. The vote prompt comes at step 301 and
# places VOTE over (320, 250) to (400, 274) 200 ms later; "Vote" comes a second after the
# answer's save, at step 440, and places BACK TO HUB over (207, 200) to (273, 224).
{
  printf '80 mouse 360 262 down\n82 mouse 360 262 up\n'
  printf '340 mouse 360 262 down\n342 mouse 360 262 up\n'
  printf '480 mouse 240 212 down\n482 mouse 240 212 up\n'
} >"$work/input"
play --scene PostScene --steps 800 --input "$work/input" --dump "$work/out.json" \
  --save-dir "$work/save" --set 'SceneName="01"' --set EnemyKill=3 --set Ammunition=15 --set Timer=90 \
  --set LivesLost=1 --set DifficultyEasy=true

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
snap = json.load(open(f"{work}/out.json"))
route = [(s["from"], s["to"]) for s in snap["switches"]]
assert route == [(75, 120), (120, 157), (157, 153), (153, 154), (154, 124), (124, 121)], \
    f"the way back to the hub: {route}"
assert any(line.startswith("Open URL: https://steamcommunity.com/") for line in snap["trace"]), "no vote page"
assert snap["scene"]["name"] == "Ops", snap["scene"]
a = snap["gameAttributes"]
# 3 kills × 100 + 15 rounds + 90 seconds + 1500 for the goal − 1 life × 100
expected = {"SceneName": "02", "PlayerScore": 1805, "LevelUnlock": 2, "WeaponUnlock": 2, "DidUnlockWeapon": True,
            "CompleteLevel": True, "TotalDeaths": 1, "LivesLost": 0, "EnemyKill": 0, "CentralStationReferrer": "UNLOCK",
            "CanVote": False}
for name, value in expected.items():
    assert a[name] == value, f"{name} is {a[name]!r}, expected {value!r}"
slot = json.load(open(f"{work}/save/mySave.json"))["attributes"]
assert slot["PlayerScore"] == 1805 and slot["SceneName"] == "02", "the career was not saved"
assert slot["CanVote"] is False, "the answer VOTE was not saved"
print("flow replay: tally, rewards, routing and the vote prompt led back to the hub with", a["PlayerScore"], "points")
PY

# The tutorial result's REPLAY by pad: left to REPLAY, then start. "PreTutorial" comes in
# with a 0.2 s crossfade and leaves 200 ms after it starts, in the step its crossfade ends.
printf '60 pad "0, 13" down\n62 pad "0, 13" up\n64 pad "0, 7" down\n66 pad "0, 7" up\n' >"$work/replay"
play --scene PostTutorial --steps 120 --input "$work/replay" --dump "$work/replay.json" \
  --save-dir "$work/save2" --set Gamepad=true
python3 - "$work" <<'PY'
import json, sys
snap = json.load(open(f"{sys.argv[1]}/replay.json"))
route = [(s["step"], s["from"], s["to"]) for s in snap["switches"]]
assert route == [(84, 148, 151), (104, 151, 150)], f"the way back into the tutorial: {route}"
print("flow replay: \"PreTutorial\" left for the tutorial 200 ms after it came in")
PY
