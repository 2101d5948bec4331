#!/usr/bin/env python3
"""Writes the seed inputs of each fuzz corpus (fuzz/corpus/<target>/seed-*) from the game's own
files: the content in assets/data (long lists cut to a few entries, so each input stays small
enough to mutate quickly), a saved slot as the game writes it, replays and command lines of
the kinds the tests use, and a bitmap font's description as tools/make_fonts.py writes it.
Inputs that once broke a reader are kept beside them, named after what they broke, and are
never rewritten here."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "assets", "data")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def load(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return json.load(f)


def cut(doc, keep):
    """The document with every list of it cut to its first `keep` entries, all the way down."""
    if isinstance(doc, list):
        return [cut(v, keep) for v in doc[:keep]]
    if isinstance(doc, dict):
        return {k: cut(v, keep) for k, v in doc.items()}
    return doc


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, "seed-" + name), "wb") as f:
        f.write(data)


def as_file(doc):
    return json.dumps(doc, indent="\t") + "\n"


def main():
    game = load("game.json")
    write("content_game", "game.json", as_file(game))
    resources = load("resources.json")
    write("content_resources", "resources-cut.json", as_file(cut(resources, 4)))
    write("content_resources", "resources-one-each.json", as_file(cut(resources, 1)))
    scenes = sorted(n for n in os.listdir(DATA) if n.startswith("scene-"))
    sized = sorted(scenes, key=lambda n: os.path.getsize(os.path.join(DATA, n)))
    for name in (sized[0], sized[len(sized) // 2], sized[-2]):
        write("content_scene", name, as_file(cut(load(name), 6)))
    write("content_scene", "largest-cut.json", as_file(cut(load(sized[-1]), 3)))

    # The slot as the game saves it: the start values of every attribute, tab-indented.
    slot = {"format": 1, "slot": "mySave", "attributes": game.get("attributes", {})}
    write("save_slot", "start.json", as_file(slot))
    played = json.loads(json.dumps(slot))
    for key, value in played["attributes"].items():
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            played["attributes"][key] = value + 3
        elif isinstance(value, list):
            played["attributes"][key] = value + [1, 2]
    write("save_slot", "played.json", as_file(played))
    write("save_slot", "wrong-format.json", '{"format": 2, "slot": "mySave", "attributes": {}}\n')
    # Numbers of the right kind outside the ranges game.json gives them, and a flag that is a number.
    ranged = json.loads(json.dumps(slot))
    ranged["attributes"].update({"LevelUnlock": 0, "WeaponUnlock": 0, "Grenades": 0.5, "Ammunition": -1,
                                 "PlayerScore": 1e308, "HitX": 1})
    write("save_slot", "out-of-range.json", as_file(ranged))
    # A career the developers' keys took past the last mission: kept as it was saved.
    past = json.loads(json.dumps(slot))
    past["attributes"].update({"LevelUnlock": 32, "PlayerScore": 111})
    write("save_slot", "past-the-missions.json", as_file(past))

    replays = {
        "fire.txt": "".join(f"{40 + 40 * i} press Fire\n{45 + 40 * i} release Fire\n" for i in range(6)),
        "keys.txt": "# pause and leave\n150 key 80 down\n155 key 80 up\n\n300 key 27 down\n305 key 27 up\n",
        "mouse.txt": "100 mouse 240 160 down\n104 mouse 240 160 up\n200 mouse 40 100 down\n201 mouse 90 100 up\n",
        "pad.txt": '10 pad "0, 7" down\n12 pad "0, 7" up\n20 pad "0, up hat" down\n30 pad "0, up hat" up\n'
                   '40 pad "0, +axis 1" down\n50 pad "0, +axis 1" up\n60 pad "0, -axis 0" down\n',
        "mixed.txt": "0 press Right\n5 press Jump\n6 release Jump\n90 release Right\n90 key 65 down\n91 key 65 up\n",
    }
    for name, text in replays.items():
        write("replay", name, text)

    command_lines = {
        "headless.args": ["--headless", "--scene", "01", "--steps", "150", "--input", "in.txt", "--dump", "out.json"],
        "sets.args": ["--headless", "--set", "PickupList=[3]", "--set", 'PlayerName="Ana"', "--seed", "42"],
        "window.args": ["--windowed", "--scene", "76", "--save-dir", "saves", "--screenshot", "shot.png"],
        "help.args": ["--help"],
    }
    for name, args in command_lines.items():
        write("command_line", name, "\0".join(args))

    # A font description as the generator writes it (1x, whose sheet the target's matches in
    # size), and the same cut to its head and a few glyphs.
    with open(os.path.join(ROOT, "assets", "graphics", "1x", "font-1084.fnt"), encoding="utf-8") as f:
        fnt = f.read()
    write("bitmap_font", "font-1084.fnt", fnt)
    write("bitmap_font", "font-1084-cut.fnt", "\n".join(fnt.splitlines()[:12]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
