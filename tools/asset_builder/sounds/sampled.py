"""Plays a layer's notes on an instrument of the General MIDI sound font, rendered by fluidsynth from a MIDI file."""

import itertools
import subprocess
import tempfile
from array import array
from pathlib import Path

from . import score
from .instrument import SAMPLE_RATE, samples

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PERCUSSION = 9
MELODIC = [channel for channel in range(16) if channel != PERCUSSION]
# A quarter lasts a second, so that a tick is one sample.
TEMPO = 1_000_000
# Slides bend the pitch this far at most, in steps this long.
BEND_RANGE = 12
BEND_STEP = samples(0.005)
# Velocity grows with the square root of the loudness in the font, so a note of gain 1 plays at this.
FULL_VELOCITY = 100
# Long enough for a pad's or a bell's release to fade out before the render stops.
RING_SECONDS = 4


def plays(voice):
    return "program" in voice or "key" in voice


def recipe():
    """What of the font, besides the notes, decides how a sound comes out."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: the sounds need the package fluid-soundfont-gm")
    return f"{SOUND_FONT} {SOUND_FONT.stat().st_size}"


def _number(value):
    """A variable-length quantity."""
    groups = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        groups.append(0x80 | value & 0x7F)
    return bytes(reversed(groups))


def _bend(semitones):
    value = max(0, min(0x3FFF, round(0x2000 + semitones / BEND_RANGE * 0x2000)))
    return [value & 0x7F, value >> 7]


def _split(voice, notes):
    """The pitch from which a pair of drum keys takes its high stroke: the middle of the layer's pitches, so that a
    tick and its tock differ wherever they lie, and the voice's `split` for a layer of one pitch."""
    pitches = {note.glide[0] for note in notes}
    if len(pitches) > 1:
        return (min(pitches) + max(pitches)) / 2
    return score.pitch(voice["split"]) if "split" in voice else None


def _key(voice, pitch, split):
    """A drum's key: of a pair, the second for notes from `split` up."""
    if "key" not in voice:
        return round(pitch)
    if isinstance(voice["key"], int):
        return voice["key"]
    return voice["key"][pitch >= split]


def _events(voice, notes):
    """(sample, bytes) of every message; each melodic note has a channel of its own, so that a slide bends only it."""
    if "key" in voice:
        channels = itertools.repeat(PERCUSSION)
        yield 0, [0xB0 | PERCUSSION, 7, 127]
    else:
        channels = itertools.cycle(MELODIC)
        for channel in MELODIC:
            yield 0, [0xC0 | channel, voice["program"]]
            # The registered parameter 0 is the range of the pitch wheel.
            for control, value in ((101, 0), (100, 0), (6, BEND_RANGE), (38, 0), (7, 127)):
                yield 0, [0xB0 | channel, control, value]
    split = _split(voice, notes)
    for note, channel in zip(notes, channels):
        start, held = samples(note.start), max(samples(note.seconds), 1)
        key = _key(voice, note.glide[0], split)
        velocity = max(1, min(127, round(FULL_VELOCITY * note.gain**0.5)))
        if channel != PERCUSSION:
            yield start, [0xE0 | channel, *_bend(note.glide[0] - key)]
        yield start, [0x90 | channel, key, velocity]
        legs = list(itertools.pairwise(note.glide))
        for index, (first, last) in enumerate(legs):
            leg_start, leg_length = start + held * index // len(legs), held // len(legs)
            for offset in range(BEND_STEP, leg_length + 1, BEND_STEP):
                yield leg_start + offset, [0xE0 | channel, *_bend(first + (last - first) * offset / leg_length - key)]
        yield start + held, [0x80 | channel, key, 0]


def _midi_file(voice, notes):
    events = sorted(_events(voice, notes), key=lambda event: event[0])
    end = max((when for when, _ in events), default=0) + samples(RING_SECONDS)
    track, now = bytearray(b"\x00\xff\x51\x03" + TEMPO.to_bytes(3, "big")), 0
    for when, message in events:
        track += _number(when - now) + bytes(message)
        now = when
    track += _number(end - now) + b"\xff\x2f\x00"
    header = b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big")
    return header + SAMPLE_RATE.to_bytes(2, "big") + b"MTrk" + len(track).to_bytes(4, "big") + track


def track(voice, notes):
    """The notes played on `voice`, in one channel: the font's stereo is folded, since each layer has its own pan."""
    with tempfile.TemporaryDirectory() as folder:
        score, rendered = Path(folder, "layer.mid"), Path(folder, "layer.raw")
        score.write_bytes(_midi_file(voice, notes))
        options = ["-q", "-n", "-i", "-R", "0", "-C", "0", "-r", str(SAMPLE_RATE), "-T", "raw", "-O", "float"]
        options += ["-E", "little", "-o", "synth.cpu-cores=1", "-F", str(rendered)]
        subprocess.run(["fluidsynth", *options, str(SOUND_FONT), str(score)], check=True, stdout=subprocess.DEVNULL)
        stereo = array("f", rendered.read_bytes())
    return [left + right for left, right in zip(stereo[::2], stereo[1::2])]
