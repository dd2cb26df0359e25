"""Turns one note into samples. Everything is sines and filtered noise, so nothing buzzes or aliases."""

import itertools
import math
import operator
import random

SAMPLE_RATE = 32000
# Partials that would come near half the sample rate are left out.
HIGHEST_HERTZ = 13000


def hertz(pitch):
    """`pitch` counts semitones; 69 is the A of 440 Hz."""
    return 440 * 2 ** ((pitch - 69) / 12)


def pitch_of_frequency(frequency):
    return 69 + 12 * math.log2(frequency / 440)


def samples(seconds):
    return round(seconds * SAMPLE_RATE)


def _decay(level, seconds):
    """Starts at `level` and falls by a factor of e every `seconds`."""
    return itertools.accumulate(itertools.repeat(math.exp(-1 / (seconds * SAMPLE_RATE))), operator.mul, initial=level)


def _wave(rate, count):
    step = math.tau * rate / SAMPLE_RATE
    return (math.sin(step * index) for index in range(count))


def unplayable(voice, notes):
    """The first of `notes` of which the voice would sound nothing, since all its partials lie too high."""
    for note in notes:
        highest = hertz(max(note.glide))
        if not voice.get("noise") and all(ratio * highest >= HIGHEST_HERTZ for ratio, *_ in voice.get("partials", ())):
            return note
    return None


class Instrument:
    """An entry of instruments.toml, which explains the settings."""

    def __init__(self, partials=(), noise=(), attack=0.002, release=0.05, bend=None, vibrato=None, tremolo=None):
        self._partials, self._noise = partials, noise
        self._attack, self._release = samples(attack), samples(release)
        self._bend, self._vibrato, self._tremolo = bend, vibrato, tremolo
        self._notes = {}

    def play(self, glide, seconds):
        """The note that passes through the pitches of `glide` in `seconds`, and its release after that."""
        if (glide, seconds) not in self._notes:
            self._notes[glide, seconds] = self._render(glide, samples(seconds))
        return self._notes[glide, seconds]

    def _render(self, glide, held):
        frequencies = [hertz(pitch) for pitch in self._pitches(glide, held)]
        strands = [*self._tones(frequencies), *self._noises(frequencies, random.Random(repr((glide, held))))]
        return self._shape([sum(values) for values in zip(*strands)])

    def _pitches(self, glide, held):
        legs = list(itertools.pairwise(glide))
        leg_length = held // max(len(legs), 1)
        pitches = [start + (end - start) * index / leg_length for start, end in legs for index in range(leg_length)]
        pitches += [glide[-1]] * (held + self._release - len(pitches))
        if self._bend:
            pitches = list(map(operator.add, pitches, _decay(*self._bend)))
        if self._vibrato:
            rate, depth = self._vibrato
            pitches = [pitch + depth * swing for pitch, swing in zip(pitches, _wave(rate, len(pitches)))]
        return pitches

    def _tones(self, frequencies):
        turns = list(itertools.accumulate(frequencies))
        highest = max(frequencies)
        for ratio, level, seconds in self._partials:
            if ratio * highest < HIGHEST_HERTZ:
                scale = ratio * math.tau / SAMPLE_RATE
                yield [gain * math.sin(scale * turn) for turn, gain in zip(turns, _decay(level, seconds))]

    def _noises(self, frequencies, chance):
        for ratio, level, seconds, sharpness in self._noise:
            # A state-variable band-pass in its trapezoidal form, which stays stable while it is swept.
            band = low = 0.0
            strand = []
            for frequency, gain in zip(frequencies, _decay(level, seconds)):
                tuning = math.tan(math.pi * min(ratio * frequency, HIGHEST_HERTZ) / SAMPLE_RATE)
                passed = (band + tuning * (chance.random() - 0.5 - low)) / (1 + tuning * (tuning + 1 / sharpness))
                band = 2 * passed - band
                low += 2 * tuning * passed
                # A narrow or low band lets less through; this evens that out.
                strand.append(2 * gain * passed / math.sqrt(tuning * sharpness))
            yield strand

    def _shape(self, note):
        # Quarter sines keep the power steady where one note's release meets another's attack.
        for index in range(min(self._attack, len(note))):
            note[index] *= math.sin(math.pi / 2 * index / self._attack)
        for index in range(self._release):
            note[-1 - index] *= math.sin(math.pi / 2 * index / self._release)
        if self._tremolo:
            rate, depth = self._tremolo
            note = [value * (1 + depth * swing) for value, swing in zip(note, _wave(rate, len(note)))]
        return note
