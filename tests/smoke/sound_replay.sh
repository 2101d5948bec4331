#!/usr/bin/env bash
# Plays the catalogue level "speedtester" (one of every type) headless and reads its sound back
# from the snapshot: the level music loops on channel 0 and the rain on channel 1 at the volumes
# the switches set, the hero's shot is heard, the enemies on screen walk audibly, the beast's walk
# repeats on channel 4, and walking right from the second checkpoint into the boss's reach stops
# everything and loops the boss music, with the boss's footsteps after it.
#   sound_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: sound_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="sound replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run STEPS INPUT DUMP [MORE OPTIONS]
  play --scene speedtester --steps "$1" --input "$2" --dump "$3" --save-dir "$work/save" "${@:4}"
}

: >"$work/none"
run 1 "$work/none" "$work/start.json"
read -r right fire < <(python3 -c '
import json, sys
c = json.load(open(sys.argv[1]))["controls"]
print(c["Right"][0], c["Fire"][0])' "$work/start.json")
printf '50 key %s down\n60 key %s up\n' "$fire" "$fire" >"$work/shot"
run 400 "$work/shot" "$work/still.json"
# From the second checkpoint the boss is a few steps to the right.
printf '5 key %s down\n' "$right" >"$work/input"
run 300 "$work/input" "$work/walk.json" --set Checkpoint=2

python3 - "$work" "$(dirname "$bin")/assets/data/resources.json" <<'PY'
import json, sys
work = sys.argv[1]
by_name = {r["name"]: r["id"] for r in json.load(open(sys.argv[2]))["sounds"]}
ENEMY_WALKS = {by_name[n] for n in ("s_SkeletonWalk", "z_Snarl_1", "z_Snarl_2", "s_RatRun", "s_SpiderWalk")}
LEVEL_OPENING = {1174, 1175}
BOSS_MUSIC, FOOTSTEPS, RAIN, BEAST_WALK, GUN = 735, 729, 1143, 1322, 714

snap = json.load(open(f"{work}/still.json"))
still = snap["sounds"]
# A restart of the mission (the hero killed) starts the level music again; look before it.
restart = min([s["step"] for s in snap["switches"]] + [10 ** 9])
first = [s for s in still if s["step"] == 0]
def op(ops, kind, channel):
    return [s for s in ops if s["op"] == kind and s["channel"] == channel]
vol0, vol1 = op(first, "volume", 0), op(first, "volume", 1)
assert vol0 and abs(vol0[0]["volume"] - 0.75) < 1e-9, f"music channel volume at the start: {vol0}"
assert vol1 and abs(vol1[0]["volume"] - 0.85) < 1e-9, f"effects channel volume at the start: {vol1}"
music = op(first, "loop", 0)
assert music and music[0]["sound"] in LEVEL_OPENING, f"no opening track looping on channel 0: {first}"
assert [s["sound"] for s in op(first, "loop", 1)] == [RAIN], "no rain looping on channel 1"
later0 = [s for s in still if s["channel"] in (0, -1) and s["op"] in ("stop", "stopAll", "loop", "play")
          and 0 < s["step"] < restart]
assert not later0, f"the level track did not keep looping: {later0}"
assert any(s["op"] == "play" and s["sound"] == GUN for s in still), "the hero's shot was not heard"
walk = [s["step"] for s in op(still, "play", 4) if s["sound"] == BEAST_WALK]
assert len(walk) >= 2 and walk[1] - walk[0] in (104, 105), f"the beast's walk does not repeat on channel 4: {walk}"
enemies = sorted({s["sound"] for s in still if s["op"] == "play" and s["sound"] in ENEMY_WALKS})
assert enemies, "no enemy on screen walked audibly"

ops = json.load(open(f"{work}/walk.json"))["sounds"]
fight = [i for i, s in enumerate(ops) if s["op"] == "stopAll" and i + 1 < len(ops)
         and ops[i + 1]["op"] == "loop" and ops[i + 1]["sound"] == BOSS_MUSIC and ops[i + 1]["channel"] == 0]
assert fight, "walking right never started the boss fight's music"
after = ops[fight[0] + 1:]
assert any(s["op"] == "play" and s["sound"] == FOOTSTEPS for s in after), "no boss footsteps after the fight began"
print("sound replay: level track", music[0]["sound"], "looping, the beast walks every", walk[1] - walk[0],
      "steps, enemies walk with", enemies, "and the boss fight began at step", ops[fight[0]]["step"])
PY
