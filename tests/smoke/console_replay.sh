#!/usr/bin/env bash
# Plays mission "01"'s recorded win headless from a first start and reads what the run leaves
# on the terminal and in the save folder: the terminal stays empty, the debug trace of the
# snapshot is in the save folder's durvantex.log too, and --trace brings it to the terminal.
#   console_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: console_replay.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
smoke="console replay"
. "$(dirname "$0")/lib/run.sh"
input="$(dirname "$0")/input/mission_01.txt"

run() {  # run NAME ARGS...: stdout and stderr apart, in NAME.out and NAME.err
  local name="$1"
  shift
  timeout 60 "$bin" --headless --scene 01 --steps 3000 --input "$input" --save-dir "$work/$name" \
    --dump "$work/$name.json" "$@" >"$work/$name.out" 2>"$work/$name.err" ||
    { cat "$work/$name.err" >>"$work/log"; smoke_failed "$name" "$@"; }
}
run quiet
run traced --trace

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
def text(name):
    return open(f"{work}/{name}").read()

assert text("quiet.out") == "", "a quiet run prints on standard output: " + text("quiet.out")[:500]
assert text("quiet.err") == "", "a quiet run prints on standard error: " + text("quiet.err")[:500]
trace = json.load(open(f"{work}/quiet.json"))["trace"]
assert any(l == "Set control Fire to key code 88." for l in trace), trace[:20]
log = text("quiet/durvantex.log").splitlines()
assert log[0].startswith("--- durvantex started "), log[:3]
# The snapshot's trace is the run's, in the log in the same order.
assert log[-len(trace):] == trace, "the log file does not end with the snapshot's trace"

loud = text("traced.err").splitlines()
assert loud == text("traced/durvantex.log").splitlines()[1:], "--trace prints another trace than the log keeps"
print(f"console replay: a quiet run prints nothing; durvantex.log keeps {len(log)} lines, "
      f"among them {trace[0]!r}; --trace prints those {len(loud)} lines")
PY
