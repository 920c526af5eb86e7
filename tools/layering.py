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
# A view asks and shows; it changes no game state. A view is a file under a views/ folder, or one that declares or
# defines a member of a view class: a class whose name ends in Dialog, Screen, Cell or Panel, or that derives from
# one, however far down. These are the calls that change state, each with the name by which it is listed below.
STATE_CHANGES = {
    "SaveUser": re.compile(r"\bSaveUser(?:Immediately)?\s*\("),
    "Apply": re.compile(r"(?:\bApplyRewards\s*\(|[\w\]](?:->|\.)Apply\s*\()"),
    "Deduct": re.compile(r"\b(?:TryDeduct|DeductCosts)\s*\("),
    "ModifyResourceAmount": re.compile(r"\bModifyResourceAmount\s*\("),
    "Execute": re.compile(r"(?:->|\.)Execute\s*\(\s*\)"),
    "UserSetter": re.compile(r"\b(?:SetCounter|SetFlag|IncrementCounter|SetTimer|SetTag)\s*\("),
    "Perk": re.compile(r"\b(?:ConsumePerk|ActivatePerk)\s*\("),
}
# The views that still change state, each call kind with its reason. The list only shrinks: an entry whose call has
# gone is struck, and a view that is not on it, or a kind of call that its entry does not name, fails.
VIEWS_THAT_CHANGE_STATE = {
    ("app/developer/DebugDialog.cpp", "ModifyResourceAmount"): "a developer's tool: it hands out resources on request",
    ("app/developer/DebugDialog.cpp", "SaveUser"): "a developer's tool: it saves what it has changed",
}
# Calls up the layers go to a manager or a facade; each source file that calls a later folder's manager, or hears
# one of its static events, counts once for that manager. This is the count for each pair of folders, and it only
# shrinks: a count that grows fails, and one that has shrunk is lowered here.
UPWARD_CALLS = {
    ("content", "services"): 4,
    ("content", "state"): 2,
    ("content", "ui"): 1,
    ("framework", "content"): 7,
    ("framework", "events"): 1,
    ("framework", "production"): 1,
    ("framework", "progression"): 1,
    ("framework", "services"): 7,
    ("framework", "state"): 2,
    ("framework", "ui"): 3,
    ("gameboard", "ads"): 1,
    ("gameboard", "events"): 4,
    ("gameboard", "meta"): 3,
    ("gameboard", "shop"): 2,
    ("gameboard", "tutorials"): 2,
    ("production", "ads"): 2,
    ("production", "meta"): 1,
    ("production", "progression"): 11,
    ("production", "shop"): 2,
    ("production", "tutorials"): 2,
    ("progression", "events"): 5,
    ("progression", "shop"): 1,
    ("progression", "tutorials"): 1,
    ("rewards", "progression"): 8,
    ("rewards", "services"): 2,
    ("services", "events"): 2,
    ("services", "meta"): 1,
    ("services", "production"): 4,
    ("services", "progression"): 7,
    ("services", "shop"): 4,
    ("services", "tutorials"): 1,
    ("shop", "ads"): 1,
    ("state", "events"): 1,
    ("state", "production"): 2,
    ("state", "progression"): 1,
    ("state", "services"): 5,
    ("state", "shop"): 1,
    ("tutorials", "events"): 1,
    ("tutorials", "shop"): 2,
    ("ui", "production"): 1,
    ("ui", "progression"): 2,
    ("ui", "services"): 8,
    ("ui", "shop"): 2,
    ("ui", "state"): 4,
    ("ui", "tutorials"): 2,
}
# Types of a later folder that a file names without its header, by a declaration, by a test of a class's name, by a
# type found by its name, or by a name passed to a function that does either with it, however far down. The list only shrinks: each is to become an event, an interface that the later folder provides, or a call of a manager.
LATER_TYPES_NAMED = {
    ("rewards/views/RewardCell.h", "WorkerCell"),
    ("rewards/views/RewardsConfirmDialog.h", "WorkerPanel"),
    ("state/models/IAPPurchaseRecordModel.h", "IReward"),
    ("state/models/InboxItemModel.h", "IReward"),
    ("state/models/RealMoneyCacheModel.h", "IReward"),
    ("state/models/SmartShopItemModels.h", "IReward"),
    ("ui/core/CanvasPanel.h", "GameboardPanel"),
    ("ui/notices/ToasterConfig.h", "IPrerequisite"),
    ("ui/core/ViewManagerScreens.cpp", "ShopScreen"),
    ("ui/core/ViewManagerScreens.cpp", "WorkerScreen"),
    ("ui/core/ViewManagerScreens.cpp", "WorldMapScreen"),
    ("ui/links/DeepLinkHelper.cpp", "ShopScreen"),
    ("ui/links/DeepLinkHelper.cpp", "WorkerScreen"),
    ("ui/links/DeepLinkHelper.cpp", "WorldMapScreen"),
    ("ui/menus/MoreButtonCell.cpp", "GameNewsButtonNotificationDot"),
    ("ui/menus/MoreButtonCell.cpp", "InboxButtonNotificationDot"),
    ("gameboard/GameboardPanel.cpp", "HomebaseScreen"),
    ("gameboard/GameboardPanel.cpp", "ShopScreen"),
    ("gameboard/GameboardPanel.cpp", "WorldMapScreen"),
    ("rewards/packs/LootPackRuleReward.cpp", "WorkerResourceRuleConfig"),
    ("tutorials/first_time/FTUETutorialPointers.cpp", "ShopScreen"),
    ("tutorials/first_time/steps/FTUETutorialHomebaseStep.cpp", "HomebaseNavigationButton"),
    ("tutorials/first_time/steps/FTUETutorialMapStep.cpp", "MapNavigationButton"),
    ("tutorials/first_time/steps/FTUETutorialShopStep.cpp", "ShopNavigationButton"),
    ("rewards/WorkerCardReward.h", "WorkerRarity"),
    ("state/prerequisites/ComparisonUtil.h", "WorkerGender"),
    ("state/prerequisites/ComparisonUtil.h", "WorkerRarity"),
}
# The facades are few and stay so.
MOST_FACADES = 14
VIEW_CLASS_SUFFIXES = ("Dialog", "Screen", "Cell", "Panel")
CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)", re.M)
BASE = re.compile(r"(?:(?:public|protected|private|virtual)\s+)*([\w:]+)")
# A member defined outside its class stands at the start of a line: "void WorkerCell::OnCreate() {".
MEMBER_DEFINITION = re.compile(r"^(?:[\w:<>,*& ]+ )?(\w+)::~?\w+\(", re.M)
LIBRARY_HEADERS_IN_GAME = {"fmt/core.h", "tsl/ordered_map.h", "tsl/ordered_set.h"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
DEFINITION = re.compile(r"^\s*(?:(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{]|"
                        r"enum(?:\s+class|\s+struct)?\s+(\w+)\s*(?::\s*[\w:]+\s*)?\{)", re.M)
MANAGER_CALL = re.compile(r"\b(\w+Manager)::\w+\s*\(")
# A static member of a manager named without a call: `Listen(WorkerManager::cardsLevelledEvent, ...)`.
MANAGER_MEMBER = re.compile(r"\b(\w+Manager)::(\w+)\b(?!\s*\()")
STATIC_EVENT = re.compile(r"\bstatic\s+inline\s+(?:\w+::)*(?:\w*Event<[^;]*?>|\w*Delegate)\s+(\w+)\s*[;{=]")
# A type of a later folder declared to be used without its header, at the start of a line however indented, or named
# by an elaborated type in a declaration: `void Show(class ShopScreen* screen);`.
FORWARD_DECLARATION = re.compile(r"^[ \t]*(?:class|struct|enum\s+class|enum\s+struct|enum)\s+(\w+)\s*"
                                 r"(?::\s*[\w:]+\s*)?;|(?<!enum )\b(?:class|struct)\s+(\w+)\s*[*&]", re.M)
# A name given to a manager: `using Boxes = GachaBoxManager;`, `typedef GachaBoxManager Boxes;`.
MANAGER_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:[\w:]*::)?(\w+Manager)\s*;|"
                           r"\btypedef\s+(?:[\w:]*::)?(\w+Manager)\s+(\w+)\s*;")
