"""The missions "01" to "31" as a player meets them: each one's own script, the hero's
spawner, "Scene Logic", the goal with its hostage and cage (or the mission's own way to end),
the developers' keys, its chapter's look, and a layout of pits, saws, steps and ledges made from
a handful of shapes with each mission's own parameters, with the campaign's enemies, hazards and
pickups along it. The catalogue level gets the same scripts. The save loader sits on the
"PreMain" screen, and the hero and the enemies freeze while the game is paused."""

from ..campaign import (BOSSES, CHAPTERS, CRUSHER, ELEVATOR, EXTRAS, FIGHTERS, FLYERS, ROSTER, SPAWNER, SPIKES, TURRET,
                        WATER, chapter_of)
from ..kit import TILE, Area, ground_y, place, script
from ..resources import HERO_AVATAR_1, HERO_AVATAR_2, NAMED_SOUND_FIRST_ID, NAMED_SOUNDS
from ..scenes import (CAGE_ID, CHECKPOINT_2, CHECKPOINT_3, CHOOSER_ID, COUNTED_ENEMY_ID, GOAL_REGION,
                      HOSTAGE_ID, SCENE_TABLE, template)

NAMED_SOUND_IDS = {n: NAMED_SOUND_FIRST_ID + i for i, n in enumerate(NAMED_SOUNDS)}

MISSIONS = [(sid, name) for sid, name, kind in SCENE_TABLE if kind == "mission"]
# The developers' catalogue level, built as a mission (its layout is the level area's).
CATALOGUE = 20

# Missions that end their own way, so they have no goal region, cage or hostage: a chosen
# enemy ("06"), counted pods or bosses ("08", "10", "18", "20", "29"), the flare gate ("13"),
# the exit into "31" ("30") and the beast ("31").
OWN_END = {42, 46, 48, 107, 105, 115, 108, 114, 147}

# The hostages' voices, in turn.
SPEAKERS = ["hostage_Asian", "hostage_Shopper", "hostage_Hispanic", "hostage_BritWoman", "hostage_BlackMale",
            "hostage_Scientist"]

# Placed ids of what this module adds; clear of every id a mission's script names: the roster
# from 700, hazards from 720, scenery from 725, pickups from 730, saws from 740, ammunition from 750.
FIRST_EXTRA_ID = 700
FIRST_AMMO_ID = 750

# Missions won by destroying bosses, pods or the beast: the hero needs rounds for them.
HUNTS = {46, 48, 107, 105, 115, 108, 113, 110, 147}

# Where a hero-spawned level puts its hero: the catalogue's spawner is the hero area's.
SPAWNER_DONE = {CATALOGUE}

# Types that freeze while the game is paused: the hero and every enemy.
FREEZING = HERO_AVATAR_1 + HERO_AVATAR_2 + list(FIGHTERS)


def spawner(s):
    w, h = s["size"]
    floor = h - 2 * TILE
    return script("Design_682_682_HEROSpawner", "HERO Spawner", values={
        "Checkpoint 1 X": 2 * TILE, "Checkpoint 1 Y": floor - 30, "Checkpoint 2 X": w // 3,
        "Checkpoint 2 Y": floor - 30, "Checkpoint 3 X": 2 * w // 3, "Checkpoint 3 Y": floor - 30,
        "Checkpoint 2": CHECKPOINT_2, "Checkpoint 3": CHECKPOINT_3})


def goal(index):
    return script("Design_725_725_Plotter", "Goal", values={
        "Goal Region": GOAL_REGION, "Speaker Sound": NAMED_SOUND_IDS[SPEAKERS[index % len(SPEAKERS)]],
        "Has Cage ?": True, "Cage": CAGE_ID, "Enemy Kill": COUNTED_ENEMY_ID})


def mission_scripts(sid, index, s, own_script=True):
    scripts = [script(f"SceneEvents_{sid}")] if own_script else []
    if sid not in SPAWNER_DONE:
        scripts.append(spawner(s))
    scripts.append(script("Design_710_710_SceneLogic", "Scene Logic"))
    if sid not in OWN_END:
        scripts.append(goal(index))
    scripts.append(script("Design_755_755_DEBUGGER", "DEBUGGER"))
    return scripts


# Pits and saw blades by mission number: (first number, pit widths in tiles, saws). The first
# missions have one narrow pit, the later ones more and wider pits and, from "04" on, saw
# blades, every one within the hero's walking jump with room to spare.
RAMP = [(1, (2,), 0), (4, (2,), 1), (5, (2, 3), 1), (11, (3, 3), 1), (17, (3, 4), 1), (23, (4, 4, 3), 2),
        (28, (5, 4, 4), 2)]
