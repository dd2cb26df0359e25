"""Reads the short notation for animation keys: "0: 10 out, 0.5: 40"."""

EASES = {
    "linear": None,
    "step": "step",
    "smooth": [0.37, 0, 0.63, 1],
    "in": [0.333, 0, 0.667, 0.333],
    "out": [0.333, 0.667, 0.667, 1],
    "in_out": [0.65, 0, 0.35, 1],
    "fast_in": [0.64, 0, 0.78, 0],
    "fast_out": [0.22, 1, 0.36, 1],
    "back_in": [0.36, 0, 0.66, -0.56],
    "back_out": [0.34, 1.56, 0.64, 1],
}

# Properties that stand for several numbers. A single value serves them all.
GROUPS = {
    "at": ("x", "y"),
    "scale": ("scale_x", "scale_y"),
    "colour": ("red", "green", "blue"),
}


def spread(name, value):
    """The numbers that the property `name` stands for, by name."""
    if isinstance(value, str):
        value = [channel / 255 for channel in bytes.fromhex(value[1:])]
    names = GROUPS.get(name, (name,))
    values = value if isinstance(value, list) else [value] * len(names)
    return dict(zip(names, values, strict=True))


def _entries(text):
    """Each key's time and words. A value without a time holds from the start."""
    entries = []
    for entry in filter(str.strip, str(text).split(",")):
        time, _, words = entry.rpartition(":")
        entries.append((round(float(time or 0), 4), words.split()))
    if entries != sorted(entries, key=lambda entry: entry[0]):
        raise ValueError(f"keys out of order: {text}")
    return entries


def names(text):
    """Keys whose values are names, as for attachments and events; "-" is no name."""
    return [[time, "" if name == "-" else name] for time, (name,) in _entries(text)]


def numbers(name, text, default_ease):
    """The keys of each number that the property `name` stands for."""
    curves = {}
    for time, words in _entries(text):
        ease = EASES[words.pop() if words[-1] in EASES else default_ease]
        values = [word if word.startswith("#") else float(word) for word in words]
        for number, value in spread(name, values if len(values) > 1 else values[0]).items():
            curves.setdefault(number, []).append([time, round(value, 4)] + ([ease] if ease else []))
    return curves


def _bezier(first, second, along):
    return 3 * along * (1 - along) * (first * (1 - along) + second * along) + along**3


def _eased(share, ease=None):
    if ease is None:
        return share
    if ease == "step":
        return 0
    low, high = 0, 1
    for _ in range(20):
        middle = (low + high) / 2
        low, high = (middle, high) if _bezier(ease[0], ease[2], middle) < share else (low, middle)
    return _bezier(ease[1], ease[3], low)


def value_at(curve, time):
    """What the game makes of a number's keys at `time`."""
    if time <= curve[0][0]:
        return curve[0][1]
    for (start, first, *ease), (end, second, *_) in zip(curve, curve[1:]):
        if time < end:
            return first + (second - first) * _eased((time - start) / (end - start), *ease)
    return curve[-1][1]
