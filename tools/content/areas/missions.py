"""The missions "01" to "31" as a player meets them: each one's own script, the hero's
spawner, "Scene Logic", the goal with its hostage and cage (or the mission's own way to end),
the developers' keys, its chapter's look, and a layout of pits, saws, steps and ledges made from
a handful of shapes with each mission's own parameters, with the campaign's enemies, hazards and
pickups along it. The catalogue level gets the same scripts. The save loader sits on the
"PreMain" screen, and the hero and the enemies freeze while the game is paused."""

from ..campaign import (ANIMAL, BEAST, BOSS, BOSSES, BURSTING_BOSS, BURSTING_BOSS_2, CHAPTERS, CRUSHER, DRONE, ELEVATOR,
                        ENEMY_KINDS, EXTRAS, FIGHTERS, FLYERS, FOLLOWER, NEW, ROSTER, SAW, SPAWNER, SPIDER, SPIKES,
                        TURRET, WATER, chapter_of)
from ..kit import SCREEN_W, TILE, Area, ground_y, place, script
from ..resources import HERO_AVATAR_1, HERO_AVATAR_2, NAMED_SOUND_FIRST_ID, NAMED_SOUNDS, actor_types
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


# Tiles of the lip either side of a pit: wide enough to take off from.
LIP = 3
RUN_UP = 2
# and a saw blade with room to come down behind it
SAW_RUN_UP = 4
# Missions without pits or saws: water's first shows it with no other trap beside it.
NO_TRAPS = {"16"}


def pits_of(index):
    """The mission's pits, through the floor to the bottom of the level so that a fall ends
    the life, each between two lips a tile high that turn back whatever walks the floor."""
    def add(s):
        g = s["grid"]
        floor_row = len(g.cells) - 2
        cols = s["size"][0] // TILE
        widths, _ = hazards(index + 1)
        for width, place_at in zip(widths, PIT_PLACES):
            # with a few tiles of floor either side to run up on
            c = nearest_free(s, int(cols * place_at), width + 2 * LIP + 2 * RUN_UP)
            if c is not None:
                c += RUN_UP
                g.clear(c + LIP, floor_row, width, len(g.cells) - floor_row)
                g.fill(c, floor_row - 1, LIP, 1)
                g.fill(c + LIP + width, floor_row - 1, LIP, 1)
    return add


def saws(index, name, state):
    """The mission's saw blades on the floor, at their places where nothing else stands. In the
    saw's first mission its blade comes first, alone."""
    def add(s):
        cols = s["size"][0] // TILE
        _, count = hazards(index + 1)
        for n, place_at in enumerate(SAW_PLACES[:count]):
            if n == 0 and NEW.get(name) == SAW:
                c = first_spot(s, SAW, state)
                mark_alone(s, SAW, c, state)
            else:
                c = nearest_free(s, int(cols * place_at), 2 + 2 * SAW_RUN_UP)
                c = None if c is None else c + SAW_RUN_UP
            if c is not None:
                place(s, FIRST_SAW_ID + n, SAW, c * TILE, ground_y(s) - 20)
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


# ------------------------------------------------------------------ where enemies may stand

HOVER = 6 * TILE
# Where along the level the roster stands, as fractions of its length: from a few steps past
# the start to the goal's approach, bosses in the last stretch. "31" keeps its enemies short of
# the beast and the flare steps; "30" among its guards, so that the way from its last checkpoint
# to the exit is the breath before "31".
# Missions whose roster stays inside its stretch even where the floor is crowded.
KEPT_IN = {"30", "31"}
STRETCHES = {None: ((0.12, 0.86), (0.7, 0.9)), "31": ((0.1, 0.45), (0.3, 0.5)), "30": ((0.1, 0.6), (0.2, 0.4))}

