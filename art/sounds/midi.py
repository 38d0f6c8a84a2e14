"""Writes a score as a standard MIDI file."""

import struct

TICKS_PER_BEAT = 480
BREATH = 20  # ticks by which a note ends early, so that a repeat of it is struck afresh
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def events(score):
    """Pairs of tick and message, in no order."""
    yield 0, SET_TEMPO + round(60e6 / score.tempo).to_bytes(3, "big")
    free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    channels = {}
    for name, instrument in score.instruments.items():
        channel = channels[name] = next(free) if instrument.key is None else DRUM_CHANNEL
        yield 0, bytes([PROGRAM | channel, instrument.program])
        yield 0, bytes([CONTROL | channel, VOLUME, instrument.volume])
        yield 0, bytes([CONTROL | channel, PAN, 64 + instrument.pan])
        yield 0, bytes([CONTROL | channel, REVERB, instrument.reverb])
    for note in score.notes:
        channel = channels[note.instrument]
        yield round(note.start * TICKS_PER_BEAT), bytes([NOTE_ON | channel, note.key, note.force])
        yield round(note.end * TICKS_PER_BEAT) - BREATH, bytes([NOTE_OFF | channel, note.key, 0])


def midi_file(score):
    track, now = bytearray(), 0
    for tick, message in sorted(events(score), key=lambda event: event[0]):
        track += variable_length(tick - now) + message
        now = tick
    track += variable_length(TICKS_PER_BEAT) + END_OF_TRACK
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
