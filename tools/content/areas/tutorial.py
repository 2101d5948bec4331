"""The tutorial: the course of scene 150 ("Tutorial") with its props and trigger regions, the
controller, the opening question, the thirteen steps and the spawner pointed at them; and the
skip button on the story intro (128)."""

from ..kit import TILE, Area, ground_y, place, region, script

TUTORIAL = 150
STORY = 128

# What the course puts into the tutorial: placed ids and region ids (layout() below).
WATER, LADDER, BARRIER, GRENADE_BOX, AMMO_BOX = 1, 2, 3, 4, 5
CAGE, HOSTAGE, ZOMBIE, WALKERS, HM249 = 7, 8, 9, (10, 11), 12
TRIGGERS = {n: 10 + i for i, n in enumerate((3, 4, 5, 9, 10, 11, 12, 14))}
HM249_REGION = 20

# What each step's prompt sends the player to, by placed id: it comes into view while the
# prompt is up (tests/content/tutorial_course_test.py walks the course to hold it so).
NAMED = {2: (WATER,), 4: (AMMO_BOX,), 5: (GRENADE_BOX,), 6: (BARRIER,), 7: (CAGE,), 9: (LADDER,),
         12: (ZOMBIE,), 14: WALKERS}

# The course by column, left to right. At a walk the hero covers about twelve tiles a second,
# so the forty tiles from one step's region to the next keep its prompt up some 3.3 s, long
# enough to read both lines; what a prompt names stands a little ahead of where it comes up.
# The water stands just beyond where a hero who walks from the very start is when the
# question stops him, and step 3's region far enough past it that one who drowns there, and
# walks on unseen until the scene restarts, does not reach it.
_START, _CHECKPOINT_2 = 2, 230
_REGION_COLUMNS = {3: 46, 4: 86, 5: 126, 9: 270, 10: 310, 11: 350, 12: 390, 14: 476}
_HM249_COLUMN = 224
_COLUMNS = {WATER: 28, AMMO_BOX: 106, GRENADE_BOX: 166, BARRIER: 184, CAGE: 192, LADDER: 290, ZOMBIE: 444}
_WALKER_COLUMNS = (508, 513)
# How many tiles of step stand before the barrier: its blast reaches some 50 px to either side
# of where the grenade lies, and the step keeps a thrower who walks up to it beyond that.
_BARRIER_STEP = 6

# The floor of the 20-row level, and where the hero stands at each checkpoint: the start,
# and just past the HM249's region.
_FLOOR = 18 * TILE
CHECKPOINTS = {"Checkpoint 1 X": _START * TILE, "Checkpoint 1 Y": _FLOOR - 40,
               "Checkpoint 2 X": _CHECKPOINT_2 * TILE, "Checkpoint 2 Y": _FLOOR - 40}


def layout(s):
    """The tutorial's course, left to right in the order of its steps: the water in sight from
    the start, the ammunition and grenade boxes, the barrier (a wall down to it, so only a
    grenade opens the way) behind a step, the caged hostage, the HM249 and the second
    checkpoint just past it, the ladder up onto the ledge beside it, then the zombie and the
    last two enemies."""
    g = s["grid"]
    gy = ground_y(s)
    ground_row = gy // TILE
    col = _COLUMNS
    place(s, WATER, 634, col[WATER] * TILE, gy - 32, layer="FRONT")
    place(s, AMMO_BOX, 1028, col[AMMO_BOX] * TILE, gy - 10)
    place(s, GRENADE_BOX, 1030, col[GRENADE_BOX] * TILE, gy - 10)
    place(s, BARRIER, 1054, col[BARRIER] * TILE, gy - 48)
    g.fill(col[BARRIER], 0, 1, (gy - 48) // TILE)
    # A grenade thrown from the foot of the step flies over it and lies at the barrier. The step
    # and the ladder's ledge have the ledges' colour, which shows through the prompts' box.
    g.fill(col[BARRIER] - _BARRIER_STEP, ground_row - 1, _BARRIER_STEP, 1, "=")
    place(s, CAGE, 1052, col[CAGE] * TILE, gy - 32)
    place(s, HOSTAGE, 1235, col[CAGE] * TILE + 5, gy - 30, layer="FRONT")
    place(s, HM249, 1112, (_HM249_COLUMN + 2) * TILE, gy - 32)      # the weapon-8 pickup stand
    place(s, LADDER, 1032, col[LADDER] * TILE, gy - 64)
    # The ledge stands right of the ladder, a tile below its top, with nothing over it: the
    # climber steps off onto it, and walks down its far end.
    g.fill(col[LADDER] + 1, ground_row - 3, 5, 3, "=")
    place(s, ZOMBIE, 537, col[ZOMBIE] * TILE, gy - 30)
    # The last two shuffle left from the start of the scene: by the time a player who walks
    # straight on from checkpoint 2 reaches step 14's region, they are just ahead of it.
    for aid, type_id, c in zip(WALKERS, (514, 516), _WALKER_COLUMNS):
        place(s, aid, type_id, c * TILE, gy - 28)
    for i, (number, rid) in enumerate(TRIGGERS.items()):
        region(s, rid, f"Trigger {i + 1}", _REGION_COLUMNS[number] * TILE, gy - 96, 32, 96)
    region(s, HM249_REGION, "HM249", _HM249_COLUMN * TILE, gy - 64, 64, 64)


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
