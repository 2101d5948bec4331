"""resources.json: the shared table of actor types (looks, bodies, shapes), the sounds and
the fonts. Areas add scripts and looks to these types, or types of their own, in their modules."""

from .game import (G_BLAST, G_CRUSHER, G_DEBRIS, G_ENEMY, G_ENEMY_2, G_ENEMY_SHOT, G_GRENADE, G_HAZARD,
                   G_HERO, G_HERO_SHOT, G_HUD, G_KIT, G_LADDER, G_MENU, G_PICKUP, G_REMOVER, G_SAW, G_SCENERY, G_TERRAIN,
                   G_THROWN,
                   G_WATER)
from .kit import COLORS, SCREEN_H, SCREEN_W, anim, body, box


def actor_type(tid, name, anims, group=0, body_def=None, shapes=None, default=None):
    t = {"id": tid, "name": name, "group": group, "animations": anims}
    if default:
        t["defaultAnimation"] = default
    if body_def:
        t["body"] = body_def
    if shapes:
        t["shapes"] = shapes
    return t


def simple(tid, name, names, size, color, **kw):
    return actor_type(tid, name, [anim(n, size, color) for n in names], **kw)


def menu_type(tid, name, names, size, color=COLORS["menu"], sizes=None):
    """Looks of one size, or of their own where `sizes` names them. The looks are pictures
    (tools/make_art.py): their screens draw the words over them."""
    sizes = sizes or {}
    return actor_type(tid, name, [anim(n, sizes.get(n, size), color, frames=1) for n in names], group=G_MENU)


def sensor_type(tid, name, size, color, group, kind="static", names=("default",)):
    return simple(tid, name, names, size, color, group=group, body_def=body(kind),
                  shapes=[box(size[0], size[1], sensor=True)])


HERO_MOVES = ["Idle", "Walk", "Run", "Slip", "Full Run", "Duck", "Fire", "Reload", "Jump", "Fall", "Pound", "Death"]
HERO_AVATAR_1 = [1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193]  # weapons 1-8
HERO_AVATAR_2 = [1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211]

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


