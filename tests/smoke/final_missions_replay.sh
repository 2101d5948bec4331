#!/usr/bin/env bash
# The campaign's last two missions as a player meets them, each headless from the command line:
# mission "30" left through its exit from its third checkpoint, firing on the way, opens mission
# "31" just as a fresh entry does: the HUD's enemy column shows all of its enemies left and none
# killed, and the hero stands at its first checkpoint. The pickup flare of "31" stays where it
# was lit, its music channel plays the boss theme alone, and its goal line names the beast.
#   final_missions_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: final_missions_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="final missions replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run NAME SCENE STEPS INPUT [ARGS…]
  local name="$1" scene="$2" steps="$3" input="$4"
  shift 4
  play --scene "$scene" --steps "$steps" --input "$input" --dump "$work/$name.json" \
    --save-dir "$work/save-$name" --seed 7 "$@"
}

# Through "30" from its third checkpoint: walking right, firing now and then at its last
# guard, over the checkpoint's post, up the step before the exit and out of it (the hero is held
# still once in it; "31" opens at step 444).
{
  echo "10 press Right"
  for s in $(seq 20 14 380); do echo "$s press Fire"; echo "$((s + 2)) release Fire"; done
  echo "45 press Jump"
  echo "59 release Jump"
  echo "150 press Jump"
  echo "164 release Jump"
  echo "380 release Right"
} | sort -n -s -k1,1 >"$work/through-30"
: >"$work/nothing"
run through-30 30 900 "$work/through-30" --set Checkpoint=3
run fresh-31 31 600 "$work/nothing"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def snap(name):
    return json.load(open(f"{work}/{name}.json"))

def enemy_column(s):
    """The HUD's enemies left (first row) and killed (second row), right-aligned at 178."""
    rows = {round(t["y"]): t["text"] for t in s["frame"]["texts"]
            if t["font"] == 1084 and abs(t["x"] + t["width"] - 178) < 0.5}
    return rows.get(4), rows.get(18)

def hero_x(s):
    return [a["x"] for a in s["actors"] if a["alive"] and a["type"] == 1181][0]

through, fresh = snap("through-30"), snap("fresh-31")
assert [(w["from"], w["to"]) for w in through["switches"]] == [(114, 147)], through["switches"]
assert enemy_column(through) == enemy_column(fresh), \
    f"31 from 30 shows {enemy_column(through)} (left, killed); entered fresh {enemy_column(fresh)}"
assert through["gameAttributes"]["TotalKills"] >= 1, "no guard of 30 fell on the way, or its kill was lost"
assert enemy_column(fresh)[1] == "0", enemy_column(fresh)
assert through["gameAttributes"]["Checkpoint"] == 1, through["gameAttributes"]["Checkpoint"]
assert abs(hero_x(through) - hero_x(fresh)) < 1, f"the hero starts 31 at x {hero_x(through)}, fresh at {hero_x(fresh)}"
flares = [(a["x"], a["y"]) for a in fresh["actors"] if a["alive"] and a["type"] == 1001]
assert flares == [(1366, 81)], f"31's pickup flare after six seconds: {flares}"
music = [s["sound"] for s in fresh["sounds"] if s["op"] == "loop" and s["channel"] == 0]
assert music == [735], f"31's music channel looped {music}"
goal = [t["text"] for t in fresh["frame"]["texts"] if t["text"].startswith("GOAL: ")]
assert goal == ["GOAL: KILL THE BEAST"], f"31's goal line: {goal}"
print(f"final missions replay: 31 after 30 opens with {enemy_column(through)} enemies left and killed, "
      f"as fresh; the kills of 30 are in the career ({through['gameAttributes']['TotalKills']})")
PY
