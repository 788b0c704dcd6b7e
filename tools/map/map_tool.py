#!/usr/bin/env python3
"""Paints on the map in place. The game checks the result when it loads it.

  map_tool.py district X Y WIDTH   a ring road with its south-west corner at X,Y, and inside it
                                   two strips, two rows of plots and a row of houses
  map_tool.py codes "920010 ..."   cells from a code string, in columns of 20 from 0,0
  map_tool.py count                how many cells there are of each kind
"""

import argparse
import collections
import pathlib
import re

WEST = -36
ROW = re.compile(r"( *(-?\d+) )(\S+)")

# A cell's code is three digits of block, three of building and a separator.
BLOCKS = {"91": ".", "92": ".", "93": "=", "94": "#"}
# Industries (01x) and hotels (05x) are the player's to build, so they leave an empty plot.
BUILDINGS = {"02": "H", "03": "S", "04": "h"}


def district(west, south, width):
    inside = width - 2
    plots = "," + "".join(".T.."[x % 4] for x in range(inside - 2)) + ","
    houses = "".join("hh,"[x % 3] for x in range(inside))
    rows = ["#" * inside, "=" * inside, plots, houses, plots[::-1], "=" * inside, "#" * inside]
    return {(west + x, south + y): letter
            for y, row in enumerate(rows) for x, letter in enumerate(f"#{row}#")}


def from_codes(text):
    cells = {}
    for number, code in enumerate(text.split()[:400]):
        if code[:2] not in BLOCKS:
            break
        cells[divmod(number, 20)] = BUILDINGS.get(code[3:5], BLOCKS[code[:2]])
    return cells


def paint(line, cells):
    row = ROW.fullmatch(line)
    if not row:
        return line
    y = int(row[2])
    return row[1] + "".join(cells.get((x, y), old) for x, old in enumerate(row[3], WEST))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--map", type=pathlib.Path,
                        default=pathlib.Path(__file__).parents[2] / "content/map.txt")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("district").add_argument("numbers", type=int, nargs=3)
    commands.add_parser("codes").add_argument("text")
    commands.add_parser("count")
    options = parser.parse_args()

    lines = options.map.read_text().splitlines()
    if options.command == "count":
        letters = "".join(row[3] for row in map(ROW.fullmatch, lines) if row)
        for letter, count in collections.Counter(letters).most_common():
            print(letter, count)
        return
    cells = district(*options.numbers) if options.command == "district" else from_codes(options.text)
    options.map.write_text("".join(paint(line, cells) + "\n" for line in lines))


if __name__ == "__main__":
    main()
