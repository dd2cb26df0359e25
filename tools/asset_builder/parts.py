"""Reads the drawings that skeletons are made of."""

import re
from dataclasses import dataclass
from pathlib import Path

from . import templates

_SVG_TAG = re.compile(r"<(/?)svg\b([^>]*)>")
_ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')


@dataclass(frozen=True)
class Part:
    """SVG markup and the box it is cut to, in skeleton units with y down. Its bone sits at (0, 0)."""

    markup: str
    left: float
    top: float
    width: float
    height: float

    @property
    def centre(self):
        """Where the middle of the picture lies in its bone, with y up."""
        return self.left + self.width / 2, -(self.top + self.height / 2)


def _outermost_drawings(text):
    depth = 0
    for tag in _SVG_TAG.finditer(text):
        closes = tag[1] == "/"
        if depth == 0:
            opening = tag
        depth += -1 if closes else 1
        if depth == 0:
            yield dict(_ATTRIBUTE.findall(opening[2])), text[opening.end() : tag.start()]


def read_sheet(name):
    """The parts of a sheet: its outermost <svg> elements, each named by its id or else after the file."""
    parts = {}
    for attributes, markup in _outermost_drawings(templates.render(name)):
        box = attributes.get("viewBox") or f"0 0 {attributes['width']} {attributes['height']}"
        parts[attributes.get("id", Path(name).stem)] = Part(markup, *map(float, box.split()))
    return parts
