"""The pictures: the town as the campaign frees it, the story's seven scenes and the title."""

import math

from art.pixels import Canvas, mix, shade
from art.glyphs import text_width, write
from art.figures import SKIN, humanoid
from art.panels import GOLD, GREEN, RED


def town(w, h, cleared, rng):
    """The town in three districts, each cleared one lit and flying a flag; "party" lights
    all three and fills the sky with fireworks."""
    c = Canvas(w, h)
    night = cleared != "party"
    for y in range(h):
        c.rect(0, y, w, 1, mix((14, 18, 40), (60, 50, 90), y / h) if night else mix((40, 30, 90), (230, 130, 90), y / h))
    lit_count = 3 if cleared == "party" else int(cleared)
    third = w // 3
    for d in range(3):
        lit = d < lit_count
        x = d * third
        while x < (d + 1) * third - 4:
            bw = rng.randrange(10, 22)
            bh = rng.randrange(h // 5, h // 2)
            col = (50, 60, 80) if lit else (26, 22, 28)
            c.rect(x, h - 14 - bh, bw - 2, bh, col)
            for wy in range(h - 14 - bh + 3, h - 16, 5):
                for wx in range(x + 2, x + bw - 4, 4):
                    if rng.random() < (0.5 if lit else 0.05):
                        c.rect(wx, wy, 2, 2, (250, 220, 120))
            x += bw
        if not lit:
            for _ in range(4):  # smoke over a district still held
                sx, sy = d * third + rng.randrange(third), rng.randrange(h // 4, h // 2)
                c.ellipse(sx, sy, 8, 5, (70, 60, 60), 120)
        else:
            fx = d * third + third // 2
            c.rect(fx, h - 14 - h // 2 - 10, 1, 14, (200, 200, 200))
            c.rect(fx + 1, h - 14 - h // 2 - 10, 8, 5, GREEN)
    c.rect(0, h - 14, w, 14, (20, 24, 20))
    if cleared == "party":
        for _ in range(6):
            cx, cy = rng.randrange(20, w - 20), rng.randrange(10, h // 3)
            col = rng.choice([(255, 90, 90), (255, 220, 90), (120, 220, 255), (180, 255, 120)])
            for i in range(12):
                a = i * math.pi / 6
                for r in range(3, 12, 2):
                    c.put(cx + math.cos(a) * r, cy + math.sin(a) * r, col)
    c.frame(0, 0, w, h, (110, 130, 170))
    return c


def story_picture(w, h, which, rng):
    """The story in seven scenes: the city at night, the soldier, the threat rising, the city
    falling, the call, the drop and the mission ahead."""
    c = Canvas(w, h)

    def sky(top, bottom):
        for y in range(h):
            c.rect(0, y, w, 1, mix(top, bottom, y / max(1, h - 1)))

    def skyline(ground, col, lit, tall=0.45):
        x = 0
        while x < w:
            bw = rng.randrange(16, 48)
            bh = rng.randrange(int(h * 0.12), int(h * tall))
            c.rect(x, ground - bh, bw - 2, bh, col)
            for wy in range(ground - bh + 4, ground - 4, 7):
                for wx in range(x + 3, x + bw - 5, 6):
                    if rng.random() < lit:
                        c.rect(wx, wy, 3, 3, (250, 220, 120))
            x += bw

    ground = h - 40
    if which == 1:  # the city at night, a moon over its lights
        sky((6, 8, 30), (40, 50, 100))
        for _ in range(80):
            c.put(rng.randrange(w), rng.randrange(h // 2), (255, 255, 255))
        c.ellipse(w * 0.8, h * 0.2, 22, 22, (240, 240, 220))
        skyline(ground, (20, 24, 40), 0.35)
        c.rect(0, ground, w, 40, (14, 16, 22))
    elif which == 2:  # the soldier, seen close, rifle ready
        sky((30, 40, 36), (90, 110, 80))
        fig = humanoid(120, 240, 0, 1, "Idle Right", (60, 110, 60), (50, 80, 50), SKIN, gun=(60, 60, 70),
                       helmet=(40, 70, 40))
        c.blit_alpha(fig, w // 2 - 60, h - 250)
        c.rect(0, h - 12, w, 12, (30, 36, 26))
    elif which == 3:  # the threat: eyes in the dark and a red glow
        sky((10, 0, 0), (90, 20, 20))
        for _ in range(26):
            x, y = rng.randrange(20, w - 20), rng.randrange(h // 3, h - 30)
            c.ellipse(x, y, 3, 2, (255, 60, 40))
            c.ellipse(x + 10, y, 3, 2, (255, 60, 40))
        for i in range(5):
            bx = 40 + i * 95
            c.ellipse(bx, h - 20, 34, 60, (20, 4, 6))
        c.rect(0, h - 20, w, 20, (20, 4, 6))
    elif which == 4:  # the city falling: fires in its streets, smoke over it
        sky((40, 20, 10), (160, 70, 30))
        skyline(ground, (30, 18, 16), 0.05, tall=0.6)
        for _ in range(14):
            fx = rng.randrange(w)
            c.ellipse(fx, ground - 4, 10, 16, (255, 140, 30))
            c.ellipse(fx, ground - 2, 5, 9, (255, 230, 120))
        for _ in range(30):
            c.ellipse(rng.randrange(w), rng.randrange(h // 2), 24, 12, (60, 50, 50), 150)
        c.rect(0, ground, w, 40, (24, 14, 10))
    elif which == 5:  # the call: a command tent, a map of the city with its three districts marked
        sky((30, 34, 30), (60, 70, 56))
        c.bevel(60, 40, w - 120, h - 100, (190, 180, 140))
        for i in range(3):
            x = 90 + i * 110
            c.frame(x, 70, 90, 120, (90, 60, 40))
            c.line(x + 20, 110, x + 70, 160, RED, 3)
            c.line(x + 70, 110, x + 20, 160, RED, 3)
        c.rect(0, h - 60, w, 60, (40, 34, 28))
    elif which == 6:  # the drop: a helicopter over the roofs at dawn
        sky((60, 60, 110), (240, 160, 110))
        skyline(ground + 20, (40, 36, 60), 0.1)
        hx, hy = w // 2 - 60, h // 4
        c.ellipse(hx + 60, hy + 20, 50, 20, (50, 60, 50))
        c.rect(hx + 100, hy + 14, 70, 8, (50, 60, 50))
        c.rect(hx - 20, hy - 6, 160, 3, (30, 30, 30))
        c.rect(hx + 40, hy + 40, 40, 3, (30, 30, 30))
        c.line(hx + 60, hy + 42, hx + 60, hy + 120, (90, 90, 90))
        fig = humanoid(16, 30, 0, 1, "Fall Right", (60, 110, 60), (50, 80, 50), SKIN, helmet=(40, 70, 40))
        c.blit_alpha(fig, hx + 52, hy + 122)
        c.rect(0, h - 20, w, 20, (30, 28, 40))
    else:  # the mission ahead: the soldier on a rooftop, the city before him
        sky((20, 26, 60), (120, 90, 120))
        skyline(h - 20, (30, 30, 50), 0.25, tall=0.5)
        c.rect(0, h - 70, 170, 70, (40, 40, 48))
        fig = humanoid(32, 60, 0, 1, "Idle Right", (60, 110, 60), (50, 80, 50), SKIN, gun=(60, 60, 70),
                       helmet=(40, 70, 40))
        c.blit_alpha(fig, 110, h - 130)
    return c


def title_picture(w, h, rng):
    c = Canvas(w, h)
    for y in range(h):
        c.rect(0, y, w, 1, mix((8, 8, 20), (90, 24, 20), y / max(1, h - 1)), 255)
    x = 0
    while x < w:
        bw, bh = rng.randrange(8, 20), rng.randrange(h // 6, h // 2)
        c.rect(x, h - bh, bw - 1, bh, (14, 10, 16))
        for wy in range(h - bh + 3, h - 3, 5):
            for wx in range(x + 2, x + bw - 3, 4):
                if rng.random() < 0.15:
                    c.rect(wx, wy, 2, 2, (250, 200, 110))
        x += bw
    k = 4
    name = "DURVANTEX"
    write(c, name, (w - text_width(name, k)) // 2 + 2, 22 + 2, (60, 10, 10), k, shadow=False)
    write(c, name, (w - text_width(name, k)) // 2, 22, GOLD, k)
    c.rect(20, 60, w - 40, 2, shade(GOLD, 0.7))
    fig = humanoid(20, 38, 0, 1, "Idle Right", (60, 110, 60), (50, 80, 50), SKIN, gun=(60, 60, 70), helmet=(40, 70, 40))
    c.blit_alpha(fig, w // 2 - 10, h - 40)
    c.frame(0, 0, w, h, (110, 130, 170))
    return c
