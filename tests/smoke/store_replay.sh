#!/usr/bin/env bash
# Replays a purchase in the hub's store headless: the STORE tab is clicked open, then
# "+100 ROUNDS AMMO", then CONFIRM. A second run starts at the title menu on the same save
# folder: the slot it loads holds the lower score and the extra rounds. Then the same with the
# pad in the preferences' store: "+10 GRENADES" chosen and confirmed, and found after a restart.
#   store_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: store_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="store replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run SCENE STEPS INPUT DUMP [--set ...]
  local scene="$1" steps="$2" input="$3" dump="$4"
  shift 4
  play --scene "$scene" --steps "$steps" --input "$input" --dump "$dump" --save-dir "$work/save" "$@"
}

centre() {  # centre SNAPSHOT TYPE X Y: the centre of the actor of that type standing at (x, y)
  python3 "$(dirname "$0")/actor_centre.py" "$@"
}

shop=(--set PlayerScore=20000 --set Ammunition=20)
: >"$work/none"
run Ops 30 "$work/none" "$work/hub.json" "${shop[@]}"
# The STORE tab is the fourth of the bar's 80-pixel slots: left edge 240 on the 480 stage.
read -r tx ty < <(centre "$work/hub.json" 1106 240 296)
printf '30 mouse %s %s down\n31 mouse %s %s up\n' "$tx" "$ty" "$tx" "$ty" >"$work/tab"
run Ops 40 "$work/tab" "$work/store.json" "${shop[@]}"
# The first item's button stands 125 pixels right of the middle, at the top row.
read -r ix iy < <(centre "$work/store.json" 1215 335 80)
cat "$work/tab" >"$work/pick"
printf '40 mouse %s %s down\n41 mouse %s %s up\n' "$ix" "$iy" "$ix" "$iy" >>"$work/pick"
run Ops 50 "$work/pick" "$work/box.json" "${shop[@]}"
read -r cx cy < <(centre "$work/box.json" 1097 200 100)
cat "$work/pick" >"$work/buy"
printf '50 mouse %s %s down\n51 mouse %s %s up\n' "$cx" "$cy" "$cx" "$cy" >>"$work/buy"
rm -rf "$work/save"
run Ops 60 "$work/buy" "$work/bought.json" "${shop[@]}"
run 76 10 "$work/none" "$work/restart.json"
mv "$work/save" "$work/hub-save"
# The preferences' STORE tab is the third of their 120-pixel slots, left edge 240.
run Prefs 70 "$work/none" "$work/prefs.json"
read -r px py < <(centre "$work/prefs.json" 1097 240 296)
printf '70 mouse %s %s down\n71 mouse %s %s up\n' "$px" "$py" "$px" "$py" >"$work/pad"
printf '90 pad "0, 0" down\n91 pad "0, 0" up\n100 pad "0, 7" down\n101 pad "0, 7" up\n' >>"$work/pad"
printf '120 pad "0, 7" down\n121 pad "0, 7" up\n' >>"$work/pad"
rm -rf "$work/save"
run Prefs 140 "$work/pad" "$work/prefs-bought.json" --set Gamepad=true --set PlayerScore=20000 --set Grenades=5
run 76 10 "$work/none" "$work/prefs-restart.json"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
load = lambda name: json.load(open(f"{work}/{name}.json"))
faces = sorted(a["animation"] for a in load("store")["actors"] if a["type"] == 1215 and a["x"] >= 0)
assert faces == ["Blank", "Blank", "Buy", "Buy"], faces
box = load("box")
assert {t["text"] for t in box["frame"]["texts"]} >= {"CONFIRM", "GO BACK"}, box["frame"]
bought = load("bought")["gameAttributes"]
assert (bought["PlayerScore"], bought["Ammunition"]) == (15000, 120), bought
restart = load("restart")
assert restart["scene"]["name"] != "Ops", restart["scene"]
loaded = restart["gameAttributes"]
assert (loaded["PlayerScore"], loaded["Ammunition"]) == (15000, 120), (loaded["PlayerScore"], loaded["Ammunition"])
prefs = load("prefs-bought")["gameAttributes"]
assert (prefs["PlayerScore"], prefs["Grenades"]) == (15000, 15), (prefs["PlayerScore"], prefs["Grenades"])
loaded = load("prefs-restart")["gameAttributes"]
assert (loaded["PlayerScore"], loaded["Grenades"]) == (15000, 15), (loaded["PlayerScore"], loaded["Grenades"])
print("store replay: 100 rounds bought by mouse in the hub and 10 grenades by pad in the preferences,"
      " each found again after a restart")
PY
