#!/usr/bin/env bash
# Command lines a hostile or unlucky user gives, against a copied install (the program beside
# its assets): outputs over the game's own files are refused before anything is written,
# texts from outside come back escaped, and a live run whose answers cannot be written ends
# with exit code 2. Each refusal is kept as {what, code, message} in refusals.json; after them
# the same install still starts, and its snapshot shows the title menu.
#   refusals_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: refusals_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="refusals replay"
game="$work/game"
mkdir -p "$game" "$work/save"
cp "$bin" "$game/durvantex"
cp -r "$(dirname "$(readlink -f "$0")")/../../assets" "$game/assets"
ln -s "$game/assets/data" "$work/data-link"
printf '10 wiggle\x7f\xc2\x9b[2J\n' >"$work/hostile.txt"
sum() { sha256sum "$game/assets/data/game.json" "$game/durvantex" | cut -d' ' -f1; }
before="$(sum)"

records="$work/refusals.jsonl"
: >"$records"
record() {  # record WHAT CODE: the last run's exit code and message
  python3 - "$1" "$2" "$work/err" >>"$records" <<'PY'
import json, sys
raw = open(sys.argv[3], "rb").read()
try:
    raw.decode("utf-8")
    utf8 = True
except UnicodeDecodeError:
    utf8 = False
print(json.dumps({"what": sys.argv[1], "code": int(sys.argv[2]), "utf8": utf8,
                  "message": raw.decode("utf-8", "backslashreplace")}))
PY
}
# refused WHAT ARGS...: one run of the copied program, kept whatever it does. Every run is
# headless but the recording's, which the path checks refuse before any window opens.
refused() {
  local what="$1" code=0
  shift
  timeout 60 "$game/durvantex" --save-dir "$work/save" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  record "$what" "$code"
}

refused "a content file" --headless --dump "$game/assets/data/game.json"
refused "a content file by a link" --headless --dump "$work/data-link/game.json"
refused "a new file in the assets" --headless --dump "$game/assets/data/snap.json"
refused "the program" --headless --dump "$game/durvantex"
refused "the recording over the program" --windowed --record "$game/durvantex"
refused "a new file in the save folder" --headless --dump "$work/save/snap.json"
refused "a path that clears the screen" --headless --dump "$work/no"$'\e[2J'"/x.json"
refused "a replay with DEL and C1" --headless --input "$work/hostile.txt"

# A live run whose answers have nowhere to go: standard output closed, or a reader that reads
# ten bytes and goes.
requests() { printf 'snapshot %s\n' $(seq 1 200); }
code=0
requests | timeout 60 "$game/durvantex" --headless --stdin --save-dir "$work/save" 2>"$work/err" >&- || code=$?
record "answers to a closed output" "$code"
{
  code=0
  requests | timeout 60 "$game/durvantex" --headless --stdin --save-dir "$work/save" 2>"$work/err" || code=$?
  echo "$code" >"$work/code"
} | head -c 10 >/dev/null
record "answers to a reader that goes" "$(cat "$work/code")"

[ "$(sum)" = "$before" ] || { echo "$smoke: the install was written to" >&2; exit 1; }
[ ! -e "$game/assets/data/snap.json" ] && [ ! -e "$work/save/snap.json" ] || {
  echo "$smoke: a refused output was left behind" >&2
  exit 1
}

# The install still plays.
bin="$game/durvantex"
. "$(dirname "$0")/lib/run.sh"
play --save-dir "$work/save" --steps 30 --dump "$work/after.json"

python3 - "$records" "$work/after.json" <<'PY'
import json, sys
records = [json.loads(l) for l in open(sys.argv[1])]
says = {
    "a content file": "is a file of the game's asset folder",
    "a content file by a link": "is a file of the game's asset folder",
    "a new file in the assets": "would be a new file in the game's asset folder",
    "the program": "is the program itself",
    "the recording over the program": "--record",
    "a new file in the save folder": "would be a new file in the save folder",
    "a path that clears the screen": "no\\u001b[2J",
    "a replay with DEL and C1": '"wiggle\\u007f\\u009b[2J"',
    "answers to a closed output": "--stdin answers on standard output, which is closed",
    "answers to a reader that goes": "could not be written: Broken pipe",
}
for r in records:
    what, message = r["what"], r["message"]
    assert r["code"] == 2, f"{what}: exit code {r['code']}: {message}"
    assert says[what] in message, f"{what}: {message}"
    bad = [c for c in message if (ord(c) < 0x20 and c != "\n") or 0x7F <= ord(c) <= 0x9F]
    assert not bad and r["utf8"], f"{what}: raw control or broken bytes in {message!r}"
assert len(records) == len(says), [r["what"] for r in records]
after = json.load(open(sys.argv[2]))
assert after["scene"] is not None and after["step"] == 30, after["scene"]
PY