# A reference, a pointer or a handle to a manager held by a variable, a member or a parameter:
# `GachaBoxManager& boxes`, `const GachaBoxManager* m_boxes`, `Ref<GachaBoxManager> boxes`.
MANAGER_HELD = re.compile(r"\b(\w+Manager)\s*(?:>\s*[&*]*|(?:const\b\s*)?[&*]+)\s*(?:const\b\s*)?([a-z_]\w*)\s*[=;,){]")
# A class told by its name as a string, which hides from the includes what the code depends on: a line that compares
# a class's name, or the start of it, or looks for it in a list, with a text or with a constant that holds one; or a
# type found by name. The name is a class's, or a variable's that was given one: `const auto kind = c.className();`,
# `std::string kind(c.className());`, or a member's, `m_kind = c.className();`.
CLASS_NAME = r"[\w.>-]*className\(\)"
NAME_HELD = re.compile(rf"\b([a-z_]\w*)\s*(?:=\s*{CLASS_NAME}\s*;|\{{\s*{CLASS_NAME}\s*\}}\s*;)|"
                       rf"\b([\w:]+(?:<[^;<>]*>)?[\s&*]+)([a-z_]\w*)\s*\(\s*{CLASS_NAME}\s*\)\s*;")
# Words before a name and a parenthesis that make it a call, not a variable initialised by what is in it.
NOT_A_TYPE = {"return", "co_return", "co_yield", "throw", "else", "case", "delete", "new"}
# A test of the start of a name names every class whose name starts so.
STARTS = r"\.\s*starts_with\s*\("


