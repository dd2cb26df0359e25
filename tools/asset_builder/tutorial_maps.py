"""Lays out the first mountain from assets/data/tutorial_maps.toml. Lengths are metres."""

import itertools
import math
import random

# The climber's reach. The tutorial only prompts for a rock that lies exactly this far away.
ROCK_SPACING = 2.0

PROP_WIDTHS = (0.5, 1.0, 2.0)
PROP_SIZE_WEIGHTS = (5, 3, 1)
PROP_DISTANCE = (2.0, 3.0)
PROP_ATTEMPTS = 11
WHITE = (255, 255, 255)


def _route(plan, height):
    x, y = plan["start"]
    yield x, y
    for degrees in itertools.cycle(plan["steps"]):
        # The last step is shallower if need be, so that the count of metres left ends on 0.
        rise = min(ROCK_SPACING * math.sin(math.radians(degrees)), height + 0.95 - y)
        x += math.copysign(math.sqrt(ROCK_SPACING**2 - rise**2), 90 - degrees)
        y += rise
        yield x, y
        if y >= height:
            return


def _rocks(plan, height):
    widths = plan["widths"]
    return [
        {
            "position_x": x,
            "position_y": y,
            "size": widths[min(index, len(widths) - 1)],
            "rock_type": index % 2,
            "rock_gem": int(index in plan["gems"] and y < height),
            "rock_final": int(y >= height),
            "rock_checkpoint": 0,
            "rock_broken": 0,
            "rock_path": 0,
            "rock_distance": int(y),
        }
        for index, (x, y) in enumerate(_route(plan, height))
    ]


def _overlap(first, second):
    reach = (first["size"] + second["size"]) / 2
    return all(abs(first[axis] - second[axis]) < reach for axis in ("position_x", "position_y"))


def _random_prop(scenery, rock, chance):
    pictures = scenery["pictures"]
    (picture,) = chance.choices(pictures, [PROP_SIZE_WEIGHTS[int(name[2])] for name in pictures])
    layer = int(picture[0])
    angle, distance = chance.uniform(0, math.tau), chance.uniform(*PROP_DISTANCE)
    tint = chance.choice(scenery["back_layer_tints"]) if layer == 0 else WHITE
    return {
        "position_x": round(rock["position_x"] + distance * math.cos(angle), 3),
        "position_y": round(rock["position_y"] + distance * math.sin(angle), 3),
        "size": PROP_WIDTHS[int(picture[2])],
        "texture": f"{scenery['folder']}/{picture}.png",
        "col_i": layer,
        **dict(zip(("color_r", "color_g", "color_b"), tint)),
    }


def _props(scenery, rocks, chance):
    props = []

    def fits(prop):
        obstacles = rocks + [other for other in props if other["col_i"] == prop["col_i"]]
        return not any(_overlap(prop, obstacle) for obstacle in obstacles)

    for rock in rocks:
        attempts = (_random_prop(scenery, rock, chance) for _ in range(PROP_ATTEMPTS))
        for prop in itertools.islice(filter(fits, attempts), scenery["per_rock"]):
            props.append(prop)
    return props


def build(plan, height):
    """The content of the map file for a mountain `height` metres high."""
    rocks = _rocks(plan, height)
    return {"rocks": rocks, "props": _props(plan["props"], rocks, random.Random(height))}
