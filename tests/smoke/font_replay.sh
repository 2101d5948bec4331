#!/usr/bin/env bash
# Starts the game headless at the title and in mission "01" and reads the drawn texts back from
# the snapshots: every text is measured by the game's bitmap fonts (font 1084's digits are six
# game pixels each, so the HUD's counters sit flush with their columns), the title's labels are
# centred by those widths, and the start-up found every font's glyphs.
#   font_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: font_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="font replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run SCENE STEPS DUMP
  play --scene "$1" --steps "$2" --dump "$3" --save-dir "$work/save"
}
run 76 400 "$work/title.json"
run 01 150 "$work/mission.json"

python3 - "$work" <<'PY'
import json, math, sys
work = sys.argv[1]
log = open(f"{work}/log").read()
assert "has no bitmap glyphs" not in log, log

def texts(name):
    return {t["text"]: t for t in json.load(open(f"{work}/{name}.json"))["frame"]["texts"]}

hud = texts("mission")
for text, edge in (("100", 83), ("357", 460)):
    t = hud[text]
    assert t["font"] == 1084 and t["width"] == 6 * len(text), t
    assert t["x"] == edge - t["width"], f"{text} does not end at its column {edge}: {t}"
clock = hud["59:58"]
assert clock["font"] == 1217 and clock["x"] == math.trunc(240 - clock["width"] / 2), clock
for t in hud.values():
    assert 0 <= t["x"] and t["x"] + t["width"] <= 480, f"off the stage: {t}"

title = texts("title")
labels = [t for t in title.values() if t["font"] == 871]
assert labels, f"no button labels on the title: {sorted(title)}"
for t in labels:
    assert t["x"] == math.trunc(240 - t["width"] / 2), f"{t['text']} is not centred: {t}"
print("font replay: " + ", ".join(f"{t['text']!r} {t['width']:g} px" for t in list(hud.values())[:3] + labels))
PY
