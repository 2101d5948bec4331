#!/usr/bin/env python3
"""Writes the game's stand-in sound clips to assets/sounds/<id or name>.wav.

Each clip only has to be recognisable for its role: shots are short noise bursts,
explosions longer low rumbles, UI clicks short high tones, music a few seconds of a
looping tune, speech and ambience something soft. 22050 Hz, mono, 8-bit, so the whole
folder stays small. The random source has a fixed seed: running the script again
writes the same files.

    python3 tools/make_sounds.py [output folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
rng = random.Random(474)


def seconds(n):
    return int(n * RATE)


def envelope(i, n, attack=0.005, decay=None):
    """Quick rise, then either an exponential decay (decay = time constant) or a fade at the end."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    if decay is not None:
        return a * math.exp(-t / decay)
    tail = (n - i) / RATE
    return a * min(1.0, tail / 0.02)


def noise_burst(length, decay, smooth):
    """White noise through a one-pole low-pass; smooth near 1 gives a lower, duller sound."""
    n = seconds(length)
    out, y = [], 0.0
    for i in range(n):
        y = smooth * y + (1 - smooth) * rng.uniform(-1, 1)
        out.append(y * envelope(i, n, decay=decay))
    return normalise(out, 0.9)


def tone(freq, length, decay=None, shape="sine", slide=0.0, vibrato=0.0):
    n = seconds(length)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / length) * (1 + vibrato * math.sin(2 * math.pi * 5 * t))
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase)
        if shape == "square":
            s = 1.0 if s >= 0 else -1.0
        out.append(s * envelope(i, n, decay=decay))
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


# --- roles ----------------------------------------------------------------------------

def shot():
    return noise_burst(rng.uniform(0.1, 0.22), rng.uniform(0.02, 0.05), rng.uniform(0.0, 0.5))


def explosion():
    rumble = noise_burst(rng.uniform(0.8, 1.3), rng.uniform(0.25, 0.4), rng.uniform(0.9, 0.96))
    return normalise(mix(rumble, tone(rng.uniform(40, 70), 0.6, decay=0.2), gains=[1.0, 0.5]), 0.95)


def click():
    return normalise(tone(rng.uniform(1500, 2600), 0.05, decay=0.012), 0.7)


def blip(rising=True):
    """Pickups, reloads and other short signals: a sliding tone."""
    f = rng.uniform(400, 900)
    return normalise(tone(f, rng.uniform(0.15, 0.3), decay=0.1, shape="square", slide=0.8 if rising else -0.5), 0.5)


def steps(count=2):
    thud = lambda: tone(rng.uniform(70, 110), 0.09, decay=0.03)
    parts = []
    for _ in range(count):
        parts += [thud(), silence(rng.uniform(0.12, 0.2))]
    return normalise(concat(*parts), 0.7)


def growl():
    n = seconds(rng.uniform(0.7, 1.0))
    base = noise_burst(n / RATE, 0.5, 0.97)
    rate = rng.uniform(18, 30)
    return normalise([s * (0.6 + 0.4 * math.sin(2 * math.pi * rate * i / RATE)) * envelope(i, n)
                      for i, s in enumerate(base)], 0.8)


def death():
    return normalise(mix(tone(rng.uniform(300, 500), 0.7, slide=-0.7, shape="square"),
                         noise_burst(0.7, 0.3, 0.8), gains=[0.5, 0.5]), 0.8)


def speech():
    """Soft murmured syllables."""
    parts = []
    for _ in range(rng.randint(3, 5)):
        f = rng.uniform(140, 240)
        syllable = mix(tone(f, 0.14, vibrato=0.03), tone(f * 2.5, 0.14), gains=[0.7, 0.2])
        parts += [syllable, silence(rng.uniform(0.04, 0.1))]
    return normalise(concat(*parts), 0.35)


def ghost():
    return normalise(tone(rng.uniform(300, 500), 1.4, vibrato=0.04), 0.3)


def ambience(kind):
    length = 3.0
    if kind == "rain":
        return normalise(noise_burst(length, 100.0, 0.3), 0.25)
    if kind == "wind":
        n = seconds(length)
        base = noise_burst(length, 100.0, 0.985)
        return normalise([s * (0.5 + 0.5 * math.sin(2 * math.pi * i / n)) for i, s in enumerate(base)], 0.3)
    if kind == "cave":
        drone = tone(55, length)
        drip = concat(silence(1.1), tone(1800, 0.08, decay=0.02), silence(1.3), tone(1500, 0.08, decay=0.02))
        return normalise(mix(drone, drip, gains=[0.5, 0.4]), 0.3)
    # cage: metal rattles
    parts = []
    for _ in range(3):
        parts += [mix(tone(rng.uniform(700, 900), 0.12, decay=0.04), tone(1370, 0.12, decay=0.03)), silence(0.08)]
    return normalise(concat(*parts), 0.4)


