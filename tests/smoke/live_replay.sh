#!/usr/bin/env bash
# Plays mission "01" by its recording once, fed on standard input (--stdin) and looked at on
# the way to the tally: at the goal, in the step the tally comes in and once it stands. Each
# look is the snapshot that a run of the same recording from a file, stopped there with
# --steps, writes with --dump.
#   live_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: live_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="live replay"
. "$(dirname "$0")/lib/run.sh"

steps="1600 1961 2120"
looks "$here/input/mission_01.txt" "$work/live" "$steps" --scene 01 --save-dir "$work/save-live"
for s in $steps; do
  play --scene 01 --steps "$s" --input "$here/input/mission_01.txt" --dump "$work/file$s.json" --save-dir "$work/save-$s"
done

python3 - "$work" $steps <<'PY'
import json, sys
work, steps = sys.argv[1], sys.argv[2:]
for s in steps:
    live, file = (json.load(open(f"{work}/{kind}{s}.json")) for kind in ("live", "file"))
    differ = [k for k in file if live.get(k) != file[k]]
    assert not differ and live.keys() == file.keys(), f"step {s}: the look and the file's run differ in {differ}"
    assert live["step"] == int(s), live["step"]
goal, tally = (json.load(open(f"{work}/live{s}.json")) for s in (steps[0], steps[1]))
assert goal["scene"]["name"] == "01" and goal["gameAttributes"]["IsPaused"] is True, goal["scene"]
assert tally["scene"]["name"] == "PostScene" and tally["switches"][-1]["step"] == int(steps[1]), tally["switches"]
assert tally["frame"]["texts"], "the tally's first frame was drawn for the look"
print(f"live replay: one run of mission 01 looked at in steps {', '.join(steps)}, each as its file replay")
PY
