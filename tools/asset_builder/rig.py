"""Expands a skeleton's description into the tree that the game loads."""

from . import clips, keys, reach, transforms

BONE_NUMBERS = ("x", "y", "rotation", "scale_x", "scale_y")
SLOT_NUMBERS = ("red", "green", "blue", "alpha")


def _numbers(values, allowed):
    """Takes the properties that stand for `allowed` numbers out of `values`."""
    numbers = {}
    for name in list(values):
        if keys.GROUPS.get(name, (name,))[0] in allowed:
            numbers |= keys.spread(name, values.pop(name))
    return numbers


def _require_empty(values, owner):
    if values:
        raise ValueError(f"{owner} has no property {next(iter(values))}")


class Rig:
    def __init__(self, description, parts):
        self._parts = parts
        self._bones = {"root": {"name": "root"}}
        self._slots = {}
        self._placements = {}
        self._skins = {"default": {}}
        self.used_parts = {}

        for name, values in description.get("bones", {}).items():
            values = dict(values)
            self._add_bone(name, values)
            _require_empty(values, name)
        for name, values in description.get("slots", {}).items():
            self._add_slot(name, dict(values))
        for name, slots in description.get("skins", {}).items():
            self._add_skin(name, slots)
        for name, slot in self._slots.items():
            self._offer(name, slot.get("attachment", ""))
        self._clips = {name: self._keyed(dict(values)) for name, values in description.get("clips", {}).items()}
        self._animations = {
            name: self._animation(dict(values)) for name, values in description.get("animations", {}).items()
        }
        for animation in self._animations.values():
            for slot, curves in animation["slots"].items():
                for _, attachment in curves.get("attachment", []):
                    self._offer(slot, attachment)

    def tree(self):
        return {
            "bones": list(self._bones.values()),
            "slots": list(self._slots.values()),
            "skins": self._skins,
            "animations": self._animations,
        }

    def _add_bone(self, name, values):
        parent = values.pop("parent", "root")
        if name in self._bones or parent not in self._bones:
            raise ValueError(f"bone {name} must be new and come after its parent {parent}")
        self._bones[name] = {"name": name, "parent": parent} | _numbers(values, BONE_NUMBERS)

    def _add_slot(self, name, values):
        bone = values.pop("bone", name)
        if bone == name and name not in self._bones:
            self._add_bone(name, values)
        slot = {"name": name, "bone": self._bones[bone]["name"]} | _numbers(values, SLOT_NUMBERS)
        if "part" in values:
            slot["attachment"] = values.pop("part")
        self._placements[name] = _numbers(values, BONE_NUMBERS)
        self._slots[name] = slot
        _require_empty(values, name)

    def _add_skin(self, skin, slots):
        self._skins.setdefault(skin, {})
        for slot, attachments in slots.items():
            for name, content in attachments.items():
                attachment = self._picture(slot, content) if isinstance(content, str) else content
                self._skins[skin].setdefault(slot, {})[name] = attachment

    def _offer(self, slot, name):
        """A name that no skin defines for the slot means the part of that name."""
        if name and not any(name in skin.get(slot, {}) for skin in self._skins.values()):
            self._skins["default"].setdefault(slot, {})[name] = self._picture(slot, name)

    def _picture(self, slot, name):
        part = self.used_parts[name] = self._parts[name]
        placement = self._placements[slot]
        x, y = transforms.apply(transforms.matrix(placement), part.centre)
        return placement | {"region": name, "width": part.width, "height": part.height, "x": x, "y": y}

    def _animation(self, values):
        if "clips" not in values:
            return self._keyed(values)
        animation = clips.joined(self._clips[name] for name in values["clips"])
        return clips.mirrored(animation) if values.get("mirrored") else animation

    def _keyed(self, values):
        ease = values.pop("ease", "linear")
        duration = values.pop("duration", None)
        animation = {"bones": {}, "slots": {}, "events": keys.names(values.pop("events", ""))}
        for target, properties in values.items():
            for name, text in properties.items():
                if name not in ("reach", "bend"):
                    self._key(animation, target, name, text, ease)
        for target, properties in values.items():
            if "reach" in properties:
                path = keys.numbers("at", properties["reach"], ease)
                reach.bake(self._bones, animation["bones"], target, path, properties.get("bend", -1))
        animation["duration"] = _last_key(animation) if duration is None else duration
        return animation

    def _key(self, animation, target, name, text, ease):
        if name == "part":
            curves = {"attachment": keys.names(text)}
        else:
            curves = keys.numbers(name, text, ease)
        for number, curve in curves.items():
            if number in BONE_NUMBERS and target in self._bones:
                kind = "bones"
            elif number in (*SLOT_NUMBERS, "attachment") and target in self._slots:
                kind = "slots"
            else:
                raise ValueError(f"there is no {target}.{name} to key")
            animation[kind].setdefault(target, {})[number] = curve


def _last_key(animation):
    targets = [*animation["bones"].values(), *animation["slots"].values()]
    curves = [animation["events"], *(curve for target in targets for curve in target.values())]
    return max((key[0] for curve in curves for key in curve), default=0)
