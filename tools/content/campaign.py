"""The campaign's shape as a player meets it: its chapters and their looks, each mission's
length, and who and what each mission sets against the hero beyond what its own script names.

Each enemy or hazard kind is met first in a mission of its own, with kinds already met, and
comes back later; the fights grow chapter by chapter; bosses stand at the chapters' ends and in
the missions that hunt them; the beast waits in "31" alone. Plain data: the mission area places
it and the art tool reads the chapters' backdrops from it."""

# The chapters as the chapter screens cut the campaign: (first, last, backdrop group, floor
# tint, ledge tint, sky). The floor tint also picks the tile pattern (its value modulo the
# tile kinds), so each chapter keeps one look of ground.
CHAPTERS = [
    ("01", "05", 1, "#6E8A5A", "#8A6A40", "#121E16"),   # mossy ground under a green night
    ("06", "10", 2, "#8A7A5E", "#7A5A3A", "#1E1A12"),   # dry hills
    ("11", "20", 3, "#5E6E8C", "#6A6A7A", "#101826"),   # blue stone under the pines
    ("21", "30", 4, "#8C5E58", "#6A4A3A", "#1E1010"),   # plated streets under a red sky
    ("31", "31", 5, "#6C5E86", "#5A4A6A", "#160E1E"),   # the beast's violet hills
]

# Enemy kinds by actor type, for the campaign's checks: every one the game has.
WALKER, WALKER_2, COUNTED, COUNTED_2 = 514, 516, 533, 539
ZOMBIE, FAST_ZOMBIE, ZOMBIE_3 = 537, 1070, 1072
ANIMAL, POD, UNCOUNTED, SPIDER, DRONE, FOLLOWER = 961, 1092, 1094, 1003, 1008, 1018
BOSS, BURSTING_BOSS, BURSTING_BOSS_2, BEAST, TURRET = 725, 963, 967, 1213, 845
ENEMY_KINDS = (WALKER, WALKER_2, COUNTED, COUNTED_2, ZOMBIE, FAST_ZOMBIE, ZOMBIE_3, ANIMAL, POD, UNCOUNTED,
               SPIDER, DRONE, FOLLOWER, BOSS, BURSTING_BOSS, BURSTING_BOSS_2, BEAST, TURRET)
# The enemies the game counts, in its counting order (kCountedTypes of the enemy's health
# manager, which tests/content/campaign_test.py holds this to): their live actors make the
# HUD's enemies left, and each kill raises "EnemyKill".
COUNTED_KINDS = (BEAST, POD, BOSS, WALKER, WALKER_2, COUNTED, COUNTED_2, ANIMAL, BURSTING_BOSS, BURSTING_BOSS_2,
                 ZOMBIE, FAST_ZOMBIE, ZOMBIE_3, SPIDER, DRONE, FOLLOWER)
# Every enemy that fights the hero in the open: the counted ones and the spawner's uncounted
# brood. The turret, fixed to its wall, is apart.
FIGHTERS = COUNTED_KINDS + (UNCOUNTED,)
BOSSES = (BOSS, BURSTING_BOSS, BURSTING_BOSS_2)
FLYERS = (DRONE, FOLLOWER)
# The enemy spawner puts out uncounted enemies: meeting one is meeting the other.
SPAWNER = 1110
# Hazards: a saw blade, water, spikes, the elevator's crusher (the pits are the terrain's).
SAW, WATER, SPIKES, ELEVATOR, CRUSHER = 1040, 634, 1048, 1076, 1058

