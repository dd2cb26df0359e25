"""The sampled voices, played through the sound font, and the scores that they play."""

import collections
import contextlib
import io
import itertools
import math
import os
import stat
import subprocess
import sys
import tempfile
import unittest
from array import array
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from dataclasses import replace
from pathlib import Path
from unittest import mock

from asset_builder import __main__ as builder, sounds, templates
from asset_builder.sounds import limiter, mixdown, sampled, score
from asset_builder.sounds.instrument import SAMPLE_RATE, hertz, pitch_of_frequency, samples
from asset_builder.sounds.score import Note, pitch as pitch_of

FLUTE = {"program": 73}
BLOCKS = {"key": [77, 76], "hertz": [559.5, 746.5], "split": "C6"}
# A note's first blocks in the synthesiser, over which it fades the voice in.
FADE_IN = 3 * sampled.DAMP_STEP
# The bands in which the limiting of a loop is measured.
OCTAVES = [(0, 250), (250, 500), (500, 1000), (1000, 2000), (2000, 4000), (4000, 8000), (8000, SAMPLE_RATE // 2)]
# Where the build has put the sounds.
BUILT = Path(os.environ.get("TARNO_ASSETS_DIR", templates.SOURCES.parent / "build/release/assets")) / "files/sounds"
# The K filter of loudness meters (ITU-R BS.1770) in its analog form: a shelf that lifts the highs by 4 dB, as the head
# does (hertz, dB, Q), and a high-pass that leaves out the lows, which are felt more than heard (hertz, Q).
K_SHELF = (1681.97, 4.0, 0.7072)
K_HIGH_PASS = (38.135, 0.5003)
# Puts a full-scale sine of 1 kHz at its mean square, -3.01 dB.
K_OFFSET_DB = -0.691
# A soft note sounds at least this far under a loud one, and the two keys of a drum lie this close at its split.
SOFT_UNDER_LOUD_DB = 2
KEYS_APART_DB = 3


def level(track, start, seconds):
    stretch = track[samples(start) : samples(start + seconds)]
    return math.sqrt(sum(value * value for value in stretch) / len(stretch))


def offset(track):
    """How far a track lies off zero on average, against its root mean square."""
    return sum(track) / len(track) / math.sqrt(sum(value * value for value in track) / len(track))


def mixed(tracks):
    """Tracks of any lengths, added up."""
    total = [0.0] * max(map(len, tracks))
    for track in tracks:
        total[: len(track)] = map(float.__add__, total[: len(track)], track)
    return total


def crossings(stretch):
    """How often a stretch rises through zero."""
    return sum(1 for before, after in zip(stretch, stretch[1:]) if before < 0 <= after)


def pitch(track, start, seconds):
    """The frequency that the rising zero crossings of a stretch count."""
    return crossings(track[samples(start) : samples(start + seconds)]) / seconds


def power(stretch, frequency):
    """The power of a stretch at one frequency: a Goertzel filter."""
    coefficient = 2 * math.cos(math.tau * frequency / SAMPLE_RATE)
    last = before = 0.0
    for value in stretch:
        last, before = value + coefficient * last - before, last
    return last * last + before * before - coefficient * last * before


def strongest(track, seconds, around):
    """The strongest frequency of the track's first `seconds`, to a quarter tone, within two octaves of the pitch
    `around`, through a Hann window."""
    stretch = track[: samples(seconds)]
    windowed = [value * (0.5 - 0.5 * math.cos(math.tau * index / len(stretch))) for index, value in enumerate(stretch)]
    return max((hertz(around + quarter / 2) for quarter in range(-48, 49)), key=lambda found: power(windowed, found))


def band(stretch, low, high):
    """The energy of a stretch from `low` to `high` hertz, summed over the frequencies that its length resolves."""
    seconds = len(stretch) / SAMPLE_RATE
    return sum(power(stretch, step / seconds) for step in range(math.ceil(low * seconds), math.ceil(high * seconds)))


def k_filters(rate):
    """The shelf and the high-pass of the K filter, each as (zeros, poles), for `rate` from the analog form by the
    bilinear transform, warped to keep each corner where it lies. The high-pass keeps the standard's zeros, 1, -2 and
    1, which lift what it passes a little; its offset allows for that."""

    def poles(corner, q):
        warped = math.tan(math.pi * corner / rate)
        return warped, [1 + warped / q + warped**2, 2 * (warped**2 - 1), 1 - warped / q + warped**2]

    corner, gain_db, q = K_SHELF
    warped, shelf_poles = poles(corner, q)
    high, middle = 10 ** (gain_db / 20), 10 ** (gain_db / 40)
    shelf = [high + middle * warped / q + warped**2, 2 * (warped**2 - high), high - middle * warped / q + warped**2]
    _, high_pass_poles = poles(*K_HIGH_PASS)
    return [
        ([value / shelf_poles[0] for value in shelf], [value / shelf_poles[0] for value in shelf_poles]),
        ([1, -2, 1], [value / high_pass_poles[0] for value in high_pass_poles]),
    ]


def loudness(stretch):
    """How loud a stretch sounds, in dB, as loudness meters weigh it: the mean square of it through the K filter."""
    for (b0, b1, b2), (_, a1, a2) in k_filters(SAMPLE_RATE):
        filtered, inputs, outputs = [], (0.0, 0.0), (0.0, 0.0)
        for value in stretch:
            out = b0 * value + b1 * inputs[0] + b2 * inputs[1] - a1 * outputs[0] - a2 * outputs[1]
            inputs, outputs = (value, inputs[0]), (out, outputs[0])
            filtered.append(out)
        stretch = filtered
    return K_OFFSET_DB + 10 * math.log10(sum(value * value for value in stretch) / len(stretch))


def alone(note):
    """The note as it would be played from the start of a track of its own."""
    return replace(note, start=0)


def struck(voice, note):
    """How loud a note sounds when it is played alone, over the tenth of a second from its start."""
    return loudness(mixdown.voiced(voice, [alone(note)])[: mixdown.LOUDNESS_WINDOW])


def on_key(voice, pitch, split):
    """The drum that plays `pitch` in a layer split at `split`, as a voice of that key alone: of a pair of drums, each
    setting that is a pair gives its low or its high value."""
    if not isinstance(voice.get("key"), list):
        return voice
    return {setting: value[pitch >= split] if isinstance(value, list) else value for setting, value in voice.items()}


def filtered(track, *effect, channels=1):
    """The track through a sox effect. sox clips what it reads and writes, so the track goes through it at a quarter
    of full scale."""
    scale = 0.25 / (max(map(abs, track)) or 1)
    raw = ["-t", "f32", "-r", str(SAMPLE_RATE), "-c", str(channels), "-"]
    command = ["sox", "-R", *raw, *raw, *effect]
    quiet = array("f", (value * scale for value in track)).tobytes()
    passed = array("f", subprocess.run(command, input=quiet, stdout=subprocess.PIPE, check=True).stdout)
    return array("f", (value / scale for value in passed))


def highs(track):
    """What of the track lies above 6 kHz, where a strike shows."""
    return filtered(track, "highpass", "6000")


def band_passed(track, low, high, channels=1):
    """What of the track lies between two frequencies; 0 for `low` passes everything below `high`, and half the sample
    rate for `high` everything above `low`."""
    edges = f"{low}-{high}" if 0 < low and high < SAMPLE_RATE / 2 else f"-{high}" if not low else f"{low}"
    return filtered(track, "sinc", edges, channels=channels)


def limiting_of_a_loop(name, sound):
    """Where a loop's limiting changes a band that holds under a tenth of the energy of a moment (50 ms), if it
    limits at all: the deepest dip of such a band below the same loop at the same gain unlimited, and how loud what
    the limiting changes in it lies against it, each in dB and with its band and moment."""
    instruments = {layer["play"]: templates.table(sounds.INSTRUMENTS)[layer["play"]] for layer in sound["layers"]}
    out, channels, unlimited = mixdown.mastered(name, sound, instruments)
    if out == unlimited:
        return None
    window = samples(0.05) * channels

    def energies(track, low, high):
        passed = band_passed(track, low, high, channels)
        return [sum(value * value for value in passed[at : at + window]) for at in range(0, len(passed), window)]

    changed = [value - before for value, before in zip(out, unlimited)]
    bands = [[energies(track, *octave) for track in (unlimited, out, changed)] for octave in OCTAVES]
    totals = list(map(sum, zip(*(before for before, _, _ in bands))))
    dips, changes = [], []
    for octave, (before, after, change) in zip(OCTAVES, bands):
        for moment, (whole, was, now, difference) in enumerate(zip(totals, before, after, change)):
            if 0 < was < whole / 10:
                where = f"{octave[0]}-{octave[1]} Hz at {moment * 0.05:.2f} s"
                dips.append((10 * math.log10(now / was), where))
                changes.append((10 * math.log10(difference / was) if difference else -math.inf, where))
    return min(dips), max(changes)


def strikes(stretch):
    """How often the level of a stretch, in 2 ms frames, rises by 6 dB or more to within 15 dB of its loudest, counting
    a rise once until the level has fallen 6 dB again."""
    frame = samples(0.002)
    frames = (stretch[start : start + frame] for start in range(0, len(stretch) - frame, frame))
    levels = [10 * math.log10(sum(value * value for value in part) / frame + 1e-30) for part in frames]
    loudest = max(levels)
    count, rising, low, high = 0, False, levels[0], levels[0]
    for decibels in levels:
        if rising:
            high = max(high, decibels)
            if decibels <= high - 6:
                rising, low = False, decibels
        else:
            low = min(low, decibels)
            if decibels >= low + 6 and decibels >= loudest - 15:
                count, rising, high = count + 1, True, decibels
    return count


def envelope(track, start):
    """The level of each 1 ms frame of the stroke that begins at `start`, over 0.2 s at most."""
    frames = min(200, (len(track) - samples(start)) // samples(0.001))
    return [level(track, start + 0.001 * frame, 0.001) for frame in range(frames)]


def onset(track, start):
    """Seconds from `start` until the stroke that begins there comes within 6 dB of its loudest, in 1 ms frames."""
    levels = envelope(track, start)
    return 0.001 * next(frame for frame, found in enumerate(levels) if found >= max(levels) * 10 ** (-6 / 20))


def loudest(track, start):
    """Seconds from `start` until the loudest 1 ms frame of the stroke that begins there."""
    levels = envelope(track, start)
    return 0.001 * levels.index(max(levels))


def decoded(path):
    """A built sound's samples, its channels interleaved, and how many channels it has."""
    channels = int(subprocess.run(["soxi", "-c", path], stdout=subprocess.PIPE, check=True).stdout)
    command = ["sox", path, "-t", "f32", "-"]
    return array("f", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout), channels


def every_sound():
    """The name and the settings of every sound that the scores write."""
    for source in sorted((templates.SOURCES / "sounds").glob("*.toml")):
        if templates.name_of(source) != sounds.INSTRUMENTS:
            table = templates.table(source)
            defaults = table.pop("defaults", {})
            yield from ((name, defaults | sound) for name, sound in table.items())


def every_layer():
    """Each layer of every sound, with its voice and the notes it plays."""
    instruments = templates.table(sounds.INSTRUMENTS)
    for name, sound in every_sound():
        yield from mixdown.layers(name, sound, instruments)


def every_sampled_note():
    """For each sampled voice of the scores, every pitch and gain that a note of it begins with, and the whole glide."""
    instruments = templates.table(sounds.INSTRUMENTS)
    written = collections.defaultdict(set)
    for layer, voice, notes in every_layer():
        if sampled.plays(voice):
            written[layer["play"]].update((note.glide, note.gain) for note in notes)
    return {play: (instruments[play], sorted(notes)) for play, notes in written.items()}


class SampledTest(unittest.TestCase):
    def test_a_note_starts_from_silence_and_rings_past_its_end(self):
        track = sampled.track({"program": 12}, [Note(0.1, 0.1, (72,), 1)])
        self.assertEqual(max(map(abs, track[: samples(0.1)])), 0)
        self.assertGreater(level(track, 0.25, 0.05), level(track, 0.1, 0.05) / 100)

    def test_a_slide_ends_on_its_last_pitch_and_bends_no_other_note(self):
        # Up an octave in half a second, then held there.
        slide = Note(0, 1, (72, 84, 84), 1)
        track = sampled.track(FLUTE, [slide])
        self.assertAlmostEqual(pitch(track, 0.6, 0.3), hertz(84), delta=hertz(84) * 0.03)
        held = Note(0, 1, (60,), 1)
        together = sampled.track(FLUTE, [slide, held])
        apart = mixed([track, sampled.track(FLUTE, [held])])
        self.assertSameTrack(together, apart, 1e-4, "the notes are played as if alone")

    def test_a_repeated_pitch_does_not_end_the_note_that_still_holds(self):
        track = sampled.track(FLUTE, [Note(0, 0.5, (72,), 1), Note(0.3, 0.8, (72,), 1)])
        self.assertGreater(level(track, 0.8, 0.1), level(track, 0.35, 0.1) / 4)

    def test_soft_notes_are_quieter_and_drums_take_the_key_of_their_pitch(self):
        loud, soft = (sampled.track(FLUTE, [Note(0, 0.5, (72,), gain)]) for gain in (1, 0.35))
        self.assertLess(level(soft, 0.1, 0.3), level(loud, 0.1, 0.3) * 0.7)
        low, high = ({"key": key, "hertz": at} for key, at in zip(BLOCKS["key"], BLOCKS["hertz"]))
        stroke = lambda voice, note: sampled.track(voice, [Note(0, 0.1, (note,), 1)])[: samples(0.5)]
        self.assertGreater(max(map(abs, map(float.__sub__, stroke(low, 84), stroke(high, 84)))), 0.01)
        # A layer of one pitch takes the high stroke from the split up.
        self.assertSameTrack(stroke(BLOCKS, 83), stroke(low, 83))
        self.assertSameTrack(stroke(BLOCKS, 84), stroke(high, 84))
        # Of a tick and its tock, the lower takes the low stroke, even when both lie above the split.
        for tick, tock in ((84, 79), (88, 84)):
            track = sampled.track(BLOCKS, [Note(0, 0.1, (tick,), 1), Note(1, 0.1, (tock,), 1)])
            self.assertSameTrack(track[: samples(0.5)], stroke(high, tick), msg=f"tick {tick}")
            played = track[samples(1) : samples(1.5)]
            self.assertLess(*(sum(map(abs, map(float.__sub__, played, stroke(key, tock)))) for key in (low, high)))

    def test_a_drum_sounds_at_its_written_pitch(self):
        # The grab's low stroke, the clock's ticks and tocks, the beat's kick and the knocks of the chests. A block's
        # pitch is heard in its knock, a kick's once it has fallen from its attack, and a tom's before it sags.
        strokes = [("bongo", "E3 G3 C4", 0.1), ("block", "G5 C6 A5 E6", 0.05)]
        strokes += [("thump", "A1", 0.3), ("thump", "C3 E3", 0.1)]
        for voice, notes, seconds in strokes:
            for note in notes.split():
                track = sampled.track(self.instruments[voice], [Note(0, 0.2, (pitch_of(note),), 1)])
                heard = pitch_of_frequency(strongest(track, seconds, pitch_of(note)))
                self.assertAlmostEqual(heard, pitch_of(note), delta=1, msg=f"{voice} {note}")
        # A noise has no one pitch, but its colour follows the note: its crossings of zero quicken, over the same part
        # of its stroke, by at least half the interval's semitones.
        for voice, low, high in (("shaker", "C6", "C8"), ("clap", "E5", "E6")):
            interval = hertz(pitch_of(high)) / hertz(pitch_of(low))
            rates = []
            for note, seconds in ((low, 0.02 * interval), (high, 0.02)):
                track = mixdown.voiced(self.instruments[voice], [Note(0, 0.2, (pitch_of(note),), 1)])
                rates.append(crossings(track[: samples(seconds)]) / seconds)
            self.assertGreater(rates[1] / rates[0], math.sqrt(interval), voice)

    def test_short_notes_of_a_damped_voice_stop_and_long_ones_ring(self):
        blip = self.instruments["blip"]
        # Ten ticks a second, as a counter plays them: every gap falls silent before the next tick.
        ticks = sampled.track(blip, [Note(0.1 * index, 0.03, (84,), 1) for index in range(10)])
        loudest = level(ticks, 0, 0.03)
        silent_from = 0.03 + blip["damp"] + 0.003
        for index in range(9):
            self.assertLess(level(ticks, 0.1 * index + silent_from, 0.1 - silent_from), loudest / 1000, f"gap {index}")
        # Damped over a release, never cut: a little after its end the note is still heard.
        self.assertGreater(level(ticks, 0.035, 0.005), loudest / 4)
        # A long note rings out as if nothing stopped it.
        undamped = {"program": blip["program"]}
        long = [Note(0, 0.3, (84,), 1)]
        self.assertSameTrack(sampled.track(blip, long), sampled.track(undamped, long), msg="a long note")

    def test_a_damper_never_silences_a_later_note(self):
        # Ticks quicker than their dampers, so that each begins while those of the ticks before it still run.
        blip = self.instruments["blip"]
        ticks = [Note(0.025 * index, 0.03, (84 + index % 5,), 1) for index in range(12)]
        together, alone = sampled.track(blip, ticks), mixed([sampled.track(blip, [tick]) for tick in ticks])
        # A voice fades in over the synthesiser's first block, but not where it takes over one that a damper stopped.
        for tick in ticks:
            start = samples(tick.start)
            together[start : start + FADE_IN], alone[start : start + FADE_IN] = [0.0] * FADE_IN, [0.0] * FADE_IN
        self.assertSameTrack(together, alone, 1e-4, "the ticks are played as if alone")

    def test_every_shaker_stroke_starts_on_time(self):
        # As a hand's stroke does: within 6 dB of its loudest 15 ms after it is written, and at its loudest by 20 ms.
        shaker = self.instruments["shaker"]
        written = {(note.glide, note.seconds, note.gain) for layer, _, notes in every_layer() for note in notes
                   if layer["play"] == "shaker"}
        for glide, seconds, gain in sorted(written):
            track = mixdown.voiced(shaker, [Note(0.05, seconds, glide, gain)])
            self.assertLessEqual(onset(track, 0.05), 0.015, f"{glide} for {seconds} s at gain {gain:.2f}")
            self.assertLessEqual(loudest(track, 0.05), 0.02, f"{glide} for {seconds} s at gain {gain:.2f}: its loudest")

    def test_the_loudness_meter_weighs_as_the_standard_does(self):
        sine = [math.sin(math.tau * 1000 * index / SAMPLE_RATE) for index in range(SAMPLE_RATE)]
        self.assertAlmostEqual(loudness(sine), -3.01, delta=0.05)
        # Made for 48 kHz, the filters are those that the standard gives.
        given = [
            ([1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585]),
            ([1, -2, 1], [1, -1.99004745483398, 0.99007225036621]),
        ]
        for made, (zeros, poles) in zip(k_filters(48000), given):
            for ours, theirs in zip(made[0] + made[1], zeros + poles):
                self.assertAlmostEqual(ours, theirs, places=3)

    def test_the_two_keys_of_a_drum_sound_alike_at_its_split(self):
        # The highest note that the scores write under the split and the lowest from it up, each alone at full gain.
        for play, (voice, notes) in every_sampled_note().items():
            if isinstance(voice.get("key"), list):
                split, pitches = pitch_of(voice["split"]), sorted({glide[0] for glide, _ in notes})
                below = [pitch for pitch in pitches if pitch < split]
                above = pitches[len(below) :]
                self.assertTrue(below and above, f"{play}: the scores write notes on both sides of {voice['split']}")
                sides = below[-1], above[0]
                under, over = (struck(voice, Note(0, 0.2, (pitch,), 1)) for pitch in sides)
                heard = f"{play}: {score.name(sides[0])} at {under:.1f} dB, {score.name(sides[1])} at {over:.1f} dB"
                self.assertLessEqual(round(abs(over - under), 1), KEYS_APART_DB, heard)

    def test_a_soft_note_sounds_under_every_loud_one_of_its_layer_on_whichever_key(self):
        # Each note alone on the key that its layer gives it. A scatter's random gains scale whole copies of its
        # notes, which are compared at their written gains.
        strokes = []
        with mock.patch.object(score, "SCATTER_GAIN", (1, 1)):
            for name, sound in every_sound():
                for number, (layer, voice, notes) in enumerate(mixdown.layers(name, sound, self.instruments), 1):
                    if len({note.gain for note in notes}) > 1:
                        split = sampled._split(voice, notes) if "key" in voice else None
                        where = f"{name}, layer {number} ({layer['play']})"
                        strokes += [(where, on_key(voice, note.glide[0], split), note) for note in {*map(alone, notes)}]
        with ThreadPoolExecutor() as players:
            levels = players.map(lambda stroke: struck(*stroke[1:]), strokes)
        heard = collections.defaultdict(lambda: ([], []))
        for (where, _, note), decibels in zip(strokes, levels):
            heard[where][note.gain == 1].append((round(decibels, 1), score.name(note.glide[0])))
        for where, (soft, loud) in heard.items():
            if soft and loud:
                (softest, soft_name), (quietest, loud_name) = max(soft), min(loud)
                apart = f"{where}: soft {soft_name} at {softest:.1f} dB, loud {loud_name} at {quietest:.1f} dB"
                self.assertLessEqual(softest, quietest - SOFT_UNDER_LOUD_DB, apart)

    def test_the_knocks_of_chests_and_boxes_keep_a_low_body(self):
        # Tuned up to them, the kick would shrink to a click whose strength lies higher: over a knock's first 0.2 s,
        # its energy from 60 to 260 Hz is at least 3 dB over that from 260 Hz to 1 kHz.
        for name, sound in every_sound():
            if not name.startswith(("sfx_chest_", "sfx_box_")):
                continue
            for layer, voice, notes in mixdown.layers(name, sound, self.instruments):
                if layer["play"] == "thump":
                    split = sampled._split(voice, notes)
                    for note in notes:
                        drum = on_key(voice, note.glide[0], split)
                        stroke = sampled.track(drum, [alone(note)])[: samples(0.2)]
                        body = round(10 * math.log10(band(stroke, 60, 260) / band(stroke, 260, 1000)), 1)
                        self.assertGreaterEqual(body, 3, f"{name}, {score.name(note.glide[0])} on key {drum['key']}")

    def test_a_glint_strikes_once(self):
        pitches = sorted({glide[0] for glide, _ in every_sampled_note()["glint"][1]})
        starts = [0.6 * (index + 1) for index in range(len(pitches))]
        glints = [Note(start, 0.2, (pitch,), 1) for start, pitch in zip(starts, pitches)]
        track = highs(sampled.track(self.instruments["glint"], glints))
        for start, pitch in zip(starts, pitches):
            self.assertEqual(strikes(track[samples(start - 0.01) : samples(start + 0.15)]), 1, pitch)

    def test_every_written_note_of_a_sampled_voice_sounds(self):
        spacing = 1.2

        def played(voice, notes):
            starts = [spacing * (index + 1) for index in range(len(notes))]
            played = [Note(start, 0.4, glide, gain) for start, (glide, gain) in zip(starts, notes)]
            return starts, sampled.track(voice, played)

        written = every_sampled_note()
        with ThreadPoolExecutor() as players:
            tracks = players.map(played, *zip(*written.values()))
        for (play, (_, notes)), (starts, track) in zip(written.items(), tracks):
            for start, (glide, _) in zip(starts, notes):
                # What sounds on its beginning, against what still rang of the note before.
                self.assertGreater(level(track, start, 0.3), 2 * level(track, start - 0.3, 0.3), f"{play} {glide}")

    def test_a_note_that_its_voice_cannot_play_stops_the_build(self):
        # The music box has no sample so high, a drum is tuned by the pitch wheel, which reaches only so far, and a
        # sine must lie below the highest partial.
        refused = (
            ('{ play = "bell", notes = "C6" }, { play = "box", notes = "E7 G7 D8" }', r"layer 2 \(box\):.* D8"),
            ('{ play = "thump", notes = "A1 C7" }', r"layer 1 \(thump\):.* C7"),
            ('{ play = "bird", notes = "C7 C8>B9" }', r"layer 1 \(bird\):.* C8>B9"),
        )
        for layers, refusal in refused:
            with self.assertRaisesRegex(ValueError, rf"^sounds/test\.toml: sfx_test, {refusal}$"):
                self.build(layers)
        self.assertTrue(self.build('{ play = "bell", notes = "C6" }, { play = "box", notes = "E7 G7" }'))

    def build(self, layers):
        """Runs the build of the sounds on a score of `layers`, with the voices of the game and a music box, and tells
        whether it made the sound."""
        with tempfile.TemporaryDirectory() as folder:
            scores = Path(folder, "assets/sounds")
            scores.mkdir(parents=True)
            voices = (templates.SOURCES / sounds.INSTRUMENTS).read_text()
            Path(scores, "instruments.toml").write_text(voices + "\n[box]\nprogram = 10\n")
            sound = "loudness = -18\nreverb = 0\nbrightest = 11000\nstep = 0.1\n"
            Path(scores, "test.toml").write_text(f"[sfx_test]\n{sound}layers = [{layers}]\n")
            built = Path(folder, "built")
            arguments = ["asset_builder", str(built), "--kind", "sounds"]
            with contextlib.ExitStack() as stack:
                stack.enter_context(mock.patch.object(templates, "SOURCES", Path(folder, "assets")))
                stack.enter_context(mock.patch.object(sys, "argv", arguments))
                stack.enter_context(contextlib.redirect_stdout(io.StringIO()))
                builder.main()
            return Path(built, "files/sounds/sfx_test.ogg").exists()

    def test_a_layer_plays_at_its_written_level(self):
        def heard(play, written):
            layer = {"play": play, "notes": "G4+C5+E5 -", "level": written}
            sound = {"reverb": 0, "brightest": 11000, "step": 1, "layers": [layer]}
            for _, voice, notes in mixdown.layers("sfx_test", sound, self.instruments):
                track = mixdown.layer_track(voice, notes, written, sound["brightest"])
                self.assertLess(abs(offset(track)), 0.01, f"{play} lies off zero")
            signal, _ = mixdown.played("sfx_test", sound, self.instruments)
            return 20 * math.log10(mixdown._loudness(signal, mixdown.LOUDNESS_WINDOW))

        # The warm pad's samples lie off zero, which is not heard and must not count.
        reference = heard("flute", 0)
        for play, written in (("pad", -13), ("bass", 1), ("marimba", -4)):
            self.assertAlmostEqual(heard(play, written) - reference, written, delta=1, msg=play)

    def test_every_built_sound_is_as_long_and_as_loud_as_written_and_lies_about_zero(self):
        for name, sound in every_sound():
            signal, channels = decoded(BUILT / f"{name}.ogg")
            if "loop" in sound:
                self.assertEqual(len(signal) // channels, samples(sound["loop"]), f"{name} loops at its length")
            window = len(signal) if "loop" in sound else mixdown.LOUDNESS_WINDOW
            loudness = 20 * math.log10(mixdown._loudness(signal, window))
            self.assertAlmostEqual(loudness, sound["loudness"], delta=1, msg=name)
            # The limiter's ceiling, and room for what the codec makes of it.
            self.assertLess(20 * math.log10(max(map(abs, signal))), -1, f"{name} peaks")
            for channel in range(channels):
                self.assertLess(abs(offset(signal[channel::channels])), 0.01, f"{name} lies off zero")

    def test_the_limiter_turns_down_only_what_would_pass_the_ceiling(self):
        def with_burst(track, start):
            """The track with a swell of 10 ms from `start` that passes the ceiling, in the octave of the tone, so that
            one band's gain is seen."""
            length = samples(0.01)
            swell = (math.sin(math.pi * index / length) ** 2 for index in range(length))
            burst = [0.6 * rise * math.sin(math.tau * 3000 * index / SAMPLE_RATE) for index, rise in enumerate(swell)]
            return track[:start] + list(map(float.__add__, track[start : start + len(burst)], burst)) + track[
                start + len(burst) :
            ]

        # A held tone with a burst on it, a second in.
        ceiling, burst = 0.7, samples(1)
        tone = [0.5 * math.sin(math.tau * 2800 * index / SAMPLE_RATE) for index in range(samples(3))]
        signal = with_burst(tone, burst)
        out = limiter.limited(signal, 1, ceiling, looped=False)
        self.assertLessEqual(max(map(abs, out)), ceiling + 1e-9)
        # The tone is left as it is, but for the look-ahead before the burst and the release after it.
        calm = burst - limiter.LOOK_AHEAD
        self.assertSameTrack(out[:calm], signal[:calm], msg="before the burst")
        self.assertSameTrack(out[burst + samples(1) :], signal[burst + samples(1) :], 1e-5, "a second after")
        self.assertSameTrack(limiter.limited(tone, 1, ceiling, looped=False), tone, msg="a tone under the ceiling")
        # The gain glides, where a clipper would jump: from one sample to the next it moves by less than a percent.
        gains = [after / before if abs(before) > 0.1 else None for before, after in zip(signal, out)]
        steps = [abs(later - earlier) for earlier, later in itertools.pairwise(gains) if None not in (earlier, later)]
        self.assertLess(max(steps), 0.01)
        # A loop's gain goes on over its seam as if it went round: bursts just after its start and before its end.
        loop = with_burst(with_burst(tone, samples(0.002)), len(tone) - samples(0.02))
        round_ = limiter.limited(loop * 3, 1, ceiling, looped=False)[len(loop) : 2 * len(loop)]
        self.assertSameTrack(limiter.limited(loop, 1, ceiling, looped=True), round_, 1e-9, "over the seam")

    def test_a_croak_is_turned_down_whole_and_alone(self):
        # A frog's croak, three partials that swell and fade 32 times a second, over a cricket's steady chirp.
        times = [index / SAMPLE_RATE for index in range(samples(1.5))]
        croak = [0.0] * len(times)
        partials = ((1, 0.6), (2, 1), (3, 0.7))
        for index in range(samples(0.5), samples(0.9)):
            swell = 0.5 + 0.5 * math.sin(math.tau * 32 * times[index])
            tone = sum(share * math.sin(math.tau * 190 * multiple * times[index]) for multiple, share in partials)
            croak[index] = 0.55 * swell * tone
        signal = [value + 0.03 * math.sin(math.tau * 4000 * time) for value, time in zip(croak, times)]
        out = limiter.limited(signal, 1, 0.7, looped=False)
        self.assertLessEqual(max(map(abs, out)), 0.7 + 1e-9)

        def change(low, high):
            """How much louder, in dB, the limited signal is than the signal, between two frequencies, from a moment
            for so many seconds."""
            before, after = (band_passed(track, low, high) for track in (signal, out))
            return lambda start, seconds: 20 * math.log10(level(after, start, seconds) / level(before, start, seconds))

        croaked, chirped = change(0, 1000), change(3000, 5000)
        self.assertLess(croaked(0.5, 0.4), -2, "the croak is turned down")
        self.assertGreater(min(chirped(0.05 * moment, 0.05) for moment in range(29)), -0.5, "the cricket is not")
        # The gain stays down through the swells, and moves over a cycle by a little over 1 dB. Rising after each, it
        # would move by nearly all that the croak is turned down by, and be heard as pumping.
        cycle = 1 / 32
        phase = lambda eighth: [croaked(0.5 + cycle * (turn + eighth / 8), cycle / 8) for turn in range(1, 12)]
        means = [sum(phase(eighth)) / 11 for eighth in range(8)]
        self.assertLess(max(means) - min(means), 1.5, f"the gain over a cycle: {[round(m, 2) for m in means]} dB")

    def test_limiting_a_loop_leaves_the_bands_that_its_peaks_are_not_in(self):
        loops = [(name, sound) for name, sound in every_sound() if "loop" in sound]
        with ProcessPoolExecutor() as players:
            limitings = list(players.map(limiting_of_a_loop, *zip(*loops)))
        self.assertTrue(any(limitings), "some loop is limited, or this measures nothing")
        for (name, _), limiting in zip(loops, limitings):
            if limiting:
                (dip, where_dip), (change, where_change) = limiting
                self.assertGreater(dip, -2, f"{name} dips in {where_dip}")
                # As loud as a cut of 2 dB would make it, but for what a gain leaves out: nothing else is added.
                self.assertLess(change, -12.7, f"{name} changes in {where_change}")

    def test_the_sound_cache_knows_the_player(self):
        with tempfile.TemporaryDirectory() as folder:
            player = Path(folder, "fluidsynth")
            player.write_text("#!/bin/sh\necho 'FluidSynth runtime version 99.0.0'\n")
            player.chmod(player.stat().st_mode | stat.S_IEXEC)
            installed = sampled.recipe()
            path = os.environ["PATH"]
            os.environ["PATH"] = f"{folder}{os.pathsep}{path}"
            try:
                upgraded = sampled.recipe()
            finally:
                os.environ["PATH"] = path
        self.assertNotEqual(installed, upgraded)
        self.assertIn("99.0.0", upgraded)

    def assertSameTrack(self, first, second, tolerance=0.0, msg=""):
        """Fails on the largest difference between two tracks, and says where it lies."""
        differences = [abs(one - other) for one, other in itertools.zip_longest(first, second, fillvalue=0.0)]
        worst = max(range(len(differences)), key=differences.__getitem__)
        apart = f"{differences[worst]:.3g} apart at {worst / SAMPLE_RATE:.4f} s"
        self.assertLessEqual(differences[worst], tolerance, f"{msg}: {apart}")

    @classmethod
    def setUpClass(cls):
        cls.instruments = templates.table(sounds.INSTRUMENTS)


if __name__ == "__main__":
    unittest.main()
