"""A small deterministic synthesiser for the game's sounds: oscillators, envelopes, filters,
drums and a note-list sequencer. Pure Python (no third-party modules), so the same script
gives the same samples on every machine; SoX then adds reverb and encodes (make_audio.sh).

Samples are lists of floats at RATE Hz, mono, roughly within -1 .. 1 before mixing.
"""

import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi

_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    n = _NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + (int(rest) + 1) * 12


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(dst, src, at, gain=1.0, wrap=False):
    """Adds src into dst starting at sample `at`; with wrap, what runs past the end comes
    back in at the start (so a loop's last notes ring on into its first bar)."""
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def envelope(n, attack, decay, sustain, release, hold=None):
    """ADSR over n samples; the release starts at `hold` seconds (default: n minus the
    release)."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    h = n - r if hold is None else min(n, int(hold * RATE))
    out = []
    level = 0.0
    for i in range(n):
        if i < h:
            if i < a:
                level = i / a
            elif i < a + d:
                level = 1 - (1 - sustain) * (i - a) / d
            else:
                level = sustain
            held = level
        else:
            level = held * max(0.0, 1 - (i - h) / r)
        out.append(level)
    return out


def expdecay(n, tau):
    k = math.exp(-1 / (tau * RATE))
    out, v = [], 1.0
    for _ in range(n):
        out.append(v)
        v *= k
    return out


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is Hz or a function of the sample index."""
    y, out = 0.0, []
    fixed = not callable(cutoff)
    a = 1 - math.exp(-TAU * cutoff / RATE) if fixed else 0
    for i, v in enumerate(x):
        if not fixed:
            a = 1 - math.exp(-TAU * cutoff(i) / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, centre, q=4.0):
    """State-variable band-pass; centre is Hz or a function of the sample index."""
    low = band = 0.0
    damp = 1 / q
    out = []
    for i, v in enumerate(x):
        c = centre(i) if callable(centre) else centre
        f = 2 * math.sin(math.pi * min(c, RATE / 6) / RATE)
        low += f * band
        high = v - low - damp * band
        band += f * high
        out.append(band)
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def osc(kind, n, f, vibrato=0.0, vib_rate=5.5, vib_delay=0.15, duty=0.5):
    """Oscillator with a constant or swept frequency (f is Hz or a function of the sample
    index); vibrato is in semitones."""
    phase, out = 0.0, []
    fixed = not callable(f)
    for i in range(n):
        hz = f if fixed else f(i)
        if vibrato and i > vib_delay * RATE:
            depth = vibrato * min(1.0, (i - vib_delay * RATE) / (0.2 * RATE))
            hz *= 2 ** (depth * math.sin(TAU * vib_rate * i / RATE) / 12)
        phase = (phase + hz / RATE) % 1.0
        if kind == "sine":
            v = math.sin(TAU * phase)
        elif kind == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif kind == "saw":
            v = 2 * phase - 1
        elif kind == "square":
            v = 1.0 if phase < duty else -1.0
        else:
            raise ValueError(kind)
        out.append(v)
    return out


