#!/usr/bin/env bash
# Plays the whole campaign headless as a player: a new game from the title menu, the story
# into the tutorial, its result screen to the hub, then every mission "01" to "31" by its
# recording in tests/smoke/input, each start of the program carrying on from the saved slot,
# rounds bought in the hub's store with the score earned when they run low, the vote prompt
# after "01" answered NOT NOW and after "02" VOTE, through the chapter screens to the victory
# screen and the credits. "Debug" stays off throughout. Short runs play a part (below).
#   campaign_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: campaign_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# In the short runs (tests/support/short_runs.h: the sanitizers' pass, after the plain pass has
# played it whole) the campaign is played to the end of its second chapter, mission "10", and a
# new start carries on from the saved slot into "11".
short=()
if [ -n "${DX_SHORT_RUNS:-}" ] && [ "$DX_SHORT_RUNS" != 0 ]; then short=(--cut-after 10); fi
python3 "$here/lib/play_campaign.py" "$bin" "$here/../../assets/data" "$work" \
  --inputs "$here/input" "${short[@]}" || { tail -n 40 "$work/log" >&2; exit 1; }
