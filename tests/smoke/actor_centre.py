"""Prints the centre of the one live actor of a type standing at (x, y) in a snapshot, so a
replay can click a button wherever the game placed it.
    actor_centre.py SNAPSHOT TYPE X Y"""
import json
import sys

snap, kind, x, y = json.load(open(sys.argv[1])), int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
found = [a for a in snap["actors"] if a["alive"] and a["type"] == kind and a["x"] == x and a["y"] == y]
assert len(found) == 1, f"expected one actor of type {kind} at ({x}, {y}), found {found}"
a = found[0]
print(a["x"] + a["width"] / 2, a["y"] + a["height"] / 2)