def music(seed_note):
    """Four bars of a simple tune, ending where it starts so that it loops."""
    scale = [0, 3, 5, 7, 10, 12]
    beat = 0.25
    notes = [rng.choice(scale) for _ in range(16)]
    parts = []
    for k, step in enumerate(notes):
        f = seed_note * 2 ** (step / 12)
        lead = tone(f, beat, decay=0.12, shape="square")
        bass = tone(seed_note / 2, beat, decay=0.2) if k % 4 == 0 else silence(beat)
        parts.append(mix(lead, bass, gains=[0.35, 0.6]))
    return normalise(concat(*parts), 0.6)


def signal(sound_id):
    """The SoundTest list and other clips with no role of their own: a tone of their own."""
    return normalise(tone(200 + (sound_id * 37) % 900, 0.3, decay=0.12), 0.5)


# --- the clips ------------------------------------------------------------------------

def clips():
    table = []
    add = lambda name, make: table.append((str(name), make))
    for i in (714, 1225, 439, 713, 715, 645, 716, 728):
        add(i, shot)
    for i in (727, 1147):
        add(i, explosion)
    add(1154, lambda: blip(True))    # reload
    add(1146, lambda: normalise(noise_burst(0.25, 0.1, 0.7), 0.5))  # throw: a whoosh
    add(1275, lambda: blip(True))    # flare
    add(1156, lambda: blip(True))    # grenade pickup
    add(1144, lambda: normalise(concat(tone(880, 0.12), silence(0.08), tone(880, 0.12)), 0.5))  # low health
    add(1178, lambda: normalise(tone(160, 0.8, shape="square", vibrato=0.15), 0.5))  # saw
    add(1226, lambda: normalise(noise_burst(0.6, 0.25, 0.85), 0.5))  # water splash
    add(1155, lambda: tone(90, 0.15, decay=0.05))                   # kick
    add(467, lambda: blip(False))    # enemy spawn
    add(925, lambda: blip(True))     # pickup
    add(1128, steps)                 # spider
    add(1145, steps)
    add(1240, lambda: blip(False))   # drop, exit, new flare
    add(732, growl)
    add(729, steps)                  # footsteps
    add(912, lambda: normalise(tone(600, 0.3, decay=0.1, vibrato=0.2), 0.5))  # shield
    for name in ("hostage_Asian", "hostage_BlackMale", "hostage_BritWoman", "hostage_Hispanic",
                 "hostage_Scientist", "hostage_Shopper"):
        add(name, speech)
    for name in ("s_AlienPod", "BossWalk", "s_RatRun", "s_SkeletonWalk", "s_SpiderWalk", "b_Walk"):
        add(name, lambda: steps(3))
    for name in ("z_Snarl_1", "z_Snarl_2", "BossGrowl"):
        add(name, growl)
    for name in ("s_Ghost1", "s_Ghost2"):
        add(name, ghost)
    for name in ("s_BossDeath", "s_RatDie", "z_ZF1_death", "z_ZF2_death", "z_ZM1_death"):
        add(name, death)
    add("Boss_Explodes", explosion)
    # Music: m_Drums1, m_Drums2, m_Horror1, m_Horror2, m_Main, m_Prefs, m_Story1, m_Story2, m_Boss, m_BuyMux.
    for i, root in ((1174, 110), (1175, 123), (1176, 98), (1177, 92), (1173, 147), (885, 165), (951, 131),
                    (954, 139), (735, 82), (1227, 175)):
        add(i, lambda root=root: music(root))
    for i, kind in ((1143, "rain"), (1129, "cave"), (1130, "wind"), (1224, "cage")):
        add(i, lambda kind=kind: ambience(kind))
    for i in (1150, 1151):
        add(i, click)
    named = {name for name, _ in table}
    for i in (1272, 1123, 1157, 1124, 1127, 1160, 1159, 1148, 1149, 1126, 1158, 1152, 1166, 1167,
              1246, 1247, 1248, 1249, 1250, 1251):
        if str(i) not in named:
            add(i, lambda i=i: signal(i))
    return table


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        # 8-bit WAV samples are unsigned, centred on 128.
        w.writeframes(bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    total = 0
    for name, make in clips():
        path = os.path.join(folder, name + ".wav")
        write(path, make())
        total += os.path.getsize(path)
    print(f"wrote {len(clips())} clips, {total // 1024} KiB, to {folder}")


if __name__ == "__main__":
    main()