# Who each mission sets against the hero beyond its counted enemy and what its script names,
# in the order the hero meets them along the floor (flyers in the air over their place).
# A boss named here stands near the mission's far end. A mission that brings in a new kind
# (NEW) sets it beside at most three kinds the player knows, counting its hazards.
ROSTER = {
    "01": [WALKER, COUNTED_2, WALKER],
    "02": [WALKER_2, WALKER, COUNTED_2, WALKER_2, WALKER],
    "03": [ZOMBIE, WALKER, WALKER_2, ZOMBIE, WALKER, ZOMBIE],
    "04": [WALKER_2, ZOMBIE, WALKER_2, ZOMBIE, WALKER_2, ZOMBIE],
    "05": [WALKER, WALKER, WALKER, WALKER, WALKER, BOSS],
    "06": [ANIMAL, WALKER, ANIMAL, ZOMBIE, WALKER, ANIMAL],
    "07": [SPIDER, WALKER, SPIDER, WALKER, WALKER, SPIDER],
    "08": [POD, WALKER, ANIMAL, WALKER, ANIMAL, POD],
    "09": [DRONE, WALKER, DRONE, WALKER, WALKER, WALKER, DRONE],
    "10": [FAST_ZOMBIE, WALKER, FAST_ZOMBIE, WALKER, WALKER, BOSS],
    "11": [FOLLOWER, WALKER_2, FOLLOWER, WALKER_2, WALKER_2, FOLLOWER, WALKER_2],
    "12": [ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE],
    "13": [ZOMBIE_3, WALKER, ZOMBIE_3, WALKER, ZOMBIE_3],
    "14": [ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, BOSS],
    "15": [BURSTING_BOSS, FAST_ZOMBIE, FAST_ZOMBIE, FAST_ZOMBIE, FAST_ZOMBIE, FAST_ZOMBIE, FAST_ZOMBIE],
    "16": [ZOMBIE_3, WALKER_2, ZOMBIE_3, WALKER_2, ZOMBIE_3, WALKER_2, ZOMBIE_3, WALKER_2],
    "17": [BURSTING_BOSS_2, COUNTED_2, COUNTED_2],
    "18": [ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, ZOMBIE_3, BOSS],
    "19": [ZOMBIE] * 10,
    "20": [WALKER_2, SPIDER, FOLLOWER, ZOMBIE_3, FAST_ZOMBIE, DRONE, BURSTING_BOSS, BOSS],
    # The beast is the last new kind: two kinds of zombie beside it.
    "31": [FAST_ZOMBIE, ZOMBIE_3, FAST_ZOMBIE, ZOMBIE_3, FAST_ZOMBIE, ZOMBIE_3],
}
# The last chapter but "31": every kind met so far comes back, a few more each mission, each
# mission starting the round of kinds at its own place.
VETERANS = [ZOMBIE_3, WALKER, SPIDER, FOLLOWER, ANIMAL, WALKER_2, FAST_ZOMBIE, DRONE, POD, ZOMBIE, COUNTED_2,
            BURSTING_BOSS, WALKER, BURSTING_BOSS_2, SPIDER]
for _n in range(21, 31):
    _count = 10 + (_n - 21) // 3
    _start = 3 * (_n - 21)
    ROSTER[f"{_n:02d}"] = [VETERANS[(_start + i) % len(VETERANS)] for i in range(_count)]
# The boss hunt "29" sets no other boss beside its own.
ROSTER["29"] = [k for k in ROSTER["29"] if k not in BOSSES]
# "30", where seven guards hold its barriers, ends its chapter with a boss among them.
ROSTER["30"] = [ZOMBIE_3, SPIDER, BURSTING_BOSS_2]
# "27", the busiest of its chapter, keeps the ground fighters of its round and lets the flyers,
# the pod and the bosses go.
ROSTER["27"] = [k for k in ROSTER["27"] if k not in BOSSES + FLYERS + (POD, FAST_ZOMBIE)]

# What else stands in a mission's way, beyond the pits and saw blades of its number: the
# spawner (over the floor, where its brood drops into the fight), a turret high on the wall,
# water, spikes, and an elevator with its crusher.
EXTRAS = {
    "12": [SPAWNER], "14": [TURRET], "16": [WATER], "18": [SPIKES],
    "21": [WATER], "22": [TURRET], "23": [SPIKES], "24": [SPAWNER], "25": [WATER], "26": [SPIKES, TURRET, ELEVATOR],
    "27": [WATER], "28": [SPAWNER], "29": [SPIKES],
}


# The one new thing each mission after "01" brings in, where it brings one: the player meets
# its first one before anything else of the mission where he can, on a stretch of its own.
NEW = {"02": WALKER_2, "03": ZOMBIE, "04": SAW, "05": BOSS, "06": ANIMAL, "07": SPIDER, "08": POD, "09": DRONE,
       "10": FAST_ZOMBIE, "11": FOLLOWER, "12": SPAWNER, "13": ZOMBIE_3, "14": TURRET, "15": BURSTING_BOSS,
       "16": WATER, "17": BURSTING_BOSS_2, "18": SPIKES, "19": CRUSHER, "31": BEAST}


def chapter_of(name):
    """The chapter (0 to 4) of mission `name`, or None for a scene that is no mission."""
    if not (len(name) == 2 and name.isdigit()):
        return None
    for i, (first, last, *_rest) in enumerate(CHAPTERS):
        if first <= name <= last:
            return i
    return None


def backdrop_group(name):
    """The backdrop group of mission `name`: its chapter's."""
    chapter = chapter_of(name)
    return None if chapter is None else CHAPTERS[chapter][2]


def level_cols(name):
    """A mission's length in tiles: three screens (90 tiles) and more, longer chapter by chapter,
    and no two missions of one length, so that no two share a layout."""
    return 90 + int(name)
