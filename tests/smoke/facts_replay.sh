#!/usr/bin/env bash
# Replays the game's own facts where a player meets them, headless: the reward screen after
# mission 01 unlocks the W33 and books the mission's kills, misses and deaths into the career;
# after mission 27 on a career that owns every weapon it grants the grenades instead; a mission
# armed with weapon 8 names it HM249 on the HUD, loads its 50-round magazine and binds the
# default keys (Fire X, Jump Z, Recon B, pause ESC), Left and Right keeping the start-up's.
#   facts_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: facts_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="facts replay"
. "$(dirname "$0")/lib/run.sh"

: >"$work/none"
run() {  # run SCENE STEPS DUMP [--set ...]: each from a fresh save folder
  local scene="$1" steps="$2" dump="$3"
  shift 3
  rm -rf "$work/save"
  play --scene "$scene" --steps "$steps" --input "$work/none" --dump "$dump" --save-dir "$work/save" "$@"
}

# The tally names the next mission, so the reward screen after mission 01 sees "02".
run Unlock 60 "$work/first.json" --set 'SceneName="02"' --set WeaponUnlock=1 \
  --set EnemyKill=5 --set EnemyCount=7 --set LivesLost=1 --set TotalKills=10
run Unlock 60 "$work/owned.json" --set 'SceneName="28"' --set WeaponUnlock=8 --set Grenades=3
run 01 120 "$work/armed.json" --set WeaponArmed=8 --set WeaponUnlock=8 --set Ammunition=200

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
load = lambda name: json.load(open(f"{work}/{name}.json"))
texts = lambda snapshot: [t["text"] for t in snapshot["frame"]["texts"]]

first = load("first")
game = first["gameAttributes"]
assert "UNLOCK: W33 Pistol" in texts(first), texts(first)
assert (game["WeaponUnlock"], game["DidUnlockWeapon"]) == (2, True), game
career = {k: game[k] for k in ("TotalKills", "TotalMisses", "TotalDeaths", "EnemyKill", "LivesLost")}
assert career == {"TotalKills": 15, "TotalMisses": 2, "TotalDeaths": 1, "EnemyKill": 0, "LivesLost": 0}, career

owned = load("owned")
assert "UNLOCK: 10 Grenades" in texts(owned), texts(owned)
assert (owned["gameAttributes"]["WeaponUnlock"], owned["gameAttributes"]["Grenades"]) == (8, 13), owned["gameAttributes"]

armed = load("armed")
assert "HM249" in texts(armed), texts(armed)
loads = [a["values"]["LOAD"] for a in armed["actors"] if "LOAD" in a.get("values", {})]
assert loads == [50], loads
keys = {c: armed["controls"][c] for c in ("Fire", "Jump", "Recon", "Grenades", "Reload", "ESC", "Left", "Right")}
assert keys == {"Fire": [88], "Jump": [90], "Recon": [66], "Grenades": [67], "Reload": [82], "ESC": [27],
                "Left": [37], "Right": [39]}, keys
print("facts replay: the reward screen unlocks the W33 and books the career, grants grenades for an owned "
      "weapon; weapon 8 shows as HM249 with a 50-round load and the default keys")
PY
