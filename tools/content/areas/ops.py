"""The Ops hub (scene 121): the tab bar and its tabs, and the sensor that keeps "Gamepad" on
the device in use, which the tabs read to switch their pad navigation on. Every actor of the
hub is made by these scripts when the hub opens, so the scene itself places none."""

from ..kit import Area, gamepad_sensor, script

HUB = 121


def content():
    return Area(
        "ops",
        scene_scripts={HUB: [
            gamepad_sensor(),
            script("Design_786_786_OpsMatrix", "OpsMatrix"),
            script("Design_792_792_OpsStats", "OpsStats"),
            script("Design_790_790_OpsCharacter", "OpsCharacter"),
            script("Design_790_790_OpsWeapons", "OpsWeapons"),
            script("Design_790_790_OpsSceneIndex", "OpsSceneIndex"),
            script("Design_791_791_OpsContinue", "OpsContinue"),
        ]},
    )