def class_name_test(name):
    return re.compile(rf"{name}\s*[=!]=|[=!]=\s*{name}|{name}\s*\.\s*(?:starts_with|compare)\s*\(|"
                      rf"\b(?:[Cc]ontains|count|find)\s*\([^;]*{name}")


# A type found by its name, given as a text, a constant of texts, a loop's variable or a parameter.
TYPE_BY_NAME = re.compile(r'\bTypeInfo::Find\(\s*("\w+"|[A-Za-z_]\w*)\s*[),]')
TEXT = re.compile(r'"(\w+)"')


def name_parameter(name):
    """A class's name compared with a parameter of the function, `button->className() == buttonClass`, its start
    tested by one, or looked for in one, to tell which argument of the function's calls is a class's name."""
    return re.compile(rf"{name}\s*[=!]=\s*([a-z]\w*)\b(?!\s*[(.\[:]|->)|\b([a-z]\w*)\s*[=!]=\s*{name}|"
                      rf"{name}\s*\.\s*(?:starts_with|compare)\s*\(\s*([a-z]\w*)\s*\)|"
                      rf"\b([a-z]\w*)\s*(?:\.|->)\s*(?:contains|count|find)\s*\(\s*{name}|"
                      rf"\b(?:Contains|find)\s*\(\s*([a-z]\w*)\s*,\s*{name}")


# The head of a function with its parameters, and of a lambda kept in a variable, which is called as a function of
# that name: `const auto isKind = [&](std::string_view kind) {`.
FUNCTION_HEAD = re.compile(r"^[\w:<>,*& ]*?\b(\w+)\s*\(([^()]*)\)[^;{()]*\{", re.M)
LAMBDA_HEAD = re.compile(r"\b(\w+)\s*=\s*\[[^\[\]]*\]\s*\(([^()]*)\)[^;{()]*\{")
STATEMENTS = {"if", "for", "while", "switch", "catch"}
# A constant of texts: `constexpr const char* SHOP_SCREEN = "ShopScreen";` or `NAMES[] = {"A", "B"};`.
TEXT_CONSTANT = re.compile(r"\b([A-Z][A-Z0-9_]*)(?:\[\d*\])?\s*=\s*(\{[^;]*\}|\"\w*\")")
MOST_EXCEPTIONS = 8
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
    yield from views_that_change_state(source)
    yield from upward_references(source)
    if len(FACADES) > MOST_FACADES:
        yield f"{len(FACADES)} facades, where {MOST_FACADES} are the most: call a manager, or fold a facade into one"
    if len(EXCEPTIONS) > MOST_EXCEPTIONS:
        yield (f"{len(EXCEPTIONS)} exceptions, where {MOST_EXCEPTIONS} are the most: call a manager, or raise an "
               "event that the later folder hears")


