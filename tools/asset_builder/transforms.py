"""Affine transforms as (a, b, c, d, x, y), in the order of SVG's matrix()."""

import math


def matrix(placement):
    """Scales, turns and then moves by the numbers of a bone or an attachment."""
    angle = math.radians(placement.get("rotation", 0))
    cos, sin = math.cos(angle), math.sin(angle)
    scale_x, scale_y = placement.get("scale_x", 1), placement.get("scale_y", 1)
    return cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, placement.get("x", 0), placement.get("y", 0)


def apply(transform, point):
    a, b, c, d, x, y = transform
    return a * point[0] + c * point[1] + x, b * point[0] + d * point[1] + y


def multiply(outer, inner):
    a, b, c, d = outer[:4]
    e, f, g, h = inner[:4]
    return a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h, *apply(outer, inner[4:])


def undo(transform, point):
    """The point that `transform` takes to `point`."""
    a, b, c, d, x, y = transform
    x, y = point[0] - x, point[1] - y
    determinant = a * d - b * c
    return (d * x - c * y) / determinant, (a * y - b * x) / determinant
