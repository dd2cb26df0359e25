"""Runs the benchmark programs named on the command line, and prints the figures they report as one table."""

import json
import subprocess
import sys
import tempfile

ROW = "{:<72} {:>10} {:>10}  {}"


def figures_of(program):
    # Through a file, since the game's log shares the standard output.
    with tempfile.NamedTemporaryFile("r") as results:
        run = subprocess.run([program, f"--benchmark_out={results.name}"], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"{program} failed:\n{run.stdout}{run.stderr}")
        for benchmark in json.load(results)["benchmarks"]:
            if benchmark.get("error_occurred"):
                sys.exit(f"{program} failed: {benchmark['error_message']}")
            for key in sorted(key for key in benchmark if "|" in key):
                _, what, limit = key.split("|")
                yield what, benchmark[key], limit


def main():
    print(ROW.format("what", "measured", "at most", "").rstrip())
    for program in sys.argv[1:]:
        print()
        for what, figure, limit in figures_of(program):
            verdict = "" if not limit else "met" if figure <= float(limit) else "MISSED"
            print(ROW.format(what, f"{figure:.4g}", limit, verdict).rstrip(), flush=True)


if __name__ == "__main__":
    main()
