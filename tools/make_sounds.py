#!/usr/bin/env python3
"""Synthesises the game's sound effects and music beds as small WAV files (mono, 22,050 Hz, 16-bit).

Run from the repository root:  python3 tools/make_sounds.py [output folder]
The default folder is assets/Audios/AudioClip. The output is the same on every run (fixed seeds).
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    """Adds sound into the buffer starting at `at` seconds, growing it when needed."""
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def envelope(n, attack, release, hold=0.0):
    """Linear attack, optional hold, exponential-looking release, over n samples."""
    a = max(1, int(attack * RATE))
    h = int(hold * RATE)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + h:
            out.append(1.0)
        else:
            t = (i - a - h) / max(1, n - a - h)
            out.append((1.0 - t) ** 3)
    return out


def tone(freq, seconds, shape="sine", attack=0.005, release=None, hold=0.0, sweep_to=None, vibrato=0.0):
    """One note. `sweep_to` glides the pitch exponentially; shapes: sine, triangle, square, bell."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release or seconds, hold)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / n)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "square":
            # a soft square: the first three odd harmonics, so it stays round on small speakers
            s = (math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5) * 0.8
        elif shape == "bell":
            s = math.sin(phase) + 0.5 * math.sin(2.76 * phase) * math.exp(-t * 8) + 0.25 * math.sin(5.4 * phase) * math.exp(-t * 14)
            s *= 0.6
        else:
            raise ValueError(shape)
        out.append(s * env[i])
    return out


def noise(seconds, seed, cutoff=4000.0, attack=0.002, release=None, hold=0.0, highpass=0.0):
    """Filtered white noise: a one-pole low-pass at `cutoff`, optionally a one-pole high-pass."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, release or seconds, hold)
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    kh = 1.0 - math.exp(-2 * math.pi * highpass / RATE) if highpass else 0.0
    low = 0.0
    base = 0.0
    out = []
    for i in range(n):
        low += k * (rng.uniform(-1, 1) - low)
        s = low
        if kh:
            base += kh * (s - base)
            s -= base
        out.append(s * env[i])
    return out


def note(name):
    """Frequency of a note name such as 'C5', 'F#4', 'Bb3'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


# --- the effects -------------------------------------------------------------------------------

def crash_car():
    out = silence(0.9)
    mix(out, noise(0.7, 1, cutoff=2500, release=0.7), gain=0.9)
    mix(out, tone(110, 0.5, sweep_to=38, attack=0.001), gain=1.0)
    for i, f in enumerate((523, 787, 1103, 1660)):  # a metal panel rattling
        mix(out, tone(f, 0.45, "bell", attack=0.001), at=0.02 + 0.05 * i, gain=0.25)
    mix(out, noise(0.25, 2, cutoff=6000, highpass=1500), at=0.12, gain=0.35)  # glass
    return out


def car_hit():
    out = silence(0.35)
    mix(out, tone(170, 0.3, sweep_to=55, attack=0.001), gain=1.0)
    mix(out, noise(0.08, 3, cutoff=3000), gain=0.6)
    return out


def win():
    out = silence(1.5)
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        mix(out, tone(note(n), 0.3, "square", attack=0.004), at=0.1 * i, gain=0.35)
        mix(out, tone(note(n) * 2, 0.25, "sine"), at=0.1 * i, gain=0.12)
    for n in ("C5", "E5", "G5", "C6"):  # the closing chord rings out
        mix(out, tone(note(n), 1.1, "bell", attack=0.01), at=0.42, gain=0.3)
    mix(out, tone(note("C4"), 1.0, "triangle", attack=0.01), at=0.42, gain=0.3)
    return out


def check_in():
    out = silence(0.35)
    mix(out, tone(note("E6"), 0.18, "bell"), gain=0.6)
    mix(out, tone(note("A6"), 0.25, "bell"), at=0.08, gain=0.6)
    return out


def cut_ticket():
    out = silence(0.2)
    mix(out, noise(0.012, 4, cutoff=9000), gain=0.9)  # the punch
    mix(out, noise(0.09, 5, cutoff=7000, highpass=2500, attack=0.01), at=0.02, gain=0.5)  # paper
    mix(out, tone(note("B6"), 0.08, "sine"), at=0.05, gain=0.25)
    return out


def money_explode():
    rng = random.Random(6)
    out = silence(0.8)
    mix(out, noise(0.35, 7, cutoff=5000, highpass=800, attack=0.05), gain=0.35)  # the whoosh
    for _ in range(14):  # coins flying out
        mix(out, tone(rng.uniform(1800, 3400), 0.12, "bell"), at=rng.uniform(0.0, 0.5), gain=0.22)
    return out


def unlocked():
    out = silence(1.0)
    for i, n in enumerate(("G5", "B5", "D6", "G6")):
        mix(out, tone(note(n), 0.35, "triangle"), at=0.07 * i, gain=0.4)
    mix(out, tone(note("G6"), 0.7, "bell"), at=0.28, gain=0.35)
    rng = random.Random(8)
    for _ in range(8):  # sparkle
        mix(out, tone(rng.uniform(3000, 5000), 0.06, "sine"), at=rng.uniform(0.25, 0.8), gain=0.08)
    return out


