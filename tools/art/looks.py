"""What each actor type looks like: LOOKS, the table of what each look of the menus, the HUD and
the pictures shows on the screen that uses it, and the choice, by name and collision group, of
how any other type is drawn (a figure, a thing, a key cap or a generic body)."""

from art.pixels import Canvas, mix, rgb, shade
from art.glyphs import write_centred
from art.figures import HERO_COLOURS, SKIN, critter, facing_left, humanoid, thing
from art.panels import (INK, MENU, SOCIAL, TOUCH, WEAPONS, arrow_button, avatar, backdrop_panel, change_look, chooser,
                        face, halo, hud_bar, icon_button, knob, level_face, medal, page_pips, reward, side_strip,
                        skip_button, social, solid, store_button, switch, tab, touch_pad, upgrade, weapon_card,
                        window)
from art.pictures import story_picture, title_picture, town


MAX_CELL = 480  # no animation is drawn larger than the stage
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
    # The developers' buttons carry the name of the scene they lead to; pressed, they light up.
    look(1550, [None], "a developers' button, named for the scene it leads to", lambda w, h, a, r: named_button(w, h, a))
    look(952, [None], "a white flash", lambda w, h, a, r: solid(w, h, (255, 255, 255)))
    look(1242, ["base"], "the HUD's frame, with an icon by each counter", lambda w, h, a, r: hud_bar(w, h))
    look(1242, ["blackHUD"], "the HUD's side tiles, under its frame", lambda w, h, a, r: Canvas(w, h))
    look(1242, ["flare"], "the flare in use", lambda w, h, a, r: icon_button(w, h, "flare", MENU, col=(255, 150, 60), round_face=True))
    return t


def named_button(w, h, name):
    pressed = name.endswith(" down")
    c = face(w, h, MENU, "lit" if pressed else "plain")
    write_centred(c, (name[:-len(" down")] if pressed else name).upper(), w / 2, h / 2, INK)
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

# A pickup is drawn as what it gives, which is the behaviour the content attaches to it: a
# dying enemy's drop is named for neither.
PICKUPS = [("Ammo Pickup", "rounds"), ("Grenade Pickup", "grenades")]

THINGS = [("ammo", "rounds"), ("death drop", "crate"), ("bullet", "bullet"), ("projectile", "orb"), ("grenade box", "grenades"), ("grenade", "orb"),
          ("flare remover", "zone"), ("flare", "flare"), ("explosion", "explosion"), ("debris", "speck"),
          ("particle", "speck"), ("drop", "speck"), ("puff", "speck"), ("droplet", "speck"),
          ("water test", "marker"), ("water", "water"), ("elevator", "metal"),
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
    behaviours = {s.get("name") for s in t.get("scripts", [])}
    for behaviour, kind in PICKUPS:
        if behaviour in behaviours:
            return "thing", kind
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
