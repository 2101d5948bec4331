#!/usr/bin/env bash
# Replays two taps of "Fire" on the catalogue level "speedtester" headless: the hero's first shot
# hurts the counted enemy standing in his way, the second kills it. The snapshots show "EnemyKill"
# rise, the enemy on "EnemyList", gone, and its burst of particles, which fade and go.
#   enemy_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: enemy_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="enemy replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run STEPS INPUT DUMP
  play --scene speedtester --set WeaponArmed=1 --steps "$1" --input "$2" --dump "$3" --save-dir "$work/save"
}

: >"$work/none"
run 1 "$work/none" "$work/start.json"
fire="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["controls"]["Fire"][0])' "$work/start.json")"
printf '50 key %s down\n52 key %s up\n80 key %s down\n82 key %s up\n' "$fire" "$fire" "$fire" "$fire" >"$work/input"
for steps in 75 110 250; do run "$steps" "$work/input" "$work/at$steps.json"; done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
ENEMY = 30  # the counted enemy placed nearest the hero

def snap(name):
    return json.load(open(f"{work}/{name}.json"))

def enemy(s):
    found = [a for a in s["actors"] if a["id"] == ENEMY and a["alive"]]
    return found[0] if found else None

def particles(s):
    return sum(1 for a in s["actors"] if a["type"] == 999 and a["alive"])

start, hurt, dead, later = snap("start"), snap("at75"), snap("at110"), snap("at250")
assert enemy(start) is not None, "the catalogue level places no enemy in the hero's way"
assert start["gameAttributes"]["EnemyKill"] == 0
hm = [b for b in enemy(start)["behaviours"] if b["name"] == "HealthManager_Enemy"]
assert hm, "the enemy carries no health"
assert enemy(hurt) is not None and hurt["gameAttributes"]["EnemyKill"] == 0, "the first shot must only hurt"
assert enemy(dead) is None, "the second shot did not kill the enemy"
assert dead["gameAttributes"]["EnemyKill"] == 1, dead["gameAttributes"]["EnemyKill"]
assert ENEMY in dead["gameAttributes"]["EnemyList"], dead["gameAttributes"]["EnemyList"]
assert particles(dead) >= 60, f"no burst: {particles(dead)} particles"
assert particles(later) == 0, "the burst's particles stay"
print("enemy replay: enemy", ENEMY, "shot dead; EnemyKill", dead["gameAttributes"]["EnemyKill"],
      "with", particles(dead), "particles in its burst")
PY
