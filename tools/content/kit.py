"""The building blocks every part of the content uses: script entries, looks, bodies and
shapes, tile grids, placing actors and regions, and the stable JSON the game loads."""

import json
import os
from dataclasses import dataclass, field

SCREEN_W, SCREEN_H = 480, 320
TILE = 16
# Physics units are 10 px; missions fall at 60 units/s² (600 px/s²), which lets a jump of
# about 30 units/s clear some 75 px. Menus have no gravity.
MISSION_GRAVITY = [0, 60]

COLORS = {
    "hero": "#3070E0", "hero2": "#30B0E0", "enemy": "#C03030", "boss": "#901060", "beast": "#602080",
    "zombie": "#608030", "animal": "#A06030", "flyer": "#D07070", "shot": "#FFE040", "enemy_shot": "#FF8020",
    "blast": "#FF6000", "particle": "#E0E0E0", "water": "#2060C0", "elevator": "#808090",
    "pickup": "#30C060", "hazard": "#E03090", "scenery": "#A0A0A0", "hostage": "#F0C090",
    "menu": "#404060", "hud": "#202020", "picture": "#506070", "touch": "#607080",
}


# ------------------------------------------------------------------ what an area gives

@dataclass
class Area:
    """One area's share of the content. Every field is plain data:

    types          new actor types (built with actor_type() and friends), after the shared table;
    looks          type id -> extra animations for a type of the shared table;
    type_scripts   type id -> the scripts that type carries, in order;
    scene_scripts  scene id -> the scene's scripts, in init order;
    leading_scene_scripts  scene id -> scripts that start before every other script of the
                   scene, its own event script included (where two scripts write the same
                   game attribute as the scene starts, the later one's value stays);
    mission_scripts  the scripts every mission carries after its own scene script;
    scenes         scene id -> a function that adds actors, regions and terrain to the scene.
    """
    name: str
    types: list = field(default_factory=list)
    looks: dict = field(default_factory=dict)
    type_scripts: dict = field(default_factory=dict)
    scene_scripts: dict = field(default_factory=dict)
    leading_scene_scripts: dict = field(default_factory=dict)
    mission_scripts: list = field(default_factory=list)
    scenes: dict = field(default_factory=dict)


# ------------------------------------------------------------------ scripts and looks

def script(cls, name=None, enabled=True, **values):
    """One script entry; values are given as keyword arguments or a 'values' dict."""
    entry = {"class": cls}
    if name is not None and name != cls:
        entry["name"] = name
    if not enabled:
        entry["enabled"] = False
    vals = values.pop("values", {})
    vals.update(values)
    if vals:
        entry["values"] = vals
    return entry


def gamepad_sensor():
    """The scene behaviour that keeps "Gamepad" on the device the player last used and, on the
    desktop, switches pad input on: every screen a pad can drive carries it."""
    return script("Design_839_839_GamepadSensor", "Gamepad Sensor")


def not_on(entry, *scene_ids):
    """A script of the mission template that these missions go without."""
    return dict(entry, notOn=sorted(scene_ids))


def by_mission(default, table):
    """A value of a mission template's script that some missions give otherwise: scene id ->
    value, the default for the rest."""
    return {"byMission": {str(k): v for k, v in sorted(table.items())}, "default": default}


def for_mission(entry, sid):
    """The entry as mission `sid` carries it: its by_mission() values resolved."""
    values = entry.get("values")
    if not values or not any(isinstance(v, dict) and "byMission" in v for v in values.values()):
        return entry
    resolved = {k: v["byMission"].get(str(sid), v["default"]) if isinstance(v, dict) and "byMission" in v else v
                for k, v in values.items()}
    return dict(entry, values=resolved)


