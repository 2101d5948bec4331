#!/usr/bin/env bash
# The developers' mode is "Debug" true, and nothing else: entered with the text "false",
# mission "30" starts "31" afresh (nine flares, "31" closed) and the hub keeps the player's
# score and locked missions, exactly as without "Debug"; entered with true, "30" keeps the
# flares as they were and the hub gives the developer's supplies and opens every mission.
#   developer_mode_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: developer_mode_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="developer mode replay"
. "$(dirname "$0")/lib/run.sh"
: >"$work/none"

run() {  # run NAME SCENE DEBUG [--set …]
  local name="$1" scene="$2" debug="$3"
  shift 3
  play --scene "$scene" --steps 30 --input "$work/none" --dump "$work/$name.json" \
    --save-dir "$work/save-$name" --set "Debug=$debug" "$@"
}

run m30-text-false 30 '"false"' --set Flares=3 --set Scene31Open=true
run m30-true 30 true --set Flares=3 --set Scene31Open=true
run hub-text-false Ops '"false"' --set PlayerScore=1234 --set LevelUnlock=3
run hub-true Ops true --set PlayerScore=1234 --set LevelUnlock=3

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
def attrs(name):
    return json.load(open(f"{work}/{name}.json"))["gameAttributes"]
expected = {
    "m30-text-false": {"Flares": 9, "Scene31Open": False, "Checkpoint": 1},
    "m30-true": {"Flares": 3, "Scene31Open": True, "Checkpoint": 4, "Ammunition": 200},
    "hub-text-false": {"PlayerScore": 1234, "LevelUnlock": 3},
    "hub-true": {"PlayerScore": 50000000, "LevelUnlock": 31},
}
for name, want in expected.items():
    got = attrs(name)
    for key, value in want.items():
        assert got[key] == value, f"{name}: {key} is {got[key]!r}, expected {value!r}"
print("developer mode replay: only Debug true is the developers' mode")
PY
