"""Plays from a first start through mission "01" and back to the hub with nothing but a pad.

  play_by_pad.py BINARY ASSETS_DATA INPUTS WORK

The title menu's first button brings the pad into use and the next starts a new game; the
start button skips the story; the tutorial's question is declined; its result screen's REPLAY
leads through "PreTutorial" into the tutorial again, still with the pad's hints; its back
button and the preferences' RETURN lead into it once more, where the question is declined;
the result screen, the
hub's tab bar and CONTINUE tab, and the chapter briefing lead into mission "01". There the back
button opens the preferences, whose RETURN starts the mission again. The mission is won on the
pad: a recording of it on the keyboard (INPUTS/pad_mission_01.txt, made without running, which
has no pad input) is played as the same presses on the pad inputs that the default bindings
give those controls, the pistol firing from the right trigger. The tally, the rewards, the vote
prompt and the "Vote" scene lead back to the hub, whose LEVELS tab opens the preferences; their
RETURN leads back to the hub. Its CHARACTER tab opens the name entry, and the back button
leads back with the name unchanged. The LEVELS tab's focus walks past STORY to the place that
holds no button, where start saves the slot and leads nowhere. The next start, on that slot,
continues the career by pad from the title menu: the hub's CONTINUE leads into mission "02",
where it was saved. A further start, on a won mission's tally with the mouse in use,
goes by pad through the rewards, the vote prompt and the "Vote" scene to the hub. No key and no
mouse button is pressed.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign as c  # noqa: E402

args = argparse.ArgumentParser()
args.add_argument("binary")
args.add_argument("data")
args.add_argument("inputs")
args.add_argument("work")
opt = args.parse_args()

START, BACK, UP, DOWN, LEFT, RIGHT, NEXT = "0, 7", "0, 6", "0, 3", "0, 0", "0, left hat", "0, right hat", "0, 1"
MISSION_01, MISSION_02, NAME_ENTRY, PRE_TUTORIAL = 39, 40, 77, 151
# The default pad bindings: the control each pad input drives in a mission.
PAD_OF = {"Fire": "0, +axis 5", "Grenades": "0, +axis 2", "Jump": "0, 3", "Recon": "0, 0", "Reload": "0, 2",
          "Climb": "0, up hat", "Duck": "0, down hat", "Left": "0, left hat", "Right": "0, right hat"}


def expect(cond, what):
    if not cond:
        raise c.GameFailed(what)


def expect_pad_only(run):
    used = {line.split(" ")[1] for _, line in run.events}
    expect(used == {"pad"}, f"{run.name}: input other than the pad: {used}")


def on_pad(rest):
    """A recording's "press CONTROL" or "release CONTROL" as the pad input bound to CONTROL."""
    action, control = rest.split(" ", 1)
    expect(control in PAD_OF and action in ("press", "release"), f"no pad input does {rest!r}")
    return f'pad "{PAD_OF[control]}" {"down" if action == "press" else "up"}'


def vote_to_hub(run):
    """On the vote prompt: VOTE, the focused answer, opens the vote page and the "Vote" scene,
    whose BACK TO HUB leads to the hub. Returns the hub's snapshot."""
    run.pad(START)
    vote = run.wait_for(c.VOTE, settle=30)
    expect(any(line.startswith(c.VOTE_PAGE) for line in vote["trace"]), "VOTE opened no vote page")
    run.pad(START)
    return run.wait_for(c.OPS, settle=c.HUB_SETTLE)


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
# REPLAY leads through "PreTutorial" into the tutorial again, its hints still the pad's; its
# YES starts the first step. The back button opens the preferences, whose RETURN leads through
# "PreTutorial" into the tutorial once more, where the question is declined.
run.pad(LEFT)
run.pad(START, after=15)
run.wait_for(c.TUTORIAL, budget=1000, settle=235)
expect(PRE_TUTORIAL in [s["to"] for s in run.switches], "REPLAY by pad did not lead through PreTutorial")
run.pad(START)  # YES
tutorial = run.play(run.step + 300)
run.step += 300
expect(tutorial["gameAttributes"]["Gamepad"] is True, "the tutorial entered again does not know the pad")
hints = [t["text"] for t in tutorial["frame"]["texts"]]
expect("Use DP_RT to walk right." in hints and "BACK = SETTINGS" in hints and "START = PAUSE" in hints,
       f"the tutorial's hints: {hints}")
run.pad(BACK)
run.wait_for(c.PREFS, settle=60)
for _ in range(3):  # along the tab bar to the last tab
    run.pad(RIGHT, after=15)
run.pad(START, after=30)  # RETURN: the tutorial again
run.wait_for(PRE_TUTORIAL)
tutorial = run.wait_for(c.TUTORIAL, settle=235)
expect(tutorial["gameAttributes"]["Gamepad"] is True, "the preferences' RETURN by pad lost the pad")
run.pad(DOWN)  # NO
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
run.wait_for(MISSION_01, settle=150)  # the pause keys wait out the first second
run.pad(BACK)  # the pause: the preferences
run.wait_for(c.PREFS, settle=60)
for _ in range(3):  # along the tab bar to the last tab
    run.pad(RIGHT, after=15)