def folders_of_classes(source):
    """The folder that defines each class name; a name that several folders define is left out."""
    folders = {}
    for path in source.rglob("*.h"):
        for defined in DEFINITION.finditer(path.read_text()):
            folders.setdefault(defined.group(1) or defined.group(2), set()).add(path.relative_to(source).parts[0])
    return {name: next(iter(found)) for name, found in folders.items() if len(found) == 1}


def manager_events(source):
    """{manager: names of the static events declared in its header}."""
    events = {}
    for path in source.rglob("*.h"):
        text = path.read_text()
        declared = set(STATIC_EVENT.findall(text))
        for defined in DEFINITION.finditer(text):
            if declared and (defined.group(1) or "").endswith("Manager"):
                events.setdefault(defined.group(1), set()).update(declared)
    return events


def code_of(path):
    return without_comments_and_texts(path.read_text()) if path.is_file() else ""


def managers_called(source, path):
    """The managers that a file calls: by their names, by a name given to them here or in a header included, or
    through a reference or a pointer to one held here or by the header of the same name."""
    code = code_of(path)
    managers = [call.group(1) for call in MANAGER_CALL.finditer(code)]
    aliases = code + "".join(code_of(source / found.group(2)) for found in INCLUDE.finditer(path.read_text())
                             if found.group(1) == '"')
    for alias in MANAGER_ALIAS.finditer(aliases):
        name, manager = (alias.group(1), alias.group(2)) if alias.group(1) else (alias.group(4), alias.group(3))
        if re.search(rf"\b{name}::\w+\s*\(", code):
            managers.append(manager)
    header = path.with_suffix(".h")
    held = code + (code_of(header) if header != path else "")
    for found in MANAGER_HELD.finditer(held):
        if re.search(rf"\b{found.group(2)}\s*(?:\.|->)\s*\w+\s*\(", code):
            managers.append(found.group(1))
    return managers


def upward_calls(source, folders):
    """{(folder, later folder): {(file, manager)}} for the calls of each file to a later folder's managers, and for
    the static events of theirs that it hears."""
    events = manager_events(source)
    calls = {}
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source)
        layer = relative.parts[0]
        managers = managers_called(source, path)
        managers += [member.group(1) for member in MANAGER_MEMBER.finditer(code_of(path))
                     if member.group(2) in events.get(member.group(1), ())]
        for manager in managers:
            target = folders.get(manager)
            if target in LAYERS and layer in LAYERS and LAYERS.index(target) > LAYERS.index(layer):
                calls.setdefault((layer, target), set()).add((relative.as_posix(), manager))
    return calls


def upward_references(source):
    folders = folders_of_classes(source)
    calls = upward_calls(source, folders)
    functions = Functions(source)
    parameters = class_name_parameters(functions)
    seen = set()
    for pair in sorted(set(calls) | set(UPWARD_CALLS)):
        found, allowed = len(calls.get(pair, ())), UPWARD_CALLS.get(pair, 0)
        if found > allowed:
            listed = ", ".join(f"{name} calls {manager}" for name, manager in sorted(calls[pair]))
            yield (f"{pair[0]}/ calls {found} managers of {pair[1]}/ where {allowed} are allowed: raise an event that "
                   f"{pair[1]}/ hears, or let {pair[1]}/ provide what {pair[0]}/ declares ({listed})")
        elif found < allowed:
            yield f"{pair[0]}/ calls {found} managers of {pair[1]}/: lower its count in UPWARD_CALLS from {allowed}"
    for file in functions.files:
        path, relative, text = file.path, file.relative, file.text
        layer = relative.parts[0]
        facade = path.stem in FACADES
        named = [(found.start(), found.group(1) or found.group(2), "declares")
                 for found in FORWARD_DECLARATION.finditer("" if facade else file.code)]
        constants = text_constants(path)
        named += types_found_by_name(text, constants)
        named += class_names_tested(file, constants)
        named += class_names_passed(functions, file, constants, parameters)
        reported = set()
        for at, name, how in starts_expanded(named, folders):
            target = folders.get(name)
            if not (target in LAYERS and layer in LAYERS and LAYERS.index(target) > LAYERS.index(layer)):
                continue
            # Any folder may call a manager, so naming one hides nothing.
            if how == "tests by its name" and name.endswith("Manager"):
                continue
            if (relative.as_posix(), name) in LATER_TYPES_NAMED:
                seen.add((relative.as_posix(), name))
                continue
            number = text.count("\n", 0, at) + 1
            if (number, name) in reported:
                continue
            reported.add((number, name))
            yield f"{path}:{number}: {layer}/ {how} {name} of the later {target}/: include its manager, or hear its event"
    for name, type_name in sorted(LATER_TYPES_NAMED - seen):
        yield f"{source / name}: {type_name} is no longer named there; strike it from LATER_TYPES_NAMED"