# The low kinds that walk or rest on the floor (the animal, the pod, the brood, the spider) stand
# this tall, so that a shot fired standing hits them: a standing hero's bullet flies 18 to 20 px
# above the floor (the machine gun's 14 to 16), a ducking one's 3 px.
LOW_KIND_HEIGHT = 24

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
                     c["zombie"], group=G_SCENERY)]
    types += [walker(725, "Boss", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY),
              walker(963, "Bursting Boss", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY),
              walker(967, "Bursting Boss 2", BOSS_ANIMS, (40, 48), c["boss"], G_ENEMY_2),
              walker(961, "Animal", ["left", "right", "Death_L", "Death_R"], (24, LOW_KIND_HEIGHT), c["animal"],
                     G_ENEMY_2),
              walker(1092, "Pod", ["default"], (16, LOW_KIND_HEIGHT), c["enemy"], G_ENEMY),
              walker(1094, "Uncounted Enemy", ["default"], (16, LOW_KIND_HEIGHT), c["enemy"], G_ENEMY),
              walker(1003, "Spider", ["Left", "Right", "Jump_L", "Jump_R", "Attack"], (24, LOW_KIND_HEIGHT), c["enemy"],
                     G_ENEMY_2),
              walker(1008, "Drone", ["Left", "Right"], (20, 14), c["flyer"], G_ENEMY, ignoreGravity=True),
              walker(1018, "Follower", ["Left", "Right"], (16, 16), c["flyer"], G_ENEMY, ignoreGravity=True)]
    # The beast: a shield that shrugs off bullets and a weak spot on its head.
    types += [simple(1213, "Beast", ["LR", "LL", "Scream"], (64, 48), c["beast"], group=G_ENEMY,
                     body_def=body("dynamic", fixedRotation=True),
                     shapes=[box(64, 36, y=12, group=G_ENEMY), box(24, 12, x=20, y=0, group=G_ENEMY_2)])]
    # Projectiles, throwables, effects.
    shot_anims = ["right", "left", "right1", "left1", "right2", "left2", "right3", "left3"]
    # Two pixels high: a ducking hero's shots leave the gun three pixels above the floor and
    # skim it, low enough for the pods, instead of touching it and dying on it.
    types += [mover(435, "Hero Bullet", shot_anims, (6, 2), c["shot"], G_HERO_SHOT, bullet=True, ignoreGravity=True),
              mover(757, "Enemy Projectile", ["default"], (6, 6), c["enemy_shot"], G_ENEMY_SHOT, ignoreGravity=True),
              mover(723, "Enemy Projectile 2", ["default"], (6, 6), c["enemy_shot"], G_ENEMY_SHOT, ignoreGravity=True),
              mover(1067, "Grenade", ["default"], (6, 6), c["pickup"], G_GRENADE),
              # Free of gravity: a flare that a mission lights at rest stays where it was put, and a
              # thrown one flies level until it goes.
              mover(1001, "Flare", ["default"], (4, 8), c["shot"], G_THROWN, ignoreGravity=True),
              # Tall enough to reach a grenade lying on the floor from where its blast rises. A body
              # that moves itself (held still without gravity), so that it meets fixed barriers too.
              simple(979, "Explosion", ["default"], (100, 160), c["blast"], group=G_BLAST,
                     body_def=body("dynamic", ignoreGravity=True), shapes=[box(100, 160, sensor=True)]),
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
              # Drops hang where the enemy fell, within the hero's reach.
              sensor_type(555, "Death Drop", (10, 10), c["pickup"], G_PICKUP, kind="kinematic"),
              sensor_type(527, "Death Drop 2", (10, 10), c["pickup"], G_PICKUP, kind="kinematic"),
              sensor_type(1090, "Ammo Drop", (10, 10), c["pickup"], G_PICKUP, kind="kinematic"),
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
              simple(1056, "Prop", ["1", "2"], (16, 16), c["scenery"], group=G_SCENERY),
              # A marker post with the two collision flags its type's script holds for the data.
              simple(510, "Marker Post", ["default"], (8, 24), c["scenery"], group=G_SCENERY),
              simple(1085, "Hostage Chooser", ["default"], (8, 8), c["hostage"], group=G_SCENERY),
              simple(1110, "Enemy Spawner", ["default"], (16, 16), c["enemy"], group=G_SCENERY),
              simple(1235, "Hostage", ["F1", "F2", "M1", "M2"], (14, 28), c["hostage"], group=G_SCENERY),
              simple(990, "Water Test", ["default"], (16, 16), c["water"])]
    # HUD, touch controls and menus: no bodies.
    types += [actor_type(1242, "HUD", [anim("blackHUD", (100, 24), c["hud"]), anim("base", (SCREEN_W, 32), c["hud"]),
                                       anim("flare", (8, 8), c["shot"])], group=G_HUD),
              menu_type(1231, "Touch Buttons", ["base", "fire", "reload", "jump", "grenade", "prefs", "recon", "left",
                                                "right", "joystick_l", "joystick_s"], (40, 40), c["touch"]),
              # The preferences' tabs stand 120 apart with their labels 60 from their left edges.
              menu_type(1097, "Menu Button", ["1", "3", "on", "off", "blank"], (80, 24),
                        sizes={n: (120, 24) for n in ("on", "off", "blank")}),
              # "1", the controls page's buttons, holds an action's name and its key side by side, "4"
              # the longest labels of the title and the prompts; the skip button "5" has its label
              # under its mark.
              menu_type(1101, "Menu Button 2", ["1", "4", "5", "7", "8", "9", "10", "14", "15"], (66, 24),
                        sizes={"1": (76, 24), "4": (76, 24), "5": (66, 36)}),
              # Panels sized to frame their screens' texts: "1" a prompt's question and its two answers,
              # "6" the hub's and the preferences' page above their tab bars, "7" the statistics.
              menu_type(1103, "Background", ["1", "4", "5", "6", "7"], (240, 120), c["picture"],
                        sizes={"1": (240, 200), "6": (440, 240), "7": (260, 196)}),
              menu_type(1287, "Blue Backdrop", ["default"], (SCREEN_W, SCREEN_H), "#102060"),
              menu_type(1099, "Prefs Tab Icon", ["1", "2", "3", "4"], (32, 32)),
              menu_type(1106, "Hub Tab", ["1", "2", "blank"], (80, 24)),
              menu_type(1108, "Hub Tab Icon", ["1", "2", "3", "4", "5", "6"], (16, 16)),
              menu_type(1112, "Weapon Picture", [str(i) for i in range(1, 9)] + [f"{i}L" for i in range(2, 9)],
                        (64, 32), c["picture"]),
              menu_type(1114, "Social Button", [str(i) for i in range(1, 7)], (24, 24)),
              menu_type(1215, "Store Item", ["Buy", "Blank", "Installed"], (60, 30)),
              menu_type(1233, "Controls Toggle", ["Toggle1", "Toggle2"], (60, 20)),
              menu_type(1238, "Reward Icon", [str(i) for i in range(1, 8)] + ["Ammo", "Grenades"], (32, 32)),
              # Short enough that, standing at the top of the hub's continue tab, it ends above CONFIRM.
              menu_type(1277, "Side Panel", ["1"], (40, 118), c["picture"]),
              menu_type(1280, "Settings Heading", ["1", "2", "3"], (120, 20)),
              menu_type(1284, "Upgrade Icon", ["HitOn", "HitOff", "VestOn", "VestOff"], (24, 24)),
              menu_type(1289, "Level List Header", ["1", "2", "3"], (200, 20)),
              menu_type(838, "Avatar Picture", ["default", "1", "2"], (48, 64), c["picture"]),
              menu_type(955, "Level Button", ["default", "00"] + [f"{i:02d}" for i in range(1, 31)]
                        + ["main", "story", "prefs"], (60, 20)),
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
    871: (SANS, 10, "#FFFFFF"), 1084: (MONO, 8, "#FFFFFF"), 1089: (MONO, 10, "#FFFFFF"),
    1096: (SANS, 9, "#FFFFFF"), 1105: (SANS, 11, "#FFE040"), 1172: (SANS, 14, "#FFFFFF"),
    1217: (MONO, 12, "#FFFFFF"), 1218: (SANS, 10, "#A0C0FF"), 1269: (SANS, 8, "#FFE040"),
    1270: (SANS, 12, "#FF8080"), 1279: (MONO, 9, "#FFFFFF"), 1286: (SANS, 13, "#FFFFFF"),
}


def resources_json(types):
    fonts = [{"id": i, "face": f, "pointSize": p, "color": col} for i, (f, p, col) in sorted(FONTS.items())]
    return {"types": types, "sounds": sounds(), "fonts": fonts}