def balloonpump_push():
    out = silence(0.35)
    mix(out, noise(0.3, 9, cutoff=1800, highpass=300, attack=0.08), gain=0.9)  # air
    mix(out, tone(380, 0.25, "triangle", attack=0.03, sweep_to=520), gain=0.15)  # the rubber stretching
    return out


def money_in():
    return mix(silence(0.18), tone(note("E7"), 0.15, "bell"), gain=0.5)


def money_out():
    return mix(silence(0.15), tone(note("A6"), 0.12, "bell"), gain=0.4)


def crowd_noise():
    """A murmur that loops: the tail is faded into the head."""
    length, fade = 3.0, 0.5
    body = noise(length + fade, 11, cutoff=900, highpass=150, attack=0.0001, hold=length + fade)
    # voices swelling and falling three times a loop
    mod = [0.6 + 0.4 * math.sin(2 * math.pi * 3 * (i / RATE) / length) for i in range(len(body))]
    body = [s * m for s, m in zip(body, mod)]
    n, f = int(length * RATE), int(fade * RATE)
    out = body[:n]
    for i in range(f):
        w = i / f
        out[i] = out[i] * w + body[n + i] * (1 - w)
    return out


# --- the music beds ----------------------------------------------------------------------------

def loop_bed(bpm, bars, write):
    """A buffer of exactly `bars` bars of 4 beats; `write(out, beat)` places the notes. Notes that ring
    past the end are folded back onto the start, so the bed loops without a seam."""
    beat = 60.0 / bpm
    n = int(bars * 4 * beat * RATE)
    out = []
    write(out, beat)
    out.extend([0.0] * max(0, n - len(out)))
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


def park_music():
    chords = [("C4", "E4", "G4"), ("G3", "B3", "D4"), ("A3", "C4", "E4"), ("F3", "A3", "C4")]
    bass = ["C3", "G2", "A2", "F2"]
    melody = ["E5", "G5", "C6", "G5", "D5", "G5", "B5", "G5", "C5", "E5", "A5", "E5", "F5", "A5", "C6", "A5"]

    def write(out, beat):
        for bar in range(4):
            t0 = bar * 4 * beat
            for b in range(4):  # bass on every beat, off-beat chords: a bouncy park waltz feel in 4
                mix(out, tone(note(bass[bar]), beat * 0.9, "triangle", attack=0.005), at=t0 + b * beat, gain=0.35)
                for c in chords[bar]:
                    mix(out, tone(note(c), beat * 0.4, "square", attack=0.004), at=t0 + (b + 0.5) * beat, gain=0.07)
            for i in range(4):
                mix(out, tone(note(melody[bar * 4 + i]), beat * 0.9, "bell", attack=0.005), at=t0 + i * beat, gain=0.22)

    return loop_bed(120, 4, write)


def road_music():
    riff = ["A2", "A2", "C3", "A2", "G2", "G2", "E2", "G2"]
    lead = ["A4", "C5", "E5", "C5", "G4", "B4", "D5", "B4"]

    def write(out, beat):
        for bar in range(4):
            t0 = bar * 4 * beat
            for b in range(4):
                mix(out, tone(120, 0.18, sweep_to=45, attack=0.001), at=t0 + b * beat, gain=0.5)  # kick
                mix(out, noise(0.05, 20 + b, cutoff=9000, highpass=5000), at=t0 + (b + 0.5) * beat, gain=0.18)  # hat
            if bar % 2 == 1:
                mix(out, noise(0.15, 30 + bar, cutoff=5000, highpass=900), at=t0 + 3 * beat, gain=0.22)  # snare
            for e in range(8):  # driving eighth-note bass
                mix(out, tone(note(riff[(bar % 2) * 4 + e // 2]), beat * 0.45, "square", attack=0.003),
                    at=t0 + e * beat / 2, gain=0.16)
            for i in range(2):
                mix(out, tone(note(lead[(bar % 2) * 4 + i * 2 + (bar // 2)]), beat * 1.8, "triangle", attack=0.01),
                    at=t0 + i * 2 * beat, gain=0.14)

    return loop_bed(140, 4, write)


SOUNDS = {
    "crash_car": crash_car,
    "car_hit": car_hit,
    "win": win,
    "checkIn": check_in,
    "cut_ticket": cut_ticket,
    "money_explode": money_explode,
    "unlocked": unlocked,
    "balloonpump_push": balloonpump_push,
    "money_in": money_in,
    "money_out": money_out,
    "crowd_noise": crowd_noise,
    "park_music": park_music,
    "road_music": road_music,
}


def write_wav(path, samples, peak=0.8):
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/Audios/AudioClip")
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        write_wav(folder / f"{name}.wav", samples, peak=0.6 if name.endswith("_music") else 0.8)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
