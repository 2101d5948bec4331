#!/usr/bin/env python3
"""Writes down how the campaign brings a mission on, for the recorder to judge from exactly there.

  python3 tools/autoplay/slot.py [--bin build/durvantex] SAVE_FOLDER NN OUT

SAVE_FOLDER holds the career as the campaign replay leaves it after the mission before NN (its
slot: "SceneName" naming NN). The way in is played as the campaign replay plays it: the title
menu's CONTINUE, the store while the rounds run low, the hub's CONTINUE, the chapter screen; for
"31", mission "30" by its recording and the walk into "31". OUT then holds `save/` (the slot as
it was before), `lead.txt` (every input of the way in, as a replay file from the title menu) and
`offset` (the step the mission was entered at). `autoplay.py --campaign --slot OUT NN` judges
each try by replaying the lead and the try after it, so the enemies' dice fall as in the campaign.
"""
import argparse
import os
import shutil
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "smoke", "lib"))
import campaign as c  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from autoplay import INPUT_DIR, scene_table  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("save")
    ap.add_argument("mission")
    ap.add_argument("out")
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "durvantex"))
    opt = ap.parse_args()
    ids = scene_table()
    work = tempfile.mkdtemp(prefix="slot-")
    try:
        save = os.path.join(work, "save")
        shutil.copytree(opt.save, save)
        run = c.Run(os.path.abspath(opt.bin), work, save, c.TITLE, "way-in")
        hub = c.title_continue(run)
        hub, _ = c.stock_up(run, hub)
        first = "30" if opt.mission == "31" else opt.mission
        c.to_mission(run, hub, [ids[first]])
        if opt.mission == "31":
            run.replay_file(c.recording(INPUT_DIR, "30"))
            run.wait_for(ids["31"], budget=4000, settle=50)
        run.play(run.step)
        run.close()
        lead = sorted(run.events, key=lambda e: e[0])
        if os.path.exists(opt.out):
            shutil.rmtree(opt.out)
        os.makedirs(opt.out)
        shutil.copytree(opt.save, os.path.join(opt.out, "save"), ignore=shutil.ignore_patterns("*.lock", "*.log*"))
        with open(os.path.join(opt.out, "lead.txt"), "w") as f:
            f.write("".join(line + "\n" for _, line in lead))
        with open(os.path.join(opt.out, "offset"), "w") as f:
            f.write(f"{run.step}\n")
        print(f"{opt.mission}: entered at step {run.step} after {len(lead)} inputs; written to {opt.out}")
    except c.GameFailed as e:
        sys.exit(f"{opt.mission}: the way in failed: {e}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
