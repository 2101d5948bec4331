#!/usr/bin/env python3
"""Draws the game's stand-in pixel art from the content's resource table: one sprite sheet per
actor type (a row per animation, a column per frame, each cell the animation's size), a tile
sheet for the terrain, a backdrop for each group of scenes, and the index the renderer reads
(assets/art/art.json).

Every actor type and every animation name in assets/data/resources.json gets an image, so a
type added to the content later is drawn once this runs again. Figures and things are drawn by
what their names say; the looks of the menus, the HUD and the pictures by LOOKS, one table of
what each look shows on the screen that uses it (a switch on or off, an item to buy, a locked
mission, a tab's icon, …), never by writing the look's own name on it. Types neither knows get
a generic look that still tells them apart: a bevelled body in the content's colour with a
pattern chosen by the type's collision group and a mark chosen by its id.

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

    def blit_alpha(self, other, ox, oy, toward=None, t=0.0):
        """Draws the other canvas's drawn pixels over this one, mixed toward a colour if given."""
        for y in range(other.h):
            for x in range(other.w):
                i = (y * other.w + x) * 4
                if other.px[i + 3]:
                    col = tuple(other.px[i:i + 3])
                    self.put(ox + x, oy + y, mix(col, toward, t) if toward else col, other.px[i + 3])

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


# --- Menus, HUD and pictures: what each look shows --------------------------------------------



def pixel_face():
    """The game's own pixel face (tools/make_fonts.py, which also imports this file)."""
    sys.path.insert(0, HERE)
    import make_fonts
    return make_fonts.GLYPHS, make_fonts.SPACE_W

INK = (240, 240, 235)
GOLD = (250, 200, 60)
GREEN = (70, 190, 90)
RED = (210, 60, 50)
STEEL = (150, 156, 168)
PANEL = (28, 34, 48)


def text_width(s, k=1):
    GLYPHS, SPACE_W = pixel_face()
    w = 0
    for ch in s:
        w += (SPACE_W if ch == " " else len(GLYPHS.get(ch, GLYPHS["?"])[0]) + 1) * k
    return max(0, w - k)


def write(c, s, x, y, col, k=1, shadow=True):
    """Text in the game's pixel face, k canvas pixels a glyph pixel."""
    GLYPHS, SPACE_W = pixel_face()
    for ch in s:
        if ch == " ":
            x += SPACE_W * k
            continue
        rows = GLYPHS.get(ch, GLYPHS["?"])
        for layer in ((1, (0, 0, 0)), (0, col)) if shadow else ((0, col),):
            off, colour = layer
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "#":
                        c.rect(x + (gx + off) * k, y + (gy + off) * k, k, k, colour)
        x += (len(rows[0]) + 1) * k


def write_centred(c, s, cx, cy, col, k=1):
    write(c, s, int(cx - text_width(s, k) / 2), int(cy - 7 * k / 2), col, k)


