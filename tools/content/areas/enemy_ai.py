"""The enemies' ways of moving and attacking: which enemy type walks, follows, hovers,
slithers, lurches, hops, paces or fires, with the values that suit the stand-in levels; the
laser turret; and the zombie and the boss's stand in the developers' catalogue level.

The enemy types' lists (enemies.py) take their AI from ai_scripts() before the off-screen
switch, so that every behaviour it puts to sleep has started; the types this module owns
carry theirs here."""

from ..game import G_ENEMY
from ..kit import COLORS, TILE, Area, anim, body, box, ground_y, place, script
from ..resources import actor_type

ENEMY_SHOT, ENEMY_SHOT_2, TURRET = 757, 723, 845


def walker(speed, two_walks=False):
    values = {"WalkSpeed": speed}
    if two_walks:
        values["TwoWalks?"] = True
    return script("Design_682_682_EnemyAI", "Enemy AI", values=values)


def zombie(speed):
    return script("Design_682_682_ZombieAI", "Zombie AI", values={"WalkingSpeed": speed})


def gun(projectile, speed, offset_x=0, offset_y=0, hero_range=200):
    return script("Design_841_841_EnemyFireProjectile", "Enemy Fire Projectile", values={
        "Projectile": projectile, "Firing Speed": speed, "Offset X": offset_x, "Offset Y": offset_y,
        "Hero Range": hero_range, "Minimum Fire Time": 0.5, "Maximum Fire Time": 3.0})


LASER_RANGE = script("Design_700_700_LaserRange", "Laser Range", values={"Hero Range": 400})
BOSS_SENSOR = script("Design_732_732_BossSensor", "Boss Sensor", values={"Sensor Range": 300})


def boss(speed=3):
    return script("Design_682_682_BossAI", "Boss_AI", values={"Walk Speed": speed})


# px between a flyer and the hero within which it follows him.
FLYER_RANGE = 180

# Speeds are in physics units a second (10 px each). The walkers shuffle at 15-20 px/s: those
# of the first mission start a few steps from the hero and reach him only after some seconds.
AI = {
    514: [walker(1.5)],
    516: [walker(2, two_walks=True)],
    537: [zombie(2)], 1070: [zombie(5)], 1072: [zombie(4)],
    961: [script("Design_682_682_AnimalAI", "Animal_AI", values={"SlitherSpeed": 8})],
    # The spider lurks where it is put, hopping on the spot, and leaps at a hero who comes near:
    # a spider that walked would hop over the lips of the pits sooner or later and fall.
    1003: [walker(0), script("Design_682_682_SpiderJump", "Spider Jump")],
    # The flyers take after the hero only once he is within FLYER_RANGE, so that one placed
    # away from a checkpoint leaves a hero brought back there alone.
    1008: [script("Design_687_687_DroneAI", "Drone_AI", values={"Follow Speed": 4, "Stops": True, "Inner Range": 100,
                                                                "Outer Range": FLYER_RANGE})],
    1018: [script("Design_725_725_FollowTarget", "FollowTarget", values={"Follow Speed": 3,
                                                                         "Outer Range": FLYER_RANGE})],
    1213: [script("Design_759_759_BeastAI", "Beast_AI", values={"Walk Speed": 6})],
    # The boss stands its ground, turns to the hero and shoots from its chest, a little ahead of
    # its centre: one that paced would come up to a checkpoint and fire at a hero brought back.
    725: [boss(0), BOSS_SENSOR, gun(ENEMY_SHOT, 20, offset_x=-16, offset_y=8), LASER_RANGE],
    963: [boss(), BOSS_SENSOR], 967: [boss(4), BOSS_SENSOR],
}


def ai_scripts(tid):
    """The type's ways of moving and attacking, for its list in enemies.py."""
    return list(AI.get(tid, []))


def turret():
    """A gun on the wall: it turns towards the hero and fires while he is near. Bullets spark
    on it; nothing hurts it."""
    return actor_type(TURRET, "Laser Turret", [anim("default", (20, 12), COLORS["enemy"])], group=G_ENEMY,
                      body_def=body("static"), shapes=[box(20, 12)])


TURRET_SCRIPTS = [script("Design_682_682_AimAtHero", "Aim At Hero"), LASER_RANGE,
                  gun(ENEMY_SHOT_2, 15, hero_range=250)]
# Shots point the way they fly.
FACE_MOTION = script("Design_682_682_FaceDirectionofMotion", "Face Direction of Motion", values={"Facing": 0})


def catalogue(s):
    """A zombie on the hero's side of the pit, among the walkers (the one beyond the pit
    stumbles into it as soon as it sees him); it shuffles, so it reaches the hero only if he
    lingers. The boss, like every gunned boss, stands its ground between the water and the
    elevator: it turns to the hero and fires, but does not pace into the water."""
    place(s, 60, 537, 14 * TILE, ground_y(s) - 30)


def content():
    type_scripts = {TURRET: TURRET_SCRIPTS, ENEMY_SHOT: [FACE_MOTION], ENEMY_SHOT_2: [FACE_MOTION]}
    return Area("enemy_ai", types=[turret()], type_scripts=type_scripts,
                scenes={20: catalogue})
