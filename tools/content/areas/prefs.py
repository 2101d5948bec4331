"""The preferences scene "Prefs": its tab bar and the pages behind the tabs. The sound area
puts the music and effect switches on the scene first; the pages follow in init order."""

from ..kit import Area, script

PREFS = 122

PAGES = [
    # The pages ask the sensor whether the pad has come into use.
    script("Design_839_839_GamepadSensor", "Gamepad Sensor"),
    script("Design_801_801_PrefsMatrix", "PrefsMatrix"),
    script("Design_798_798_PrefsMain", "PrefsMain"),
    script("Design_799_799_PrefsContinue", "PrefsContinue"),
    script("Design_798_798_PrefsSettings", "PrefsSettings"),
    script("Design_798_798_PrefsControlsDesktop", "PrefsControlsDesktop"),
    # The STORE tab's page is the store area's (areas/store.py); it joins after these.
]


def content():
    return Area("prefs", scene_scripts={PREFS: PAGES})
