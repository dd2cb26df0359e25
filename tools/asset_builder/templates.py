"""SVG sources are Jinja templates: this gives them the palette, colour filters and a little maths."""

import functools
import math
import random
import tomllib
import zlib
from pathlib import Path

import jinja2

SOURCES = Path(__file__).resolve().parents[2] / "assets"

# Shades lean towards violet and highlights towards sunlight, which keeps flat colours lively.
SHADOW_TINT = "#2b1650"
LIGHT_TINT = "#fffbe6"


def name_of(path):
    """The name by which `render` and `table` know a source file."""
    return path.relative_to(SOURCES).as_posix()


def table(name):
    """Reads a TOML file, named relative to the sources."""
    return tomllib.loads((SOURCES / name).read_text())


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    share = min(max(share, 0), 1)
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def shade(colour, steps=1):
    return mix(colour, SHADOW_TINT, 0.2 * steps)


def light(colour, steps=1):
    return mix(colour, LIGHT_TINT, 0.3 * steps)


def digest(text):
    """A short name for `text`, from which a macro makes ids that differ when its shapes do."""
    return f"{zlib.crc32(text.encode()):x}"


@functools.cache
def environment():
    jinja = jinja2.Environment(
        loader=jinja2.FileSystemLoader(SOURCES),
        undefined=jinja2.StrictUndefined,
        trim_blocks=True,
        lstrip_blocks=True,
        finalize=lambda value: round(value, 3) if isinstance(value, float) else value,
    )
    jinja.filters.update(mix=mix, shade=shade, light=light, digest=digest)
    jinja.globals.update(
        c=table("palette.toml"),
        table=functools.cache(table),
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
        seeded=random.Random,
    )
    return jinja


def render(name, /, **values):
    """Expands the template `name`, given relative to the sources."""
    return environment().get_template(name).render(**values)