def starts_expanded(named, folders):
    """Each name whose start is tested stands for every class whose name starts so."""
    for at, name, how in named:
        if how == "tests by the start of its name" or name.endswith("*"):
            start = name.rstrip("*")
            yield from ((at, full, "tests by its name") for full in sorted(folders) if full.startswith(start))
        else:
            yield at, name, how


def text_constants(path):
    """{constant: its texts}, of a file and of the header of the same name."""
    header = path.with_suffix(".h")
    texts = path.read_text() + (header.read_text() if header != path and header.is_file() else "")
    return {found.group(1): TEXT.findall(found.group(2)) for found in TEXT_CONSTANT.finditer(texts)}


def names_in(argument, text, at, constants):
    """The texts that an argument stands for: itself, a constant's, or those of the list that a loop before `at`
    walks with it as its variable."""
    if argument.startswith('"'):
        return TEXT.findall(argument)
    if argument in constants:
        return constants[argument]
    if not re.fullmatch(r"[a-z]\w*", argument):
        return []
    loops = re.findall(rf"\bfor\s*\((?:[^;:()]|::)*\b{argument}\s*:\s*([A-Z][A-Z0-9_]*)\s*\)", text[:at])
    return constants.get(loops[-1], []) if loops else []


def types_found_by_name(text, constants):
    return [(found.start(), name, "finds by its name") for found in TYPE_BY_NAME.finditer(text)
            for name in names_in(found.group(1), text, found.start(), constants)]


def class_names_tested(file, constants):
    """(offset, name, how) for each name that a line compares a class's name with: a text of the line, a constant of
    its statement, or a loop's variable over a constant; a name whose start is tested ends in "*"."""
    named = []
    tests = [(class_name_test(name), name_parameter(name), start, end) for name, start, end in file.class_names]
    lines = file.text.splitlines(keepends=True)
    codes = [without_comments_and_texts(line) for line in lines]
    offset = 0
    for number, (line, code) in enumerate(zip(lines, codes)):
        testing = [(test, compared) for test, compared, start, end in tests
                   if start <= offset < end and test.search(code)]
        if testing:
            names = TEXT.findall(line)
            for word in re.findall(r"\b[A-Z][A-Z0-9_]*\b", statement_around(codes, number)):
                names += constants.get(word, [])
            for _, compared in testing:
                for found in compared.finditer(code):
                    variable = next(group for group in found.groups() if group)
                    names += names_in(variable, file.text, offset, constants)
            start = "*" if re.search(STARTS, code) else ""
            named += [(offset, name + start, "tests by its name") for name in names]
        offset += len(line)
    return named


def statement_around(codes, number):
    """The lines of the statement that holds line `number`: those before it that end none, and those after it up to
    the one that ends it."""
    def ends(code):
        return not code.strip() or code.rstrip()[-1] in ";{}" or code.lstrip().startswith("#")

    first, last = number, number
    while first > 0 and not ends(codes[first - 1]):
        first -= 1
    while last + 1 < len(codes) and not ends(codes[last]):
        last += 1
    return "".join(codes[first:last + 1])


