"""Reads a .score file into notes.

    tempo 126               beats a minute; a bar has four beats and is written as eight steps
    swing 0.6               the share of a beat that its first step takes
    instrument NAME program=12 volume=90 pan=-20 reverb=40 lowest=F3    (General MIDI, from 0)
    drum NAME key=36 force=70
    part NAME               the indented rows below belong to it; rows of one name are joined
        chords  F | Gm7 C7  one chord to a bar, or two
        NAME    A4 . C5 D5 - C5 A4 . | ...
    play PART... ROW=INSTRUMENT...    the parts sound together, short rows repeating

A step is a note (`Bb4`, or `F4+A4` for two), a rest (`.`), the last step held (`-`), the chord's
root, third or fifth (`1`, `3`, `5`, and `8` for the octave), or `x` for the whole chord or a
drum stroke. Chords are built upwards from the instrument's `lowest`. `!` adds an accent.
"""

import re
from dataclasses import dataclass, field
from typing import NamedTuple

STEPS_PER_BAR = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "dim": (0, 3, 6, 9),
}
ACCENT = 16
LILT = (4, -6, 0, -4, 2, -6, 0, -4)  # force added to each step of a bar


def split_name(name):
    """The pitch within the octave, and what follows it: Bbm7 gives 10 and m7."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_of(note):
    pitch, octave = split_name(note)
    return pitch + 12 * (int(octave) + 1)


class Instrument(NamedTuple):
    program: int = 0
    volume: int = 100
    pan: int = 0
    reverb: int = 40
    force: int = 88
    lowest: str = "C4"
    key: int | None = None  # only drums have one

    def keys(self, step, chord):
        if self.key is not None:
            return [self.key]
        if step[0] in LETTERS:
            return [key_of(note) for note in step.split("+")]
        root, kind = split_name(chord)
        lowest, intervals = key_of(self.lowest), CHORDS[kind]
        if step == "x":
            return sorted(lowest + (root + each - lowest) % 12 for each in intervals)
        interval = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12}[step]
        return [lowest + (root - lowest) % 12 + interval]


class Note(NamedTuple):
    instrument: str
    key: int
    force: int
    start: float  # in beats
    end: float


@dataclass
class Score:
    tempo: float = 120
    swing: float = 0.5
    instruments: dict = field(default_factory=dict)
    notes: list = field(default_factory=list)
    steps: int = 0

    def seconds(self):
        return self.steps / 2 * 60 / self.tempo

    def beat(self, step):
        return step // 2 + step % 2 * self.swing

    def append(self, rows, casting):
        """Adds `rows`, each a list of steps, after what the score holds so far."""
        length = max(map(len, rows.values()))
        rows = {name: (steps * length)[:length] for name, steps in rows.items()}
        chords = rows.pop("chords")
        for name, steps in rows.items():
            self.notes += self.notes_of(casting.get(name, name), steps, chords)
        self.steps += length

    def notes_of(self, name, steps, chords):
        instrument = self.instruments[name]
        for i, step in enumerate(steps):
            if step in (".", "-"):
                continue
            after = next((j for j in range(i + 1, len(steps)) if steps[j] != "-"), len(steps))
            force = instrument.force + LILT[i % STEPS_PER_BAR] + ACCENT * step.endswith("!")
            start, end = self.beat(self.steps + i), self.beat(self.steps + after)
            for key in instrument.keys(step.rstrip("!"), chords[i]):
                yield Note(name, key, force, start, end)


def read_steps(row, text):
    for bar in text.split("|"):
        steps = bar.split()
        if row == "chords":
            steps = [chord for chord in steps for _ in range(STEPS_PER_BAR // len(steps))]
        if len(steps) != STEPS_PER_BAR:
            raise ValueError(f"{row}: '{bar.strip()}' does not fill a bar")
        yield from steps


def read_settings(words):
    pairs = (word.split("=") for word in words if "=" in word)
    return {name: value if value[0].isalpha() else int(value) for name, value in pairs}


def read_score(path):
    score, parts, part = Score(), {}, None
    for line in path.read_text().splitlines():
        match line.split():
            case [] | ["#", *_]:
                pass
            case [row, *steps] if line.startswith(" "):
                part.setdefault(row, []).extend(read_steps(row, " ".join(steps)))
            case ["tempo" | "swing" as setting, value]:
                setattr(score, setting, float(value))
            case ["instrument" | "drum", name, *words]:
                score.instruments[name] = Instrument(**read_settings(words))
            case ["part", name]:
                part = parts[name] = {}
            case ["play", *words]:
                chosen = [parts[word] for word in words if "=" not in word]
                rows = {row: steps for each in chosen for row, steps in each.items()}
                score.append(rows, read_settings(words))
            case _:
                raise ValueError(f"{path.name}: cannot read '{line}'")
    return score
