"""The scene templates: an empty menu-sized scene, a walled level, and the mission template
(two checkpoints, a goal with a caged hostage, one counted enemy). Areas fill scenes in."""

from .kit import MISSION_GRAVITY, SCREEN_H, SCREEN_W, TILE, Grid, place, region, terrain_layer

# Placed-actor ids of the mission template; high so that they never meet the ids a scene's
# own scripts address.
CAGE_ID, HOSTAGE_ID, CHOOSER_ID, COUNTED_ENEMY_ID = 901, 902, 903, 904
GOAL_REGION, CHECKPOINT_2, CHECKPOINT_3 = 2, 3, 4

# Scene id -> (columns, rows) for the levels that are not 60 × 20 tiles.
MISSION_SIZES = {147: (110, 20), 108: (60, 272), 150: (150, 20)}


def scene_base(sid, name, width=SCREEN_W, height=SCREEN_H, gravity=(0, 0), background="#000000"):
    return {"id": sid, "name": name, "size": [width, height], "gravity": list(gravity), "background": background,
            "tileSize": [TILE, TILE], "camera": [0, 0], "tileLayers": [], "regions": [], "actors": [],
            "scripts": []}


def level_base(sid, name, cols, rows):
    """A walled level with a floor two tiles thick."""
    s = scene_base(sid, name, cols * TILE, rows * TILE, gravity=MISSION_GRAVITY, background="#101820")
    g = Grid(cols, rows)
    g.fill(0, rows - 2, cols, 2)
    g.fill(0, 0, 1, rows)
    g.fill(cols - 1, 0, 1, rows)
    s["grid"] = g
    return s


def mission(sid, name, cols=60, rows=20):
    """The mission template: floor and walls, two checkpoints, a goal with a caged hostage,
    one counted enemy."""
    s = level_base(sid, name, cols, rows)
    w, h = s["size"]
    ground = h - 2 * TILE
    region(s, CHECKPOINT_2, "Checkpoint 2", w // 3, ground - 64, 32, 64)
    region(s, CHECKPOINT_3, "Checkpoint 3", 2 * w // 3, ground - 64, 32, 64)
    region(s, GOAL_REGION, "Goal", w - 6 * TILE, ground - 64, 64, 64)
    place(s, CAGE_ID, 1052, w - 5 * TILE, ground - 32)
    place(s, HOSTAGE_ID, 1235, w - 5 * TILE + 5, ground - 30, layer="FRONT")
    place(s, CHOOSER_ID, 1085, w - 5 * TILE, ground - 40)
    place(s, COUNTED_ENEMY_ID, 533, w // 2, ground - 28)
    return s


def menu(sid, name):
    return scene_base(sid, name)


def template(sid, name, kind):
    """The scene a kind starts from: "mission", "tutorial" (a walled level), "menu" or "debug"
    (480 × 320, camera at the origin). The level grid stays open until finish()."""
    if kind in ("mission", "tutorial"):
        cols, rows = MISSION_SIZES.get(sid, (60, 20))
        return mission(sid, name, cols, rows) if kind == "mission" else level_base(sid, name, cols, rows)
    return menu(sid, name)


def finish(s, kind, scripts, mission_scripts):
    """Closes the grid into the terrain layer and sets the scripts in init order: the scene's
    own first, then on every mission the mission template's."""
    grid = s.pop("grid", None)
    if grid:
        s["tileLayers"].append(terrain_layer(grid))
    s["scripts"] = list(scripts)
    if kind == "mission":
        s["scripts"][1:1] = mission_scripts
    return s


# (id, name, kind) in the order the scene table registers them. Kinds: "mission", "tutorial",
# "menu" (480 × 320, camera at the origin) and "debug" (a menu-sized test scene).
SCENE_TABLE = [
    (128, "Story", "menu"), (129, "End00", "menu"), (130, "End05", "menu"), (131, "End10", "menu"),
    (132, "End20", "menu"), (133, "EndAll", "menu"), (8, "21", "mission"), (137, "Credits", "menu"),
    (138, "Button Test", "debug"), (139, "Music Tests", "debug"), (140, "Loading", "menu"),
    (141, "FPS01", "debug"), (142, "FPS02", "debug"), (143, "FPS03", "debug"), (144, "FPS05", "debug"),
    (145, "FPS04", "debug"), (147, "31", "mission"), (20, "speedtester", "debug"),
    (148, "PostTutorial", "menu"), (149, "SoundTest", "debug"), (150, "Tutorial", "tutorial"),
    (151, "PreTutorial", "menu"), (153, "SteamVote", "menu"), (154, "Vote", "menu"),
    (155, "z_ClearGame", "menu"), (156, "Reviews", "menu"), (157, "Switcher", "menu"),
    (158, "TestReturn", "debug"), (159, "CrashingLevel", "menu"), (39, "01", "mission"), (40, "02", "mission"),
    (41, "04", "mission"), (42, "06", "mission"), (43, "03", "mission"), (44, "05", "mission"),
    (46, "08", "mission"), (47, "09", "mission"), (48, "10", "mission"), (72, "speedtester 3", "debug"),
    (75, "PostScene", "menu"), (76, "MainMenu", "menu"), (77, "KeyboardScene", "menu"), (98, "23", "mission"),
    (99, "24", "mission"), (100, "25", "mission"), (101, "26", "mission"), (102, "22", "mission"),
    (103, "28", "mission"), (104, "19", "mission"), (105, "20", "mission"), (106, "11", "mission"),
    (107, "18", "mission"), (108, "13", "mission"), (109, "16", "mission"), (110, "15", "mission"),
    (111, "12", "mission"), (112, "17", "mission"), (113, "14", "mission"), (114, "30", "mission"),
    (115, "29", "mission"), (116, "27", "mission"), (120, "Unlock", "menu"), (121, "Ops", "menu"),
    (122, "Prefs", "menu"), (124, "PreOps", "menu"), (125, "07", "mission"), (126, "PreMain", "menu"),
    (127, "WaterTest", "debug"),
]
