#!/usr/bin/env python3
"""Prints the benchmarks' figures against their targets, and fails if one is missed.

Usage: report.py RESULTS.json...
"""

import json
import re
import sys

results = {}
for path in sys.argv[1:]:
    with open(path) as file:
        for run in json.load(file)["benchmarks"]:
            results[re.sub(r"/(iterations:\d+|real_time)", "", run["name"])] = run


def frame_figures(title, name):
    full, tenth = results[f"{name}/60"], results[f"{name}/6"]
    return [
        (f"{title}: median frame", full["median_ms"], "ms", 0.5),
        (f"{title}: 99.9 % of frames", full["p99.9_ms"], "ms", 8),
        (f"{title}: worst frame", full["worst_ms"], "ms", None),
        (f"{title}: time against a tenth of it", full["mean_ms"] / tenth["mean_ms"], "x", 12),
    ]


def drawn(title, name):
    return (f"Drawn, {title}: median frame", results[f"DrawnFrame/{name}"]["median_ms"], "ms", 17)


def drawn_against_one_chain(title, name):
    one_chain = results["DrawnFrame/Still/1"]["median_ms"]
    return (f"Drawn, {title} against one chain", results[f"DrawnFrame/{name}"]["median_ms"] / one_chain,
            "x", 1.3)


def main_thread(title, name):
    return (f"Drawn, {title}: main thread", results[f"DrawnFrame/{name}"]["main_cpu_ms"], "ms", None)


# What, its figure, the unit, and the most that it may be.
figures = [
    *frame_figures("Full town", "TownFrame/JustBuilt"),
    *frame_figures("Reloaded", "TownFrame/Reloaded"),
    drawn("one chain", "Still/1"),
    drawn("thick of the full town", "Still/60"),
    drawn("panning through it", "Panning/60"),
    drawn("its large map", "WholeMap/60"),
    drawn_against_one_chain("thick of the full town", "Still/60"),
    drawn_against_one_chain("panning through it", "Panning/60"),
    main_thread("one chain", "Still/1"),
    main_thread("thick of the full town", "Still/60"),
    ("First picture", results["Window"]["first_picture_s"], "s", 0.5),
    ("Peak resident memory, touring the full town", results["Window"]["resident_MiB"], "MiB", 250),
    # Rewards in flight and routines come and go, so two moments never hold exactly the same.
    ("Heap growth over two game hours", results["StandingTown"]["growth_KiB"], "KiB", 256),
    ("Loading the full town: work", results["LoadTown"]["real_time"], "ms", None),
    ("Loading the full town: loading screen", results["LoadTown"]["loading_screen_s"], "s", None),
    ("Writing 500 blocks, flushed", results["WriteBlockFile/Flushed"]["real_time"], "ms", 2),
    ("Reading 500 blocks", results["ReadBlockFile"]["real_time"], "ms", 2),
]

missed = 0
for what, figure, unit, most in figures:
    verdict = ""
    if most is not None:
        verdict = f"at most {most:<4} {'ok' if figure <= most else 'MISSED'}"
        missed += figure > most
    print(f"{what:46} {figure:9.3f} {unit:4} {verdict}".rstrip())
sys.exit(1 if missed else 0)
