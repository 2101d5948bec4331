#!/usr/bin/env python3
"""Writes the stand-in content of DURVANTEX into assets/data/ from the shared tables and the
areas' modules.

    python3 tools/content/build.py [--out DIR] [--scene-ids FILE]

The generated files are committed; run this again after changing a table or an area. The
format is described in assets/data/README.md; how an area adds content, in README.md here.
It also writes the scripts' header of scene ids (scripts/common/scene_ids.h) from the scene
table.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

try:
    from content import crossing, game, resources, scenes  # noqa: E402
    from content.areas import (  # noqa: E402
        actors, enemies, enemy_ai, flow, hero, hud, level, menus, missions, ops, prefs, sound, store, test_scenes,
        tutorial)
    from content.kit import write  # noqa: E402
except ValueError as e:  # the scene table is read as the modules load: a bad row stops here
    sys.exit(f"build.py: {e}")

DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "data")

# Every area, in the order their scripts join a type's or a scene's list: the actor types'
# event scripts come first on every type.
AREAS = [actors, hero, enemies, level, missions, enemy_ai, menus, test_scenes, flow, sound, prefs, hud, ops, store,
         tutorial]


class DefinedTwice(Exception):
    pass


def script_name(entry):
    return entry.get("name", entry["class"])


class Owners:
    """Who defined each key first, so that a second definition names both areas."""

    def __init__(self):
        self.by_key = {}

    def claim(self, key, what, area):
        if key in self.by_key:
            raise DefinedTwice(f"{what} is defined twice: by {self.by_key[key]} and by {area}")
        self.by_key[key] = area


def add_scripts(lists, owners, key, what, entries, area):
    for entry in entries:
        owners.claim((key, script_name(entry)), f'{what} script "{script_name(entry)}"', area)
        lists.setdefault(key, []).append(entry)


def claim_placed(owners, s, area):
    """Every actor and region id placed so far in scene s is owned by its first placer."""
    for kind, items in (("actor", s["actors"]), ("region", s["regions"])):
        seen = set()
        for item in items:
            key = (s["id"], kind, item["id"])
            what = f'scene {s["id"]} ({s["name"]}): {kind} {item["id"]}'
            if key in seen:
                raise DefinedTwice(f"{what} is defined twice: by {owners.by_key.get(key, area)} and by {area}")
            seen.add(key)
            owners.by_key.setdefault(key, area)


def build(areas):
    """All files as {file name: value}; raises DefinedTwice when two areas (or one area and
    the shared tables) define the same key."""
    owners = Owners()
    parts = [a.content() for a in areas]

    types = []

    def add_type(t, owner):
        owners.claim(("type", t["id"]), f'actor type {t["id"]}', owner)
        for a in t["animations"]:
            owners.claim(("look", t["id"], a["name"]), f'actor type {t["id"]} look "{a["name"]}"', owner)
        types.append(t)

    for t in resources.actor_types():
        add_type(t, "the shared type table")
    for part in parts:
        for t in part.types:
            add_type(t, part.name)
    by_id = {t["id"]: t for t in types}

    type_scripts, scene_scripts, leading_scripts, mission_scripts = {}, {}, {}, {}
    table = {sid: (name, kind) for sid, name, kind in scenes.SCENE_TABLE}
    for part in parts:
        for tid, looks in part.looks.items():
            if tid not in by_id:
                raise KeyError(f"{part.name}: looks for actor type {tid}, which no table defines")
            for a in looks:
                owners.claim(("look", tid, a["name"]), f'actor type {tid} look "{a["name"]}"', part.name)
            by_id[tid]["animations"].extend(looks)
        for tid, entries in part.type_scripts.items():
            if tid not in by_id:
                raise KeyError(f"{part.name}: scripts for actor type {tid}, which no table defines")
            add_scripts(type_scripts, owners, tid, f"actor type {tid}", entries, part.name)
        for into, scripts_of in ((leading_scripts, part.leading_scene_scripts), (scene_scripts, part.scene_scripts)):
            for sid, entries in scripts_of.items():
                if sid not in table:
                    raise KeyError(f"{part.name}: scripts for scene {sid}, which the scene table does not list")
                add_scripts(into, owners, sid, f"scene {sid}", entries, part.name)
        add_scripts(mission_scripts, owners, "mission", "the mission template's", part.mission_scripts, part.name)
        for sid in part.scenes:
            if sid not in table:
                raise KeyError(f"{part.name}: content for scene {sid}, which the scene table does not list")
    for t in types:
        if t["id"] in type_scripts:
            t["scripts"] = type_scripts[t["id"]]

    weapons = len(resources.HERO_AVATAR_1)
    files = {"game.json": game.game_json(weapons), "resources.json": resources.resources_json(types)}
    for sid, name, kind in scenes.SCENE_TABLE:
        s = scenes.template(sid, name, kind)
        claim_placed(owners, s, "the scene template")
        for part in parts:
            if sid in part.scenes:
                part.scenes[sid](s)
                claim_placed(owners, s, part.name)
        files[f"scene-{sid}.json"] = scenes.finish(s, kind, scene_scripts.get(sid, []),
                                                   mission_scripts.get("mission", []))
        s["scripts"][0:0] = leading_scripts.get(sid, [])
    return files


def check_levels(files):
    """Every mission's level can be crossed by a person: raises crossing.LevelFault."""
    jumps = crossing.Jumps.of_hero()
    for sid, _, kind in scenes.SCENE_TABLE:
        if kind == "mission":
            crossing.check_scene(files[f"scene-{sid}.json"], jumps)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="the data folder to write")
    parser.add_argument("--scene-ids", default=scenes.SCENE_IDS_HEADER, help="the scripts' scene id header to write")
    args = parser.parse_args()
    try:
        header = scenes.scene_ids_header(scenes.SCENE_TABLE)
        files = build(AREAS)
        check_levels(files)
    except (DefinedTwice, KeyError, ValueError, crossing.LevelFault) as e:
        sys.exit(f"build.py: {e.args[0] if e.args else e}")
    os.makedirs(args.out, exist_ok=True)
    for name, value in files.items():
        write(args.out, name, value)
    with open(args.scene_ids, "w", encoding="utf-8") as f:
        f.write(header)


if __name__ == "__main__":
    main()
