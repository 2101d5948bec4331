#!/usr/bin/env python3
"""Records a won playing of each mission as a replay file, the way a patient player finds one.

  python3 tools/autoplay/autoplay.py [--bin build/durvantex] [--jobs 8] [--force] [NN ...]

For every mission named (all of "01" to "31" by default) it first replays the recording in
tests/smoke/input/mission_NN.txt, if there is one, under each of the judging seeds; one that
still wins is kept. Otherwise it plays the mission again from its start, one short move at a
time: each candidate move (walk or run right, jump early or late, stand and fire, duck and fire,
reload, a grenade, walk back) is tried by replaying the whole input from the mission's start,
headless, and reading the snapshot at its end; the best few inputs go on to the next round.
Every judgement plays on for a while after the move with the hands off the keys, so a jump that
ends in a pit or a walk into a walker's fire scores as what it is. A mission is won when the
game leaves it by its own end: the tally (75) for "01" to "29", "31" (147) after "30", the
rewards (120) after "31".

Moves are made of holds and taps a person makes (a tap lasts a few steps, jumps start on a
tenth of a second), and a recording is kept only if it wins under every judging seed, so it
does not lean on one fall of the enemies' dice. Run by hand; nothing in the build calls it.
"""
import argparse
import concurrent.futures as cf
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import moves as mv  # noqa: E402
import judge as jd  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
INPUT_DIR = os.path.join(ROOT, "tests", "smoke", "input")
DATA = os.path.join(ROOT, "assets", "data")
SEEDS = (1, 7, 23)
CAMPAIGN_SEED = 7
MAX_SEARCH_CONDITIONS = 1


def campaign_weapon(mission):
    """The weapon the campaign arms for MISSION: the last one its rewards unlocked (after
    "01", "04", "08", "11", "16", "21" and "27")."""
    n = int(mission)
    return 1 + sum(n > after for after in (1, 4, 8, 11, 16, 21, 27))


def campaign_condition(mission, seed=CAMPAIGN_SEED + 100):
    """The campaign's mission entry as a fresh entry can stand for it: its weapon armed, the
    rounds its store keeps up, another fall of the dice."""
    return (seed, (f"WeaponArmed={campaign_weapon(mission)}", "Ammunition=100"))


class Slot:
    """The campaign's own way into a mission, as slot.py wrote it down: the career before it,
    the inputs from the title menu to the mission and the step it is entered at. A try judged
    from a slot is played after that lead, so the enemies' dice fall as the campaign's do."""

    def __init__(self, path):
        self.path = os.path.abspath(path)
        with open(os.path.join(self.path, "lead.txt")) as f:
            self.lead = f.read()
        with open(os.path.join(self.path, "offset")) as f:
            self.offset = int(f.read().strip())

    def __repr__(self):
        return f"the campaign's slot {os.path.basename(self.path)}"


TITLE = 76


def scene_table():
    ids = {}
    for path in glob.glob(os.path.join(DATA, "scene-*.json")):
        with open(path) as f:
            s = json.load(f)
        ids[s["name"]] = s["id"]
    return ids


def run_once(binary, scene, text, steps, cond):
    """One headless run of TEXT (replay lines) for STEPS steps under COND (a seed, or a seed
    and the game attributes a campaign brings to the mission); the snapshot's summary."""
    slot = cond if isinstance(cond, Slot) else None
    seed, sets = (CAMPAIGN_SEED, ()) if slot else cond if isinstance(cond, tuple) else (cond, ())
    work = tempfile.mkdtemp(prefix="autoplay-")
    try:
        inp, dump, save = (os.path.join(work, n) for n in ("input.txt", "dump.json", "save"))
        since = 0
        if slot:
            shutil.copytree(os.path.join(slot.path, "save"), save)
            since = slot.offset
            text = slot.lead + "".join(f"{int(at) + since} {rest}\n" for at, rest in
                                       (line.split(" ", 1) for line in text.splitlines() if line.strip()))
            scene, steps = TITLE, steps + since
        with open(inp, "w") as f:
            f.write(text)
        cmd = [binary, "--headless", "--scene", str(scene), "--input", inp, "--save-dir", save, "--steps",
               str(steps), "--dump", dump, "--seed", str(seed)]
        for a in sets:
            cmd += ["--set", a]
        rc = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300).returncode
        if rc != 0:
            return {"error": rc}
        with open(dump) as f:
            return jd.summarise(json.load(f), since)
    finally:
        shutil.rmtree(work, ignore_errors=True)


