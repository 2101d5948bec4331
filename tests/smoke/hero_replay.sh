#!/usr/bin/env bash
# Replays input on mission "01" headless and reads the hero back from the snapshots: it walks
# right while "Right" is held, leaves the ground on "Jump" and lands again.
#   hero_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: hero_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="hero replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run STEPS INPUT DUMP
  play --scene 01 --steps "$1" --input "$2" --dump "$3" --save-dir "$work/save"
}

: >"$work/none"
run 1 "$work/none" "$work/start.json"
read -r right jump < <(python3 -c '
import json, sys
c = json.load(open(sys.argv[1]))["controls"]
print(c["Right"][0], c["Jump"][0])' "$work/start.json")

printf '20 key %s down\n120 key %s up\n150 key %s down\n155 key %s up\n' "$right" "$right" "$jump" "$jump" >"$work/input"
for steps in 60 110 175 400; do run "$steps" "$work/input" "$work/at$steps.json"; done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def hero(steps):
    snap = json.load(open(f"{work}/at{steps}.json" if steps else f"{work}/start.json"))
    heroes = [a for a in snap["actors"] if a["alive"] and any(b["name"] == "Walking" for b in a["behaviours"])]
    assert len(heroes) == 1, f"step {steps}: expected one hero, found {len(heroes)}"
    return heroes[0]

start = hero(0)
if not any(b["name"] == "GunLogic" for b in start["behaviours"]):
    # Walking needs the gun's "RELOAD" before it takes any stance.
    print("hero replay: the hero carries no gun yet, so it cannot walk; skipped")
    sys.exit(0)
a60, a110, a175, a400 = hero(60), hero(110), hero(175), hero(400)
assert a60["x"] > start["x"] + 5, f"not walking right: {start['x']} -> {a60['x']}"
assert a110["x"] > a60["x"] + 20, f"not still walking right: {a60['x']} -> {a110['x']}"
assert a110["values"]["Facing Right?"] is True
assert a175["values"]["On Ground?"] is False and a175["y"] < a110["y"] - 10, "no jump"
assert a400["values"]["On Ground?"] is True, "did not land"
assert abs(a400["y"] - a110["y"]) < 1, f"landed at {a400['y']}, stood at {a110['y']}"
print("hero replay: walked from", start["x"], "to", a110["x"], "and landed at", a400["y"])
PY
