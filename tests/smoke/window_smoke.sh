#!/usr/bin/env bash
# Starts the game in a real window under Xvfb on mission "01", runs two seconds, writes a
# screenshot and checks that it shows the scene: neither blank nor black, and the hero drawn
# from its sprite (more than a handful of colours in its box), not as a flat box; the terminal
# shows none of the debug trace, which the save folder's log keeps.
#   window_smoke.sh PATH/TO/durvantex
set -eu
bin="${1:?usage: window_smoke.sh PATH/TO/durvantex}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a -s "-screen 0 1920x1080x24")
else
  echo "window smoke: xvfb-run is missing, using SDL's dummy video driver" >&2
  export SDL_VIDEODRIVER=dummy
  run=()
fi
export SDL_AUDIODRIVER=dummy
# The X and GL drivers keep allocations to the end of the process; under the sanitizers they
# would read as leaks of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

if ! "${run[@]}" timeout 60 "$bin" --windowed --scene 01 --steps 200 --save-dir "$work/save" \
    --screenshot "$work/shot.png" --dump "$work/dump.json" >"$work/log" 2>&1; then
  echo "window smoke: the game failed" >&2
  cat "$work/log" >&2
  exit 1
fi

python3 - "$work/shot.png" "$work/dump.json" "$work/log" "$work/save/durvantex.log" <<'PY'
import json, struct, sys, zlib
trace = json.load(open(sys.argv[2]))["trace"]
terminal, kept = open(sys.argv[3]).read().splitlines(), open(sys.argv[4]).read().splitlines()
assert trace and all(line in kept for line in trace), "the log file misses the trace"
shown = [line for line in terminal if line in trace]
assert not shown, f"a window run prints its trace: {shown[:5]}"
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width, height, ctype = 8, b"", 0, 0, 0
while pos < len(data):
    size, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + size]
    if kind == b"IHDR":
        width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + size
channels = {2: 3, 6: 4}[ctype]
raw = zlib.decompress(idat)
stride = width * channels
rows, prev = [], bytearray(stride)
i = 0
for _ in range(height):
    f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for x in range(stride):
        a = line[x - channels] if x >= channels else 0
        b, c = prev[x], prev[x - channels] if x >= channels else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
colours = set()
lit = 0
for y in range(0, height, 7):
    for x in range(0, width, 7):
        px = tuple(rows[y][x * channels:x * channels + 3])
        colours.add(px)
        lit += sum(px) > 30
samples = ((height + 6) // 7) * ((width + 6) // 7)
print(f"window smoke: {width}x{height}, {len(colours)} colours, {lit}/{samples} lit samples")
assert len(colours) >= 3, "the frame is blank"
assert lit > samples // 50, "the frame is black"

# The hero's box in the last frame, from the snapshot taken at the same moment.
dump = json.load(open(sys.argv[2]))
heroes = [a for a in dump["actors"] if a["alive"] and a["type"] in range(1179, 1212) and a["behaviours"]]
assert heroes, "no hero in mission 01"
hero, camera = heroes[-1], dump["camera"]
scale = width / 480
x0, y0 = int((hero["x"] - camera["x"]) * scale), int((hero["y"] - camera["y"]) * scale)
x1, y1 = int(x0 + hero["width"] * scale), int(y0 + hero["height"] * scale)
box = {tuple(rows[y][x * channels:x * channels + 3]) for y in range(max(0, y0), min(height, y1))
       for x in range(max(0, x0), min(width, x1))}
print(f"window smoke: {len(box)} colours in the hero's box")
assert len(box) > 5, "the hero is drawn as a flat box"
PY