# What holds no code for the braces: a comment, a string, a character.
NO_CODE = re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'""", re.S)
SCOPE_HEAD = re.compile(r"\b(class|struct|namespace)\b\s*(\w*)[^;{}()=]*\{")


class Source:
    """A file's functions, each known by its qualified name: (its class or namespace, or the file's path without its
    suffix for one outside both, its name). A header and its source share that path."""

    def __init__(self, path, relative, text):
        self.path, self.relative, self.text = path, relative, text
        self.key = relative.with_suffix("").as_posix()
        self.includes = {Path(found.group(2)).with_suffix("").as_posix() for found in INCLUDE.finditer(text)
                         if found.group(1) == '"'}
        self.code = code = without_comments_and_texts(text)
        closing = closing_braces(code)
        self.scopes = [(found.end() - 1, closing.get(found.end() - 1, len(text)), found.group(1), found.group(2))
                       for found in SCOPE_HEAD.finditer(code)]
        self.functions = []  # (body's start, body's end, head, qualified name)
        for head in FUNCTION_HEAD.finditer(text):
            if head.group(1) in STATEMENTS or head.end() - 1 not in closing:
                continue
            qualifier = re.search(r"(\w+)\s*::\s*~?$", text[head.start():head.start(1)])
            scope = qualifier.group(1) if qualifier else self.scope_at(head.start())
            self.functions.append((head.end() - 1, closing[head.end() - 1], head, (scope, head.group(1))))
        for head in LAMBDA_HEAD.finditer(code):
            if head.end() - 1 in closing:
                _, outer = self.enclosing(head.start())
                scope = outer[0] if outer else self.scope_at(head.start())
                self.functions.append((head.end() - 1, closing[head.end() - 1], head, (scope, head.group(1))))
        # Where a class's name is told: (pattern of it, from, to). A variable that holds one tells it in the rest of
        # the body that declares it.
        self.class_names = [(CLASS_NAME, 0, len(text))]
        # A member that holds one tells it in the whole file, whichever method gave it.
        for held in NAME_HELD.finditer(code):
            name = held.group(1) or held.group(3)
            if held.group(2) and held.group(2).split()[0] in NOT_A_TYPE:
                continue
            inside = [function for function in self.functions if function[0] < held.start() < function[1]]
            end = max(inside, key=lambda function: function[0])[1] if inside else len(text)
            if name.startswith("m_"):
                self.class_names.append((rf"\b{name}\b", 0, len(text)))
            else:
                self.class_names.append((rf"\b{name}\b", held.end(), end))

    def scope_at(self, at):
        """The innermost named class or namespace around `at`, or the file's path."""
        named = [scope for scope in self.scopes if scope[0] < at < scope[1] and scope[3]]
        return max(named)[3] if named else self.key

    def classes_at(self, at):
        return [scope[3] for scope in sorted(self.scopes, reverse=True) if scope[0] < at < scope[1] and scope[3]]

    def enclosing(self, at):
        """(head, qualified name) of the innermost function whose body holds `at`, or (None, None)."""
        inside = [function for function in self.functions if function[0] < at < function[1]]
        return max(inside, key=lambda function: function[0])[2:] if inside else (None, None)


def without_comments_and_texts(text):
    return NO_CODE.sub(lambda found: re.sub(r"[^\n]", " ", found.group()), text)


def closing_braces(code):
    """{index of an opening brace: index of the brace that closes it}."""
    pairs, opened = {}, []
    for found in re.finditer(r"[{}]", code):
        if found.group() == "{":
            opened.append(found.start())
        elif opened:
            pairs[opened.pop()] = found.start()
    return pairs


