"""Gives speech a new tune without touching its vowels or its pace.

The speech is cut into grains, one for each pulse of the vocal cords, and the grains are laid down
again closer together or further apart (pitch-synchronous overlap-add).
"""

import bisect
import math
import statistics
from itertools import groupby
from operator import mul
from typing import NamedTuple

from clip import Clip

LOWEST_HERTZ = 70
HIGHEST_HERTZ = 165
LIKENESS_OF_VOICED_PULSES = 0.6
UNVOICED_STEP_SECONDS = 0.004


class Grain(NamedTuple):
    centre: int
    period: int  # samples to the next grain
    voiced: bool


def likeness(a, b):
    energy = sum(map(mul, a, a)) * sum(map(mul, b, b))
    return sum(map(mul, a, b)) / math.sqrt(energy) if energy > 1e-7 else 0


def period_at(hum, centre):
    """The distance at which the wave around `centre` repeats, or None where it does not."""
    half = hum.rate // 150
    periods = range(hum.rate // HIGHEST_HERTZ, hum.rate // LOWEST_HERTZ)
    if centre < half:
        return None
    here = hum.samples[centre - half : centre + half]
    best, period = max(
        (likeness(here, hum.samples[centre + p - half : centre + p + half]), p) for p in periods
    )
    return period if best > LIKENESS_OF_VOICED_PULSES else None


def find_grains(clip):
    hum = clip.through("sinc -1500")
    grains, centre = [], 0
    while centre < len(clip.samples):
        period = period_at(hum, centre)
        step = period or round(UNVOICED_STEP_SECONDS * clip.rate)
        grains.append(Grain(centre, step, voiced=period is not None))
        centre += step
    runs = (list(run) for _, run in groupby(grains, key=lambda grain: grain.voiced))
    return sorted(each for run in runs for each in (on_pulses(run, hum) if run[0].voiced else run))


def on_pulses(run, hum):
    """Slides a run of grains to where the wave climbs most steeply, or the old pitch would echo."""

    def steepness(shift):
        centres = (min(grain.centre + shift, len(hum.samples) - 1) for grain in run)
        return sum(hum.samples[i] - hum.samples[i - 1] for i in centres)

    reach = run[0].period // 2
    shift = max(range(-reach, reach), key=steepness)
    return [grain._replace(centre=grain.centre + shift) for grain in run]


def retuned(clip, tune):
    """`tune(progress, pitch)` gives the new pitch for the old one, `progress` running from 0 to 1.

    Both pitches are in semitones above the middle of the speaker's own range.
    """
    grains = find_grains(clip)
    voiced = [grain for grain in grains if grain.voiced]
    usual_period = statistics.median(grain.period for grain in voiced)
    start, end = voiced[0].centre, voiced[-1].centre
    centres = [grain.centre for grain in grains]

    output, position = [0.0] * len(clip.samples), 0.0
    while position < len(output):
        index = bisect.bisect(centres, position) - 1
        grain = grains[index]
        step = grain.period
        if grain.voiced:
            neighbours = grains[max(0, index - 3) : index + 4]
            period = statistics.median(each.period for each in neighbours if each.voiced)
            pitch = 12 * math.log2(usual_period / period)
            step = usual_period / 2 ** (tune((position - start) / (end - start), pitch) / 12)
            add_grain(output, round(position), clip.samples, grain.centre, round(period))
        else:
            add_grain(output, round(position), clip.samples, round(position), grain.period)
        position += step
    return Clip(output, clip.rate)


def add_grain(output, at, samples, centre, reach):
    for i in range(-min(reach, at, centre), min(reach, len(output) - max(at, centre))):
        output[at + i] += samples[centre + i] * (1 + math.cos(math.pi * i / reach)) / 2
