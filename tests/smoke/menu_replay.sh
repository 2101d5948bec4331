#!/usr/bin/env bash
# Replays the way into a new game headless: a first run's snapshot gives the NEW GAME
# button's place and size, a click there saves the new game and enters the story, and on
# the name entry typed keys and one on-screen key make the name that "PlayerName" then holds.
#   menu_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: menu_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="menu replay"
. "$(dirname "$0")/lib/run.sh"

run() {  # run SCENE STEPS INPUT DUMP
  play --scene "$1" --steps "$2" --input "$3" --dump "$4" --save-dir "$work/save"
}

: >"$work/none"
run 76 30 "$work/none" "$work/title.json"
read -r x y < <(python3 - "$work/title.json" <<'PY'
import json, sys
snap = json.load(open(sys.argv[1]))
# The menu buttons are type 1101; on a first start NEW GAME is the one at y 130.
new_game = [a for a in snap["actors"] if a["type"] == 1101 and a["y"] == 130]
assert len(new_game) == 1, f"expected one NEW GAME button, found {new_game}"
b = new_game[0]
texts = [t["text"] for t in snap["frame"]["texts"]]
assert "NEW GAME" in texts and "QUIT" in texts and "CONTINUE" not in texts, texts
print(b["x"] + b["width"] / 2, b["y"] + b["height"] / 2)
PY
)
printf '60 mouse %s %s down\n62 mouse %s %s up\n' "$x" "$y" "$x" "$y" >"$work/click"
run 76 100 "$work/click" "$work/story.json"

run KeyboardScene 5 "$work/none" "$work/keys.json"
read -r kx ky < <(python3 - "$work/keys.json" <<'PY'
import json, sys
snap = json.load(open(sys.argv[1]))
# The picture of the on-screen "7" key (region 6) is placed actor 106.
key = [a for a in snap["actors"] if a["id"] == 106]
assert len(key) == 1, "no picture for the key 7"
k = key[0]
print(k["x"] + k["width"] / 2, k["y"] + k["height"] / 2)
PY
)
# A, C, E, X typed; Backspace drops the X; the on-screen 7; then Enter.
{
  printf '10 key 65 down\n11 key 65 up\n20 key 67 down\n21 key 67 up\n30 key 69 down\n31 key 69 up\n'
  printf '40 key 88 down\n41 key 88 up\n50 key 8 down\n51 key 8 up\n'
  printf '60 mouse %s %s down\n61 mouse %s %s up\n' "$kx" "$ky" "$kx" "$ky"
  printf '70 key 13 down\n71 key 13 up\n'
} >"$work/typing"
run KeyboardScene 160 "$work/typing" "$work/named.json"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
story = json.load(open(f"{work}/story.json"))
assert story["scene"]["id"] == 128, f"NEW GAME led to {story['scene']}"
attrs = story["gameAttributes"]
# The story names the tutorial as the scene to load once it ends.
assert attrs["SceneName"] == "Tutorial" and attrs["PlayerScore"] == 0 and attrs["LevelUnlock"] == 1, attrs
named = json.load(open(f"{work}/named.json"))
assert named["gameAttributes"]["PlayerName"] == "ACE7", named["gameAttributes"]["PlayerName"]
assert named["scene"]["id"] == 124, f"the name entry left for {named['scene']}"
print("menu replay: NEW GAME entered the story; the name entry stored", named["gameAttributes"]["PlayerName"])
PY
