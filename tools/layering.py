#!/usr/bin/env python3
"""Holds the layers of src/ apart; docs/architecture.md gives the reasons."""

import re
import sys
from pathlib import Path

LAYERS = ["engine", "platform", "framework", "content", "ui", "state", "rewards", "services", "production",
          "progression", "gameboard", "tutorials", "shop", "ads", "events", "meta", "app"]
# Not even a source file of these may reach into a later folder.
SEALED = {"engine", "platform"}
# The static facades through which any folder may call a later one, as a manager may be called.
FACADES = {"AnalyticsHelper", "CostHelper", "DeepLinkHelper", "DialogHelper", "GrantHelper", "IconizedListHelper",
           "InvestmentProductionUIHelper", "PellavanceCommonPropsHelper", "PrerequisiteHelper",
           "ProgressionLeaderboardHelper", "QuestHelper", "RewardHelper", "SmartShopSystemHelper", "SubscriptionHelper"}
# The few source files that reach into a later folder for something else: (source, header) and why.
EXCEPTIONS = {
    ("state/models/SaveFormat.cpp", "rewards/IReward.h"):
        "the inbox, the shop and the purchases keep rewards in the save, whose member tables must know their base",
    ("ui/core/CanvasPanel.cpp", "gameboard/GameboardPanel.h"):
        "the canvas binds the board's panel as the lowest of its layers",
    ("ui/core/ViewManagerBoard.cpp", "gameboard/GameboardPanel.h"):
        "the view manager owns the board's panel beneath every screen: it builds it, covers it and hands out its bars",
    ("ui/navigation/NavigationBar.cpp", "gameboard/hud/GameboardTopPanel.h"):
        "the bar closes its menu on the event that the board's top bar raises for its settings button",
    ("rewards/views/RewardCell.cpp", "progression/workers/views/WorkerCell.h"):
        "a card of worker cards is the worker's own cell",
    ("rewards/views/RewardCell.cpp", "progression/workers/views/WorkerPanel.h"):
        "the worker's cell shows the card's bonus texts on its panel",
    ("rewards/views/RewardsConfirmDialog.cpp", "progression/workers/views/WorkerCell.h"):
        "the revealed worker cards fill the bar of the worker's cell in the reward's card",
    ("rewards/views/RewardsConfirmDialog.cpp", "progression/workers/views/WorkerPanel.h"):
        "the revealed worker cards fill the bar of the worker's panel",
}
LIBRARY_HEADERS_IN_GAME = {"fmt/core.h", "tsl/ordered_map.h", "tsl/ordered_set.h"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
AMBIENT = re.compile(r"\b(system_clock|steady_clock|random_device|clock_gettime|mt19937\w*)\b")


def problem_in(line, path, layer):
    """`path` is the file's path from src/."""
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
    if LAYERS.index(folder) <= LAYERS.index(layer):
        return None
    if is_header or layer in SEALED:
        return f'{layer}/ includes "{target}" from a later folder'
    stem = Path(target).stem
    if stem.endswith("Manager") or stem in FACADES or (path.as_posix(), target) in EXCEPTIONS:
        return None
    return f'{layer}/ includes "{target}" from a later folder, and it is neither a manager nor a facade'


def problems(source):
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source)
        layer = relative.parts[0]
        if layer not in LAYERS:
            yield f"{path}: {layer} is no layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if problem := problem_in(line, relative, layer):
                yield f"{path}:{number}: {problem}"
    yield from stale_exceptions(source)


def stale_exceptions(source):
    """An exception whose include has gone is struck from the list."""
    for name, target in EXCEPTIONS:
        path = source / name
        lines = path.read_text().splitlines() if path.is_file() else []
        if not any((include := INCLUDE.match(line)) and include.group(2) == target for line in lines):
            yield f'{path}: the exception for "{target}" is no longer used'


if __name__ == "__main__":
    found = list(problems(Path(__file__).resolve().parent.parent / "src"))
    sys.exit("\n".join(found) if found else 0)
