#!/usr/bin/env python3
"""Writes the game's music loops and sound effects as WAV files into a folder:
    python3 tools/audio/compose.py OUT_DIR
make_audio.sh runs it, then adds reverb and encodes with SoX. Every note and noise comes
from synth.py with fixed seeds, so reruns give the same samples.

Music: a title theme and stage themes by area mood (which area plays which theme is in
src/foundation/shell/sound_paths.cpp). Effects: the hero's four skills, a sound per monster
kind, and the battle, reward and window sounds.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from synth import (  # noqa: E402
    RATE, Song, add, bandpass, delayed, expdecay, envelope, freq, highpass, inst_bell,
    inst_marimba, inst_pluck, kick, lowpass, midi, mul, noise, normalise, osc, scale, silence,
    sweep, tom, write_wav,
)

# ---------------------------------------------------------------- music


def title():
    # Calm and wide: a flute over bell arpeggios, a soft bass and a pad; F major.
    s = Song(84, ["F", "Am", "Bb", "C", "F", "Am", "Bb", "C"])
    s.melody("flute",
             "A4:1.5 G4:0.5 F4:1 C5:1  E5:2 D5:1 C5:1  D5:1.5 C5:0.5 Bb4:1 D5:1  C5:3 R:1 "
             "A4:1.5 G4:0.5 F4:1 A4:1  C5:1 E5:1 G5:1 E5:1  F5:1.5 E5:0.5 D5:1 Bb4:1 "
             "C5:2 E5:1 G4:1", 0.55)
    s.pattern("bell", "1:0.5 5:0.5 8:0.5 10:0.5 12:0.5 10:0.5 8:0.5 5:0.5", 0.16, 4)
    s.pattern("softbass", "1:2.5 5:1.5", 0.5, 2)
    s.pads(0.8, 3)
    s.drums("k.......x.......k.......x...x...", 0.35)
    return s


def meadow():
    # Forests, hills and plains: a bouncy march in C with off-beat plucks.
    s = Song(124, ["C", "G", "Am", "F", "C", "G", "F", "G"] * 2)
    a = ("E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 C5:1  D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 "
         "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1  F5:1 E5:0.5 D5:0.5 C5:1 A4:1 "
         "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1  B5:0.5 A5:0.5 G5:1 D5:0.5 E5:0.5 G5:1 "
         "A5:1 G5:0.5 F5:0.5 E5:1 C5:1  D5:1.5 E5:0.5 D5:1 B4:1 ")
    b = ("C5:1 R:0.5 E5:0.5 G5:1 E5:1  B4:1 R:0.5 D5:0.5 G5:1 D5:1 "
         "A4:1 R:0.5 C5:0.5 E5:1 A5:1  F5:1.5 G5:0.5 A5:1 F5:1 "
         "G5:1 E5:0.5 G5:0.5 C6:1 G5:1  D5:1 B4:0.5 D5:0.5 G5:1 B5:1 "
         "A5:1 F5:0.5 A5:0.5 C6:1 A5:1  G5:2 D5:1 B4:1 ")
    s.melody("lead", a + b, 0.42, transpose=-12)
    s.pattern("pluck", "R:0.5 3:0.5 R:0.5 5:0.5 R:0.5 3:0.5 R:0.5 5:0.5", 0.22, 4)
    s.pattern("bass", "1:1 5:0.5 1:0.5 8:1 5:1", 0.5, 2)
    s.drums("k.h.s.h.k.hks.h.", 0.55)
    return s


def ruins():
    # Relics and swamps: a mysterious ocarina in D minor over marimba and low toms.
    s = Song(96, ["Dm", "C", "Bb", "A", "Dm", "C", "Bb", "A"])
    s.melody("ocarina",
             "D5:1 F5:0.5 E5:0.5 D5:1 A4:1  C5:1 E5:0.5 D5:0.5 C5:1 G4:1 "
             "Bb4:1 D5:1 F5:1 E5:0.5 D5:0.5  C#5:2 E5:1 A4:1 "
             "D5:0.5 E5:0.5 F5:1 A5:1 G5:0.5 F5:0.5  E5:1 G5:1 E5:0.5 D5:0.5 C5:1 "
             "D5:1 F5:0.5 D5:0.5 Bb4:1 G4:1  A4:2 C#5:1 E5:1", 0.5)
    s.pattern("marimba", "1:0.5 5:0.5 8:0.5 5:0.5 3:0.5 5:0.5 8:0.5 5:0.5", 0.25, 4)
    s.pattern("softbass", "1:1.5 1:0.5 5:2", 0.55, 2)
    s.pads(0.5, 3)
    s.drums("t..T..t.t..T.x.x", 0.45)
    return s


def waters():
    # Bridge, village, oasis and island: a breezy marimba tune in G with a shaker.
    s = Song(108, ["G", "Em", "C", "D", "G", "Em", "C", "D"] * 2)
    a = ("B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 D5:1  E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 "
         "E5:1 G5:0.5 E5:0.5 C5:1 E5:1  F#5:1.5 E5:0.5 D5:1 A4:1 "
         "B4:0.5 D5:0.5 G5:1 A5:0.5 B5:0.5 D6:1  B5:1 G5:0.5 E5:0.5 G5:1 B5:1 "
         "C6:1 B5:0.5 A5:0.5 G5:1 E5:1  D5:1 E5:0.5 F#5:0.5 A5:2 ")
    b = ("G5:1.5 A5:0.5 B5:1 G5:1  E5:1.5 F#5:0.5 G5:1 B4:1 "
         "C5:1 E5:1 G5:1 C6:1  A5:2 F#5:1 D5:1 "
         "D6:1.5 B5:0.5 G5:1 D5:1  E5:1 G5:1 B5:1 E6:1 "
         "C6:1 A5:0.5 G5:0.5 E5:1 C5:1  D5:1 F#5:1 A5:1 F#5:1 ")
    s.melody("marimba", a + b, 0.55)
    s.pattern("pluck", "1:0.5 5:0.5 8:0.5 5:0.5 10:0.5 5:0.5 8:0.5 5:0.5", 0.18, 3)
    s.pattern("bass", "1:1.5 5:0.5 8:1 5:1", 0.45, 2)
    s.drums("k.x.x.x.s.x.x.xkk.x.x.x.s.x.xHx.", 0.45)
    return s


def depths():
    # Mine, ice cave and the dragon's lair: a driving E-minor theme.
    s = Song(132, ["Em", "C", "D", "B", "Em", "C", "D", "B"] * 2)
    a = ("E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:0.5 G5:0.5  E5:0.5 E5:0.5 G5:0.5 E5:0.5 C6:1 B5:0.5 A5:0.5 "
         "F#5:1 A5:1 D6:1 C6:0.5 A5:0.5  B5:1.5 A5:0.5 G5:0.5 F#5:0.5 D#5:1 "
         "E5:0.5 G5:0.5 B5:0.5 E6:0.5 D6:1 B5:1  C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 G5:1 "
         "A5:0.5 G5:0.5 F#5:0.5 D5:0.5 F#5:1 A5:1  B5:1 D#5:1 F#5:1 B4:1 ")
    b = ("G5:2 F#5:1 E5:1  E5:2 G5:1 C6:1  D6:1.5 C6:0.5 B5:1 A5:1  B5:3 R:1 "
         "E6:1 D6:0.5 B5:0.5 G5:1 E5:1  C6:1 B5:0.5 G5:0.5 E5:1 C5:1 "
         "D5:1 F#5:1 A5:1 D6:1  B5:2 A5:1 F#5:1 ")
    s.melody("lead", a + b, 0.4, transpose=-12)
    s.pattern("bass", "1:0.5 1:0.5 8:0.5 1:0.5 1:0.5 8:0.5 1:0.5 5:0.5", 0.5, 2)
    s.pads(0.55, 3)
    s.drums("k...s...k..ks...k...s...k.k.s.ss", 0.55)
    s.drums("h.h.h.h.h.h.h.hH", 0.3)
    return s


def challenge():
    # The timed exception stages: urgent, fast, A minor.
    s = Song(150, ["Am", "G", "F", "E", "Am", "G", "F", "E"] * 2)
    a = ("A5:0.5 E5:0.5 A5:0.5 B5:0.5 C6:1 B5:0.5 A5:0.5  G5:0.5 D5:0.5 G5:0.5 A5:0.5 B5:1 A5:0.5 G5:0.5 "
         "F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 E5:0.5 F5:0.5  E5:1 G#5:1 B5:1 E6:1 "
         "A5:0.5 C6:0.5 E6:0.5 C6:0.5 A5:1 E5:1  G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:1 D5:1 "
         "F5:1 A5:0.5 G5:0.5 F5:1 E5:0.5 D5:0.5  E5:1.5 D5:0.5 C5:1 B4:1 ")
    b = ("E6:1 C6:1 A5:1 E5:1  D6:1 B5:1 G5:1 D5:1  C6:1 A5:1 F5:1 A5:1  B5:2 G#5:2 "
         "A5:0.5 B5:0.5 C6:0.5 D6:0.5 E6:1 C6:1  B5:0.5 C6:0.5 D6:0.5 B5:0.5 G5:1 B5:1 "
         "A5:1 C6:1 F6:1 E6:0.5 D6:0.5  E6:2 B5:1 G#5:1 ")
    s.melody("lead", a + b, 0.38, transpose=-12)
    s.pattern("pluck", "1:0.5 5:0.5 8:0.5 5:0.5 1:0.5 5:0.5 8:0.5 10:0.5", 0.2, 4)
    s.pattern("bass", "1:0.5 8:0.5 1:0.5 8:0.5 1:0.5 8:0.5 5:0.5 8:0.5", 0.5, 2)
    s.drums("k.k.s..kk.k.s.k.", 0.55)
    s.drums("hhhHhhhHhhhHhhhH", 0.22)
    return s


MUSIC = {
    "title": title,
    "stage_meadow": meadow,
    "stage_ruins": ruins,
    "stage_waters": waters,
    "stage_depths": depths,
    "stage_challenge": challenge,
}

# ---------------------------------------------------------------- effects


def n(seconds):
    return int(seconds * RATE)


def swoosh(seconds, f0, f1, seed, q=3.0):
    """A swing through the air: noise through a band-pass gliding from f0 to f1."""
    m = n(seconds)
    env = [(i / m) ** 0.5 * (1 - i / m) ** 1.5 * 2.6 for i in range(m)]
    return mul(bandpass(noise(seconds, seed), sweep(f0, f1, seconds), q), env)


def thump(seconds, f0, f1, tau):
    m = n(seconds)
    return mul(osc("sine", m, sweep(f0, f1, seconds * 0.5)), expdecay(m, tau))


def tone(kind, seconds, f, tau, attack=0.003, vibrato=0.0):
    m = n(seconds)
    env = mul(expdecay(m, tau), envelope(m, attack, 0.01, 1, 0.01, hold=seconds))
    return mul(osc(kind, m, f, vibrato=vibrato, vib_delay=0), env)


def clang(seconds, f, tau=0.18):
    """A metal ring: inharmonic partials."""
    parts = [tone("sine", seconds, f * r, tau / (1 + k * 0.6)) for k, r in
             enumerate((1.0, 1.51, 2.23, 2.94))]
    return add(*[scale(p, 1 / (1 + k)) for k, p in enumerate(parts)])


def notes_run(inst, names, step, seconds, vel=1.0):
    out = silence(seconds)
    for i, name in enumerate(names):
        nt = inst(freq(midi(name)), step * 1.5, vel)
        for j, v in enumerate(nt):
            k = int(i * step * RATE) + j
            if k < len(out):
                out[k] += v
    return out


def sparkle(seconds, seed, density=40, low=2500, high=6000):
    """Tiny random chimes (fixed seed), for magic and rewards."""


    rng = random.Random(seed)
    out = silence(seconds)
    for _ in range(int(density * seconds)):
        at = rng.uniform(0, seconds * 0.8)
        blip = tone("sine", 0.12, rng.uniform(low, high), 0.03)
        for j, v in enumerate(blip):
            k = int(at * RATE) + j
            if k < len(out):
                out[k] += v * rng.uniform(0.2, 0.5)
    return out


def fade_tail(x, seconds=0.02):
    m = min(len(x), n(seconds))
    return x[: len(x) - m] + [v * (1 - i / m) for i, v in enumerate(x[len(x) - m:])]


def skill_mee1():
    return add(swoosh(0.26, 3200, 700, 1), scale(tone("triangle", 0.12, 1800, 0.03), 0.15))


def skill_mee2():
    return add(swoosh(0.42, 1800, 260, 2, q=2.5), delayed(scale(thump(0.3, 120, 40, 0.1), 1.2), 0.14),
               delayed(scale(lowpass(noise(0.25, 3), 900), 0.5), 0.14))


def skill_ball1():
    m = n(0.38)
    zap = mul(osc("triangle", m, sweep(350, 1300, 0.3), vibrato=0.6, vib_rate=18, vib_delay=0),
              envelope(m, 0.01, 0.1, 0.6, 0.15))
    return add(scale(zap, 0.6), scale(sparkle(0.38, 4, density=30), 0.6))


def skill_ball2():
    out = silence(0.55)
    for i in range(3):
        m = n(0.2)
        chirp = mul(osc("sine", m, sweep(500 + 120 * i, 1700 + 200 * i, 0.18)),
                    envelope(m, 0.005, 0.05, 0.7, 0.1))
        out = add(out, delayed(scale(chirp, 0.5), i * 0.11))
    return add(out, scale(sparkle(0.55, 5, density=50, low=3000, high=7000), 0.5))


def explosion():
    m = n(0.8)
    rumble = mul(lowpass(noise(0.8, 6), sweep(2400, 180, 0.5)), expdecay(m, 0.2))
    return add(scale(rumble, 1.4), scale(thump(0.5, 110, 35, 0.16), 1.1))


def tap_hit():
    crack = mul(highpass(noise(0.06, 8), 1200), expdecay(n(0.06), 0.012))
    return add(scale(crack, 0.9), thump(0.14, 260, 110, 0.035), scale(tone("square", 0.05, 900, 0.01), 0.1))


def coin():
    a = scale(lowpass(tone("square", 0.08, freq(midi("B5")), 0.2), 5000), 0.35)
    b = scale(lowpass(tone("square", 0.35, freq(midi("E6")), 0.12), 5000), 0.35)
    return add(a, delayed(b, 0.07))


def level_up():
    run = notes_run(inst_bell, ["C5", "E5", "G5", "C6", "E6"], 0.07, 1.0, 0.7)
    chord = delayed(add(*[scale(inst_bell(freq(midi(x)), 0.4, 0.5), 0.5) for x in ("C6", "E6", "G6")]), 0.35)
    return add(run, chord[: n(1.0)], scale(sparkle(1.0, 9, density=25), 0.4))


def rebirth():
    s = 2.2
    m = n(s)
    rise = mul(bandpass(noise(s, 10), sweep(300, 4000, 1.6), 2.0),
               [min(1, i / n(1.4)) * (1 - max(0, i - n(1.6)) / n(0.6)) for i in range(m)])
    pad = silence(s)
    for name in ("C4", "G4", "C5", "E5"):
        v = osc("saw", m, freq(midi(name)))
        pad = add(pad, scale(lowpass(v, 1600), 0.12))
    pad = mul(pad, envelope(m, 1.2, 0.2, 0.9, 0.6))
    boom = delayed(add(scale(thump(0.6, 90, 40, 0.25), 1.0), scale(inst_bell(freq(midi("C6")), 0.5, 0.6), 0.6)), 1.55)
    return fade_tail(add(scale(rise, 0.9), pad, boom[:m], scale(sparkle(s, 11, 20), 0.3))[:m])


def skill_learn():
    run = notes_run(inst_bell, ["G5", "B5", "D6", "G6"], 0.06, 0.7, 0.6)
    return add(run, scale(sparkle(0.7, 12, 40, 4000, 8000), 0.4), scale(swoosh(0.3, 800, 4000, 13), 0.3))


def talent_level_up():
    run = notes_run(inst_marimba, ["A5", "C#6", "E6"], 0.05, 0.6, 0.8)
    stab = delayed(add(*[inst_bell(freq(midi(x)), 0.3, 0.35) for x in ("A5", "E6", "A6")]), 0.15)
    return add(run, stab[: n(0.6)], scale(sparkle(0.6, 14, 30), 0.3))


def window_open():
    pop = mul(osc("sine", n(0.12), sweep(520, 900, 0.08)), envelope(n(0.12), 0.005, 0.04, 0.5, 0.06))
    return add(scale(swoosh(0.18, 500, 2200, 15, q=2), 0.5), scale(pop, 0.4))


def window_close():
    pop = mul(osc("sine", n(0.1), sweep(800, 420, 0.08)), envelope(n(0.1), 0.005, 0.04, 0.5, 0.05))
    return add(scale(swoosh(0.15, 2200, 500, 16, q=2), 0.5), scale(pop, 0.4))


def button_click():
    return add(scale(tone("sine", 0.06, 1800, 0.01), 0.5), scale(tone("sine", 0.06, 900, 0.015), 0.5),
               scale(mul(highpass(noise(0.01, 18), 3000), expdecay(n(0.01), 0.002)), 0.3))


def equip_weapon():
    """A blade drawn and set: a swish and a bright metal ring."""
    return add(scale(swoosh(0.22, 900, 4200, 21), 0.6), delayed(scale(clang(0.45, 1320, 0.16), 0.6), 0.12))


def equip_armor():
    """Armour buckled on: a heavy thump and a low plate clank."""
    return add(thump(0.25, 140, 60, 0.06), delayed(scale(clang(0.35, 520, 0.1), 0.5), 0.05))


def equip_accessory():
    """A trinket put on: a small chime and sparkles."""
    run = notes_run(inst_bell, ["E6", "B6"], 0.06, 0.5, 0.6)
    return add(run, scale(sparkle(0.5, 22, 30, 4000, 8000), 0.35))


# Monster attacks: a sound per kind, so the battlefield tells them apart by ear too.


def m_slime():
    m = n(0.3)
    boing = mul(osc("sine", m, lambda i: 320 * (1 - 0.5 * i / m) * (1 + 0.15 * math.sin(i / 180))),
                envelope(m, 0.01, 0.05, 0.8, 0.15))
    squish = mul(bandpass(noise(0.2, 20), 700, 1.5), expdecay(n(0.2), 0.05))
    return add(scale(boing, 0.7), scale(squish, 0.6))


def m_wolf():
    m = n(0.32)
    growl = mul(bandpass(add(osc("saw", m, 110), scale(noise(0.32, 21), 0.6)), 650, 3),
                [(0.6 + 0.4 * math.sin(i * 0.0085)) * (1 - i / m) for i in range(m)])
    snap = delayed(scale(mul(highpass(noise(0.04, 22), 2000), expdecay(n(0.04), 0.008)), 1.2), 0.2)
    return add(scale(growl, 1.2), snap)


def m_mushroom():
    puff = mul(lowpass(noise(0.35, 23), 1400), envelope(n(0.35), 0.03, 0.1, 0.5, 0.2))
    pop = scale(thump(0.1, 500, 250, 0.03), 0.5)
    return add(scale(puff, 1.2), pop)


def m_treant():
    creak = mul(osc("saw", n(0.5), sweep(95, 70, 0.5), vibrato=0.8, vib_rate=9, vib_delay=0),
                envelope(n(0.5), 0.05, 0.1, 0.5, 0.2))
    knock = delayed(add(scale(thump(0.4, 100, 38, 0.14), 1.2), inst_marimba(180, 0.2, 0.6)), 0.28)
    return add(scale(lowpass(creak, 800), 0.35), knock)


def m_golem():
    crunch = delayed(mul(lowpass(noise(0.4, 24), 700), expdecay(n(0.4), 0.09)), 0.12)
    return add(scale(swoosh(0.25, 700, 200, 25), 0.6), delayed(scale(thump(0.5, 90, 32, 0.15), 1.3), 0.12),
               scale(crunch, 0.9))


def m_skeleton():
    out = silence(0.35)
    for i, at in enumerate((0.0, 0.05, 0.09, 0.16, 0.2)):
        click = mul(bandpass(noise(0.03, 30 + i), 2600 + 300 * i, 6), expdecay(n(0.03), 0.006))
        out = add(out, delayed(scale(click, 1.4), at))
    return add(out, scale(swoosh(0.3, 2500, 900, 26), 0.5))


def m_ghost():
    m = n(0.55)
    wail = mul(osc("sine", m, sweep(620, 310, 0.55), vibrato=0.7, vib_rate=6, vib_delay=0),
               envelope(m, 0.12, 0.1, 0.8, 0.25))
    air = mul(bandpass(noise(0.55, 27), 1800, 1.2), envelope(m, 0.1, 0.1, 0.7, 0.3))
    return add(scale(wail, 0.6), scale(air, 0.4))


def m_guardian():
    m = n(0.65)
    hum = mul(add(osc("saw", m, 82), osc("saw", m, 123.5)), envelope(m, 0.08, 0.1, 0.7, 0.25))
    zap = delayed(mul(osc("triangle", n(0.35), sweep(1800, 300, 0.35)), expdecay(n(0.35), 0.12)), 0.2)
    return add(scale(lowpass(hum, 700), 0.35), scale(zap, 0.5), delayed(scale(thump(0.35, 100, 40, 0.1), 0.9), 0.25))


def m_bandit():
    return add(swoosh(0.22, 2800, 900, 28), delayed(scale(clang(0.3, 1900, 0.1), 0.35), 0.1))


def m_archer():
    twang = scale(inst_pluck(98, 0.12, 1.0, seed=29)[: n(0.3)], 1.0)
    whistle = delayed(scale(swoosh(0.22, 4000, 2500, 31, q=6), 0.6), 0.06)
    return add(twang, whistle)


def m_harpy():
    m = n(0.36)
    screech = bandpass(osc("saw", m, lambda i: 1150 + 450 * math.sin(3.1416 * i / m),
                           vibrato=0.5, vib_rate=22, vib_delay=0), 1600, 2)
    screech = mul(screech, envelope(m, 0.02, 0.05, 0.8, 0.12))
    flap = add(*[delayed(mul(lowpass(noise(0.06, 32 + k), 900), expdecay(n(0.06), 0.02)), k * 0.09) for k in range(3)])
    return add(scale(screech, 0.8), scale(flap, 0.8))


def m_bandit_chief():
    return add(swoosh(0.35, 1800, 350, 33, q=2.5), delayed(scale(clang(0.45, 950, 0.16), 0.5), 0.15),
               delayed(scale(thump(0.3, 120, 45, 0.08), 0.8), 0.15))


# The later areas' monsters: their base's sound, played higher or lower and filtered, some
# with a little added (a pot's clang, a crystal's chime, a shot, crackling embers).


def pitched(x, ratio):
    """x played `ratio` times as fast: higher and shorter above 1, lower and longer below."""
    m = int(len(x) / ratio)
    out = []
    for i in range(m):
        p = i * ratio
        j = int(p)
        a = x[j] if j < len(x) else 0.0
        b = x[j + 1] if j + 1 < len(x) else 0.0
        out.append(a + (b - a) * (p - j))
    return out


def variant(base, ratio=1.0, low=None, high=None, extra=None):
    def make():
        x = pitched(base(), ratio)
        if low:
            x = lowpass(x, low)
        if high:
            x = highpass(x, high)
        return add(x, extra()) if extra else x
    return make


def m_elder_dragon():
    """The last boss: a deep roar (the wolf's growl an octave and more down) and a heavy stomp."""
    roar = lowpass(pitched(m_wolf(), 0.42), 1200)
    m = len(roar)
    roar = mul(roar, [min(1.0, i / (0.1 * m)) for i in range(m)])
    return add(scale(roar, 1.3), delayed(scale(thump(0.5, 80, 30, 0.16), 1.1), 0.3),
               delayed(scale(swoosh(0.4, 900, 200, 34), 0.4), 0.1))


VARIANTS = {
    "Ghoul": variant(m_skeleton, 0.8, low=3000),
    "CarrionCrow": variant(m_harpy, 0.72),
    "Poltergeist": variant(m_ghost, 1.25, extra=lambda: delayed(scale(clang(0.3, 1400, 0.08), 0.3), 0.15)),
    "ScarecrowLord": variant(m_treant, 1.15, high=180),
    "RockSlime": variant(m_slime, 0.75, low=1500),
    "CrystalGolem": variant(m_golem, 1.1, extra=lambda: delayed(scale(inst_bell(1568, 0.2, 0.5), 0.5), 0.14)),
    "LampGhost": variant(m_ghost, 0.9, low=2500),
    "DeepTitan": variant(m_guardian, 0.8),
    "WindWolf": variant(m_wolf, 1.1, extra=lambda: scale(swoosh(0.3, 1500, 600, 35), 0.5)),
    "StormHarpy": variant(m_harpy, 1.15),
    "ThornCap": variant(m_mushroom, 1.2, high=400),
    "HarpyQueen": variant(m_harpy, 0.85),
    "Nomad": variant(m_bandit, 0.95),
    "NomadArcher": variant(m_archer, 1.1),
    "DireWolf": variant(m_wolf, 0.8),
    "Warlord": variant(m_bandit_chief, 0.9),
    "SandSlime": variant(m_slime, 1.1, high=200),
    "Mummy": variant(m_skeleton, 0.7, low=2000),
    "SandWraith": variant(m_ghost, 0.85, extra=lambda: scale(mul(bandpass(noise(0.5, 36), 2400, 1.5),
                                                                   envelope(n(0.5), 0.1, 0.1, 0.6, 0.3)), 0.3)),
    "SphinxGuardian": variant(m_guardian, 1.1),
    "BogSlime": variant(m_slime, 0.85, low=900),
    "PoisonCap": variant(m_mushroom, 0.85),
    "BogGhoul": variant(m_skeleton, 0.75, low=1500),
    "BogTreant": variant(m_treant, 0.85, low=1200),
    "Pirate": variant(m_bandit, 1.05),
    "PirateGunner": variant(m_archer, 0.9, extra=lambda: scale(thump(0.2, 220, 60, 0.04), 0.8)),
    "SeaSlime": variant(m_slime, 1.2),
    "PirateCaptain": variant(m_bandit_chief, 1.05),
    "FrostWolf": variant(m_wolf, 1.2, high=300),
    "IceGolem": variant(m_golem, 1.25),
    "FrostWraith": variant(m_ghost, 1.3),
    "FrostGiant": variant(m_guardian, 0.9, high=120),
    "EmberSlime": variant(m_slime, 1.3, extra=lambda: scale(sparkle(0.3, 37, 30, 1500, 4000), 0.3)),
    "LavaGolem": variant(m_golem, 0.8, low=1000),
    "DragonCultist": variant(m_bandit, 0.9, low=2500),
    "ElderDragon": m_elder_dragon,
}


EFFECTS = {
    "skill_mee1": skill_mee1,
    "skill_mee2": skill_mee2,
    "skill_ball1": skill_ball1,
    "skill_ball2": skill_ball2,
    "explosion": explosion,
    "tap_hit": tap_hit,
    "coin": coin,
    "level_up": level_up,
    "rebirth": rebirth,
    "skill_learn": skill_learn,
    "talent_level_up": talent_level_up,
    "window_open": window_open,
    "window_close": window_close,
    "button_click": button_click,
    "equip_weapon": equip_weapon,
    "equip_armor": equip_armor,
    "equip_accessory": equip_accessory,
    "monster_Slime": m_slime,
    "monster_Wolf": m_wolf,
    "monster_Mushroom": m_mushroom,
    "monster_Treant": m_treant,
    "monster_Golem": m_golem,
    "monster_Skeleton": m_skeleton,
    "monster_Ghost": m_ghost,
    "monster_Guardian": m_guardian,
    "monster_Bandit": m_bandit,
    "monster_Archer": m_archer,
    "monster_Harpy": m_harpy,
    "monster_BanditChief": m_bandit_chief,
}
EFFECTS.update({"monster_" + key: make for key, make in VARIANTS.items()})

# Quieter peaks for the interface sounds, which play often and close to the ear.
SOFT = {"button_click", "window_open", "window_close", "coin", "tap_hit"}


def main():
    out = sys.argv[1]
    only = set(sys.argv[2:])
    os.makedirs(os.path.join(out, "bgm"), exist_ok=True)
    os.makedirs(os.path.join(out, "sfx"), exist_ok=True)
    for name, make in MUSIC.items():
        if only and name not in only:
            continue
        write_wav(os.path.join(out, "bgm", name + ".wav"), normalise(make().buf, 0.7))
    for name, make in EFFECTS.items():
        if only and name not in only:
            continue
        samples = fade_tail(make())
        write_wav(os.path.join(out, "sfx", name + ".wav"), normalise(samples, 0.6 if name in SOFT else 0.85))


if __name__ == "__main__":
    main()
