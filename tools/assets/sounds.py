#!/usr/bin/env python3
"""Synthesises the game's sounds from their recipes.

    sounds.py RECIPE_DIR OUT_DIR

RECIPE_DIR/**/KEY.json becomes OUT_DIR/KEY.wav (an effect) or OUT_DIR/KEY.ogg (looping music), unless that file is
newer than what it is made from. The same recipes always give the same bytes. assets/sounds/README.md has the format.
"""

import json
import math
import os
import random
import re
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from itertools import accumulate, repeat
from operator import add, mul
from pathlib import Path

RATE = 32000
INSTRUMENTS = "parts/instruments.json"
REVERB_SECONDS = 3  # longer than any room rings
TAIL_SECONDS = 0.3  # how long an effect's reverb may outlast it
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class RecipeError(Exception):
    pass


def sample_count(seconds):
    return round(seconds * RATE)


def decay(level, seconds, count):
    """`count` levels that fall to 1/e every `seconds`, or hold when that is 0."""
    factor = math.exp(-1 / (seconds * RATE)) if seconds else 1
    return accumulate(repeat(factor, count - 1), mul, initial=level)


@dataclass
class Instrument:
    partials: list = field(default_factory=list)
    noise: list = None
    attack: float = 0.004
    release: float = 0.05
    slide: list = None
    vibrato: list = None

    def play(self, pitch, seconds, gain):
        """The samples of one note, held for `seconds` and then released."""
        count = sample_count(seconds + self.release)
        speeds = self.phase_speeds(pitch, count)
        phases = list(accumulate(speeds))
        samples = self.hiss(speeds, gain) if self.noise else [0.0] * count
        highest, sin = max(speeds), math.sin
        for ratio, level, fade in self.partials:
            if ratio * highest < math.pi:  # anything higher would fold back as a false tone
                levels = decay(level * gain, fade, count)
                samples = [sample + a * sin(ratio * phase) for sample, a, phase in zip(samples, levels, phases)]
        self.shape(samples)
        return samples

    def phase_speeds(self, pitch, count):
        """The note's frequency at each sample, in radians a sample."""
        speeds = [math.tau * 440 * 2 ** ((pitch - 69) / 12) / RATE] * count
        if self.slide:
            for i in range(count):
                segment, fraction = divmod(i * (len(self.slide) - 1) / count, 1)
                start, end = self.slide[int(segment):int(segment) + 2]
                speeds[i] *= 2 ** ((start + (end - start) * fraction) / 12)
        if self.vibrato:
            turn, depth = math.tau * self.vibrato[0] / RATE, 2 ** (self.vibrato[1] / 12) - 1
            speeds = [speed * (1 + depth * math.sin(turn * i)) for i, speed in enumerate(speeds)]
        return speeds

    def hiss(self, speeds, gain):
        """Noise through a band-pass filter that follows the pitch."""
        level, width, fade = self.noise
        dice = random.Random(len(speeds))
        samples, low, band = [], 0.0, 0.0
        for speed, a in zip(speeds, decay(level * gain, fade, len(speeds))):
            tuning = min(speed, 0.9)  # the filter is unstable much above this
            low += tuning * band
            band += tuning * (2 * dice.random() - 1 - low - width * band)
            samples.append(a * band)
        return samples

    def shape(self, samples):
        attack = min(sample_count(self.attack), len(samples))
        release = sample_count(self.release)
        for i in range(attack):
            samples[i] *= i / attack
        for i in range(release):
            samples[-1 - i] *= (i / release) ** 2


def parse_pitch(name):
    """The MIDI number of a note such as F#4."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise RecipeError(f'"{name}" is not a note')
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def chord_tone(chord, index):
    """The MIDI number of a triad's tone, counting upwards from its root, which lies in E3 to D#4."""
    root = 52 + (parse_pitch(chord.removesuffix("m") + "4") - 52) % 12
    octave, tone = divmod(index, 3)
    return root + 12 * octave + (0, 3 if chord.endswith("m") else 4, 7)[tone]


def parse_bar(text):
    """Each entry as (names sounding together, steps). A rest has no names."""
    for word in text.split():
        names, _, steps = word.partition(":")
        yield [] if names == "-" else names.split("+"), float(steps or 1)


