"""Builds the game's assets: python3 -m asset_builder OUTPUT, with tools/ on the module path."""

import argparse
import fnmatch
import time
from pathlib import Path

from . import data, jobs, pictures, skeletons, sounds

KINDS = {
    "data": data,
    "pictures": pictures,
    "skeletons": skeletons,
    "sounds": sounds,
}


def main():
    parser = argparse.ArgumentParser(prog="asset_builder", description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to fill")
    parser.add_argument("--kind", choices=KINDS, help="build only this kind of asset")
    parser.add_argument("--only", metavar="PATTERN", help="build only the files that match, as in 'HD/ui/*'")
    options = parser.parse_args()

    started = time.monotonic()
    kinds = [KINDS[options.kind]] if options.kind else KINDS.values()
    wanted = [job for kind in kinds for job in kind.jobs() if fnmatch.fnmatch(job.output, options.only or "*")]
    made = jobs.run(wanted, options.output, prune=not (options.kind or options.only))
    print(f"assets: made {made} of {len(wanted)} files in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
