"""Plays a layer's notes on an instrument of the General MIDI sound font, rendered by fluidsynth from a MIDI file."""

import itertools
import math
import subprocess
import tempfile
from array import array
from pathlib import Path

from . import font, score
from .instrument import SAMPLE_RATE, pitch_of_frequency, samples

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
# Every note has a channel of its own, so that a slide bends, and a damper stops, only it. The tenth channel is left
# to the synthesiser's own percussion; in its XG mode this bank plays the kit on any other.
CHANNELS = [channel for channel in range(16) if channel != 9]
DRUM_BANK = 127
# A quarter lasts a second, so that a tick is one sample.
TEMPO = 1_000_000
# The pitch wheel bends this far at most, which tunes a drum's stroke to any note it plays; in steps this long.
BEND_RANGE = 48
BEND_STEP = samples(0.005)
# Velocity grows with the square root of the loudness in the font, so a note of gain 1 plays at this.
FULL_VELOCITY = 100
# Long enough for a pad's or a bell's release to fade out before the render stops.
RING_SECONDS = 4
# A note of a damped voice this short is stopped after its written length, so that quick figures stay apart.
SHORT_NOTE_SECONDS = 0.1
# The synthesiser's own block, over which it smooths a change of loudness.
DAMP_STEP = 64
# The controllers that a damper uses, and the channel volume, which sets a note's level.
EXPRESSION, ALL_SOUND_OFF, VOLUME = 11, 120, 7


def plays(voice):
    return "program" in voice or "key" in voice


def recipe():
    """What of the font and its player, besides the notes, decides how a sound comes out."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: the sounds need the package fluid-soundfont-gm")
    version = subprocess.run(["fluidsynth", "--version"], stdout=subprocess.PIPE, text=True, check=True).stdout
    return f"{SOUND_FONT} {SOUND_FONT.stat().st_size} {version.splitlines()[0]}"


def _number(value):
    """A variable-length quantity."""
    groups = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        groups.append(0x80 | value & 0x7F)
    return bytes(reversed(groups))


def _bend(channel, semitones):
    value = max(0, min(0x3FFF, round(0x2000 + semitones / BEND_RANGE * 0x2000)))
    return [0xE0 | channel, value & 0x7F, value >> 7]


def _split(voice, notes):
    """The pitch from which a pair of drum keys takes its high stroke: the middle of the layer's pitches, so that a
    tick and its tock differ wherever they lie, and the voice's `split` for a layer of one pitch."""
    pitches = {note.glide[0] for note in notes}
    if len(pitches) > 1:
        return (min(pitches) + max(pitches)) / 2
    return score.pitch(voice["split"]) if "split" in voice else None


def _key(voice, pitch, split):
    """The key that plays a note, the pitch at which that key sounds and its level in dB: a drum's stroke has a pitch
    of its own, and of a pair of drums the second plays the notes from `split` up."""
    if "key" not in voice:
        return round(pitch), round(pitch), _level_from(voice.get("level", {}), round(pitch))
    stroke = [voice["key"], voice["hertz"], voice.get("level", 0)]
    if isinstance(voice["key"], list):
        stroke = [setting[pitch >= split] if isinstance(setting, list) else setting for setting in stroke]
    key, sounds_at, level = stroke
    return key, pitch_of_frequency(sounds_at), level


def _level_from(levels, key):
    """An instrument's level at `key`: that of the highest of the pitches named in `levels` that the key reaches, and
    0 below them all."""
    reached = [(score.pitch(name), decibels) for name, decibels in levels.items() if score.pitch(name) <= key]
    return max(reached, default=(key, 0))[1]


def _volume(decibels):
    """The channel volume that plays a note at `decibels`, at most 0: like the expression, its loudness goes with the
    square of its value."""
    return round(127 * 10 ** (decibels / 40))


def _velocity(note):
    return max(1, min(127, round(FULL_VELOCITY * note.gain**0.5)))


def unplayable(voice, notes):
    """The first of `notes` that `voice` cannot sound: the font has no sample for its key, or it bends further than
    the pitch wheel reaches. None if it plays them all."""
    bank, program = (font.PERCUSSION_BANK, 0) if "key" in voice else (0, voice["program"])
    split = _split(voice, notes)
    for note in notes:
        key, sounds_at, _ = _key(voice, note.glide[0], split)
        reached = all(abs(pitch - sounds_at) <= BEND_RANGE for pitch in note.glide)
        if not (reached and font.plays(SOUND_FONT, bank, program, key, _velocity(note))):
            return note
    return None


def _set_up(voice):
    drums = "key" in voice
    for channel in CHANNELS:
        if drums:
            yield [0xB0 | channel, 0, DRUM_BANK]
        yield [0xC0 | channel, 0 if drums else voice["program"]]
        # The registered parameter 0 is the range of the pitch wheel.
        for control, value in ((101, 0), (100, 0), (6, BEND_RANGE), (38, 0)):
            yield [0xB0 | channel, control, value]


def _damper(channel, start, seconds):
    """Fades a note out over `seconds` from `start`, along a quarter cosine, and then silences its channel. The
    expression controller's loudness goes with the square of its value."""
    length = samples(seconds)
    for offset in range(0, length, DAMP_STEP):
        gain = math.cos(math.pi / 2 * offset / length)
        yield start + offset, [0xB0 | channel, EXPRESSION, round(127 * math.sqrt(gain))]
    yield start + length, [0xB0 | channel, EXPRESSION, 0]
    yield start + length, [0xB0 | channel, ALL_SOUND_OFF, 0]


def _events(voice, notes):
    """(sample, bytes) of every message."""
    yield from ((0, message) for message in _set_up(voice))
    split = _split(voice, notes)
    # A channel is taken by the note that has been free the longest, so that no damper silences a later note.
    free_from = {channel: 0 for channel in CHANNELS}
    for note in sorted(notes, key=lambda note: note.start):
        channel = min(CHANNELS, key=free_from.__getitem__)
        start, held = samples(note.start), max(samples(note.seconds), 1)
        key, sounds_at, level = _key(voice, note.glide[0], split)
        yield start, [0xB0 | channel, VOLUME, _volume(level)]
        yield start, [0xB0 | channel, EXPRESSION, 127]
        yield start, _bend(channel, note.glide[0] - sounds_at)
        yield start, [0x90 | channel, key, _velocity(note)]
        legs = list(itertools.pairwise(note.glide))
        for index, (first, last) in enumerate(legs):
            leg_start, leg_length = start + held * index // len(legs), held // len(legs)
            for offset in range(BEND_STEP, leg_length + 1, BEND_STEP):
                yield leg_start + offset, _bend(channel, first + (last - first) * offset / leg_length - sounds_at)
        yield start + held, [0x80 | channel, key, 0]
        free_from[channel] = start + held
        if "damp" in voice and note.seconds < SHORT_NOTE_SECONDS:
            yield from _damper(channel, start + held, voice["damp"])
            free_from[channel] += samples(voice["damp"])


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
        options += ["-E", "little", "-o", "synth.cpu-cores=1", "-o", "synth.midi-bank-select=xg", "-F", str(rendered)]
        subprocess.run(["fluidsynth", *options, str(SOUND_FONT), str(score)], check=True, stdout=subprocess.DEVNULL)
        stereo = array("f", rendered.read_bytes())
    return [left + right for left, right in zip(stereo[::2], stereo[1::2])]
