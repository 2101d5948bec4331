#!/usr/bin/env bash
# The tutorial's prompts as a player sees them, each headless from the command line: one line
# at a place at a time. Restarted at the last step, only that step's prompt stands at the
# bottom, not step 8's beside it; back at checkpoint 2, nothing stands there until the HUD has
# read the HM249's magazine (no hint to reload one it has not seen), then step 8's prompt.
#   tutorial_prompts_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: tutorial_prompts_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="tutorial prompts replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run NAME STEPS INPUT [ARGS…]
  local name="$1" steps="$2" input="$3"
  shift 3
  play --scene Tutorial --steps "$steps" --input "$input" --dump "$work/$name.json" \
    --save-dir "$work/save-$name" --seed 7 "$@"
}

: >"$work/nothing"
printf '30 press Reload\n32 release Reload\n' >"$work/reload"
run last-step 700 "$work/nothing" --set TutorialIndex=14
back=(--set TutorialIndex=7 --set Checkpoint=2 --set WeaponArmed=8)
run back-empty 20 "$work/reload" "${back[@]}"
run back-reloaded 250 "$work/reload" "${back[@]}"

python3 - "$work" <<'PY'
import json, sys
from collections import Counter
work = sys.argv[1]

def rows(name):
    """The texts of the prompt rows at the bottom of the screen, by their y."""
    s = json.load(open(f"{work}/{name}.json"))
    assert s["scene"]["name"] == "Tutorial", (name, s["scene"])
    texts = [(t["text"], t["y"]) for t in s["frame"]["texts"] if t["y"] >= 260]
    crowded = [y for y, n in Counter(y for _, y in texts).items() if n > 1]
    assert not crowded, f"{name}: two lines at one place: {texts}"
    return dict((y, text) for text, y in texts)

assert rows("last-step") == {270: "Seek and destroy enemies!"}, rows("last-step")
early = rows("back-empty")
assert early == {}, f"prompts or a reload hint before the HUD read the magazine: {early}"
reloaded = rows("back-reloaded")
assert reloaded == {270: "The HM249 is a very special weapon.", 290: "You can unlock it with 200,000 points"}, \
    reloaded
print("tutorial prompts replay: one line at a place, at the last step and back at checkpoint 2")
PY
