"""Plays the scores of assets/sounds/ on sampled or synthesised voices and encodes them as Ogg Vorbis."""

from pathlib import Path

from .. import templates
from ..jobs import Job
from . import mixdown, sampled

INSTRUMENTS = "sounds/instruments.toml"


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
            yield Job(f"files/sounds/{name}.ogg", mixdown.write, (name, defaults | sound, played), player)
