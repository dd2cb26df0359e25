"""Holds a sound's peaks under a ceiling as a mastering limiter does: it looks ahead, so that its gain is already down
when a peak arrives, it eases down and back up, and it leaves alone whatever stays under the ceiling."""

import itertools
import math
from collections import deque

from .instrument import SAMPLE_RATE, samples

# How long before a peak the gain starts to come down: a cycle of 200 Hz, so that even under a low stroke the gain
# turns over a whole wave rather than bending one, which would be heard as distortion.
LOOK_AHEAD = samples(0.005)
# How quickly the gain comes back after a peak, by a factor of e: about as long as a stroke rings, so that a stroke is
# turned down as a whole rather than reshaped.
RELEASE_SECONDS = 0.08
# Two running means of this many frames in a row round the gain's corners, and together reach back just as far as
# the look-ahead, so that the gain is fully down by the time the peak comes.
SMOOTHING = LOOK_AHEAD // 2 + 1


def _peaks(signal, channels):
    """The largest magnitude of each frame's channels."""
    return [max(map(abs, signal[start : start + channels])) for start in range(0, len(signal), channels)]


def _lowest_ahead(values, reach):
    """The least of each value and the `reach` values after it: a running minimum, taken from the end."""
    backwards, lowest, waiting = values[::-1], [], deque()
    for index, value in enumerate(backwards):
        while waiting and backwards[waiting[-1]] >= value:
            waiting.pop()
        waiting.append(index)
        if waiting[0] < index - reach:
            waiting.popleft()
        lowest.append(backwards[waiting[0]])
    return lowest[::-1]


def _released(gains):
    """The gains, coming back towards 1 no faster than the release allows."""
    keep = math.exp(-1 / (RELEASE_SECONDS * SAMPLE_RATE))
    return list(itertools.accumulate(gains, lambda before, gain: min(gain, 1 - (1 - before) * keep), initial=1.0))[1:]


def _running_mean(values, length):
    """The mean of each value and the `length` - 1 values before it; before the first, the gain is 1."""
    sums = list(itertools.accumulate(itertools.chain([1.0] * (length - 1), values), initial=0.0))
    return [(sums[index + length] - sums[index]) / length for index in range(len(values))]


def limited(signal, channels, ceiling, looped):
    """The interleaved `signal` with no sample above `ceiling`; a loop's gain carries over its seam."""
    peaks = _peaks(signal, channels)
    if max(peaks) <= ceiling:
        return signal
    needed = [min(1.0, ceiling / peak) if peak else 1.0 for peak in peaks]
    frames = len(needed)
    # A loop runs once before itself, so that a release carries over the seam, and looks ahead into its beginning.
    run = needed * 2 + needed[:LOOK_AHEAD] if looped else needed
    gains = _running_mean(_running_mean(_released(_lowest_ahead(run, LOOK_AHEAD)), SMOOTHING), SMOOTHING)
    if looped:
        gains = gains[frames : 2 * frames]
    return [value * gains[index // channels] for index, value in enumerate(signal)]
