#!/usr/bin/env python3
"""Writes the game's stand-in sound clips, one for every sound of the content's resource
table, to the file the table names (assets/sounds/<id>.wav).

Each clip only has to be recognisable for its role, and pleasant enough to leave on: shots
are short noise bursts, explosions longer low rumbles, UI clicks short high tones, footsteps
soft thuds, creatures growls and snarls, music a few bars of a tune that loops without a
click, ambience a soft bed that loops seamlessly. Every clip fades in and out, stays well
below full scale, and is no longer than the length the table gives it (the mixer frees the
channel then). 22050 Hz, mono, 16-bit. The random source has a fixed seed: running the
script again writes the same files.

    python3 tools/make_sounds.py [output folder]
"""

import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from content.resources import sounds as sound_table  # noqa: E402

RATE = 22050
rng = random.Random(474)


def seconds(n):
    return int(n * RATE)


def envelope(i, n, attack=0.005, decay=None, release=0.015):
    """A quick rise, an exponential decay (decay = time constant) if given, and always a short
    fade at the end, so that no clip stops on a step."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    if decay is not None:
        a *= math.exp(-t / decay)
    tail = (n - i) / RATE
    return a * min(1.0, tail / release)


def noise(length, smooth, decay=None, release=0.015):
    """White noise through a one-pole low-pass; smooth near 1 gives a lower, duller sound."""
    n = seconds(length)
    out, y = [], 0.0
    for i in range(n):
        y = smooth * y + (1 - smooth) * rng.uniform(-1, 1)
        out.append(y * envelope(i, n, decay=decay, release=release))
    return out


def tone(freq, length, decay=None, shape="sine", slide=0.0, vibrato=0.0, attack=0.005, release=0.015):
    n = seconds(length)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / length) * (1 + vibrato * math.sin(2 * math.pi * 5 * t))
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase)
        if shape == "triangle":
            s = 2 / math.pi * math.asin(s)
        elif shape == "square":
            # Softened: a square through a gentle saturation, without the harsh edges.
            s = math.tanh(3 * s)
        out.append(s * envelope(i, n, attack=attack, decay=decay, release=release))
    return out


def mix(*parts, gains=None):
    n = max(len(p) for p in parts)
    gains = gains or [1.0] * len(parts)
    return [sum(g * (p[i] if i < len(p) else 0.0) for p, g in zip(parts, gains)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(length):
    return [0.0] * seconds(length)


def normalise(samples, peak):
    top = max((abs(s) for s in samples), default=0.0)
    return [s * peak / top for s in samples] if top > 0 else samples


def seamless(samples, overlap):
    """A loop without a seam: the last `overlap` seconds are faded into the first ones."""
    o = min(seconds(overlap), len(samples) // 2)
    body, tail = samples[:-o], samples[-o:]
    for i in range(o):
        w = i / o
        body[i] = body[i] * w + tail[i] * (1 - w)
    return body


# --- roles ----------------------------------------------------------------------------

def shot():
    return normalise(noise(rng.uniform(0.1, 0.2), rng.uniform(0.2, 0.6), decay=rng.uniform(0.02, 0.04)), 0.5)


def explosion():
    rumble = noise(rng.uniform(0.9, 1.3), rng.uniform(0.93, 0.97), decay=rng.uniform(0.25, 0.4), release=0.2)
    boom = tone(rng.uniform(40, 60), 0.7, decay=0.2, release=0.2)
    return normalise(mix(rumble, boom, gains=[1.0, 0.6]), 0.6)


def click():
    return normalise(tone(rng.uniform(1400, 2200), 0.05, decay=0.012), 0.35)


def blip(rising=True):
    """Pickups, reloads and other short signals: a sliding tone."""
    f = rng.uniform(500, 900)
    return normalise(tone(f, rng.uniform(0.15, 0.25), decay=0.08, shape="triangle", slide=0.7 if rising else -0.4), 0.4)


def thud(freq, length=0.09, body=0.03):
    return mix(tone(freq, length, decay=body), noise(length, 0.9, decay=0.015), gains=[1.0, 0.3])


def steps(count, length, low=70, high=110, peak=0.45):
    """Footsteps spread evenly over the clip, so that a clip repeated at its length walks on."""
    gap = length / count
    parts = []
    for _ in range(count):
        hit = thud(rng.uniform(low, high))
        parts += [hit, silence(max(0.0, gap - len(hit) / RATE))]
    return normalise(concat(*parts), peak)


def clacks(count, length):
    """Bony clacks: short hollow knocks."""
    gap = length / count
    parts = []
    for _ in range(count):
        f = rng.uniform(900, 1300)
        hit = mix(tone(f, 0.04, decay=0.008), tone(f * 1.5, 0.04, decay=0.006), gains=[0.7, 0.3])
        parts += [hit, silence(max(0.0, gap - len(hit) / RATE))]
    return normalise(concat(*parts), 0.3)


def skitter(length):
    """Many small ticks: a spider's or a rat's legs."""
    out = silence(length)
    for _ in range(int(length * 14)):
        at = rng.randrange(0, max(1, len(out) - seconds(0.02)))
        tick = tone(rng.uniform(2000, 3200), 0.02, decay=0.004)
        for i, s in enumerate(tick):
            out[at + i] += s
    return normalise([s * envelope(i, len(out), release=0.05) for i, s in enumerate(out)], 0.25)


def growl(length, low=0.97, rate=(18, 30), peak=0.45):
    n = seconds(length)
    base = noise(length, low)
    r = rng.uniform(*rate)
    return normalise([s * (0.6 + 0.4 * math.sin(2 * math.pi * r * i / RATE)) * envelope(i, n, attack=0.08, release=0.1)
                      for i, s in enumerate(base)], peak)


def squelch(length):
    """The alien pod: a soft wet pulse."""
    return normalise(mix(tone(rng.uniform(90, 120), length, slide=-0.4, vibrato=0.08, attack=0.05, release=0.1),
                         noise(length, 0.95, release=0.1), gains=[0.7, 0.3]), 0.35)


def death(length, low=False):
    f = rng.uniform(140, 220) if low else rng.uniform(300, 450)
    cry = tone(f, length, slide=-0.6, shape="triangle", vibrato=0.05, attack=0.02, release=0.12)
    return normalise(mix(cry, noise(length, 0.85, decay=length / 3, release=0.12), gains=[0.6, 0.4]), 0.35)


def speech():
    """Soft murmured syllables."""
    parts = []
    for _ in range(rng.randint(3, 5)):
        f = rng.uniform(140, 240)
        syllable = mix(tone(f, 0.14, vibrato=0.03, attack=0.02, release=0.03), tone(f * 2.5, 0.14, release=0.03),
                       gains=[0.7, 0.2])
        parts += [syllable, silence(rng.uniform(0.04, 0.1))]
    return normalise(concat(*parts), 0.3)


def ghost(length):
    return normalise(tone(rng.uniform(300, 480), length, shape="sine", vibrato=0.04, attack=0.2, release=0.3), 0.25)


def ambience(kind):
    length = 3.0
    if kind == "rain":
        return normalise(seamless(noise(length + 0.5, 0.35), 0.5), 0.15)
    if kind == "wind":
        n = seconds(length + 0.5)
        base = noise(length + 0.5, 0.985)
        swell = [s * (0.55 + 0.45 * math.sin(math.pi * i / n) ** 2) for i, s in enumerate(base)]
        return normalise(seamless(swell, 0.5), 0.2)
    if kind == "cave":
        # A low hum whose period divides the clip, and two drips well inside it.
        drone = [0.5 * math.sin(2 * math.pi * 55 * i / RATE) for i in range(seconds(length))]
        drip = concat(silence(1.1), tone(1800, 0.08, decay=0.02), silence(1.3), tone(1500, 0.08, decay=0.02))
        return normalise(mix(drone, drip, gains=[0.5, 0.4]), 0.2)
    # cage: metal rattles
    parts = []
    for _ in range(3):
        parts += [mix(tone(rng.uniform(700, 900), 0.12, decay=0.04), tone(1370, 0.12, decay=0.03)), silence(0.08)]
    return normalise(concat(*parts), 0.3)


# Music: (root Hz, scale, beat seconds, drums?) per track; each is four bars of sixteenth
# notes over a bass, every note faded in and out, so the end meets the start cleanly.
MINOR, MAJOR, DARK = [0, 3, 5, 7, 10, 12], [0, 2, 4, 7, 9, 12], [0, 1, 3, 6, 7, 10]
TRACKS = {
    1174: (110, MINOR, 0.2, True),    # m_Drums1
    1175: (123, MINOR, 0.18, True),   # m_Drums2
    1176: (98, DARK, 0.3, False),     # m_Horror1
    1177: (92, DARK, 0.34, False),    # m_Horror2
    1173: (147, MAJOR, 0.25, False),  # m_Main
    885: (165, MAJOR, 0.3, False),    # m_Prefs
    951: (131, MINOR, 0.3, False),    # m_Story1
    954: (139, MAJOR, 0.3, False),    # m_Story2
    735: (82, DARK, 0.15, True),      # m_Boss
    1227: (175, MAJOR, 0.2, False),   # m_BuyMux
}


def music(root, scale, beat, drums):
    notes = [rng.choice(scale) for _ in range(16)]
    notes[0] = notes[-1] = 0  # start and end on the root
    parts = []
    for k, step in enumerate(notes):
        f = root * 2 * 2 ** (step / 12)
        lead = tone(f, beat, decay=beat * 0.8, shape="triangle", attack=0.01, release=0.03)
        bass = tone(root / 2, beat, shape="sine", attack=0.02, release=0.05) if k % 4 == 0 else silence(beat)
        voices, gains = [lead, bass], [0.35, 0.45]
        if drums:
            hit = thud(70, beat * 0.6) if k % 4 == 0 else noise(beat * 0.3, 0.3, decay=0.02)
            voices.append(hit)
            gains.append(0.35 if k % 4 == 0 else 0.12)
        parts.append(mix(*voices, gains=gains))
    return normalise(concat(*parts), 0.3)


def signal(sound_id):
    """Clips with no role of their own (the sound test list): a tone of their own."""
    return normalise(tone(220 + (sound_id * 37) % 700, 0.3, decay=0.12, shape="triangle"), 0.35)


# --- the clips ------------------------------------------------------------------------

def makers():
    """Sound id or name -> the function that makes its clip."""
    table = {}
    for i in (714, 1225, 439, 713, 715, 645, 716, 728):
        table[i] = shot
    for i in (727, 1147):
        table[i] = explosion
    table.update({
        1154: lambda: blip(True),   # reload
        1146: lambda: normalise(noise(0.25, 0.7, decay=0.1), 0.3),  # throw: a whoosh
        1275: lambda: blip(True),   # flare
        1156: lambda: blip(True),   # grenade pickup
        1144: lambda: normalise(concat(tone(880, 0.12), silence(0.08), tone(880, 0.12)), 0.3),  # low health
        1178: lambda: normalise(tone(160, 0.8, shape="square", vibrato=0.15), 0.2),  # saw
        1226: lambda: normalise(noise(0.6, 0.85, decay=0.25), 0.35),  # water splash
        1155: lambda: normalise(thud(90, 0.15, 0.05), 0.45),  # kick, and every enemy's hit
        1153: lambda: normalise(tone(300, 0.15, decay=0.06, shape="triangle", slide=0.6), 0.3),  # jump
        1161: lambda: normalise(mix(thud(120, 0.2), tone(240, 0.2, decay=0.08, slide=-0.5), gains=[0.6, 0.4]), 0.4),
        1162: lambda: blip(True),   # health kit
        467: lambda: blip(False),   # enemy spawn
        925: lambda: blip(True),    # pickup
        1128: lambda: skitter(0.4),  # spider
        1145: lambda: skitter(0.4),
        1240: lambda: blip(False),  # drop, exit, new flare
        732: lambda: growl(1.0, peak=0.5),    # the boss's growl, every 3 s
        729: lambda: steps(1, 0.4, 55, 75),   # the boss's footsteps, every 500 ms
        912: lambda: normalise(tone(600, 0.3, decay=0.1, vibrato=0.2), 0.35),  # shield
        1224: lambda: ambience("cage"),
        1150: click, 1151: click,
        # The creatures, by name; each at most as long as its table length.
        "s_AlienPod": lambda: squelch(0.7),
        "BossWalk": lambda: steps(2, 0.7, 50, 70, 0.4),
        "s_RatRun": lambda: skitter(0.7),
        "s_SkeletonWalk": lambda: clacks(2, 0.7),
        "s_SpiderWalk": lambda: skitter(0.7),
        "b_Walk": lambda: steps(2, 0.7, 45, 60, 0.3),  # heard across the whole level, all the time
        "z_Snarl_1": lambda: growl(0.7, 0.96),
        "z_Snarl_2": lambda: growl(0.7, 0.95, (25, 40)),
        "BossGrowl": lambda: growl(0.7, 0.985, (12, 18), 0.5),
        "s_Ghost1": lambda: ghost(0.7),
        "s_Ghost2": lambda: ghost(0.7),
        "s_BossDeath": lambda: death(0.7, low=True),
        "s_RatDie": lambda: death(0.5),
        "z_ZF1_death": lambda: death(0.7),
        "z_ZF2_death": lambda: death(0.7),
        "z_ZM1_death": lambda: death(0.7, low=True),
        "Boss_Explodes": explosion,
    })
    for name in ("hostage_Asian", "hostage_BlackMale", "hostage_BritWoman", "hostage_Hispanic",
                 "hostage_Scientist", "hostage_Shopper"):
        table[name] = speech
    for i, (root, scale, beat, drums) in TRACKS.items():
        table[i] = lambda root=root, scale=scale, beat=beat, drums=drums: music(root, scale, beat, drums)
    for i, kind in ((1143, "rain"), (1129, "cave"), (1130, "wind")):
        table[i] = lambda kind=kind: ambience(kind)
    return table


def clip(row, table):
    make = table.get(row["id"]) or table.get(row["name"]) or (lambda: signal(row["id"]))
    samples = make()
    limit = seconds(row["lengthMs"] / 1000)
    if len(samples) > limit:
        # Longer than the mixer thinks it is: cut and fade, so the channel frees cleanly.
        samples = [s * min(1.0, (limit - i) / seconds(0.02)) for i, s in enumerate(samples[:limit])]
    return samples


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(32767 * s))))) for s in samples))


def main():
    root = os.path.dirname(HERE)
    assets = os.path.join(root, "assets")
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(assets, "sounds")
    os.makedirs(folder, exist_ok=True)
    table = makers()
    written, total = set(), 0
    for row in sound_table():
        name = os.path.basename(row["file"])
        path = os.path.join(folder, name)
        write(path, clip(row, table))
        written.add(name)
        total += os.path.getsize(path)
    for old in os.listdir(folder):
        if old.endswith(".wav") and old not in written:
            os.remove(os.path.join(folder, old))
    print(f"wrote {len(written)} clips, {total // 1024} KiB, to {folder}")


if __name__ == "__main__":
    main()