def sweep(f0, f1, seconds, curve=1.0):
    """A frequency function gliding from f0 to f1 (exponentially) over the duration."""
    n = max(1, seconds * RATE)

    def f(i):
        t = min(1.0, i / n) ** curve
        return f0 * (f1 / f0) ** t

    return f


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def add(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def scale(x, g):
    return [v * g for v in x]


def delayed(x, seconds):
    return silence(seconds) + x


# ---- instruments: each makes one note of a frequency, a length in seconds and a velocity ----


def inst_pluck(f, dur, vel, seed=1):
    """Karplus-Strong string: a harp or guitar-like pluck."""
    rng = random.Random(seed + int(f * 10))
    period = max(2, int(RATE / f))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    n = int((dur + 0.4) * RATE)
    out = []
    idx = 0
    for _ in range(n):
        nxt = (idx + 1) % period
        v = buf[idx]
        buf[idx] = 0.497 * (v + buf[nxt])
        out.append(v)
        idx = nxt
    out = lowpass(out, 4000)
    env = envelope(n, 0.002, 0.05, 1.0, 0.15, hold=dur + 0.25)
    return scale(mul(out, env), vel)


def inst_bell(f, dur, vel):
    n = int((dur + 0.8) * RATE)
    a = mul(osc("sine", n, f), expdecay(n, 0.9))
    b = mul(osc("sine", n, f * 2.0), expdecay(n, 0.35))
    c = mul(osc("sine", n, f * 3.01), expdecay(n, 0.15))
    attack = envelope(n, 0.004, 0.01, 1, 0.01, hold=n / RATE)
    return scale(mul(add(a, scale(b, 0.45), scale(c, 0.2)), attack), vel * 0.8)


def inst_marimba(f, dur, vel):
    n = int((dur + 0.35) * RATE)
    a = mul(osc("sine", n, f), expdecay(n, 0.28))
    b = mul(osc("sine", n, f * 3.93), expdecay(n, 0.04))
    attack = envelope(n, 0.003, 0.01, 1, 0.01, hold=n / RATE)
    return scale(mul(add(a, scale(b, 0.35)), attack), vel)


def inst_flute(f, dur, vel):
    n = int((dur + 0.12) * RATE)
    tone = add(osc("sine", n, f, vibrato=0.18, vib_delay=0.2), scale(osc("sine", n, f * 2), 0.18))
    breath = scale(bandpass(noise(n / RATE, int(f)), f * 2, q=2), 0.08)
    env = envelope(n, 0.06, 0.1, 0.85, 0.12)
    return scale(mul(add(tone, breath), env), vel * 0.7)


def inst_lead(f, dur, vel):
    """A soft pulse lead, the cheerful voice of the stage themes."""
    n = int((dur + 0.06) * RATE)
    tone = lowpass(osc("square", n, f, vibrato=0.12, duty=0.3), 2600)
    env = envelope(n, 0.008, 0.12, 0.55, 0.06)
    return scale(mul(tone, env), vel * 0.5)


def inst_ocarina(f, dur, vel):
    n = int((dur + 0.1) * RATE)
    tone = add(osc("sine", n, f, vibrato=0.22, vib_rate=5), scale(osc("triangle", n, f), 0.25))
    env = envelope(n, 0.03, 0.15, 0.75, 0.1)
    return scale(mul(tone, env), vel * 0.7)


def inst_bass(f, dur, vel):
    n = int((dur + 0.03) * RATE)
    tone = lowpass(add(osc("triangle", n, f), scale(osc("square", n, f), 0.25)), 900)
    env = envelope(n, 0.005, 0.15, 0.75, 0.04)
    return scale(mul(tone, env), vel * 0.9)


def inst_softbass(f, dur, vel):
    n = int((dur + 0.1) * RATE)
    env = envelope(n, 0.02, 0.3, 0.7, 0.12)
    return scale(mul(osc("sine", n, f), env), vel)


def inst_pad(f, dur, vel):
    n = int((dur + 0.3) * RATE)
    voices = add(
        osc("saw", n, f * 0.996), osc("saw", n, f * 1.004), scale(osc("triangle", n, f * 2), 0.5)
    )
    tone = lowpass(lowpass(voices, 1400), 1800)
    env = envelope(n, 0.35, 0.2, 0.8, 0.4)
    return scale(mul(tone, env), vel * 0.18)


INSTRUMENTS = {
    "pluck": inst_pluck,
    "bell": inst_bell,
    "marimba": inst_marimba,
    "flute": inst_flute,
    "lead": inst_lead,
    "ocarina": inst_ocarina,
    "bass": inst_bass,
    "softbass": inst_softbass,
    "pad": inst_pad,
}

# ---- drums ----


def kick(vel=1.0):
    n = int(0.28 * RATE)
    body = mul(osc("sine", n, sweep(140, 45, 0.12)), expdecay(n, 0.09))
    click = mul(noise(n / RATE, 7), expdecay(n, 0.004))
    return scale(add(body, scale(click, 0.3)), vel)


def snare(vel=1.0):
    n = int(0.22 * RATE)
    tone = mul(osc("sine", n, sweep(220, 160, 0.05)), expdecay(n, 0.05))
    rattle = mul(highpass(noise(n / RATE, 11), 1500), expdecay(n, 0.07))
    return scale(add(scale(tone, 0.5), scale(rattle, 0.7)), vel)


def hat(vel=1.0, open_=False):
    n = int((0.18 if open_ else 0.05) * RATE)
    return scale(
        mul(highpass(noise(n / RATE, 13), 7000), expdecay(n, 0.06 if open_ else 0.012)), vel * 0.5
    )


def tom(vel=1.0, f=150):
    n = int(0.3 * RATE)
    body = mul(osc("sine", n, sweep(f * 1.5, f, 0.08)), expdecay(n, 0.12))
    return scale(body, vel)


def shaker(vel=1.0):
    n = int(0.07 * RATE)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return scale(mul(bandpass(noise(n / RATE, 17), 6000, q=1.5), env), vel * 0.6)


DRUMS = {
    "k": lambda: kick(),
    "s": lambda: snare(),
    "h": lambda: hat(0.8),
    "H": lambda: hat(0.9, open_=True),
    "t": lambda: tom(0.9, 130),
    "T": lambda: tom(0.9, 190),
    "x": lambda: shaker(),
}

# ---- sequencing ----

_CHORDS = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "sus": [0, 5, 7], "m7": [0, 3, 7, 10]}


