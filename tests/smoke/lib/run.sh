# The smoke scripts' runs of the game, sourced once $bin (the program), $work (the scratch
# folder) and $smoke (the script's name in messages) are set. The game's output goes to
# $work/log; a run that fails ends the script with the log and what was run.
#
#   play ARGS...                 one headless run with ARGS (--scene, --steps, --input, --dump ...)
#   looks INPUT PREFIX STEPS ARGS...
#                                one headless run fed INPUT's replay lines on standard input
#                                (--stdin), looked at after each of STEPS (a list of steps, in
#                                order): the snapshot there goes to PREFIX<step>.json. It plays
#                                as runs of INPUT with --steps at each of STEPS would, but once.

smoke_failed() {  # smoke_failed WHAT...
  echo "$smoke: the game failed: $*" >&2
  cat "$work/log" >&2
  exit 1
}

play() {
  timeout 60 "$bin" --headless "$@" >>"$work/log" 2>&1 || smoke_failed "$@"
}

looks() {
  local input="$1" prefix="$2" steps="$3"
  shift 3
  local answers="$work/looks.answers" n=0 s
  { cat "$input" && echo && for s in $steps; do echo "snapshot $s"; done; } |
    timeout 60 "$bin" --headless --stdin "$@" >"$answers" 2>>"$work/log" || smoke_failed --stdin "$@" "<$input"
  for s in $steps; do
    n=$((n + 1))
    sed -n "${n}p" "$answers" >"$prefix$s.json"
    [ -s "$prefix$s.json" ] || smoke_failed --stdin "$@" "<$input" "(no snapshot at step $s)"
  done
}
