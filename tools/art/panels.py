"""The pieces the menus and the HUD are made of: button faces, panels that frame texts, switches,
tabs, icons, weapon cards, the store's buttons, the touch pads and the HUD's frame."""

import math

from art.pixels import Canvas, OUTLINE, mix, shade
from art.glyphs import write_centred
from art.figures import HERO_COLOURS, SKIN, humanoid
from content.weapons import WEAPON_NAMES


INK = (240, 240, 235)
GOLD = (250, 200, 60)
GREEN = (70, 190, 90)
RED = (210, 60, 50)
STEEL = (150, 156, 168)
PANEL = (28, 34, 48)
MENU = (64, 72, 110)  # the menus' buttons and tabs
TOUCH = (96, 112, 128)  # the touch controls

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


# The weapons as the HUD names them (the game's weapon table), with the shape of each.
SHAPES = {1: "revolver", 2: "pistol", 3: "smg", 4: "shotgun", 5: "rifle", 6: "marksman", 7: "launcher", 8: "mg"}
WEAPONS = {number: (name, SHAPES[number]) for number, name in WEAPON_NAMES.items()}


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


def halo(w, h):
    """Rays and a soft glow around the point 20 pixels above the middle, where the reward's icon
    stands."""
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