def chord_notes(name, octave):
    """'Am' at octave 3 -> [57, 60, 64]: root, third, fifth (and seventh)."""
    root = name[0]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = midi(root + str(octave))
    return [base + s for s in _CHORDS[rest]]


def degree(chord, d, octave):
    """A chord tone by degree: 1 root, 3 third, 5 fifth, 7 seventh, 8 octave, 10 the third
    above it, 12 the fifth above it."""
    tones = chord_notes(chord, octave)
    table = {1: tones[0], 3: tones[1], 5: tones[2], 8: tones[0] + 12, 10: tones[1] + 12,
             12: tones[2] + 12, 7: tones[3] if len(tones) > 3 else tones[0] + 10}
    return table[d]


def parse_line(text):
    """'E5:1 R:0.5 G5:0.5' -> [(midi or None, beats)]."""
    out = []
    for item in text.split():
        note, beats = item.split(":")
        out.append((None if note == "R" else midi(note), float(beats)))
    return out


class Song:
    def __init__(self, bpm, chords, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.chords = chords
        self.bpb = beats_per_bar
        self.beats = len(chords) * beats_per_bar
        self.buf = silence(self.beats * self.beat)
        self.tracks = []

    def at(self, beats):
        return int(round(beats * self.beat * RATE))

    def notes(self, inst, events, gain, transpose=0, legato=0.92):
        """Plays (midi, start beat, beats) events on an instrument."""
        track = silence(self.beats * self.beat)
        make = INSTRUMENTS[inst]
        cache = {}
        for m, start, beats in events:
            if m is None:
                continue
            key = (m, beats)
            if key not in cache:
                cache[key] = make(freq(m + transpose), beats * self.beat * legato, 1.0)
            mix_into(track, cache[key], self.at(start), wrap=True)
        mix_into(self.buf, track, 0, gain)

    def melody(self, inst, text, gain, transpose=0, legato=0.92):
        events, t = [], 0.0
        for m, beats in parse_line(text):
            events.append((m, t, beats))
            t += beats
        if abs(t - self.beats) > 1e-6:
            raise ValueError(f"melody has {t} beats, the song {self.beats}")
        self.notes(inst, events, gain, transpose, legato)

    def pattern(self, inst, pattern, gain, octave, legato=0.92):
        """Per bar, the chord's degrees as 'degree:beats' items ('R:beats' rests), repeated
        for every bar."""
        events = []
        for bar, chord in enumerate(self.chords):
            t = bar * self.bpb
            for item in pattern.split():
                d, beats = item.split(":")
                beats = float(beats)
                if d != "R":
                    events.append((degree(chord, int(d), octave), t, beats))
                t += beats
        self.notes(inst, events, gain, legato=legato)

    def pads(self, gain, octave=3):
        events = []
        for bar, chord in enumerate(self.chords):
            for m in chord_notes(chord, octave):
                events.append((m, bar * self.bpb, self.bpb))
        self.notes("pad", events, gain, legato=1.0)

    def drums(self, bar_pattern, gain, steps_per_beat=4):
        """One letter per step ('.' rests), the same pattern in every bar; a pattern twice a
        bar's length alternates over two bars."""
        step = 1.0 / steps_per_beat
        per_bar = self.bpb * steps_per_beat
        sounds = {}
        track = silence(self.beats * self.beat)
        total = len(self.chords) * per_bar
        for i in range(total):
            c = bar_pattern[i % len(bar_pattern)]
            if c == ".":
                continue
            if c not in sounds:
                sounds[c] = DRUMS[c]()
            mix_into(track, sounds[c], self.at(i * step), wrap=True)
        del per_bar
        mix_into(self.buf, track, 0, gain)


def normalise(x, peak=0.89):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for v in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        w.writeframes(bytes(frames))
