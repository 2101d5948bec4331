"""Figures and things, drawn by what their names say: soldiers, enemies and hostages posed by
their animation's name, critters by kind, the projectiles, hazards and scenery, and the pickups
as what they give: rounds, grenades or health."""

import math

from art.pixels import Canvas, OUTLINE, mix, shade


SKIN = (232, 184, 140)
BOOT = (50, 40, 36)
# The hero's two outfits: body, legs and helmet.
HERO_COLOURS = {1: ((60, 110, 60), (50, 80, 50), (40, 70, 40)), 2: ((70, 90, 140), (50, 60, 90), (50, 60, 100))}

# --- What an animation's name says about the pose --------------------------------------------


def facing_left(name):
    n = name.lower().replace("_", " ")
    words = n.split()
    return ("left" in words or n.endswith(" l") or n in ("ll", "rl") or n.startswith("left")
            or words[-1:] == ["2l"] or (len(n) <= 3 and n.endswith("l") and n[:1].isdigit()))


def pose(name):
    n = name.lower()
    for key in ("death", "duck", "jump", "fall", "pound", "fire", "reload", "climb idle", "climb",
                "full run", "run", "slip", "walk", "attack", "scream", "idle"):
        if key in n:
            return key
    return "walk"


# --- Figures ---------------------------------------------------------------------------------


