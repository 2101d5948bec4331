#!/usr/bin/env bash
# Plays the missions that end by their own rule, each from its start with the starting pistol
# and no developers' keys: the pods of "08", the bosses of "18", "20" and "29", the flare gate
# of "13" and the beast of "31", each replayed from tests/smoke/input/mission_NN.txt. The
# snapshots show every pod, boss or beast gone a moment before the end (and in "13" the flare
# still where the gate lit it), and the mission won:
# the tally of "PostScene" (after "31", straight to the rewards of "Unlock") naming it in
# "SceneName", with no death on the way and no developer's win in "CompleteLevel".
#   hunts_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: hunts_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="hunts replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run MISSION STEPS DUMP, under the seed the recording names (7 where it names none)
  local input="$here/input/mission_$1.txt" seed
  seed="$(sed -n 's/^# seed \([0-9]*\)$/\1/p' "$input")"
  play --scene "$1" --steps "$2" --input "$input" --dump "$3" --save-dir "$work/save-$1" --seed "${seed:-7}"
}

# mission, steps to the end, and the scene it ends in
missions="08:3200:PostScene 13:4850:PostScene 18:4700:PostScene 20:4675:PostScene 29:2789:PostScene 31:4871:Unlock"
for m in $missions; do
  IFS=: read -r name steps _ <<<"$m"
  run "$name" "$steps" "$work/won-$name.json"
done
# A moment before each end, still in the mission.
for m in $missions; do
  IFS=: read -r name _ _ <<<"$m"
  at=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["switches"][0]["step"] - 20)' \
    "$work/won-$name.json")
  run "$name" "$at" "$work/end-$name.json"
done

python3 - "$work" $missions <<'PY'
import json, sys
work, missions = sys.argv[1], [m.split(":") for m in sys.argv[2:]]
# What must be gone for each mission to end: pods, bosses, the beast.
TARGETS = {"08": [1092], "13": [725], "18": [725], "20": [725], "29": [725], "31": [1213]}

def snap(name):
    return json.load(open(f"{work}/{name}.json"))

for name, _, ends_in in missions:
    end, won = snap(f"end-{name}"), snap(f"won-{name}")
    assert end["scene"]["name"] == name and not end["switches"], (name, end["scene"], end["switches"])
    left = [a["id"] for a in end["actors"] if a["alive"] and a["type"] in TARGETS[name]]
    assert not left, f"mission {name}: still standing just before the end: {left}"
    assert won["scene"]["name"] == ends_in, f"mission {name} ended in {won['scene']}"
    assert len(won["switches"]) == 1, f"mission {name}: died or left on the way: {won['switches']}"
    a = won["gameAttributes"]
    assert a["SceneName"] == name, (name, a["SceneName"])
    assert a["CompleteLevel"] is False and a["Debug"] is False, f"mission {name} was won with a developer's key"
    if name == "13":
        flares = [(a["x"], a["y"]) for a in end["actors"] if a["alive"] and a["type"] == 1001]
        assert flares == [(510, 4264)], f"mission 13: the gate's flare is not where it was lit: {flares}"
    print(f"hunts replay: mission {name} won by play at step {won['switches'][0]['step']}, on to {ends_in}")
PY
