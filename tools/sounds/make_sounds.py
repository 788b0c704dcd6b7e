#!/usr/bin/env python3
"""Plays content/sounds/score.txt into the .wav files beside it."""

import array
import functools
import math
import pathlib
import sys
import wave
from typing import NamedTuple

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "content" / "sounds"
RATE = 22050
PEAK = 0.8
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
ECHOES = [(0.131, 0.16), (0.257, 0.12), (0.419, 0.08)]  # Seconds and loudness: a small room.


class Voice(NamedTuple):
    attack: float
    release: float
    partials: list  # Of (multiple of the pitch, loudness, decay a second).


VOICES = {
    "wood": Voice(0.002, 0.02, [(1, 1, 55), (2.7, 0.3, 110)]),
    "marimba": Voice(0.004, 0.15, [(1, 1, 3.2), (2, 0.12, 6), (4, 0.2, 16)]),
    "bell": Voice(0.004, 0.9, [(1, 1, 1.8), (2, 0.25, 3), (3, 0.08, 6)]),
    "pad": Voice(0.45, 0.7, [(1, 0.6, 0.15), (1.004, 0.4, 0.15), (2, 0.14, 0.4)]),
    "bass": Voice(0.012, 0.2, [(1, 1, 1.4), (2, 0.35, 2.2), (3, 0.1, 4)]),
}


@functools.cache
def tone(voice, pitch, seconds):
    attack, release, partials = VOICES[voice]
    hertz = 440 * 2 ** ((SEMITONES[pitch[0]] + 12 * int(pitch[1:]) - 57) / 12)
    samples = []
    for index in range(int((seconds + release) * RATE)):
        time = index / RATE
        envelope = min(1, time / attack, (seconds + release - time) / release)
        samples.append(envelope * sum(
            loudness * math.exp(-decay * time) * math.sin(math.tau * hertz * multiple * time)
            for multiple, loudness, decay in partials))
    return samples


def render(lines, beat, loops):
    notes, ends = [], {}
    for voice, loudness, *words in lines:
        for word in filter("|".__ne__, words):
            pitches, _, beats = word.partition(":")
            start, seconds = ends.get(voice, 0), float(beats or 1) * beat
            ends[voice] = start + seconds
            if pitches != "-":
                notes += [(round(start * RATE), float(loudness), tone(voice, pitch, seconds))
                          for pitch in pitches.split("+")]
    lengths = {round(end * RATE) for end in ends.values()}
    if loops and len(lengths) != 1:
        sys.exit(f"the voices of a loop must be equally long, not {ends}")
    length = lengths.pop() if loops else max(start + len(note) for start, _, note in notes)

    # What rings on past the end of a loop wraps round to its beginning, so there is no seam.
    mix = [0.0] * length
    for start, loudness, note in notes:
        for index, sample in enumerate(note, start):
            mix[index % length] += sample * loudness
    for delay, loudness in ECHOES if loops else []:
        shift = round(delay * RATE)
        mix = [now + loudness * mix[index - shift] for index, now in enumerate(mix)]
    gain = PEAK * 32767 / max(map(abs, mix))
    return array.array("h", (round(sample * gain) for sample in mix))


def main():
    sounds = []
    for line in (FOLDER / "score.txt").read_text(encoding="utf-8").splitlines():
        words = line.partition("#")[0].split()
        if words and words[0] == "sound":
            sounds.append((words[1], 60 / float(words[2]), words[3] == "loop", []))
        elif words:
            sounds[-1][3].append(words)
    for name, beat, loops, lines in sounds:
        with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(render(lines, beat, loops).tobytes())


if __name__ == "__main__":
    main()
