"""Holds a sound's peaks under a ceiling as a mastering limiter does: it looks ahead, so that its gain is already down
when a peak arrives, it eases down and back up, and it leaves alone whatever stays under the ceiling. It can work in
octave bands: those that make a peak are turned down together, and one with much less in it hardly at all, so that a
low croak does not duck the crickets above it."""

import functools
import itertools
import math
import subprocess
from array import array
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
# How far before a peak the gain starts to move, and how long after one it takes to come back within a millionth of
# what it was turned down by; beyond that, a stretch is left as it is.
REACH_BACK = LOOK_AHEAD + 2 * SMOOTHING
RECOVERY = samples(14 * RELEASE_SECONDS)
# The edges of the octave bands, in hertz; the top band reaches half the sample rate. Each edge's low-pass turns over
# within a third of its frequency: sharp enough to keep a croak's partials out of the crickets' band, and short enough,
# 80 ms at the lowest edge, not to smear a stroke.
BAND_EDGES = (250, 500, 1000, 2000, 4000, 8000)
TRANSITION = 1 / 3
# A band with at least this share of the strongest band's power about a peak makes the peak.
STRONG_SHARE = 0.25
# A loop is filtered with this much of its other end on each side: more than the longest low-pass reaches.
FILTER_REACH = samples(0.25)


def _low_passed(signal, channels, edge):
    # sox clips what it reads and writes, so the signal goes through it scaled to a quarter of full scale, by a power
    # of two, which is exact both ways and leaves room for the ripple of a low-pass.
    scale = 2.0 ** -math.ceil(math.log2(max(map(abs, signal)) or 1) + 2)
    raw = ["-t", "f32", "-r", str(SAMPLE_RATE), "-c", str(channels), "-"]
    command = ["sox", "-R", *raw, *raw, "sinc", f"-{edge}", "-t", str(edge * TRANSITION)]
    scaled = array("f", (value * scale for value in signal)).tobytes()
    passed = array("f", subprocess.run(command, input=scaled, stdout=subprocess.PIPE, check=True).stdout)
    return [value / scale for value in passed]


def _bands(signal, channels, looped):
    """The interleaved signal in octave bands, lowest first. Each is the difference of two low-passes, whose delays
    sox makes up for, so the bands add up to the signal again exactly."""
    reach = min(FILTER_REACH * channels, len(signal)) if looped else 0
    padded = [*signal[len(signal) - reach :], *signal, *signal[:reach]]
    lows = [_low_passed(padded, channels, edge)[reach : reach + len(signal)] for edge in BAND_EDGES]
    lows.append(list(signal))
    return [lows[0], *(list(map(float.__sub__, high, low)) for low, high in itertools.pairwise(lows))]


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


def _eased(needed):
    """The gain of each frame of a stretch that starts and ends at 1, from the gain that each frame needs."""
    return _running_mean(_running_mean(_released(_lowest_ahead(needed, LOOK_AHEAD)), SMOOTHING), SMOOTHING)


def _stretches(needs, frames, looped):
    """(first frame, gains) of the stretches outside which the gain stays at 1, from the gain that some frames need
    ({frame: gain}). A loop's frames count on over its seam."""
    dips = sorted(needs)
    apart = REACH_BACK + RECOVERY
    if looped:
        # Counted from after its longest quiet gap, no stretch of a loop runs over that; a loop too busy to have such
        # a gap goes round twice, so that the gain carries over the seam, and looks ahead into its beginning.
        gaps = [(later - earlier) % frames or frames for earlier, later in zip(dips, dips[1:] + dips[:1])]
        widest = max(range(len(gaps)), key=gaps.__getitem__)
        if gaps[widest] <= apart:
            needed = [needs.get(frame, 1.0) for frame in range(frames)]
            return [(0, _eased(needed * 2 + needed[:LOOK_AHEAD])[frames : 2 * frames])]
        dips = dips[widest + 1 :] + [frame + frames for frame in dips[: widest + 1]]
    stretches = []
    for group in _groups(dips, apart):
        start, end = group[0] - REACH_BACK, group[-1] + RECOVERY
        if not looped:
            start, end = max(start, 0), min(end, frames)
        needed = [1.0] * (end - start)
        for frame in group:
            needed[frame - start] = needs[frame % frames]
        stretches.append((start, _eased(needed)))
    return stretches


