#!/usr/bin/env python3
"""Writes the games' sounds as assets/sounds/<library>/<name>.wav.

16-bit mono WAV at 22050 Hz, normalised to -3 dBFS, with a 5 ms fade-in and a 10 ms fade-out.
Every sound is synthesised from a few recipes with a fixed random seed, so that a run writes
the same files. Usage: make_sounds.py [library ...] (all libraries without an argument).
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 10 ** (-3 / 20)


def seconds(d):
    return int(round(d * RATE))


def silence(d):
    return [0.0] * seconds(d)


def mix(*parts, at=None):
    """Sums the parts; at gives each part's start in seconds (all 0 without it)."""
    starts = [seconds(t) for t in at] if at else [0] * len(parts)
    out = [0.0] * max(s + len(p) for s, p in zip(starts, parts))
    for start, part in zip(starts, parts):
        for i, v in enumerate(part):
            out[start + i] += v
    return out


def pad(samples, d):
    return samples + [0.0] * max(0, seconds(d) - len(samples))


def decaying(partials, f, d, decay=None):
    decay = decay or d / 5
    out = []
    for i in range(seconds(d)):
        t = i / RATE
        env = math.exp(-t / decay)
        out.append(env * sum(a * math.sin(2 * math.pi * f * k * t) for k, a in partials))
    return out


def chime(f, d):
    return decaying([(1, 1), (2, 0.5), (3.01, 0.25), (4.2, 0.12)], f, d)


def bell(f, d):
    return decaying([(1, 1), (2.4, 0.6), (3.9, 0.35), (5.4, 0.2)], f, d, d / 3)


def noise(rng, d, level=1.0):
    return [level * (rng.random() * 2 - 1) for _ in range(seconds(d))]


def click(rng, f):
    tone = decaying([(1, 1)], f, 0.025, 0.006)
    return mix(tone, [v * 0.125 for v in noise(rng, 0.01)])


def thunk(rng, f):
    out, phase = [], 0.0
    for i in range(seconds(0.09)):
        t = i / RATE
        phase += 2 * math.pi * f * (1 - 0.5 * t / 0.09) / RATE
        out.append(math.exp(-t / 0.025) * math.sin(phase))
    low, thump = 0.0, []
    for v in noise(rng, 0.04):
        low += 0.08 * (v - low)
        thump.append(low * 2.5)
    return mix(out, thump)


def sweep(f1, f2, d):
    out, phase = [], 0.0
    for i in range(seconds(d)):
        t = i / seconds(d)
        phase += 2 * math.pi * (f1 + (f2 - f1) * t) / RATE
        out.append(math.sin(phase) * math.sin(math.pi * t) ** 0.5)
    return out


def whoosh(rng, d):
    out, low = [], 0.0
    n = seconds(d)
    for i, v in enumerate(noise(rng, d)):
        cut = 300 + 3700 * i / n
        alpha = 1 - math.exp(-2 * math.pi * cut / RATE)
        low += alpha * (v - low)
        out.append(low * math.sin(math.pi * i / n))
    return out


def ticks(rng, rate, f, d):
    out = [0.0] * seconds(d)
    step = seconds(1 / rate)
    for start in range(0, len(out), step):
        for i, v in enumerate(click(rng, f)):
            if start + i < len(out):
                out[start + i] += v
    return out


def arp(notes, step, d):
    return pad(mix(*[chime(n, min(0.6, d)) for n in notes], at=[k * step for k in range(len(notes))]), d)


def chord(notes, d):
    return mix(*[chime(n, d) for n in notes])


def sparkle(rng, d):
    return mix(*[chime(rng.uniform(2500, 4200), 0.12) for _ in range(6)],
               at=[rng.uniform(0, d - 0.12) for _ in range(6)])


def scale(root):
    return [root * k for k in (1, 9 / 8, 5 / 4, 3 / 2, 5 / 3, 2)]