# Small pictures as pixel grids: '#' ink, '+' a lighter ink, '-' a darker one.
GLYPH_ICONS = {
    "heart": [".##.##.", "#+#####", "#######", "#######", ".#####.", "..###..", "...#..."],
    "skull": [".#####.", "#######", "#..#..#", "#..#..#", "#######", ".##.##.", ".#.#.#."],
    "enemy": ["..###..", ".#####.", ".#-#-#.", "..###..", ".#####.", "#######", "#.###.#"],
    "kill": ["#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"],
    "magazine": [".###.", ".#+#.", ".###.", ".#+#.", "####.", "####.", "###.."],
    "bullet": ["..#..", ".#+#.", ".###.", ".###.", ".###.", "-----", "-----"],
    "gun": ["..........", "#########.", "##########", "######....", "##.##.....", "##........"],
    "grenade": ["..##.", ".#..#", ".###.", "#####", "##+##", "#####", ".###."],
    "clock": [".#####.", "#..#..#", "#..#..#", "#..##.#", "#.....#", "#.....#", ".#####."],
    "gear": ["..#.#..", ".#####.", "###.###", "##...##", "###.###", ".#####.", "..#.#.."],
    "pad": [".#######.", "##.###+##", "#...#+.+#", "##.###+##", "#########", "###...###", ".#.....#."],
    "keys": ["#########", "#.#.#.#.#", "#########", "##.#.#.##", "#########", "##.....##", "#########"],
    "cart": ["#......", ".######", ".#####.", ".#####.", ".#####.", "..#..#.", "......."],
    "play": ["#....", "##...", "###..", "####.", "###..", "##...", "#...."],
    "person": ["..###..", "..###..", "...#...", ".#####.", "#.###.#", "..#.#..", "..#.#.."],
    "chart": ["......#", "....#.#", "....#.#", "..#.#.#", "..#.#.#", "#.#.#.#", "#######"],
    "flag": ["#####..", "#+++##.", "#+++###", "#####..", "#......", "#......", "#......"],
    "lock": [".###.", "#...#", "#...#", "#####", "##+##", "##+##", "#####"],
    "check": ["......#", ".....##", "#...##.", "##.##..", ".###...", "..#....", "......."],
    "coin": [".###.", "#+++#", "#+#+#", "#+#+#", "#+#+#", "#+++#", ".###."],
    "home": ["...#...", "..###..", ".#####.", "#######", ".##.##.", ".##.##.", ".#####."],
    "book": ["##.##", "#+#+#", "#+#+#", "#+#+#", "#+#+#", "#####", "....."],
    "fist": [".####.", "######", "#+#+##", "######", ".#####", "..###.", "......"],
    "vest": ["#.#.#", "#####", "##+##", "#####", "##+##", "#####", ".###."],
    "eye": ["..###..", ".#...#.", "#..#..#", "#.###.#", "#..#..#", ".#...#.", "..###.."],
    "up": ["...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."],
    "reload": [".###.#", "#...##", "#..###", "#.....", "#....#", "#....#", ".####."],
    "crosshair": ["...#...", ".#####.", ".#.#.#.", "####.##", ".#.#.#.", ".#####.", "...#..."],
    "left": ["...#", "..##", ".###", "####", ".###", "..##", "...#"],
    "right": ["#...", "##..", "###.", "####", "###.", "##..", "#..."],
    "flare": ["..#..", ".#+#.", ".###.", ".###.", ".###.", ".###.", ".###."],
    "note": ["...##", "..#.#", "..#..", "..#..", "###..", "###..", "....."],
    "bird": ["....##.", "#..####", "##.###.", "######.", ".####..", "..##...", "##....."],
    "camera": [".#####.", "#.....#", "#.###.#", "#.#+#.#", "#.###.#", "#.....#", ".#####."],
}


def glyph_icon(c, name, x, y, k, col):
    rows = GLYPH_ICONS[name]
    for gy, row in enumerate(rows):
        for gx, bit in enumerate(row):
            if bit != ".":
                colour = {"#": col, "+": shade(col, 1.5), "-": shade(col, 0.6)}[bit]
                c.rect(x + gx * k, y + gy * k, k, k, colour)


