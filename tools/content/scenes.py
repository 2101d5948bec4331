"""The scene templates: an empty menu-sized scene, a walled level, and the mission template
(two checkpoints, a goal with a caged hostage, one counted enemy). Areas fill scenes in."""

import os
import re
import string

from .campaign import level_cols
from .kit import MISSION_GRAVITY, SCREEN_H, SCREEN_W, TILE, Grid, for_mission, place, region, terrain_layer

SCENE_TABLE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "config",
                                "scene_table.inc")
KINDS = ("mission", "tutorial", "menu", "debug", "catalogue")
# Kinds whose scenes are levels built as missions are, with the mission template's scripts.
MISSION_LIKE = ("mission", "catalogue")
_ROW = re.compile(r'DX_SCENE\((?P<id>\d+), "(?P<name>[^"\\]*)", (?P<kind>\w+)\)')

# Placed-actor ids of the mission template; high so that they never meet the ids a scene's
# own scripts address.
CAGE_ID, HOSTAGE_ID, CHOOSER_ID, COUNTED_ENEMY_ID = 901, 902, 903, 904
GOAL_REGION, CHECKPOINT_2, CHECKPOINT_3 = 2, 3, 4

# Scene id -> (columns, rows) for the levels whose size is their own; the other missions are
# as long as the campaign makes them, the other levels 60 × 20 tiles. The tutorial's course
# (areas/tutorial.py) gives each of its steps some 3 s of walking. "13" is as long as its number
# makes it but tall: long enough for its two bosses to stand out of shot of the checkpoints.
MISSION_SIZES = {147: (110, 20), 108: (level_cols("13"), 272), 150: (520, 20)}


def scene_base(sid, name, width=SCREEN_W, height=SCREEN_H, gravity=(0, 0), background="#000000"):
    return {"id": sid, "name": name, "size": [width, height], "gravity": list(gravity), "background": background,
            "tileSize": [TILE, TILE], "camera": [0, 0], "tileLayers": [], "regions": [], "actors": [],
            "scripts": []}


def level_base(sid, name, cols, rows):
    """A walled level with a floor two tiles thick."""
    s = scene_base(sid, name, cols * TILE, rows * TILE, gravity=MISSION_GRAVITY, background="#101820")
    g = Grid(cols, rows)
    g.fill(0, rows - 2, cols, 2)
    g.fill(0, 0, 1, rows)
    g.fill(cols - 1, 0, 1, rows)
    s["grid"] = g
    return s