def quintel(rng):
    r = 440
    notes = scale(r)
    return {
        "reel0": mix(whoosh(rng, 0.3), [v * 0.7 for v in ticks(rng, 12, 600, 1.4)], at=[0, 0.3]),
        "stop": pad(thunk(rng, 180), 0.1),
        "joker0": chime(2 * r, 0.4),
        "joker1": chime(2 * r * 5 / 4, 0.4),
        "joker2": chime(2 * r * 3 / 2, 0.4),
        "jokerBlend": mix(sweep(800, 2400, 0.5), [v * 0.4 for v in sparkle(rng, 0.5)]),
        "win_bells": pad(mix(bell(880, 1.1), bell(880, 0.9), at=[0, 0.3]), 1.2),
        "bonus": arp(notes, 0.08, 1.0),
        "bonusCount": pad(mix(click(rng, 1600), [v * 0.6 for v in chime(1760, 0.15)]), 0.15),
        "winX2": mix(chord([r, r * 5 / 4, r * 3 / 2], 0.7), chord([2 * r, 2 * r * 5 / 4, 2 * r * 3 / 2], 0.7),
                     at=[0, 0.7]),
    }


def panel(rng):
    def loop_ticks(rate, freqs, d):
        """Clicks at rate per second, alternating through freqs, whole periods so it loops."""
        out = [0.0] * seconds(d)
        step = seconds(1 / rate)
        for k, start in enumerate(range(0, len(out), step)):
            for i, v in enumerate(click(rng, freqs[k % len(freqs)])):
                out[(start + i) % len(out)] += v
        return out

    notes = scale(523)
    return {
        "button": pad(click(rng, 2000), 0.05),
        "betMin": pad(mix(click(rng, 700), [v * 0.5 for v in chime(1400, 0.1)]), 0.12),
        "betMid": pad(mix(click(rng, 1000), [v * 0.5 for v in chime(2000, 0.1)]), 0.12),
        "betMax": pad(mix(click(rng, 1400), [v * 0.5 for v in chime(2800, 0.1)]), 0.12),
        "autoStartOn": sweep(500, 1000, 0.5),
        "autoStartOff": sweep(900, 450, 0.35),
        "winCountLoop": loop_ticks(20, [1800], 0.4),
        "winCountEnd": chime(1320, 0.5),
        "gambleRoll": loop_ticks(16, [900, 1200], 0.5),
        "gamleWin": arp([notes[0], notes[2], notes[5]], 0.2, 0.8),
        "gambleLoose": sweep(400, 150, 0.7),
        "gambleSafe": bell(660, 0.7),
    }


# Loops start and end on silence and hold whole periods, so they are left without fades.
LOOPS = {"winCountLoop", "gambleRoll", "reelLoop", "backGr"}

def fanfare(r, d):
    """An arpeggio of r, 5/4 r, 3/2 r and 2 r over the first half, then the chord."""
    notes = [r, r * 5 / 4, r * 3 / 2, 2 * r]
    step = d / 8
    return pad(mix(arp(notes, step, 4 * step), chord(notes, d - 4 * step), at=[0, 4 * step]), d)


def gamebase(rng):
    return {"YouWon": fanfare(523, 2.0)}


def hum(f, d, level=1.0):
    """A low tone and its octave; the length is rounded to whole periods, so it loops cleanly."""
    n = int(round(d * f)) * RATE / f
    return [level * (0.8 * math.sin(2 * math.pi * f * i / RATE) + 0.3 * math.sin(4 * math.pi * f * i / RATE))
            for i in range(int(round(n)))]


def cindral(rng):
    r = 294
    notes = scale(r)
    # Minor pentatonic steps of the ostinato, four bars of four beats over the hum.
    pentatonic = [r, r * 6 / 5, r * 4 / 3, r * 3 / 2, r * 9 / 5]
    beat = 0.25
    ostinato = [pentatonic[k] for k in (0, 2, 3, 2, 0, 2, 4, 3, 0, 2, 3, 1, 0, 1, 2, 0)]
    back = mix(hum(73.5, 4.0, 0.5), *[[v * 0.5 for v in chime(n, beat * 1.5)] for n in ostinato],
               at=[0] + [k * beat for k in range(16)])

    def win(step, yes):
        base = notes[step:] + [n * 2 for n in notes[:step]]
        if yes:
            return pad(mix(arp(base[:5], 0.12, 1.0), chord(base[:3], 1.0), at=[0, 0.6]), 1.6)
        return arp(base[:3], 0.15, 1.0)

    sounds = {
        "reelStart": whoosh(rng, 0.3),
        "reelLoop": hum(73.5, 0.5),
        "reelStop": pad(thunk(rng, 150), 0.1),
        "jokerBlend": mix([v * 0.5 for v in noise(rng, 0.5)], sweep(500, 1500, 0.5)),
        "winX3": pad(mix(thunk(rng, 90), chime(2 * r * 3 / 2, 0.5), at=[0, 0.1]), 0.6),
        "count": pad(click(rng, 1200), 0.1),
        "zwink": pad(mix(sweep(700, 1400, 0.1), bell(1400, 0.4), at=[0, 0.1]), 0.5),
        "backGr": back[:seconds(4.0)],
    }
    for name, step in (("win04", 0), ("win05", 1), ("win06", 2), ("win08", 4)):
        sounds[name] = win(step, False)
        sounds[name + "yes"] = win(step, True)
    return sounds


