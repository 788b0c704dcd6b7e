#!/usr/bin/env python3
"""Measures the real game in a window on a display of its own, and prints the figures as JSON.

Usage: window.py GAME TOWN_DIRECTORY
"""

import contextlib
import json
import mmap
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
PLAY_BUTTON = (640, 648)
CORNER_MAP = (1175, 165)
CLOSE_MAP = (1210, 67)
# On the amber "Network" button, which only the town's display has.
TOWN_SIGN = (24, 400)
PATIENCE = 120


class Display:
    def __init__(self, directory):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-noreset",
             "-fbdir", directory],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ["DISPLAY"] = ":" + self.server.stdout.readline().strip()
        with open(f"{directory}/Xvfb_screen0", "rb") as file:
            self.dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

    def close(self):
        self.server.terminate()
        self.server.wait()

    def colour_at(self, x, y):
        start = len(self.dump) - ((HEIGHT - y) * WIDTH - x) * 4
        blue, green, red = self.dump[start : start + 3]
        return red, green, blue

    def is_blank(self):
        return self.colour_at(10, 10) == (0, 0, 0)

    def shows_logo(self):
        """The window is first filled with one colour, out of which the logo fades."""
        colours = {self.colour_at(x, HEIGHT // 3) for x in range(10, WIDTH, 40)}
        return len(colours) > 1 and (0, 0, 0) not in colours

    def shows_town(self):
        red, green, blue = self.colour_at(*TOWN_SIGN)
        return red > 240 and 150 < green < 215 and blue < 110


def wait_for(condition, meanwhile=lambda: time.sleep(0.002)):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"window.py: waited in vain for {condition.__name__}")
        meanwhile()


def mouse(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def click(point, pause=0.5):
    mouse("mousemove", *point, "click", 1, "sleep", pause)


@contextlib.contextmanager
def running(game, town, display):
    wait_for(display.is_blank)
    process = subprocess.Popen([game, "--data-dir", town], stdout=subprocess.DEVNULL)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


def first_picture(game, town, display):
    wait_for(display.is_blank)
    start = time.monotonic()
    with running(game, town, display):
        wait_for(display.shows_logo)
        return time.monotonic() - start


def drag(across, down):
    steps = 6
    words = ["mousemove", 640 - across // 2, 380 - down // 2, "mousedown", 1]
    for _ in range(steps):
        words += ["sleep", 0.06, "mousemove_relative", "--", across // steps, down // steps]
    mouse(*words, "sleep", 0.06, "mouseup", 1)


def peak_memory(game, town, display):
    """Loads the town, drags through it in a wide circle, and opens the map."""
    with running(game, town, display) as process:
        wait_for(display.shows_town, lambda: click(PLAY_BUTTON))
        for across, down in [(600, 0), (0, 360), (-600, 0), (-600, 0), (0, -360), (0, -360), (600, 0)]:
            for _ in range(6):
                drag(across, down)
        click(CORNER_MAP, 2)
        if display.shows_town():
            sys.exit("window.py: the map did not open")
        click(CLOSE_MAP, 1)
        with open(f"/proc/{process.pid}/status") as status:
            return int(re.search(r"VmHWM:\s*(\d+)", status.read())[1]) / 1024


def main(game, town):
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        os.environ.pop(name, None)
    with open(f"{town}/preferences.json") as file:
        preferences = json.load(file)
    with open(f"{town}/preferences.json", "w") as file:
        json.dump(preferences | {"username": "Robin"}, file)
    with tempfile.TemporaryDirectory() as directory, contextlib.closing(Display(directory)) as display:
        starts = [first_picture(game, town, display) for _ in range(5)]
        figures = {"first_picture_s": statistics.median(starts),
                   "resident_MiB": peak_memory(game, town, display)}
    print(json.dumps({"benchmarks": [{"name": "Window", **figures}]}))


if __name__ == "__main__":
    main(*sys.argv[1:])
