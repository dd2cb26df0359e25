"""Packs a skeleton's parts into pages."""

import math
import re
from dataclasses import dataclass, field
from fnmatch import fnmatchcase

# Every GL ES 2 driver in use takes textures of this size.
PAGE_SIDE = 2048
# Clear pixels round each region, so that filtering never picks up a neighbour.
PADDING = 4

_LOCAL_NAME = re.compile(r'(\bid="|url\(#|href="#)')


@dataclass
class Page:
    regions: dict = field(default_factory=dict)

    def size(self):
        boxes = self.regions.values()
        return (
            max(x + width for x, _, width, _ in boxes) + PADDING,
            max(y + height for _, y, _, height in boxes) + PADDING,
        )

    def svg(self, parts):
        drawings = []
        for index, (name, (x, y, width, height)) in enumerate(self.regions.items()):
            part = parts[name]
            # Parts drawn from one template repeat their ids, which a page cannot.
            markup = _LOCAL_NAME.sub(rf"\1p{index}-", part.markup)
            drawings.append(
                f'<svg x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="none" '
                f'viewBox="{part.left} {part.top} {part.width} {part.height}">{markup}</svg>'
            )
        width, height = self.size()
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}">{"".join(drawings)}</svg>'
        )


def _pixel_size(part, zoom):
    """A part too large for a page is stored smaller, and stretched when it is drawn."""
    room = PAGE_SIDE - 2 * PADDING
    zoom = min(zoom, room / max(part.width, part.height))
    return min(math.ceil(part.width * zoom), room), min(math.ceil(part.height * zoom), room)


def pack(parts, zoom, apart=()):
    """At `zoom` pixels to the unit. The parts whose names match a pattern of `apart` share pages with no others."""
    groups = {}
    for name, part in parts.items():
        pattern = next((pattern for pattern in apart if fnmatchcase(name, pattern)), None)
        groups.setdefault(pattern, {})[name] = _pixel_size(part, zoom)
    return [page for sizes in groups.values() for page in _shelve(sizes)]


def _shelve(sizes):
    """Lays the parts out on shelves, tallest first."""
    area = sum((width + PADDING) * (height + PADDING) for width, height in sizes.values())
    shelf_length = min(math.ceil(1.2 * math.sqrt(area)), PAGE_SIDE)

    pages = [Page()]
    x = y = next_y = PADDING
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + width + PADDING > shelf_length:
            x, y = PADDING, next_y
        if y + height + PADDING > PAGE_SIDE:
            pages.append(Page())
            x = y = next_y = PADDING
        pages[-1].regions[name] = [x, y, width, height]
        x += width + PADDING
        next_y = max(next_y, y + height + PADDING)
    return [page for page in pages if page.regions]
