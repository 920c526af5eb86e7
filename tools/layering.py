#!/usr/bin/env python3
"""Holds the layers of src/ apart; docs/architecture.md gives the reasons."""

import re
import sys
from pathlib import Path

LAYERS = ["engine", "platform", "framework", "content", "ui", "state", "rewards", "services", "production",
          "progression", "gameboard", "tutorials", "shop", "ads", "events", "meta", "app"]
# Not even a source file of these may reach into a later folder.
SEALED = {"engine", "platform"}
LIBRARY_HEADERS_IN_GAME = {"fmt/core.h", "tsl/ordered_map.h", "tsl/ordered_set.h"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
AMBIENT = re.compile(r"\b(system_clock|steady_clock|random_device|clock_gettime|mt19937\w*)\b")


def problem_in(line, path, layer):
    in_game = layer not in SEALED and layer != "app"
    if in_game and AMBIENT.search(line):
        return "game code takes time and randomness from the scene's services"
    include = INCLUDE.match(line)
    if not include:
        return None
    bracket, target = include.groups()
    is_header = path.suffix == ".h"
    if bracket == "<":
        if target.startswith("nlohmann/") and (is_header or path.parent.name != "json"):
            return "only the engine's JSON sources include the JSON library"
        if in_game and is_header and "." in target and target not in LIBRARY_HEADERS_IN_GAME:
            return f"a game header includes the library header <{target}>"
        return None
    folder = target.split("/")[0]
    if folder not in LAYERS:
        return f'"{target}" is not a path from src/'
    if LAYERS.index(folder) > LAYERS.index(layer) and (is_header or layer in SEALED):
        return f'{layer}/ includes "{target}" from a later folder'
    return None


def problems(source):
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(source).parts[0]
        if layer not in LAYERS:
            yield f"{path}: {layer} is no layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if problem := problem_in(line, path, layer):
                yield f"{path}:{number}: {problem}"


if __name__ == "__main__":
    found = list(problems(Path(__file__).resolve().parent.parent / "src"))
    sys.exit("\n".join(found) if found else 0)