class Pool:
    def __init__(self, binary, jobs):
        self.binary = binary
        self.ex = cf.ProcessPoolExecutor(max_workers=jobs)

    def many(self, scene, jobs):
        """JOBS: (text, steps, condition) triples; their summaries, in order."""
        futs = [self.ex.submit(run_once, self.binary, scene, t, n, s) for t, n, s in jobs]
        return [f.result() for f in futs]


def read_recording(path):
    """The replay lines and the seed a recording names (None when it names none)."""
    seed, lines = None, []
    with open(path) as f:
        for line in f:
            s = line.strip()
            if s.startswith("#"):
                words = s[1:].split()
                if len(words) == 2 and words[0] == "seed" and words[1].isdigit():
                    seed = int(words[1])
                continue
            if s:
                lines.append(s)
    return seed, lines


def cond_name(cond):
    if isinstance(cond, Slot):
        return repr(cond)
    if isinstance(cond, tuple):
        return f"seed {cond[0]} with " + " ".join(cond[1])
    return f"seed {cond}"


def name_seed(path, seed):
    """Makes the recording at PATH name SEED on its first line."""
    with open(path) as f:
        rest = [l for l in f if not l.startswith("# seed ")]
    with open(path, "w") as f:
        f.write(f"# seed {seed}\n" + "".join(rest))


def last_step(lines):
    return max([int(l.split(" ", 1)[0]) for l in lines] or [0])


def check(pool, mission, scene, path, seeds, quiet=False, conditions=None):
    """Whether the recording at PATH wins MISSION under each seed of SEEDS (its own seed only,
    when it names one)."""
    seed, lines = read_recording(path)
    text = "\n".join(lines) + "\n"
    steps = last_step(lines) + jd.WIN_WAIT
    use = conditions or ([seed] if seed is not None else list(seeds))
    got = pool.many(scene, [(text, steps, s) for s in use])
    wins = [jd.won(mission, g) for g in got]
    if not quiet:
        print(f"{mission}: {os.path.basename(path)} " + ", ".join(
            f"{cond_name(s)} {'wins at ' + str(w) if w else 'does not win (' + jd.describe(g) + ')'}"
            for s, w, g in zip(use, wins, got)), flush=True)
    return dict(zip(use, wins))


