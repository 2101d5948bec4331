#!/usr/bin/env bash
# Replays a rebinding headless: in "Prefs" a click on JUMP and the key Q bind "Jump" to Q
# and save the slot; a second run of mission "01" with the bindings that slot holds jumps on
# Q, and without them Q does nothing. On the pad page the right hat binds RIGHT and the tab
# stays, and start is not bound; a slot that gives start to Fire is not followed, so start
# pauses mission "01" without a shot. A keyboard player who leaves the tutorial by ESC and
# comes back by the preferences' RETURN still reads the keyboard's hints.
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

# The pad page: along the grid to RIGHT (focus 9), start picks it, the right hat binds it.
# Then start picks RIGHT again and is itself refused: the page goes on waiting.
{
  at=80
  for _ in 1 2 3 4 5 6 7 8; do
    printf '%s pad "0, 1" down\n%s pad "0, 1" up\n' "$at" "$((at + 2))"
    at=$((at + 15))
  done
  printf '%s pad "0, 7" down\n%s pad "0, 7" up\n' "$at" "$((at + 2))"
  printf '%s pad "0, right hat" down\n%s pad "0, right hat" up\n' "$((at + 30))" "$((at + 32))"
  printf '%s pad "0, 7" down\n%s pad "0, 7" up\n' "$((at + 90))" "$((at + 92))"
  printf '%s pad "0, 7" down\n%s pad "0, 7" up\n' "$((at + 120))" "$((at + 122))"
} >"$work/padbind"
looks "$work/padbind" "$work/padbind" "280 370" --scene Prefs --set Gamepad=true --save-dir "$work/save4"

# A slot from an older game that gave start to Fire: start pauses the mission and fires nothing.
printf '150 pad "0, 7" down\n152 pad "0, 7" up\n' >"$work/start"
old_slot=(--set 'Changed Controls=true'
  --set 'Gamepad_Controls=["0, 7","0, +axis 2","0, 3","0, 0","0, 2","0, up hat","0, down hat","0, left hat","0, right hat"]')
run 01 200 "$work/start" "$work/startpause.json" "$work/save5" "${old_slot[@]}"
: >"$work/none"
run 01 200 "$work/none" "$work/still.json" "$work/save7" "${old_slot[@]}"

# The keyboard player's road back into the tutorial: ESC, the SKIP tab, RETURN, and YES to
# the question asked again.
printf '120 key 27 down\n122 key 27 up\n300 mouse 420 308 down\n302 mouse 420 308 up\n' >"$work/back"
printf '360 mouse 240 158 down\n362 mouse 240 158 up\n720 mouse 240 137 down\n722 mouse 240 137 up\n' >>"$work/back"
run Tutorial 900 "$work/back" "$work/tutorial.json" "$work/save6" --set Gamepad=false

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
load = lambda name: json.load(open(f"{work}/{name}.json"))
texts = lambda snap: [t["text"] for t in snap["frame"]["texts"]]

bound = load("padbind280")
pads = bound["gameAttributes"]["Gamepad_Controls"]
assert pads[8] == "0, right hat", f"RIGHT is bound to {pads[8]!r}"
assert "DP_RT" in texts(bound) and "CLICK BUTTON TO CHANGE CONTROL" in texts(bound), texts(bound)
assert "GAMEPAD" in texts(bound), "the right hat turned the tab away from CONTROLS"
waiting = load("padbind370")
assert waiting["gameAttributes"]["Gamepad_Controls"][8] == "0, right hat", "start took RIGHT's binding"
assert "PRESS ANY BUTTON ON GAMEPAD" in texts(waiting), "start ended the wait"
saved = json.load(open(f"{work}/save4/mySave.json"))["attributes"]
assert saved["Gamepad_Controls"][8] == "0, right hat" and "0, 7" not in saved["Gamepad_Controls"], saved

paused = load("startpause")
a = paused["gameAttributes"]
assert a["IsPaused"] is True, "start did not pause"
assert any("Refused a saved pad binding for Fire" in line for line in paused["trace"]), "the slot's start was followed"
assert a["Ammunition"] == load("still")["gameAttributes"]["Ammunition"], "start fired"

back = load("tutorial")
assert back["scene"]["name"] == "Tutorial", f"ended in {back['scene']}"
route = [s["to"] for s in back["switches"]]
assert 122 in route and 151 in route, f"not back through the preferences and PreTutorial: {route}"
assert back["gameAttributes"]["Gamepad"] is False, "the keyboard player was given the pad's hints"
hints = texts(back)
assert "Use RT_ARW to walk right." in hints and "ESC = SETTINGS" in hints and "P = PAUSE" in hints, hints
print("prefs replay: the right hat bound RIGHT on the CONTROLS tab, start was refused and a saved start "
      "binding ignored, and the keyboard player came back into the tutorial with keyboard hints")
PY
