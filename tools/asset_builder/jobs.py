"""Runs the build's jobs in parallel and skips those whose recipe has not changed."""

import hashlib
import json
import os
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

MANIFEST = ".manifest.json"


@dataclass(frozen=True)
class Job:
    """Makes the file `output` by calling `make(path, *arguments)`.

    The arguments and `recipe` together must hold everything that the result depends on.
    """

    output: str
    make: Callable
    arguments: tuple = ()
    recipe: str = ""

    def fingerprint(self):
        text = repr((self.make.__name__, self.arguments, self.recipe))
        return hashlib.sha256(text.encode()).hexdigest()


def write_bytes(path, content):
    path.write_bytes(content)


def file_job(output, content):
    """A job that stores text or bytes as they are."""
    return Job(output, write_bytes, (content.encode() if isinstance(content, str) else content,))


def _perform(job, folder):
    target = folder / job.output
    target.parent.mkdir(parents=True, exist_ok=True)
    # An interrupted build must not leave half a file under the final name.
    draft = target.with_name(f".{os.getpid()}.{target.name}")
    try:
        job.make(draft, *job.arguments)
        draft.replace(target)
    finally:
        draft.unlink(missing_ok=True)


def run(jobs, folder: Path, prune: bool):
    """Brings `folder` up to date and returns how many files had to be made."""
    manifest = folder / MANIFEST
    built = json.loads(manifest.read_text()) if manifest.exists() else {}
    wanted = {job.output: job.fingerprint() for job in jobs}
    if len(wanted) != len(jobs):
        outputs = [job.output for job in jobs]
        raise ValueError(f"two sources make {next(o for o in outputs if outputs.count(o) > 1)}")

    stale = [
        job for job in jobs if built.get(job.output) != wanted[job.output] or not (folder / job.output).exists()
    ]
    with ProcessPoolExecutor() as pool:
        for result in [pool.submit(_perform, job, folder) for job in stale]:
            result.result()

    if prune:
        for leftover in built.keys() - wanted.keys():
            (folder / leftover).unlink(missing_ok=True)
    folder.mkdir(parents=True, exist_ok=True)
    manifest.write_text(json.dumps(wanted if prune else built | wanted, indent=0))
    return len(stale)