run.pad(START, after=30)  # RETURN, the focused button: the mission again, through "Loading"
mission = run.wait_for(MISSION_01, settle=0)
rounds, entered = mission["gameAttributes"]["Ammunition"], run.step
run.replay_file(os.path.join(opt.inputs, "pad_mission_01.txt"), lines=on_pad)
first_shot = run.play(entered + 40)["gameAttributes"]  # its first pull of the trigger comes at 0.1 s
expect(first_shot["Ammunition"] == rounds - 1,
       f"the first pull of the trigger left {first_shot['Ammunition']} of {rounds} rounds")
tally = run.wait_for(c.POST_SCENE, budget=3000, settle=80)
a = tally["gameAttributes"]
expect(a["CompleteLevel"] is False and a["EnemyKill"] > 0, f"mission 01 was not won by shooting: {a}")
run.pad(START)  # CONTINUE
run.wait_for(c.VOTE_PROMPT, budget=1000, settle=30)
hub = vote_to_hub(run)
a = hub["gameAttributes"]
expect(a["LevelUnlock"] == 2 and a["SceneName"] == "02", f"back on the hub after mission 01: {a}")

# The LEVELS tab's preferences button (the pad's focus 12, below the third mission) opens the
# preferences; their RETURN leads back to the hub through "PreOps".
for _ in range(4):  # along the tab bar to LEVELS
    run.pad(RIGHT, after=15)
for button in (NEXT, NEXT, DOWN, DOWN):  # from the first mission to the third, then down twice
    run.pad(button, after=15)
run.pad(START, after=15)
prefs = run.wait_for(c.PREFS, settle=60)
expect(prefs["gameAttributes"]["CentralStationReferrer"] == "OPS",
       f"the hub opened the preferences as {prefs['gameAttributes']['CentralStationReferrer']!r}")
for _ in range(3):
    run.pad(RIGHT, after=15)
run.pad(START, after=30)
run.wait_for(c.PRE_OPS)
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
name = hub["gameAttributes"]["PlayerName"]

# The CHARACTER tab's name button opens the name entry, which a pad cannot type in; its back
# button leads back to the hub through "PreOps" with the name as it was.
run.pad(RIGHT, after=15)
run.pad(DOWN, after=15)  # the name, below the avatar
run.pad(START, after=15)
run.wait_for(NAME_ENTRY, settle=60)
run.pad(UP)  # bound to "Jump": a press for the keyboard's handlers, which types nothing
run.pad(BACK, after=15)
run.wait_for(c.PRE_OPS)
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
expect(hub["gameAttributes"]["PlayerName"] == name,
       f"the name entry left by its back button changed the name {name!r} to {hub['gameAttributes']['PlayerName']!r}")

# The LEVELS tab's focus walks on past STORY to the place that holds no button; a confirm
# there saves the slot and leads nowhere.
for _ in range(4):  # along the tab bar to LEVELS
    run.pad(RIGHT, after=15)
for button in (NEXT, NEXT, DOWN, DOWN, NEXT, NEXT):  # the third mission, PREFS, STORY, past it
    run.pad(button, after=15)
slot_file = os.path.join(run.save, "mySave.json")
run.play(run.step)
saved_before = os.stat(slot_file).st_mtime_ns
run.pad(START, after=40)
hub = run.play(run.step)
expect(hub["scene"]["id"] == c.OPS, f"a confirm past STORY left the hub for {hub['scene']}")
expect(os.stat(slot_file).st_mtime_ns > saved_before, "a confirm past STORY did not save the slot")
slot = json.load(open(slot_file))["attributes"]
expect(slot["SceneName"] == "02" and slot["LevelUnlock"] == 2, f"the slot holds mission {slot['SceneName']!r}")
expect_pad_only(run)
route = run.route()
run.close()

# The next start: the career saved at mission "02" is continued by pad from the title menu,
# and the hub's CONTINUE leads into mission "02".
run = c.Run(opt.binary, opt.work, os.path.join(opt.work, "save"), c.TITLE, "career")
run.play(60)
run.step = 60
run.pad(START)  # CONTINUE, focused at once: the pad was in use when the career was saved
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
slot = json.load(open(os.path.join(run.save, "mySave.json")))["attributes"]
expect(hub["gameAttributes"]["SceneName"] == "02" and slot["SceneName"] == "02",
       f"CONTINUE by pad named mission {hub['gameAttributes']['SceneName']!r}, the slot {slot['SceneName']!r}")
for _ in range(5):  # along the tab bar to CONTINUE
    run.pad(RIGHT, after=15)
run.pad(START, after=30)
run.wait_for(MISSION_02, settle=10)
expect(c.LOADING in [s["to"] for s in run.switches], "mission 02 was not entered through the loading screen")
expect_pad_only(run)
career_route = run.route()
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
hub = vote_to_hub(run)
a = hub["gameAttributes"]
expect(a["LevelUnlock"] == 2 and a["SceneName"] == "02" and a["CanVote"] is False, f"back on the hub: {a}")
expect_pad_only(run)
tally_route = run.route()
run.close()
print(f"pad replay: a pad alone went from the title through mission 01, won, to the hub, and from it "
      f"to the preferences and the name entry and back ({route}), continued the career into mission 02 "
      f"({career_route}), and went from the tally to the hub ({tally_route})")
