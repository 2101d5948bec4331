"""The game flow between missions: the routing scene, loading, the hub's and the tutorial's
set-up, the short screens in front of the hub, the title menu and the tutorial, the tally,
the rewards, the story, the chapter screens, the victory screen and the credits."""

from ..kit import Area, centred, gamepad_sensor, place, script

CREDITS = [
    "DURVANTEX", "", "A GAME BY THE DURVANTEX TEAM", "", "DESIGN AND CODE", "THE DURVANTEX TEAM",
    "", "ART", "THE DURVANTEX TEAM", "", "MUSIC AND SOUND", "THE DURVANTEX TEAM", "",
    "THANK YOU FOR PLAYING", "", "PEACE HAS BEEN RESTORED",
]


def end_scene(s):
    # The frame (actor 1, centred by the screen) and the town picture (actor 2).
    centred(s, 1, 1103, 240, 120)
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
        scene_scripts=scene_scripts,
        scenes={
            75: lambda s: centred(s, 1, 1097, 80, 24),
            120: lambda s: centred(s, 1, 1238, 32, 32),
            128: story,
            129: end_scene, 130: end_scene, 131: end_scene, 132: end_scene, 133: end_scene,
            148: lambda s: centred(s, 1, 1097, 80, 24),
        },
    )