@dataclass
class Part:
    instrument: str
    notes: str = ""
    pattern: str = ""
    gain: float = 1
    transpose: int = 0

    def bars(self, chords):
        """Each bar as a list of (pitches, steps)."""
        if self.pattern:
            return [[([chord_tone(chord, int(name)) for name in names], steps)
                     for names, steps in parse_bar(self.pattern)] for chord in chords]
        text = self.notes if isinstance(self.notes, str) else "|".join(self.notes)
        return [[(list(map(parse_pitch, names)), steps) for names, steps in parse_bar(bar)] for bar in text.split("|")]


@dataclass
class Recipe:
    step: float
    peak: float
    parts: list
    reverb: int = 0
    bar: int = 0
    chords: str = ""

    @property
    def loops(self):
        return bool(self.chords)

    def check_metre(self, part, bars):
        for number, bar in enumerate(bars, 1):
            if not math.isclose(sum(steps for _, steps in bar), self.bar):
                raise RecipeError(f"bar {number} of the {part.instrument} is not {self.bar} steps long")
        if len(bars) > len(self.chords.split()):
            raise RecipeError(f"the {part.instrument} has more bars than there are chords")

    def mix_part(self, mix, part, instrument):
        bars = part.bars(self.chords.split())
        if self.loops:
            self.check_metre(part, bars)
        played, position = {}, 0
        for pitches, steps in (entry for bar in bars for entry in bar):
            for pitch in pitches:
                if (pitch, steps) not in played:
                    played[pitch, steps] = instrument.play(pitch + part.transpose, steps * self.step, part.gain)
                mix_in(mix, sample_count(position * self.step), played[pitch, steps])
            position += steps

    def render(self, instruments):
        length = sample_count(len(self.chords.split()) * self.bar * self.step)
        mix = [0.0] * length
        for part in (Part(**fields) for fields in self.parts):
            if part.instrument not in instruments:
                raise RecipeError(f'there is no instrument "{part.instrument}"')
            self.mix_part(mix, part, Instrument(**instruments[part.instrument]))
        if self.loops:  # what still rings at the end is heard over the beginning
            mix, overhang = mix[:length], mix[length:]
            mix_in(mix, 0, overhang)
        if not any(mix):
            raise RecipeError("the sound is silent")
        return mix


def mix_in(mix, start, samples):
    end = start + len(samples)
    mix.extend(repeat(0.0, end - len(mix)))
    mix[start:end] = map(add, mix[start:end], samples)


def encode(recipe, samples, path):
    """Adds the room, sets the peak and writes the file."""
    reverb = ["reverb", recipe.reverb, 60, 70] if recipe.reverb else []
    if recipe.loops:  # playing the end first fills the room, so that the loop has no seam
        lead_in = samples[-sample_count(REVERB_SECONDS):]
        samples = lead_in + samples
        options, effects = ["-C", 3], ["channels", 2, *reverb, "trim", f"{len(lead_in)}s"]
    else:
        ring_out = ["pad", 0, TAIL_SECONDS, *reverb, "fade", "t", 0, f"{len(samples) + sample_count(TAIL_SECONDS)}s",
                    TAIL_SECONDS]
        options, effects = ["-b", 16], ring_out if reverb else []
    scale = 0.25 / max(map(abs, samples))  # headroom for the reverb
    data = array("f", map(mul, samples, repeat(scale))).tobytes()
    unfinished = path.with_name("." + path.name)
    command = ["sox", "-R", "-D", "-t", "f32", "-r", RATE, "-c", 1, "-", *options, "-c", 2 if recipe.loops else 1,
               unfinished, *effects, "gain", "-n", recipe.peak]
    result = subprocess.run(list(map(str, command)), input=data, capture_output=True)
    if result.returncode != 0:
        raise RecipeError(result.stderr.decode().strip())
    unfinished.replace(path)


def build(source, instruments, out):
    """Makes one sound. Gives the error message, if any."""
    try:
        recipe = Recipe(**json.loads(source.read_text()))
        path = out / (source.stem + (".ogg" if recipe.loops else ".wav"))
        changed = max(file.stat().st_mtime_ns for file in (source, instruments, Path(__file__)))
        if not path.is_file() or path.stat().st_mtime_ns <= changed:
            encode(recipe, recipe.render(json.loads(instruments.read_text())), path)
    except (RecipeError, OSError, TypeError, ValueError) as error:
        return f"{source}: error: {error}"
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = (Path(argument).resolve() for argument in sys.argv[1:])
    instruments = folder / INSTRUMENTS
    sources = sorted(set(folder.rglob("*.json")) - {instruments}, key=os.path.getsize, reverse=True)  # music first
    out.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        errors = list(filter(None, pool.map(build, sources, repeat(instruments), repeat(out))))
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
