"""Blorbert's voice: flite reads lines.txt, and the reader is made small, lively and even."""

import math
import tempfile
from functools import partial
from pathlib import Path
from typing import NamedTuple

from clip import Clip, pipe, rms
from intonation import retuned

RATE = 22050
SPEAKER = "rms"
SMALLNESS = 1.10  # played this much faster, the speaker seems to have a smaller head
LOUDNESS = 0.09  # RMS of the sounding parts of every line
LIVELINESS = 1.3  # widens the speaker's own ups and downs


class Mood(NamedTuple):
    pace: float
    lifts: tuple  # semitones added at evenly spaced points of a line


# Left alone, the speaker reads everything like the news.
MOODS = {
    "cross": Mood(pace=1.0, lifts=(5, 7, 5, 6, 3)),
    "pleased": Mood(pace=1.0, lifts=(4, 6, 5, 8, 5)),
    "sly": Mood(pace=1.15, lifts=(3, 4, 5, 7, 8)),
}

# Less boom, more clarity, softer hisses; then the loud syllables are brought down to the others.
POLISH = """
    highpass 110  equalizer 2200 1q 3  treble -3 5000
    gain -n -6  compand 0.001,0.04 6:-60,-60,-24,-24,0,-15 0 -30 0.003
"""


def read_aloud(words, pace):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "line.wav"
        stretch = f"duration_stretch={SMALLNESS / pace}"
        pipe(["flite", "-voice", SPEAKER, "--setf", stretch, "-t", words, "-o", path])
        return Clip.load(path, RATE).with_peak(0.4)


def tune(lifts, progress, pitch):
    place = min(progress, 0.999) * (len(lifts) - 1)
    part, index = math.modf(place)
    before, after = lifts[int(index) : int(index) + 2]
    return LIVELINESS * pitch + before + (after - before) * part


def loudness(clip):
    """RMS without the pauses, so that a line with a comma is no louder than one without."""
    size = clip.rate // 50
    levels = [rms(clip.samples[i : i + size]) for i in range(0, len(clip.samples), size)]
    return rms([level for level in levels if level > 0.1 * max(levels)])


def speak(mood, words, path):
    line = retuned(read_aloud(words, mood.pace), partial(tune, mood.lifts))
    line = line.through(f"speed {SMALLNESS} rate {RATE} {POLISH}").trimmed(floor=0.025)
    line.scaled(LOUDNESS / loudness(line)).save(path)


def read_script():
    for line in Path(__file__).with_name("lines.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            yield line.split(maxsplit=2)


RECIPES = {f"{name}.wav": partial(speak, MOODS[mood], words) for name, mood, words in read_script()}