LIBRARIES = {"panel": panel, "quintel": quintel, "gamebase": gamebase, "cindral": cindral}


def pyrelle(rng):
    r = 466
    notes = scale(r)

    def crackle(d, density=60):
        """Sparse clicks of noise through a crude band-pass: a fuse burning."""
        out = [0.0] * seconds(d)
        low = high = 0.0
        for _ in range(int(density * d)):
            start = rng.randrange(len(out))
            for i in range(min(seconds(0.004), len(out) - start)):
                out[start + i] += rng.uniform(-1, 1) * (1 - i / seconds(0.004))
        for i, v in enumerate(out):
            low += 0.35 * (v - low)
            high += 0.05 * (low - high)
            out[i] = low - high
        return out

    def boom(d):
        low, out = 0.0, []
        for i, v in enumerate(noise(rng, d)):
            t = i / RATE
            low += 0.05 * (v - low)
            out.append(math.exp(-t / (d / 4)) * (3 * low + 0.8 * math.sin(2 * math.pi * 55 * t)))
        return out

    def rattle(d):
        return mix(crackle(d, 120), [0.5 * v * i / seconds(d) for i, v in enumerate(hum(120, d))])

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    sounds = {f"reel{k}": pad(mix(whoosh(rng, 0.4), crackle(1.5, 30 + 10 * k)), 1.5) for k in (1, 2, 3)}
    sounds["reelstop"] = pad(thunk(rng, 190), 0.1)
    sounds["joker2"] = chime(932, 0.5)
    sounds["joker_blend"] = sweep(600, 2000, 0.5)
    lengths = {"bell": 2.5, "star": 2.5, "seven": 3.0}
    for step, name in enumerate(["cherries", "lemon", "orange", "plum", "melon", "grapes", "bell", "star",
                                 "seven"]):
        d = lengths.get(name, 1.5)
        sounds[name] = pad(mix(arp([note(step + k) for k in range(4)], 0.15, 1.0),
                               chord([note(step), note(step + 2), note(step + 4)], d - 0.7), at=[0, 0.6]), d)
    sounds["bonus_intro"] = rattle(1.5)
    sounds["bonus_reel1"] = ticks(rng, 18, 1000, 0.5)
    sounds["bonus_reelstop"] = pad(mix(thunk(rng, 240), click(rng, 1800)), 0.12)
    sounds["bonus_lunte"] = crackle(0.5, 80)
    sounds["bonus_fire"] = mix(crackle(2.5, 90), [0.5 * v for v in whoosh(rng, 2.5)])
    sounds["bonus_explosion"] = boom(1.2)
    return sounds


LIBRARIES["pyrelle"] = pyrelle
# The wheels' ticking and the fuse's crackle loop while they run.
LOOPS |= {"bonus_reel1", "bonus_lunte"}


