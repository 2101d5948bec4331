"""The HUD and input: every mission and the tutorial carry the mission HUD, the pause keys,
gamepad detection, the default bindings, the screen effects and the touch buttons."""

from ..kit import Area, by_mission, script

TUTORIAL = 150


def hud_scripts(goal):
    """The HUD's scene behaviours in init order. The sensor and the bindings come first, so
    that the HUD starts on this scene's device and keys."""
    return [
        script("Design_839_839_GamepadSensor", "Gamepad Sensor"),
        script("Design_854_854_ControlsDesktop", "Controls Desktop"),
        script("Design_682_682_HUDRender", "HUD Render", values={"Scene Goal": goal}),
        script("Design_854_854_EscSwitch", "ESC Switch"),
        script("Design_842_842_SceneShaders", "Scene Shaders"),
        # The touch buttons, on the touch build only.
        script("Design_775_775_MobileHUD", "Mobile HUD"),
    ]


# What ends each mission, as its goal line tells it: most end when the hostage is reached, the
# others by their own rule.
GOALS = by_mission("FREE THE HOSTAGE", {
    42: "TAKE OUT THE TARGET",                # "06": one chosen enemy
    46: "DESTROY ALL PODS",                   # "08"
    48: "KILL ALL BOSSES",                    # "10"
    107: "KILL ALL BOSSES",                   # "18"
    105: "KILL ALL BOSSES",                   # "20"
    115: "KILL ALL BOSSES",                   # "29"
    108: "KILL THE BOSSES, REACH THE FLARE",  # "13": the flare is lit once they are dead
    114: "REACH THE EXIT",                    # "30": straight on into "31"
    147: "KILL THE BEAST",                    # "31"
})


def content():
    # In the tutorial the pause switch starts first, before the tutorial's own scene script:
    # both record where the preferences return to, and the tutorial's "Tutorial" must stay,
    # so that the preferences lead back into the tutorial.
    tutorial = hud_scripts("LEARN THE MOVES")
    esc = [s for s in tutorial if s["class"] == "Design_854_854_EscSwitch"]
    return Area(
        "hud",
        mission_scripts=hud_scripts(GOALS),
        scene_scripts={TUTORIAL: [s for s in tutorial if s not in esc]},
        leading_scene_scripts={TUTORIAL: esc},
    )