def humanoid(w, h, frame, frames, name, body, legs, head=SKIN, gun=None, helmet=None, hunched=False):
    """A standing figure facing right, posed by the animation's name; frame steps the legs."""
    c = Canvas(w, h)
    p = pose(name)
    phase = frame % 4 if frames > 1 else 0
    if p == "death":
        # Lying on the ground.
        y = h - max(4, h // 5)
        c.rect(2, y, w - 6, max(2, h // 8), body)
        c.rect(w - 8, y - 1, 4, 4, head)
        c.rect(1, y + 1, 3, 2, BOOT)
        c.put(w // 2, y - 1, (160, 20, 20))
        c.outline(OUTLINE)
        return c
    scale = h / 30.0
    top = 0
    if p == "duck":
        top = int(h * 0.35)
    if p in ("jump", "pound"):
        top = 0
    hh = max(3, int(6 * scale))
    cx = w // 2
    # head
    hy = top + 1
    c.rect(cx - hh // 2, hy, hh, hh, head)
    c.put(cx + hh // 2 - 1, hy + hh // 3, OUTLINE)  # eye
    if helmet:
        c.rect(cx - hh // 2 - 1, hy - 1, hh + 2, max(2, hh // 3), helmet)
    if hunched:
        c.rect(cx + hh // 2, hy + hh // 2, 2, 1, (120, 20, 20))
    # torso
    ty = hy + hh
    th = max(4, int((h - top) * 0.38))
    tw = max(4, int(w * 0.5))
    c.rect(cx - tw // 2, ty, tw, th, body)
    c.rect(cx - tw // 2, ty + th - 2, tw, 1, shade(body, 0.6))  # belt
    # legs
    ly = ty + th
    lh = h - ly
    lw = max(2, tw // 2 - 1)
    if p == "duck":
        c.rect(cx - tw // 2, ly, tw + 2, max(2, lh - 2), legs)
        c.rect(cx - tw // 2, h - 2, tw + 3, 2, BOOT)
    elif p in ("jump", "pound", "fall"):
        k = lh // 2 if p == "jump" else lh
        c.rect(cx - tw // 2, ly, lw, k, legs)
        c.rect(cx + 1, ly, lw, max(2, k - 2), legs)
        c.rect(cx - tw // 2, ly + k - 2, lw + 1, 2, BOOT)
        c.rect(cx + 1, ly + max(2, k - 2) - 2, lw + 1, 2, BOOT)
    else:
        stride = [0, 2, 0, -2][phase] * max(1, w // 12)
        if p == "idle" or p == "climb idle":
            stride = 0
        lift = [0, 1, 0, 1][phase] if p in ("walk", "run", "full run", "climb") else 0
        c.rect(cx - tw // 2 + stride, ly, lw, lh - lift, legs)
        c.rect(cx + 1 - stride, ly, lw, lh - (1 - lift if p != "idle" else 0), legs)
        c.rect(cx - tw // 2 + stride, h - 2 - lift, lw + 1, 2, BOOT)
        c.rect(cx + 1 - stride, h - 2, lw + 1, 2, BOOT)
    # arms and weapon
    ay = ty + 1 + (frame % 2 if p == "idle" and frames > 1 else 0)
    if p in ("climb", "climb idle"):
        up = frame % 2
        c.rect(cx - tw // 2 - 1, ty - 3 - up * 2, 2, 5, body)
        c.rect(cx + tw // 2 - 1, ty - 5 + up * 2, 2, 5, body)
    elif p == "fall":
        c.rect(cx - tw // 2 - 2, ty - 3, 2, 5, body)
        c.rect(cx + tw // 2, ty - 3, 2, 5, body)
    elif gun:
        gy = ay + 2 if p != "reload" else ay + 5
        gl = max(5, int(w * 0.55))
        c.rect(cx, gy, gl, 2, gun)
        c.rect(cx + 1, gy + 2, 2, 2, gun)
        c.rect(cx - 1, ay, 3, 3, shade(body, 0.8))
        if p == "fire":
            fx = min(cx + gl, w - 3)
            c.rect(fx, gy - 1, 3, 4, (255, 220, 80))
            c.put(fx + 1, gy, (255, 255, 230))
    else:
        reach = 3 if p == "attack" or hunched else 0
        c.rect(cx, ay + 1, max(3, tw // 2) + reach, 2, body if not hunched else head)
    c.outline(OUTLINE)
    return c


def critter(w, h, frame, name, body, kind):
    c = Canvas(w, h)
    p = pose(name)
    dead = "death" in name.lower()
    if kind == "spider":
        cy = h // 2 + (0 if p != "jump" else -1)
        c.ellipse(w / 2, cy, w / 4, h / 3, body)
        for i in range(4):
            x = w / 2 - w / 4 + i * w / 6
            off = (frame + i) % 2
            c.line(x, cy, x - 3 + off * 2, h - 1, shade(body, 0.7))
        c.put(w * 0.7, cy - 1, (255, 40, 40))
    elif kind == "drone":
        c.ellipse(w / 2, h / 2 + 1, w / 2 - 2, h / 3, body)
        c.rect(2, 1, w - 4, 1, (200, 200, 210) if frame % 2 else (120, 120, 130))
        c.rect(int(w * 0.65), h // 2, 2, 2, (255, 60, 60))
    elif kind == "beast":
        c.ellipse(w * 0.45, h * 0.55, w * 0.38, h * 0.32, body)
        c.ellipse(w * 0.8, h * 0.38, w * 0.16, h * 0.2, shade(body, 1.1))
        mouth = 4 if p == "scream" and frame % 2 else 1
        c.rect(int(w * 0.82), int(h * 0.42), int(w * 0.14), mouth, (120, 10, 10))
        for i in range(4):
            x = int(w * 0.18 + i * w * 0.17)
            c.rect(x + (frame % 2) * (1 if i % 2 else -1), int(h * 0.8), 4, h - int(h * 0.8), shade(body, 0.7))
        c.put(int(w * 0.86), int(h * 0.33), (255, 230, 40))
    elif kind == "animal":
        if dead:
            c.ellipse(w / 2, h - 3, w / 2 - 1, 2.5, body)
        else:
            c.ellipse(w * 0.45, h * 0.5, w * 0.35, h * 0.28, body)
            c.ellipse(w * 0.82, h * 0.35, w * 0.15, h * 0.22, body)
            for i, x in enumerate((0.25, 0.4, 0.55, 0.68)):
                c.rect(int(w * x) + ((frame + i) % 2), int(h * 0.7), 2, h - int(h * 0.7), shade(body, 0.7))
            c.put(int(w * 0.88), int(h * 0.3), OUTLINE)
    elif kind == "turret":
        c.rect(2, h // 2, w - 4, h // 2, shade(body, 0.7))
        c.ellipse(w / 2, h / 2, w / 4, h / 3, body)
        c.rect(w // 2, h // 2 - 1, w // 2, 2, (200, 40, 40))
    else:  # pod, follower and other blobs
        r = min(w, h) / 2 - 1
        c.ellipse(w / 2, h / 2, r, r * (0.9 if frame % 2 else 1), body)
        c.ellipse(w / 2 + r / 3, h / 2 - r / 4, max(1, r / 4), max(1, r / 4), (250, 250, 250))
        c.put(w / 2 + r / 3, h / 2 - r / 4, OUTLINE)
    c.outline(OUTLINE)
    return c


# --- Things: projectiles, pickups, hazards, scenery ------------------------------------------


def thing(w, h, frame, name, base, kind, rng):
    c = Canvas(w, h)
    if kind == "bullet":
        c.rect(0, h // 2 - (1 if h > 2 else 0), w, max(1, h - 1), (255, 230, 120))
        c.rect(w - 2 if not facing_left(name) else 0, 0, 2, h, (255, 255, 220))
        return c
    if kind == "orb":
        c.ellipse(w / 2, h / 2, w / 2, h / 2, base)
        c.put(w // 3, h // 3, shade(base, 1.7))
        return c
    if kind == "flare":
        c.rect(0, 0, w, h, (255, 120, 40))
        c.rect(1, 0, max(1, w - 2), h // 2, (255, 240, 160))
        return c
    if kind == "explosion":
        for r, col in ((0.5, (200, 60, 20)), (0.38, (255, 140, 30)), (0.24, (255, 230, 120)), (0.1, (255, 255, 240))):
            c.ellipse(w / 2, h / 2, w * r, h * r * 0.8, col, 230)
        for _ in range(30):
            c.put(rng.randrange(w), rng.randrange(h), (90, 80, 80), 200)
        return c
    if kind == "speck":
        c.rect(0, 0, w, h, base)
        if w > 2:
            c.put(0, 0, shade(base, 1.5))
        return c
    if kind == "water":
        for y in range(h):
            c.rect(0, y, w, 1, mix((80, 150, 230), (20, 50, 120), y / max(1, h - 1)), 190)
        for x in range(0, w, 8):
            c.rect(x + (frame % 2) * 2, 0, 4, 1, (220, 240, 255), 230)
        return c
    if kind == "metal":
        c.bevel(0, 0, w, h, (130, 136, 146))
        for x in range(3, w - 2, 8):
            c.put(x, h // 2, (70, 70, 80))
        if h > 6:
            c.rect(0, 0, w, 2, (230, 190, 40))
            for x in range(0, w, 6):
                c.rect(x, 0, 3, 2, (40, 40, 40))
        return c
    if kind == "crate":
        # A plain supply crate: planks and a brace, no mark that claims what it holds.
        c.bevel(0, 0, w, h, base)
        c.frame(1, 1, w - 2, h - 2, shade(base, 0.6))
        c.line(2, h - 3, w - 3, 2, shade(base, 0.6))
        return c
    if kind == "rounds":
        return ammo_crate(w, h)
    if kind == "grenades":
        return grenade_crate(w, h)
    if kind == "kit":
        c.bevel(0, 0, w, h, (240, 240, 240))
        c.rect(w // 2 - 1, 2, 2, h - 4, (220, 30, 30))
        c.rect(w // 2 - 3, h // 2 - 1, 6, 2, (220, 30, 30))
        return c
    if kind == "ladder":
        c.rect(1, 0, 2, h, (150, 100, 50))
        c.rect(w - 3, 0, 2, h, (150, 100, 50))
        for y in range(3, h, 6):
            c.rect(3, y, w - 6, 2, (190, 140, 70))
        return c
    if kind == "saw":
        r = min(w, h) / 2
        c.ellipse(w / 2, h / 2, r, r, (180, 180, 190))
        for i in range(8):
            a = i * math.pi / 4 + frame * math.pi / 8
            c.rect(int(w / 2 + math.cos(a) * (r - 1)), int(h / 2 + math.sin(a) * (r - 1)), 2, 2, (90, 90, 100))
        c.ellipse(w / 2, h / 2, r / 4, r / 4, (60, 60, 60))
        return c
    if kind == "spikes":
        for x in range(0, w, 4):
            for y in range(h):
                span = int((y + 1) * 2 / h * 2)
                c.rect(x + 2 - span // 2, y, max(1, span), 1, (200, 200, 210) if y < h // 2 else (120, 120, 130))
        return c
    if kind == "cage":
        c.rect(0, 0, w, 2, (90, 90, 100))
        c.rect(0, h - 2, w, 2, (90, 90, 100))
        for x in range(1, w, 4):
            c.rect(x, 0, 1, h, (150, 150, 160))
        return c
    if kind == "barrier":
        c.bevel(0, 0, w, h, (110, 90, 60))
        for y in range(0, h, 8):
            c.rect(1, y + 3, w - 2, 2, (230, 190, 40))
        return c
    if kind == "zone":
        c.frame(0, 0, w, h, base)
        return c
    if kind == "marker":
        c.rect(0, 0, w, h, base, 90)
        c.frame(0, 0, w, h, base)
        return c
    if kind == "corpse":
        c.rect(1, h - 5, w - 5, 4, base)
        c.rect(w - 6, h - 7, 5, 5, (150, 180, 120))
        c.rect(3, h - 2, w // 2, 2, (120, 20, 20))
        c.outline(OUTLINE)
        return c
    if kind == "prop":
        c.bevel(2, 4, w - 4, h - 4, base)
        c.rect(4, 2, w - 8, 2, shade(base, 1.3))
        return c
    return None


# --- Pickups, drawn as what they give ---------------------------------------------------------

OLIVE = (74, 82, 40)
BRASS = (222, 178, 64)
COPPER = (196, 112, 56)
GRENADE = (96, 150, 70)    # the HUD's grenade, a shade darker
FUSE = (160, 164, 172)


def ammo_crate(w, h):
    """An open dark olive crate with a row of brass cartridges standing in it, copper tips up."""
    c = Canvas(w, h)
    lid = h * 2 // 5
    n = max(1, (w - 2) // 3)
    x0 = (w - (n * 3 - 1)) // 2
    for i in range(n):
        x = x0 + i * 3
        c.rect(x, 1, 2, lid + 1, BRASS)
        c.put(x, 1, shade(BRASS, 1.4))
        c.rect(x, 0, 2, 1, COPPER)
    c.bevel(0, lid, w, h - lid, OLIVE)
    c.rect(1, lid + (h - lid) // 2, w - 2, 1, shade(OLIVE, 0.6))
    c.rect(2, h - 3, w - 4, 1, BRASS)  # the stencilled band of an ammunition crate
    c.outline(OUTLINE)
    return c


def grenade_shape(c, cx, top, bottom, rx):
    """A hand grenade standing upright between top and bottom: a ribbed green body under a grey
    fuse, the lever down its right side and the pin's ring at its left."""
    cy = (top + 2 + bottom) / 2
    ry = (bottom - top - 2) / 2
    c.ellipse(cx, cy, rx, ry, GRENADE)
    for y in range(int(top + 3), int(bottom) - 1, 2):
        c.rect(int(cx - rx) + 1, y, int(2 * rx) - 1, 1, shade(GRENADE, 0.65))
    c.rect(int(cx), int(top + 2), 1, int(2 * ry), shade(GRENADE, 0.65))
    c.put(cx - rx / 2, cy - ry / 2, shade(GRENADE, 1.5))
    c.rect(int(cx) - 1, top, 3, 2, FUSE)
    c.rect(int(cx) + 2, top + 1, 1, max(2, int(ry)), shade(FUSE, 0.8))  # the lever
    c.put(int(cx) - 2, top + 1, FUSE)  # the pin's ring
    c.put(int(cx) - 3, top, FUSE)


def grenade_crate(w, h):
    """A low dark tray with grenades standing on it, as many as fit side by side (two at most)."""
    c = Canvas(w, h)
    tray = max(2, h // 4)
    n = 2 if w >= 13 else 1
    rx = min(2.6, (w / n - 1) / 2)
    for i in range(n):
        grenade_shape(c, w * (2 * i + 1) / (2 * n), 0, h - tray + 1, rx)
    c.bevel(0, h - tray, w, tray, (58, 56, 62))
    c.outline(OUTLINE)
    return c
