#!/usr/bin/env bash
# The developers' test scenes as a maintainer meets them. With "Debug" on, the title menu's
# third page button opens "FPS01", whose button leads to "Button Test"; there a button held
# down holds RETURN and shows its pressed look, and let go it leads to its scene. In
# "speedtester 3" the lift rides down out of sight, still stepped, and back up, where it
# strikes the shot at the top of its shaft; the lost shot starts the bench over. The stops
# where it turns are hidden markers. "WaterTest"'s actor says it is shown, and its button leads
# back to "Button Test"; its target drops into the pool and drowns, and 1.5 s after its death
# the scene starts over, once: the drowned target stays dead. Each test scene writes its name
# in its corner.
#   test_scenes_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: test_scenes_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="test scenes replay"
. "$(dirname "$0")/lib/run.sh"
: >"$work/none"

centre() {  # centre SNAPSHOT PYTHON-TEST: the middle of the one actor the test picks
  python3 - "$1" "$2" <<'PY'
import json, sys
snap = json.load(open(sys.argv[1]))
found = [a for a in snap["actors"] if eval(sys.argv[2], {"a": a})]
assert len(found) == 1, f"{sys.argv[2]}: found {found}"
a = found[0]
print(a["x"] + a["width"] / 2, a["y"] + a["height"] / 2)
PY
}

# Where the buttons stand: the page button of the third page on the title menu, the way on
# from "FPS01", and the button to "speedtester 3" and the one back from "WaterTest".
play --scene MainMenu --steps 150 --input "$work/none" --dump "$work/title.json" --save-dir "$work/look" --set Debug=true
play --scene FPS01 --steps 50 --input "$work/none" --dump "$work/fps.json" --save-dir "$work/look"
play --scene "Button Test" --steps 50 --input "$work/none" --dump "$work/buttons.json" --save-dir "$work/look"
read -r px py < <(centre "$work/title.json" 'a["type"] == 1114 and a["animation"] == "3"')
read -r fx fy < <(centre "$work/fps.json" 'a["type"] == 1550')
read -r bx by < <(centre "$work/buttons.json" 'a["type"] == 1550 and a["animation"] == "speedtester 3"')

# From the title to the lift bench by the buttons alone.
{
  printf '150 mouse %s %s down\n152 mouse %s %s up\n' "$px" "$py" "$px" "$py"
  printf '400 mouse %s %s down\n402 mouse %s %s up\n' "$fx" "$fy" "$fx" "$fy"
  printf '700 mouse %s %s down\n720 mouse %s %s up\n' "$bx" "$by" "$bx" "$by"
} >"$work/path"
looks "$work/path" "$work/path" "300 600 710 800" --scene MainMenu --save-dir "$work/save" --set Debug=true

# The lift bench left to itself, and the water test with a click on its way back.
looks "$work/none" "$work/lift" "1 400 800 950" --scene "speedtester 3" --save-dir "$work/save"
play --scene WaterTest --steps 50 --input "$work/none" --dump "$work/water.json" --save-dir "$work/save"
read -r wx wy < <(centre "$work/water.json" 'a["type"] == 1550')
printf '60 mouse %s %s down\n62 mouse %s %s up\n' "$wx" "$wy" "$wx" "$wy" >"$work/back"
play --scene WaterTest --steps 150 --input "$work/back" --dump "$work/back.json" --save-dir "$work/save"
# The pool left to itself, looked at every 10 steps for six seconds.
looks "$work/none" "$work/pool" "$(seq -s ' ' 10 10 600)" --scene WaterTest --save-dir "$work/pool-save"
for scene in SoundTest "Music Tests" TestReturn; do
  play --scene "$scene" --steps 50 --input "$work/none" --dump "$work/named-$scene.json" --save-dir "$work/save"
done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
def snap(name):
    return json.load(open(f"{work}/{name}.json"))
def named(s):
    return any(t["text"] == s["scene"]["name"] and (t["x"], t["y"]) == (10, 10) for t in s["frame"]["texts"])
def actor(s, aid):
    found = [a for a in s["actors"] if a["id"] == aid]
    return found[0] if found else None

fps, buttons, held, bench = snap("path300"), snap("path600"), snap("path710"), snap("path800")
assert fps["scene"]["name"] == "FPS01", fps["scene"]
assert buttons["scene"]["name"] == "Button Test", buttons["scene"]
assert named(buttons), buttons["frame"]["texts"]
assert [b["class"] for b in buttons["sceneBehaviours"]][1:] == [
    "Design_682_682_ShowSceneName", "Design_781_781_BackgroundApp"], buttons["sceneBehaviours"]