def _groups(values, apart):
    """The sorted values in runs, a new one wherever two lie further than `apart`."""
    group = [values[0]]
    for before, value in itertools.pairwise(values):
        if value - before > apart:
            yield group
            group = []
        group.append(value)
    yield group


class Limiter:
    """Limits one interleaved signal at whatever gain the sound's loudness asks for; it is split into its bands once.
    Not `in_bands`, it turns the whole signal down alike."""

    def __init__(self, signal, channels, looped, in_bands=True):
        self._signal, self._channels, self._looped, self._in_bands = signal, channels, looped, in_bands
        self._frames = len(signal) // channels

    @functools.cached_property
    def _bands(self):
        return _bands(self._signal, self._channels, self._looped) if self._in_bands else [self._signal]

    @functools.cached_property
    def _power(self):
        """Each band's running sum of the squares of its samples."""
        return [list(itertools.accumulate((value * value for value in band), initial=0.0)) for band in self._bands]

    def limited(self, gain, ceiling):
        """The signal times `gain`, with no sample above `ceiling`."""
        channels = self._channels
        out = [value * gain for value in self._signal]
        needs = self._band_needs(ceiling / gain)
        for band, band_needs in zip(self._bands, needs):
            for frame, band_gain in self._gains(band_needs):
                for index in range(frame * channels, (frame + 1) * channels):
                    out[index] += (band_gain - 1) * gain * band[index]
        # The bands' gains reach a peak a little apart, and where one of them sits under a band that pulls against
        # the peak, a little can be left over: the whole signal takes that.
        overshoots = self._needs(out, ceiling)
        for frame, whole in self._gains(overshoots):
            for index in range(frame * channels, (frame + 1) * channels):
                out[index] *= whole
        return out

    def _gains(self, needs):
        """(frame, gain) of every frame whose gain moves, from the gain that some frames need."""
        if not needs:
            return
        for start, gains in _stretches(needs, self._frames, self._looped):
            for offset, gain in enumerate(gains):
                yield (start + offset) % self._frames, gain

    def _needs(self, signal, ceiling):
        """{frame: gain} for each frame with a sample above `ceiling`: the gain that brings it down to it."""
        needs = {}
        for index, value in enumerate(signal):
            if abs(value) > ceiling:
                frame = index // self._channels
                needs[frame] = min(needs.get(frame, 1.0), ceiling / abs(value))
        return needs

    def _band_needs(self, ceiling):
        """For each band, {frame: gain} where the signal passes `ceiling`. The bands that make a peak are turned down
        together, so that what they play keeps its shape and makes no new peak, and a band with much less in it is
        turned down in proportion to its power."""
        wholes = self._needs(self._signal, ceiling)
        needs = [{} for _ in self._bands]
        for frame, whole in wholes.items():
            shares = [min(1.0, share / STRONG_SHARE) for share in self._shares(frame)]
            # The multiple of the shares that, taken away, brings every channel down to the ceiling.
            taken = 0.0
            for index in range(frame * self._channels, (frame + 1) * self._channels):
                value = self._signal[index]
                toward = math.copysign(1, value) * sum(share * band[index] for share, band in zip(shares, self._bands))
                if abs(value) > ceiling:
                    taken = max(taken, (abs(value) - ceiling) / toward if toward > 0 else math.inf)
            # Where the bands that make the peak cannot take it all, every band is turned down alike.
            gains = [1 - taken * share for share in shares] if taken <= 1 else [whole] * len(shares)
            for band_needs, gain in zip(needs, gains):
                if gain < 1:
                    band_needs[frame] = gain
        return needs

    def _shares(self, frame):
        """Each band's power over the look-ahead on either side of `frame`, against the strongest band's."""
        first, last = (frame - LOOK_AHEAD) * self._channels, (frame + LOOK_AHEAD + 1) * self._channels
        length = len(self._signal)
        spans = [(max(first, 0), min(last, length))]
        if self._looped:
            spans += [(first + length, length)] if first < 0 else []
            spans += [(0, last - length)] if last > length else []
        # A running sum is exact only to its own size, which leaves a faint band's power a little off, even below 0.
        powers = [max(0.0, sum(power[end] - power[start] for start, end in spans)) for power in self._power]
        strongest = max(powers)
        return [power / strongest if strongest else 1.0 for power in powers]


def limited(signal, channels, ceiling, looped, in_bands=True):
    """The interleaved `signal` with no sample above `ceiling`; a loop's gain carries over its seam."""
    return Limiter(signal, channels, looped, in_bands).limited(1.0, ceiling)
