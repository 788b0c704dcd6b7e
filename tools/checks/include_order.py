#!/usr/bin/env python3
"""Checks that every folder of src/ includes only what it may."""

import pathlib
import re
import sys

ORDER = ["platform", "state", "construction", "network", "interface", "flow", "scenes", "app"]
# These may call later folders of the game up to interface/, from a .cpp file but never from a
# header.
MAY_CALL_UP = {"construction", "network"}
HIGHEST_CALLED_UP = ORDER.index("interface")
HOST_LIBRARIES = re.compile(r"SDL|GLES|EGL|curl/")
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def problem(file, included):
    """Says why `file` (relative to src/) may not include `included`, or returns None."""
    own = file.parts[0]
    is_host = file.parts[:2] == ("platform", "host")
    if HOST_LIBRARIES.match(included) and not is_host:
        return "only platform/host/ may use this library"
    if included.startswith("platform/host/") and not (is_host or own == "app"):
        return "the game must run without its host"
    if included.startswith("."):
        return "includes start at src/"
    other = included.split("/")[0]
    if other not in ORDER or ORDER.index(other) <= ORDER.index(own):
        return None
    if own in MAY_CALL_UP and file.suffix == ".cpp" and ORDER.index(other) <= HIGHEST_CALLED_UP:
        return None
    return f"{other}/ comes after {own}/"


def main():
    source = pathlib.Path(__file__).resolve().parents[2] / "src"
    failures = 0
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        file = path.relative_to(source)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (match := INCLUDE.match(line)) and (reason := problem(file, match[1])):
                print(f"src/{file}:{number}: {match[1]}: {reason}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