class Functions:
    """The functions of the tree by their qualified names, and which of them a call may reach."""

    def __init__(self, source):
        self.files = []
        for path in sorted(source.rglob("*")):
            if path.suffix in (".h", ".cpp"):
                self.files.append(Source(path, path.relative_to(source), path.read_text()))
        self.defined = {function[3] for file in self.files for function in file.functions}
        self.bases = {}
        for file in self.files:
            for declared in CLASS.finditer(file.text):
                for base in declared.group(2).split(","):
                    if name := BASE.match(base.strip()):
                        self.bases.setdefault(declared.group(1), set()).add(name.group(1).split("::")[-1])
        self.classes = {scope[3] for file in self.files for scope in file.scopes if scope[2] != "namespace"}

    def member(self, scope, name, seen=frozenset()):
        """The qualified names of `name` in a class or namespace, or else in the nearest of its bases that has one."""
        if (scope, name) in self.defined:
            return {(scope, name)}
        found = set()
        for base in self.bases.get(scope, set()) - seen:
            found |= self.member(base, name, seen | {scope})
        return found

    def targets(self, file, call):
        """The qualified names of the functions that the call `name(` at `call` may reach."""
        name, before = call.group(1), file.code[:call.start()]
        if qualified := re.search(r"(\w+)\s*::\s*$", before):
            return self.member(qualified.group(1), name)
        if re.search(r"(?:\.|->)\s*$", before):
            owner = self.type_of_object(file, before, call.start())
            found = self.member(owner, name) if owner else set()
            # An object of a type not told here may be of any class that has such a member.
            return found or {key for key in self.defined if key[1] == name and key[0] in self.classes}
        _, caller = file.enclosing(call.start())
        for scope in ([caller[0]] if caller else []) + file.classes_at(call.start()) + [file.key]:
            if found := self.member(scope, name):
                return found
        return {(header, name) for header in file.includes if (header, name) in self.defined}

    def type_of_object(self, file, before, at):
        """The class of the object before `.name(` or `->name(`: a manager's instance, `this`, or a variable whose
        declaration in the file or its header names its type; None when it is not told."""
        if instance := re.search(r"\b(\w+)::instance\(\)\s*(?:\.|->)\s*$", before):
            return instance.group(1)
        if re.search(r"\bthis\s*->\s*$", before):
            _, caller = file.enclosing(at)
            return caller[0] if caller else None
        variable = re.search(r"\b([a-z_]\w*)\s*(?:\.|->)\s*$", before)
        if not variable:
            return None
        header = file.path.with_suffix(".h")
        text = without_comments_and_texts(header.read_text() if header != file.path and header.is_file() else "")
        text += before
        name = variable.group(1)
        # "Tabs& tabs", "const Rows* rows", "Ref<ScreenPanel> panel": the type, or a template's first argument.
        declared = re.findall(rf"\b([A-Z]\w*)(?:\s*<\s*(?:const\s+)?([A-Z]\w*)[^<>;(){{}}]*>)?[\s&*]*"
                              rf"(?:const\b[\s&*]*)?\b{name}\b\s*[=;,)({{]", text)
        if assigned := re.findall(rf"\bauto\b[\s&*]*\b{name}\s*=\s*(\w+)::instance\(\)", text):
            return assigned[-1]
        return (declared[-1][1] or declared[-1][0]) if declared else None


def parameter_index(head, parameter):
    if not re.fullmatch(r"[a-z]\w*", parameter):
        return None
    for index, declared in enumerate(head.group(2).split(",") if head else ()):
        if re.search(rf"\b{parameter}\s*(?:=.*)?$", declared.strip()):
            return index
    return None


def class_name_parameters(functions):
    """{qualified name of a function: {index of a parameter: how}} for the parameters that a function compares a
    class's name with, finds a type by, or passes on to a parameter of such a function."""
    tested = {}
    for file in functions.files:
        uses = [(found.start(), next(group for group in found.groups() if group),
                 "tests by the start of its name" if re.search(STARTS, found.group()) else "tests by its name")
                for name, start, end in file.class_names
                for found in name_parameter(name).finditer(file.code, start, end)]
        uses += [(found.start(), found.group(1), "finds by its name") for found in TYPE_BY_NAME.finditer(file.text)
                 if found.group(1)[0].islower()]
        for at, parameter, how in uses:
            head, key = file.enclosing(at)
            if (index := parameter_index(head, parameter)) is not None:
                tested.setdefault(key, {})[index] = how
    grown = True
    while grown:
        grown = False
        for file in functions.files:
            for call, callees in calls_of(functions, file, tested):
                head, caller = file.enclosing(call.start())
                if head is None:
                    continue
                passed = arguments(file.text, call.end())
                for callee in callees - {caller}:
                    for index, how in list(tested[callee].items()):
                        if index < len(passed) and (found := parameter_index(head, passed[index].strip())) is not None:
                            if found not in tested.get(caller, {}):
                                tested.setdefault(caller, {})[found] = how
                                grown = True
    return tested


