#!/usr/bin/env bash
# Plays every mission "01" to "31" from its start by its recording in
# tests/smoke/input/mission_NN.txt (with the seed its first line names, if it names one), each
# headless on an empty save folder with "Debug" off, a few at once, and reads the snapshots:
# each mission ends by its own rule (the tally for "01" to "29", "31" after "30", the rewards
# after "31"), with no developer's win in "CompleteLevel", no more kills than counted enemies
# at the tally, and each recording uses only the player's controls.
#   missions_replay.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: missions_replay.sh PATH/TO/durvantex}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$bin" "$here/input" "$work" <<'PY'
import concurrent.futures as cf
import json
import os
import subprocess
import sys

binary, inputs, work = sys.argv[1:]
TALLY, INTO_31, REWARDS = 75, 147, 120
# The controls a player presses; the developers' keys are none of them.
PLAYER_CONTROLS = {"Right", "Left", "Duck", "Climb", "Jump", "Fire", "Grenades", "Reload", "Kick", "SHIFT"}
WAIT = 2000  # steps after the last input for the end to come (the hostage's speech is long)


class Unplayable(Exception):
    pass


def recording(m):
    path = os.path.join(inputs, f"mission_{m}.txt")
    if not os.path.exists(path):
        raise Unplayable(f"mission {m} has no recording at {path}")
    seed, last = None, 0
    with open(path) as f:
        for line in f:
            s = line.strip()
            if s.startswith("# seed "):
                seed = int(s.split()[2])
            if not s or s.startswith("#"):
                continue
            at, verb, control = (s.split(" ", 2) + ["", ""])[:3]
            if verb not in ("press", "release") or control not in PLAYER_CONTROLS:
                raise Unplayable(f"mission {m}: {s!r} is no player's input")
            last = max(last, int(at))
    return path, seed, last


def play(m):
    """The snapshot at the end of mission M's recording, or why there is none."""
    try:
        return played(m)
    except Unplayable as e:
        return str(e)


def played(m):
    path, seed, last = recording(m)
    dump = os.path.join(work, f"{m}.json")
    cmd = [binary, "--headless", "--scene", m, "--input", path, "--save-dir", os.path.join(work, f"save-{m}"),
           "--steps", str(last + WAIT), "--dump", dump] + (["--seed", str(seed)] if seed is not None else [])
    with open(os.path.join(work, f"{m}.log"), "w") as log:
        rc = subprocess.run(cmd, stdout=log, stderr=log, timeout=120).returncode
    if rc != 0:
        raise Unplayable(f"mission {m}: the game exited with {rc}")
    with open(dump) as f:
        return json.load(f)


missions = [f"{n:02d}" for n in range(1, 32)]
with cf.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as ex:
    snaps = dict(zip(missions, ex.map(play, missions)))
failed = []
for m, snap in snaps.items():
    if isinstance(snap, str):
        failed.append(snap)
        continue
    want = {"30": INTO_31, "31": REWARDS}.get(m, TALLY)
    switches = snap["switches"]
    ends = [s for s in switches if s["to"] == want]
    ga = snap["gameAttributes"]
    if not ends:
        failed.append(f"mission {m} did not end: switches {switches}, now in {snap['scene']}")
        continue
    mission_id = ends[0]["from"]
    stray = [s for s in switches[:switches.index(ends[0])] if s["to"] != mission_id]
    if stray:
        failed.append(f"mission {m} left for another scene first: {stray}")
    if ga["CompleteLevel"] is not False or ga["Debug"] is not False:
        failed.append(f"mission {m} was won the developers' way: {ga['CompleteLevel']}, {ga['Debug']}")
    if want == TALLY and str(ga["SceneName"]).zfill(2) != m:
        failed.append(f"mission {m}: the tally names {ga['SceneName']}")
    # Every kill is of a counted enemy: the HUD's enemies left never goes below none.
    if want == TALLY and ga["EnemyKill"] > ga["EnemyCount"]:
        failed.append(f"mission {m}: {ga['EnemyKill']} kills of {ga['EnemyCount']} counted enemies")
    deaths = len(switches[:switches.index(ends[0])])
    print(f"missions replay: {m} won at step {ends[0]['step']}" + (f" after {deaths} deaths" if deaths else ""))
assert not failed, "\n".join(failed)
print("missions replay: all 31 missions won by their recordings")
PY
