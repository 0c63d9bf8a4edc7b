"""Measures the speed targets and prints figure, target and ratio in one table.

usage: report.py BENCHMARK_PROGRAM [PATTERN]
"""
import functools
import importlib
import json
import pathlib
import re
import subprocess
import sys
import timeit

import start_up

REFERENCES = pathlib.Path(__file__).parent / "references"
PROGRAM = sys.argv[1]
sys.path.insert(0, str(REFERENCES))


def run(pattern):
    """The fastest of three runs of each benchmark that matches, by name."""
    output = subprocess.run(
        [PROGRAM, f"--benchmark_filter={pattern}", "--benchmark_format=json", "--benchmark_repetitions=3",
         "--benchmark_min_time=0.2"], stdout=subprocess.PIPE, check=True).stdout
    fastest = {}
    for result in json.loads(output)["benchmarks"] if output else []:
        if result["run_type"] == "iteration":
            name = result["name"].removesuffix("/real_time")
            fastest[name] = min(fastest.get(name, result), result, key=lambda r: r["real_time"])
    return fastest


@functools.cache
def reference_ms(name):
    for path in sorted(REFERENCES.glob("*.py")):
        if prepare := getattr(importlib.import_module(path.stem), name, None):
            return 1000 * min(timeit.repeat(prepare(), number=1, repeat=3))
    return run(f"^reference {name}/")[f"reference {name}"]["real_time"]


def print_row(name, figure, allowed, unit, rule):
    verdict = "met" if figure <= allowed else "MISSED"
    print(f"| {name} | {figure:.1f} {unit} | {allowed:.1f} {unit}{rule} | {figure / allowed:.2f} | {verdict} |", flush=True)


def main():
    pattern = sys.argv[2] if len(sys.argv) > 2 else ""
    results = run(pattern or "-^reference ")
    if not results and not re.search(pattern, "Start"):
        sys.exit(f"No benchmark's name matches {pattern!r}: names are as the table of a plain scripts/bench shows them")
    print(f"One copy takes {reference_ms('copy'):.1f} ms. A ratio of 1 or less meets the target.\n")
    print("| what | figure | target | ratio | |\n|---|---|---|---|---|")
    for name, result in results.items():
        if result.get("error_occurred"):
            print(f"| {name} | {result['error_message']} | | | FAILED |", flush=True)
        elif "label" in result:
            factor, reference = result["label"].split(" ", 1)
            allowed = float(factor) * reference_ms(reference)
            print_row(name, result["real_time"], allowed, "ms", f" ({float(factor):.3g} × {reference})")
        if "peak_bytes" in result:
            print_row(f"{name}, memory", result["peak_bytes"] / 1e6, result["allowed_bytes"] / 1e6, "MB", "")
    if re.search(pattern, "Start"):
        seconds, megabytes, idle_ms = start_up.measure(pathlib.Path(PROGRAM).resolve().parent / "korvane")
        print_row("Start, until on screen", 1000 * seconds, 500, "ms", "")
        print_row("Start, memory", megabytes, 150, "MB", "")
        print_row("Start, processor time in 5 idle seconds", idle_ms, 1, "ms", "")


main()