def halvane(rng):
    r = 330
    notes = scale(r)

    def hum(f, d):
        """A soft tone of whole periods, so that it loops."""
        n = seconds(d)
        f = round(f * d) / d
        return [0.3 * math.sin(2 * math.pi * f * i / RATE) for i in range(n)]

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    def win(symbol, count):
        tones = [note(symbol + k) for k in range(count)]
        d = 0.8 + 0.2 * (count - 2)
        return pad(mix(arp(tones, 0.15, 0.15 * count), chime(2 * note(symbol), 0.5), at=[0, 0.15 * count]), d)

    sounds = {f"start{k}": mix(whoosh(rng, 0.3), [v * 0.4 for v in chime(r * 2 ** (semi / 12), 0.3)])
              for k, semi in enumerate([0, 3, 5])}
    sounds["roll"] = mix(hum(110, 0.8), [v * 0.6 for v in ticks(rng, 14, 800, 0.8)])
    sounds["stop"] = pad(thunk(rng, 200), 0.1)
    for k in range(1, 6):
        sounds[f"reelstar{k}"] = chime(note(k - 1) * 2, 0.4)
    sounds["winX2"] = mix(chord([r, r * 5 / 4, r * 3 / 2], 0.75), chord([2 * r, 2 * r * 5 / 4, 2 * r * 3 / 2], 0.75),
                          at=[0, 0.75])
    sounds["intro"] = arp([note(k) for k in range(8)], 0.2, 1.8)
    sounds["step"] = pad(mix(click(rng, 900), thunk(rng, 220)), 0.2)
    sounds["walk"] = ticks(rng, 4, 300, 1.2)
    sounds["outro"] = fanfare(r, 2.5)
    names = {0: "Seven", 1: "Melon", 2: "Grape", 3: "Plum", 4: "Orange", 5: "Lemon", 6: "Cherry"}
    for symbol, name in names.items():
        for count in ([2] if symbol == 6 else []) + [3, 4, 5]:
            # The seven's sounds have no trailing 1.
            sounds[f"win{name}{count}" + ("" if symbol == 0 else "1")] = win(symbol, count)
    sounds["winScatter3"] = win(7, 3)
    sounds["winScatter4"] = win(7, 4)
    return sounds


LIBRARIES["halvane"] = halvane
# The roll loops while the reels turn, the walk while the joker walks.
LOOPS |= {"roll", "walk"}


def rattle(rng, d, f):
    """Crackle over a hum that rises by a fifth: a machine shaking itself up."""
    out, phase = [], 0.0
    n = seconds(d)
    for i, v in enumerate(noise(rng, d)):
        t = i / n
        phase += 2 * math.pi * f * (1 + 0.5 * t) / RATE
        crackle = v * (0.6 if rng.random() < 0.08 else 0.1)
        out.append(0.5 * math.sin(phase) * (0.3 + 0.7 * t) + crackle)
    return out


def spin_hum(rng, d, f, shimmer=False):
    """The hum of turning reels with ticks over it, whole periods long."""
    base = mix(hum(f, d, 0.5), [v * 0.6 for v in ticks(rng, 12, rng.uniform(500, 700), d)])
    if shimmer:
        base = mix(base, [v * 0.3 for v in sparkle(rng, d)])
    return base[:seconds(d)]


def velkara(rng):
    r = 262
    notes = scale(r)

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    sounds = {}
    for k in range(3):
        sounds[f"reel{k}"] = spin_hum(rng, 1.6, 65 * 2 ** (k / 12))
        sounds[f"reel{k}_bg"] = spin_hum(rng, 1.6, 130 * 2 ** (k / 12), shimmer=True)
        sounds[f"joker{k}"] = chime(2 * note(2 * k), 0.4)
        sounds[f"scatter{k}"] = pad(mix(thunk(rng, 300), click(rng, 1800 + 200 * k), at=[0, 0.05]), 0.3)
    sounds["stopreel"] = pad(thunk(rng, 170), 0.1)
    sounds["bonus_start"] = rattle(rng, 3.0, 80)
    sounds["bonus_count"] = pad(mix(click(rng, 1500), [v * 0.6 for v in chime(2 * r, 0.15)]), 0.2)
    sounds["scatter_x2"] = arp([note(k) for k in range(8)], 0.12, 1.2)
    sounds["win_x2"] = mix(chord([r, r * 5 / 4, r * 3 / 2], 0.75), chord([2 * r, 2 * r * 5 / 4, 2 * r * 3 / 2], 0.75),
                           at=[0, 0.75])
    names = ["win_dollar", "win_cherries", "win_orange", "win_plums", "win_bells", "win_melon", "win_star",
             "win_bar_x2", "win_bar_x3", "win_scatter"]
    for step, name in enumerate(names):
        sounds[name] = arp([note(step + k) for k in range(3)], 0.15, 1.0 if step < 3 else 1.5)
    for k, name in enumerate(["win_bonus", "bonus", "joker", "start"]):
        sounds[name] = chime(note(4 + k), 0.5)
    return sounds


