#!/usr/bin/env bash
# Starts a hostile or unlucky player makes, from the command line. Without HOME and
# XDG_DATA_HOME the game says it saves in "durvantex" of the folder it was started from, and
# locks, saves and logs there. A slot holding a name longer than any the game uses loads
# without it (the trace says why, in one short line), keeps the career, and is saved again,
# the slot as it was kept aside. A
# hard link at the log's name is never written through: the player's file keeps its bytes and
# the log starts afresh. A --set value nested too deep is refused in one short line.
#   unlucky_starts_replay.sh PATH/TO/durvantex
set -eu
bin="$(realpath "${1:?usage: unlucky_starts_replay.sh PATH/TO/durvantex}")"  # it is run from another folder too
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="unlucky starts replay"
. "$(dirname "$0")/lib/run.sh"

# No home: "z_ClearGame" saves the slot on entry.
mkdir -p "$work/from"
(cd "$work/from" && env -u HOME -u XDG_DATA_HOME timeout 60 "$bin" --headless --scene z_ClearGame --steps 50 \
  --set PlayerScore=111 --dump "$work/homeless.json" 2>"$work/homeless.err") || smoke_failed "a start without HOME"

# A slot with a name of 9000 bytes beside the career, and a hard link at the log's name.
save="$work/save"
mkdir -p "$save"
python3 - "$save/mySave.json" <<'PY'
import json, sys
json.dump({"format": 1, "slot": "mySave", "attributes": {"n" * 9000: 1, "PlayerScore": 1200, "LevelUnlock": 5}},
          open(sys.argv[1], "w"))
PY
echo "the player's own notes" >"$work/notes.txt"
ln "$work/notes.txt" "$save/durvantex.log"
play --scene 01 --steps 300 --save-dir "$save" --dump "$work/long-name.json"

deep="$(python3 -c 'print("A=" + "[" * 600 + "]" * 600)')"
if "$bin" --headless --set "$deep" 2>"$work/deep.err"; then smoke_failed "a --set nested 600 deep was taken"; fi

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
err = open(f"{work}/homeless.err").read()
folder = f"{work}/from/durvantex"
assert err == f"durvantex: neither XDG_DATA_HOME nor HOME is set, so the game saves in {folder} " \
              "(--save-dir DIR names another folder)\n", err
assert json.load(open(f"{folder}/mySave.json"))["attributes"]["PlayerScore"] == 111, "no save in the start folder"
assert os.path.exists(f"{folder}/durvantex.lock") and os.path.exists(f"{folder}/durvantex.log")

snap = json.load(open(f"{work}/long-name.json"))
said = [l for l in snap["trace"] if "a name of 9000 bytes" in l]
refused = [l for l in said if 'rejected "nnn' in l]
assert len(refused) == 1 and all(len(l) < 400 for l in said), f"the long name is not refused in one short line: {said}"
assert os.path.exists(f"{work}/save/mySave.json.damaged"), "the slot that did not load whole is not kept aside"
assert snap["gameAttributes"]["PlayerScore"] == 1200 and snap["gameAttributes"]["LevelUnlock"] == 5
slot = json.load(open(f"{work}/save/mySave.json"))["attributes"]
assert "n" * 9000 not in slot and slot["PlayerScore"] == 1200, "the slot was not saved again without the name"

assert open(f"{work}/notes.txt").read() == "the player's own notes\n", "the log wrote through the hard link"
assert os.stat(f"{work}/notes.txt").st_nlink == 1 and os.stat(f"{work}/save/durvantex.log").st_nlink == 1
assert "--- durvantex started" in open(f"{work}/save/durvantex.log").read()

deep = open(f"{work}/deep.err").read().splitlines()[0]
assert deep.startswith('durvantex: --set "A": the value is not usable JSON (/0/0/0') and len(deep) < 250, deep
print("unlucky starts: a home-less start saved in its own folder, a 9000-byte name left out and the slot "
      "saved again, the hard-linked file untouched, a deep --set refused in", len(deep), "bytes")
PY