assert all(b["enabled"] for b in buttons["sceneBehaviours"]), buttons["sceneBehaviours"]
assert "RETURN" not in buttons["held"], buttons["held"]
pressed = [a for a in held["actors"] if a["type"] == 1550 and a["animation"] == "speedtester 3 down"]
assert held["scene"]["name"] == "Button Test" and len(pressed) == 1, [a["animation"] for a in held["actors"]]
assert "RETURN" in held["held"], held["held"]
assert bench["scene"]["name"] == "speedtester 3", bench["scene"]
assert "RETURN" not in bench["held"], bench["held"]
assert [s["to"] for s in bench["switches"]][-3:] == [141, 138, 72], bench["switches"]

LIFT, SHOT, STOPS = 60, 61, (62, 63)
start, low, up, again = (snap(f"lift{n}") for n in (1, 400, 800, 950))
lift = [actor(s, LIFT) for s in (start, low, up, again)]
assert all(l["alwaysSimulated"] for l in lift), lift
assert lift[1]["y"] > 320, f"the lift never rode out of sight: y {lift[1]['y']}"
assert lift[2]["y"] < lift[1]["y"] - 200, f"the lift did not come back up: {lift[1]['y']} -> {lift[2]['y']}"
assert all(not actor(start, i)["drawn"] and actor(start, i)["alive"] for i in STOPS), "the stops are drawn"
assert actor(up, SHOT)["alive"] and not up["switches"], "the bench restarted before the lift came back"
assert [(s["from"], s["to"]) for s in again["switches"]] == [(72, 72)], again["switches"]
assert actor(again, SHOT)["alive"] and actor(again, LIFT)["y"] < 200, "the bench did not start over"
assert named(start), start["frame"]["texts"]

water, back = snap("water"), snap("back")
shown = [a for a in water["actors"] if a["type"] == 990]
assert len(shown) == 1 and shown[0]["drawn"] and shown[0]["values"].get("Is Sprite Visible?") is True, shown
assert named(water), water["frame"]["texts"]
assert back["scene"]["name"] == "Button Test", back["scene"]
TARGET, POOL, DROPLET, DELAY_STEPS, FADE_OUT_STEPS = 65, 64, 1006, 150, 30
pool = [snap(f"pool{n}") for n in range(10, 601, 10)]
alive = [s for s in pool if actor(s, TARGET)]
gone = [s for s in pool if not actor(s, TARGET)]
assert alive and gone and alive[-1]["step"] < gone[0]["step"], "the target neither lived nor died"
assert all(s["step"] < gone[0]["step"] for s in alive), "the drowned target came back"
fell = [actor(s, TARGET)["y"] for s in alive]
assert fell == sorted(fell) and fell[-1] > fell[0] + 60, f"the target did not drop into the pool: {fell}"
death = gone[0]
assert not death["switches"] and TARGET in death["gameAttributes"]["EnemyList"], "not a death by its health"
assert any(a["type"] == DROPLET for a in death["actors"]), "the target went without a splash"
last = pool[-1]
assert [(s["from"], s["to"]) for s in last["switches"]] == [(127, 127)], last["switches"]
restart = last["switches"][0]["step"]
# The death fell in the ten steps before the first look without the target.
earliest, latest = alive[-1]["step"] + 1, death["step"]
assert earliest + DELAY_STEPS + FADE_OUT_STEPS <= restart <= latest + DELAY_STEPS + FADE_OUT_STEPS + 1, (
    f"died between steps {earliest} and {latest}, restarted at {restart}")
assert actor(last, POOL) and last["gameAttributes"]["EnemyKill"] == 1, last["gameAttributes"]["EnemyKill"]
for scene in ("SoundTest", "Music Tests", "TestReturn"):
    assert named(snap(f"named-{scene}")), scene
print("test scenes replay: title -> FPS01 -> Button Test (RETURN held while pressed) -> speedtester 3;",
      "the lift rode to y", round(lift[1]["y"]), "and back, the bench restarted at step",
      again["switches"][0]["step"], "; WaterTest's actor shown and back to Button Test; its target drowned by step",
      latest, "and the pool restarted once, at step", restart)
PY
