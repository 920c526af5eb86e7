#!/usr/bin/env python3
"""Bakes the asset sources into the folder that the game reads.

    bake.py SOURCE_ASSETS OUT_DIR

    art/**/KEY.svg      -> sprites/KEY.png, sprites/half/KEY.png at half the size, and an entry in sprites/index.json
                           (files under parts/ are only included)
    art/**/*.csv        -> alias rows (key,name) of Sprites.csv, which also maps every sprite to itself
    views/**/KEY.json   -> views/KEY.json
    views/**/*.csv      -> alias rows of Prefabs.csv, likewise
    text/*.csv          -> Localization.csv
    sounds/**           -> sounds/, through sounds.py
    any other JSON, CSV or text file is copied as it lies

Every build runs this, so it leaves at once when no file changed. Pictures and sounds are kept in the user's cache
under a hash of what they are made from, and so are made once for all checkouts.
"""

import csv
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path, PurePosixPath

TOOLS = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "thornkeep" / "assets"
CACHE_LIFETIME = 30 * 24 * 3600
STAMP = ".baked"
TEXT_HEADER = ["Key", "English", "German", "ChineseSimplified"]
COPIED_SUFFIXES = {".json", ".csv", ".txt"}


class BakeError(Exception):
    pass


def list_files(root):
    """The relative paths of the visible files under `root`, sorted."""
    found = []
    for folder, folders, names in os.walk(root):
        folders[:] = [name for name in folders if not name.startswith((".", "__"))]
        prefix = folder[len(str(root)) + 1:]
        found += [os.path.join(prefix, name) for name in names if not name.startswith(".")]
    return sorted(found)


