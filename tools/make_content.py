#!/usr/bin/env python3
"""Writes the stand-in content of DURVANTEX into assets/data/ from the tables below.

    python3 tools/make_content.py [--out DIR]

The generated files are committed; run this again after changing a table. The format is
described in assets/data/README.md.

Where to add things:
  - game attributes, collision groups and contact pairs: GAME_ATTRIBUTES, GROUPS, CONTACTS;
  - actor types: the type tables in actor_types(); the scripts a type carries: TYPE_SCRIPTS;
  - sounds and fonts: SOUNDS, NAMED_SOUNDS, FONTS;
  - scenes: SCENE_TABLE (id, name, kind); per-scene content in SCENE_CONTENT;
    the scripts of a scene, in init order: SCENE_SCRIPTS (mission scenes also get
    MISSION_SCRIPTS after their scene script).
"""

import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "assets", "data")

SCREEN_W, SCREEN_H = 480, 320
TILE = 16
# Physics units are 10 px; missions fall at 60 units/s² (600 px/s²), which lets a jump of
# about 30 units/s clear some 75 px. Menus have no gravity.
MISSION_GRAVITY = [0, 60]


def script(cls, name=None, enabled=True, **values):
    """One script entry; values are given as keyword arguments or a 'values' dict."""
    entry = {"class": cls}
    if name is not None and name != cls:
        entry["name"] = name
    if not enabled:
        entry["enabled"] = False
    vals = values.pop("values", {})
    vals.update(values)
    if vals:
        entry["values"] = vals
    return entry


# ------------------------------------------------------------------ game.json
GAME_ATTRIBUTES = [
    # build and flags
    ("IsMobile", False), ("Debug", False), ("AppVersion", "0.81.0"), ("GameStart", True),
    ("Gamepad", False), ("IsPaused", False), ("CreatedJoystick", False), ("MobileCrashing", False),
    ("CanVote", False), ("canReview", False), ("MacAppStore", False),
    # settings
    ("PlayMusic", True), ("PlaySFX", True), ("DifficultyEasy", True), ("FilmGrain", False),
    ("Scanlines", False), ("Changed Controls", False),
    # bindings
    ("Keyboard_List", ["X", "C", "Z", "B", "R", "UP_AR", "DN_AR", "LT_AR", "RT_AR"]),
    ("Gamepad_List", ["R_TR", "L_TR", "Y", "A", "X", "DP_UP", "DP_DN", "DP_LT", "DP_RT"]),
    ("Gamepad_Controls", ["0, +axis 5", "0, +axis 2", "0, 3", "0, 0", "0, 2", "0, up hat",
                          "0, down hat", "0, left hat", "0, right hat"]),
    ("controls", []),
    # the new-game set
    ("Ammunition", 20), ("Grenades", 5), ("PlayerHealth", 5), ("LevelUnlock", 1), ("PlayerRank", 1),
    ("PlayerAvatar", 1), ("EnemyCount", 0), ("EnemyHealth", 0), ("EnemyKill", 0), ("LivesLost", 0),
    ("PlayerScore", 0), ("SceneScore", 0), ("TotalDeaths", 0), ("TotalKills", 0), ("TotalMisses", 0),
    ("WeaponUnlock", 1), ("WeaponArmed", 1), ("SceneName", "00"), ("Map00", False), ("Map05", False),
    ("Map10", False), ("Map20", False), ("MapOver", False),
    # mission and flow state
    ("EnemyList", []), ("PickupList", []), ("Checkpoint", 1), ("Flares", 0), ("Scene31Open", False),
    ("Timer", 0), ("SceneSeconds", 0), ("TutorialIndex", 0), ("HM249", False), ("HitX", False),
    ("VestX", False), ("PlayerName", ""), ("SceneIndex", 1), ("CentralStationReferrer", ""),
    ("CompleteLevel", False), ("DidUnlockWeapon", False), ("Debug_MusicIndex", 0), ("Player X", 0),
    ("Player Y", 0),
    # touch builds only
    ("Joystick", False), ("Left", False), ("Fire", 1), ("Grenade", 2), ("Jump", 3),
]

# Group ids 0-32 that the game names, plus a few of our own for sensors and debris.
G_HERO, G_TERRAIN, G_WATER, G_BLAST, G_ENEMY, G_UNCRUSHED = 0, 1, 2, 3, 4, 5
G_PICKUP, G_THROWN, G_GRENADE, G_DEBRIS = 6, 7, 8, 9
G_ENEMY_SHOT, G_HERO_SHOT, G_HAZARD, G_REMOVER = 18, 20, 21, 22
G_KIT, G_SAW, G_ENEMY_2, G_LADDER, G_CRUSHER = 24, 25, 27, 31, 32

GROUPS = {
    G_HERO: "Players", G_TERRAIN: "Tiles", G_WATER: "Water", G_BLAST: "Explosions",
    G_ENEMY: "Enemies", G_UNCRUSHED: "Uncrushable", G_PICKUP: "Pickups", G_THROWN: "Flares",
    G_GRENADE: "Grenades", G_DEBRIS: "Debris", G_ENEMY_SHOT: "Enemy Projectiles",
    G_HERO_SHOT: "Hero Projectiles", G_HAZARD: "Hazards", G_REMOVER: "Removers",
    G_KIT: "Health Kits", G_SAW: "Saws", G_ENEMY_2: "Enemies 2", G_LADDER: "Ladders",
    G_CRUSHER: "Crushers",
}

