"""How far and how high the hero gets: his walk, run and jump played step by step from the
figures his movement behaviours really use (their declared defaults in scripts/hero, with the
values the hero area gives them), under the missions' gravity.

A step is 10 ms. Each step the behaviours run first (walking pushes, the brake runs twice,
the jump sets the rise), then the world integrates the push and gravity into the velocity
and the velocity into the position. Physics units are 10 px; the hero's body has a mass of 1,
so a push of N is an acceleration of N units/s²."""

import itertools
import os
import re
from dataclasses import dataclass

from .kit import MISSION_GRAVITY

STEP_S = 0.01
PX_PER_UNIT = 10
HERO_SIZE = (16, 30)

HERO_SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "hero")
_ATTR = re.compile(r'DX_ATTR\(\s*double\s*,\s*\w+\s*,\s*"(?P<name>[^"]+)"\s*,\s*(?P<value>[-0-9.]+)\s*\)')

# behaviour name in the hero's list -> the header declaring its figures
BEHAVIOURS = {"Walking": "Design_504_504_Walking.h", "Running": "Design_497_497_Running.h",
              "Slowdown": "Design_499_499_Slowdown.h", "Jumping": "Design_498_498_Jumping.h"}

# The jump takes hold 75 ms after the take-off (the running script's timer), then keeps the
# full rise for "Max Jump Time" more while the key is held.
JUMP_ARMING_MS = 75


def declared_defaults(header):
    with open(os.path.join(HERO_SCRIPTS, header), encoding="utf-8") as f:
        return {m["name"]: float(m["value"]) for m in _ATTR.finditer(f.read())}


def behaviour_values(movement):
    """{behaviour: {figure: number}}: the declared defaults, overridden by the values the
    content gives each behaviour in `movement` (the hero's script list)."""
    given = {e.get("name", e["class"]): e.get("values", {}) for e in movement}
    figures = {}
    for name, header in BEHAVIOURS.items():
        values = declared_defaults(header)
        values.update({k: float(v) for k, v in given.get(name, {}).items()
                       if isinstance(v, (int, float)) and not isinstance(v, bool)})
        figures[name] = values
    return figures


@dataclass
class Figures:
    walk_accel: float
    walk_max: float
    run_accel: float
    run_mid: float
    run_max: float
    moving_air_brake: float
    moving_ground_brake: float
    jump_force: float
    max_jump_time: float
    jump_cut: float
    gravity: float


def hero_figures(movement=None):
    if movement is None:
        from .areas.hero import MOVEMENT
        movement = MOVEMENT
    v = behaviour_values(movement)
    w, r, s, j = v["Walking"], v["Running"], v["Slowdown"], v["Jumping"]
    return Figures(walk_accel=w["Acceleration"], walk_max=w["Max Walking Speed"], run_accel=r["Acceleration"],
                   run_mid=r["Mid Run Speed"], run_max=r["Max Run Speed"],
                   moving_air_brake=s["Moving Air Slowdown"], moving_ground_brake=s["Moving Ground Slowdown"],
                   jump_force=j["Jump Force"], max_jump_time=j["Max Jump Time"],
                   jump_cut=j["Jumping Slowdown"], gravity=MISSION_GRAVITY[1])


def walk_velocities(f, accel=None, top=None):
    """The speed (units/s) of a hero walking off from a standstill on the floor with the
    direction held, step after step, without end."""
    accel = f.walk_accel if accel is None else accel
    top = f.walk_max if top is None else top
    vx = 0.0
    while True:
        push = accel if vx < top else 0.0
        for _ in range(2):
            if abs(vx) > top:
                vx *= f.moving_ground_brake
        vx += push * STEP_S
        yield vx


def walk_speed(f, accel=None, top=None, steps=300):
    """The steady speed (units/s) of a hero walking on the floor with the direction held."""
    speeds = list(itertools.islice(walk_velocities(f, accel, top), steps))
    # the push and the brake take turns about the top speed: the mean of the last second
    return sum(speeds[-100:]) / 100


class Move:
    """The hero in the air after leaving the ground at speed vx0 (units/s) with the direction
    held: a jump held down for hold_ms, or with hold_ms None a walk off an edge. velocities()
    gives his displacement (px) step by step; stop_x and stop_y are the world stopping him
    against a wall or a ceiling."""

    def __init__(self, f, hold_ms, vx0, accel=None, top=None, steps=400):
        self.f, self.hold_ms, self.steps = f, hold_ms, steps
        self.accel = f.walk_accel if accel is None else accel
        self.top = f.walk_max if top is None else top
        self.vx, self.vy = vx0, (0.0 if hold_ms is None else -f.jump_force)

    def stop_x(self):
        self.vx = 0.0

    def stop_y(self):
        self.vy = 0.0

    def velocities(self):
        f = self.f
        arming = -(-JUMP_ARMING_MS // 10)
        window = f.max_jump_time * 1000 / (STEP_S * 1000)
        jumping = self.hold_ms is not None
        released, elapsed = not jumping, 0
        for n in range(1, self.steps):
            push = self.accel if self.vx < self.top else 0.0
            # the take-off step keeps its height; later steps run the behaviours first
            if n > 1:
                held = jumping and n * 10 <= self.hold_ms
                rising = self.vy < 0
                if not held and not released:
                    released = True
                    if n > arming and rising:
                        self.vy *= f.jump_cut
                if jumping and n > arming:
                    elapsed += 1
                    if elapsed <= window and held and rising:
                        self.vy = -f.jump_force
                self.vx *= f.moving_air_brake ** 2
            self.vx += push * STEP_S
            self.vy += f.gravity * STEP_S
            yield self.vx * STEP_S * PX_PER_UNIT, self.vy * STEP_S * PX_PER_UNIT


def jump_path(f, hold_ms, vx0, steps=400):
    """The hero's offsets (dx, dy) in px, step by step, through a jump in open air; dy is
    negative upwards. Ends when he is back at the take-off height, falling."""
    x = y = 0.0
    path = []
    for dx, dy in Move(f, hold_ms, vx0, steps=steps).velocities():
        x, y = x + dx, y + dy
        path.append((x, y))
        if y >= 0 and dy > 0:
            break
    return path


@dataclass
class Reach:
    walk_px_s: float      # steady walking speed
    run_px_s: float       # steady running speed (the run key held)
    tap_height: float     # the highest rise of a jump tapped for TAP_MS
    full_height: float    # ... and of one held down
    tap_distance: float   # how far a walking tapped jump lands at its take-off height
    full_distance: float  # ... a walking jump held down


# A person's quick press of the jump key, and their reaction slop either way.
TAP_MS = 100
HELD_MS = 2000
REACTION_MS = 150


def reach(f=None):
    f = f or hero_figures()
    walk = walk_speed(f)
    run = walk_speed(f, f.run_accel, f.run_max, steps=600)
    tap = jump_path(f, TAP_MS, walk)
    full = jump_path(f, HELD_MS, walk)
    return Reach(walk_px_s=walk * PX_PER_UNIT, run_px_s=run * PX_PER_UNIT,
                 tap_height=-min(y for _, y in tap), full_height=-min(y for _, y in full),
                 tap_distance=tap[-1][0], full_distance=full[-1][0])


if __name__ == "__main__":
    print(reach())
