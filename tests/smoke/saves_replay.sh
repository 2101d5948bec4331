#!/usr/bin/env bash
# The saved game as a player meets it across starts. A slot with two values the game refuses
# (the highest mission opened as the text "4", a negative grenade count) beside a good backup:
# three starts, each saving once, keep the backup's values in slot and backup. Then a second
# copy of the game on the same folder is refused while the first runs, also once the lock file
# was deleted or a folder put in its place, and a start after the first was killed goes on.
# Last, a career the developers' keys took past the last mission ("LevelUnlock" 32) loads as it
# was saved, opens every mission in the level list, and slot and backup keep it.
#   saves_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: saves_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
save="$work/save"
mkdir -p "$save"
smoke="saves replay"
. "$(dirname "$0")/lib/run.sh"

cat >"$save/mySave.json" <<'JSON'
{"format": 1, "slot": "mySave", "attributes": {"LevelUnlock": "4", "Grenades": -3, "PlayerScore": 1200}}
JSON
cat >"$save/mySave.json.bak" <<'JSON'
{"format": 1, "slot": "mySave", "attributes": {"LevelUnlock": 4, "Grenades": 7, "PlayerScore": 900}}
JSON

# "z_ClearGame" saves the slot on entry and returns to the title menu after 2 s, which loads it.
for run in 1 2 3; do
  play --scene z_ClearGame --steps 250 --save-dir "$save" --dump "$work/run$run.json"
done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
for run in (1, 2, 3):
    snap = json.load(open(f"{work}/run{run}.json"))
    attrs = snap["gameAttributes"]
    assert snap["scene"]["name"] == "MainMenu", f"start {run} ended in {snap['scene']}"
    assert attrs["LevelUnlock"] == 4, f"start {run}: LevelUnlock {attrs['LevelUnlock']}"
    assert attrs["Grenades"] == 7, f"start {run}: Grenades {attrs['Grenades']}"
    assert attrs["PlayerScore"] == 1200, f"start {run}: PlayerScore {attrs['PlayerScore']}"
trace = json.load(open(f"{work}/run1.json"))["trace"]
for name in ("LevelUnlock", "Grenades"):
    assert any(f'rejected "{name}"' in l for l in trace), f"start 1 does not say it refused {name}"
    assert any(f'"{name}" taken from the backup' in l for l in trace), f"start 1 does not take {name} from the backup"
for file in ("mySave.json", "mySave.json.bak"):
    attrs = json.load(open(f"{work}/save/{file}"))["attributes"]
    assert attrs["LevelUnlock"] == 4 and attrs["Grenades"] == 7, f"{file} holds {attrs['LevelUnlock']}, {attrs['Grenades']}"
damaged = json.load(open(f"{work}/save/mySave.json.damaged"))["attributes"]
assert damaged["LevelUnlock"] == "4", "the slot that was refused is not kept beside"
PY

# A second copy while the first runs: one line, exit code 2, nothing played or written.
"$bin" --headless --steps 100000000 --save-dir "$save" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 200); do
  [ "$(head -c 20 "$save/durvantex.lock" 2>/dev/null | tr -dc 0-9)" = "$first" ] && break
  sleep 0.05
done
set +e
timeout 60 "$bin" --headless --steps 50 --save-dir "$save" --dump "$work/second.json" >"$work/second.log" 2>&1
code=$?
set -e
[ "$code" = 2 ] || { echo "saves replay: the second copy exited $code" >&2; cat "$work/second.log" >&2; exit 1; }
grep -q "another copy of the game (process $first) is running on the save folder" "$work/second.log" ||
  { echo "saves replay: the second copy does not say why" >&2; cat "$work/second.log" >&2; exit 1; }
[ ! -e "$work/second.json" ] || { echo "saves replay: the refused copy played" >&2; exit 1; }

# The lock is the folder's: the lock file deleted, or a folder in its place, changes nothing.
for dodge in delete folder; do
  rm -f "$save/durvantex.lock"
  [ "$dodge" = folder ] && mkdir "$save/durvantex.lock"
  set +e
  timeout 60 "$bin" --headless --scene z_ClearGame --steps 50 --set PlayerScore=222 --save-dir "$save" \
    --dump "$work/second.json" >"$work/second.log" 2>&1
  code=$?
  set -e
  [ "$code" = 2 ] || { echo "saves replay: with the lock file's $dodge, the second copy exited $code" >&2; exit 1; }
  grep -q "another copy of the game is running on the save folder" "$work/second.log" ||
    { echo "saves replay: with the lock file's $dodge, the second copy does not say why" >&2; cat "$work/second.log" >&2; exit 1; }
  [ ! -e "$work/second.json" ] || { echo "saves replay: with the lock file's $dodge, the refused copy played" >&2; exit 1; }
done
rmdir "$save/durvantex.lock"

# Killed, the first copy leaves its lock file behind; the next start goes on.
kill -9 "$first"
wait "$first" 2>/dev/null || true
first=""
play --scene z_ClearGame --steps 250 --save-dir "$save" --dump "$work/after.json"
python3 - "$work" <<'PY'
import json, sys
snap = json.load(open(f"{sys.argv[1]}/after.json"))
assert snap["gameAttributes"]["LevelUnlock"] == 4, snap["gameAttributes"]["LevelUnlock"]
assert not any("rejected" in l for l in snap["trace"]), "the slot written by the earlier starts was refused"
PY

# "LevelUnlock" 32 in slot and backup: the hub's level list opens every mission on it, and a
# save keeps it in both.
career="$work/career"
mkdir -p "$career"
for file in mySave.json mySave.json.bak; do
  echo '{"format": 1, "slot": "mySave", "attributes": {"LevelUnlock": 32, "PlayerScore": 4321}}' >"$career/$file"
done
: >"$work/none"
play --scene Ops --steps 30 --input "$work/none" --save-dir "$career" --dump "$work/hub.json"
# The LEVELS tab is the fifth of the bar's 80-pixel slots: left edge 320 on the 480 stage.
read -r tx ty < <(python3 "$(dirname "$0")/actor_centre.py" "$work/hub.json" 1106 320 296)
printf '30 mouse %s %s down\n31 mouse %s %s up\n' "$tx" "$ty" "$tx" "$ty" >"$work/tab"
play --scene Ops --steps 60 --input "$work/tab" --save-dir "$career" --dump "$work/levels.json"
play --scene z_ClearGame --steps 5 --save-dir "$career" --dump "$work/kept.json"
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
levels = json.load(open(f"{work}/levels.json"))
assert levels["scene"]["name"] == "Ops", levels["scene"]
assert levels["gameAttributes"]["LevelUnlock"] == 32, levels["gameAttributes"]["LevelUnlock"]
assert "LEVEL UNLOCK: 32" in levels["trace"], "the level list did not read 32"
assert not any("rejected" in l for l in levels["trace"]), [l for l in levels["trace"] if "rejected" in l]
faces = {a["animation"] for a in levels["actors"] if a["type"] == 955}
missions = {f"{k:02d}" for k in range(1, 31)}
assert missions <= faces and "00" not in faces, f"not every mission is open: {sorted(faces)}"
kept = json.load(open(f"{work}/kept.json"))
assert kept["gameAttributes"]["LevelUnlock"] == 32 and kept["gameAttributes"]["PlayerScore"] == 4321
for file in ("mySave.json", "mySave.json.bak"):
    attrs = json.load(open(f"{work}/career/{file}"))["attributes"]
    assert attrs["LevelUnlock"] == 32, f"{file} holds {attrs['LevelUnlock']}"
print("saves replay: the lock held against every dodge, and a career at 32 opened every mission and was kept")
PY
