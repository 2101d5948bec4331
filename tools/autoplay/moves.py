"""The player's moves the recorder tries, and a plan of them written out as replay lines.

A move lasts SPAN steps (0.4 s): the keys it holds all along, and the taps it makes at a
tenth of a second into it or later. A plan is a list of moves; its replay lines press a held
key when a move first holds it and release it when a move no longer does, so a run to the
right over three moves is one press and one release, as a hand does it."""

SPAN = 40
FIRE_TAP = 4        # a press of the trigger, and the beat of a burst
FIRE_BEAT = 13
JUMP_HOLD = 14      # a short jump; a long one keeps the key down most of the move
LONG_JUMP_HOLD = 30


def burst(start=0):
    return [("Fire", t, FIRE_TAP) for t in range(start, SPAN - FIRE_TAP, FIRE_BEAT)]


# name: (held keys, taps as (control, offset, length))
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
    "reload": (set(), [("Reload", 0, FIRE_TAP)]),
    "grenade": (set(), [("Grenades", 0, FIRE_TAP)]),
    "back": ({"Left"}, []),
    "back-fire": ({"Left"}, burst()),
    "wait": (set(), []),
}


class Plan:
    def __init__(self, moves=()):
        self.moves = list(moves)

    @property
    def end(self):
        return FIRST + SPAN * len(self.moves)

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
        for i, m in enumerate(self.moves):
            keys, taps = MOVES[m]
            at = FIRST + SPAN * i
            for k in sorted(held - keys):
                out.append((at, f"release {k}"))
            for k in sorted(keys - held):
                out.append((at, f"press {k}"))
            held = set(keys)
            for k, off, length in taps:
                out.append((at + off, f"press {k}"))
                out.append((at + off + length, f"release {k}"))
        for k in sorted(held):
            out.append((self.end, f"release {k}"))
        out.sort(key=lambda e: e[0])
        return out

    def text(self):
        return "".join(f"{s} {line}\n" for s, line in self.events())


# The first move starts once the mission's opening fade is over.
FIRST = 10