# Where the pits go, as fractions of the level's width: between the start and checkpoint 2,
# the checkpoints and the counted enemy, checkpoint 3 and the goal.
PIT_PLACES = (0.22, 0.42, 0.75)
SAW_PLACES = (0.58, 0.88)
FIRST_SAW_ID = 740


def hazards(number):
    widths, saws = (), 0
    for first, w, n in RAMP:
        if number >= first:
            widths, saws = w, n
    return widths, saws


def occupied_columns(s):
    cols = set()
    for a in s["actors"]:
        c = int(a["x"] // TILE)
        cols.update(range(c - 2, c + 4))
    # the checkpoints, where the hero comes back on the floor after a death
    for r in s["regions"]:
        if r["name"].startswith("Checkpoint"):
            c = int(r["x"] // TILE)
            cols.update(range(c - 2, c + int(r["w"] // TILE) + 3))
    # and whatever stands above the floor or is cut out of it
    g = s["grid"]
    floor_row = len(g.cells) - 2
    for c in range(1, len(g.cells[0]) - 1):
        if g.cells[floor_row][c] == "." or any(g.cells[r][c] != "." for r in range(floor_row)):
            cols.update(range(c - 3, c + 4))
    return cols


def free_spots(s, columns):
    """The columns of `columns` with nothing placed on or beside them, and clear of the goal
    and the spawn."""
    taken = occupied_columns(s)
    last = s["size"][0] // TILE - 8
    return [c for c in columns if 6 <= c < last and c not in taken]


def nearest_free(s, col, width, reach=10):
    """The first column nearest col of `width` free columns in a row, or None."""
    spots = set(free_spots(s, range(col - reach, col + reach + width)))
    for c in sorted(range(col - reach, col + reach), key=lambda c: abs(c - col)):
        if all(c + k in spots for k in range(width)):
            return c
    return None


def pits_and_saws(index):
    """The mission's pits, through the floor to the bottom of the level so that a fall ends
    the life, and its saw blades on the floor, at their places where nothing else stands."""
    def add(s):
        g = s["grid"]
        floor_row = len(g.cells) - 2
        cols = s["size"][0] // TILE
        widths, saws = hazards(index + 1)
        for width, place_at in zip(widths, PIT_PLACES):
            c = nearest_free(s, int(cols * place_at), width)
            if c is not None:
                g.clear(c, floor_row, width, len(g.cells) - floor_row)
        for n, place_at in enumerate(SAW_PLACES[:saws]):
            c = nearest_free(s, int(cols * place_at), 2)
            if c is not None:
                place(s, FIRST_SAW_ID + n, 1040, c * TILE, ground_y(s) - 20)
    return add


def layout(index):
    """A mission's shape from its number: low steps, ledges over the floor, or both, spaced
    by the number."""
    def add(s):
        g = s["grid"]
        rows = len(g.cells)
        floor_row = rows - 2
        cols = s["size"][0] // TILE
        shape = index % 3
        spacing = 7 + index % 4
        spots = free_spots(s, range(8 + index % 5, cols, spacing))
        for n, c in enumerate(spots):
            if shape in (0, 2) and n % 2 == 0:
                g.fill(c, floor_row - 1, 2, 1)                  # a step one tile high
            if shape in (1, 2) and n % 2 == 1:
                g.fill(c, floor_row - 4, 3 + index % 2, 1, "=")  # a ledge to jump on
    return add


# How far above its place on the floor each kind stands (its height), and where flyers hover.
HEIGHTS = {514: 28, 516: 28, 533: 28, 539: 28, 537: 30, 1070: 30, 1072: 30, 961: 16, 1092: 16, 1003: 14,
           725: 48, 963: 48, 967: 48}
HOVER = 6 * TILE
# Where along the level the roster stands, as fractions of its length: from a few steps past
# the start to the goal's approach, bosses in the last stretch. "31" keeps its enemies short of
# the beast and the flare steps; "30" among its guards, so that the way from its last checkpoint
# to the exit is the breath before "31".
# Missions whose roster stays inside its stretch even where the floor is crowded.
KEPT_IN = {"30", "31"}
STRETCHES = {None: ((0.12, 0.86), (0.7, 0.88)), "31": ((0.1, 0.45), (0.3, 0.5)), "30": ((0.1, 0.6), (0.2, 0.4))}


def standing_room(s, col, width):
    """Whether `width` columns from `col` have whole floor, nothing on it up to a ledge's
    height, and no other actor within a tile or two: room for one more enemy or thing."""
    g = s["grid"]
    floor_row = len(g.cells) - 2
    cols = s["size"][0] // TILE
    if col < 6 or col + width > cols - 8:
        return False
    for c in range(col, col + width):
        if g.cells[floor_row][c] == "." or any(g.cells[r][c] != "." for r in range(floor_row - 3, floor_row)):
            return False
    near = {int(a["x"] // TILE) for a in s["actors"]}
    return not any(c in near for c in range(col - 2, col + width + 2))


def roster_spot(s, at, width=2, within=None):
    """The column nearest `at` with standing room (between the columns `within`), or None."""
    lo, hi = within or (at - 24, at + 24)
    for c in sorted(range(max(lo, at - 24), min(hi, at + 24)), key=lambda c: abs(c - at)):
        if standing_room(s, c, width):
            return c
    return None


def roster(name, first_id):
    """The mission's enemies of the campaign's roster, spread along the floor in their order,
    flyers in the air over their places; the placed ids from `first_id` on. Returns the next id."""
    def add(s):
        cols = s["size"][0] // TILE
        gy = ground_y(s)
        kinds = ROSTER.get(name, [])
        stretch, boss_stretch = STRETCHES.get(name, STRETCHES[None])
        plain = [k for k in kinds if k not in BOSSES]
        bosses = [k for k in kinds if k in BOSSES]
        aid = first_id
        for group, (a, b) in ((plain, stretch), (bosses, boss_stretch)):
            for i, kind in enumerate(group):
                at = int(cols * (a + (b - a) * (i + 0.5) / len(group)))
                c = roster_spot(s, at, within=(int(cols * a) - 4, int(cols * b) + 4) if name in KEPT_IN else None)
                if c is None:
                    raise ValueError(f"mission {name}: no room on the floor for a {kind} near column {at}")
                y = gy - HOVER if kind in FLYERS else gy - HEIGHTS[kind]
                place(s, aid, kind, c * TILE + 2, y)
                aid += 1
    return add


def extras(name, first_id):
    """The spawner over the floor mid-way, a turret high on the wall, water and spikes on the
    floor where nothing else stands."""
    def add(s):
        cols = s["size"][0] // TILE
        gy = ground_y(s)
        for n, kind in enumerate(EXTRAS.get(name, [])):
            at = int(cols * (0.45 + 0.15 * n))
            if kind == SPAWNER:
                place(s, first_id + n, SPAWNER, at * TILE, gy - 8 * TILE)
            elif kind == TURRET:
                place(s, first_id + n, TURRET, at * TILE, gy - 7 * TILE)
            elif kind == ELEVATOR:
                # The elevator and its crushing underside, over the floor.
                place(s, first_id + n, ELEVATOR, at * TILE, 8 * TILE)
                place(s, first_id + n + 5, CRUSHER, at * TILE, 8 * TILE + 12)
            else:
                c = roster_spot(s, at, 4 if kind == WATER else 2)
                if c is None:
                    raise ValueError(f"mission {name}: no room on the floor for a {kind} near column {at}")
                if kind == WATER:
                    place(s, first_id + n, WATER, c * TILE, gy - 32, layer="FRONT")
                elif kind == SPIKES:
                    place(s, first_id + n, SPIKES, c * TILE, gy - 8)
    return add


# The pickups along the floor, in turn: ammunition, a health kit, grenades.
PICKUPS = (1028, 1034, 1030)


def pickups(index, first_id):
    """Two pickups in the first chapter, one more each chapter after, spread along the floor."""
    def add(s):
        cols = s["size"][0] // TILE
        count = 2 + (chapter_of(f"{index + 1:02d}") or 0)
        for n in range(count):
            c = roster_spot(s, int(cols * (0.1 + 0.75 * (n + 0.5) / count)), 1)
            if c is not None:
                place(s, first_id + n, PICKUPS[(index + n) % len(PICKUPS)], c * TILE, ground_y(s) - 10 - TILE)
    return add


def chapter_look(name):
    """The chapter's sky and the tint of its ground and ledges."""
    def add(s):
        _, _, _, solid, ledge, sky = CHAPTERS[chapter_of(name)]
        s["background"] = sky
        s["grid"].tint(solid, ledge)
    return add


def ammunition(s):
    """Five ammunition boxes along the floor for a mission won by its kills."""
    cols = s["size"][0] // TILE
    for n in range(5):
        c = roster_spot(s, int(cols * (0.08 + 0.16 * n)), 1)
        if c is not None:
            place(s, FIRST_AMMO_ID + n, 1028, c * TILE, ground_y(s) - 10 - TILE)


def without_goal(s):
    """A mission that ends its own way keeps no goal region, cage or hostage."""
    s["regions"] = [r for r in s["regions"] if r["id"] != GOAL_REGION]
    s["actors"] = [a for a in s["actors"] if a["id"] not in (CAGE_ID, HOSTAGE_ID, CHOOSER_ID)]


def hostage_look(index):
    def add(s):
        for a in s["actors"]:
            if a["id"] == CHOOSER_ID:
                a["values"] = {"Hostage Chooser": {"Hostage": 1 + index % 4}}
    return add


def flare_steps(s):
    """Mission "31": ledges up to the flare pickup high on the right."""
    g = s["grid"]
    for col, row, w in ((70, 14, 4), (76, 10, 4), (82, 6, 6)):
        g.fill(col, row, w, 1, "=")


# The odd things a mission keeps where the campaign first shows them: the marker post at the
# start of "01" and a dropped magazine among its first enemies, a shot in flight at the first
# boss ("05"), the flare remover ("07"), ladders up to a ledge ("09", "21"), and more rounds on
# the way to the bosses of "18": (type, column
# as a fraction of the level's length, or a column when a whole number, height above the floor).
SCENERY = {
    "01": [(510, 3, 24), (1090, 0.2, 14)],
    "05": [(757, 0.74, 60)],
    "07": [(1050, 0.5, 32)],
    "09": [(1032, 0.55, 64)],
    "18": [(1028, 0.45, 26), (1028, 0.55, 26), (1028, 0.62, 26)],   # rounds for its two bosses
    "21": [(1032, 0.35, 64)],
}
LADDER = 1032


def scenery(name, first_id):
    def add(s):
        g = s["grid"]
        cols = s["size"][0] // TILE
        floor_row = len(g.cells) - 2
        for n, (kind, at, height) in enumerate(SCENERY.get(name, [])):
            c = at if isinstance(at, int) else roster_spot(s, int(cols * at), 6 if kind == LADDER else 2)
            place(s, first_id + n, kind, c * TILE, ground_y(s) - height)
            if kind == LADDER:
                g.fill(c + 1, floor_row - 4, 4, 1, "=")   # the ledge the ladder leads to
    return add


# Placed ids of the layout's parts, each from its own first id.
FIRST_SCENERY_ID, FIRST_HAZARD_ID, FIRST_PICKUP_ID = 725, 720, 730


def scene_content(sid, name, index):
    def add(s):
        chapter_look(name)(s)
        if sid in OWN_END:
            without_goal(s)
        else:
            hostage_look(index)(s)
        if sid == 147:
            flare_steps(s)
        scenery(name, FIRST_SCENERY_ID)(s)
        if sid not in OWN_END | HUNTS:
            pits_and_saws(index)(s)
        layout(index)(s)
        extras(name, FIRST_HAZARD_ID)(s)
        roster(name, FIRST_EXTRA_ID)(s)
        pickups(index, FIRST_PICKUP_ID)(s)
        if sid in HUNTS:
            ammunition(s)
    return add


def catalogue(s):
    """The catalogue wears the first mission's hostage look."""
    hostage_look(0)(s)


def content():
    scene_scripts, scenes = {}, {}
    for index, (sid, name) in enumerate(sorted(MISSIONS, key=lambda m: m[1])):
        scenes[sid] = scene_content(sid, name, index)
        # The spawner needs the scene's size, which the template gives.
        scene_scripts[sid] = mission_scripts(sid, index, template(sid, name, "mission"))
    # The catalogue's own script is the developer scenes' (menus); its spawner the hero area's.
    scenes[CATALOGUE] = catalogue
    scene_scripts[CATALOGUE] = mission_scripts(CATALOGUE, 0, template(CATALOGUE, "speedtester", "catalogue"),
                                               own_script=False)
    # The title menu loads the save itself and then resets a few values; a second load on its
    # first step would undo them, so the first-start loader waits on "PreMain".
    scene_scripts[126] = [script("Design_682_682_Loader", "Loader")]
    type_scripts = {tid: [script("Design_735_735_HideWhenPaused", "Hide When Paused")] for tid in FREEZING}
    type_scripts[1085] = [script("Design_778_778_HostageChooser", "Hostage Chooser")]
    return Area("missions", type_scripts=type_scripts, scene_scripts=scene_scripts, scenes=scenes)