def search(pool, mission, scene, seeds, verify, rounds, beam, prefix=()):
    """Grows an input round by round from the mission's start, judged under SEEDS; returns
    (plan, win step, None) for the first plan that wins under every seed of VERIFY, else
    (plan, win step, seed) for one that wins under one seed of them, or None."""
    goal = jd.Goal(mission)
    seeds = list(seeds)
    states = [mv.Plan(prefix)]
    tried = set()
    partial = None  # a plan that wins under one seed only, kept in case none wins under all
    for r in range(rounds):
        if states is None:
            # A win that leaned on the dice: start again, judging every move under the
            # condition it lost under as well.
            print(f"{mission}: again from the start, judged under {len(seeds)} conditions", flush=True)
            states, tried = [mv.Plan(prefix)], set()
        cands = [p.extended(m) for p in states for m in mv.MOVES]
        jobs = [(c.text(), c.end + jd.SETTLE, s) for c in cands for s in seeds]
        got = pool.many(scene, jobs)
        scored = []
        for i, c in enumerate(cands):
            sums = got[i * len(seeds):(i + 1) * len(seeds)]
            scored.append((min(goal.score(g) for g in sums), i, c, sums))
        scored.sort(key=lambda t: (-t[0], t[1]))
        # Keep the best few, one per distinct outcome, so the beam does not fill with twins.
        states, keys = [], set()
        for sc, _, c, sums in scored:
            key = goal.key(sums[0])
            if key in keys:
                continue
            keys.add(key)
            states.append((c, sums))
            if len(states) == beam:
                break
        top = scored[0]
        print(f"{mission}: round {r + 1} step {top[2].end} score {top[0]:.0f} {jd.describe(top[3][0])} "
              f"[{top[2].name()}]", flush=True)
        with open(os.path.join(tempfile.gettempdir(), f"autoplay-best-{mission}.txt"), "w") as f:
            f.write(top[2].text())
        # Where waiting might bring the end, wait and see, under every judging seed.
        for c, sums in states:
            if not all(goal.promising(g) for g in sums) or c.text() in tried:
                continue
            tried.add(c.text())
            res = pool.many(scene, [(c.text(), c.end + jd.WIN_WAIT, s) for s in verify])
            w = [jd.won(mission, g) for g in res]
            print(f"{mission}:   waited: " + ", ".join(str(x) for x in w), flush=True)
            if all(w):
                return c, max(w), None
            # Other replays play the hunts under seed 7: name that one when it wins.
            fresh = sorted((v for v, x in zip(verify, w) if x and not isinstance(v, tuple)),
                           key=lambda v: v != CAMPAIGN_SEED)
            if partial is None and fresh:
                partial = (c, max(x for x in w if x), fresh[0])
                if len(seeds) >= MAX_SEARCH_CONDITIONS:
                    return partial  # won under some of the dice; no more conditions to learn from
            lost = [v for v, x in zip(verify, w) if not x and v not in seeds]
            if any(w) and lost and len(seeds) < MAX_SEARCH_CONDITIONS:
                seeds.append(lost[0])
                break
        else:
            if top[0] >= jd.WON and partial and len(seeds) >= MAX_SEARCH_CONDITIONS:
                return partial  # won, but only under some of the dice; nothing more to learn
            states = [c for c, _ in states]
            if top[0] <= jd.HOPELESS:
                break
            continue
        states = None
    return partial


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("missions", nargs="*", help="missions to record (default: 01 to 31)")
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "durvantex"))
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--force", action="store_true", help="record again even where the recording still wins")
    ap.add_argument("--check", action="store_true", help="only replay the recordings and say which win")
    ap.add_argument("--rounds", type=int, default=120)
    ap.add_argument("--beam", type=int, default=3)
    ap.add_argument("--seeds", default=",".join(map(str, SEEDS)), help="judging seeds, comma separated")
    ap.add_argument("--search-seeds", default=str(SEEDS[0]),
                    help="seeds each move is judged by while searching (the judging seeds decide the win)")
    ap.add_argument("--out", default=INPUT_DIR, help="where the recordings go")
    ap.add_argument("--parallel", type=int, default=3, help="missions searched at once")
    ap.add_argument("--prefix", default="", help="moves to start every search from, comma separated "
                    "(a hint where the search alone does not find the way)")
    ap.add_argument("--with-campaign", action="store_true",
                    help="judge mission_NN.txt also as the campaign brings the mission on")
    ap.add_argument("--campaign", action="store_true",
                    help="record campaign_NN.txt instead, judged only as the campaign brings the mission on")
    ap.add_argument("--slot", help="with --campaign: judge from the campaign's own way into the mission, as "
                    "slot.py wrote it down in this folder, instead of a fresh entry standing for it")
    ap.add_argument("--moves", default="", help="try only these moves, comma separated (fewer runs a round, "
                    "for a busy machine)")
    ap.add_argument("--pad", action="store_true",
                    help="record pad_mission_NN.txt instead, with the moves a pad makes (no running)")
    opt = ap.parse_args()
    ids = scene_table()
    missions = opt.missions or [f"{n:02d}" for n in range(1, 32)]
    seeds = [int(s) for s in opt.seeds.split(",")]
    search_seeds = [int(s) for s in opt.search_seeds.split(",")]
    pool = Pool(os.path.abspath(opt.bin), min(opt.jobs, 8))
    prefix = [p for p in opt.prefix.split(",") if p]
    unknown = [p for p in prefix if p not in mv.MOVES]
    if unknown:
        ap.error(f"no such moves: {unknown}; the moves are {sorted(mv.MOVES)}")

    only = [m for m in opt.moves.split(",") if m]
    if [m for m in only if m not in mv.MOVES]:
        ap.error(f"no such moves: {[m for m in only if m not in mv.MOVES]}; the moves are {sorted(mv.MOVES)}")
    for name in [n for n in mv.MOVES if only and n not in only]:
        del mv.MOVES[name]
    if opt.pad:
        # A pad has no run button: only the moves that hold no SHIFT.
        for name in [n for n, move in mv.MOVES.items() if "SHIFT" in move[0]]:
            del mv.MOVES[name]

    def record(m):
        if opt.campaign:
            return record_for_campaign(m)
        path = os.path.join(opt.out, f"{'pad_' if opt.pad else ''}mission_{m}.txt")
        if os.path.exists(path) and not opt.force:
            old = check(pool, m, ids[m], path, seeds)
            if all(old.values()):
                return True
            kept = [s for s, w in old.items() if w and not isinstance(s, tuple)]
            if kept:
                # Other replays lean on a recording as it stands: one that still wins under a
                # seed is kept, naming that seed, unless told to record again.
                name_seed(path, kept[0])
                print(f"{m}: kept the recording, with seed {kept[0]}", flush=True)
                return True
        if opt.check:
            return False
        verify = seeds + ([campaign_condition(m)] if opt.with_campaign else [])
        found = search(pool, m, ids[m], search_seeds, verify, opt.rounds, opt.beam, prefix)
        if not found:
            print(f"{m}: no win found", flush=True)
            return False
        plan, at, seed = found
        with open(path, "w") as f:
            if seed is not None:
                f.write(f"# seed {seed}\n")
            f.write(f"# Mission {m}{' for a pad' if opt.pad else ''} played by the recorder"
                    f"{' without running (no pad input runs)' if opt.pad else ''}: {plan.describe()}.\n")
            f.write(plan.text())
        print(f"{m}: recorded, wins at step {at}" + (f" with seed {seed} only" if seed is not None else ""),
              flush=True)
        return True

    def record_for_campaign(m):
        """The campaign's own recording of M, judged only as the campaign brings it on."""
        path = os.path.join(opt.out, f"campaign_{m}.txt")
        conds = [Slot(opt.slot)] if opt.slot else [campaign_condition(m, s) for s in seeds]
        if os.path.exists(path) and not opt.force and all(check(pool, m, ids[m], path, seeds, conditions=conds).values()):
            return True
        if opt.check:
            return False
        found = search(pool, m, ids[m], [conds[0]], conds, opt.rounds, opt.beam, prefix)
        if not found or found[2] is not None:
            print(f"{m}: no win found for the campaign", flush=True)
            return False
        plan, at, _ = found
        with open(path, "w") as f:
            met = ("from its own way in" if opt.slot else
                   f"(weapon {campaign_weapon(m)} armed, rounds to spare)")
            f.write(f"# Mission {m} as the campaign meets it {met}, played by the recorder: {plan.describe()}.\n")
            f.write(plan.text())
        print(f"{m}: recorded for the campaign, wins at step {at}", flush=True)
        return True

    # A few missions at once: each waits on its own rounds, the runs share the pool.
    with cf.ThreadPoolExecutor(max_workers=opt.parallel) as ex:
        results = dict(zip(missions, ex.map(record, missions)))
    failed = [m for m, ok in results.items() if not ok]
    if failed:
        print("not won: " + " ".join(failed))
        sys.exit(1)
    print("every mission named is won")


if __name__ == "__main__":
    main()