CONTACTS = (
    [(G_HERO, g) for g in (G_TERRAIN, G_ENEMY, G_ENEMY_SHOT, G_HAZARD, G_KIT, G_SAW, G_ENEMY_2,
                           G_LADDER, G_CRUSHER, G_WATER, G_BLAST, G_PICKUP)]
    + [(G_TERRAIN, g) for g in (G_ENEMY, G_ENEMY_2, G_UNCRUSHED, G_ENEMY_SHOT, G_HERO_SHOT,
                                G_THROWN, G_GRENADE, G_DEBRIS)]
    + [(e, g) for e in (G_ENEMY, G_ENEMY_2) for g in (G_HERO_SHOT, G_CRUSHER, G_WATER, G_BLAST)]
    + [(G_UNCRUSHED, G_CRUSHER), (G_REMOVER, G_THROWN), (G_REMOVER, G_ENEMY_SHOT)]
)


def game_json():
    return {
        "attributes": dict(GAME_ATTRIBUTES),
        "groups": {str(k): v for k, v in sorted(GROUPS.items())},
        "contacts": [list(p) for p in CONTACTS],
    }


# ------------------------------------------------------------------ resources.json
# The scripts each actor type carries, type script first, then behaviours in order.
# Later work adds entries here, e.g. TYPE_SCRIPTS[435] = [script("ActorEvents_435"), ...].
TYPE_SCRIPTS = {}

COLORS = {
    "hero": "#3070E0", "hero2": "#30B0E0", "enemy": "#C03030", "boss": "#901060", "beast": "#602080",
    "zombie": "#608030", "animal": "#A06030", "flyer": "#D07070", "shot": "#FFE040", "enemy_shot": "#FF8020",
    "blast": "#FF6000", "particle": "#E0E0E0", "water": "#2060C0", "elevator": "#808090",
    "pickup": "#30C060", "hazard": "#E03090", "scenery": "#A0A0A0", "hostage": "#F0C090",
    "menu": "#404060", "hud": "#202020", "picture": "#506070", "touch": "#607080",
}


def anim(name, size, color, frames=1, frame_ms=100, looping=True, shape="box", label=None):
    a = {"name": name, "size": list(size), "color": color}
    if frames != 1:
        a["frames"] = frames
        a["frameMs"] = frame_ms
    if not looping:
        a["looping"] = False
    if shape != "box":
        a["shape"] = shape
    if label:
        a["label"] = label
    return a


def body(kind, **extra):
    b = {"kind": kind}
    b.update(extra)
    return b


def box(w, h, x=0, y=0, group=None, sensor=False):
    s = {"kind": "box", "x": x, "y": y, "w": w, "h": h}
    if group is not None:
        s["group"] = group
    if sensor:
        s["sensor"] = True
    return s


def actor_type(tid, name, anims, group=0, body_def=None, shapes=None, default=None):
    t = {"id": tid, "name": name, "group": group, "animations": anims}
    if default:
        t["defaultAnimation"] = default
    if body_def:
        t["body"] = body_def
    if shapes:
        t["shapes"] = shapes
    scripts = TYPE_SCRIPTS.get(tid)
    if scripts:
        t["scripts"] = scripts
    return t


def simple(tid, name, names, size, color, **kw):
    return actor_type(tid, name, [anim(n, size, color) for n in names], **kw)


def menu_type(tid, name, names, size, color=COLORS["menu"], labels=False):
    return actor_type(tid, name, [anim(n, size, color, label=(n if labels else None)) for n in names])


def sensor_type(tid, name, size, color, group, kind="static", names=("default",)):
    return simple(tid, name, names, size, color, group=group, body_def=body(kind),
                  shapes=[box(size[0], size[1], sensor=True)])


HERO_MOVES = ["Idle", "Walk", "Run", "Slip", "Full Run", "Duck", "Fire", "Reload", "Jump", "Fall", "Pound", "Death"]
HERO_AVATAR_1 = [1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193]  # weapons 1-8
HERO_AVATAR_2 = [1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211]

