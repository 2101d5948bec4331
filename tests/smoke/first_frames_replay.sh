#!/usr/bin/env bash
# What the screens show while they settle, headless from the command line. Mission "01" at its
# start and again after the hero walks into the first pit: the clock shows the time run so far
# from the first frame, no counter stands on the HUD before it has read it (no "0" for the
# health of a hero at full strength), and 0.3 s in every counter stands with the hero's state.
# The whole tutorial course, frame by frame where the ladder step hands over to the selfie
# step: never two prompts at one place.
#   first_frames_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: first_frames_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

smoke="first frames replay"
. "$here/lib/run.sh"

# On over the first pit's lip into the pit, which restarts the mission at step 220.
printf '10 key 39 down\n35 key 90 down\n45 key 90 up\n' >"$work/right"
looks "$work/right" "$work/m" "1 20 40 221 245 260" --scene 01 --save-dir "$work/save-m" --seed 7
handover="$(seq 3496 2 3526)"
looks "$here/input/tutorial_course.txt" "$work/t" "$handover" --scene Tutorial --save-dir "$work/save-t" --seed 7

python3 - "$work" $handover <<'PY'
import json, math, sys
from collections import Counter
work, handover = sys.argv[1], [int(s) for s in sys.argv[2:]]
COLUMNS = {(83, 4): "health", (83, 18): "lives lost", (178, 4): "enemies left", (178, 18): "enemies killed",
           (365, 4): "magazines", (365, 18): "rounds", (460, 18): "grenades"}


def hud(name):
    """The clock and the counters the frame shows, by their column."""
    s = json.load(open(f"{work}/{name}.json"))
    texts = s["frame"]["texts"]
    clock = [t["text"] for t in texts if t["font"] == 1217 and t["y"] == 7]
    counters = {COLUMNS[(math.ceil(t["x"] + t["width"] - 1e-6), t["y"])]: t["text"] for t in texts
                if t["font"] == 1084 and (math.ceil(t["x"] + t["width"] - 1e-6), t["y"]) in COLUMNS}
    return s, clock, counters


def state(s):
    """The hero's state in the HUD's words."""
    a = s["gameAttributes"]
    hero = [h for h in s["actors"] if h["alive"] and 1179 <= h["type"] <= 1211][0]["values"]
    n = lambda v: str(int(v))
    return {"health": n(math.floor(a["PlayerHealth"] * 20 + 0.5)), "lives lost": n(a["LivesLost"]),
            "enemies left": n(a["EnemyCount"] - a["EnemyKill"]), "enemies killed": n(a["EnemyKill"]),
            "magazines": n(hero["MAGS"]), "rounds": n(hero["LOAD"]), "grenades": n(a["Grenades"])}


# A fall into a pit costs no counted life: the counter stands at 0 after the restart too.
for early, read, lives in [(("m1", "m20"), "m40", "0"), (("m221", "m245"), "m260", "0")]:
    for name in early:
        s, clock, counters = hud(name)
        assert clock == ["59:%02d" % (59 - s["gameAttributes"]["SceneSeconds"])], (name, clock)
        assert counters == {}, f"{name}: counters before the HUD read them: {counters}"
    s, clock, counters = hud(read)
    assert counters == state(s), (read, counters, state(s))
    assert counters["health"] == "100" and counters["lives lost"] == lives, (read, counters)
assert hud("m245")[0]["gameAttributes"]["SceneSeconds"] > 0, "the restart keeps the time run so far"

shown = []
for step in handover:
    s = json.load(open(f"{work}/t{step}.json"))
    rows = [(t["text"], t["y"]) for t in s["frame"]["texts"] if t["y"] >= 260]
    crowded = [y for y, n in Counter(y for _, y in rows).items() if n > 1]
    assert not crowded, f"step {step}: two prompts at one place: {rows}"
    shown += [text for text, _ in rows]
for line in ("Climb that ladder!", "Okay now lets take a screenshot selfie!"):
    assert line in shown, f"the handover did not show {line!r}: {sorted(set(shown))}"
print("first frames replay: no counter before it is read, then the hero's state; one prompt at a place")
PY
