"""Plays the scores of assets/sounds/ on sampled or synthesised voices and encodes them as Ogg Vorbis."""

from pathlib import Path

from .. import templates
from ..jobs import Job
from . import instrument, mixdown, sampled, score

INSTRUMENTS = "sounds/instruments.toml"


def check(source, name, sound, instruments):
    """Stops the build at a note that its voice cannot sound, rather than leave it silent."""
    for number, (layer, voice, notes) in enumerate(mixdown.layers(name, sound, instruments), 1):
        if note := (sampled if sampled.plays(voice) else instrument).unplayable(voice, notes):
            written = ">".join(map(score.name, note.glide))
            raise ValueError(f"{source}: {name}, layer {number} ({layer['play']}): its voice cannot play {written}")


def jobs():
    instruments = templates.table(INSTRUMENTS)
    player = "".join(module.read_text() for module in sorted(Path(__file__).parent.glob("*.py"))) + sampled.recipe()
    for source in sorted((templates.SOURCES / "sounds").glob("*.toml")):
        if templates.name_of(source) == INSTRUMENTS:
            continue
        sounds = templates.table(source)
        defaults = sounds.pop("defaults", {})
        for name, sound in sounds.items():
            played = {layer["play"]: instruments[layer["play"]] for layer in sound["layers"]}
            check(templates.name_of(source), name, defaults | sound, played)
            yield Job(f"files/sounds/{name}.ogg", mixdown.write, (name, defaults | sound, played), player)
