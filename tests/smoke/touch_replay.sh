#!/usr/bin/env bash
# Replays fingers on mission "01" headless on the touch build: the on-screen joystick (bottom
# right) walks the hero right, and the JUMP button (slot 3, bottom left) makes it jump.
#   touch_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: touch_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="touch replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run STEPS DUMP
  play --scene 01 --set IsMobile=true --set Joystick=true --steps "$1" \
    --input "$work/input" --dump "$2" --save-dir "$work/save"
}

cat >"$work/input" <<'IN'
# finger 1 takes the joystick and pushes it right (a little down: exactly right reads as no
# direction at all), then lets go
30 touch 1 430 270 down
31 touch 1 470 276 move
120 touch 1 470 276 up
# finger 2 taps JUMP
150 touch 2 30 300 down
156 touch 2 30 300 up
IN
: >"$work/none"
for steps in 25 110 175 400; do run "$steps" "$work/at$steps.json"; done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def hero(steps):
    snap = json.load(open(f"{work}/at{steps}.json"))
    heroes = [a for a in snap["actors"] if a["alive"] and any(b["name"] == "Walking_Mobile" for b in a["behaviours"])]
    assert len(heroes) == 1, f"step {steps}: expected one touch hero, found {len(heroes)}"
    return heroes[0]

def behaviour(actor, name):
    return next(b for b in actor["behaviours"] if b["name"] == name)

start, a110, a175, a400 = hero(25), hero(110), hero(175), hero(400)
assert behaviour(a110, "Walking")["enabled"] is False, "the desktop walking still runs"
assert a110["x"] > start["x"] + 50, f"not walking right: {start['x']} -> {a110['x']}"
assert a110["values"]["Facing Right?"] is True
assert a175["values"]["On Ground?"] is False and a175["y"] < a110["y"] - 10, "no jump"
assert a400["values"]["On Ground?"] is True, "did not land"
print("touch replay: walked from", start["x"], "to", a110["x"], "jumped to", a175["y"], "and landed at", a400["y"])
PY
