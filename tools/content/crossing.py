"""Can a player cross a mission? Every level the generator writes is walked as the hero
would walk it: from where he starts, along the floors and ledges, jumping each gap, step and
saw blade, to every checkpoint, the goal (or the mission's own end) and the far end.

The rules:
  - a gap in the floor is open down to the bottom of the level, so a hero who falls in drops
    out of sight, where his pit check ends the life: nobody rests below the world;
  - each jump on the way (over a gap or a hazard, up a step or a ledge) is made by the
    hero's own walking jump, tapped or held, and lands where it should from a stretch of
    take-off points at least as long as a person's reaction slop at walking speed;
  - the jump does not touch a hazard or knock the hero's head on the way.
"""

from dataclasses import dataclass

from . import reach as hero_reach
from .kit import TILE

# Floor hazards the hero jumps over: the saw blade and the spikes.
HAZARD_TYPES = {1040: (20, 20), 1048: (32, 8)}
# Regions the hero must be able to stand in, when a mission has them: those on the way are
# reached along the floor, over steps and walls lower than a ledge (a newcomer walks the floor
# and jumps what is in his way); the flare pickups up the ledges.
ON_THE_WAY = ("Checkpoint 2", "Checkpoint 3", "Goal", "Exit", "Flare Gate")
UP_THE_LEDGES = ("Flare Pickup",)
# How high above the floor a top still counts as a step of the floor rather than a ledge.
STEP_ROWS = 3
TAKE_OFF_STEP = 3  # px between the take-off points tried


class LevelFault(Exception):
    pass


@dataclass
class Span:
    """A stretch of ground the hero can stand on: x0..x1 (px) along a top edge y."""
    x0: float
    x1: float
    y: float

    def holds(self, cx):
        return self.x0 <= cx <= self.x1


@dataclass
class Jumps:
    """The hero's moves from a take-off while walking: a tapped and a held jump, a walk off
    an edge; and how many px of take-off points a person needs."""
    figures: hero_reach.Figures
    walk: float
    margin_px: float

    @staticmethod
    def of_hero(figures=None):
        f = figures or hero_reach.hero_figures()
        walk = hero_reach.walk_speed(f)
        return Jumps(f, walk, hero_reach.REACTION_MS / 1000 * walk * hero_reach.PX_PER_UNIT)

    @property
    def paths(self):
        return [lambda hold=hold: hero_reach.Move(self.figures, hold, self.walk)
                for hold in (hero_reach.TAP_MS, hero_reach.HELD_MS)]

    def walk_off(self):
        return hero_reach.Move(self.figures, None, self.walk)


