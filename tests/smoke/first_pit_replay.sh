#!/usr/bin/env bash
# Replays a newcomer's first try at the saw and the pit of the catalogue level "speedtester",
# recorded in a window with --record: holding Right and firing, one press of Jump some 45 px
# before the saw blade carries the hero over the saw and the pit behind it onto the floor beyond.
# The snapshots show him at the saw on the floor, in the air over the pit, then standing past it
# with no life lost.
#   first_pit_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: first_pit_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
input="$here/input/first_pit_window.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="first pit replay"
. "$(dirname "$0")/lib/run.sh"

seed="$(sed -n 's/^# seed \([0-9]*\)$/\1/p' "$input")"
jump="$(awk '$2 == "key" && $3 == 90 && $4 == "down" { print $1; exit }' "$input")"
looks "$input" "$work/at" "$jump $((jump + 50)) $((jump + 140))" --scene speedtester --seed "$seed" --save-dir "$work/save"

python3 - "$work" "$jump" <<'PY'
import json, sys
work, jump = sys.argv[1], int(sys.argv[2])
SAW, PIT_END, FLOOR_Y = 384, 464, 258

def hero(steps):
    snap = json.load(open(f"{work}/at{steps}.json"))
    found = [a for a in snap["actors"] if 1179 <= a["type"] <= 1211 and a["alive"]]
    assert found, f"step {steps}: no hero"
    return found[0], snap["gameAttributes"]

before, _ = hero(jump)
over, _ = hero(jump + 50)
after, attrs = hero(jump + 140)
assert before["x"] + 16 < SAW and abs(before["y"] - FLOOR_Y) < 1, f"not walking up to the saw: {before['x']}, {before['y']}"
assert over["y"] < FLOOR_Y - 60, f"not in the air over the pit: {over['x']}, {over['y']}"
assert after["x"] > PIT_END and abs(after["y"] - FLOOR_Y) < 1, f"not standing past the pit: {after['x']}, {after['y']}"
assert attrs["TotalDeaths"] == 0, attrs["TotalDeaths"]
print("first pit replay: jumped at x", round(before["x"]), "over the saw and the pit, landed at x", round(after["x"]))
PY
