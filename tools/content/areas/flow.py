"""The game flow between missions: the routing scene, loading, the hub's and the tutorial's
set-up, the short screens in front of the hub, the title menu and the tutorial, the tally,
the rewards, the story, the chapter screens, the victory screen and the credits."""

from ..kit import COLORS, SCREEN_W, Area, centred, gamepad_sensor, place, script
from ..resources import menu_type

CREDITS = [
    "DURVANTEX", "", "A GAME BY THE DURVANTEX TEAM", "", "DESIGN AND CODE", "THE DURVANTEX TEAM",
    "", "ART", "THE DURVANTEX TEAM", "", "MUSIC AND SOUND", "THE DURVANTEX TEAM", "",
    "THANK YOU FOR PLAYING", "", "PEACE HAS BEEN RESTORED",
]


# A panel that frames a screen's lines: the chapter screens' (actor 1, above their button and
# the town picture) and the name entry's (above its keys).
TEXT_PANEL = 1542
TEXT_PANEL_SIZE = (400, 108)


# The tally's picture (actor 1, centred by the screen): a medal between the score's lines and
# the two buttons.
TALLY_MEDAL = 1543
TALLY_MEDAL_SIZE = (40, 48)


def tally_medal(s):
    place(s, 1, TALLY_MEDAL, (SCREEN_W - TALLY_MEDAL_SIZE[0]) // 2, 190)


# The rewards' picture (actor 1, centred on the screen): a glow behind the reward's icon, which
# stands 20 pixels above the centre.
REWARD_HALO = 1545
REWARD_HALO_SIZE = (96, 120)


def end_scene(s):
    # The panel (actor 1, centred by the screen) and the town picture (actor 2).
    place(s, 1, TEXT_PANEL, (SCREEN_W - TEXT_PANEL_SIZE[0]) // 2, 76)
    place(s, 2, 1131, 120, 190)


def story(s):
    # The story keeps an empty layer "3" behind its title card.
    s["tileLayers"].append({"name": "3", "rows": []})


# The screens a pad drives: the tally, the tutorial's result, the story's skip button, the
# chapter screens and the victory screen; and the rewards, which pass on to them. Each
# carries the pad sensor after its own script, so that a pad player's first button press
# brings the pad into use there.
PAD_SCREENS = {75, 120, 128, 129, 130, 131, 132, 133, 148}


def events(sid, *more):
    return [script(f"SceneEvents_{sid}"), *([gamepad_sensor()] if sid in PAD_SCREENS else []), *more]


def content():
    scene_scripts = {sid: events(sid) for sid in (75, 120, 121, 122, 124, 126, 128, 129, 130, 131, 132, 133,
                                                  140, 148, 150, 151)}
    scene_scripts[137] = events(137, script("Design_773_773_EndCredits", "End Credits", values={"Credits List": CREDITS}))
    scene_scripts[157] = events(157, script("Design_850_850_CentralStation", "CentralStation"))
    return Area(
        "flow",
        types=[menu_type(TEXT_PANEL, "Text Panel", ["default"], TEXT_PANEL_SIZE, COLORS["picture"]),
               menu_type(TALLY_MEDAL, "Tally Medal", ["default"], TALLY_MEDAL_SIZE, COLORS["picture"]),
               menu_type(REWARD_HALO, "Reward Halo", ["default"], REWARD_HALO_SIZE, COLORS["picture"])],
        scene_scripts=scene_scripts,
        scenes={
            75: tally_medal,
            120: lambda s: centred(s, 1, REWARD_HALO, *REWARD_HALO_SIZE),
            128: story,
            129: end_scene, 130: end_scene, 131: end_scene, 132: end_scene, 133: end_scene,
            148: tally_medal,
        },
    )
