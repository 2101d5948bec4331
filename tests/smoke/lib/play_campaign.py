"""Plays the campaign from the title to the credits through the command line, as a player.

  play_campaign.py BINARY ASSETS_DATA WORK --inputs DIR [--cut-after 03] [--keep-slots DIR]

The first run starts a new game on the title menu, watches the story lead into the tutorial,
declines the tutorial's opening question, and goes from its result screen to the hub, where
mission "01" is started and played by its recording; its tally and rewards lead back to the
hub, the vote prompt on the way answered NOT NOW. Every further mission is one more start of
the program on the same save folder: the title menu's CONTINUE, the hub, the store when the
rounds run low (bought with the score the missions earned), the chapter screen when one
comes, the mission played by its recording in DIR (campaign_NN.txt where the campaign keeps
its own, else mission_NN.txt), the tally, the rewards (after mission "02" the vote prompt
once more, answered VOTE: the vote page, the "Vote" scene, its button), the hub again.
"Debug" stays off from the title to the credits: no developers' key, no developers'
supplies. Mission "30" ends by walking into "31", which is played on in the same start, and
the beast's death leads to the rewards, the victory screen and the credits. With
--cut-after the program is left after that mission's rewards, and the next start must carry
on from the saved slot. With --keep-slots the save folder is copied after each mission's
rewards into DIR/after_NN, the career the next mission starts from (the recorder's slot.py
starts there).
"""
import argparse
import glob
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign as c  # noqa: E402

args = argparse.ArgumentParser()
args.add_argument("binary")
args.add_argument("data")
args.add_argument("work")
args.add_argument("--cut-after")
args.add_argument("--inputs", required=True)
args.add_argument("--keep-slots")
opt = args.parse_args()

scene_ids = {}
for path in glob.glob(os.path.join(opt.data, "scene-*.json")):
    with open(path) as f:
        s = json.load(f)
    scene_ids[s["name"]] = s["id"]
missions = [f"{n:02d}" for n in range(1, 32)]
mission_ids = {scene_ids[m]: m for m in missions}
save = os.path.join(opt.work, "save")
visited = []  # every scene entered, in order, over all the runs


def note(run):
    global before_last
    before_last = len(visited)
    visited.append(run.scene)
    visited.extend(run.route())


