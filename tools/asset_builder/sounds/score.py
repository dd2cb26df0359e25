"""Reads the notation of a layer; docs/assets.md describes it."""

from dataclasses import dataclass, replace

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SOFT_GAIN = 0.55
SCATTER_GAIN = (0.35, 1.0)


@dataclass(frozen=True)
class Note:
    start: float
    seconds: float
    glide: tuple
    gain: float


def _pitch_class(name):
    return SEMITONES[name[0]] + ("#" in name)


def pitch(name):
    return _pitch_class(name) + 12 * (int(name[-1]) + 1)


def name(pitch):
    """How the notation writes a whole pitch."""
    letters = {semitone: letter for letter, semitone in SEMITONES.items()}
    semitone, octave = round(pitch) % 12, round(pitch) // 12 - 1
    return f"{letters.get(semitone) or letters[semitone - 1] + '#'}{octave}"


def _phrase(text, step, pitch_of):
    words = text.replace("|", " ").split()
    for index, word in enumerate(words):
        if word in (".", "-"):
            continue
        steps = 1
        while words[index + steps : index + steps + 1] == ["-"]:
            steps += 1
        for voice in word.rstrip("?").split("+"):
            glide = tuple(map(pitch_of, voice.split(">")))
            yield Note(index * step, steps * step, glide, SOFT_GAIN if word.endswith("?") else 1)


def _chord_tones(chord, lowest):
    """The pitches of a chord's degrees, voiced closely from `lowest` upwards."""
    intervals = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7}
    tones = {degree: lowest + (_pitch_class(chord) + up - lowest) % 12 for degree, up in intervals.items()}
    return tones | {"8": tones["1"] + 12}


def _moved(phrase, seconds, gain=1, semitones=0):
    return [
        replace(note, start=note.start + seconds, gain=note.gain * gain, glide=tuple(p + semitones for p in note.glide))
        for note in phrase
    ]


def _accompaniment(layer, sound, step):
    chords = sound["chords"].split()
    for bar, chord in enumerate(chords):
        figure = _phrase(layer["figure"], step, _chord_tones(chord, pitch(layer["lowest"])).__getitem__)
        yield from _moved(figure, bar * sound["loop"] / len(chords))


def _scattered(phrase, layer, span, chance):
    # One to each equal share of the span, so that they neither bunch nor leave long gaps.
    count, spread = layer["scatter"], layer.get("spread", 0)
    for share in range(count):
        start = (share + chance.random()) * span / count
        yield from _moved(phrase, start, chance.uniform(*SCATTER_GAIN), chance.randint(-spread, spread))


def notes(layer, sound, chance):
    """Every note that `layer` plays in `sound`."""
    step = layer.get("step", sound.get("step"))
    if "figure" in layer:
        played = _accompaniment(layer, sound, step)
    else:
        played = _phrase(" ".join([layer["notes"]] * layer.get("times", 1)), step, pitch)
    if "scatter" in layer:
        played = _scattered(list(played), layer, sound["loop"], chance)
    return _moved(played, layer.get("at", 0))