# Checkpoints 2 and 3 stand between two low posts this many tiles to their left and right, so
# that whatever walks or chases on the floor stays outside; the start has the level's wall on
# its left and open floor on its right.
PEN = (4, 5)
# Tiles of floor between a place the hero comes back to and a kind that would reach him from
# further: the spider's leap, the flyers' range, the shots of the boss and of the turret.
REACH = {SPIDER: 8, DRONE: 13, FOLLOWER: 13, BOSS: 15, TURRET: 14}
# With nothing standing on the floor between them, a walker stays this far from such a place
# (it walks 2 tiles a second at most, and a zombie sees the hero 10 tiles off); the kinds that
# chase from anywhere (the animal, the bursting bosses) keep a post, a step or a lip between.
FAR = 14
CHASERS = (ANIMAL, BURSTING_BOSS, BURSTING_BOSS_2)
# Kinds that stand on the floor and move along it.
GROUND_MOVERS = set(ENEMY_KINDS) - set(FLYERS) - {TURRET, BEAST}
# Tiles of floor between a kind and a pit's lip: the bosses pace well clear; water stands apart.
PIT_CLEAR = {BOSS: 5, BURSTING_BOSS: 5, BURSTING_BOSS_2: 5, WATER: 6}
# The new kind of a mission stands alone: nothing else within this many tiles of its first one.
ALONE = 10
# Water's first mission shows it with no other trap this near.
WATER_FIRST_CLEAR = 12
# Where the new thing of a mission stands, as a fraction of the level's length.
FIRST_PLACE = 0.14
# The hazards a player meets as kinds of their own.
HAZARD_KINDS = (SAW, WATER, SPIKES, CRUSHER, SPAWNER, TURRET)

SIZES = {t["id"]: tuple(t["animations"][0]["size"]) for t in actor_types()}
SIZES[TURRET] = (20, 12)


def floor_row(s):
    return len(s["grid"].cells) - 2


