#!/usr/bin/env bash
# The campaign cut short: a new game, missions "01" to "03" played by their recordings, the
# vote prompt after "01" answered NOT NOW and after "02" VOTE; the program ends there, and the
# next start's CONTINUE finds the career in the saved slot and goes on, through the hub, into
# mission "04".
#   campaign_resume_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: campaign_resume_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/lib/play_campaign.py" "$bin" "$here/../../assets/data" "$work" --cut-after 03 \
  --inputs "$here/input" || { tail -n 40 "$work/log" >&2; exit 1; }
