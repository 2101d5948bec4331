"""The hero: the scripts every hero look carries, the grenade box's pickup, the spawner of
the developers' catalogue level, and the developers' timed return test."""

from ..kit import TILE, Area, script
from ..resources import HERO_AVATAR_1, HERO_AVATAR_2
from ..scenes import CHECKPOINT_2, CHECKPOINT_3

# The hero's movement behaviours, in the order they run each step: the animation manager
# and ground detection come first, so that every reader sees this step's "On Ground?".
MOVEMENT = [
    script("Design_495_495_AnimationManager", "Animation Manager",
           values={"Default Right Animation": "Idle Right", "Default Left Animation": "Idle Left"}),
    script("Design_500_500_OnGround", "On Ground"),
    script("Design_504_504_Walking", "Walking", values={
        "Walk Right Animation": "Walk Right", "Walk Left Animation": "Walk Left",
        "Idle Right Animation": "Idle Right", "Idle Left Animation": "Idle Left",
        "Duck Right Animation": "Duck Right", "Duck Left Animation": "Duck Left",
        "Fire Right Animation": "Fire Right", "Fire Left Animation": "Fire Left",
        "Reload Animation": "Reload Right", "Death Animation": "Death"}),
    # Its touch twin: the on-screen joystick walks the hero when "IsMobile" is on.
    script("Design_682_682_WalkingMobile", "Walking_Mobile", values={
        "Walk Right animation": "Walk Right", "Walk Left animation": "Walk Left",
        "Idle Right animation": "Idle Right", "Idle Left animation": "Idle Left",
        "Duck Right animation": "Duck Right", "Duck Left animation": "Duck Left",
        "Fire Right Animation": "Fire Right", "Fire Left Animation": "Fire Left",
        "Reload Animation": "Reload Right", "Death Animation": "Death"}),
    script("Design_497_497_Running", "Running", values={
        "Run Key": "SHIFT", "Right Key": "Right", "Left Key": "Left",
        "Run Right Animation": "Run Right", "Run Left Animation": "Run Left",
        "Slip Right Animation": "Slip Right", "Slip Left Animation": "Slip Left",
        "Full Run Right Animation": "Full Run Right", "Full Run Left Animation": "Full Run Left"}),
    script("Design_499_499_Slowdown", "Slowdown"),
    script("Design_498_498_Jumping", "Jumping", values={
        "Jump Right Animation": "Jump Right", "Jump Left Animation": "Jump Left", "Jump Sound": 1153}),
    # Its touch twin, on the touch HUD's JUMP button.
    script("Design_682_682_JumpingMobile", "Jumping_Mobile", values={
        "Jump Right Animation": "Jump Right", "Jump Left Animation": "Jump Left", "Jump Sound": 1153}),
    script("Design_502_502_Falling", "Falling",
           values={"Fall Right Animation": "Fall Right", "Fall Left Animation": "Fall Left"}),
    script("Design_503_503_Ducking", "Ducking",
           values={"Duck Key": "Duck", "Duck Right Animation": "Duck Right", "Duck Left Animation": "Duck Left"}),
    # Down and jump in the air pounds.
    script("Design_507_507_GroundPound", "Ground Pound", values={
        "Ground Pound Key": "Jump", "Down Key": "Duck", "Force": 40,
        "Pound Right Animation": "Pound Right", "Pound Left Animation": "Pound Left"}),
    script("Design_549_549_ClimbLadder", "Climb Ladder"),
    script("Design_508_508_SmoothCamera", "Smooth Camera"),
    script("Design_509_509_UpdatePlayerPosition", "Update Player Position"),
    script("Design_218_218_CreateTracer", "Create Tracer"),
]

# The hero's gun (its weapon comes from "WeaponArmed"), health and deaths, grenades, recon and
# the pit restart, after the movement.
COMBAT = [
    script("Design_833_833_GunLogic", "GunLogic"),
    script("Design_682_682_HealthManagerHero", "HealthManager_Hero",
           values={"Damage Sound": 1161, "HealthKit Sound": 1162}),
    script("Design_682_682_ThrowExplosive", "Throw Explosive"),
    script("Design_785_785_Recon", "Recon"),
    script("Design_519_519_DieinPit2", "Die in Pit", values={"Fade Time": 0.2}),
]

# The catalogue level "speedtester" (60 × 20 tiles): the spawner makes the hero of the chosen look and weapon at
# the last checkpoint reached, standing on the floor; checkpoints 2 and 3 are the template's.
_W, _FLOOR = 60 * TILE, 18 * TILE
CATALOGUE_SPAWNER = script("Design_682_682_HEROSpawner", "HERO Spawner", values={
    "Checkpoint 1 X": 2 * TILE, "Checkpoint 1 Y": _FLOOR - 30, "Checkpoint 2 X": _W // 3,
    "Checkpoint 2 Y": _FLOOR - 30, "Checkpoint 3 X": 2 * _W // 3, "Checkpoint 3 Y": _FLOOR - 30,
    "Checkpoint 2": CHECKPOINT_2, "Checkpoint 3": CHECKPOINT_3})


def content():
    type_scripts = {hero: MOVEMENT + COMBAT for hero in HERO_AVATAR_1 + HERO_AVATAR_2}
    type_scripts[1030] = [script("Design_694_694_GrenadePickup", "Grenade Pickup")]
    return Area(
        "hero",
        type_scripts=type_scripts,
        scene_scripts={
            20: [CATALOGUE_SPAWNER],
            # The developers' return test: two seconds after it starts, the scene leaves for "PreMain".
            158: [script("Design_279_279_ReturntoMainSceneAfterTime", "Return to Main Scene After Time")],
        },
    )
