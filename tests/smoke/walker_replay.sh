#!/usr/bin/env bash
# Lets the catalogue level "speedtester" run headless with the hero standing at the start: the
# patrol walker placed nearest him walks left towards him, bumps into him and turns back. The
# snapshots show its x falling while it shows "Left", then rising while it shows "Right".
#   walker_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: walker_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="walker replay"
. "$(dirname "$0")/lib/run.sh"

: >"$work/none"
looks "$work/none" "$work/at" "1 300 1300 1500" --scene speedtester --save-dir "$work/save"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
WALKER = 5  # the patrol walker placed nearest the hero

def walker(steps):
    snap = json.load(open(f"{work}/at{steps}.json"))
    found = [a for a in snap["actors"] if a["id"] == WALKER and a["alive"]]
    assert found, f"step {steps}: the walker is gone"
    return found[0]

start, going, back, later = walker(1), walker(300), walker(1300), walker(1500)
assert any(b["name"] == "Enemy AI" for b in start["behaviours"]), "the walker carries no patrol"
assert start["animation"] == "Left" and start["values"]["Facing Right?"] is False, start["animation"]
assert going["animation"] == "Left" and going["x"] < start["x"] - 20, f"not walking left: {start['x']} -> {going['x']}"
assert back["animation"] == "Right" and back["values"]["Facing Right?"] is True, f"no turn: {back['animation']}"
assert later["x"] > back["x"] + 20, f"not walking right after the turn: {back['x']} -> {later['x']}"
print("walker replay: x", round(start["x"]), "->", round(going["x"]), "walking left, turned at the hero,",
      round(back["x"]), "->", round(later["x"]), "walking right")
PY
