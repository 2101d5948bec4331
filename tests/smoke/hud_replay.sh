#!/usr/bin/env bash
# Plays the catalogue level "speedtester" (one of every type) headless and reads the HUD back from
# the snapshots' drawn texts: the clock, the gauges, the goal and the control hints; the reload
# hint once the magazine is fired empty; "P" pausing (which hides goal and hints, and holds the
# enemies where they stand until "P" again lets them go on); ESC leaving for "Prefs" with the
# mission recorded; and a grenade box already taken staying gone, which the HUD's first second
# decides.
#   hud_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: hud_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="hud replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run STEPS INPUT DUMP [ARGS…]
  local steps="$1" input="$2" dump="$3"
  shift 3
  play --scene speedtester --steps "$steps" --input "$input" --dump "$dump" --save-dir "$work/save" "$@"
}

: >"$work/none"
run 150 "$work/none" "$work/start.json" --set 'PickupList=[3]'
# Weapon 1 holds six rounds and fires once per press.
for i in 0 1 2 3 4 5; do printf '%d press Fire\n%d release Fire\n' $((40 + 40 * i)) $((45 + 40 * i)); done >"$work/fire"
run 320 "$work/fire" "$work/empty.json"
printf '150 key 80 down\n155 key 80 up\n' >"$work/pause"
run 200 "$work/pause" "$work/paused.json"
printf '100 key 80 down\n102 key 80 up\n460 key 80 down\n462 key 80 up\n' >"$work/hold"
looks "$work/hold" "$work/held" "150 450 600" --scene speedtester --save-dir "$work/save"
mv "$work/held600.json" "$work/resumed.json"
printf '150 key 27 down\n155 key 27 up\n' >"$work/esc"
run 200 "$work/esc" "$work/left.json"

python3 - "$work" <<'PY'
import json, math, sys
work = sys.argv[1]

def snap(name):
    return json.load(open(f"{work}/{name}.json"))

def texts(s):
    return {t["text"]: t for t in s["frame"]["texts"]}

def right_aligned(t, edge):
    return t["x"] == math.trunc(edge - t["width"])

start = snap("start")
shown = texts(start)
for text in ("59:58", "100", "357", "GOAL: FREE THE HOSTAGE", "ESC = SETTINGS", "P = PAUSE"):
    assert text in shown, f"the HUD does not show {text!r}: {sorted(shown)}"
clock = shown["59:58"]
assert clock["font"] == 1217 and clock["y"] == 7 and clock["x"] == math.trunc(240 - clock["width"] / 2), clock
assert right_aligned(shown["100"], 83) and shown["100"]["y"] == 4, shown["100"]
assert right_aligned(shown["357"], 460) and shown["357"]["y"] == 4, shown["357"]
assert right_aligned(shown["GOAL: FREE THE HOSTAGE"], 455) and shown["GOAL: FREE THE HOSTAGE"]["y"] == 45
assert not any(t.startswith("Press") for t in shown), "a loaded gun shows no reload hint"
assert not any(a["id"] == 3 and a["alive"] for a in start["actors"]), "the grenade box taken before came back"
assert start["controls"]["Fire"] == [88] and start["controls"]["Reload"] == [82], start["controls"]

empty = texts(snap("empty"))
hint = empty.get("Press R to RELOAD")
assert hint, f"no reload hint after six shots: {sorted(empty)}"
assert hint["font"] == 567 and hint["y"] == 72 and hint["x"] == math.trunc(240 - hint["width"] / 2), hint

paused = snap("paused")
assert paused["gameAttributes"]["IsPaused"] is True, "P did not pause"
assert "GOAL: FREE THE HOSTAGE" not in texts(paused) and "100" in texts(paused), sorted(texts(paused))

# The walkers 5 and 6 come on from the right (the drone 7 waits until the hero is within its
# range); paused, they all stand.
def enemies(name):
    return {a["id"]: (a["x"], a["y"]) for a in snap(name)["actors"] if a["alive"] and a["id"] in (5, 6, 7)}
held150, held450, resumed = enemies("held150"), enemies("held450"), enemies("resumed")
assert sorted(held150) == [5, 6, 7], held150
assert held150 == held450, f"paused enemies moved: {held150} then {held450}"
assert all(resumed[i][0] < held450[i][0] - 5 for i in (5, 6)), f"after the pause they stand still: {resumed}"

left = snap("left")
assert left["scene"]["name"] == "Prefs", left["scene"]
assert left["gameAttributes"]["SceneName"] == "speedtester" and left["gameAttributes"]["CentralStationReferrer"] == "speedtester"
assert left["gameAttributes"]["IsPaused"] is False, "ESC does not pause"
print("hud replay: clock, gauges, goal, hints, reload hint, pause and ESC as drawn")
PY
