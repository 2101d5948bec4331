#!/usr/bin/env bash
# A player with only a pad: from a first start on the title menu through a new game, the
# story, the tutorial's question, its result screen (whose REPLAY leads into the tutorial
# again with the pad's hints) and the hub into mission "01"; its pause and the preferences'
# RETURN into the mission again; the mission won with the pistol firing from the trigger; the
# tally, the rewards, the vote prompt and the "Vote" scene back to the hub; the hub's
# preferences, whose RETURN leads back to the hub; the name entry, whose back button leads
# back to the hub with the name unchanged; and the level list's focus past STORY, where a
# confirm only saves. The next start continues that career from the title menu into mission
# "02". Then from a won mission's tally entered with the mouse in use, by pad back to the hub.
#   pad_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: pad_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/lib/play_by_pad.py" "$bin" "$here/../../assets/data" "$here/input" "$work" ||
  { tail -n 40 "$work/log" >&2; exit 1; }
