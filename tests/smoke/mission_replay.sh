#!/usr/bin/env bash
# Plays mission "01" from its start to the tally without the developers' keys, then wins
# every mission "01" to "31" with the developers' key "9", each headless from the command
# line, and reads the snapshots: the mission ends in "PostScene", named in "SceneName".
#   mission_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: mission_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="mission replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run SCENE STEPS INPUT DUMP [ARGS…]
  local scene="$1" steps="$2" input="$3" dump="$4"
  shift 4
  play --scene "$scene" --steps "$steps" --input "$input" --dump "$dump" --save-dir "$work/save-$scene" "$@"
}

# By hand: the goal, the hostage's speech, then the tally.
looks "$here/input/mission_01.txt" "$work/by-hand" "1600 2120" --scene 01 --save-dir "$work/save-01"
mv "$work/by-hand1600.json" "$work/at-goal.json"
mv "$work/by-hand2120.json" "$work/played.json"

# Walking right, a hop on the way, over the first pit's lip into the pit: one reload, once its 0.2 s fade-out
# has run, and the new run starts back at the start with full health. A fall costs no counted
# life.
printf '10 key 39 down\n35 key 90 down\n45 key 90 up\n' >"$work/pit"
run 01 256 "$work/pit" "$work/pit.json"

# With the developers' key.
printf '50 press 9\n52 release 9\n' >"$work/nine"
missions=$(seq -w 1 31)
for m in $missions; do run "$m" 150 "$work/nine" "$work/won-$m.json" --set Debug=true; done

python3 - "$work" $missions <<'PY'
import json, sys
work, missions = sys.argv[1], sys.argv[2:]

def snap(name):
    return json.load(open(f"{work}/{name}.json"))

pit = snap("pit")
assert [(w["step"], w["from"], w["to"]) for w in pit["switches"]] == [(220, 39, 39)], pit["switches"]
assert pit["gameAttributes"]["LivesLost"] == 0, pit["gameAttributes"]["LivesLost"]
hero = [a for a in pit["actors"] if a["alive"] and any(b["name"] == "Walking" for b in a["behaviours"])]
assert hero and hero[0]["x"] < 100, f"the new run does not start at the start: {hero and hero[0]['x']}"
assert "100" in [t["text"] for t in pit["frame"]["texts"]], "the HUD of the new run shows no full health"

goal = snap("at-goal")
assert goal["scene"]["name"] == "01", goal["scene"]
hero = [a for a in goal["actors"] if a["alive"] and any(b["name"] == "Walking" for b in a["behaviours"])]
assert hero, "no hero"
walking = [b for b in hero[0]["behaviours"] if b["name"] == "Walking"][0]
assert walking["enabled"] is False, "the hero is not frozen at the goal"
assert goal["gameAttributes"]["IsPaused"] is True
played = snap("played")
assert played["scene"]["name"] == "PostScene", f"mission 01 ended in {played['scene']}"
assert [s["to"] for s in played["switches"]] == [75], f"died or left on the way: {played['switches']}"
assert played["gameAttributes"]["SceneName"] == "01"
assert played["gameAttributes"]["CompleteLevel"] is False, "no developer key was used"
for m in missions:
    won = snap(f"won-{m}")
    assert won["scene"]["name"] == "PostScene", f"mission {m} ended in {won['scene']}"
    assert won["gameAttributes"]["SceneName"] == m, (m, won["gameAttributes"]["SceneName"])
    assert won["gameAttributes"]["CompleteLevel"] is True, m
print(f"mission replay: 01 played to the tally at step {played['switches'][0]['step']}; "
      f"{len(missions)} missions won with the key")
PY