# The hero's movement behaviours, in the order they run each step: the animation manager
# and ground detection come first, so that every reader sees this step's "On Ground?".
HERO_MOVEMENT_SCRIPTS = [
    script("Design_495_495_AnimationManager", "Animation Manager",
           values={"Default Right Animation": "Idle Right", "Default Left Animation": "Idle Left"}),
    script("Design_500_500_OnGround", "On Ground"),
    script("Design_504_504_Walking", "Walking", values={
        "Walk Right Animation": "Walk Right", "Walk Left Animation": "Walk Left",
        "Idle Right Animation": "Idle Right", "Idle Left Animation": "Idle Left",
        "Duck Right Animation": "Duck Right", "Duck Left Animation": "Duck Left",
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
for _hero in HERO_AVATAR_1 + HERO_AVATAR_2:
    TYPE_SCRIPTS.setdefault(_hero, []).extend(HERO_MOVEMENT_SCRIPTS)

# The hero's gun (its weapon comes from "WeaponArmed"), health and deaths, grenades, recon and
# the pit restart, after the movement.
HERO_COMBAT_SCRIPTS = [
    script("Design_833_833_GunLogic", "GunLogic"),
    script("Design_682_682_HealthManagerHero", "HealthManager_Hero",
           values={"Damage Sound": 1161, "HealthKit Sound": 1162}),
    script("Design_682_682_ThrowExplosive", "Throw Explosive"),
    script("Design_785_785_Recon", "Recon"),
    script("Design_519_519_DieinPit2", "Die in Pit", values={"Fade Time": 0.2}),
]
for _hero in HERO_AVATAR_1 + HERO_AVATAR_2:
    TYPE_SCRIPTS[_hero].extend(HERO_COMBAT_SCRIPTS)
TYPE_SCRIPTS.setdefault(1030, []).append(script("Design_694_694_GrenadePickup", "Grenade Pickup"))


def hero_type(tid, avatar, weapon):
    color = COLORS["hero"] if avatar == 1 else COLORS["hero2"]
    names = [f"{m} {side}" for m in HERO_MOVES for side in ("Right", "Left")] + ["Death", "Climb", "Climb Idle"]
    anims = [anim(n, (16, 30), color, looping=not n.startswith("Death")) for n in names]
    return actor_type(tid, f"Hero {avatar} Weapon {weapon}", anims, group=G_HERO,
                      body_def=body("dynamic", fixedRotation=True, mass=1), shapes=[box(16, 30)],
                      default="Idle Right")


def walker(tid, name, names, size, color, group, **body_extra):
    return simple(tid, name, names, size, color, group=group,
                  body_def=body("dynamic", fixedRotation=True, **body_extra), shapes=[box(*size)])


def mover(tid, name, names, size, color, group, **body_extra):
    return simple(tid, name, names, size, color, group=group, body_def=body("dynamic", **body_extra))


BOSS_ANIMS = ["LL", "LR", "RR", "RL"]
ZOMBIE_ANIMS = ["Left", "Right", "Idle_L", "Idle_R", "Attack_L", "Attack_R"]
WALKER_ANIMS = ["Left", "Right", "Left_2", "Right_2"]


def actor_types():
    c = COLORS
    types = []
    types += [hero_type(t, 1, w + 1) for w, t in enumerate(HERO_AVATAR_1)]
    types += [hero_type(t, 2, w + 1) for w, t in enumerate(HERO_AVATAR_2)]
    # Enemies.
    types += [walker(514, "Patrol Walker", WALKER_ANIMS, (20, 28), c["enemy"], G_ENEMY),
              walker(516, "Patrol Walker 2", WALKER_ANIMS, (20, 28), c["enemy"], G_ENEMY_2),
              walker(533, "Counted Enemy", ["Left", "Right"], (20, 28), c["enemy"], G_ENEMY),
              walker(539, "Counted Enemy 2", ["Left", "Right"], (20, 28), c["enemy"], G_ENEMY_2)]
    types += [walker(t, f"Zombie {t}", ZOMBIE_ANIMS, (18, 30), c["zombie"], G_ENEMY_2) for t in (537, 1070, 1072)]
    types += [simple(1282, "Zombie Corpse", ["ZF1_R", "ZF1_L", "ZF2_R", "ZF2_L", "ZM1_R", "ZM1_L"], (30, 10),
                     c["zombie"])]
    types += [walker(725, "Boss", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY),
              walker(963, "Bursting Boss", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY),
              walker(967, "Bursting Boss 2", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY_2),
              walker(961, "Animal", ["left", "right", "Death_L", "Death_R"], (24, 16), c["animal"], G_ENEMY_2),
              walker(1092, "Pod", ["default"], (16, 16), c["enemy"], G_ENEMY),
              walker(1094, "Uncounted Enemy", ["default"], (16, 16), c["enemy"], G_ENEMY),
              walker(1003, "Spider", ["Left", "Right", "Jump_L", "Jump_R", "Attack"], (24, 14), c["enemy"], G_ENEMY_2),
              walker(1008, "Drone", ["Left", "Right"], (20, 14), c["flyer"], G_ENEMY, ignoreGravity=True),
              walker(1018, "Follower", ["Left", "Right"], (16, 16), c["flyer"], G_ENEMY, ignoreGravity=True)]
    # The beast: a shield that shrugs off bullets and a weak spot on its head.
    types += [simple(1213, "Beast", ["LR", "LL", "Scream"], (64, 48), c["beast"], group=G_ENEMY,
                     body_def=body("dynamic", fixedRotation=True),
                     shapes=[box(64, 36, y=12, group=G_ENEMY), box(24, 12, x=20, y=0, group=G_ENEMY_2)])]
    # Projectiles, throwables, effects.
    shot_anims = ["right", "left", "right1", "left1", "right2", "left2", "right3", "left3"]
    types += [mover(435, "Hero Bullet", shot_anims, (6, 3), c["shot"], G_HERO_SHOT, bullet=True, ignoreGravity=True),
              mover(757, "Enemy Projectile", ["default"], (6, 6), c["enemy_shot"], G_ENEMY_SHOT, ignoreGravity=True),
              mover(723, "Enemy Projectile 2", ["default"], (6, 6), c["enemy_shot"], G_ENEMY_SHOT, ignoreGravity=True),
              mover(1067, "Grenade", ["default"], (6, 6), c["pickup"], G_GRENADE),
              mover(1001, "Flare", ["default"], (4, 8), c["shot"], G_THROWN),
              sensor_type(979, "Explosion", (48, 48), c["blast"], G_BLAST, kind="kinematic"),
              mover(977, "Boss Debris", [f"Boss {i}" for i in range(1, 11)], (10, 10), c["boss"], G_DEBRIS),
              mover(999, "Particle", ["default", "1", "2"], (3, 3), c["particle"], G_DEBRIS),
              mover(1082, "Blood Drop", ["default"], (2, 2), c["enemy"], G_DEBRIS),
              mover(655, "Dust Puff", ["default"], (4, 4), c["particle"], G_DEBRIS, ignoreGravity=True),
              mover(1006, "Droplet", ["default"], (2, 2), c["water"], G_DEBRIS)]
    # Water, elevators, pickups and scenery.
    types += [sensor_type(634, "Water", (64, 32), c["water"], G_WATER),
              simple(1076, "Elevator", ["default"], (48, 12), c["elevator"], group=G_CRUSHER,
                     body_def=body("kinematic")),
              simple(1058, "Elevator Crusher", ["default"], (48, 4), c["elevator"], group=G_CRUSHER,
                     body_def=body("kinematic")),
              sensor_type(555, "Death Drop", (10, 10), c["pickup"], G_PICKUP, kind="dynamic"),
              sensor_type(527, "Death Drop 2", (10, 10), c["pickup"], G_PICKUP, kind="dynamic"),
              sensor_type(1090, "Ammo Drop", (10, 10), c["pickup"], G_PICKUP, kind="dynamic"),
              sensor_type(1028, "Ammo Box", (14, 10), c["pickup"], G_PICKUP),
              sensor_type(1030, "Grenade Box", (14, 10), c["pickup"], G_PICKUP),
              sensor_type(1032, "Ladder", (16, 64), c["scenery"], G_LADDER),
              sensor_type(1034, "Health Kit", (12, 10), c["pickup"], G_KIT),
              sensor_type(1040, "Saw", (20, 20), c["hazard"], G_SAW),
              sensor_type(1048, "Hazard", (32, 8), c["hazard"], G_HAZARD),
              sensor_type(1050, "Flare Remover", (32, 32), c["scenery"], G_REMOVER),
              simple(1052, "Cage", ["default"], (24, 32), c["scenery"], group=G_TERRAIN,
                     body_def=body("static"), shapes=[box(24, 32)]),
              simple(1054, "Barrier", ["default"], (16, 48), c["scenery"], group=G_TERRAIN,
                     body_def=body("static"), shapes=[box(16, 48)]),
              simple(1056, "Prop", ["1", "2"], (16, 16), c["scenery"]),
              simple(1085, "Hostage Chooser", ["default"], (8, 8), c["hostage"]),
              simple(1110, "Enemy Spawner", ["default"], (16, 16), c["enemy"]),
              simple(1235, "Hostage", ["F1", "F2", "M1", "M2"], (14, 28), c["hostage"]),
              simple(990, "Water Test", ["default"], (16, 16), c["water"])]
    # HUD, touch controls and menus: no bodies.
    types += [actor_type(1242, "HUD", [anim("blackHUD", (100, 24), c["hud"]), anim("base", (100, 24), c["hud"]),
                                       anim("flare", (8, 8), c["shot"])]),
              menu_type(1231, "Touch Buttons", ["base", "fire", "reload", "jump", "grenade", "prefs", "recon", "left",
                                                "right", "joystick_l", "joystick_s"], (40, 40), c["touch"], labels=True),
              menu_type(1097, "Menu Button", ["1", "3", "on", "off", "blank"], (80, 24), labels=True),
              menu_button_2(),
              menu_type(1103, "Background", ["1", "4", "5", "6", "7"], (240, 120), c["picture"]),
              menu_type(1287, "Blue Backdrop", ["default"], (SCREEN_W, SCREEN_H), "#102060"),
              menu_type(1099, "Prefs Tab Icon", ["1", "2", "3", "4"], (32, 32), labels=True),
              menu_type(1106, "Hub Tab", ["1", "2", "blank"], (80, 24), labels=True),
              menu_type(1108, "Hub Tab Icon", ["1", "2", "3", "4", "5", "6"], (16, 16), labels=True),
              menu_type(1112, "Weapon Picture", [str(i) for i in range(1, 9)] + [f"{i}L" for i in range(2, 9)],
                        (64, 32), c["picture"], labels=True),
              menu_type(1114, "Social Button", [str(i) for i in range(1, 7)], (24, 24), labels=True),
              menu_type(1215, "Store Item", ["Buy", "Blank", "Installed"], (60, 30), labels=True),
              menu_type(1233, "Controls Toggle", ["Toggle1", "Toggle2"], (60, 20), labels=True),
              menu_type(1238, "Reward Icon", [str(i) for i in range(1, 8)] + ["Ammo", "Grenades"], (32, 32),
                        labels=True),
              menu_type(1277, "Side Panel", ["1"], (40, 200), c["picture"]),
              menu_type(1280, "Settings Heading", ["1", "2", "3"], (120, 20), labels=True),
              menu_type(1284, "Upgrade Icon", ["HitOn", "HitOff", "VestOn", "VestOff"], (24, 24), labels=True),
              menu_type(1289, "Level List Header", ["1", "2", "3"], (200, 20), labels=True),
              menu_type(838, "Avatar Picture", ["default", "1", "2"], (48, 64), c["picture"]),
              menu_type(955, "Level Button", ["default", "00"] + [f"{i:02d}" for i in range(1, 31)]
                        + ["main", "story", "prefs"], (60, 20), labels=True),
              menu_type(1131, "Town Picture", ["0", "1", "2", "3", "Party"], (240, 120), c["picture"])]
    types += [menu_type(t, f"Story Picture {i + 1}", ["default"], (SCREEN_W, SCREEN_H), c["picture"])
              for i, t in enumerate((930, 938, 932, 934, 936, 947, 949))]
    types += [menu_type(952, "White Overlay", ["default"], (SCREEN_W, SCREEN_H), "#FFFFFF")]
    return types


SOUNDS = (
    [(i, f"Fire {i}", 300) for i in (714, 1225, 439, 713, 715, 645, 716)]
    + [(1154, "Reload", 500), (1146, "Throw", 300), (1275, "Flare", 400), (1156, "Grenade Pickup", 400),
       (1144, "Low Health", 800), (1178, "Saw", 1000), (1226, "Water", 600), (1155, "Kick", 300),
       (1153, "Jump", 200), (1161, "Hurt", 300), (1162, "Health Kit", 400),
       (467, "Enemy Spawn", 500), (727, "Boss Explosion", 1500), (728, "Enemy Shot", 300), (925, "Pickup", 300),
       (1128, "Spider 1", 400), (1145, "Spider 2", 400), (1240, "Flare Drop", 400), (732, "Growl", 1200),
       (729, "Footsteps", 400), (1147, "Explosion", 1000), (912, "Shield", 300),
       (1174, "m_Drums1", 60000), (1175, "m_Drums2", 60000), (1176, "m_Horror1", 60000),
       (1177, "m_Horror2", 60000), (1173, "m_Main", 60000), (885, "m_Prefs", 60000), (951, "m_Story1", 60000),
       (954, "m_Story2", 60000), (735, "m_Boss", 60000), (1227, "m_BuyMux", 30000),
       (1143, "Rain", 10000), (1129, "Cave", 10000), (1130, "Wind", 10000), (1224, "Cage", 800),
       (1150, "Tab Click", 100), (1151, "Menu Click", 100)]
)
# Sounds that the game looks up by name; their ids are ours.
NAMED_SOUNDS = [
    "hostage_Asian", "hostage_BlackMale", "hostage_BritWoman", "hostage_Hispanic", "hostage_Scientist",
    "hostage_Shopper", "s_AlienPod", "BossWalk", "s_RatRun", "s_SkeletonWalk", "s_SpiderWalk", "z_Snarl_1",
    "z_Snarl_2", "BossGrowl", "s_Ghost1", "s_Ghost2", "s_BossDeath", "s_RatDie", "Boss_Explodes", "z_ZF1_death",
    "z_ZF2_death", "z_ZM1_death", "b_Walk",
]
NAMED_SOUND_FIRST_ID = 1300
SOUND_TEST_IDS = [1272, 1123, 729, 1157, 1124, 1127, 1160, 1159, 732, 1148, 1149, 1126, 1158, 727, 1152, 1166,
                  1167, 1246, 1247, 1248, 1249, 1250, 1251]


def sounds():
    rows = list(SOUNDS)
    rows += [(NAMED_SOUND_FIRST_ID + i, n, 700) for i, n in enumerate(NAMED_SOUNDS)]
    known = {r[0] for r in rows}
    rows += [(i, f"Test {i}", 1000) for i in SOUND_TEST_IDS if i not in known]
    return [{"id": i, "name": n, "file": f"sounds/{i}.wav", "lengthMs": ms} for i, n, ms in sorted(rows)]


SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
# id: (face, point size, colour)
FONTS = {
    567: (SANS, 8, "#FFFFFF"), 830: (SANS, 10, "#FFFFFF"), 854: (SANS, 12, "#FFFFFF"),
    871: (SANS, 16, "#FFFFFF"), 1084: (MONO, 8, "#FFFFFF"), 1089: (MONO, 10, "#FFFFFF"),
    1096: (SANS, 9, "#FFFFFF"), 1105: (SANS, 11, "#FFE040"), 1172: (SANS, 14, "#FFFFFF"),
    1217: (MONO, 12, "#FFFFFF"), 1218: (SANS, 10, "#A0C0FF"), 1269: (SANS, 8, "#FFE040"),
    1270: (SANS, 12, "#FF8080"), 1279: (MONO, 9, "#FFFFFF"), 1286: (SANS, 13, "#FFFFFF"),
}


def resources_json():
    fonts = [{"id": i, "face": f, "pointSize": p, "color": col} for i, (f, p, col) in sorted(FONTS.items())]
    return {"types": actor_types(), "sounds": sounds(), "fonts": fonts}


# ------------------------------------------------------------------ scenes
# (id, name, kind) in the order the scene table registers them. Kinds: "mission", "tutorial",
# "menu" (480 × 320, camera at the origin) and "debug" (a menu-sized test scene).
SCENE_TABLE = [
    (128, "Story", "menu"), (129, "End00", "menu"), (130, "End05", "menu"), (131, "End10", "menu"),
    (132, "End20", "menu"), (133, "EndAll", "menu"), (8, "21", "mission"), (137, "Credits", "menu"),
    (138, "Button Test", "debug"), (139, "Music Tests", "debug"), (140, "Loading", "menu"),
    (141, "FPS01", "debug"), (142, "FPS02", "debug"), (143, "FPS03", "debug"), (144, "FPS05", "debug"),
    (145, "FPS04", "debug"), (147, "31", "mission"), (20, "speedtester", "debug"),
    (148, "PostTutorial", "menu"), (149, "SoundTest", "debug"), (150, "Tutorial", "tutorial"),
    (151, "PreTutorial", "menu"), (153, "SteamVote", "menu"), (154, "Vote", "menu"),
    (155, "z_ClearGame", "menu"), (156, "Reviews", "menu"), (157, "Switcher", "menu"),
    (158, "TestReturn", "debug"), (159, "CrashingLevel", "menu"), (39, "01", "mission"), (40, "02", "mission"),
    (41, "04", "mission"), (42, "06", "mission"), (43, "03", "mission"), (44, "05", "mission"),
    (46, "08", "mission"), (47, "09", "mission"), (48, "10", "mission"), (72, "speedtester 3", "debug"),
    (75, "PostScene", "menu"), (76, "MainMenu", "menu"), (77, "KeyboardScene", "menu"), (98, "23", "mission"),
    (99, "24", "mission"), (100, "25", "mission"), (101, "26", "mission"), (102, "22", "mission"),
    (103, "28", "mission"), (104, "19", "mission"), (105, "20", "mission"), (106, "11", "mission"),
    (107, "18", "mission"), (108, "13", "mission"), (109, "16", "mission"), (110, "15", "mission"),
    (111, "12", "mission"), (112, "17", "mission"), (113, "14", "mission"), (114, "30", "mission"),
    (115, "29", "mission"), (116, "27", "mission"), (120, "Unlock", "menu"), (121, "Ops", "menu"),
    (122, "Prefs", "menu"), (124, "PreOps", "menu"), (125, "07", "mission"), (126, "PreMain", "menu"),
    (127, "WaterTest", "debug"),
]

# Scene scripts in init order, by scene id. Later work fills these in, e.g.
# SCENE_SCRIPTS[76] = [script("SceneEvents_76"), script("Design_682_682_Loader"), ...].
SCENE_SCRIPTS = {}
# The scripts every mission carries after its own scene script (the mission template).
MISSION_SCRIPTS = []


def scene_base(sid, name, width=SCREEN_W, height=SCREEN_H, gravity=(0, 0), background="#000000"):
    return {"id": sid, "name": name, "size": [width, height], "gravity": list(gravity), "background": background,
            "tileSize": [TILE, TILE], "camera": [0, 0], "tileLayers": [], "regions": [], "actors": [],
            "scripts": []}


def place(scene, aid, type_id, x, y, layer="MIDDLE", values=None):
    a = {"id": aid, "type": type_id, "x": x, "y": y}
    if layer != "MIDDLE":
        a["layer"] = layer
    if values:
        a["values"] = values
    scene["actors"].append(a)


def region(scene, rid, name, x, y, w, h):
    scene["regions"].append({"id": rid, "name": name, "x": x, "y": y, "w": w, "h": h})


TERRAIN_LEGEND = {"#": {"solid": True, "color": "#777777"}, "=": {"solid": True, "color": "#8A6A40"},
                  "~": {"solid": False, "color": "#304050"}}


class Grid:
    """A tile grid drawn with boxes and lines, written out as rows of text."""

    def __init__(self, cols, rows):
        self.cells = [["."] * cols for _ in range(rows)]

    def fill(self, col, row, w, h, ch="#"):
        for r in range(row, min(row + h, len(self.cells))):
            for c in range(col, min(col + w, len(self.cells[0]))):
                self.cells[r][c] = ch

    def clear(self, col, row, w, h):
        self.fill(col, row, w, h, ".")

    def rows(self):
        return ["".join(r) for r in self.cells]


def terrain_layer(grid, name="0"):
    return {"name": name, "rows": grid.rows(), "legend": TERRAIN_LEGEND}


def level_base(sid, name, cols, rows):
    """A walled level with a floor two tiles thick."""
    s = scene_base(sid, name, cols * TILE, rows * TILE, gravity=MISSION_GRAVITY, background="#101820")
    g = Grid(cols, rows)
    g.fill(0, rows - 2, cols, 2)
    g.fill(0, 0, 1, rows)
    g.fill(cols - 1, 0, 1, rows)
    s["grid"] = g
    return s


# Placed-actor ids of the mission template; high so that they never meet the ids a scene's
# own scripts address.
CAGE_ID, HOSTAGE_ID, CHOOSER_ID, COUNTED_ENEMY_ID = 901, 902, 903, 904
GOAL_REGION, CHECKPOINT_2, CHECKPOINT_3 = 2, 3, 4


def mission(sid, name, cols=60, rows=20):
    """The mission template: floor and walls, two checkpoints, a goal with a caged hostage,
    one counted enemy."""
    s = level_base(sid, name, cols, rows)
    w, h = s["size"]
    ground = h - 2 * TILE
    region(s, CHECKPOINT_2, "Checkpoint 2", w // 3, ground - 64, 32, 64)
    region(s, CHECKPOINT_3, "Checkpoint 3", 2 * w // 3, ground - 64, 32, 64)
    region(s, GOAL_REGION, "Goal", w - 6 * TILE, ground - 64, 64, 64)
    place(s, CAGE_ID, 1052, w - 5 * TILE, ground - 32)
    place(s, HOSTAGE_ID, 1235, w - 5 * TILE + 5, ground - 30, layer="FRONT")
    place(s, CHOOSER_ID, 1085, w - 5 * TILE, ground - 40)
    place(s, COUNTED_ENEMY_ID, 533, w // 2, ground - 28)
    return s


def menu(sid, name):
    return scene_base(sid, name)


def ground_y(s):
    return s["size"][1] - 2 * TILE


def place_row(s, ids, type_id, x0, y, step=24):
    for i, aid in enumerate(ids):
        place(s, aid, type_id, x0 + i * step, y)


# --- per-scene content: each function adds to the scene made from its kind.

def rich_mission(s):
    """Mission "01": every kind of terrain and one of everything the hero meets, left to right."""
    g = s["grid"]
    g.fill(10, 10, 7, 1)            # a ceiling piece
    g.fill(18, 14, 5, 1, "=")       # platforms
    g.fill(40, 12, 6, 1, "=")
    g.clear(24, 18, 4, 2)           # a pit
    g.fill(49, 14, 1, 4)            # a wall
    gy = ground_y(s)
    air = 4 * TILE
    # (placed id, type, column, top edge)
    placed = [
        (1, 1032, 4, gy - 64),      # ladder
        (2, 1034, 6, gy - 10),      # health kit
        (3, 1030, 8, gy - 10),      # grenade box
        (4, 1028, 10, gy - 10),     # ammo box
        (5, 514, 13, gy - 28),      # patrol walkers
        (6, 516, 16, gy - 28),
        (7, 1008, 20, air),         # drone
        (8, 1040, 22, gy - 20),     # saw
        (9, 537, 28, gy - 30),      # zombie
        (10, 757, 32, gy - 60),     # enemy projectile
        (11, 1048, 33, gy - 8),     # hazard
        (12, 634, 35, gy - 32),     # water
        (13, 1018, 36, air),        # follower
        (14, 725, 39, gy - 48),     # boss
        (15, 1076, 41, 6 * TILE),   # elevator and its crushing part
        (16, 1058, 41, 6 * TILE + 12),
        (17, 961, 42, gy - 16),     # animal
        (18, 1050, 44, gy - 32),    # flare remover
        (19, 1003, 46, gy - 14),    # spider
        (20, 1110, 47, air),        # enemy spawner
        (21, 1092, 48, gy - 16),    # pod
        (22, 1213, 50, gy - 48),    # beast
    ]
    for aid, tid, col, y in placed:
        place(s, aid, tid, col * TILE, y, layer="FRONT" if tid == 634 else "MIDDLE")


def tutorial(s):
    g = s["grid"]
    gy = ground_y(s)
    place(s, 1, 634, 30 * TILE, gy - 32, layer="FRONT")
    place(s, 2, 1032, 45 * TILE, gy - 64)
    place(s, 3, 1054, 60 * TILE, gy - 48)
    place(s, 4, 1030, 38 * TILE, gy - 10)
    place(s, 5, 1028, 20 * TILE, gy - 10)
    place(s, 6, 1054, 80 * TILE, gy - 48)
    place(s, 7, 1052, 84 * TILE, gy - 32)
    place(s, 8, 1235, 84 * TILE + 5, gy - 30, layer="FRONT")
    place(s, 9, 537, 110 * TILE, gy - 30)
    place(s, 10, 514, 125 * TILE, gy - 28)
    place(s, 11, 516, 135 * TILE, gy - 28)
    place(s, 12, 1112, 100 * TILE, gy - 32)     # the weapon-8 pickup stand
    for i, col in enumerate((10, 18, 26, 42, 58, 78, 105, 130)):
        region(s, 10 + i, f"Trigger {i + 1}", col * TILE, gy - 96, 32, 96)
    region(s, 20, "HM249", 98 * TILE, gy - 64, 64, 64)
    g.fill(44, 12, 4, 1)


def keyboard_scene(s):
    place(s, 29, 1103, 120, 10)
    for k in range(38):
        region(s, k, f"Key {k}", 10 + (k % 11) * 42, 60 + (k // 11) * 40, 40, 35)


def centred(s, aid, type_id, w, h):
    place(s, aid, type_id, (SCREEN_W - w) // 2, (SCREEN_H - h) // 2)


def end_scene(s):
    centred(s, 1, 1103, 240, 120)
    place(s, 2, 1131, 120, 190)


def buttons(ids, type_id=1097):
    return lambda s: place_row(s, ids, type_id, 40, 260, step=100)


def flare_gate(s):
    place(s, 910, 725, 20 * TILE, ground_y(s) - 48)
    place(s, 911, 725, 40 * TILE, ground_y(s) - 48)
    region(s, 6, "Flare Gate", 480, 4200, 96, 96)


def boss_scene(extra_ids=()):
    def add(s):
        place(s, 910, 725, 40 * TILE, ground_y(s) - 48)
        place_row(s, extra_ids, 1056, 10 * TILE, ground_y(s) - 16)
    return add


def props(*ids):
    return lambda s: place_row(s, ids, 1056, 6 * TILE, ground_y(s) - 16)


def enemies(ids, types):
    def add(s):
        for i, aid in enumerate(ids):
            place(s, aid, types[i % len(types)], (12 + 3 * i) * TILE, ground_y(s) - 28)
    return add


def both(*adders):
    def add(s):
        for a in adders:
            a(s)
    return add


def scene_30(s):
    pairs = [(346, 343), (356, 353), (391, 131), (386, 135), (380, 136), (379, 137), (365, 138)]
    for i, (a, b) in enumerate(pairs):
        place(s, a, 1056, (6 + 6 * i) * TILE, ground_y(s) - 16)
        place(s, b, 1054, (8 + 6 * i) * TILE, ground_y(s) - 48)
    place(s, 474, 1056, 50 * TILE, ground_y(s) - 16)
    region(s, 6, "Exit", 55 * TILE, ground_y(s) - 64, 48, 64)


def scene_31(s):
    place(s, 50, 1056, 10 * TILE, ground_y(s) - 16)
    place(s, 73, 1213, 60 * TILE, ground_y(s) - 48)
    region(s, 0, "Flare Pickup", 1350, 65, 32, 32)
    region(s, 1, "Flare Zone", 1200, 0, 400, 160)


def elevator_scene(s):
    place(s, 907, 1076, 30 * TILE, 8 * TILE)
    place(s, 908, 1058, 30 * TILE, 8 * TILE + 12)


# The stand-in title screen, until the real title menu lands: menu buttons (type 1101 with
# the menu-button behaviour) that save and lead to mission "01" and to the tutorial, and the
# scene's name drawn top left. Remove this block, the 1101 behaviour and its two extra
# looks when the title menu takes over scene 76.
TITLE_BUTTONS = [(2, "mission", "MISSION 01", 39), (3, "tutorial", "TUTORIAL", 150)]  # id, look, label, scene
TYPE_SCRIPTS.setdefault(1101, []).append(script("Design_413_413_MenuButton", "Menu Button"))
SCENE_SCRIPTS[76] = [script("Design_682_682_ShowSceneName", "Show Scene Name")]
# The developers' return test: two seconds after it starts, the scene leaves for "PreMain".
SCENE_SCRIPTS[158] = [script("Design_279_279_ReturntoMainSceneAfterTime", "Return to Main Scene After Time")]


def menu_button_2():
    t = menu_type(1101, "Menu Button 2", ["1", "4", "5", "7", "8", "9", "10", "14", "15"], (66, 24), labels=True)
    for _, look, label, _ in TITLE_BUTTONS:
        t["animations"].append(anim(look, (66, 24), COLORS["menu"], label=label))
        t["animations"].append(anim(look + " down", (66, 24), COLORS["touch"], label=label))
    return t


def title_screen(s):
    centred(s, 1, 1103, 240, 120)
    for i, (aid, look, _, scene) in enumerate(TITLE_BUTTONS):
        place(s, aid, 1101, 164 + 86 * i, 250, values={"Menu Button": {
            "Normal Animation": look, "Pressed Animation": look + " down", "Scene Switcher": scene}})


# Mission "01" (60 × 20 tiles): the spawner makes the hero of the chosen look and weapon at
# the last checkpoint reached, standing on the floor; checkpoints 2 and 3 are the template's.
_W01, _FLOOR01 = 60 * TILE, 18 * TILE
SCENE_SCRIPTS[39] = [script("Design_682_682_HEROSpawner", "HERO Spawner", values={
    "Checkpoint 1 X": 2 * TILE, "Checkpoint 1 Y": _FLOOR01 - 30, "Checkpoint 2 X": _W01 // 3,
    "Checkpoint 2 Y": _FLOOR01 - 30, "Checkpoint 3 X": 2 * _W01 // 3, "Checkpoint 3 Y": _FLOOR01 - 30,
    "Checkpoint 2": CHECKPOINT_2, "Checkpoint 3": CHECKPOINT_3})]

# Scene id → (size override for missions, content function).
MISSION_SIZES = {147: (110, 20), 108: (60, 272), 150: (150, 20)}
SCENE_CONTENT = {
    39: rich_mission,
    41: props(189),
    42: enemies([226], [533]),
    46: lambda s: place_row(s, [905, 906], 1092, 20 * TILE, ground_y(s) - 16, step=48),
    48: boss_scene(), 105: boss_scene(), 107: boss_scene(), 115: boss_scene(),
    110: boss_scene([306]), 113: boss_scene([330]),
    98: props(127, 79),
    100: both(enemies([201, 202, 203, 204], [533, 539]), props(112, 123)),
    103: both(enemies([196, 197, 198], [539]), props(10, 72, 74)),
    104: elevator_scene,
    108: flare_gate,
    109: props(480, 136),
    112: both(props(194, 32, 33), enemies([195, 196, 197, 198, 201, 202, 203, 204], [533, 539])),
    114: scene_30,
    116: props(510, 512, 513, 518, 519, 142, 143, 144, 287, 291),
    147: scene_31,
    150: tutorial,
    75: lambda s: centred(s, 1, 1097, 80, 24),
    76: title_screen,
    77: keyboard_scene,
    120: lambda s: centred(s, 1, 1238, 32, 32),
    129: end_scene, 130: end_scene, 131: end_scene, 132: end_scene, 133: end_scene,
    139: buttons([1, 2, 3]),
    148: lambda s: centred(s, 1, 1097, 80, 24),
    149: lambda s: place_row(s, [1, 2, 3, 4, 5], 1097, 20, 260, step=90),
    153: buttons([1, 2, 3]),
    156: buttons([1, 2]),
    159: lambda s: centred(s, 3, 1097, 80, 24),
}


def make_scene(sid, name, kind):
    if kind in ("mission", "tutorial"):
        cols, rows = MISSION_SIZES.get(sid, (60, 20))
        s = mission(sid, name, cols, rows) if kind == "mission" else level_base(sid, name, cols, rows)
    else:
        s = menu(sid, name)
    if sid in SCENE_CONTENT:
        SCENE_CONTENT[sid](s)
    grid = s.pop("grid", None)
    if grid:
        s["tileLayers"].append(terrain_layer(grid))
    if sid == 128:
        s["tileLayers"].append({"name": "3", "rows": []})
    s["scripts"] = list(SCENE_SCRIPTS.get(sid, []))
    if kind == "mission" and s["scripts"]:
        s["scripts"][1:1] = MISSION_SCRIPTS
    return s


# ------------------------------------------------------------------ output

def dumps(value, indent=0, width=110):
    """JSON with short values on one line and long lists and objects one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(out_dir, name, value):
    with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="the data folder to write")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write(args.out, "game.json", game_json())
    write(args.out, "resources.json", resources_json())
    ids = [sid for sid, _, _ in SCENE_TABLE]
    names = [name for _, name, _ in SCENE_TABLE]
    assert len(ids) == 68 and len(set(ids)) == 68 and len(set(names)) == 68, "the scene table must hold 68 scenes"
    for sid, name, kind in SCENE_TABLE:
        write(args.out, f"scene-{sid}.json", make_scene(sid, name, kind))


if __name__ == "__main__":
    main()
