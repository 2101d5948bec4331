"""The levels: what each mission holds beyond the template (terrain, props, enemies, bosses,
elevators, gates and trigger regions), and the developers' catalogue level "speedtester", one
of every type the hero meets."""

from ..kit import TILE, Area, ground_y, place, place_row, region
from ..resources import LOW_KIND_HEIGHT
from ..scenes import COUNTED_ENEMY_ID


def catalogue(s):
    """The developers' catalogue ("speedtester", two screens long): every kind of terrain and
    one of everything the hero meets, left to right."""
    g = s["grid"]
    g.fill(10, 10, 7, 1)            # a ceiling piece
    # Platforms: the first one ends before the saw, so nothing roofs the run-up to the saw and
    # the pit behind it, and a newcomer walking the floor has room to jump both.
    g.fill(15, 14, 4, 1, "=")
    g.fill(40, 12, 6, 1, "=")
    g.clear(27, 18, 2, 2)           # a pit, two tiles: the first one is forgiving
    g.fill(49, 15, 1, 3)            # a wall, lower than a held jump by a good margin
    gy = ground_y(s)
    air = 4 * TILE
    # (placed id, type, column, top edge)
    placed = [
        (1, 1032, 4, gy - 64),      # ladder
        (2, 1034, 6, gy - 10),      # health kit
        (3, 1030, 8, gy - 10),      # grenade box
        (4, 1028, 10, gy - 10),     # ammo box
        (5, 514, 13, gy - 28),      # patrol walkers
        (6, 516, 16, gy - 28),
        (7, 1008, 20, air),         # drone
        (8, 1040, 24, gy - 20),     # saw, a good walk past checkpoint 2
        (9, 537, 29, gy - 30),      # zombie, on the far edge of the pit
        (10, 757, 32, gy - 60),     # enemy projectile
        (11, 1048, 36.5, gy - 8),   # hazard, beyond where a jump over the saw and the pit lands
        (12, 634, 35, gy - 32),     # water
        (13, 1018, 36, air),        # follower
        (14, 725, 39.25, gy - 48),  # boss, clear of the water's edge
        (15, 1076, 41, 6 * TILE),   # elevator and its crushing part
        (16, 1058, 41, 6 * TILE + 12),
        (17, 961, 42, gy - LOW_KIND_HEIGHT),     # animal
        (18, 1050, 44, gy - 32),    # flare remover
        (19, 1003, 46, gy - LOW_KIND_HEIGHT),    # spider
        (20, 1110, 47, air),        # enemy spawner
        (21, 1092, 48, gy - LOW_KIND_HEIGHT),    # pod
        (22, 1213, 50, gy - 48),    # beast
        (23, 510, 3, gy - 24),      # marker post at the start
    ]
    for aid, tid, col, y in placed:
        place(s, aid, tid, col * TILE, y, layer="FRONT" if tid == 634 else "MIDDLE")
    # The counted enemy stands past the boss, clear of where the jump over the pit comes down.
    for a in s["actors"]:
        if a["id"] == COUNTED_ENEMY_ID:
            a["x"] = 43 * TILE


def flare_gate(s):
    place(s, 910, 725, 20 * TILE, ground_y(s) - 48)
    place(s, 911, 725, 40 * TILE, ground_y(s) - 48)
    # Two boxes of rounds on the bosses' own ground: the pistol's twenty rounds and the boxes
    # along the floor fall short of the forty hits the two bosses take.
    for aid, col in ((760, 30), (761, 41)):
        place(s, aid, 1028, col * TILE, ground_y(s) - 10 - TILE)
    region(s, 6, "Flare Gate", 480, 4200, 96, 96)


def boss_scene(extra_ids=()):
    """The hunted boss stands in the level's last third, with room to pace."""
    def add(s):
        place(s, 910, 725, s["size"][0] * 3 // (4 * TILE) * TILE, ground_y(s) - 48)
        place_row(s, extra_ids, 1056, 10 * TILE, ground_y(s) - 16)
    return add


def props(*ids):
    return lambda s: place_row(s, ids, 1056, 6 * TILE, ground_y(s) - 16)


def enemies(ids, types, first=14, step=7):
    """Enemies a mission's script watches, spread along the floor from column `first`."""
    def add(s):
        for i, aid in enumerate(ids):
            place(s, aid, types[i % len(types)], (first + step * i) * TILE, ground_y(s) - 28)
    return add


def both(*adders):
    def add(s):
        for a in adders:
            a(s)
    return add


# Mission "30": where each guard stands, clear of the places the hero comes back to (the first
# out of a walk of ten seconds from the start, the others outside the posts a third and two
# thirds along the level), the last one past the last checkpoint.
GUARD_COLS_30 = (18, 25, 31, 47, 55, 64, 88)


def scene_30(s):
    pairs = [(346, 343), (356, 353), (391, 131), (386, 135), (380, 136), (379, 137), (365, 138)]
    cols = s["size"][0] // TILE
    for i, ((a, b), col) in enumerate(zip(pairs, GUARD_COLS_30)):
        # Each guard holds the barrier behind it shut until it dies.
        place(s, a, 514 if i % 2 == 0 else 516, col * TILE, ground_y(s) - 28)
        place(s, b, 1054, (col + 4) * TILE, ground_y(s) - 48)
    place(s, 474, 1056, (cols - 10) * TILE, ground_y(s) - 16)
    region(s, 6, "Exit", (cols - 5) * TILE, ground_y(s) - 64, 48, 64)


def scene_31(s):
    place(s, 50, 1056, 10 * TILE, ground_y(s) - 16)
    place(s, 73, 1213, 60 * TILE, ground_y(s) - 48)
    region(s, 0, "Flare Pickup", 1350, 65, 32, 32)
    region(s, 1, "Flare Zone", 1200, 0, 400, 160)


def elevator_scene(s):
    col = s["size"][0] // (2 * TILE)
    place(s, 907, 1076, col * TILE, 8 * TILE)
    place(s, 908, 1058, col * TILE, 8 * TILE + 12)


def content():
    return Area("level", scenes={
        20: catalogue,
        41: props(189),
        42: enemies([226], [533], first=70),
        46: lambda s: place_row(s, [905, 906], 1092, 20 * TILE, ground_y(s) - LOW_KIND_HEIGHT, step=48),
        48: boss_scene(), 105: boss_scene(), 107: boss_scene(), 115: boss_scene(),
        110: boss_scene([306]), 113: boss_scene([330]),
        98: props(127, 79),
        100: both(enemies([201, 202, 203, 204], [533, 539]), props(112, 123)),
        103: both(enemies([196, 197, 198], [539]), props(10, 72, 74)),
        104: elevator_scene,
        108: flare_gate,
        109: both(enemies([480], [533]), props(136)),
        112: both(props(32, 33), enemies([194, 195, 196, 197, 198, 201, 202, 203, 204], [533, 539])),
        114: scene_30,
        116: both(enemies([510, 512, 513, 518, 519], [533, 539]), props(142, 143, 144, 287, 291)),
        147: scene_31,
    })
