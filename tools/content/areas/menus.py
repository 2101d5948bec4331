"""The menus: the keyboard scene, the small menu and developer scenes, and for now the
stand-in title screen."""

from ..kit import COLORS, Area, anim, centred, place, place_row, region, script


def keyboard_scene(s):
    place(s, 29, 1103, 120, 10)
    for k in range(38):
        region(s, k, f"Key {k}", 10 + (k % 11) * 42, 60 + (k // 11) * 40, 40, 35)


def buttons(ids, type_id=1097):
    return lambda s: place_row(s, ids, type_id, 40, 260, step=100)


# The stand-in title screen, until the real title menu lands: menu buttons (type 1101 with
# the menu-button behaviour) that save and lead to mission "01" and to the tutorial, and the
# scene's name drawn top left. Remove this block and its entries in content() when the title
# menu takes over scene 76.
TITLE_BUTTONS = [(2, "mission", "MISSION 01", 39), (3, "tutorial", "TUTORIAL", 150)]  # id, look, label, scene


def title_looks():
    looks = []
    for _, look, label, _ in TITLE_BUTTONS:
        looks.append(anim(look, (66, 24), COLORS["menu"], label=label))
        looks.append(anim(look + " down", (66, 24), COLORS["touch"], label=label))
    return looks


def title_screen(s):
    centred(s, 1, 1103, 240, 120)
    for i, (aid, look, _, scene) in enumerate(TITLE_BUTTONS):
        place(s, aid, 1101, 164 + 86 * i, 250, values={"Menu Button": {
            "Normal Animation": look, "Pressed Animation": look + " down", "Scene Switcher": scene}})


def content():
    return Area(
        "menus",
        looks={1101: title_looks()},
        type_scripts={1101: [script("Design_413_413_MenuButton", "Menu Button")]},
        scene_scripts={76: [script("Design_682_682_ShowSceneName", "Show Scene Name")]},
        scenes={
            76: title_screen,
            77: keyboard_scene,
            139: buttons([1, 2, 3]),
            149: lambda s: place_row(s, [1, 2, 3, 4, 5], 1097, 20, 260, step=90),
            153: buttons([1, 2, 3]),
            156: buttons([1, 2]),
            159: lambda s: centred(s, 3, 1097, 80, 24),
        },
    )
