"""Works out the keys that keep the end of a two-bone limb on a path, whatever the body does."""

import math

from . import keys, transforms

KEYS_PER_SECOND = 30


def _in_root(bones, curves, name, time):
    bone = bones[name]
    local = transforms.matrix(bone | {number: keys.value_at(c, time) for number, c in curves.get(name, {}).items()})
    return transforms.multiply(_in_root(bones, curves, bone["parent"], time), local) if "parent" in bone else local


def _offset(bone):
    return complex(bone.get("x", 0), bone.get("y", 0))


def _degrees(direction):
    return math.degrees(math.atan2(direction.imag, direction.real))


def _solve(upper, lower, end, target, bend):
    """Where the limb starts and how its two bones turn. A limb that is too short slides out of its socket."""
    first, second = _offset(lower), _offset(end)
    span = target - _offset(upper)
    span *= min(1, (abs(first) + abs(second)) / abs(span))
    cosine = (abs(span) ** 2 - abs(first) ** 2 - abs(second) ** 2) / (2 * abs(first) * abs(second))
    joint = math.copysign(math.acos(min(max(cosine, -1), 1)), bend)
    bent = first * (1 + abs(second) / abs(first) * complex(math.cos(joint), math.sin(joint)))
    return target - span, _degrees(span / bent), math.degrees(joint) - _degrees(second / first)


def bake(bones, curves, name, path, bend):
    """Keys the parent and grandparent of the bone `name` in `curves`, from the first key of `path` to its last."""
    end = bones[name]
    lower = bones[end["parent"]]
    upper = bones[lower["parent"]]
    start, stop = path["x"][0][0], path["x"][-1][0]
    steps = math.ceil((stop - start) * KEYS_PER_SECOND)

    baked = {}
    turn = 0
    for time in (start + (stop - start) * step / max(steps, 1) for step in range(steps + 1)):
        point = keys.value_at(path["x"], time), keys.value_at(path["y"], time)
        target = complex(*transforms.undo(_in_root(bones, curves, upper["parent"], time), point))
        socket, direction, joint = _solve(upper, lower, end, target, bend)
        turn += math.remainder(direction - turn, 360)
        for bone, number, value in (
            (upper, "x", socket.real),
            (upper, "y", socket.imag),
            (upper, "rotation", turn),
            (lower, "rotation", joint),
        ):
            baked.setdefault((bone["name"], number), []).append([round(time, 4), round(value, 2)])

    for (bone, number), curve in baked.items():
        numbers = curves.setdefault(bone, {})
        outside = [key for key in numbers.get(number, []) if not start <= key[0] <= stop]
        numbers[number] = sorted(outside + curve, key=lambda key: key[0])
