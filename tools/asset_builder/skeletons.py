"""Builds each folder of assets/skeletons/ that holds a skeleton.toml: its data, atlases and pages."""

import json
import struct
import tomllib

from . import atlas, parts, templates
from .jobs import Job, file_job
from .pictures import QUALITIES, rasterise
from .rig import Rig

FOLDER = "files/animations"
BINARY_MARK = b"TZSK"


def _encode_text(text):
    content = text.encode()
    return struct.pack("<I", len(content)) + content


def _encode(value):
    if isinstance(value, str):
        return b"s" + _encode_text(value)
    if isinstance(value, list):
        return b"a" + struct.pack("<I", len(value)) + b"".join(map(_encode, value))
    if isinstance(value, dict):
        members = (_encode_text(name) + _encode(member) for name, member in value.items())
        return b"o" + struct.pack("<I", len(value)) + b"".join(members)
    return b"n" + struct.pack("<f", value)


def _json(tree):
    return json.dumps(tree, separators=(",", ":"))


def _read_parts(folder, description):
    sheets = description.get("sheets", []) + [templates.name_of(sheet) for sheet in sorted(folder.glob("*.svg"))]
    return {name: part for sheet in sheets for name, part in parts.read_sheet(sheet).items()}


def _atlas_jobs(name, used_parts, density, apart):
    for quality, zoom in QUALITIES.items():
        packed = atlas.pack(used_parts, zoom * density, apart)
        pages = {f"{name}_{index}.png": page for index, page in enumerate(packed)}
        listing = [{"file": file, "regions": page.regions} for file, page in pages.items()]
        yield file_job(f"{FOLDER}/{quality}/{name}.atlas", _json({"pages": listing}))
        for file, page in pages.items():
            yield Job(f"{FOLDER}/{quality}/{file}", rasterise, (page.svg(used_parts), 1))


def skeleton_jobs(folder):
    description = tomllib.loads(templates.render(templates.name_of(folder / "skeleton.toml")))
    rig = Rig(description, _read_parts(folder, description))
    if description.get("binary"):
        yield file_job(f"{FOLDER}/{folder.name}.skel", BINARY_MARK + _encode(rig.tree()))
    else:
        yield file_job(f"{FOLDER}/{folder.name}.json", _json(rig.tree()))
    yield from _atlas_jobs(folder.name, rig.used_parts, description.get("density", 1), description.get("apart", []))


def jobs():
    for source in sorted((templates.SOURCES / "skeletons").glob("*/skeleton.toml")):
        try:
            yield from skeleton_jobs(source.parent)
        except Exception as error:
            error.add_note(f"in the skeleton {source.parent.name}")
            raise
