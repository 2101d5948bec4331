#!/usr/bin/env python3
"""Draws the game's stand-in pixel art from the content's resource table: one sprite sheet per
actor type (a row per animation, a column per frame, each cell the animation's size), a tile
sheet for the terrain, a backdrop for each group of scenes, and the index the renderer reads
(assets/art/art.json).

Every actor type and every animation name in assets/data/resources.json gets an image, so a
type added to the content later is drawn once this runs again. Types the drawing table below
does not know get a generic look that still tells them apart: a bevelled body in the content's
colour with a pattern chosen by the type's collision group and a mark chosen by its id.

The random source has a fixed seed: running the script again writes the same files. PNG is
written here with zlib and struct, standard library only.

    python3 tools/make_art.py [assets folder]
"""

import json
import os
import random
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

MAX_CELL = 480  # no animation is drawn larger than the stage

# --- PNG and a small canvas ------------------------------------------------------------------


def png_bytes(w, h, rgba):
    raw = bytearray()
    stride = w * 4
    for y in range(h):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def rgb(text):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def shade(c, f):
    """Lighter for f > 1, darker for f < 1."""
    if f >= 1:
        return tuple(min(255, int(v + (255 - v) * (f - 1))) for v in c)
    return tuple(int(v * f) for v in c)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c, a=255):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes((c[0], c[1], c[2], a))

    def rect(self, x, y, w, h, c, a=255):
        for yy in range(int(y), int(y + h)):
            for xx in range(int(x), int(x + w)):
                self.put(xx, yy, c, a)

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def bevel(self, x, y, w, h, c):
        self.rect(x, y, w, h, c)
        self.rect(x, y, w, 1, shade(c, 1.5))
        self.rect(x, y, 1, h, shade(c, 1.35))
        self.rect(x, y + h - 1, w, 1, shade(c, 0.5))
        self.rect(x + w - 1, y, 1, h, shade(c, 0.6))

    def ellipse(self, cx, cy, rx, ry, c, a=255):
        rx, ry = max(rx, 0.5), max(ry, 0.5)
        for yy in range(int(cy - ry), int(cy + ry) + 1):
            for xx in range(int(cx - rx), int(cx + rx) + 1):
                if ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(xx, yy, c, a)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(int(x), int(y), width, width, c)

    def outline(self, c):
        """A one-pixel dark edge around every opaque area, for readability on any backdrop."""
        src = bytes(self.px)
        for y in range(self.h):
            for x in range(self.w):
                if src[(y * self.w + x) * 4 + 3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.w and 0 <= ny < self.h and src[(ny * self.w + nx) * 4 + 3] == 255:
                        self.put(x, y, c)
                        break

    def mirrored(self):
        m = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                i, j = (y * self.w + x) * 4, (y * self.w + self.w - 1 - x) * 4
                m.px[j:j + 4] = self.px[i:i + 4]
        return m

    def blit(self, other, ox, oy):
        for y in range(other.h):
            row = (y * other.w) * 4
            dst = ((oy + y) * self.w + ox) * 4
            self.px[dst:dst + other.w * 4] = other.px[row:row + other.w * 4]


OUTLINE = (20, 16, 24)
SKIN = (232, 184, 140)
BOOT = (50, 40, 36)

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
        c.bevel(0, 0, w, h, base)
        c.frame(1, 1, w - 2, h - 2, shade(base, 0.6))
        c.rect(w // 2 - 1, 2, 2, h - 4, (240, 240, 240))
        c.rect(2, h // 2 - 1, w - 4, 2, (240, 240, 240))
        return c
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
            import math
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


# --- Menus, HUD and pictures ------------------------------------------------------------------


def panel(w, h, frame, name, base, pressed=False):
    c = Canvas(w, h)
    top, bottom = shade(base, 1.25), shade(base, 0.7)
    if pressed:
        top, bottom = bottom, top
    for y in range(h):
        c.rect(0, y, w, 1, mix(top, bottom, y / max(1, h - 1)))
    c.frame(0, 0, w, h, shade(base, 0.35))
    if w > 4 and h > 4:
        c.rect(1, 1, w - 2, 1, shade(base, 1.6))
        c.rect(1, h - 2, w - 2, 1, shade(base, 0.5))
    return c


def icon(w, h, name, base, rng):
    c = panel(w, h, 0, name, base)
    seed = sum(ord(ch) for ch in name)
    mark = shade(base, 1.8)
    kind = seed % 4
    cx, cy = w / 2, h / 2
    r = min(w, h) / 4
    if kind == 0:
        c.ellipse(cx, cy, r, r, mark)
    elif kind == 1:
        c.rect(int(cx - r), int(cy - r), int(2 * r), int(2 * r), mark)
    elif kind == 2:
        for i in range(int(2 * r)):
            c.rect(int(cx - i / 2), int(cy - r + i), max(1, i), 1, mark)
    else:
        c.rect(int(cx - r), int(cy - 1), int(2 * r), 2, mark)
        c.rect(int(cx - 1), int(cy - r), 2, int(2 * r), mark)
    return c


def weapon_picture(w, h, name, base):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, (30, 34, 44), 200)
    n = sum(ord(ch) for ch in name)
    length = int(w * (0.5 + (n % 5) * 0.08))
    x0 = (w - length) // 2
    metal = (70 + n % 60, 70 + n % 60, 80 + n % 50)
    c.rect(x0, h // 2 - 3, length, 5, metal)
    c.rect(x0 + length // 3, h // 2 + 2, 5, 8, shade(metal, 0.7))
    c.rect(x0, h // 2 - 1, 6, 8, (110, 70, 40))
    if name.endswith("L"):
        c.rect(0, 0, w, h, (0, 0, 0), 140)
    return c


def picture(w, h, name, base, rng):
    """A scene picture: a sky, a skyline and ground in the content's hue."""
    c = Canvas(w, h)
    sky_top, sky_bottom = shade(base, 0.35), shade(base, 1.2)
    for y in range(h):
        c.rect(0, y, w, 1, mix(sky_top, sky_bottom, y / max(1, h - 1)))
    x = 0
    while x < w:
        bw = rng.randrange(max(4, w // 16), max(6, w // 7))
        bh = rng.randrange(h // 6, h // 2)
        col = shade(base, 0.25 + rng.random() * 0.2)
        c.rect(x, h - bh - h // 8, bw, bh, col)
        for wy in range(h - bh - h // 8 + 3, h - h // 8 - 2, 5):
            for wx in range(x + 2, x + bw - 2, 4):
                if rng.random() < 0.3:
                    c.rect(wx, wy, 2, 2, (250, 220, 120))
        x += bw + rng.randrange(0, 4)
    c.rect(0, h - h // 8, w, h // 8, shade(base, 0.18))
    return c


def hud(w, h, name, base):
    c = Canvas(w, h)
    if name == "flare":
        c.rect(0, 0, w, h, (255, 120, 40))
        c.rect(1, 1, w - 2, h // 2, (255, 240, 160))
        return c
    dark = (10, 12, 16) if name == "blackHUD" else shade(base, 0.45)
    c.rect(0, 0, w, h, dark, 220)
    c.frame(0, 0, w, h, (190, 190, 200))
    c.rect(1, 1, w - 2, 1, (240, 240, 250))
    for x in range(3, w - 3, 6):
        c.put(x, h - 3, (120, 120, 140))
    return c


# --- Choosing a look -------------------------------------------------------------------------

PALETTE_BY_WORD = [
    ("zombie", (90, 130, 70), (70, 60, 50), (150, 180, 120)),
    ("hostage", (200, 170, 60), (70, 70, 140), SKIN),
    ("boss", (140, 40, 40), (60, 30, 30), (200, 160, 130)),
    ("walker", (150, 70, 50), (70, 60, 45), SKIN),
    ("enemy", (120, 60, 90), (60, 50, 60), SKIN),
]

CRITTERS = [("spider", "spider"), ("drone", "drone"), ("beast", "beast"), ("animal", "animal"),
            ("turret", "turret"), ("pod", "blob"), ("follower", "blob")]

THINGS = [("ammo", "crate"), ("death drop", "crate"), ("bullet", "bullet"), ("projectile", "orb"), ("grenade box", "crate"), ("grenade", "orb"),
          ("flare remover", "zone"), ("flare", "flare"), ("explosion", "explosion"), ("debris", "speck"),
          ("particle", "speck"), ("drop", "speck"), ("puff", "speck"), ("droplet", "speck"),
          ("water test", "marker"), ("water", "water"), ("elevator", "metal"), ("ammo", "crate"),
          ("ladder", "ladder"), ("health", "kit"), ("saw", "saw"), ("hazard", "spikes"), ("cage", "cage"),
          ("barrier", "barrier"), ("corpse", "corpse"), ("prop", "prop"), ("chooser", "marker"),
          ("spawner", "marker")]

# Collision groups of things a player reads at a glance; unknown types in these groups borrow
# the look.
THING_BY_GROUP = {3: "explosion", 6: "crate", 7: "flare", 8: "orb", 9: "speck", 18: "orb", 20: "bullet",
                  21: "spikes", 24: "kit", 25: "saw", 31: "ladder", 32: "metal", 2: "water"}
ENEMY_GROUPS = (4, 27)


def look_of(t):
    name = t["name"].lower()
    if t["id"] == 1242 or t.get("group") == 33:
        return "hud", None
    if name.startswith("hero ") and "bullet" not in name:
        return "hero", None
    for word, kind in CRITTERS:
        if word in name:
            return "critter", kind
    for word, kind in THINGS:
        if word in name:
            return "thing", kind
    for word, body, legs, head in PALETTE_BY_WORD:
        if word in name:
            return "humanoid", (body, legs, head)
    if any(a.get("label") for a in t["animations"]) or "panel" in name or "button" in name:
        return "button", None
    if "picture" in name or "backdrop" in name or "background" in name or "overlay" in name:
        return "picture", None
    if "icon" in name:
        return "icon", None
    group = t.get("group", 0)
    if group in THING_BY_GROUP:
        return "thing", THING_BY_GROUP[group]
    if group in ENEMY_GROUPS:
        return "humanoid", None
    return "generic", None


HERO_COLOURS = {1: ((60, 110, 60), (50, 80, 50), (40, 70, 40)), 2: ((70, 90, 140), (50, 60, 90), (50, 60, 100))}


def generic(w, h, t, base):
    """A bevelled body in the content's colour, its pattern from the group, its mark from the id."""
    c = Canvas(w, h)
    c.bevel(0, 0, w, h, base)
    group, tid = t.get("group", 0), t["id"]
    stripe = shade(base, 0.7)
    step = 3 + group % 4
    for i in range(-h, w, step * 2):
        if group % 3 == 0:
            c.line(max(0, i), max(0, -i), min(w - 1, i + h), min(h - 1, h - 1 - max(0, -i)), stripe)
        elif group % 3 == 1:
            c.rect(max(0, i), 1, 1, h - 2, stripe)
        else:
            c.rect(1, max(0, i) % max(1, h), w - 2, 1, stripe)
    mark = shade(base, 1.8)
    for bit in range(4):
        if tid >> bit & 1:
            c.rect(2 + bit * 3, 2, 2, 2, mark)
    return c


def draw(t, a, frame, rng):
    w = max(1, min(MAX_CELL, int(round(a["size"][0]))))
    h = max(1, min(MAX_CELL, int(round(a["size"][1]))))
    base = rgb(a.get("color", "#808080"))
    frames = a.get("frames", 1)
    name = a["name"]
    look, detail = look_of(t)
    left = facing_left(name)
    img = None
    if look == "hero":
        hero = 2 if t["name"].lower().startswith("hero 2") else 1
        body, legs, helmet = HERO_COLOURS[hero]
        weapon = "".join(ch for ch in t["name"].split()[-1] if ch.isdigit()) or "1"
        gun = (40 + int(weapon) * 12, 40 + int(weapon) * 10, 50)
        img = humanoid(w, h, frame, frames, name, body, legs, SKIN, gun=gun, helmet=helmet)
    elif look == "humanoid":
        body, legs, head = detail or (shade(base, 0.9), shade(base, 0.55), SKIN)
        if "hostage" in t["name"].lower():
            body = mix(body, base, 0.5)
        zombie = "zombie" in t["name"].lower()
        boss = "boss" in t["name"].lower()
        img = humanoid(w, h, frame, frames, name, body, legs, head, gun=(60, 60, 60) if boss else None,
                       helmet=(90, 30, 30) if boss else None, hunched=zombie)
        if name.endswith("_2"):
            img.outline((200, 40, 40))
        left = facing_left(name) or name in ("LL", "RL")
    elif look == "critter":
        img = critter(w, h, frame, name, base, detail)
    elif look == "thing":
        img = thing(w, h, frame, name, base, detail, rng)
        left = left and detail == "bullet"
    elif look == "hud":
        img = hud(w, h, name, base)
        left = False
    elif look == "button":
        pressed = name.lower() in ("on", "down") or "down" in name.lower() or name == "Installed"
        img = panel(w, h, frame, name, base, pressed)
        left = False
    elif look == "picture":
        img = picture(w, h, name, base, rng)
        left = False
    elif look == "icon":
        img = icon(w, h, name, base, rng)
        left = False
    if img is None:
        img = generic(w, h, t, base)
        left = False
    return img.mirrored() if left else img


# --- Tiles and backdrops ---------------------------------------------------------------------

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
    import math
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
    """Missions share a backdrop in groups of seven ("01"…"07", "08"…"14", …), the tutorial
    with the first; menus, the hub and the other screens use the menu one."""
    if scene_name == "Tutorial":
        return 1
    if scene_name.isdigit() and len(scene_name) == 2:
        return 1 + (int(scene_name) - 1) // 7 if int(scene_name) > 0 else 0
    return 0


# --- Writing ---------------------------------------------------------------------------------


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    resources = json.load(open(os.path.join(assets, "data", "resources.json")))
    out = os.path.join(assets, "art")
    os.makedirs(os.path.join(out, "actors"), exist_ok=True)
    rng = random.Random(2525)
    index = {"types": {}, "tiles": {}, "backdrops": {}}
    written = set()
    for t in resources["types"]:
        cells, rows_w, y = [], 0, 0
        anims = {}
        for a in t["animations"]:
            frames = max(1, min(16, int(a.get("frames", 1))))
            row = [draw(t, a, f, rng) for f in range(frames)]
            w, h = row[0].w, row[0].h
            anims[a["name"]] = {"x": 0, "y": y, "w": w, "h": h, "frames": frames}
            cells.append((row, y))
            rows_w = max(rows_w, w * frames)
            y += h
        sheet = Canvas(max(1, rows_w), max(1, y))
        for row, oy in cells:
            for i, img in enumerate(row):
                sheet.blit(img, i * img.w, oy)
        rel = "actors/%d.png" % t["id"]
        with open(os.path.join(out, rel), "wb") as f:
            f.write(png_bytes(sheet.w, sheet.h, sheet.px))
        written.add(rel)
        index["types"][str(t["id"])] = {"file": rel, "animations": anims}
    # Sheets of types the content no longer has.
    for name in os.listdir(os.path.join(out, "actors")):
        if "actors/" + name not in written:
            os.remove(os.path.join(out, "actors", name))

    tiles = tile_sheet()
    with open(os.path.join(out, "tiles.png"), "wb") as f:
        f.write(png_bytes(tiles.w, tiles.h, tiles.px))
    index["tiles"] = {"file": "tiles.png", "size": TILE, "kinds": 3}

    groups = {}
    data = os.path.join(assets, "data")
    for fname in sorted(os.listdir(data)):
        if fname.startswith("scene-") and fname.endswith(".json"):
            scene = json.load(open(os.path.join(data, fname)))
            groups[str(scene.get("id", fname[6:-5]))] = mission_group(str(scene.get("name", "")))
    for g in sorted(set(groups.values())):
        img = backdrop(g, random.Random(100 + g))
        rel = "backdrop-%d.png" % g
        with open(os.path.join(out, rel), "wb") as f:
            f.write(png_bytes(img.w, img.h, img.px))
    index["backdrops"] = {sid: "backdrop-%d.png" % g for sid, g in sorted(groups.items(), key=lambda kv: int(kv[0]))}

    with open(os.path.join(out, "art.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
