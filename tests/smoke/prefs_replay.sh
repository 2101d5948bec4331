#!/usr/bin/env bash
# Replays a rebinding headless: in "Prefs" a click on JUMP and the key Q bind "Jump" to Q
# and save the slot; a second run of mission "01" with the bindings that slot holds jumps on
# Q, and without them Q does nothing.
#   prefs_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: prefs_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="prefs replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run SCENE STEPS INPUT DUMP SAVEDIR [--set NAME=JSON ...]
  local scene="$1" steps="$2" input="$3" dump="$4" save="$5"
  shift 5
  play --scene "$scene" --steps "$steps" --input "$input" --dump "$dump" --save-dir "$save" "$@"
}

# The bindings page opens on the CONTROLS tab 0.6 s in; JUMP is the third column's first
# button (centre 360, 82). Q is key 81.
printf '80 mouse 360 82 down\n82 mouse 360 82 up\n90 key 81 down\n92 key 81 up\n' >"$work/rebind"
run Prefs 130 "$work/rebind" "$work/prefs.json" "$work/save"

python3 - "$work" <<'PY' >"$work/sets"
import json, sys
work = sys.argv[1]
snap = json.load(open(f"{work}/prefs.json"))
assert snap["controls"]["Jump"] == [81], f"Jump is bound to {snap['controls']['Jump']}"
keys = snap["gameAttributes"]["Keyboard_List"]
assert keys[2] == "Q", f"the key list names {keys}"
texts = [t["text"] for t in snap["frame"]["texts"]]
assert "JUMP" in texts and "q" in texts, texts
saved = json.load(open(f"{work}/save/mySave.json"))["attributes"]
assert "Jump;81" in saved["controls"] and saved["Changed Controls"] is True, "the slot does not hold the new key"
for name in ("Changed Controls", "controls", "Keyboard_List"):
    print(f"{name}={json.dumps(saved[name])}")
PY

sets=()
while IFS= read -r line; do sets+=(--set "$line"); done <"$work/sets"
printf '60 key 81 down\n65 key 81 up\n' >"$work/jump"
run 01 1 "$work/jump" "$work/start.json" "$work/save2" "${sets[@]}"
run 01 75 "$work/jump" "$work/rebound.json" "$work/save2" "${sets[@]}"
run 01 75 "$work/jump" "$work/default.json" "$work/save3"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def hero(name):
    snap = json.load(open(f"{work}/{name}.json"))
    heroes = [a for a in snap["actors"] if a["alive"] and any(b["name"] == "Walking" for b in a["behaviours"])]
    assert len(heroes) == 1, f"{name}: expected one hero, found {len(heroes)}"
    return snap, heroes[0]

_, start = hero("start")
snap, rebound = hero("rebound")
_, default = hero("default")
assert snap["controls"]["Jump"] == [81], f"the mission binds Jump to {snap['controls']['Jump']}"
assert rebound["values"]["On Ground?"] is False and rebound["y"] < start["y"] - 10, "Q did not make the hero jump"
assert default["values"]["On Ground?"] is True and abs(default["y"] - start["y"]) < 1, "Q jumps without the new binding"
print("prefs replay: Jump rebound to Q; the hero rose from", start["y"], "to", rebound["y"])
PY
