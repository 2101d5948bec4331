"""Plays from a first start to a mission and back to the hub with nothing but a pad.

  play_by_pad.py BINARY ASSETS_DATA WORK

The title menu's first button brings the pad into use and the next starts a new game; the
start button skips the story; the tutorial's question is declined; its result screen, the
hub's tab bar and CONTINUE tab, and the chapter briefing lead into mission "01"; there the
back button opens the preferences, whose last tab's MAIN MENU leads back to the title. (Not
won: the pistol fires on key presses only.) A second
start, on a won mission's tally with the mouse in use, goes by pad through the rewards, the
vote prompt and the "Vote" scene to the hub. No key and no mouse button is pressed.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign as c  # noqa: E402

args = argparse.ArgumentParser()
args.add_argument("binary")
args.add_argument("data")
args.add_argument("work")
opt = args.parse_args()

START, BACK, UP, DOWN, RIGHT = "0, 7", "0, 6", "0, 3", "0, 0", "0, right hat"
MISSION_01 = 39


def expect(cond, what):
    if not cond:
        raise c.GameFailed(what)


def expect_pad_only(run):
    used = {line.split(" ")[1] for _, line in run.events}
    expect(used == {"pad"}, f"{run.name}: input other than the pad: {used}")


run = c.Run(opt.binary, opt.work, os.path.join(opt.work, "save"), c.TITLE, "pad")
run.play(60)
run.step = 60
run.pad(START)  # brings the pad into use: the focus shows on NEW GAME
run.pad(START, after=15)
run.wait_for(c.STORY, settle=60)
run.pad(START)  # skips the story, into the tutorial
run.wait_for(c.TUTORIAL, budget=1000, settle=235)
run.pad(DOWN)  # the question's NO
run.pad(START, after=15)
run.wait_for(c.POST_TUTORIAL, settle=150)
run.pad(START)  # CONTINUE, the focused button
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
expect(hub["gameAttributes"]["Gamepad"] is True, "the hub does not know the pad is in use")
for _ in range(5):  # along the tab bar to CONTINUE
    run.pad(RIGHT, after=15)
run.pad(START, after=30)
run.wait_for(129, settle=60)  # the chapter briefing
run.pad(START)
mission = run.wait_for(MISSION_01, settle=100)
run.pad(BACK)  # the pause: the preferences
run.wait_for(c.PREFS, settle=60)
for _ in range(3):  # along the tab bar to the last tab
    run.pad(RIGHT, after=15)
run.pad(UP, after=30)  # MAIN MENU, above RETURN
run.pad(START, after=15)
title = run.wait_for(c.TITLE, settle=80)
texts = [t["text"] for t in title["frame"]["texts"]]
expect("NEW GAME" in texts, f"the title menu after the mission shows {texts}")
expect_pad_only(run)
route = run.route()
run.close()

# A won mission's tally, entered with the mouse in use: its first pad button brings the pad
# into use, the next is CONTINUE; the rewards, the vote prompt (VOTE, the focused answer) and
# the "Vote" scene lead back to the hub.
run = c.Run(opt.binary, opt.work, os.path.join(opt.work, "save-tally"), c.POST_SCENE, "tally",
            extra=["--set", 'SceneName="01"', "--set", "Gamepad=false"])
run.play(80)
run.step = 80
run.pad(START)
run.pad(START, after=15)
run.wait_for(c.VOTE_PROMPT, budget=1000, settle=30)
run.pad(START)  # VOTE
vote = run.wait_for(c.VOTE, settle=30)
expect(any(line.startswith(c.VOTE_PAGE) for line in vote["trace"]), "VOTE opened no vote page")
run.pad(START)  # BACK TO HUB
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
a = hub["gameAttributes"]
expect(a["LevelUnlock"] == 2 and a["SceneName"] == "02" and a["CanVote"] is False, f"back on the hub: {a}")
expect_pad_only(run)
tally_route = run.route()
run.close()
print(f"pad replay: a pad alone went from the title into mission 01 and back to the title ({route}), "
      f"and from the tally to the hub ({tally_route})")
