"""Makes new animations from built ones: joined end to end, or mirrored."""

import re

_SIDE = re.compile(r"_(left|right)$")


def _delayed(curve, seconds):
    return [[round(time + seconds, 4), *rest] for time, *rest in curve]


def _append(curve, later):
    """Where two clips meet with a key each, the later one holds."""
    curve[:] = [key for key in curve if key[0] < later[0][0]] + later


def joined(clips):
    whole = {"bones": {}, "slots": {}, "events": [], "duration": 0}
    for clip in clips:
        start = whole["duration"]
        for kind in ("bones", "slots"):
            for target, curves in clip[kind].items():
                for number, curve in curves.items():
                    _append(whole[kind].setdefault(target, {}).setdefault(number, []), _delayed(curve, start))
        whole["events"] += _delayed(clip["events"], start)
        whole["duration"] = round(start + clip["duration"], 4)
    return whole


def _other_side(name):
    return _SIDE.sub(lambda side: "_right" if side[1] == "left" else "_left", name)


def _reflected(curves):
    return {
        number: [[time, -value, *ease] for time, value, *ease in curve] if number in ("x", "rotation") else curve
        for number, curve in curves.items()
    }


def mirrored(clip):
    """Twins, named *_left and *_right, trade their keys; every other bone moves the opposite way."""
    return clip | {
        "bones": {
            _other_side(name): curves if _SIDE.search(name) else _reflected(curves)
            for name, curves in clip["bones"].items()
        },
        "slots": {_other_side(name): curves for name, curves in clip["slots"].items()},
    }