# Looping moves get a few frames so that the drawn sheets step while an actor walks, runs,
# climbs or idles; the first word of the animation's name that the table knows decides.
# Animations that play once keep one frame: the scripts time them by their length.
MOTION_FRAMES = [
    ("full run", 4, 70), ("run", 4, 90), ("walk", 4, 120), ("climb idle", 1, 100), ("climb", 2, 200),
    ("idle", 2, 500), ("slip", 2, 150), ("left", 4, 140), ("right", 4, 140),
    ("ll", 4, 160), ("lr", 4, 160), ("rr", 4, 160), ("rl", 4, 160), ("scream", 2, 120),
]


def motion_frames(name, looping):
    """(frames, frame_ms) of an animation the content gives no frame count."""
    key = name.lower().replace("_", " ")
    if looping:
        for word, frames, ms in MOTION_FRAMES:
            if key == word or key.startswith(word + " ") or key.endswith(" " + word):
                return frames, ms
    return 1, 100


def anim(name, size, color, frames=None, frame_ms=100, looping=True, shape="box", label=None):
    a = {"name": name, "size": list(size), "color": color}
    if frames is None:
        frames, frame_ms = (1, 100) if label else motion_frames(name, looping)
    if frames != 1:
        a["frames"] = frames
        a["frameMs"] = frame_ms
    if not looping:
        a["looping"] = False
    if shape != "box":
        a["shape"] = shape
    if label:
        a["label"] = label
    return a


def body(kind, **extra):
    b = {"kind": kind}
    b.update(extra)
    return b


def box(w, h, x=0, y=0, group=None, sensor=False):
    s = {"kind": "box", "x": x, "y": y, "w": w, "h": h}
    if group is not None:
        s["group"] = group
    if sensor:
        s["sensor"] = True
    return s


# ------------------------------------------------------------------ grids

TERRAIN_LEGEND = {"#": {"solid": True, "color": "#777777"}, "=": {"solid": True, "color": "#8A6A40"},
                  "~": {"solid": False, "color": "#304050"}}


class Grid:
    """A tile grid drawn with boxes and lines, written out as rows of text."""

    def __init__(self, cols, rows, legend=None):
        self.cells = [["."] * cols for _ in range(rows)]
        # What each character is and its colour; a level may tint its ground its own way.
        self.legend = dict(legend or TERRAIN_LEGEND)

    def tint(self, solid, ledge):
        """The level's own colours for its ground and its ledges."""
        self.legend["#"] = dict(self.legend["#"], color=solid)
        self.legend["="] = dict(self.legend["="], color=ledge)

    def fill(self, col, row, w, h, ch="#"):
        for r in range(row, min(row + h, len(self.cells))):
            for c in range(col, min(col + w, len(self.cells[0]))):
                self.cells[r][c] = ch

    def clear(self, col, row, w, h):
        self.fill(col, row, w, h, ".")

    def rows(self):
        return ["".join(r) for r in self.cells]


def terrain_layer(grid, name="0"):
    return {"name": name, "rows": grid.rows(), "legend": grid.legend}


# ------------------------------------------------------------------ placement

def place(scene, aid, type_id, x, y, layer="MIDDLE", values=None):
    a = {"id": aid, "type": type_id, "x": x, "y": y}
    if layer != "MIDDLE":
        a["layer"] = layer
    if values:
        a["values"] = values
    scene["actors"].append(a)


def region(scene, rid, name, x, y, w, h):
    scene["regions"].append({"id": rid, "name": name, "x": x, "y": y, "w": w, "h": h})


def ground_y(s):
    return s["size"][1] - 2 * TILE


def place_row(s, ids, type_id, x0, y, step=24):
    for i, aid in enumerate(ids):
        place(s, aid, type_id, x0 + i * step, y)


def centred(s, aid, type_id, w, h):
    place(s, aid, type_id, (SCREEN_W - w) // 2, (SCREEN_H - h) // 2)


# ------------------------------------------------------------------ output

def dumps(value, indent=0, width=110):
    """JSON with short values on one line and long lists and objects one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(out_dir, name, value):
    with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")
