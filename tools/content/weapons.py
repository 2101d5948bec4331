"""The hero's weapons as the game's own table gives them (scripts/common/weapons.h): the gun,
the HUD and the reward screen read it there, and the art draws the names from here."""

import os
import re

WEAPONS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "common",
                            "weapons.h")
_ROW = re.compile(r'\{(?P<number>\d+), "(?P<name>[^"\\]*)", (?P<magazine>\d+), (?P<sound>\d+), "\w+", "\w+", '
                  r'[\d.]+, [\d.]+, [\d.]+, (?P<unlocked_by>\d+), "(?P<unlock_text>[^"\\]*)"\},')


def read_weapons(path=WEAPONS_FILE):
    """{number: name} for every row of the game's weapon table; ValueError when it holds no
    weapon 1 to n in order."""
    with open(path, encoding="utf-8") as f:
        numbers_names = [(int(m["number"]), m["name"]) for m in _ROW.finditer(f.read())]
    if not numbers_names or [n for n, _ in numbers_names] != list(range(1, len(numbers_names) + 1)):
        raise ValueError(f"{path}: expected the weapons 1 to n, one plain row each, found {numbers_names!r}")
    return dict(numbers_names)


WEAPON_NAMES = read_weapons()
