"""The two pieces of music: fluidsynth plays their scores, sox cuts them and lame packs them."""

import tempfile
from functools import partial
from pathlib import Path

from clip import pipe, sox
from midi import midi_file
from score import read_score

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LEAD_IN_SECONDS = 0.02  # MP3 smears a note ahead of itself, and the file must start from rest
ROOM = {"room-size": 0.45, "damp": 0.4, "width": 0.8, "level": 0.6}


def perform(score, path):
    midi = path.with_suffix(".mid")
    midi.write_bytes(midi_file(score))
    room = [f"-osynth.reverb.{name}={value}" for name, value in ROOM.items()]
    output = ["-r", RATE, "-O", "float", "-F", path]
    pipe(["fluidsynth", "-niq", "--chorus=0", "--gain=0.4", *room, *output, SOUND_FONT, midi])


def record(path, peak_decibels, fade_seconds):
    """Cuts the piece to its bars exactly, so that it stays in time when it is played in a loop.

    lame notes its own delay and padding in the file's first frame, and the decoder drops both.
    """
    score = read_score(Path(__file__).with_name(f"{path.stem}.score"))
    length = f"{round(score.seconds() * RATE)}s"
    ends = f"pad {LEAD_IN_SECONDS} fade h 0 {length} {fade_seconds}"
    shaping = f"highpass 45 {ends} gain -n {peak_decibels}"
    with tempfile.TemporaryDirectory() as folder:
        take, master = Path(folder) / "take.wav", Path(folder) / "master.wav"
        perform(score, take)
        sox("-V1", take, "-b", 16, master, *shaping.split())
        pipe(["lame", "--quiet", "--noreplaygain", "-V", 3, master, path])


RECIPES = {
    # The game plays the first at 0.3 of its volume and the second whole.
    "loopingmusic.mp3": partial(record, peak_decibels=-2, fade_seconds=0.05),
    "endmusic.mp3": partial(record, peak_decibels=-5, fade_seconds=0.5),
}
