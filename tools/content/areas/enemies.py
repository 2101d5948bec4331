"""The enemies: the health, drop, burst and off-screen behaviours every enemy type carries,
the shots' impact and life, the pickups, the spawner and its brood's fixed life, the effects'
fixed lives, and two more enemies of the developers' catalogue level."""

from ..campaign import FIGHTERS
from ..kit import TILE, Area, ground_y, place, script
from .enemy_ai import ai_scripts

# Health by type: (initial health, damage one bullet deals). Unlisted enemies keep the
# behaviour's own 2 and 1.
HEALTH = {725: (20, 1), 963: (10, 1), 967: (10, 1), 1092: (6, 1), 1213: (50, 1), 1094: (2, 1)}

# Types whose own event script bursts them, or who leave a corpse; the rest burst by behaviour.
OWN_DEATH = {533, 539, 725, 963, 967, 1092, 1094, 537, 1070, 1072}
NO_DROP = {1094, 1213}


def health(tid):
    values = {}
    if tid in HEALTH:
        values = {"Initial Health": HEALTH[tid][0], "Damage Given": HEALTH[tid][1]}
    return script("Design_800_800_HealthManagerEnemy", "HealthManager_Enemy", values=values)


def enemy_scripts(tid):
    """Health first; the off-screen switch last, so that every behaviour it puts to sleep has
    started."""
    scripts = [health(tid)]
    if tid == 1213:
        scripts.append(script("Design_858_858_HealthManagerBeast", "HealthManager_Beast",
                              values={"Initial Health": HEALTH[1213][0]}))
    if tid not in NO_DROP:
        scripts.append(script("Design_700_700_DeathSpawner", "DeathSpawner"))
    if tid not in OWN_DEATH:
        scripts.append(script("Design_682_682_ExplodeOnDepletedHealth", "Explode On Depleted Health",
                              values={"Particle": 999, "Number of Particles": 16 if tid == 1213 else 8}))
    scripts += ai_scripts(tid)
    scripts.append(script("Design_855_855_Awareness", "Awareness"))
    return scripts


def fixed_life(seconds, fade):
    return script("Design_635_635_DieAfterTime", "Die After Time",
                  values={"Time Before Death": seconds, "Fade Out?": True, "Fade Duration": fade})


# Seconds an uncounted enemy of a spawner lives.
BROOD_LIFE = 12.0

AMMO = script("Design_682_682_AmmoPickup", "Ammo Pickup")


def catalogue(s):
    """Two more counted enemies in the hero's way from the start, and an ammunition drop
    between them; the water and the other enemies stand further on."""
    gy = ground_y(s)
    place(s, 30, 533, 11 * TILE + 4, gy - 28)
    place(s, 31, 539, 18 * TILE + 2, gy - 28)
    place(s, 32, 1090, 15 * TILE, gy - 14)


def content():
    # Every enemy the campaign's table names, the ones the game counts and the uncounted brood.
    type_scripts = {tid: enemy_scripts(tid) for tid in FIGHTERS}
    type_scripts[435] = [script("Design_682_682_BulletSparks", "Bullet Sparks"),
                         script("Design_682_682_BulletDeath", "Bullet Death")]
    # The ammunition box and two of the drops give a magazine; the third drop a grenade.
    for pickup in (1028, 1090, 555):
        type_scripts[pickup] = [AMMO]
    type_scripts[527] = [script("Design_694_694_GrenadePickup", "Grenade Pickup")]
    # The enemy spawner puts out an uncounted enemy every five seconds. It drops where the
    # hero comes by, into the fight; one he leaves behind goes after a while, so a spawner
    # left alone keeps two or three about, never a crowd.
    type_scripts[1110] = [script("Design_682_682_EnemySpawn", "Enemy Spawn",
                                 values={"Spawn Actor": 1094, "Spawn Timer": 5.0, "Y Offset": 8})]
    type_scripts[1094].insert(-1, script("Design_635_635_DieAfterTime", "Die After Time",
                                         values={"Time Before Death": BROOD_LIFE}))
    # Sparks, blood and droplets fade and go; nothing else removes them.
    for effect in (999, 1082, 1006):
        type_scripts[effect] = [fixed_life(1.0, 1.0)]
    # Every mission scene names the enemy remover among its behaviours; it has nothing to do.
    return Area("enemies", type_scripts=type_scripts, scenes={20: catalogue},
                mission_scripts=[script("Design_687_687_EnemyRemover", "Enemy Remover")])
