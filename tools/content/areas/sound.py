"""Sound: the music and effect switches and the channel volumes on every mission and on the
screens that play sound, the level music with its switch region, ambience and rain, the
boss fight's sound where a boss stands, and the voices of the enemies, bosses and beast."""

from ..campaign import BOSS, ROSTER
from ..kit import Area, not_on, region, script
from ..resources import NAMED_SOUND_FIRST_ID, NAMED_SOUNDS
from ..scenes import SCENE_TABLE


def named(name):
    """The id the resource table gives a sound that the game looks up by name."""
    return NAMED_SOUND_FIRST_ID + NAMED_SOUNDS.index(name)


PLAY_SFX = script("Design_729_729_PlaySFX", "PlaySFX")
PLAY_MUSIC = script("Design_729_729_PlayMusic", "PlayMusic")
VOLUMES = script("Design_682_682_SceneVolumes", "SceneVolumes", values={"Music Volume": 75, "SFX Volume": 85})

# The level music changes to its later track at the first entry into this region, a strip
# across the middle of every mission.
MUSIC_REGION = 5

# The final mission plays its own music, the boss theme, from its start to its end.
FINAL_MISSION = 147
CATALOGUE = 20

MISSION = [
    PLAY_SFX, PLAY_MUSIC, VOLUMES,
    not_on(script("Design_731_731_SceneMux", "SceneMux",
                  values={"Region Switch": MUSIC_REGION, "Play Boss Music": True}), FINAL_MISSION),
    script("Design_725_725_Atmosphere", "Atmosphere",
           values={"Rain FX": True, "Rain Sound": True, "Rain Number": 6, "Rain Timing": 0.2}),
]

# Missions with a boss (type 725) standing in them.
# The levels where a boss with a gun (725) stands: the hunts, the missions whose roster holds
# one, the catalogue. The bursting bosses have no boss music of their own.
BOSS_MISSIONS = sorted({CATALOGUE, 48, 105, 107, 108, 110, 113, 115} | {
    sid for sid, name, kind in SCENE_TABLE if kind == "mission" and BOSS in ROSTER.get(name, ())})
BOSS_SOUND = script("Design_702_702_BossSound", "Boss Sound")

HIT = 1155  # a dull thud for every enemy that is hit


def enemy_voice(walk=None, growl=None, death=None):
    values = {"Damage Sound": HIT}
    if walk:
        values["Walk Sound"] = named(walk)
    if growl:
        values["Growl Sound"] = named(growl)
    if death:
        values["Death Sound"] = named(death)
    return [script("Design_725_725_EnemySound", "EnemySound", values=values)]


# Each enemy family's voice; the lengths of these sounds are the game's own.
ENEMY_VOICES = {
    514: enemy_voice("s_SkeletonWalk", death="z_ZM1_death"),
    516: enemy_voice("s_SkeletonWalk", death="z_ZM1_death"),
    533: enemy_voice("z_Snarl_1", death="z_ZM1_death"),
    539: enemy_voice("z_Snarl_2", death="z_ZF2_death"),
    537: enemy_voice("z_Snarl_1", death="z_ZM1_death"),
    1070: enemy_voice("z_Snarl_2", death="z_ZF1_death"),
    1072: enemy_voice("z_Snarl_1", death="z_ZF2_death"),
    725: enemy_voice("BossWalk", "BossGrowl", "s_BossDeath"),
    963: enemy_voice("BossWalk", "BossGrowl", "Boss_Explodes"),
    967: enemy_voice("BossWalk", "BossGrowl", "Boss_Explodes"),
    961: enemy_voice("s_RatRun", death="s_RatDie"),
    1092: enemy_voice("s_AlienPod"),
    1003: enemy_voice("s_SpiderWalk"),
    1008: enemy_voice(growl="s_Ghost1"),
    1018: enemy_voice(growl="s_Ghost2"),
}

BEAST_VOICE = [script("Design_761_761_BeastSound", "BeastSound", values={
    "Walk Sound": named("b_Walk"), "ScreamSound": 732, "Damage Sound": HIT, "Death Sound": named("Boss_Explodes")})]


def music_region(s):
    w, h = s["size"]
    region(s, MUSIC_REGION, "Music Switch", w // 2, 0, 32, h)


def content():
    missions = [sid for sid, _, kind in SCENE_TABLE if kind == "mission"]
    type_scripts = dict(ENEMY_VOICES)
    type_scripts[1213] = BEAST_VOICE
    scene_scripts = {sid: [BOSS_SOUND] for sid in BOSS_MISSIONS}
    scene_scripts.update({
        150: [PLAY_SFX, PLAY_MUSIC, VOLUMES],  # the tutorial
        121: [PLAY_MUSIC, PLAY_SFX],           # the Ops hub
        122: [PLAY_MUSIC, PLAY_SFX, VOLUMES],  # the preferences: a switch pressed there is heard at once
        153: [PLAY_MUSIC],                     # the vote prompt
        # The credits roll to the title theme.
        137: [PLAY_MUSIC, script("Design_682_682_PlayThemeMusic", "PlayThemeMusic",
                                 values={"Music Track": 1173, "Start Music": True})],
    })
    return Area(
        "sound",
        type_scripts=type_scripts,
        scene_scripts=scene_scripts,
        mission_scripts=MISSION,
        # The catalogue level switches its music as the missions do.
        scenes={sid: music_region for sid in missions + [CATALOGUE] if sid != FINAL_MISSION},
    )