def keep_slot(run, m):
    """With --keep-slots, the career as mission M's rewards left it, once the run has ended."""
    if opt.keep_slots:
        run.close()
        shutil.copytree(save, os.path.join(opt.keep_slots, f"after_{m}"), dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.lock", "*.log*"))


def name_of(v):
    """A mission's name as "SceneName" holds it: text up to "09", a number from 10 on."""
    return v if isinstance(v, str) else f"{int(v):02d}"


def attrs(snap, *names):
    return {n: snap["gameAttributes"][n] for n in names}


def expect(cond, what):
    if not cond:
        raise c.GameFailed(what)


def slot():
    with open(os.path.join(save, "mySave.json")) as f:
        return json.load(f)["attributes"]


def recording(m):
    return c.recording(opt.inputs, m)


PROGRESS = ("SceneName", "LevelUnlock", "WeaponUnlock", "PlayerScore")

# A new game: the title menu, the story, the tutorial.
run = c.Run(opt.binary, opt.work, save, c.TITLE, "new-game")
snap = run.play(60)
run.step = 60
expect("CONTINUE" not in [t["text"] for t in snap["frame"]["texts"]], "a first start offers CONTINUE")
c.press_text(run, snap, "NEW GAME")
story = run.wait_for(c.STORY, settle=5)
expect(attrs(story, "LevelUnlock", "WeaponUnlock", "PlayerScore") ==
       {"LevelUnlock": 1, "WeaponUnlock": 1, "PlayerScore": 0}, f"a new game starts at {attrs(story, *PROGRESS)}")
run.wait_for(c.TUTORIAL, budget=6000, settle=235)

# The tutorial's opening question is declined ("NO"): the tutorial is lost, and its result
# screen's CONTINUE leads to the hub.
question = run.play(run.step)
expect(question["gameAttributes"]["IsPaused"] is True, "the tutorial's question does not pause it")
c.press_text(run, question, "NO")
result = run.wait_for(c.POST_TUTORIAL, settle=150)
c.press_text(run, result, "CONTINUE")
hub = run.wait_for(c.OPS, settle=c.HUB_SETTLE)
expect(hub["gameAttributes"]["SceneName"] == "01", f"the hub names {hub['gameAttributes']['SceneName']} first")

# Mission 01 played by hand, its tally and rewards, back to the hub.
mission = c.to_mission(run, hub, [scene_ids["01"]])
run.replay_file(recording("01"))
# The vote prompt comes after the rewards; NOT NOW keeps it due.
tally, hub = c.tally_to_hub(run, vote="NOT NOW")
expect(tally["gameAttributes"]["CompleteLevel"] is False, "mission 01 was won with a developer key")
expect(run.votes == ["NOT NOW"] and slot()["CanVote"] is True,
       f"after mission 01 the vote prompt was answered {run.votes}, the slot holds CanVote {slot()['CanVote']}")
got = attrs(hub, *PROGRESS)
expect(got["SceneName"] == "02" and got["LevelUnlock"] == 2 and got["WeaponUnlock"] == 2 and got["PlayerScore"] > 0,
       f"after mission 01 the hub holds {got}")
expect(slot()["LevelUnlock"] == 2 and slot()["PlayerScore"] == got["PlayerScore"],
       "the rewards of mission 01 were not saved")
note(run)
keep_slot(run, "01")
weapons = [got["WeaponUnlock"]]
print(f"campaign: mission 01 played by its recording for {got['PlayerScore']} points")

# Every further mission, one start of the program each: CONTINUE on the title menu, the
# store when the rounds run low, the hub's CONTINUE, the mission played by its recording.
# "30" ends by walking into "31", which is played on in the same start.
for m in missions[1:30]:
    run = c.Run(opt.binary, opt.work, save, c.TITLE, f"mission-{m}")
    hub = c.title_continue(run)
    got = attrs(hub, *PROGRESS)
    expect(name_of(got["SceneName"]) == m, f"CONTINUE brought back a hub naming {got['SceneName']}, expected {m}")
    expect(hub["gameAttributes"]["Debug"] is False, "the campaign is played with \"Debug\" on")
    hub, bought = c.stock_up(run, hub)
    mission = c.to_mission(run, hub, [scene_ids[m]])
    expect(mission["scene"]["name"] == m, f"entered {mission['scene']} for {m}")
    entry = attrs(mission, "WeaponArmed", "Ammunition", "Grenades")
    run.replay_file(recording(m))
    if m == "30":
        # No tally: the exit leads straight into "31", played on; five seconds after the
        # beast dies, the rewards.
        run.wait_for(scene_ids["31"], budget=4000, settle=50)
        run.replay_file(recording("31"))
        tally = run.wait_for(c.UNLOCK, budget=6000)
        after = run.wait_for({c.OPS, c.VICTORY}, budget=4000, settle=c.HUB_SETTLE)
    else:
        tally, after = c.tally_to_hub(run)
    # The prompt, still due after mission 01's NOT NOW, comes once more and is answered VOTE;
    # then never again.
    expect(run.votes == (["VOTE"] if m == "02" else []), f"after mission {m} the vote prompt was answered {run.votes}")
    expect(tally["gameAttributes"]["CompleteLevel"] is False and
           name_of(tally["gameAttributes"]["SceneName"]) == (m if m != "30" else "31"),
           f"mission {m} was not won by play: {attrs(tally, 'CompleteLevel', 'SceneName')}")
    got = attrs(after, *PROGRESS)
    note(run)
    if m != "30":
        keep_slot(run, m)
    print(f"campaign: mission {m}{' and 31' if m == '30' else ''} played"
          f"{' (' + bought + ')' if bought else ''} with {entry}, {got}", flush=True)
    if m == "30":
        break
    expect(after["scene"]["id"] == c.OPS, f"mission {m} led to {after['scene']}")
    expect(name_of(got["SceneName"]) == f"{int(m) + 1:02d}", f"after mission {m} the hub holds {got}")
    expect(got["LevelUnlock"] == int(m) + 1 and got["WeaponUnlock"] >= weapons[-1], f"after mission {m}: {got}")
    weapons.append(got["WeaponUnlock"])
    if m == opt.cut_after:
        break

if opt.cut_after:
    # The program ends here; a new start carries on from the saved slot.
    saved = slot()
    nxt = f"{int(opt.cut_after) + 1:02d}"
    expect(name_of(saved["SceneName"]) == nxt, f"the slot names {saved['SceneName']} after mission {opt.cut_after}")
    run = c.Run(opt.binary, opt.work, save, c.TITLE, "carry-on")
    snap = run.play(60)
    texts = [t["text"] for t in snap["frame"]["texts"]]
    expect("CONTINUE" in texts and "RESET" in texts, f"a saved career offers no CONTINUE: {texts}")
    hub = c.title_continue(run)
    got = attrs(hub, *PROGRESS)
    expect(name_of(got["SceneName"]) == nxt and got["WeaponUnlock"] == saved["WeaponUnlock"] == weapons[-1] and
           got["PlayerScore"] == saved["PlayerScore"] and got["LevelUnlock"] == saved["LevelUnlock"],
           f"the hub after the restart holds {got}, the slot {attrs({'gameAttributes': saved}, *PROGRESS)}")
    mission = c.to_mission(run, hub, [scene_ids[nxt]])
    expect(mission["scene"]["name"] == nxt, f"the restart led into {mission['scene']}")
    note(run)
    print(f"campaign: cut after {opt.cut_after}; the next start went on to mission {nxt} with {got}")
    run.close()
    sys.exit(0)

# The victory screen, its button, the credits.
expect(after["scene"]["id"] == c.VICTORY, f"after mission 31 the game went to {after['scene']}")
x, y = c.centre(after, lambda a: a["type"] == 1101 and a["x"] >= 0, "victory button")
run.click(x, y)
credits = run.wait_for(c.CREDITS, settle=100)
del visited[before_last:]
note(run)
order = [c.TITLE, c.STORY, c.LOADING, c.TUTORIAL] + [c.OPS, *sorted(c.CHAPTERS), c.VICTORY, c.CREDITS]
firsts = [visited.index(s) for s in order]
expect(firsts == sorted(firsts), f"the scenes came in another order: {visited}")
wins = [visited.index(scene_ids[m]) for m in missions]
expect(wins == sorted(wins), "the missions came out of campaign order")
run.close()
print(f"campaign: all 31 missions, {len(visited)} scenes, victory and credits")