def lorimont(rng):
    r = 349
    notes = scale(r)

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    def waves(d, f):
        return mix(whoosh(rng, d), [v * 0.5 for v in ticks(rng, 10, f, d)])[:seconds(d)]

    sounds = {"normalSpin0": waves(1.5, 600), "bonusSpin0": waves(1.5, 900)}
    for k in range(3):
        sounds[f"joker{k}"] = chime(2 * note(2 * k), 0.4)
        sounds[f"scatter{k}"] = bell(988, 0.5)
    sounds["bonusStart"] = rattle(rng, 3.0, 90)
    sounds["countUp"] = pad(click(rng, 1400), 0.15)
    sounds["winScatterX2"] = arp([note(k) for k in range(8)], 0.12, 1.2)
    sounds["winX2"] = mix(chord([r, r * 5 / 4, r * 3 / 2], 0.75), chord([2 * r, 2 * r * 5 / 4, 2 * r * 3 / 2], 0.75),
                          at=[0, 0.75])
    sounds["click"] = pad(click(rng, 2500), 0.06)
    sounds["winCherry"] = arp([note(k) for k in range(3)], 0.15, 1.0)
    return sounds


LIBRARIES["velkara"] = velkara
LIBRARIES["lorimont"] = lorimont


def vorrick(rng):
    r = 392
    notes = scale(r)

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    def loop(f):
        """The hum and a tick pattern over whole periods, so that it loops cleanly."""
        base = hum(98, 1.0, 0.6)
        return mix(base, [v * 0.5 for v in ticks(rng, 10, f, len(base) / RATE)])[:len(base)]

    sounds = {f"reel{k}": loop(f) for k, f in ((1, 500), (2, 600), (3, 700))}
    sounds["stop"] = pad(thunk(rng, 160), 0.1)
    sounds["joker_bell"] = bell(1175, 1.2)
    names = ["cherry", "lemon", "orange", "plum", "melon", "grape", "star", "seven", "joker"]
    for sid, name in enumerate(names):
        d = 1.4 if name in ("seven", "joker") else 1.0
        sounds["win_" + name] = arp([note(sid + k) for k in (0, 2, 4)], d / 4, d)
    return sounds


LIBRARIES["vorrick"] = vorrick
# The reel sounds loop until the last reel stops.
LOOPS |= {("vorrick", "reel1"), ("vorrick", "reel2"), ("vorrick", "reel3")}


def astrevo(rng):
    r = 311
    notes = scale(r)

    def note(step):
        return notes[step % len(notes)] * 2 ** (step // len(notes))

    def spin(f, shimmer):
        base = mix(whoosh(rng, 0.3), [v * 0.6 for v in ticks(rng, 12, f, 1.2)], at=[0, 0.3])
        return mix(base, [v * 0.3 for v in sparkle(rng, 1.4)]) if shimmer else base

    sounds = {}
    for k, f in enumerate((600, 700, 800), start=1):
        sounds[f"slots{k}"] = spin(f, False)
        sounds[f"bonusslot{k}"] = spin(f, True)
    sounds["reelstart"] = mix([v * 0.5 for v in noise(rng, 3.0)], [v * 0.6 for v in ticks(rng, 30, 400, 3.0)])
    sounds["stop"] = pad(thunk(rng, 200), 0.1)
    sounds["joker_blend"] = sweep(700, 2100, 0.8)
    names = ["cherry", "dollar", "orange", "plum", "bell", "melon", "star", "bar_x2", "bar_x3"]
    for sid, name in enumerate(names):
        d = 3.6 if name == "bar_x3" else 2.4
        sounds["win_" + name] = arp([note(sid + k) for k in (0, 2, 4, 7)], 0.3, d)
    sounds["win_bonus"] = fanfare(r, 1.5)
    sounds["bonus_count"] = pad(click(rng, 1500), 0.2)
    for k in range(1, 4):
        sounds[f"joker{k}"] = chime(note(k + 4) * 2, 0.4)
    return sounds


LIBRARIES["astrevo"] = astrevo


def finish(samples, loop=False):
    peak = max(abs(v) for v in samples) or 1
    out = [v * PEAK / peak for v in samples]
    if loop:
        return out
    fade_in, fade_out = seconds(0.005), seconds(0.01)
    for i in range(min(fade_in, len(out))):
        out[i] *= i / fade_in
    for i in range(min(fade_out, len(out))):
        out[-1 - i] *= i / fade_out
    return out


def write(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    for library in sys.argv[1:] or sorted(LIBRARIES):
        folder = os.path.join(root, "assets", "sounds", library)
        os.makedirs(folder, exist_ok=True)
        for name, samples in LIBRARIES[library](random.Random(library)).items():
            write(os.path.join(folder, name + ".wav"), finish(samples, name in LOOPS or (library, name) in LOOPS))


if __name__ == "__main__":
    main()
