"""The developers' test scenes beyond their event scripts: the buttons that lead from one to
the next, the scene name in their corner, the lift bench of "speedtester 3" and the pool of
"WaterTest". Its scripts join each scene's list after the scene's event script (the menus
area's).

The way in: with "Debug" on, the title menu's third page button opens the frame-rate pages;
"FPS01" carries a button to "Button Test", whose buttons lead to every other test scene, and
each of those that has no way out of its own carries a button back."""

from ..game import G_ENEMY, G_MENU, G_SCENERY, G_TERRAIN
from ..kit import COLORS, MISSION_GRAVITY, TILE, Area, Grid, anim, body, box, place, script, terrain_layer
from ..resources import actor_type
from ..scenes import SCENE_TABLE

DEV_BUTTON, LIFT, LIFT_STOP, DROWNING_TARGET = 1550, 1551, 1552, 1553
WATER = 634
BUTTON_SIZE = (120, 20)
PRESSED = " down"

SCENE_ID = {name: sid for sid, name, _ in SCENE_TABLE}
BUTTON_TEST, FPS01, LIFT_BENCH = SCENE_ID["Button Test"], SCENE_ID["FPS01"], SCENE_ID["speedtester 3"]
WATER_TEST, SOUND_TEST, MUSIC_TESTS = SCENE_ID["WaterTest"], SCENE_ID["SoundTest"], SCENE_ID["Music Tests"]
TEST_RETURN = SCENE_ID["TestReturn"]

# Where the buttons of "Button Test" lead, two columns of four; each shows its scene's name.
BUTTON_TEST_ROWS = ["speedtester", "speedtester 3", "WaterTest", "TestReturn", "SoundTest", "Music Tests", "FPS01",
                    "MainMenu"]
# Each button holds this control while it is pressed, as the key would.
BUTTON_CONTROL = "RETURN"

# The test scenes that write their name in the top left corner. The frame-rate pages write
# their own at the top; in "speedtester" the name would run into the HUD's health counter.
NAMED = [BUTTON_TEST, LIFT_BENCH, WATER_TEST, SOUND_TEST, MUSIC_TESTS, TEST_RETURN]

# Placed ids of this module's actors, clear of the ones the scenes' scripts address (the
# buttons of "Music Tests" and "SoundTest" are 1 to 5).
FIRST_BUTTON_ID, LIFT_ID, SHOT_ID, UPPER_STOP_ID, LOWER_STOP_ID = 40, 60, 61, 62, 63
POOL_ID, TARGET_ID = 64, 65


def button_type():
    looks = []
    for name in BUTTON_TEST_ROWS + ["Button Test"]:
        looks += [anim(name, BUTTON_SIZE, COLORS["menu"], frames=1),
                  anim(name + PRESSED, BUTTON_SIZE, COLORS["menu"], frames=1)]
    return actor_type(DEV_BUTTON, "Developer Button", looks, group=G_MENU)


BUTTON = script("Design_413_413_MenuButton", "Menu Button", values={"Control": BUTTON_CONTROL})


def place_button(s, aid, scene, x, y):
    """A button to the scene of this name, showing the name."""
    place(s, aid, DEV_BUTTON, x, y, values={"Menu Button": {
        "Normal Animation": scene, "Pressed Animation": scene + PRESSED, "Scene Switcher": SCENE_ID[scene]}})


def button_test(s):
    for i, scene in enumerate(BUTTON_TEST_ROWS):
        col, row = divmod(i, 4)
        place_button(s, FIRST_BUTTON_ID + i, scene, 100 + col * 160, 80 + row * 40)


def back_to_button_test(x, y):
    return lambda s: place_button(s, FIRST_BUTTON_ID, "Button Test", x, y)


# The lift bench: a shaft deeper than the screen. The lift rides down out of sight and back up,
# stepped all the while; on its way up it strikes the shot hanging at the top of the shaft, and
# the lost shot starts the bench over. Two hidden stops mark where it turns.
SHAFT_COL, SHAFT_W = 14, 3                   # the lift fills the shaft: three tiles, 48 px
BENCH_SIZE = (480, 480)
LIFT_TOP, LIFT_BOTTOM, LIFT_START = 20, 400, 100
LIFT_SPEED = 8                               # 80 px/s
SHOT_Y = 24


def lift_types():
    lift = actor_type(LIFT, "Lift", [anim("default", (SHAFT_W * TILE, 12), COLORS["elevator"])], group=G_TERRAIN,
                      body_def=body("kinematic"), shapes=[box(SHAFT_W * TILE, 12)])
    stop = actor_type(LIFT_STOP, "Lift Stop", [anim("default", (8, 8), COLORS["scenery"])], group=G_SCENERY)
    return [lift, stop]


