"""The HUD and input: every mission and the tutorial carry the mission HUD, the pause keys,
gamepad detection, the default bindings and the screen effects."""

from ..kit import Area, script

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
    ]


def content():
    return Area(
        "hud",
        mission_scripts=hud_scripts("FREE THE HOSTAGE"),
        scene_scripts={TUTORIAL: hud_scripts("LEARN THE MOVES")},
    )
