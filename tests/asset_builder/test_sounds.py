"""The sampled voices, played through the sound font."""

import math
import unittest

from asset_builder.sounds import sampled
from asset_builder.sounds.instrument import SAMPLE_RATE, hertz, samples
from asset_builder.sounds.score import Note

FLUTE = {"program": 73}


def level(track, start, seconds):
    stretch = track[samples(start) : samples(start + seconds)]
    return math.sqrt(sum(value * value for value in stretch) / len(stretch))


def pitch(track, start, seconds):
    """The frequency that the rising zero crossings of a stretch count."""
    stretch = track[samples(start) : samples(start + seconds)]
    crossings = sum(1 for before, after in zip(stretch, stretch[1:]) if before < 0 <= after)
    return crossings / seconds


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
        apart = map(sum, zip(track, sampled.track(FLUTE, [held])))
        self.assertLess(max(abs(a - b) for a, b in zip(together, apart)), 1e-4, "the notes are played as if alone")

    def test_a_repeated_pitch_does_not_end_the_note_that_still_holds(self):
        track = sampled.track(FLUTE, [Note(0, 0.5, (72,), 1), Note(0.3, 0.8, (72,), 1)])
        self.assertGreater(level(track, 0.8, 0.1), level(track, 0.35, 0.1) / 4)

    def test_soft_notes_are_quieter_and_drums_take_the_key_of_their_pitch(self):
        loud, soft = (sampled.track(FLUTE, [Note(0, 0.5, (72,), gain)]) for gain in (1, 0.35))
        self.assertLess(level(soft, 0.1, 0.3), level(loud, 0.1, 0.3) * 0.7)
        blocks = {"key": [77, 76], "split": "C6"}
        low, high = (sampled.track(blocks, [Note(0, 0.1, (note,), 1)]) for note in (79, 84))
        self.assertNotEqual(low[: samples(0.05)], high[: samples(0.05)])
        self.assertEqual(sampled.track(blocks, [Note(0, 0.1, (60,), 1)]), low)
        # Of a tick and its tock, the lower takes the low stroke, even when both lie above the split.
        for tick, tock in ((84, 79), (88, 84)):
            track = sampled.track(blocks, [Note(0, 0.1, (tick,), 1), Note(1, 0.1, (tock,), 1)])
            self.assertAlmostEqual(pitch(track, 0, 0.05), pitch(high, 0, 0.05), delta=50)
            self.assertAlmostEqual(pitch(track, 1, 0.05), pitch(low, 0, 0.05), delta=50)


if __name__ == "__main__":
    unittest.main()