LIFT_SCRIPTS = [
    script("Design_552_552_Elevatormovementvertical", "Elevator movement vertical", values={
        "upper limit": LIFT_TOP, "lower limit": LIFT_BOTTOM, "velocity": LIFT_SPEED,
        "Initial direction is up": False}),
    # Its ride leaves the screen, and it must go on riding out of sight to come back.
    script("Design_123_123_AlwaysSimulate", "Always Simulate"),
]


def lift_bench(s):
    s["size"] = list(BENCH_SIZE)
    cols, rows = BENCH_SIZE[0] // TILE, BENCH_SIZE[1] // TILE
    g = Grid(cols, rows)
    g.fill(SHAFT_COL - 1, 2, 1, rows - 2)
    g.fill(SHAFT_COL + SHAFT_W, 2, 1, rows - 2)
    g.fill(SHAFT_COL - 1, rows - 1, SHAFT_W + 2, 1)
    s["tileLayers"].append(terrain_layer(g))
    x = SHAFT_COL * TILE
    place(s, LIFT_ID, LIFT, x, LIFT_START)
    place(s, SHOT_ID, 757, x + SHAFT_W * TILE // 2 - 3, SHOT_Y)
    for aid, y in ((UPPER_STOP_ID, LIFT_TOP), (LOWER_STOP_ID, LIFT_BOTTOM)):
        place(s, aid, LIFT_STOP, x + SHAFT_W * TILE + TILE + 4, y)
    back_to_button_test(350, 290)(s)


# The pool of the water test, under a mission's gravity: an enemy-like target drops into the
# water and drowns by its health's own rule, and a while after its death the scene starts
# over. The drowned target is on "EnemyList", so it stays dead, as a mission's enemies do
# across a restart: the pool restarts once.
POOL_X, POOL_Y, TARGET_DROP = 60, 240, 110    # the target starts 110 px above the water
TARGET_SIZE = (20, 28)


def drowning_target_type():
    return actor_type(DROWNING_TARGET, "Drowning Target", [anim("default", TARGET_SIZE, COLORS["enemy"])],
                      group=G_ENEMY, body_def=body("dynamic", fixedRotation=True), shapes=[box(*TARGET_SIZE)])


DROWNING_TARGET_SCRIPTS = [
    script("Design_800_800_HealthManagerEnemy", "HealthManager_Enemy"),
    script("Design_225_225_ReloadSceneonDeath", "Reload Scene on Death", values={
        "Delay": 1.5, "Fade Out Time": 0.3, "Fade In Time": 0.3}),
]


def water_test(s):
    s["gravity"] = list(MISSION_GRAVITY)
    place(s, POOL_ID, WATER, POOL_X, POOL_Y)
    place(s, TARGET_ID, DROWNING_TARGET, POOL_X + 22, POOL_Y - TARGET_DROP - TARGET_SIZE[1])
    back_to_button_test(350, 290)(s)


def scene_scripts(sid):
    """The scripts a test scene carries after its event script."""
    out = []
    if sid in NAMED:
        out.append(script("Design_682_682_ShowSceneName", "Show Scene Name"))
    if sid == BUTTON_TEST:
        # The bench for input: the window's focus changes are heard here too.
        out.append(script("Design_781_781_BackgroundApp", "Background App"))
    if sid == LIFT_BENCH:
        out.append(script("Design_247_247_ReloadSceneOnActorDeath", "Reload Scene On Actor Death", values={
            "Actor": SHOT_ID, "Fade Out Time": 0.3, "Fade In Time": 0.3}))
    return out


def content():
    return Area(
        "test scenes",
        types=[button_type()] + lift_types() + [drowning_target_type()],
        type_scripts={
            DEV_BUTTON: [BUTTON],
            LIFT: LIFT_SCRIPTS,
            LIFT_STOP: [script("Design_288_288_InvisibleSprite", "Invisible Sprite")],
            DROWNING_TARGET: DROWNING_TARGET_SCRIPTS,
            # The water test's actor tells whether it is shown ("Is Sprite Visible?").
            990: [script("Design_286_286_SpriteVisibility", "Sprite Visibility")],
        },
        scene_scripts={sid: scene_scripts(sid) for sid in NAMED},
        scenes={
            BUTTON_TEST: button_test,
            FPS01: lambda s: place_button(s, FIRST_BUTTON_ID, "Button Test", 180, 150),
            LIFT_BENCH: lift_bench,
            WATER_TEST: water_test,
            SOUND_TEST: back_to_button_test(350, 200),
            MUSIC_TESTS: back_to_button_test(350, 20),
        },
    )
