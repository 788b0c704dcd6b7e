#!/usr/bin/env python3
"""Redraws the career's curve and table in docs/ from what `playtest career` prints.

    build/release/playtest career | tools/balance/curve.py
"""

import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
WIDTH, HEIGHT, LEFT, RIGHT, GAP = 760, 590, 60, 20, 42
NAVY, AMBER, GREEN, BROWN, GRID = "#25305a", "#e8940c", "#2f9e57", "#9a5b2e", "#d9d2c0"


def read_rows(lines):
    """Lines of the form `kind name=value ...`, as dictionaries that also hold their kind."""
    rows = []
    for line in lines:
        values = {
            name: float(value) if re.fullmatch(r"[\d.]+", value) else value
            for name, value in re.findall(r"(\w+)=(\S+)", line)
        }
        if values:
            rows.append({"kind": line.split()[0], **values})
    return rows


def short(amount):
    for size, suffix in ((1e6, "M"), (1e3, "K")):
        if amount >= size:
            return f"{amount / size:.3g}{suffix}"
    return f"{amount:.0f}"


def clock(minute):
    return "{}:{:02}".format(*divmod(round(minute), 60))


def text(x, y, words, anchor="start", colour=NAVY):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


class Chart:
    def __init__(self, top, bottom, minutes, highest):
        self.top, self.bottom, self.minutes, self.highest = top, bottom, minutes, highest

    def x(self, minute):
        return LEFT + (WIDTH - LEFT - RIGHT) * minute / self.minutes

    def y(self, value):
        return self.bottom - (self.bottom - self.top) * value / self.highest

    def frame(self, title):
        yield text(LEFT, self.top - 12, title)
        for value in (0, self.highest / 2, self.highest):
            yield f'<path d="M{LEFT} {self.y(value):.0f}H{WIDTH - RIGHT}" stroke="{GRID}"/>'
            yield text(LEFT - 6, self.y(value) + 4, short(value), "end")
        for minute in range(0, int(self.minutes) + 1, 30):
            yield text(self.x(minute), self.bottom + 16, clock(minute), "middle")

    def line(self, rows, name, colour):
        points = " ".join(f"{self.x(row['minute']):.0f},{self.y(row[name]):.0f}" for row in rows)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5"/>'

    def mark(self, minute, value, colour):
        yield f'<circle cx="{self.x(minute):.0f}" cy="{self.y(value):.0f}" r="4" fill="{colour}"/>'


def ceiling(rows, name, step=5e5):
    return -(-max(row[name] for row in rows) // step) * step


def draw(curve):
    minutes = curve[-1]["minute"]
    points = Chart(30, 240, minutes, ceiling(curve, "points"))
    money = Chart(240 + GAP + 10, 402, minutes, ceiling(curve, "money"))
    material = Chart(402 + GAP + 10, HEIGHT - 28, minutes, ceiling(curve, "material", 1e4))
    yield (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" '
           'font-family="sans-serif" font-size="12">')
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" rx="12" fill="#fffaf0"/>'
    yield from points.frame("Rank points, by hours since the tutorial")
    yield from points.line(curve, "points", AMBER)
    for rank, row in enumerate([row for row in curve if row["kind"] == "ranked"][1:]):
        yield from points.mark(row["minute"], row["points"], NAVY)
        x, y = points.x(row["minute"]), points.y(row["points"])
        # The first promotions lie too close together for names beside their marks.
        stem = 150 - 42 * rank if row["minute"] < minutes / 3 else 0
        if stem > 0:
            yield f'<path d="M{x:.0f} {y:.0f}v{-stem}" stroke="{NAVY}"/>'
            yield text(x - 2, y - stem - 4, row["rank"])
        else:
            yield text(x - 6, y - 10, row["rank"], "end")
    yield from money.frame("Money in hand")
    yield from money.line(curve, "money", GREEN)
    yield from material.frame("Building material in hand")
    yield from material.line(curve, "material", BROWN)
    yield "</svg>"


def table(curve):
    yield "| rank | reached at | points | earned so far | gems left | material unused | consumers |"
    yield "|---|---|---|---|---|---|---|"
    for row in curve:
        if row["kind"] == "ranked":
            yield (f"| {row['rank']} | {clock(row['minute'])} | {short(row['points'])} "
                   f"| {short(row['earned'])} | {row['keys']:.0f} | {short(row['material'])} "
                   f"| {row['consumers']:.0f} |")


def main():
    lines = sys.stdin.read().splitlines()
    if not lines or json.loads(lines[-1])["rank"] != 6:
        sys.exit("curve.py: this career did not reach the top rank")
    curve = [row for row in read_rows(lines) if row["kind"] in ("ranked", "sample")]
    (ROOT / "docs/balance.svg").write_text("\n".join(draw(curve)) + "\n")
    page = ROOT / "docs/balance.md"
    rows = "\n".join(table(curve)) + "\n"
    page.write_text(re.sub(r"^\| rank \| reached at.*\n(\|.*\n)*", rows, page.read_text(), 1, re.M))


if __name__ == "__main__":
    main()
