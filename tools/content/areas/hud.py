"""The HUD and input: every mission and the tutorial carry the mission HUD, the pause keys,
gamepad detection, the default bindings, the screen effects and the touch buttons."""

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
        # The touch buttons, on the touch build only.
        script("Design_775_775_MobileHUD", "Mobile HUD"),
    ]


def content():
    # In the tutorial the pause switch starts first, before the tutorial's own scene script:
    # both record where the preferences return to, and the tutorial's "Tutorial" must stay,
    # so that the preferences lead back into the tutorial.
    tutorial = hud_scripts("LEARN THE MOVES")
    esc = [s for s in tutorial if s["class"] == "Design_854_854_EscSwitch"]
    return Area(
        "hud",
        mission_scripts=hud_scripts("FREE THE HOSTAGE"),
        scene_scripts={TUTORIAL: [s for s in tutorial if s not in esc]},
        leading_scene_scripts={TUTORIAL: esc},
    )
