"""The menus: the title menu, the name entry and its keyboard, the prompts and the "Vote"
scene, and the developers' test scenes."""

from ..kit import COLORS, SCREEN_W, Area, anim, centred, gamepad_sensor, place, place_row, region, script
from ..resources import actor_type

# Types of our own: one picture per key of the name entry's on-screen keyboard (type
# FIRST_KEY + the key's region id).
FIRST_KEY = 1500
PRE_OPS = 124

# The on-screen keyboard as the name entry lays it out: key columns (left edges, offsets
# from the middle of the screen) and rows (top edge, first key region, characters).
KEY_COLUMNS = [-215, -170, -126, -81, -37, 7, 52, 98, 141, 186]
KEY_ROWS = [(121, 0, "1234567890"), (161, 10, "QWERTYUIOP"), (201, 20, "ASDFGHJKL"), (242, 29, "ZXCVBNM")]
KEY_SIZE = (40, 35)
DELETE_KEY, ENTER_KEY = 36, 37


def keyboard_keys():
    """(region id, look, x, y) of every key where the name entry puts its region."""
    mid = SCREEN_W // 2
    keys = []
    for top, first, chars in KEY_ROWS:
        for col, ch in enumerate(chars):
            keys.append((first + col, ch, mid + KEY_COLUMNS[col], top))
    keys.append((ENTER_KEY, "ENTER", mid + KEY_COLUMNS[7], 242))
    keys.append((DELETE_KEY, "DEL", mid + 183, 58))
    return keys


def keyboard_key_types():
    return [actor_type(FIRST_KEY + rid, f"Key {look}", [anim(look, KEY_SIZE, COLORS["menu"], label=look)])
            for rid, look, _, _ in keyboard_keys()]


def keyboard_scene(s):
    """The name entry: its picture (actor 29), a key picture under each key region, and the
    38 regions themselves; the scene script moves the regions onto the pictures."""
    place(s, 29, 1103, 120, 0)  # above the top row of keys
    for rid, look, x, y in keyboard_keys():
        region(s, rid, f"Key {look}", x, y, *KEY_SIZE)
        place(s, 100 + rid, FIRST_KEY + rid, x, y)


def title_menu(s):
    # The title picture; the menu centres it and creates its buttons itself.
    place(s, 1, 1103, (SCREEN_W - 240) // 2, 4)


# Where the prompts end: one button back to the hub through "PreOps", which a click or a
# pad's start button presses, so that a player who answered VOTE with the pad gets back.
VOTE_SCRIPTS = [script("Design_807_807_SkipButton", "Skip Button", values={
    "Skip to Scene": PRE_OPS, "Button Text": "BACK TO HUB", "Center Button": True, "Hide Button": False,
    "Button Y Offset": 120})]


def music_tests(s):
    # LAST, STOP and NEXT, left to right under the names the scene writes below the stage.
    for aid, x in ((2, 100), (3, 200), (1, 300)):
        place(s, aid, 1097, x, 260)


def pictures(ids, y=200):
    # The prompts' side pictures; the prompt moves them beside its question.
    return lambda s: place_row(s, ids, 838, 40, y, step=100)


# Each scene's event script, first in its list.
SCENE_EVENTS = [76, 77, 153, 154, 155, 156, 159, 139, 149, 141, 142, 143, 144, 145, 158, 72, 20, 138, 127]
# The screens a pad drives (the title, the prompts, "Vote") and the name entry, where a mouse
# press hands the screens after it back to the mouse: each carries the pad sensor after its
# script.
PAD_SCREENS = [76, 77, 153, 154, 156]
VOTE = 154


def scene_scripts(sid):
    pad = [gamepad_sensor()] if sid in PAD_SCREENS else []
    return [script(f"SceneEvents_{sid}"), *pad, *(VOTE_SCRIPTS if sid == VOTE else [])]


def content():
    return Area(
        "menus",
        types=keyboard_key_types(),
        scene_scripts={sid: scene_scripts(sid) for sid in SCENE_EVENTS},
        scenes={
            76: title_menu,
            77: keyboard_scene,
            139: music_tests,
            149: lambda s: place_row(s, [1, 2, 3, 4, 5], 1097, 20, 260, step=90),
            # Above the answers, which stand at y 250, and below the last feature line.
            153: pictures([1, 2, 3], y=178),
            156: pictures([1, 2]),
            159: lambda s: centred(s, 3, 1097, 80, 24),
        },
    )
