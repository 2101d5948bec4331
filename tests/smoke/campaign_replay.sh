#!/usr/bin/env bash
# Plays the whole campaign headless: a new game from the title menu, the story into the
# tutorial, its result screen to the hub, mission "01" by hand (the vote prompt after it
# answered NOT NOW, after "02" VOTE), then every mission to "31", each start of the program
# carrying on from the saved slot, through the chapter screens to the victory screen and the
# credits. The missions that end by their own rule ("08", "13", "18", "20", "29", "31") are
# played by hand too; the others are won with the developers' key.
#   campaign_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: campaign_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/lib/play_campaign.py" "$bin" "$here/../../assets/data" "$work" \
  --mission-01 "$here/input/mission_01.txt" --by-hand "$here/input" || { tail -n 40 "$work/log" >&2; exit 1; }
