"""The four effects, built from bubbles, struck tones and bursts of noise."""

import math
import random

from clip import Clip

RATE = 44100


def struck(wave, decay, attack):
    """`wave`, a function of time, rising for `attack` seconds and falling by e every `decay`."""
    times = (i / RATE for i in range(round(8 * decay * RATE)))
    return Clip([wave(t) * min(1, t / attack) * math.exp(-t / decay) for t in times], RATE)


def tone(hertz, decay, attack=0.002):
    return struck(lambda t: math.sin(math.tau * hertz * t), decay, attack)


def bubble(hertz, decay, rise, attack=0.002):
    """A bubble rings ever higher as it nears the surface: by `rise` times its pitch per `decay`."""
    return struck(
        lambda t: math.sin(math.tau * hertz * t * (1 + rise * t / decay / 2)), decay, attack
    )


def hiss(low, high, decay, attack=0.001):
    noise = random.Random(low)
    burst = struck(lambda _: noise.random() - 0.5, decay, attack)
    return burst.through(f"highpass {low} lowpass {high} lowpass {high}").with_peak(1)


def mix(*layers):
    """Each layer is (start in seconds, gain, clip)."""
    total = []
    for start, gain, clip in layers:
        offset = round(start * RATE)
        total += [0.0] * (offset + len(clip.samples) - len(total))
        for i, sample in enumerate(clip.samples, offset):
            total[i] += gain * sample
    return Clip(total, RATE)


def finish(clip, peak, path):
    """Peaks are low because effects pile up on one another, on the voice and on the music."""
    clip.trimmed(floor=0.004).with_peak(peak).save(path)


def pop(path):
    """A skin that snaps, a round plop, and one droplet."""
    layers = mix(
        (0.000, 0.45, hiss(1200, 5000, decay=0.003)),
        (0.000, 1.00, bubble(420, decay=0.020, rise=0.75)),
        (0.000, 0.35, tone(190, decay=0.014)),
        (0.055, 0.16, bubble(1250, decay=0.012, rise=0.25)),
    )
    finish(layers, 0.24, path)


def ding(path):
    """A small glass bell on F, the key of the music, brief enough to be rung in quick runs."""
    f6 = 1396.91
    layers = mix(
        (0, 1.00, tone(f6, decay=0.065, attack=0.003)),
        (0, 0.30, tone(f6 / 2, decay=0.045, attack=0.003)),
        (0, 0.22, tone(f6 * 1.5, decay=0.050, attack=0.003)),
        (0, 0.10, tone(f6 * 3, decay=0.018)),
    )
    finish(layers, 0.11, path)


def capture_bubble(path):
    """A gulp, then bubbles that climb a chord; the hero's remark follows after 0.25 s."""
    layers = mix(
        (0.000, 1.00, bubble(170, decay=0.055, rise=0.70, attack=0.012)),
        (0.000, 0.10, hiss(500, 2200, decay=0.045, attack=0.040)),
        (0.070, 0.55, bubble(523, decay=0.026, rise=0.18)),
        (0.125, 0.50, bubble(698, decay=0.026, rise=0.18)),
        (0.175, 0.42, bubble(880, decay=0.026, rise=0.18)),
        (0.220, 0.34, bubble(1047, decay=0.036, rise=0.18)),
    )
    finish(layers, 0.22, path)


def snips(path):
    """Two strokes of a pair of shears, and the droop of what they cut."""

    def stroke(pitch):
        return mix(
            (0.000, 0.45, hiss(2500, 7500, decay=0.020, attack=0.030)),
            (0.035, 1.00, hiss(1400, 7000, decay=0.005)),
            (0.035, 0.35, tone(pitch, decay=0.014)),
            (0.035, 0.22, tone(pitch * 1.58, decay=0.010)),
        )

    layers = mix(
        (0.000, 0.85, stroke(2700)),
        (0.105, 1.00, stroke(2250)),
        (0.150, 0.40, bubble(720, decay=0.035, rise=-0.11)),
    )
    finish(layers, 0.30, path)


RECIPES = {
    "pop.wav": pop,
    "ding.wav": ding,
    "capturebubble.wav": capture_bubble,
    "snips.wav": snips,
}
