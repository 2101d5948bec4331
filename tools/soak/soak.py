#!/usr/bin/env python3
"""The soak: every scene of config/scene_table.inc, entered from the command line and played
with random input (keys, controls, mouse taps and swipes, pad buttons, hats and axes) for a
stated game time, normally under the sanitizer build.

Each scene runs three times with the same seed and the same replay: for a tenth of the game
time, for half of it and for all of it, so each run is exactly the start of the next. The peak
memory (max RSS) of the first and the last is the scene's memory at the start and at the end of
its run. Memory may not grow with game time: the end may exceed the half-time run (past the
loading and the first caches) by no more than the allowance, when both stand in the same scene;
random input often leaves a menu for another scene, and then the line says so and memory is
not judged. A crash, a sanitizer report, a non-zero exit or a run out of time fails the scene. Prints one line a scene and a summary; exits 1 on any
failure.

  soak.py --binary build-sanitize/durvantex --seconds 60 [--jobs 4] [--seed 1] [--scene ID ...]
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STEPS_PER_SECOND = 100  # one step is 10 ms of game time
STAGE_W, STAGE_H = 480, 320

# The keys the game binds (arrows, the action keys, A-Z, Shift, Space, Return) and a few it does not.
KEYS = [37, 38, 39, 40, 186, 219, 27, 222, 221, 220, 16, 17, 32, 13, 8, 9, 46, 112, 255, 0] + list(range(48, 91))
CONTROLS = ["Right", "Left", "Climb", "Duck", "Jump", "Fire", "Grenades", "Reload", "Kick", "P", "RETURN", "SPACE"]
HATS = ["up", "down", "left", "right"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")


def scene_table():
    rows = []
    with open(os.path.join(ROOT, "config", "scene_table.inc"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*DX_SCENE\((\d+),\s*"([^"]*)",\s*(\w+)\)', line)
            if m:
                rows.append((int(m.group(1)), m.group(2), m.group(3)))
    return rows


def random_replay(rng, steps):
    """Timed input for `steps` steps: an event every few steps, each held key, button and pad
    input let go again later, ESC rare so that most of the time is spent in the scene itself."""
    lines = []
    held = set()

    def toggle(what, down, up):
        """Puts `what` down, or lets it go when it is held: `down` and `up` are the lines."""
        lines.append(up if what in held else down)
        held.symmetric_difference_update({what})

    step = 0
    while True:
        step += rng.randint(1, 12)
        if step >= steps:
            break
        roll = rng.random()
        if roll < 0.30:
            code = rng.choice(KEYS)
            if code == 27 and rng.random() < 0.9:
                code = 39
            toggle(("key", code), f"{step} key {code} down", f"{step} key {code} up")
        elif roll < 0.50:
            control = rng.choice(CONTROLS)
            toggle(("control", control), f"{step} press {control}", f"{step} release {control}")
        elif roll < 0.75:
            x, y = rng.randint(-20, STAGE_W + 20), rng.randint(-20, STAGE_H + 20)
            lines.append(f"{step} mouse {x} {y} down")
            later = step + rng.randint(0, 6)
            if rng.random() < 0.3:  # a swipe: 40 px or more along one axis
                dx, dy = rng.choice([(60, 0), (-60, 0), (0, 60), (0, -60)])
                x, y = x + dx, y + dy
            if later < steps:
                lines.append(f"{later} mouse {x} {y} up")
        else:
            kind = rng.random()
            if kind < 0.5:
                pad = f"0, {rng.randint(0, 15)}"
            elif kind < 0.75:
                pad = f"0, {rng.choice(HATS)} hat"
            else:
                pad = f"0, {rng.choice('+-')}axis {rng.randint(0, 5)}"
            toggle(("pad", pad), f'{step} pad "{pad}" down', f'{step} pad "{pad}" up')
    # Events of one step keep their order; the file is read in step order.
    lines.sort(key=lambda line: int(line.split(" ", 1)[0]))
    return "\n".join(lines) + "\n"


def run_once(binary, scene, steps, replay, seed, work, timeout):
    """(exit code or signal, peak RSS in KiB, sanitizer lines, seconds, timed out, scene at the end)."""
    env = dict(os.environ)
    # A small quarantine, so that freed memory held back for use-after-free checks does not
    # show as growth; leaks are reported at exit.
    env["ASAN_OPTIONS"] = "quarantine_size_mb=8:detect_leaks=1:abort_on_error=0:" + env.get("ASAN_OPTIONS", "")
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:" + env.get("UBSAN_OPTIONS", "")
    save_dir = os.path.join(work, f"save-{steps}")
    log_path = os.path.join(work, f"log-{steps}")
    dump_path = os.path.join(work, f"dump-{steps}.json")
    start = time.monotonic()
    with open(log_path, "wb") as log:
        proc = subprocess.Popen(
            [binary, "--headless", "--scene", str(scene), "--input", replay, "--steps", str(steps),
             "--seed", str(seed), "--save-dir", save_dir, "--dump", dump_path],
            stdout=log, stderr=subprocess.STDOUT, env=env)
        timed_out = False
        deadline = start + timeout
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                proc.kill()
                pid, status, usage = os.wait4(proc.pid, 0)
                timed_out = True
                break
            time.sleep(0.05)
    code = os.waitstatus_to_exitcode(status)
    with open(log_path, "r", encoding="utf-8", errors="replace") as f:
        findings = [line.rstrip() for line in f if any(mark in line for mark in SANITIZER_MARKS)]
    try:
        with open(dump_path, encoding="utf-8") as f:
            at_end = json.load(f)["scene"]["name"]
    except (OSError, ValueError, KeyError, TypeError):
        at_end = None
    return code, usage.ru_maxrss, findings, time.monotonic() - start, timed_out, at_end


def soak_scene(args, row, index):
    scene, name, kind = row
    seed = args.seed * 1000 + index
    rng = random.Random(seed)
    steps = max(2, int(args.seconds * STEPS_PER_SECOND))
    checkpoints = sorted({max(1, steps // 10), max(1, steps // 2), steps})
    with tempfile.TemporaryDirectory(prefix="dx-soak-") as work:
        replay = os.path.join(work, "input.txt")
        with open(replay, "w", encoding="utf-8") as f:
            f.write(random_replay(rng, steps))
        problems = []
        results = []
        for n in checkpoints:
            code, rss, findings, secs, timed_out, at_end = run_once(args.binary, scene, n, replay, seed, work, args.timeout)
            results.append((rss, secs, at_end))
            if timed_out:
                problems.append(f"{n} steps took over {args.timeout} s")
            elif code != 0:
                problems.append(f"{n} steps: exit {code}" + (" (a signal)" if code < 0 else ""))
            problems += findings[:5]
            if problems:
                kept = os.path.join(args.keep, f"soak-{scene}")
                os.makedirs(kept, exist_ok=True)
                for f in os.listdir(work):
                    src = os.path.join(work, f)
                    if os.path.isfile(src):
                        with open(src, "rb") as a, open(os.path.join(kept, f), "wb") as b:
                            b.write(a.read())
                problems.append(f"replay and log kept in {kept}")
                break
        notes = []
        if not problems and len(results) >= 2:
            (mid_rss, _, mid_scene), (end_rss, _, end_scene) = results[-2], results[-1]
            if mid_scene != end_scene:
                notes.append(f"went from {mid_scene!r} at half time to {end_scene!r} at the end: memory not judged")
            elif end_rss > mid_rss + max(args.allow_kib, mid_rss * args.allow_ratio):
                problems.append(f"memory grew from {mid_rss} KiB at half time to {end_rss} KiB at the end in {end_scene!r}")
    start_rss = results[0][0] if results else 0
    end_rss = results[-1][0] if len(results) == len(checkpoints) else 0
    secs = sum(r[1] for r in results)
    return scene, name, start_rss, end_rss, secs, problems, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seconds", type=float, default=60.0, help="game time per scene")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=600.0, help="wall-clock seconds per run")
    parser.add_argument("--allow-kib", type=int, default=16 * 1024, help="memory growth always allowed")
    parser.add_argument("--allow-ratio", type=float, default=0.10, help="memory growth allowed, as a share of the start")
    parser.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "dx-soak-failures"))
    parser.add_argument("--scene", type=int, action="append", help="only these scene ids")
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    rows = [r for r in scene_table() if not args.scene or r[0] in args.scene]
    print(f"soak: {len(rows)} scenes, {args.seconds:g} s of game time each "
          f"({int(args.seconds * STEPS_PER_SECOND)} steps), {args.binary}", flush=True)
    failed = 0
    began = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(soak_scene, args, row, i) for i, row in enumerate(rows)]
        for future in futures:
            scene, name, start_rss, end_rss, secs, problems, notes = future.result()
            verdict = "ok" if not problems else "FAILED"
            print(f"  scene {scene:>3} {name!r:<16} memory {start_rss / 1024:7.1f} MiB at the start, "
                  f"{end_rss / 1024:7.1f} MiB at the end, {secs:6.1f} s  {verdict}", flush=True)
            for p in problems + notes:
                print(f"      {p}", flush=True)
            failed += bool(problems)
    print(f"soak: {len(rows) - failed} of {len(rows)} scenes clean in {time.monotonic() - began:.0f} s", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
