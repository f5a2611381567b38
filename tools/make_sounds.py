#!/usr/bin/env python3
"""Writes the four feedback sounds of the application folder.

    make_sounds.py OUTDIR

OUTDIR/CLICK.wav     a short clean click (hover and correct-drop feedback)
OUTDIR/m1.wav        a gentle welcome tune for the home screen
OUTDIR/applause.wav  applause for a finished exercise
OUTDIR/win.wav       a short winning fanfare

16-bit mono PCM at 44100 Hz. Every random choice comes from a fixed seed, so
the files are the same bytes on every run.
"""

import array
import math
import os
import random
import sys
import wave

RATE = 44100
PEAK_DBFS = -4.5


def seconds(t):
    return int(round(t * RATE))


def note_freq(name):
    """'A4' -> 440.0; sharps as 'F#4'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[-1])
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def add_tone(buf, start, length, freq, amp, partials, attack, decay, release,
             vibrato=0.0, bright_rise=0.0):
    """Adds an additive-synthesis note to buf.

    partials: (frequency multiple, relative amplitude, extra decay factor).
    The note rises over `attack` s, decays exponentially with time constant
    `decay` s (None for a held note) and fades out over `release` s after
    `length`. bright_rise > 0 lets the upper partials swell in over that many
    seconds, as a brass player's tone opens up.
    """
    first = seconds(start)
    total = seconds(length + release)
    held = seconds(length)
    buf.extend([0.0] * max(0, first + total - len(buf)))
    two_pi = 2.0 * math.pi
    for mult, rel, decay_factor in partials:
        f = freq * mult
        if f >= RATE / 2.2:
            continue
        w = two_pi * f / RATE
        tau = None if decay is None else decay / decay_factor
        for i in range(total):
            t = i / RATE
            env = t / attack if t < attack else 1.0
            if tau is not None:
                env *= math.exp(-t / tau)
            if i >= held:
                env *= 1.0 - (i - held) / (total - held)
            if bright_rise and mult > 1.0 and t < bright_rise:
                env *= t / bright_rise
            phase = w * i
            if vibrato:  # relative depth, 5.5 Hz, easing in
                phase += vibrato * f / 5.5 * math.sin(two_pi * 5.5 * t) * (t / (t + 0.25))
            buf[first + i] += amp * rel * env * math.sin(phase)


def finish(samples, fade_in, fade_out, drive=0.0):
    """Removes DC, fades both ends to silence and normalises the peak.
    drive > 0 first rounds off the highest peaks (tanh), so that a sound made
    of sharp transients is not too quiet once normalised."""
    mean = sum(samples) / len(samples)
    out = [s - mean for s in samples]
    if drive:
        peak = max(abs(s) for s in out)
        out = [math.tanh(drive * s / peak) for s in out]
    n_in, n_out = seconds(fade_in), seconds(fade_out)
    for i in range(n_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    peak = max(abs(s) for s in out) or 1.0
    gain = 10.0 ** (PEAK_DBFS / 20.0) / peak
    return [s * gain for s in out]


def write_wav(path, samples):
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


class Biquad:
    """Band-pass filter (RBJ cookbook, constant 0 dB peak gain)."""

    def __init__(self, centre, q):
        w0 = 2.0 * math.pi * centre / RATE
        alpha = math.sin(w0) / (2.0 * q)
        a0 = 1.0 + alpha
        self.b0, self.b2 = alpha / a0, -alpha / a0
        self.a1, self.a2 = -2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0

    def run(self, xs):
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for x in xs:
            y = self.b0 * x + self.b2 * x2 - self.a1 * y1 - self.a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        return out


def click():
    """A crisp tick: a damped 2.2 kHz ping with a little filtered noise, 60 ms."""
    rng = random.Random(11)
    n = seconds(0.060)
    buf = [0.0] * n
    add_tone(buf, 0.0, 0.050, 2200.0, 1.0, [(1.0, 1.0, 1.0), (1.62, 0.35, 1.8)],
             attack=0.0008, decay=0.007, release=0.008)
    noise = Biquad(4000.0, 1.5).run([rng.random() * 2.0 - 1.0 for _ in range(seconds(0.012))])
    for i, x in enumerate(noise):
        buf[i] += 0.6 * x * math.exp(-i / seconds(0.002))
    return finish(buf[:n], 0.0004, 0.010)


# Welcome tune: four bars in C major at 144 beats a minute, melody over soft
# pad chords and a plucked bass.
BEAT = 60.0 / 144.0
MELODY = [  # (note, beats)
    ("C5", 1), ("E5", 1), ("G5", 2),
    ("A5", 1), ("G5", 1), ("F5", 1), ("E5", 1),
    ("D5", 1), ("B4", 1), ("D5", 1), ("F5", 1),
    ("E5", 1), ("C5", 3),
]
CHORDS = [  # one chord a bar: pad notes, bass note
    (("E4", "G4", "C5"), "C3"),
    (("F4", "A4", "C5"), "F2"),
    (("D4", "G4", "B4"), "G2"),
    (("E4", "G4", "C5"), "C3"),
]
MELODY_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.30, 1.6), (3.0, 0.10, 2.4), (4.0, 0.04, 3.0)]
PAD_PARTIALS = [(1.0, 1.0, 1.0), (1.0015, 0.6, 1.0), (2.0, 0.12, 1.0)]
BASS_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.25, 1.5)]


def welcome_tune():
    buf = []
    t = 0.0
    for name, beats in MELODY:
        length = beats * BEAT
        add_tone(buf, t, length * 0.95, note_freq(name), 0.55, MELODY_PARTIALS,
                 attack=0.012, decay=0.9 if beats < 3 else 1.3, release=0.12)
        t += length
    bar = 4 * BEAT
    for index, (pad, bass) in enumerate(CHORDS):
        start = index * bar
        last = index == len(CHORDS) - 1
        for name in pad:
            add_tone(buf, start, bar * (0.97 if not last else 0.9), note_freq(name), 0.11,
                     PAD_PARTIALS, attack=0.25, decay=None, release=0.35 if not last else 0.6)
        for beat in (0, 2) if not last else (0,):
            add_tone(buf, start + beat * BEAT, 2 * BEAT * 0.9, note_freq(bass), 0.35,
                     BASS_PARTIALS, attack=0.008, decay=0.45, release=0.1)
    return finish(buf, 0.005, 0.25)


def applause():
    """About 2.8 s of applause: many clappers, each clapping at its own pace,
    rising at once and thinning out at the end."""
    rng = random.Random(2024)
    length = 2.8
    buf = [0.0] * seconds(length)
    for clapper in range(40):
        near = clapper < 16
        amp = (0.6 + 0.4 * rng.random()) * (1.0 if near else 0.35)
        pace = 1.0 / (3.6 + 2.0 * rng.random())
        centre = 800.0 + 1700.0 * rng.random() if near else 600.0 + 900.0 * rng.random()
        bandpass = Biquad(centre, 1.0 + 1.5 * rng.random())
        # Clappers join over the first third of a second and drop out one
        # by one during the last second.
        t = 0.35 * rng.random() ** 1.5
        stop = length - 0.2 - 1.0 * rng.random()
        while t < stop:
            attack = 0.0005 + 0.001 * rng.random()
            tau = 0.005 + 0.008 * rng.random()
            n = seconds(min(0.05, 5.0 * tau))
            noise = bandpass.run([rng.random() * 2.0 - 1.0 for _ in range(n)])
            first = seconds(t)
            a = amp * (0.7 + 0.3 * rng.random())
            for i, x in enumerate(noise):
                if first + i >= len(buf):
                    break
                ti = i / RATE
                env = ti / attack if ti < attack else math.exp(-(ti - attack) / tau)
                buf[first + i] += a * env * x
            t += pace * (0.85 + 0.3 * rng.random())
    return finish(buf, 0.003, 0.6, drive=2.5)


BRASS_PARTIALS = [(float(n), 1.0 / n ** 1.1, 1.0) for n in range(1, 11)]


def fanfare():
    """A bright brass call, G4 C5 E5, then a held C major chord with a cymbal."""
    rng = random.Random(7)
    buf = []
    step = 0.13
    for index, name in enumerate(("G4", "C5", "E5")):
        add_tone(buf, index * step, step * 0.8, note_freq(name), 0.45, BRASS_PARTIALS,
                 attack=0.01, decay=None, release=0.03, bright_rise=0.03)
    hit = 3 * step
    for name, amp in (("C4", 0.30), ("G4", 0.30), ("C5", 0.35), ("E5", 0.35), ("G5", 0.45)):
        add_tone(buf, hit, 0.85, note_freq(name), amp, BRASS_PARTIALS,
                 attack=0.02, decay=None, release=0.35, vibrato=0.004, bright_rise=0.06)
    # A soft cymbal wash on the chord: high band-passed noise, decaying.
    n = seconds(1.1)
    wash = Biquad(7000.0, 0.7).run([rng.random() * 2.0 - 1.0 for _ in range(n)])
    first = seconds(hit)
    buf.extend([0.0] * max(0, first + n - len(buf)))
    for i, x in enumerate(wash):
        env = min(1.0, i / seconds(0.003)) * math.exp(-i / seconds(0.22)) * (1.0 - i / n)
        buf[first + i] += 0.25 * env * x
    return finish(buf, 0.004, 0.12)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_sounds.py OUTDIR\n")
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name, make in (("CLICK.wav", click), ("m1.wav", welcome_tune),
                       ("applause.wav", applause), ("win.wav", fanfare)):
        write_wav(os.path.join(outdir, name), make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
