"""Ships assets/data/: the plain files in its folders, the fonts, the tutorial maps and the embedded configuration."""

import json
import subprocess
from pathlib import Path

from . import templates, tutorial_maps
from .jobs import file_job

DATA = templates.SOURCES / "data"


def find_font(family, style, package):
    # fc-match would answer with a substitute, and so would every SVG that names the font.
    listing = ["fc-list", "--format", "%{style[0]}\t%{file}\n", family]
    faces = subprocess.run(listing, capture_output=True, text=True, check=True).stdout.splitlines()
    # Only a face's first style name counts: the light and the condensed ones also answer to "Regular".
    files = [face.split("\t")[1] for face in faces if face.startswith(f"{style}\t")]
    if not files:
        raise SystemExit(f"assets: the font {family} {style} is missing; install the package {package}")
    return Path(min(files))


def jobs():
    for source in sorted(DATA.glob("*/**/*")):
        if source.is_file():
            yield file_job(source.relative_to(DATA).as_posix(), source.read_bytes())

    for name, font in templates.table("data/fonts.toml").items():
        yield file_job(name, find_font(**font).read_bytes())

    plan = templates.table("data/tutorial_maps.toml")
    for height in plan["heights"]:
        yield file_job(f"files/config_map_{height}.json", json.dumps(tutorial_maps.build(plan, height)))

    product = json.loads((templates.SOURCES / "product.json").read_text())
    config = json.dumps(templates.table("data/remote_config.toml"))
    yield file_job(f"Orvix/orvix_{product['app_key']}_{product['version']}.json", config)
