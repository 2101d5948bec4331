#!/usr/bin/env bash
# A player with only a pad: from a first start on the title menu through a new game, the
# story, the tutorial's question, its result screen and the hub into mission "01" and, by
# the preferences, back to the title; and from a won mission's tally through the rewards, the
# vote prompt and the "Vote" scene back to the hub.
#   pad_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: pad_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/lib/play_by_pad.py" "$bin" "$here/../../assets/data" "$work" || { tail -n 40 "$work/log" >&2; exit 1; }
