"""Which keys and velocities each instrument of a sound font has samples for, read from the font's preset tables."""

import functools
import itertools
import struct
from dataclasses import dataclass

# The generators that matter here, by their numbers in the sound font format.
INSTRUMENT, KEY_RANGE, VELOCITY_RANGE, SAMPLE = 41, 43, 44, 53
EVERYTHING = (0, 127)
# The bank of the percussion kits.
PERCUSSION_BANK = 128


@dataclass(frozen=True)
class Zone:
    keys: tuple
    velocities: tuple
    target: int

    def covers(self, key, velocity):
        return self.keys[0] <= key <= self.keys[1] and self.velocities[0] <= velocity <= self.velocities[1]


def _chunks(data):
    """The (name, content) of each chunk in a RIFF list's content."""
    offset = 0
    while offset + 8 <= len(data):
        name, size = struct.unpack_from("<4sI", data, offset)
        yield name.decode("latin-1"), data[offset + 8 : offset + 8 + size]
        offset += 8 + size + size % 2


def _preset_tables(path):
    """The chunks of the font's list of presets and instruments, leaving its samples unread."""
    with open(path, "rb") as file:
        riff, _, kind = struct.unpack("<4sI4s", file.read(12))
        if (riff, kind) != (b"RIFF", b"sfbk"):
            raise ValueError(f"{path} is not a sound font")
        while header := file.read(12):
            name, size, kind = struct.unpack("<4sI4s", header)
            if (name, kind) == (b"LIST", b"pdta"):
                return dict(_chunks(file.read(size - 4)))
            file.seek(size - 4 + size % 2, 1)
    raise ValueError(f"{path} has no presets")


def _records(data, layout):
    return list(struct.iter_unpack(layout, data))


def _bags(tables, level):
    """The bags, each its first generator and first modulator, and the generators, each its number and amount, of the
    presets (`level` "p") or of the instruments ("i")."""
    return _records(tables[f"{level}bag"], "<HH"), _records(tables[f"{level}gen"], "<HH")


def _zones(first_bags, bags, generators, target_of):
    """The zones of each entry of a list, from its first bag to the next entry's; a first zone without a target holds
    the defaults of the others. The list's last entry only ends the one before it."""
    for first, end in itertools.pairwise(first_bags):
        found = []
        defaults = {KEY_RANGE: EVERYTHING, VELOCITY_RANGE: EVERYTHING}
        for bag in range(first, end):
            values = dict(defaults)
            target = None
            for operator, amount in generators[bags[bag][0] : bags[bag + 1][0]]:
                if operator in (KEY_RANGE, VELOCITY_RANGE):
                    values[operator] = (amount & 0xFF, amount >> 8)
                elif operator == target_of:
                    target = amount
            if target is not None:
                found.append(Zone(values[KEY_RANGE], values[VELOCITY_RANGE], target))
            elif bag == first:
                defaults = values
        yield found


@functools.cache
def _font(path):
    tables = _preset_tables(path)
    # A preset's header: its name, program, bank, first bag and three unused numbers; an instrument's: name, first bag.
    presets = _records(tables["phdr"], "<20sHHHIII")
    instruments = _records(tables["inst"], "<20sH")
    preset_zones = _zones([preset[3] for preset in presets], *_bags(tables, "p"), INSTRUMENT)
    instrument_zones = _zones([instrument[1] for instrument in instruments], *_bags(tables, "i"), SAMPLE)
    return dict(zip([(preset[2], preset[1]) for preset in presets], preset_zones)), list(instrument_zones)


def plays(path, bank, program, key, velocity):
    """Whether the preset `program` of `bank` sounds a note of `key` struck at `velocity`."""
    presets, instruments = _font(str(path))
    return any(
        zone.covers(key, velocity) and any(inner.covers(key, velocity) for inner in instruments[zone.target])
        for zone in presets.get((bank, program), [])
    )
