"""The tutorial: the course of scene 150 ("Tutorial") with its props and trigger regions, the
controller, the opening question, the thirteen steps and the spawner pointed at them; and the
skip button on the story intro (128)."""

from ..kit import TILE, Area, ground_y, place, region, script

TUTORIAL = 150
STORY = 128

# What the course puts into the tutorial: placed ids and region ids (layout() below).
GRENADE_BOX, BARRIER, CAGE, HOSTAGE, ZOMBIE, HM249 = 4, 3, 7, 8, 9, 12
TRIGGERS = {n: 10 + i for i, n in enumerate((3, 4, 5, 9, 10, 11, 12, 14))}
HM249_REGION = 20

# The floor of the 20-row level, and where the hero stands at each checkpoint: the start,
# and just past the HM249's region.
_FLOOR = 18 * TILE
CHECKPOINTS = {"Checkpoint 1 X": 2 * TILE, "Checkpoint 1 Y": _FLOOR - 40,
               "Checkpoint 2 X": 74 * TILE, "Checkpoint 2 Y": _FLOOR - 40}


def layout(s):
    """The tutorial's course, left to right in the order of its steps: the water, the ammunition
    and grenade boxes, the barrier (a wall down to it, so only a grenade opens the way), the
    caged hostage, the HM249 and the second checkpoint just past it, the ladder with its ledge,
    then the zombie and the last two enemies."""
    g = s["grid"]
    gy = ground_y(s)
    place(s, 1, 634, 30 * TILE, gy - 32, layer="FRONT")
    place(s, 5, 1028, 20 * TILE, gy - 10)
    place(s, 4, 1030, 38 * TILE, gy - 10)
    place(s, 3, 1054, 50 * TILE, gy - 48)
    g.fill(50, 0, 1, (gy - 48) // TILE)
    place(s, 7, 1052, 58 * TILE, gy - 32)
    place(s, 8, 1235, 58 * TILE + 5, gy - 30, layer="FRONT")
    place(s, 12, 1112, 70 * TILE, gy - 32)      # the weapon-8 pickup stand
    place(s, 2, 1032, 82 * TILE, gy - 64)
    g.fill(81, 12, 4, 1)
    place(s, 9, 537, 126 * TILE, gy - 30)
    place(s, 10, 514, 140 * TILE, gy - 28)
    place(s, 11, 516, 145 * TILE, gy - 28)
    # The step regions, in step order (areas/tutorial.py names which step each one starts).
    for i, col in enumerate((10, 18, 26, 78, 88, 98, 108, 134)):
        region(s, 10 + i, f"Trigger {i + 1}", col * TILE, gy - 96, 32, 96)
    region(s, 20, "HM249", 68 * TILE, gy - 64, 64, 64)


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
        scenes={TUTORIAL: layout},
        scene_scripts={
            TUTORIAL: scene_scripts(),
            # The story intro can be skipped straight into the tutorial.
            STORY: [script("Design_807_807_SkipButton", "Skip Button", values={"Skip to Scene": TUTORIAL})],
        },
    )
