"""The player's moves the recorder tries, and a plan of them written out as replay lines.

A move lasts SPAN steps (0.4 s): the keys it holds all along, and the taps it makes at a
tenth of a second into it or later. A plan is a list of moves; its replay lines press a held
key when a move first holds it and release it when a move no longer does, so a run to the
right over three moves is one press and one release, as a hand does it."""

SPAN = 40
FIRE_TAP = 4        # a press of the trigger
FIRE_BEAT = 24      # the gun takes a fifth of a second between shots
JUMP_HOLD = 14      # a short jump; a long one keeps the key down most of the move
LONG_JUMP_HOLD = 30


RELOAD_WAIT = 135   # the hands off the trigger while the magazine goes in (1.3 s)
VOLLEY = 6          # the pistol's magazine


def burst(start=0, span=SPAN):
    return [("Fire", t, FIRE_TAP) for t in range(start, span - FIRE_TAP, FIRE_BEAT)]


def volley(jumping=False):
    """A magazine emptied at something that takes many hits, then a reload: (taps, span)."""
    firing = VOLLEY * FIRE_BEAT
    taps = burst(0, firing)
    if jumping:
        # Up with each pair of shots, firing at the top.
        taps = [("Jump", t, JUMP_HOLD) for t in range(0, firing, 2 * FIRE_BEAT)] + [
            (k, t + 6, n) for k, t, n in taps]
    return taps + [("Reload", firing + 6, FIRE_TAP)], firing + 6 + RELOAD_WAIT


def siege(volleys=4):
    """Volley after volley at a boss, which takes more hits than a magazine holds: (taps, span)."""
    one, span = volley()
    return [(k, t + i * span, n) for i in range(volleys) for k, t, n in one], volleys * span


# name: (held keys, taps as (control, offset, length)[, span when not SPAN])
MOVES = {
    "walk": ({"Right"}, []),
    "run": ({"Right", "SHIFT"}, []),
    "jump": ({"Right"}, [("Jump", 0, JUMP_HOLD)]),
    "late-jump": ({"Right"}, [("Jump", 20, JUMP_HOLD)]),
    "long-jump": ({"Right"}, [("Jump", 0, LONG_JUMP_HOLD)]),
    "run-jump": ({"Right", "SHIFT"}, [("Jump", 10, LONG_JUMP_HOLD)]),
    "fire": (set(), burst()),
    "walk-fire": ({"Right"}, burst()),
    "duck-fire": ({"Duck"}, burst(2)),
    "jump-fire": (set(), [("Jump", 0, JUMP_HOLD)] + burst(6)),
    "reload": (set(), [("Reload", 0, FIRE_TAP)], RELOAD_WAIT),
    "grenade": (set(), [("Grenades", 0, FIRE_TAP)]),
    "back": ({"Left"}, []),
    "back-fire": ({"Left"}, burst()),
    "wait": (set(), []),
    "volley": (set(), *volley()),
    "duck-volley": ({"Duck"}, *volley()),
    "jump-volley": (set(), *volley(jumping=True)),
    "siege": (set(), *siege()),
    "duck-siege": ({"Duck"}, *siege()),
}


def span_of(move):
    return MOVES[move][2] if len(MOVES[move]) > 2 else SPAN


class Plan:
    def __init__(self, moves=()):
        self.moves = list(moves)

    @property
    def end(self):
        return FIRST + sum(span_of(m) for m in self.moves)

    def extended(self, move):
        return Plan(self.moves + [move])

    def name(self):
        return " ".join(self.moves[-6:])

    def describe(self):
        counts = {}
        for m in self.moves:
            counts[m] = counts.get(m, 0) + 1
        return ", ".join(f"{m} ×{n}" for m, n in sorted(counts.items(), key=lambda kv: -kv[1]))

    def events(self):
        """(step, line) pairs, in order."""
        out, held = [], set()
        at = FIRST
        for m in self.moves:
            keys, taps = MOVES[m][:2]
            for k in sorted(held - keys):
                out.append((at, f"release {k}"))
            for k in sorted(keys - held):
                out.append((at, f"press {k}"))
            held = set(keys)
            for k, off, length in taps:
                out.append((at + off, f"press {k}"))
                out.append((at + off + length, f"release {k}"))
            at += span_of(m)
        for k in sorted(held):
            out.append((self.end, f"release {k}"))
        out.sort(key=lambda e: e[0])
        return out

    def text(self):
        return "".join(f"{s} {line}\n" for s, line in self.events())


# The first move starts once the mission's opening fade is over.
FIRST = 10