def span(x, kind):
    """The columns an actor of `kind` at x covers."""
    return int(x // TILE), int((x + SIZES[kind][0] - 1) // TILE)


def gap(a, b):
    """Whole tiles between two column spans; negative where they overlap."""
    return max(b[0] - a[1], a[0] - b[1]) - 1


def respawn_cols(s):
    """The columns the hero comes back at: the start and checkpoints 2 and 3 (as spawner())."""
    w = s["size"][0]
    return [2, (w // 3) // TILE, (2 * w // 3) // TILE]


def pens(s):
    """The column spans, posts included, around the places the hero comes back to."""
    return [(r - PEN[0], r + PEN[1]) for r in respawn_cols(s)]


def respawn_pens(s):
    """A low post either side of checkpoints 2 and 3, a step the hero hops over."""
    g = s["grid"]
    for lo, hi in pens(s)[1:]:
        for c in (lo, hi):
            g.fill(c, floor_row(s) - 1, 1, 1)


def walled(s, a, b):
    """Whether anything stands on the floor between two column spans."""
    g = s["grid"]
    fr = floor_row(s)
    lo, hi = min(a[1], b[1]), max(a[0], b[0])
    return any(g.cells[fr - 1][c] != "." for c in range(lo + 1, hi))


def out_of_reach(s, kind, here):
    """Whether a kind standing on `here` leaves a hero brought back at any checkpoint alone."""
    for r in respawn_cols(s):
        at = (r, r + 1)
        d = gap(at, here)
        if d < REACH.get(kind, 0):
            return False
        if kind in GROUND_MOVERS and not walled(s, at, here) and (kind in CHASERS or d < FAR):
            return False
    return True


def pits(s):
    """The column spans cut out of the floor, each with the lips beside it."""
    row = s["grid"].cells[floor_row(s)]
    found, c = [], 0
    while c < len(row):
        if row[c] == ".":
            start = c
            while c < len(row) and row[c] == ".":
                c += 1
            found.append((start - LIP, c + LIP - 1))
        c += 1
    return found


def things(s):
    """(kind, column span) of every enemy and hazard placed so far."""
    kinds = set(ENEMY_KINDS) | set(HAZARD_KINDS)
    return [(a["type"], span(a["x"], a["type"])) for a in s["actors"] if a["type"] in kinds]


def fits(s, kind, col, state):
    """Whether an enemy or hazard of `kind` may stand from column `col`: on whole floor with room
    up to its height (flyers in clear air), no other actor beside it, outside the pens and their
    reach, clear of the pits, and away from the new kind's stretch."""
    g = s["grid"]
    fr = floor_row(s)
    cols = s["size"][0] // TILE
    here = span(col * TILE + 2, kind)
    if here[0] < 2 or here[1] > cols - 9:
        return False
    rows = range(fr - 7, fr - 4) if kind in FLYERS else range(fr - 3, fr)
    for c in range(here[0], here[1] + 1):
        if kind not in FLYERS and g.cells[fr][c] == ".":
            return False
        if any(g.cells[r][c] != "." for r in rows):
            return False
    if any(gap(span(a["x"], a["type"]) if a["type"] in SIZES else (int(a["x"] // TILE),) * 2, here) < 0
           for a in s["actors"]):
        return False
    if any(gap(pen, here) < 0 for pen in pens(s)) or not out_of_reach(s, kind, here):
        return False
    clear = PIT_CLEAR.get(kind, 0)
    if state.get("water_first") and kind in (WATER, SAW, SPIKES):
        clear = max(clear, WATER_FIRST_CLEAR)
    if kind not in FLYERS and any(gap(pit, here) < clear for pit in pits(s)):
        return False
    if kind == WATER and state.get("water_first") and any(k in (SAW, SPIKES) and gap(sp, here) < clear
                                                          for k, sp in things(s)):
        return False
    alone = state.get("alone")
    if alone is not None and gap(alone, here) < ALONE:
        return False
    return True


def spot(s, kind, at, state, within=None, reach=45):
    """The column nearest `at` (between the columns `within`) where `kind` fits, or None."""
    lo, hi = within or (at - reach, at + reach)
    for c in sorted(range(max(lo, at - reach), min(hi, at + reach) + 1), key=lambda c: abs(c - at)):
        if fits(s, kind, c, state):
            return c
    return None


def stand(s, aid, kind, col, values=None):
    """Places an enemy or hazard of `kind` at column `col`, on the floor (flyers over it)."""
    gy = ground_y(s)
    if kind in FLYERS:
        y = gy - HOVER
    elif kind == WATER:
        place(s, aid, WATER, col * TILE, gy - SIZES[WATER][1], layer="FRONT")
        return
    else:
        y = gy - SIZES[kind][1]
    place(s, aid, kind, col * TILE + 2, y, values=values)


def lonely(s, kind, col):
    """The new kind's first one: nothing else stands near it, and nothing else comes near later."""
    here = span(col * TILE + 2, kind)
    return all(gap(sp, here) >= ALONE for _, sp in things(s))


def first_spot(s, kind, state):
    """Where the mission's new kind stands: at its first place, on a stretch of its own."""
    cols = s["size"][0] // TILE
    at = int(cols * FIRST_PLACE)
    for c in sorted(range(2, cols - 8), key=lambda c: abs(c - at)):
        if fits(s, kind, c, state) and lonely(s, kind, c):
            return c
    raise ValueError(f"{s['name']}: no stretch of its own for a {kind}")


def mark_alone(s, kind, col, state):
    state["alone"] = span(col * TILE + 2, kind)


def roster(name, first_id, state):
    """The mission's enemies of the campaign's roster, spread along the floor in their order,
    flyers in the air over their places; the placed ids from `first_id` on. The mission's new
    kind, when it is an enemy, goes first: its first one as near the mission's first place as
    it may stand (the gunned boss out of shot of the checkpoints), alone."""
    def add(s):
        cols = s["size"][0] // TILE
        kinds = ROSTER.get(name, [])
        stretch, boss_stretch = STRETCHES.get(name, STRETCHES[None])
        plain = [k for k in kinds if k not in BOSSES]
        bosses = [k for k in kinds if k in BOSSES]
        aid = first_id
        new = NEW.get(name)
        if new in kinds:
            (plain if new in plain else bosses).remove(new)
            c = first_spot(s, new, state)
            stand(s, aid, new, c)
            mark_alone(s, new, c, state)
            aid += 1
        # The bosses first: where they may stand is the least.
        for group, (a, b) in ((bosses, boss_stretch), (plain, stretch)):
            if group is plain:
                settle(name, state, BOSSES)(s)
            for i, kind in enumerate(group):
                at = int(cols * (a + (b - a) * (i + 0.5) / len(group)))
                within = (int(cols * a) - 4, int(cols * b) + 4) if name in KEPT_IN else None
                c = spot(s, kind, at, state, within, reach=cols)
                if c is None:
                    raise ValueError(f"mission {name}: no room on the floor for a {kind} near column {at}")
                stand(s, aid, kind, c)
                aid += 1
    return add


# Missions whose script places its enemies where they must stand: the guards of "30", each
# before the barrier it holds.
FIXED = {"30"}


def take_up(name, state):
    """The enemies the template and the mission's script place are taken up before the ground is
    laid, and put down again by settle()."""
    def add(s):
        if name in FIXED:
            return
        moved = [a for a in s["actors"] if a["type"] in ENEMY_KINDS and a["type"] != BEAST]
        s["actors"] = [a for a in s["actors"] if a not in moved]
        state["taken"] = moved
        # The beast keeps the place its mission gives it, a stretch of its own.
        for a in s["actors"]:
            if a["type"] == BEAST and NEW.get(name) == BEAST:
                state["alone"] = span(a["x"], BEAST)
    return add


def settle(name, state, kinds=ENEMY_KINDS):
    """The enemies taken up (of `kinds`) stand by the same rules as the roster, as near their own
    places as the rules let them, their ids and values kept."""
    def add(s):
        mine = [a for a in state.get("taken", []) if a["type"] in kinds]
        state["taken"] = [a for a in state.get("taken", []) if a not in mine]
        for a in sorted(mine, key=lambda a: a["x"]):
            kind = a["type"]
            c = spot(s, kind, int(a["x"] // TILE), state, reach=s["size"][0] // TILE)
            if c is None:
                raise ValueError(f"mission {name}: no room on the floor for its {kind} (id {a['id']})")
            stand(s, a["id"], kind, c, values=a.get("values"))
    return add


def extras(name, first_id, state):
    """The spawner over the floor mid-way, a turret on a ledge high on the wall, water and spikes
    on the floor where nothing else stands, the elevator and its crusher over the floor. The
    mission's new hazard comes first, alone at the mission's first place."""
    def add(s):
        cols = s["size"][0] // TILE
        gy = ground_y(s)
        g = s["grid"]
        new = NEW.get(name)
        listed = EXTRAS.get(name, [])
        order = sorted(range(len(listed)), key=lambda n: listed[n] != new)
        for n in order:
            kind = listed[n]
            first = kind == new and n == order[0]
            probe = CRUSHER if kind == ELEVATOR else kind
            if first:
                c = first_spot(s, probe, state)
            else:
                c = spot(s, probe, int(cols * (0.45 + 0.15 * n)), state, reach=50)
            if c is None:
                raise ValueError(f"mission {name}: no room for a {kind} near column {int(cols * (0.45 + 0.15 * n))}")
            if kind == SPAWNER:
                place(s, first_id + n, SPAWNER, c * TILE, gy - 8 * TILE)
            elif kind == TURRET:
                # On a ledge of its own, above the hero's highest jump.
                ledge = floor_row(s) - 8
                g.fill(c - 1, ledge, 3, 1, "=")
                place(s, first_id + n, TURRET, c * TILE, ledge * TILE - SIZES[TURRET][1])
            elif kind == ELEVATOR:
                # The elevator and its crushing underside, over the floor.
                place(s, first_id + n, ELEVATOR, c * TILE, 8 * TILE)
                place(s, first_id + n + 5, CRUSHER, c * TILE, 8 * TILE + 12)
            else:
                stand(s, first_id + n, kind, c)
            if first:
                mark_alone(s, probe, c, state)
    return add


def elevator_first(name, state):
    """The mission whose new thing is the elevator's crusher its script puts up: the elevator
    moves to the mission's first place, alone."""
    def add(s):
        pair = [a for a in s["actors"] if a["type"] in (ELEVATOR, CRUSHER)]
        if NEW.get(name) != CRUSHER or not pair:
            return
        s["actors"] = [a for a in s["actors"] if a not in pair]
        c = first_spot(s, CRUSHER, state)
        for a in pair:
            a["x"] = c * TILE
        s["actors"] += pair
        mark_alone(s, CRUSHER, c, state)
    return add


# The pickups along the floor, in turn: ammunition, a health kit, grenades.
PICKUPS = (1028, 1034, 1030)
AMMO_BOX = 1028
# One ammunition box for every this many enemies a mission holds.
ENEMIES_A_BOX = 3


def pickup_spot(s, at, reach=24):
    cols = s["size"][0] // TILE
    g = s["grid"]
    fr = floor_row(s)
    near = [int(a["x"] // TILE) for a in s["actors"]]
    for c in sorted(range(max(3, at - reach), min(cols - 8, at + reach)), key=lambda c: abs(c - at)):
        if g.cells[fr][c] != "." and g.cells[fr - 1][c] == "." and c not in near:
            return c
    return None


def pickups(index, first_id):
    """Two pickups in the first chapter, one more each chapter after, spread along the floor."""
    def add(s):
        cols = s["size"][0] // TILE
        count = 2 + (chapter_of(f"{index + 1:02d}") or 0)
        for n in range(count):
            c = pickup_spot(s, int(cols * (0.1 + 0.75 * (n + 0.5) / count)))
            if c is not None:
                place(s, first_id + n, PICKUPS[(index + n) % len(PICKUPS)], c * TILE, ground_y(s) - 10 - TILE)
    return add


def ammunition(name):
    """Rounds enough: a box where the hero starts (every mission after "01") and one box for
    every three enemies the mission holds, spread along the floor."""
    def add(s):
        if name == "01":
            return
        cols = s["size"][0] // TILE
        enemies = sum(1 for a in s["actors"] if a["type"] in ENEMY_KINDS)
        boxes = [a for a in s["actors"] if a["type"] == AMMO_BOX]
        wanted = -(-enemies // ENEMIES_A_BOX)
        aid = FIRST_AMMO_ID
        taken = {a["id"] for a in s["actors"]}

        def put(at):
            nonlocal aid
            c = pickup_spot(s, at)
            if c is None:
                raise ValueError(f"mission {name}: no room for an ammunition box near column {at}")
            while aid in taken:
                aid += 1
            place(s, aid, AMMO_BOX, c * TILE, ground_y(s) - 10 - TILE)
            taken.add(aid)
            boxes.append(s["actors"][-1])

        if not any(a["x"] < SCREEN_W - TILE for a in boxes):
            put(5)
        more = wanted - len(boxes)
        for n in range(max(0, more)):
            put(int(cols * (0.15 + 0.75 * (n + 0.5) / more)))
    return add


def chapter_look(name):
    """The chapter's sky and the tint of its ground and ledges."""
    def add(s):
        _, _, _, solid, ledge, sky = CHAPTERS[chapter_of(name)]
        s["background"] = sky
        s["grid"].tint(solid, ledge)
    return add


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


def open_floor(s, at, width, reach=24):
    """The column nearest `at` of `width` columns of whole floor with nothing on or over it."""
    g = s["grid"]
    fr = floor_row(s)
    near = [int(a["x"] // TILE) for a in s["actors"]]
    # nor over a checkpoint, where the hero must stand
    near += [c for r in s["regions"] for c in range(int(r["x"] // TILE), int((r["x"] + r["w"]) // TILE) + 1)]
    cols = s["size"][0] // TILE
    for c in sorted(range(max(6, at - reach), min(cols - 8 - width, at + reach)), key=lambda c: abs(c - at)):
        if all(g.cells[fr][k] != "." and all(g.cells[r][k] == "." for r in range(fr - 3, fr)) and
               all(abs(k - n) > 2 for n in near) for k in range(c, c + width)):
            return c
    raise ValueError(f"{s['name']}: no open floor near column {at}")


def scenery(name, first_id):
    def add(s):
        g = s["grid"]
        cols = s["size"][0] // TILE
        floor_row = len(g.cells) - 2
        for n, (kind, at, height) in enumerate(SCENERY.get(name, [])):
            c = at if isinstance(at, int) else open_floor(s, int(cols * at), 6 if kind == LADDER else 2)
            place(s, first_id + n, kind, c * TILE, ground_y(s) - height)
            if kind == LADDER:
                g.fill(c + 1, floor_row - 4, 4, 1, "=")   # the ledge the ladder leads to
    return add


# Placed ids of the layout's parts, each from its own first id.
FIRST_SCENERY_ID, FIRST_HAZARD_ID, FIRST_PICKUP_ID = 725, 720, 730


def scene_content(sid, name, index):
    def add(s):
        state = {"water_first": NEW.get(name) == WATER}
        chapter_look(name)(s)
        if sid in OWN_END:
            without_goal(s)
        else:
            hostage_look(index)(s)
        if sid == 147:
            flare_steps(s)
        take_up(name, state)(s)
        respawn_pens(s)
        traps = sid not in OWN_END | HUNTS and name not in NO_TRAPS
        if traps:
            pits_of(index)(s)
        scenery(name, FIRST_SCENERY_ID)(s)
        elevator_first(name, state)(s)
        extras(name, FIRST_HAZARD_ID, state)(s)
        if traps:
            saws(index, name, state)(s)
        layout(index)(s)
        roster(name, FIRST_EXTRA_ID, state)(s)
        settle(name, state)(s)
        pickups(index, FIRST_PICKUP_ID)(s)
        ammunition(name)(s)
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
