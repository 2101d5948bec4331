"""game.json: the game attributes with their defaults, the collision groups and which groups
make contact."""

GAME_ATTRIBUTES = [
    # build and flags
    ("IsMobile", False), ("Debug", False), ("AppVersion", "0.81.0"), ("GameStart", True),
    ("Gamepad", False), ("IsPaused", False), ("CreatedJoystick", False), ("MobileCrashing", False),
    # The vote prompt is due from the first start: the routing scene shows it after each won
    # mission until the player answers VOTE.
    ("CanVote", True), ("canReview", False), ("MacAppStore", False),
    # settings
    ("PlayMusic", True), ("PlaySFX", True), ("DifficultyEasy", True), ("FilmGrain", False),
    ("Scanlines", False), ("Changed Controls", False),
    # bindings
    ("Keyboard_List", ["X", "C", "Z", "B", "R", "UP_AR", "DN_AR", "LT_AR", "RT_AR"]),
    ("Gamepad_List", ["R_TR", "L_TR", "Y", "A", "X", "DP_UP", "DP_DN", "DP_LT", "DP_RT"]),
    ("Gamepad_Controls", ["0, +axis 5", "0, +axis 2", "0, 3", "0, 0", "0, 2", "0, up hat",
                          "0, down hat", "0, left hat", "0, right hat"]),
    ("controls", []),
    # the new-game set
    ("Ammunition", 20), ("Grenades", 5), ("PlayerHealth", 5), ("LevelUnlock", 1), ("PlayerRank", 1),
    ("PlayerAvatar", 1), ("EnemyCount", 0), ("EnemyHealth", 0), ("EnemyKill", 0), ("LivesLost", 0),
    ("PlayerScore", 0), ("SceneScore", 0), ("TotalDeaths", 0), ("TotalKills", 0), ("TotalMisses", 0),
    ("WeaponUnlock", 1), ("WeaponArmed", 1), ("SceneName", "00"), ("Map00", False), ("Map05", False),
    ("Map10", False), ("Map20", False), ("MapOver", False),
    # mission and flow state
    ("EnemyList", []), ("PickupList", []), ("Checkpoint", 1), ("Flares", 0), ("Scene31Open", False),
    ("Timer", 0), ("SceneSeconds", 0), ("TutorialIndex", 0), ("HM249", False), ("HitX", False),
    ("VestX", False), ("PlayerName", ""), ("SceneIndex", 1), ("CentralStationReferrer", ""),
    ("CompleteLevel", False), ("DidUnlockWeapon", False), ("Debug_MusicIndex", 0), ("Player X", 0),
    ("Player Y", 0),
    # touch builds only
    ("Joystick", False), ("Left", False), ("Fire", 1), ("Grenade", 2), ("Jump", 3),
]

# What a saved game may hold in its numbers; a slot value outside is refused on load (every
# boolean default is a flag there too). A range refuses only what the game never writes or
# cannot play on: counts of things are whole and never below none; the scores are whole but
# may be negative (a tally with many lives lost); the highest weapon unlocked lies within the
# weapons the game has. The highest mission opened is whole and at least the first (below it
# CONTINUE has no mission to start), with no ceiling: the developers' keys raise it past the
# last mission, and the level list then simply opens every one.
COUNTS = ("Ammunition", "Grenades", "Flares", "EnemyKill", "EnemyCount", "LivesLost", "TotalKills",
          "TotalDeaths", "TotalMisses")
SCORES = ("PlayerScore", "SceneScore")


def attribute_ranges(weapons):
    ranges = {name: {"whole": True, "min": 0} for name in COUNTS}
    ranges.update({name: {"whole": True} for name in SCORES})
    ranges["LevelUnlock"] = {"whole": True, "min": 1}
    ranges["WeaponUnlock"] = {"whole": True, "min": 1, "max": weapons}
    return ranges


# Group ids 0-32 that the game names, plus a few of our own for sensors and debris.
G_HERO, G_TERRAIN, G_WATER, G_BLAST, G_ENEMY, G_UNCRUSHED = 0, 1, 2, 3, 4, 5
G_PICKUP, G_THROWN, G_GRENADE, G_DEBRIS = 6, 7, 8, 9
# Bodiless props, hostages and markers: out of the players' group, which scripts walk to find the hero.
G_SCENERY = 10
G_ENEMY_SHOT, G_HERO_SHOT, G_HAZARD, G_REMOVER = 18, 20, 21, 22
G_KIT, G_SAW, G_ENEMY_2, G_LADDER, G_CRUSHER = 24, 25, 27, 31, 32
# The HUD's frame and icons: in no group that anything looks for or collides with.
G_HUD = 33
# Buttons, panels and pictures of the menus and prompts: no player, whatever region they cross.
G_MENU = 34

GROUPS = {
    G_HERO: "Players", G_TERRAIN: "Tiles", G_WATER: "Water", G_BLAST: "Explosions",
    G_ENEMY: "Enemies", G_UNCRUSHED: "Uncrushable", G_PICKUP: "Pickups", G_THROWN: "Flares",
    G_GRENADE: "Grenades", G_DEBRIS: "Debris", G_SCENERY: "Scenery", G_ENEMY_SHOT: "Enemy Projectiles",
    G_HERO_SHOT: "Hero Projectiles", G_HAZARD: "Hazards", G_REMOVER: "Removers",
    G_KIT: "Health Kits", G_SAW: "Saws", G_ENEMY_2: "Enemies 2", G_LADDER: "Ladders",
    G_CRUSHER: "Crushers", G_HUD: "HUD", G_MENU: "Menus",
}

CONTACTS = (
    [(G_HERO, g) for g in (G_TERRAIN, G_ENEMY, G_ENEMY_SHOT, G_HAZARD, G_KIT, G_SAW, G_ENEMY_2,
                           G_LADDER, G_CRUSHER, G_WATER, G_BLAST, G_PICKUP)]
    + [(G_TERRAIN, g) for g in (G_ENEMY, G_ENEMY_2, G_UNCRUSHED, G_ENEMY_SHOT, G_HERO_SHOT,
                                G_THROWN, G_GRENADE, G_DEBRIS)]
    # Thrown flares strike too: the beast's armour stops them, its weak spot burns.
    + [(e, g) for e in (G_ENEMY, G_ENEMY_2) for g in (G_HERO_SHOT, G_THROWN, G_CRUSHER, G_WATER, G_BLAST)]
    + [(G_UNCRUSHED, G_CRUSHER), (G_REMOVER, G_THROWN), (G_REMOVER, G_ENEMY_SHOT)]
    # Blasts reach barriers, which stand in the tiles' group.
    + [(G_BLAST, G_TERRAIN)]
)


def game_json(weapons):
    return {
        "attributes": dict(GAME_ATTRIBUTES),
        "ranges": attribute_ranges(weapons),
        "groups": {str(k): v for k, v in sorted(GROUPS.items())},
        "contacts": [list(p) for p in CONTACTS],
    }