def mission(sid, name, cols=60, rows=20):
    """The mission template: floor and walls, two checkpoints, a goal with a caged hostage,
    one counted enemy."""
    s = level_base(sid, name, cols, rows)
    w, h = s["size"]
    ground = h - 2 * TILE
    region(s, CHECKPOINT_2, "Checkpoint 2", w // 3, ground - 64, 32, 64)
    region(s, CHECKPOINT_3, "Checkpoint 3", 2 * w // 3, ground - 64, 32, 64)
    region(s, GOAL_REGION, "Goal", w - 6 * TILE, ground - 64, 64, 64)
    place(s, CAGE_ID, 1052, w - 5 * TILE, ground - 32)
    place(s, HOSTAGE_ID, 1235, w - 5 * TILE + 5, ground - 30, layer="FRONT")
    place(s, CHOOSER_ID, 1085, w - 5 * TILE, ground - 40)
    place(s, COUNTED_ENEMY_ID, 533, w // 2, ground - 28)
    return s


def menu(sid, name):
    return scene_base(sid, name)


def template(sid, name, kind):
    """The scene a kind starts from: "mission" or "catalogue" (the mission template),
    "tutorial" (a walled level), "menu" or "debug" (480 × 320, camera at the origin). The level
    grid stays open until finish()."""
    if kind in MISSION_LIKE + ("tutorial",):
        cols, rows = MISSION_SIZES.get(sid, (level_cols(name) if kind == "mission" else 60, 20))
        return mission(sid, name, cols, rows) if kind in MISSION_LIKE else level_base(sid, name, cols, rows)
    return menu(sid, name)


def finish(s, kind, scripts, mission_scripts):
    """Closes the grid into the terrain layer and sets the scripts in init order: the scene's
    own first, then on every mission the mission template's, but for those it goes without, with
    the values this mission gives them."""
    grid = s.pop("grid", None)
    if grid:
        s["tileLayers"].append(terrain_layer(grid))
    s["scripts"] = list(scripts)
    if kind in MISSION_LIKE:
        s["scripts"][1:1] = [for_mission({k: v for k, v in e.items() if k != "notOn"}, s["id"])
                             for e in mission_scripts if s["id"] not in e.get("notOn", ())]
    return s


def read_scene_table(path=SCENE_TABLE_FILE):
    """(id, name, kind) rows from the game's scene table, in registration order. The game
    includes the same file, so a row added there is a scene here. A row that cannot be read,
    an unknown kind, or an id or a name listed twice raises ValueError naming the line."""
    rows, line_of_id, line_of_name = [], {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            m = _ROW.fullmatch(line)
            if not m:
                raise ValueError(f"{path}:{number}: expected DX_SCENE(id, \"name\", kind), not {line!r}")
            sid, name, kind = int(m["id"]), m["name"], m["kind"]
            if kind not in KINDS:
                raise ValueError(f"{path}:{number}: unknown kind {kind!r}, expected one of {', '.join(KINDS)}")
            for what, key, seen in (("id", sid, line_of_id), ("name", name, line_of_name)):
                if key in seen:
                    raise ValueError(f"{path}:{number}: scene {what} {key!r} is listed twice, first on line {seen[key]}")
                seen[key] = number
            rows.append((sid, name, kind))
    return rows


SCENE_TABLE = read_scene_table()

SCENE_IDS_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "common",
                                "scene_ids.h")


_SCENE_IDS = string.Template("""\
// The game's scenes for the scripts that switch to one or ask which one is on: each id named
// after its scene ("PreOps" is kPreOps, mission "01" kMission01), and nameOf() for the name
// a scene goes by. Written by tools/content/build.py from config/scene_table.inc: change the
// table and run it again, never this file.
#pragma once

namespace dx::game::scene {

// clang-format off
$constants

struct Row {
  int id;
  const char* name;
};

// Every scene, in the order the game registers them.
inline constexpr Row kRows[] = {
$rows
};
// clang-format on

// The name the scene of this id goes by; an id the table does not hold does not compile.
consteval const char* nameOf(int id) {
  for (const Row& row : kRows)
    if (row.id == id) return row.name;
  throw "not a scene of config/scene_table.inc";
}

}  // namespace dx::game::scene
""")


def constant_name(name, kind):
    """The C++ name of a scene's id: "PreOps" is kPreOps, "Button Test" kButtonTest, mission
    "01" kMission01."""
    words = re.findall(r"[A-Za-z0-9]+", name)
    joined = "".join(w[0].upper() + w[1:] for w in words)
    return "k" + ("Mission" if kind == "mission" else "") + joined


def scene_ids_header(rows):
    """The scripts' header of scene ids and names, from the scene table's rows. Two scenes whose
    names give one C++ name raise ValueError."""
    constants, first = [], {}
    for sid, name, kind in rows:
        constant = constant_name(name, kind)
        if not constant[1:] or constant[1].isdigit():
            raise ValueError(f"scene {sid} ({name!r}) gives no C++ name; start its name with a letter")
        if constant in first:
            raise ValueError(f"scenes {first[constant]} and {sid} both give the C++ name {constant}")
        first[constant] = sid
        constants.append((constant, sid, name))
    return _SCENE_IDS.substitute(
        constants="\n".join(f"inline constexpr int {constant} = {sid};" for constant, sid, _ in constants),
        rows="\n".join(f'    {{{constant}, "{name}"}},' for constant, _, name in constants))
