"""The tutorial: the controller, the opening question, the thirteen steps and the spawner on
scene 150 ("Tutorial"), pointed at the level's props and trigger regions (areas/level.py);
and the skip button on the story intro (128)."""

from ..kit import TILE, Area, script

TUTORIAL = 150
STORY = 128

# What the level puts into the tutorial (placed ids and region ids of areas/level.py).
GRENADE_BOX, BARRIER, CAGE, HOSTAGE, ZOMBIE, HM249 = 4, 3, 7, 8, 9, 12
TRIGGERS = {n: 10 + i for i, n in enumerate((3, 4, 5, 9, 10, 11, 12, 14))}
HM249_REGION = 20

# The floor of the 20-row level, and where the hero stands at each checkpoint: the start,
# and just past the HM249's region.
_FLOOR = 18 * TILE
CHECKPOINTS = {"Checkpoint 1 X": 2 * TILE, "Checkpoint 1 Y": _FLOOR - 40,
               "Checkpoint 2 X": 74 * TILE, "Checkpoint 2 Y": _FLOOR - 40}


def step(cls, number, **values):
    trigger = TRIGGERS.get(number)
    if trigger is not None:
        values["Region Trigger"] = trigger
    return script(cls, f"Tutorial_{number:02d}", values=values)


def scene_scripts():
    return [
        script("Design_826_826_TutorialMain", "Tutorial_Main", values={"Y1": 50, "Y2": 70}),
        script("Design_813_813_Tutorial01", "Tutorial_01"),
        step("Design_827_827_Tutorial02", 2),
        step("Design_827_827_Tutorial03", 3),
        step("Design_827_827_Tutorial04", 4),
        step("Design_827_827_Tutorial05", 5, **{"Grenades Box": GRENADE_BOX}),
        # The prompts name the player's own keys where their texts hold "@".
        step("Design_827_827_Tutorial06", 6, **{"Grenades Box": GRENADE_BOX,
                                                 "Text 2D": "Press @ to throw a grenade."}),
        step("Design_827_827_Tutorial07", 7, Cage=CAGE, Barrier=BARRIER, Hostage=HOSTAGE),
        step("Design_827_827_Tutorial08", 8),
        step("Design_828_828_Tutorial09", 9),
        step("Design_827_827_Tutorial10", 10),
        step("Design_827_827_Tutorial11", 11, **{"Text 2D": "Press @ for Recon mode"}),
        step("Design_829_829_Tutorial12", 12, **{"Zombie Dies": ZOMBIE, "Text 1": "Press @ to kill that Zombie!"}),
        step("Design_827_827_Tutorial13", 13),
        step("Design_827_827_Tutorial14", 14),
        script("Design_831_831_TutorialSpawner", "Tutorial Spawner",
               values=dict(CHECKPOINTS, **{"HM249 Region": HM249_REGION, "HM249": HM249})),
        # A grenade's blast is what breaks the barrier that step 6 asks for.
        script("BlastBarrier", "Blast Barrier", Barrier=BARRIER),
    ]


def content():
    return Area(
        "tutorial",
        scene_scripts={
            TUTORIAL: scene_scripts(),
            # The story intro can be skipped straight into the tutorial.
            STORY: [script("Design_807_807_SkipButton", "Skip Button", values={"Skip to Scene": TUTORIAL})],
        },
    )