class Level:
    def __init__(self, scene, hazard_types=HAZARD_TYPES):
        layer = scene["tileLayers"][0]
        legend = layer["legend"]
        self.rows = layer["rows"]
        self.solid = [[legend.get(ch, {}).get("solid", False) for ch in row] for row in self.rows]
        self.w, self.h = scene["size"]
        self.name = f'scene {scene["id"]} ({scene["name"]})'
        self.hazards = [(a["x"], a["y"], *hazard_types[a["type"]]) for a in scene["actors"]
                        if a["type"] in hazard_types]
        self.regions = {r["name"]: r for r in scene["regions"]}
        self.spans = self._spans()
        self._moves = {}

    def cell_solid(self, col, row):
        if row < 0 or col < 0 or col >= len(self.solid[0]):
            return col < 0 or col >= len(self.solid[0])
        return row < len(self.solid) and self.solid[row][col]

    def box_blocked(self, x, y, w, h):
        """Does a box touch a solid tile or a hazard? Outside the walls counts as solid, the
        open sky above and the drop below the level do not."""
        c0, c1 = int(x // TILE), int((x + w - 0.01) // TILE)
        r0, r1 = max(0, int(y // TILE)), min(len(self.solid) - 1, int((y + h - 0.01) // TILE))
        if c0 < 0 or c1 >= len(self.solid[0]):
            return True
        for r in range(r0, r1 + 1):
            row = self.solid[r]
            for c in range(c0, c1 + 1):
                if row[c]:
                    return True
        return self.touches_hazard(x, y, w, h)

    def _spans(self):
        hw, hh = hero_reach.HERO_SIZE
        spans = []
        for r in range(1, len(self.solid)):
            c = 0
            while c < len(self.solid[r]):
                if self.solid[r][c] and not self.cell_solid(c, r - 1):
                    start = c
                    while c < len(self.solid[r]) and self.solid[r][c] and not self.cell_solid(c, r - 1):
                        c += 1
                    spans += self._standing(start * TILE, c * TILE, r * TILE)
                else:
                    c += 1
        return spans

    def _standing(self, x0, x1, y):
        """The hero's centres over a top edge x0..x1 where his box fits above it clear of
        tiles and hazards."""
        hw, hh = hero_reach.HERO_SIZE
        out, start = [], None
        cx = x0
        while cx <= x1:
            fits = not self.box_blocked(cx - hw / 2, y - hh, hw, hh)
            if fits and start is None:
                start = cx
            if not fits and start is not None:
                out.append(Span(start, cx - 1, y))
                start = None
            cx += 1
        if start is not None:
            out.append(Span(start, x1, y))
        return out

    def span_at(self, cx, y, slack=0):
        return next((s for s in self.spans if s.y == y and s.x0 - slack <= cx <= s.x1 + slack), None)

    def landing(self, move, x, y, direction):
        """Where a move from the hero's left-top (x, y) lands: a span, or None when he
        touches a hazard or falls out of the world. A knock of the head ends the rise and a
        wall stops him, as the world does."""
        hw, hh = hero_reach.HERO_SIZE
        for vx, vy in move.velocities():
            nx = x + direction * vx
            if self.box_blocked(nx, y, hw, hh):
                if self.touches_hazard(nx, y, hw, hh):
                    return None
                move.stop_x()
                nx = x
            x = nx
            ny = y + vy
            if self.box_blocked(x, ny, hw, hh):
                if self.touches_hazard(x, ny, hw, hh):
                    return None
                if vy > 0:
                    top = (int((ny + hh) // TILE)) * TILE
                    return self.span_at(x + hw / 2, top, slack=hw / 2 - 1)
                move.stop_y()
                continue
            y = ny
            if y > self.h:
                return None
        return None

    def touches_hazard(self, x, y, w, h):
        return any(x < hx + hw and hx < x + w and y < hy + hh and hy < y + h for hx, hy, hw, hh in self.hazards)

    def moves(self, jumps, a):
        """The spans reachable from span a: walked to, walked off, or jumped to with a
        stretch of take-off points at least the person's margin long."""
        hw, hh = hero_reach.HERO_SIZE
        found = {}
        for direction in (1, -1):
            for path in jumps.paths:
                runs = {}
                cx = a.x0
                last = {}
                while cx <= a.x1:
                    s = self.landing(path(), cx - hw / 2, a.y - hh, direction)
                    if s is not None and s is not a:
                        key = id(s)
                        run = runs.get(key, 0)
                        run = run + TAKE_OFF_STEP if last.get(key) == cx - TAKE_OFF_STEP else TAKE_OFF_STEP
                        runs[key] = run
                        last[key] = cx
                        best = found.get(key, (s, 0))[1]
                        found[key] = (s, max(best, run))
                    cx += TAKE_OFF_STEP
        reached = [s for s, run in found.values() if run >= jumps.margin_px]
        # Walking off either edge drops him onto whatever lies below.
        for edge, direction in ((a.x1, 1), (a.x0, -1)):
            s = self.landing(jumps.walk_off(), edge + direction - hw / 2, a.y - hh, direction)
            if s is not None and s is not a:
                reached.append(s)
        return reached, found

    def reachable(self, jumps, start, lowest_top=0):
        """The spans the hero gets to from start, standing only on tops at lowest_top or lower."""
        seen, todo, tried = {id(start): start}, [start], {}
        while todo:
            a = todo.pop()
            if id(a) not in self._moves:
                self._moves[id(a)] = self.moves(jumps, a)
            reached, found = self._moves[id(a)]
            tried[id(a)] = found
            for s in reached:
                if id(s) not in seen and s.y >= lowest_top:
                    seen[id(s)] = s
                    todo.append(s)
        return list(seen.values()), tried


def targets(level, names, start_x):
    """(what, test) pairs: the regions of names ahead of start_x that the hero must stand in."""
    out = []
    hw, hh = hero_reach.HERO_SIZE
    for name in names:
        r = level.regions.get(name)
        if r and r["x"] + r["w"] > start_x:
            out.append((f'the region "{name}"',
                        lambda s, r=r: s.x0 - hw / 2 < r["x"] + r["w"] and r["x"] < s.x1 + hw / 2
                        and s.y - hh < r["y"] + r["h"] and r["y"] < s.y))
    return out


def far_end(level):
    far = level.w - 3 * TILE
    floor = level.h - 2 * TILE
    return [("the far end of the floor", lambda s: s.y == floor and s.x1 >= far)]


def floor_gaps(level):
    """(first column, width in tiles) of each gap in the floor row, inside the outer walls."""
    floor = len(level.solid) - 2
    gaps, c = [], 1
    cols = len(level.solid[0])
    while c < cols - 1:
        if not level.solid[floor][c]:
            start = c
            while c < cols - 1 and not level.solid[floor][c]:
                c += 1
            gaps.append((start, c - start))
        else:
            c += 1
    return gaps


def check_pits(level):
    floor = len(level.solid) - 2
    for start, width in floor_gaps(level):
        for c in range(start, start + width):
            for r in range(floor, len(level.solid)):
                if level.solid[r][c]:
                    raise LevelFault(f"{level.name}: the gap in the floor at column {c} is closed at row {r}, "
                                     "so the hero could rest below the floor where no pit ends his life")


def check_crossing(level, jumps, start_x):
    hw, hh = hero_reach.HERO_SIZE
    floor = level.h - 2 * TILE
    start = level.span_at(start_x + hw / 2, floor)
    if start is None:
        raise LevelFault(f"{level.name}: the hero sets out from x {start_x} where there is no floor to stand on")
    along_floor = level.reachable(jumps, start, floor - STEP_ROWS * TILE)
    anywhere = level.reachable(jumps, start)
    for (spans, tried), wanted in ((along_floor, targets(level, ON_THE_WAY, start_x) + far_end(level)),
                                   (anywhere, targets(level, UP_THE_LEDGES, start_x))):
        for what, test in wanted:
            if any(test(s) for s in spans):
                continue
            furthest = max(spans, key=lambda s: s.x1)
            best = max((run for found in tried.values() for s, run in found.values() if s.x0 > furthest.x1),
                       default=0)
            raise LevelFault(
                f"{level.name}: {what} cannot be reached from x {start_x}: the hero gets no further than x {furthest.x1:.0f} "
                f"(height {level.h - furthest.y:.0f} px); the best jump beyond it lands from {best:.0f} px of "
                f"take-off points, and a person needs {jumps.margin_px:.0f} px")


# Where the hero comes back after a death: the checkpoints he has reached.
RESPAWNS = ("Checkpoint 2", "Checkpoint 3")


def check_scene(scene, jumps=None, start_x=2 * TILE):
    """Raises LevelFault naming the first rule a mission's level breaks. The hero sets out
    from the start and again from each checkpoint he is brought back to."""
    jumps = jumps or Jumps.of_hero()
    level = Level(scene)
    check_pits(level)
    starts = [start_x] + [level.regions[n]["x"] for n in RESPAWNS if n in level.regions]
    for x in starts:
        check_crossing(level, jumps, x)
    return level
