#!/usr/bin/env bash
# What the texts look like after the screens that draw something dim or tinted, headless from
# the command line, from a first start. The story's SKIP label is dim; the tutorial after the
# story, skipped by the pad's start button or watched to its end, asks its question in white
# at full strength. Mission "31" draws the beast's bar in cyan, and its HUD counters stay white
# as in mission "01". A "Loading" that names no mission leads to a hub in its own colours. The
# tutorial's result shows its typographic quotes as quotes, not as their codes.
#   drawing_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: drawing_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="drawing replay"
. "$(dirname "$0")/lib/run.sh"

# The story, its start button pressed at 1 s; the question is up 2.1 s into the tutorial.
printf '100 pad "0, 7" down\n102 pad "0, 7" up\n' >"$work/skip"
looks "$work/skip" "$work/skip" "90 700" --scene Story --save-dir "$work/save-skip"
# The story watched to its end, through "Loading" into the tutorial.
play --scene Story --steps 6500 --dump "$work/watched.json" --save-dir "$work/save-watched"
play --scene 31 --steps 300 --dump "$work/m31.json" --save-dir "$work/save-31"
play --scene 01 --steps 300 --dump "$work/m01.json" --save-dir "$work/save-01"
play --scene Loading --set 'SceneName=""' --steps 700 --dump "$work/hub.json" --save-dir "$work/save-hub"
# The result of a tutorial given up, with each of its quoted taunts.
for seed in 1 2 3 4 5 6; do
  play --scene PostTutorial --set SceneScore=-1 --seed "$seed" --steps 100 --dump "$work/result$seed.json" \
    --save-dir "$work/save-result$seed"
done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]


def snap(name):
    return json.load(open(f"{work}/{name}.json"))


def texts(s):
    return {t["text"]: t for t in s["frame"]["texts"]}


def full_white(name, scene):
    s = snap(name)
    assert s["scene"]["name"] == scene, f"{name}: in {s['scene']} instead of {scene}"
    shown = texts(s)
    assert shown, f"{name}: no text drawn"
    dim = {k: (t["color"], t["alpha"]) for k, t in shown.items() if (t["color"], t["alpha"]) != ("#FFFFFF", 1)}
    assert not dim, f"{name}: texts not white at full strength: {dim}"
    return shown


story = texts(snap("skip90"))
assert story["SKIP"]["alpha"] == 0.2, f"the story's skip label is dim: {story['SKIP']}"
for name in ("skip700", "watched"):
    shown = full_white(name, "Tutorial")
    assert "Do you want to learn how to survive?" in shown, f"{name}: the question is up: {sorted(shown)}"
hud31, hud01 = full_white("m31", "31"), full_white("m01", "01")
assert "100" in hud31 and "100" in hud01, f"the HUD's health counter: {sorted(hud31)}, {sorted(hud01)}"
full_white("hub", "Ops")

taunts = set()
for seed in range(1, 7):
    shown = texts(snap(f"result{seed}"))
    assert not [t for t in shown if "~x20" in t], f"seed {seed}: a quote code on screen: {sorted(shown)}"
    taunts |= set(shown)
for line in ("Losers don\u2019t survive in this game!", "Don\u2019t cry."):
    assert line in taunts, f"{line!r} among the results: {sorted(taunts)}"
print("drawing replay: white after the story (skipped and watched), in \"31\" and the hub; quotes drawn")
PY
