"""The terrain tiles and the scenes' backdrops."""

import math
import random

from art.pixels import Canvas
from content.campaign import backdrop_group


TILE = 16


def tile_sheet():
    """Grey terrain tiles the renderer tints with each tile's colour: a brick, a riveted plate and
    a rock face, side by side."""
    c = Canvas(TILE * 3, TILE)
    rng = random.Random(7)
    # brick
    c.rect(0, 0, TILE, TILE, (200, 200, 200))
    for y in (0, 8):
        c.rect(0, y + 7, TILE, 1, (110, 110, 110))
        off = 0 if y == 0 else 8
        c.rect((off + 0) % TILE, y, 1, 7, (110, 110, 110))
        c.rect((off + 8) % TILE, y, 1, 7, (110, 110, 110))
    c.rect(0, 0, TILE, 1, (250, 250, 250))
    # plate
    c.bevel(TILE, 0, TILE, TILE, (190, 190, 190))
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        c.put(TILE + x, y, (120, 120, 120))
    # rock
    for y in range(TILE):
        for x in range(TILE):
            v = 150 + rng.randrange(70)
            c.put(2 * TILE + x, y, (v, v, v))
    c.rect(2 * TILE, 0, TILE, 2, (235, 235, 235))
    return c


def backdrop(group, rng):
    """A 480 × 320 backdrop for a group of scenes, in shades only: light specks high up and dark
    silhouettes in layers (a city, hills or a forest by group), drawn over the scene's own
    colours so that each scene keeps its hue."""
    w, h = 480, 320
    c = Canvas(w, h)
    for _ in range(60):
        c.put(rng.randrange(w), rng.randrange(h // 2), (255, 255, 255), rng.randrange(60, 160))
    if group == 0:
        # Menus: a soft grid, nothing that fights the buttons.
        for x in range(0, w, 24):
            c.rect(x, 0, 1, h, (255, 255, 255), 18)
        for y in range(0, h, 24):
            c.rect(0, y, w, 1, (255, 255, 255), 18)
        return c
    layers = 3
    for layer in range(layers):
        alpha = 50 + layer * 45
        base = h - 30 - (layers - layer) * 28
        x = 0
        while x < w:
            bw = rng.randrange(20, 60)
            style = group % 3
            if style == 1:  # city
                bh = rng.randrange(20, 110)
                c.rect(x, base - bh + 40, bw - 2, h - (base - bh + 40), (0, 0, 0), alpha)
                for wy in range(base - bh + 44, base + 30, 6):
                    for wx in range(x + 2, x + bw - 4, 5):
                        if rng.random() < 0.12:
                            c.rect(wx, wy, 2, 2, (255, 230, 150), 120)
            elif style == 2:  # hills
                for xx in range(x, min(w, x + bw)):
                    top = base + 10 - int(34 * abs(math.sin((xx + layer * 70) / (50 + group * 9))))
                    c.rect(xx, top, 1, h - top, (0, 0, 0), alpha)
            else:  # forest
                for xx in range(x, min(w, x + bw), 10):
                    th = rng.randrange(30, 80)
                    for i in range(th):
                        span = max(1, i // 3)
                        c.rect(xx + 5 - span // 2, base + 20 - th + i, span, 1, (0, 0, 0), alpha)
                    c.rect(xx + 4, base + 20, 2, h - base - 20, (0, 0, 0), alpha)
            x += bw
    return c


def mission_group(scene_name):
    """Missions share their chapter's backdrop, the tutorial the first chapter's; menus, the
    hub and the other screens use the menu one."""
    if scene_name == "Tutorial":
        return 1
    group = backdrop_group(scene_name)
    return 0 if group is None else group
