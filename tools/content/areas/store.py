"""The score store: the hub's STORE tab on scene 121 and its twin, the preferences' STORE tab,
on scene 122. Each follows its own tab bar, so it joins its scene after the bar and the other
tabs; every button it shows it makes itself."""

from ..kit import Area, script

HUB = 121
PREFS = 122


def content():
    return Area(
        "store",
        scene_scripts={
            HUB: [script("Design_790_790_OpsStore", "OpsStore")],
            PREFS: [script("Design_838_838_PrefsStore", "PrefsStore")],
        },
    )
