"""Rasterises assets/pictures/ at each quality.

A lone `name.svg` makes `name.png`. With a table `name.toml` beside it, the drawing is a family:
each entry of the table names one picture and holds the values that the template is given for it.
"""

import subprocess
import tomllib

from . import templates
from .jobs import Job

# Sources are drawn in the pixels of a frame 720 wide.
QUALITIES = {"SD": 0.5, "HD": 1.0, "HDR": 2.0}


def rasterise(path, svg, zoom):
    subprocess.run(["rsvg-convert", "--zoom", str(zoom), "--output", path], input=svg.encode(), check=True)


def _members(source):
    family = source.with_suffix(".toml")
    if family.exists():
        return tomllib.loads(templates.render(templates.name_of(family)))
    return {source.relative_to(templates.SOURCES / "pictures").with_suffix("").as_posix(): {}}


def jobs():
    for source in sorted((templates.SOURCES / "pictures").rglob("*.svg")):
        for name, values in _members(source).items():
            svg = templates.render(templates.name_of(source), **values)
            for quality, zoom in QUALITIES.items():
                yield Job(f"{quality}/{name}.png", rasterise, (svg, zoom))
