#!/usr/bin/env python3
"""Every scene of config/scene_table.inc in a picture: each is entered in a window (under
xvfb-run), played for a few seconds without input until it has settled, and its last frame
written to docs/screens/<id>-<name>.png; then ImageMagick's montage joins them all, each
captioned with its scene, into docs/screens/contact-sheet.png.

  screens.py --binary build/durvantex [--steps 400] [--jobs 4] [--out docs/screens] [--scene ID ...]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "soak"))
from soak import scene_table  # noqa: E402  (the soak reads the same table)


def file_name(sid, name):
    return "%03d-%s.png" % (sid, re.sub(r"[^A-Za-z0-9]+", "_", name).strip("_") or "scene")


def shoot(binary, sid, name, steps, out):
    path = os.path.join(out, file_name(sid, name))
    with tempfile.TemporaryDirectory(prefix="dx-screens-") as save:
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1440x960x24", binary, "--windowed", "--scene", str(sid),
               "--steps", str(steps), "--save-dir", save, "--screenshot", path]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        try:
            done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, timeout=120)
        except subprocess.TimeoutExpired:
            return sid, name, None, "timed out"
    if done.returncode != 0 or not os.path.exists(path):
        return sid, name, None, "exit %d: %s" % (done.returncode, done.stderr.decode(errors="replace")[-300:])
    return sid, name, path, ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "durvantex"))
    ap.add_argument("--steps", type=int, default=400, help="steps of 10 ms before the picture")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "screens"))
    ap.add_argument("--scene", type=int, action="append", help="only these scene ids")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rows = [r[:2] for r in scene_table() if not args.scene or r[0] in args.scene]
    if not args.scene:  # pictures of scenes the table no longer has
        keep = {file_name(*r) for r in rows} | {"contact-sheet.png"}
        for f in os.listdir(args.out):
            if f.endswith(".png") and f not in keep:
                os.remove(os.path.join(args.out, f))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        shots = list(pool.map(lambda r: shoot(args.binary, r[0], r[1], args.steps, args.out), rows))
    failed = [s for s in shots if not s[2]]
    for sid, name, _, why in failed:
        print("scene %d \"%s\": no picture (%s)" % (sid, name, why), file=sys.stderr)
    # The contact sheet: every scene's picture in table order, captioned.
    pictures = sorted(os.path.join(args.out, f) for f in os.listdir(args.out)
                      if f.endswith(".png") and f != "contact-sheet.png")
    if pictures:
        cmd = ["montage"]
        for p in pictures:
            cmd += ["-label", os.path.basename(p)[:-4], p]
        cmd += ["-tile", "8x", "-geometry", "240x160+4+4", "-background", "#202028", "-fill", "#e0e0e0",
                "-pointsize", "11", os.path.join(args.out, "contact-sheet.png")]
        subprocess.run(cmd, check=True)
    print("%d scenes, %d pictures in %s" % (len(rows), len(rows) - len(failed), args.out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