def calls_of(functions, file, tested):
    """(call, the qualified names of those in `tested` that it may reach) for each call of one in the file's code."""
    names = sorted({name for _, name in tested})
    if not names:
        return
    for call in re.finditer(rf"\b({'|'.join(names)})\s*\(", file.code):
        if callees := functions.targets(file, call) & tested.keys():
            yield call, callees


def arguments(text, start):
    """The arguments of the call whose parenthesis opens just before `start`."""
    found, current, depth = [], "", 0
    for c in text[start:]:
        if c in ")]}" and depth == 0:
            return found + [current]
        if c == "," and depth == 0:
            found, current = found + [current], ""
            continue
        depth += (c in "([{") - (c in ")]}")
        current += c
    return found


def class_names_passed(functions, file, constants, parameters):
    """(offset, name, how) for each class's name, as a text or by a constant, passed to a parameter of those."""
    named = []
    for call, callees in calls_of(functions, file, parameters):
        passed = arguments(file.text, call.end())
        for callee in sorted(callees):
            for index, how in parameters[callee].items():
                if index < len(passed) and (argument := passed[index].strip()):
                    named += [(call.start(), name, how)
                              for name in names_in(argument, file.text, call.start(), constants)]
    return named


def stale_exceptions(source):
    """An exception whose include has gone is struck from the list."""
    for name, target in EXCEPTIONS:
        path = source / name
        lines = path.read_text().splitlines() if path.is_file() else []
        if not any((include := INCLUDE.match(line)) and include.group(2) == target for line in lines):
            yield f'{path}: the exception for "{target}" is no longer used'


def view_classes(source):
    """Every class of the tree that is a view: by its name, or by a base that is one."""
    bases = {}
    for path in source.rglob("*.h"):
        for declared in CLASS.finditer(path.read_text()):
            for base in declared.group(2).split(","):
                if name := BASE.match(base.strip()):
                    bases.setdefault(declared.group(1), set()).add(name.group(1).split("::")[-1])
    found = {}

    def is_view(name, seen):
        if name not in found:
            found[name] = name.endswith(VIEW_CLASS_SUFFIXES) or any(
                is_view(base, seen | {name}) for base in bases.get(name, ()) if base not in seen)
        return found[name]

    return {name for name in bases if is_view(name, frozenset())} | {
        name for base in bases.values() for name in base if name.endswith(VIEW_CLASS_SUFFIXES)}


def is_view_file(relative, text, views):
    if "views" in relative.parts[:-1]:
        return True
    classes = {declared.group(1) for declared in CLASS.finditer(text)}
    classes |= {defined.group(1) for defined in MEMBER_DEFINITION.finditer(text)}
    return any(name in views or name.endswith(VIEW_CLASS_SUFFIXES) for name in classes)


def state_changes_in(text):
    """(line number, kind) of each call that changes state, comments aside."""
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//")[0]
        for kind, call in STATE_CHANGES.items():
            if call.search(code):
                yield number, kind


def views_that_change_state(source):
    views = view_classes(source)
    used = set()
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source)
        text = path.read_text()
        if not is_view_file(relative, text, views):
            continue
        for number, kind in state_changes_in(text):
            if (relative.as_posix(), kind) in VIEWS_THAT_CHANGE_STATE:
                used.add((relative.as_posix(), kind))
            else:
                yield (f"{path}:{number}: a view changes game state ({kind}); it asks a manager, whose transaction "
                       "does it")
    for name, kind in VIEWS_THAT_CHANGE_STATE:
        if (name, kind) not in used:
            yield f"{source / name}: the view no longer changes state ({kind}); strike it from the list"


if __name__ == "__main__":
    found = list(problems(Path(__file__).resolve().parent.parent / "src"))
    sys.exit("\n".join(found) if found else 0)