def icon_in(c, name, x, y, w, h, col):
    """The icon as large as it fits in the box, centred, with a dark edge."""
    rows = GLYPH_ICONS[name]
    gw, gh = len(rows[0]), len(rows)
    k = max(1, min(w // gw, h // gh))
    sub = Canvas(gw * k + 2, gh * k + 2)
    glyph_icon(sub, name, 1, 1, k, col)
    sub.outline(OUTLINE)
    c.blit_alpha(sub, int(x + (w - sub.w) / 2), int(y + (h - sub.h) / 2))


def face(w, h, base, state="plain"):
    """A button face: a rounded, bevelled plate. "focus" rims it in gold, "lit" is the chosen
    one of a row, "dim" is one that cannot be used."""
    c = Canvas(w, h)
    if state == "dim":
        base = mix(base, (60, 60, 66), 0.7)
    top, bottom = shade(base, 1.35), shade(base, 0.75)
    if state == "lit":
        top, bottom = shade(base, 1.7), shade(base, 1.1)
    for y in range(h):
        c.rect(1, y, w - 2, 1, mix(top, bottom, y / max(1, h - 1)))
    c.rect(0, 1, 1, h - 2, shade(base, 0.35))
    c.rect(w - 1, 1, 1, h - 2, shade(base, 0.35))
    c.rect(1, 0, w - 2, 1, shade(base, 0.35))
    c.rect(1, h - 1, w - 2, 1, shade(base, 0.35))
    if w > 4 and h > 4:
        c.rect(2, 1, w - 4, 1, shade(top, 1.4))
        c.rect(2, h - 2, w - 4, 1, shade(bottom, 0.6))
    if state == "focus":
        c.frame(0, 0, w, h, GOLD)
        c.frame(1, 1, w - 2, h - 2, shade(GOLD, 0.7))
    if state == "lit":
        c.frame(0, 0, w, h, (250, 250, 255))
    return c


def window(w, h, alpha=170, edge=(110, 130, 170)):
    """A panel that frames texts: a dark face, a light double edge and corner studs."""
    c = Canvas(w, h)
    for y in range(h):
        c.rect(0, y, w, 1, mix((34, 42, 62), (16, 20, 30), y / max(1, h - 1)), alpha)
    c.frame(0, 0, w, h, shade(edge, 0.5))
    c.frame(1, 1, w - 2, h - 2, edge)
    c.frame(3, 3, w - 6, h - 6, shade(edge, 0.45))
    for x, y in ((2, 2), (w - 4, 2), (2, h - 4), (w - 4, h - 4)):
        c.rect(x, y, 2, 2, shade(edge, 1.5))
    return c


def switch(w, h, on):
    """A slide switch: a green track with the knob to the right when on, a grey one with the
    knob to the left when off."""
    c = Canvas(w, h)
    track = GREEN if on else (90, 92, 100)
    c.bevel(2, 3, w - 4, h - 6, shade(track, 0.8))
    kw = max(6, w // 2 - 2)
    kx = w - kw - 1 if on else 1
    c.bevel(kx, 1, kw, h - 2, (220, 222, 228))
    for i in range(3):
        c.rect(kx + kw // 2 - 3 + i * 3, 4, 1, h - 8, (150, 150, 160))
    # A lit lamp on the track's free side.
    lx = 5 if on else w - 8
    c.rect(lx, h // 2 - 1, 3, 3, (200, 255, 200) if on else (40, 40, 44))
    return c


def change_look(w, h):
    c = face(w, h, MENU)
    icon_in(c, "left", 4, 6, 8, h - 12, INK)
    icon_in(c, "person", w // 2 - 8, 3, 16, h - 6, (90, 170, 90))
    icon_in(c, "right", w - 12, 6, 8, h - 12, INK)
    return c


def skip_button(w, h):
    c = face(w, h, MENU)
    icon_in(c, "play", w // 2 - 8, 3, 10, 18, INK)
    icon_in(c, "play", w // 2, 3, 10, 18, INK)
    return c


def chooser(w, h, mark, right):
    """A switch between two choices: the knob on the chosen side, carrying its mark."""
    c = Canvas(w, h)
    c.bevel(1, 3, w - 2, h - 6, (40, 44, 60))
    kw = w // 2
    kx = w - kw if right else 0
    k = face(kw, h, (90, 120, 170), "lit")
    c.blit(k, kx, 0)
    icon_in(c, mark, kx + 3, 2, kw - 6, h - 4, INK)
    return c


def arrow_button(w, h, direction, base):
    c = face(w, h, base)
    icon_in(c, direction, 2, 2, w - 4, h - 4, INK)
    return c


def icon_button(w, h, name, base, col=INK, state="plain", round_face=False):
    c = Canvas(w, h) if round_face else face(w, h, base, state)
    if round_face:
        r = min(w, h) / 2 - 1
        c.ellipse(w / 2, h / 2, r, r, shade(base, 0.6), 200)
        c.ellipse(w / 2, h / 2, r - 2, r - 2, base, 200)
    m = max(2, min(w, h) // 5)
    icon_in(c, name, m, m, w - 2 * m, h - 2 * m, col)
    return c


def tab(w, h, base, state):
    """A tab of a tab bar: "open" is lit with no lower edge, "closed" darker, "filler" an empty
    slot at the bar's end."""
    if state == "filler":
        c = Canvas(w, h)
        c.rect(0, 2, w, h - 2, shade(base, 0.45))
        c.rect(0, 2, w, 1, shade(base, 0.8))
        return c
    c = face(w, h, base if state == "open" else shade(base, 0.7), "lit" if state == "open" else "plain")
    if state == "open":
        c.rect(2, 0, w - 4, 2, GOLD)
    return c


SOCIAL = {"1": ("f", (59, 89, 152)), "2": ("bird", (29, 161, 242)), "3": ("P", (200, 30, 40)),
          "4": ("G", (220, 78, 65)), "5": ("t", (52, 70, 93)), "6": ("camera", (193, 53, 132))}


def social(w, h, which):
    """The page buttons: the mark of each page on its own colour."""
    mark, col = SOCIAL[which]
    c = Canvas(w, h)
    c.bevel(0, 0, w, h, col)
    c.frame(0, 0, w, h, shade(col, 0.4))
    if mark in GLYPH_ICONS:
        icon_in(c, mark, 3, 3, w - 6, h - 6, (255, 255, 255))
    else:
        k = max(1, (h - 6) // 9)
        write_centred(c, mark, w / 2 + 1, h / 2 + 1, (255, 255, 255), k)
    return c


# The weapons as the HUD names them, with the shape of each.
WEAPONS = {1: ("357", "revolver"), 2: ("W33", "pistol"), 3: ("MP99", "smg"), 4: ("USG", "shotgun"),
           5: ("K4", "rifle"), 6: ("LM15", "marksman"), 7: ("G54", "launcher"), 8: ("HM249", "mg")}


def gun_shape(c, kind, x, y, w, h, metal):
    """A side view of a gun in the box, muzzle to the right."""
    wood = (120, 78, 44)
    dark = shade(metal, 0.6)
    mid = y + h // 2
    if kind == "pistol":
        c.rect(x + w // 4, mid - 4, w // 2, 4, metal)
        c.rect(x + w // 4, mid, w // 8 + 2, 7, dark)
        c.rect(x + w // 4 + 4, mid + 1, 2, 2, metal)
    elif kind == "revolver":
        c.rect(x + w // 3, mid - 3, w // 2, 2, metal)              # long barrel
        c.ellipse(x + w // 3, mid - 1, 4, 4, dark)                  # cylinder
        c.rect(x + w // 3 - 8, mid, 5, 8, wood)                     # grip
    else:
        lengths = {"smg": 0.55, "shotgun": 0.9, "rifle": 0.8, "marksman": 0.95, "launcher": 0.75, "mg": 0.95}
        L = int(w * lengths[kind])
        x0 = x + (w - L) // 2
        c.rect(x0, mid - 2, L // 4, 5, wood)                       # stock
        c.rect(x0 + L // 4, mid - 4, L // 3, 6, metal)             # body
        c.rect(x0 + L // 4 + L // 3, mid - 3 if kind != "launcher" else mid - 5,
               L - L // 4 - L // 3, 2 if kind != "launcher" else 6, dark)  # barrel
        c.rect(x0 + L // 4 + 2, mid + 2, 3, 5, dark)               # grip
        if kind in ("smg", "rifle", "mg"):
            c.rect(x0 + L // 4 + L // 6, mid + 2, 3, 6 if kind != "mg" else 4, metal)  # magazine
        if kind == "mg":
            c.rect(x0 + L - 8, mid - 1, 2, 6, dark)                # bipod
            c.rect(x0 + L // 4, mid - 6, L // 3, 2, shade(metal, 1.3))
        if kind == "shotgun":
            c.rect(x0 + L // 2, mid - 1, L // 4, 3, wood)          # pump
        if kind == "rifle":
            c.rect(x0 + L // 4 + 2, mid - 7, 4, 3, dark)            # sight
        if kind == "marksman":
            c.rect(x0 + L // 4, mid - 9, L // 3, 4, shade(metal, 0.5))  # scope
            c.rect(x0 + L // 4 + 3, mid - 5, 2, 2, dark)


def gun_picture(w, h, kind, metal):
    gun = Canvas(w, h)
    gun_shape(gun, kind, 0, 0, w, h, metal)
    gun.outline(OUTLINE)
    return gun


def weapon_card(w, h, number, locked):
    """A weapon as the armoury shows it: its picture and its name; a locked one dark, with a
    padlock."""
    name, kind = WEAPONS[number]
    c = Canvas(w, h)
    c.bevel(0, 0, w, h, (36, 42, 56))
    c.blit_alpha(gun_picture(w - 4, h - 12, kind, (170, 176, 190)), 2, 1, (40, 40, 46) if locked else None, 0.75)
    write_centred(c, name, w / 2, h - 6, (120, 120, 130) if locked else INK)
    if locked:
        icon_in(c, "lock", w - 16, 2, 14, 14, GOLD)
    return c


def reward(w, h, which):
    c = Canvas(w, h)
    c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, (60, 50, 20), 220)
    c.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, (110, 90, 30), 230)
    if which == "Ammo":
        icon_in(c, "magazine", 6, 5, w - 12, h - 10, STEEL)
    elif which == "Grenades":
        icon_in(c, "grenade", 6, 5, w - 12, h - 10, (90, 130, 70))
    else:
        # Weapon K + 1: its gun, big.
        _, kind = WEAPONS[int(which) + 1]
        c.blit_alpha(gun_picture(w - 2, h - 8, kind, (200, 206, 220)), 1, 4)
    return c


def upgrade(w, h, kind, owned):
    """Hit power (a fist) and body armour (a vest): bright and ringed in gold when owned, grey
    when not."""
    c = Canvas(w, h)
    ring = GOLD if owned else (80, 80, 88)
    c.ellipse(w / 2, h / 2, w / 2, h / 2, ring)
    c.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, (40, 60, 40) if owned else (40, 40, 46))
    col = ((230, 120, 60) if kind == "fist" else (90, 160, 220)) if owned else (110, 110, 118)
    icon_in(c, kind, 4, 4, w - 8, h - 8, col)
    return c


def level_face(w, h, number):
    """A mission of the list: open ones show their number, a locked one a padlock."""
    if number is None:
        c = face(w, h, (60, 62, 72), "dim")
        icon_in(c, "lock", 2, 2, w - 4, h - 4, (170, 170, 180))
        return c
    c = face(w, h, (60, 110, 80))
    write_centred(c, "%02d" % number, w / 2, h / 2, INK, 2 if h >= 18 else 1)
    return c


def page_pips(w, h, page, pages=3):
    """Which page of several is open: a row of dots, the open one lit."""
    c = Canvas(w, h)
    c.rect(0, h // 2 - 1, w, 2, (80, 90, 120), 160)
    r = max(2, h // 4)
    gap = r * 4
    x0 = w / 2 - gap * (pages - 1) / 2
    for i in range(pages):
        lit = i + 1 == page
        c.ellipse(x0 + i * gap, h / 2, r + (1 if lit else 0), r + (1 if lit else 0),
                  GOLD if lit else (90, 96, 120))
    return c


def avatar(w, h, outfit):
    """The soldier in one of his two outfits, full length on a dark card."""
    c = Canvas(w, h)
    c.bevel(0, 0, w, h, (30, 36, 50))
    body, legs, helmet = HERO_COLOURS[outfit]
    c.blit_alpha(humanoid(w - 8, h - 6, 0, 1, "Idle Right", body, legs, SKIN, gun=(70, 70, 80), helmet=helmet), 4, 4)
    return c


def hud_bar(w, h):
    """The HUD's frame: one translucent bar along the top of the stage with an icon left of
    each counter (health and lives lost, enemies left and killed, magazines and rounds, the
    weapon and its grenades) and by the clock. The counters are right-aligned at 83, 178, 365
    and 460 on rows 4 and 18 of the stage, and the bar stands at y -2."""
    c = Canvas(w, h)
    for y in range(h):
        c.rect(0, y, w, 1, mix((10, 14, 22), (26, 32, 46), y / max(1, h - 1)), 150)
    c.rect(0, h - 1, w, 1, (150, 160, 190), 200)
    row1, row2 = 4 + 2, 18 + 2  # rows of the stage, in the bar
    for x, top, name, col in ((50, row1, "heart", (230, 70, 70)), (50, row2, "skull", (220, 220, 220)),
                              (146, row1, "enemy", (220, 100, 90)), (146, row2, "kill", (240, 200, 80)),
                              (333, row1, "magazine", STEEL), (333, row2, "bullet", GOLD),
                              (402, row1, "gun", STEEL), (410, row2, "grenade", (110, 160, 90))):
        icon_in(c, name, x, top - 1, 12, 10, col)
    return c


def town(w, h, cleared, rng):
    """The town in three districts, each cleared one lit and flying a flag; "party" lights
    all three and fills the sky with fireworks."""
    import math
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
    import math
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


MENU = (64, 72, 110)
TOUCH = (96, 112, 128)
OPS_TABS = ["chart", "person", "gun", "cart", "flag", "play"]  # STATISTICS … CONTINUE
PREFS_TABS = ["pad", "gear", "cart", "play"]                   # CONTROLS, SETTINGS, STORE, CONTINUE
STORY = [930, 938, 932, 934, 936, 947, 949]


def _table():
    """What each look of the menus, the HUD and the pictures shows, in the words of the screen
    that uses it: (type, animation) -> (what it shows, how it is drawn). A look this table does
    not name gets its type's entry under None, and failing that a plain face."""
    t = {}

    def look(tid, names, what, fn):
        for n in names:
            t[(tid, n)] = (what, fn)

    # Menu buttons: plain faces under the labels their screens draw over them.
    look(1097, ["1", None], "a menu button", lambda w, h, a, r: face(w, h, MENU))
    look(1097, ["3"], "the menu button in focus", lambda w, h, a, r: face(w, h, MENU, "focus"))
    look(1097, ["on"], "the open tab", lambda w, h, a, r: tab(w, h, MENU, "open"))
    look(1097, ["off"], "another tab", lambda w, h, a, r: tab(w, h, MENU, "closed"))
    look(1097, ["blank"], "a filler slot at the end of the tab bar", lambda w, h, a, r: tab(w, h, MENU, "filler"))
    look(1101, ["5"], "the skip button: its mark, its label under it", lambda w, h, a, r: skip_button(w, h))
    look(1101, ["9"], "the change-name button", lambda w, h, a, r: icon_button(w, h, "keys", MENU))
    look(1101, ["10"], "the change-look button", lambda w, h, a, r: change_look(w, h))
    look(1101, ["1", "4", None], "a menu button", lambda w, h, a, r: face(w, h, MENU))
    look(1101, ["7"], "the left arrow: the previous page", lambda w, h, a, r: arrow_button(w, h, "left", MENU))
    look(1101, ["8"], "the right arrow: the next page", lambda w, h, a, r: arrow_button(w, h, "right", MENU))
    look(1101, ["15"], "a switch that is on (EASY for the difficulty)", lambda w, h, a, r: switch(w, h, True))
    look(1101, ["14"], "a switch that is off (HARD for the difficulty)", lambda w, h, a, r: switch(w, h, False))
    look(1106, ["1", None], "a tab of the hub", lambda w, h, a, r: tab(w, h, MENU, "closed"))
    look(1106, ["2"], "the open tab of the hub", lambda w, h, a, r: tab(w, h, MENU, "open"))
    look(1106, ["blank"], "a filler slot at the end of the tab bar", lambda w, h, a, r: tab(w, h, MENU, "filler"))
    for k, name in enumerate(OPS_TABS):
        look(1108, [str(k + 1)], "the icon of hub tab %d" % (k + 1),
             lambda w, h, a, r, name=name: icon_button(w, h, name, MENU, round_face=True))
    for k, name in enumerate(PREFS_TABS):
        look(1099, [str(k + 1)], "the icon of preferences tab %d" % (k + 1),
             lambda w, h, a, r, name=name: icon_button(w, h, name, MENU, round_face=True))
    for k in SOCIAL:
        look(1114, [k], "page button %s: the mark of the page it opens" % k,
             lambda w, h, a, r, k=k: social(w, h, k))
    look(1215, ["Buy"], "the item can be bought", lambda w, h, a, r: store_button(w, h, "buy"))
    look(1215, ["Blank"], "no button: the score is too low", lambda w, h, a, r: store_button(w, h, "none"))
    look(1215, ["Installed"], "the upgrade is owned", lambda w, h, a, r: store_button(w, h, "owned"))
    look(1233, ["Toggle1"], "the controls shown are the gamepad's (right of the two)",
         lambda w, h, a, r: chooser(w, h, "pad", True))
    look(1233, ["Toggle2"], "the controls shown are the keyboard's (left of the two)",
         lambda w, h, a, r: chooser(w, h, "keys", False))
    look(1284, ["HitOn"], "hit power, bought", lambda w, h, a, r: upgrade(w, h, "fist", True))
    look(1284, ["HitOff"], "hit power, not bought", lambda w, h, a, r: upgrade(w, h, "fist", False))
    look(1284, ["VestOn"], "body armour, bought", lambda w, h, a, r: upgrade(w, h, "vest", True))
    look(1284, ["VestOff"], "body armour, not bought", lambda w, h, a, r: upgrade(w, h, "vest", False))
    for page in (1, 2, 3):
        look(1280, [str(page)], "the settings page %d of 3 is open" % page,
             lambda w, h, a, r, p=page: page_pips(w, h, p))
        look(1289, [str(page)], "the mission page %d of 3 is shown" % page,
             lambda w, h, a, r, p=page: page_pips(w, h, p))
    for n in range(1, 31):
        look(955, ["%02d" % n], "mission %02d, open" % n, lambda w, h, a, r, n=n: level_face(w, h, n))
    look(955, ["00", "default", None], "a locked mission", lambda w, h, a, r: level_face(w, h, None))
    for name, mark, what in (("main", "home", "back to the title menu"), ("story", "book", "the story again"),
                             ("prefs", "gear", "the preferences")):
        look(955, [name], what, lambda w, h, a, r, mark=mark: icon_button(w, h, mark, MENU))
    for n, (name, _) in WEAPONS.items():
        look(1112, [str(n)], "the %s" % name, lambda w, h, a, r, n=n: weapon_card(w, h, n, False))
        if n > 1:
            look(1112, ["%dL" % n], "the %s, still locked" % name, lambda w, h, a, r, n=n: weapon_card(w, h, n, True))
    for k in range(1, 8):
        look(1238, [str(k)], "weapon %d, unlocked" % (k + 1), lambda w, h, a, r: reward(w, h, a))
    look(1238, ["Ammo"], "magazines", lambda w, h, a, r: reward(w, h, "Ammo"))
    look(1238, ["Grenades"], "grenades", lambda w, h, a, r: reward(w, h, "Grenades"))
    for outfit in (1, 2):
        look(838, [str(outfit)] + (["default"] if outfit == 1 else []), "the soldier in outfit %d" % outfit,
             lambda w, h, a, r, o=outfit: avatar(w, h, o))
    # Touch controls: round pads with the mark of what each does.
    for name, mark in (("fire", "crosshair"), ("reload", "reload"), ("jump", "up"), ("grenade", "grenade"),
                       ("prefs", "gear"), ("recon", "eye"), ("left", "left"), ("right", "right")):
        look(1231, [name], "the touch control: " + name, lambda w, h, a, r, m=mark: icon_button(w, h, m, TOUCH, round_face=True))
    look(1231, ["base", None], "a touch pad", lambda w, h, a, r: touch_pad(w, h, False))
    look(1231, ["joystick_l"], "the joystick's ring", lambda w, h, a, r: touch_pad(w, h, True))
    look(1231, ["joystick_s"], "the joystick's knob", lambda w, h, a, r: knob(w, h))
    # Panels behind texts; the tutorial's box lets the course show through.
    look(1103, ["1", "4", "6", "7", None], "a panel framing the screen's texts", lambda w, h, a, r: window(w, h))
    look(1103, ["5"], "the tutorial's text box, over the course", lambda w, h, a, r: window(w, h, alpha=96))
    look(1287, [None], "the backdrop of a menu page", lambda w, h, a, r: backdrop_panel(w, h))
    look(1277, [None], "the continue tab's side strip", lambda w, h, a, r: side_strip(w, h))
    for name in ("0", "1", "2", "3"):
        look(1131, [name], "the town, %s of its three sides cleared" % name, lambda w, h, a, r: town(w, h, a, r))
    look(1131, ["Party"], "the town celebrating its victory", lambda w, h, a, r: town(w, h, "party", r))
    for i, tid in enumerate(STORY):
        look(tid, [None], "story picture %d" % (i + 1), lambda w, h, a, r, i=i: story_picture(w, h, i + 1, r))
    look(1541, [None], "the title: the game's name over the city", lambda w, h, a, r: title_picture(w, h, r))
    look(1542, [None], "a panel framing a chapter screen's lines", lambda w, h, a, r: window(w, h))
    look(1544, [None], "a panel framing the name being entered", lambda w, h, a, r: window(w, h))
    look(1543, [None], "the tally's medal", lambda w, h, a, r: medal(w, h))
    look(1545, [None], "a glow behind the reward", lambda w, h, a, r: halo(w, h))
    look(1540, [None], "the way out of a prompt", lambda w, h, a, r: face(w, h, MENU, "focus" if "down" in a else "plain"))
    look(952, [None], "a white flash", lambda w, h, a, r: solid(w, h, (255, 255, 255)))
    look(1242, ["base"], "the HUD's frame, with an icon by each counter", lambda w, h, a, r: hud_bar(w, h))
    look(1242, ["blackHUD"], "the HUD's side tiles, under its frame", lambda w, h, a, r: Canvas(w, h))
    look(1242, ["flare"], "the flare in use", lambda w, h, a, r: icon_button(w, h, "flare", MENU, col=(255, 150, 60), round_face=True))
    return t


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


def halo(w, h):
    """Rays and a soft glow around the point 20 pixels above the middle, where the reward's icon
    stands."""
    import math
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2 - 20
    for i in range(16):
        a = i * math.pi / 8
        for r in range(14, min(40, int(w / 2))):
            c.put(cx + math.cos(a) * r, cy + math.sin(a) * r * 0.8, (250, 220, 120), max(0, 160 - r * 4))
    for r, al in ((22, 40), (19, 70)):
        c.ellipse(cx, cy, r, r * 0.9, (250, 210, 110), al)
    return c


def medal(w, h):
    c = Canvas(w, h)
    c.line(w // 2 - 8, 0, w // 2 - 2, h // 2, (200, 40, 40), 4)
    c.line(w // 2 + 8, 0, w // 2 + 2, h // 2, (40, 80, 200), 4)
    r = min(w, h * 0.6) / 2 - 1
    c.ellipse(w / 2, h - r - 1, r, r, shade(GOLD, 0.7))
    c.ellipse(w / 2, h - r - 1, r - 2, r - 2, GOLD)
    icon_in(c, "check", int(w / 2 - r / 2), int(h - r * 1.5 - 1), int(r), int(r), shade(GOLD, 0.5))
    return c


def store_button(w, h, state):
    if state == "none":
        c = Canvas(w, h)  # nothing to press: a faint empty slot
        c.frame(0, 0, w, h, (90, 96, 110))
        return c
    if state == "owned":
        c = face(w, h, (40, 90, 60), "dim")
        icon_in(c, "check", 3, 3, w - 6, h - 6, (120, 230, 140))
        return c
    c = face(w, h, (170, 120, 30))
    icon_in(c, "cart", 3, 3, w // 2 - 3, h - 6, INK)
    icon_in(c, "coin", w // 2, 3, w // 2 - 3, h - 6, (255, 230, 120))
    return c


def touch_pad(w, h, ring):
    c = Canvas(w, h)
    r = min(w, h) / 2 - 1
    c.ellipse(w / 2, h / 2, r, r, (200, 210, 230), 110)
    c.ellipse(w / 2, h / 2, r - 2, r - 2, (60, 70, 90), 110 if ring else 150)
    return c


def knob(w, h):
    c = Canvas(w, h)
    r = min(w, h) / 2 - 1
    c.ellipse(w / 2, h / 2, r, r, (210, 220, 235), 200)
    c.ellipse(w / 2 - r / 4, h / 2 - r / 4, r / 3, r / 3, (250, 250, 255), 220)
    return c


def solid(w, h, col):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, col)
    return c


def backdrop_panel(w, h):
    c = Canvas(w, h)
    for y in range(h):
        c.rect(0, y, w, 1, mix((16, 34, 90), (6, 12, 36), y / max(1, h - 1)))
    for x in range(0, w, 24):
        c.rect(x, 0, 1, h, (255, 255, 255), 14)
    for y in range(0, h, 24):
        c.rect(0, y, w, 1, (255, 255, 255), 14)
    return c


def side_strip(w, h):
    """A slim rail with a stud at each end and a chevron pointing down at its foot."""
    c = Canvas(w, h)
    edge = (110, 130, 170)
    c.rect(w // 2 - 1, 3, 2, h - 12, edge, 170)
    c.rect(w // 2 - 3, 0, 6, 3, shade(edge, 1.4))
    for i in range(5):
        c.rect(w // 2 - 5 + i, h - 9 + i, 2, 1, shade(edge, 1.4))
        c.rect(w // 2 + 3 - i, h - 9 + i, 2, 1, shade(edge, 1.4))
    return c


LOOKS = _table()


def menu_look(t, a, rng):
    """The picture of a look as the table draws it; a plain face where it names none."""
    entry = LOOKS.get((t["id"], a["name"])) or LOOKS.get((t["id"], None))
    w = max(1, min(MAX_CELL, int(round(a["size"][0]))))
    h = max(1, min(MAX_CELL, int(round(a["size"][1]))))
    return entry[1](w, h, a["name"], rng) if entry else face(w, h, MENU)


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
G_HUD, G_MENU = 33, 34


def look_of(t):
    name = t["name"].lower()
    if any((t["id"], a["name"]) in LOOKS or (t["id"], None) in LOOKS for a in t["animations"]):
        return "menu", None
    if name.startswith("key "):
        return "key", None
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
    if t.get("group") in (G_MENU, G_HUD):
        return "face", None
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
    elif look == "menu":
        img = menu_look(t, a, rng)
        left = False
    elif look == "key":
        # A key of the on-screen keyboard: a key cap with its character.
        img = face(w, h, MENU)
        write_centred(img, name, w / 2, h / 2, INK, 2 if len(name) == 1 else 1)
        left = False
    elif look == "face":
        img = face(w, h, shade(base, 1.2), "focus" if "down" in name.lower() else "plain")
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
