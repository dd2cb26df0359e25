"""Mixes a sound's layers, gives it a room, sets its loudness and encodes it."""

import itertools
import math
import random
import subprocess
from array import array

from . import limiter, sampled, score
from .instrument import SAMPLE_RATE, Instrument, samples

# About as long as the ear takes to judge how loud something is.
LOUDNESS_WINDOW = samples(0.1)
PEAK_CEILING_DB = -2
# Limiting takes a little loudness away, which the gain then makes up for until a sound lies this close to its own;
# where the loudest tenth of a second is the very stroke that is turned down, it gets only so many rounds nearer.
LOUDNESS_TOLERANCE_DB = 0.05
LEVELLING_ROUNDS = 8
SILENCE_DB = -54
FADE_OUT = samples(0.01)
REVERB_TAIL_SECONDS = 2
# Hertz below which nothing is heard, and every layer is cut.
LOWEST_HERTZ = 35
# Layers are mixed this far down, since sox clips what it reads.
MIX_DB = -36
VORBIS_QUALITY = 5
# The codec's first block is noisier than the rest at the usual quality; in a loop that noise sits on the seam.
LOOP_VORBIS_QUALITY = 8


def _gain(decibels):
    return 10 ** (decibels / 20)


def _peak(signal):
    return max(map(abs, signal))


def _loudness(signal, window):
    """The root mean square of the loudest stretch that is `window` samples long."""
    energy = [0, *itertools.accumulate(value * value for value in signal)]
    ends = [*range(0, len(signal), window // 8), len(signal)]
    return math.sqrt(max(energy[end] - energy[max(end - window, 0)] for end in ends) / window)


def _add(track, signal, start, gain):
    end = start + len(signal)
    track += [0.0] * (end - len(track))
    track[start:end] = [old + gain * new for old, new in zip(track[start:end], signal)]


def _synthesise(voice, notes):
    instrument, track = Instrument(**voice), []
    for note in notes:
        _add(track, instrument.play(note.glide, note.seconds), samples(note.start), note.gain)
    return track


def layers(name, sound, instruments):
    """Each layer of a sound with its voice and every note it plays."""
    chance = random.Random(name)
    for layer in sound["layers"]:
        yield layer, instruments[layer["play"]], score.notes(layer, sound, chance)


def _heard(track, brightest):
    """The track as it is heard in its sound: without what lies below hearing, such as the offset from zero that some
    of the font's samples have, and rolled off above the sound's `brightest` hertz."""
    raw = ["-t", "f32", "-r", str(SAMPLE_RATE), "-c", "1", "-"]
    command = ["sox", "-R", *raw, *raw, "highpass", str(LOWEST_HERTZ), "lowpass", str(brightest)]
    return array("f", subprocess.run(command, input=track.tobytes(), stdout=subprocess.PIPE, check=True).stdout)


def _at(track, loudness):
    gain = loudness / _loudness(track, LOUDNESS_WINDOW)
    return array("f", (value * gain for value in track))


def voiced(voice, notes):
    """The notes played on `voice`, whether it is sampled or synthesised."""
    return sampled.track(voice, notes) if sampled.plays(voice) else _synthesise(voice, notes)


def layer_track(voice, notes, level, brightest):
    """A layer's samples, as loud as its `level` says. Since sox clips what it reads, the layer is brought near that
    level before it is filtered."""
    track = voiced(voice, notes)
    loudness = _gain(MIX_DB + level)
    return _at(_heard(_at(track, loudness), brightest), loudness)


def _mix(name, sound, instruments):
    """The channels' samples, interleaved."""
    channels = [[], []] if sound.get("stereo") else [[]]
    for layer, voice, notes in layers(name, sound, instruments):
        track = layer_track(voice, notes, layer.get("level", 0), sound["brightest"])
        bearing = (layer.get("pan", 0) + 1) * math.pi / 4
        for channel, share in zip(channels, (math.cos(bearing), math.sin(bearing))):
            _add(channel, track, 0, share)
    return array("f", itertools.chain.from_iterable(zip(*channels))), len(channels)


def _add_room(signal, channels, sound):
    raw = ["-t", "f32", "-r", str(SAMPLE_RATE), "-c", str(channels), "-"]
    effects = ["pad", "0", REVERB_TAIL_SECONDS]
    if sound["reverb"]:
        effects += ["reverb", sound["reverb"], 60, 70, 100 * (channels - 1), 12, -5]
    command = ["sox", "-R", *raw, *raw, *map(str, effects)]
    return array("f", subprocess.run(command, input=signal.tobytes(), stdout=subprocess.PIPE, check=True).stdout)


def _close_loop(signal, length):
    """Lays whatever rings past the end over the beginning, so that the seam is like any other moment."""
    looped = [0.0] * length
    for start in range(0, len(signal), length):
        _add(looped, signal[start : start + length], 0, 1)
    return looped


def _trim(signal):
    silence = _peak(signal) * _gain(SILENCE_DB)
    end = next(index for index in reversed(range(len(signal))) if abs(signal[index]) > silence)
    return [value * min(1, (end - index) / FADE_OUT) for index, value in enumerate(signal[:end])]


def _encode(path, signal, channels, quality):
    pcm = array("h", (round(value * 32767) for value in signal))
    # The serial number is otherwise random, and two builds would differ.
    options = ["--quiet", "--serial=1", f"--quality={quality}", f"--output={path}"]
    raw = ["--raw", f"--raw-rate={SAMPLE_RATE}", f"--raw-chan={channels}"]
    subprocess.run(["oggenc", *options, *raw, "-"], input=pcm.tobytes(), check=True)


def played(name, sound, instruments):
    """The sound in its room, its channels interleaved, before its loudness is set."""
    signal, channels = _mix(name, sound, instruments)
    return _add_room(signal, channels, sound), channels


def _levelled(signal, channels, loudness, window, looped):
    """The signal as loud as `loudness` over its loudest `window`, its peaks limited under the ceiling, and the gain
    that took it there."""
    gain = loudness / _loudness(signal, window)
    # A loop is limited in bands, so that a peak does not duck the rest of it. A single sound's loudness is that of
    # its loudest tenth of a second, which is the very stroke that is limited: turned down in bands, the rest of the
    # stroke would be brought up over it, round after round, so it is turned down whole.
    peaks = limiter.Limiter(signal, channels, looped, in_bands=looped)
    for _ in range(LEVELLING_ROUNDS):
        levelled = peaks.limited(gain, _gain(PEAK_CEILING_DB))
        shortfall = loudness / _loudness(levelled, window)
        if shortfall < _gain(LOUDNESS_TOLERANCE_DB):
            break
        gain *= shortfall
    return levelled, gain


def mastered(name, sound, instruments):
    """The sound as it is encoded, its channels interleaved, and how many channels it has; then the same at the same
    gain but not limited, against which the limiting shows."""
    signal, channels = played(name, sound, instruments)
    looped = "loop" in sound
    if looped:
        signal = _close_loop(signal, samples(sound["loop"]) * channels)
    else:
        signal = _trim(signal)
    window = len(signal) if looped else LOUDNESS_WINDOW
    levelled, gain = _levelled(signal, channels, _gain(sound["loudness"]), window, looped)
    return levelled, channels, [value * gain for value in signal]


def write(path, name, sound, instruments):
    levelled, channels, _ = mastered(name, sound, instruments)
    _encode(path, levelled, channels, LOOP_VORBIS_QUALITY if "loop" in sound else VORBIS_QUALITY)