def fingerprint(*roots):
    """Changes whenever a file under one of the folders is added, removed or written."""
    digest = hashlib.sha256()
    for root in roots:
        for name in list_files(root):
            status = os.stat(f"{root}/{name}")
            digest.update(f"{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def cached(inputs, make, recipe=""):
    """The cache folder for these input files and this recipe, filled by `make(folder)` if this is the first time."""
    digest = hashlib.sha256(recipe.encode())
    for path in inputs:
        digest.update(path.name.encode() + hashlib.sha256(path.read_bytes()).digest())
    entry = CACHE / digest.hexdigest()[:32]
    if not entry.is_dir():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            made = Path(scratch) / "made"
            made.mkdir()
            make(made)
            try:
                made.rename(entry)
            except OSError:
                if not entry.is_dir():  # otherwise a build in another checkout was faster
                    raise
    os.utime(entry)
    return entry


def prune_cache():
    for entry in CACHE.glob("*"):
        try:
            if entry.stat().st_mtime < time.time() - CACHE_LIFETIME:
                shutil.rmtree(entry)
        except FileNotFoundError:
            pass  # another build removed it meanwhile


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(result.stderr.strip() or f"{command[0]} failed")


def drawing_with_parts(path, found=None):
    """The drawing and every file that it includes, at any depth."""
    found = [] if found is None else found
    if path not in found:
        if not path.is_file():
            raise BakeError(f"includes {path}, which does not exist")
        found.append(path)
        if path.suffix == ".svg":
            for name in re.findall(r"""(?:href=["']|url\()(?!data:)([^"'#]+)""", path.read_text(encoding="utf-8")):
                # rsvg-convert resolves every link from the drawing, also the links inside its parts.
                drawing_with_parts((found[0].parent / name).resolve(), found)
    return found


def size_of(png):
    return int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")


def rasterise(path):
    """The PNG of a drawing, the same at half its size (rounded up), and its entry in the index. A sprite drawn at half
    its size or smaller, as the board is in the usual window, is read from the half, which holds a quarter of the
    pixels to decode."""
    def make(out):
        run("rsvg-convert", "-o", out / "sprite.png", path)
        run("rsvg-convert", "--zoom", "0.5", "-o", out / "half.png", path)

    folder = cached(drawing_with_parts(path), make, "sprite.png, half.png")
    png, half = (folder / "sprite.png").read_bytes(), (folder / "half.png").read_bytes()
    (width, height), half_size = size_of(png), size_of(half)
    entry = {"width": width, "height": height, "half": list(half_size)}
    borders = re.search(r"""<svg\b[^>]*\bdata-slice=["']([^"']*)""", path.read_text(encoding="utf-8"))
    if borders:
        if not re.fullmatch(r"\d+( \d+){3}", borders[1]):
            raise BakeError("data-slice must be four whole numbers: left top right bottom")
        left, top, right, bottom = entry["slice"] = [int(number) for number in borders[1].split()]
        if left + right > entry["width"] or top + bottom > entry["height"]:
            raise BakeError("data-slice is larger than the sprite")
    return png, half, entry


def format_table(rows):
    """In the game's dialect an empty last cell needs quotes, and a line break is a backslash and an n."""
    def cell(text):
        text = text.replace("\r\n", "\n").replace("\n", "\\n")
        return text if re.fullmatch(r'[^,"]+', text) else '"' + text.replace('"', '""') + '"'

    return "".join(",".join(map(cell, row)) + "\n" for row in rows).encode()


class Baker:
    """Works out every output in memory. A fault is noted and the work goes on, so one run reports them all."""

    def __init__(self, source):
        self.source = source
        self.files = [PurePosixPath(name) for name in list_files(source)]
        self.outputs = {}
        self.errors = []

    def bake(self):
        self.copy_data()
        self.bake_key_table("Sprites.csv", "art", self.bake_sprites())
        self.bake_key_table("Prefabs.csv", "views", self.bake_views())
        self.bake_text()
        self.bake_sounds()

    def under(self, folder, suffix):
        return [path for path in self.files if path.parts[0] == folder and path.suffix == suffix]

    def fail(self, place, message):
        self.errors.append(f"{self.source}/{place}: error: {message}")

    def claim(self, owners, key, place):
        if key in owners:
            self.fail(place, f'the key "{key}" is already used by {owners[key]}')
            return False
        owners[key] = place
        return True

    def unique(self, paths):
        """The game finds files without regard to case, so keys may not differ by case alone."""
        owners = {}
        return [path for path in paths if self.claim(owners, path.stem.lower(), path)]

    def read_rows(self, path, width):
        reader = csv.reader(io.StringIO((self.source / path).read_text(encoding="utf-8-sig")))
        for row in filter(None, reader):
            place = f"{path}:{reader.line_num}"
            if len(row) == width:
                yield place, row
            else:
                self.fail(place, f"{len(row)} cells instead of {width} (a cell with a comma needs quotes)")

    def copy_data(self):
        for path in self.files:
            if path.parts[0] not in ("art", "views", "text", "sounds") and path.suffix in COPIED_SUFFIXES:
                self.outputs[str(path)] = (self.source / path).read_bytes()

    def bake_views(self):
        views = self.unique(self.under("views", ".json"))
        for path in views:
            self.outputs[f"views/{path.name}"] = (self.source / path).read_bytes()
        return views

    def bake_sprites(self):
        from concurrent.futures import ThreadPoolExecutor  # slow to import, and a run with nothing to do needs none

        drawings = self.unique(path for path in self.under("art", ".svg") if "parts" not in path.parts)
        index = {}
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for path, job in [(path, pool.submit(rasterise, self.source / path)) for path in drawings]:
                try:
                    png, half, index[path.stem] = job.result()
                    self.outputs[f"sprites/{path.stem}.png"], self.outputs[f"sprites/half/{path.stem}.png"] = png, half
                except BakeError as error:
                    self.fail(path, error)
        self.outputs["sprites/index.json"] = json.dumps(index, separators=(",", ":")).encode()
        return drawings

    def bake_key_table(self, name, folder, paths):
        owners = {path.stem: path for path in paths}
        rows = [[key, key] for key in owners]
        aliases = [entry for path in self.under(folder, ".csv") for entry in self.read_rows(path, 2)]
        rows += [row for place, row in aliases if self.claim(owners, row[0], place)]
        names = {path.stem for path in paths}
        for place, (_, target) in aliases:
            reference = re.fullmatch(r"\[\[(.*)\]\]", target)
            if target and not (reference[1] in owners if reference else target in names):
                self.fail(place, f'"{target}" does not exist')
        self.outputs[name] = format_table(rows)

    def bake_text(self):
        owners = {}
        rows = [TEXT_HEADER]
        for path in self.under("text", ".csv"):
            records = list(self.read_rows(path, len(TEXT_HEADER)))
            if not records or records[0][1] != TEXT_HEADER:
                self.fail(path, "the first line must be " + ",".join(TEXT_HEADER))
            rows += [row for place, row in records[1:] if self.claim(owners, row[0], place)]
        self.outputs["Localization.csv"] = format_table(rows)

    def bake_sounds(self):
        recipes = [self.source / path for path in self.files if path.parts[0] == "sounds"]
        synthesiser = TOOLS / "sounds.py"
        if not recipes:
            return
        modules = [path for path in sorted(TOOLS.rglob("*.py")) if path.name != Path(__file__).name]
        try:
            folder = cached(modules + recipes,
                            lambda out: run(sys.executable, "-B", synthesiser, self.source / "sounds", out))
        except BakeError as error:
            self.fail("sounds", error)
            return
        for name in list_files(folder):
            self.outputs[f"sounds/{name}"] = (folder / name).read_bytes()


def write_outputs(out, outputs):
    for name in set(list_files(out)) - set(outputs):
        (out / name).unlink()
    for name, content in outputs.items():
        path = out / name
        if not path.is_file() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = (Path(argument).resolve() for argument in sys.argv[1:])
    stamp = out / STAMP
    inputs = fingerprint(source, TOOLS)
    if stamp.is_file() and stamp.read_text() == inputs + fingerprint(out):
        return
    if not stamp.is_file() and list_files(out):
        sys.exit(f"{out}: error: this folder holds files that were not baked, and baking would delete them")

    out.mkdir(parents=True, exist_ok=True)
    stamp.write_text("")
    baker = Baker(source)
    baker.bake()
    write_outputs(out, baker.outputs)
    prune_cache()
    if baker.errors:
        sys.exit("\n".join(baker.errors))
    stamp.write_text(inputs + fingerprint(out))


if __name__ == "__main__":
    main()
