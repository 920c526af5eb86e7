#!/usr/bin/python3
"""Counts the functions of src/ that nothing calls.

Reads every translation unit of a build's compile_commands.json with libclang, notes each function defined in src/
and each reference from a function to a function, and follows them from what the game itself starts with: the
functions outside the count (constructors, destructors, operators, overrides of a library's interface, main), the
references at namespace scope, the methods that the views and animations of assets/ bind by name, and the kept list.
A method that a member table names counts as called only where something binds it: a "Class.Method" text in assets/
(the game's), in a string of the code (that function's), or a method name that the code looks up in a table. It
prints the functions that this reaches nothing of, and of those the ones that tests, tools and benchmarks reach, and
the headers of src/ that nothing includes. A function that only itself or another unreached function calls is
unreached too. Operations that nothing in the game calls yet that are kept on purpose stand, each with its reason, in
tools/deadcode-kept.txt; they are not counted, and the report names those of them that the game reaches now or that
no longer exist. The hooks that only the tests, the playtest driver and the benchmarks read (live counts, the
stand-ins' controls, view state) stand in tools/deadcode-hooks.txt: they and what only they call are counted apart,
and the report names those of them that the game reaches, that no test reaches or that no longer exist.

Usage: tools/deadcode.py [--build DIR] [--jobs N] [--list]
It runs under the system's python3, which has Debian's python3-clang-19.
"""

import argparse
import json
import multiprocessing
import os
import re
import shlex
import sys
from ctypes import POINTER, byref, c_uint
from pathlib import Path

import clang.cindex as ci

ROOT = Path(__file__).resolve().parent.parent
LIBCLANG = "/usr/lib/llvm-19/lib/libclang-19.so.1"
KEPT = ROOT / "tools" / "deadcode-kept.txt"
HOOKS = ROOT / "tools" / "deadcode-hooks.txt"

FUNCTIONS = {ci.CursorKind.FUNCTION_DECL, ci.CursorKind.CXX_METHOD, ci.CursorKind.FUNCTION_TEMPLATE}
# Called by the language rather than by name, so a count of references says nothing of them.
IMPLICIT = {ci.CursorKind.CONSTRUCTOR, ci.CursorKind.DESTRUCTOR, ci.CursorKind.CONVERSION_FUNCTION}
REFERENCES = {ci.CursorKind.CALL_EXPR, ci.CursorKind.DECL_REF_EXPR, ci.CursorKind.MEMBER_REF_EXPR,
              ci.CursorKind.OVERLOADED_DECL_REF}
ENTRY_POINTS = {"main", "LLVMFuzzerTestOneInput", "LLVMFuzzerInitialize"}
# A method that a view or an animation binds by name, with an argument in JSON or none: "Class.Method(argument)".
BINDING = re.compile(r'"(\w+(?:::\w+)*)\.(\w+)(?:\([^"]*\))?"')
# A reference that resolves to one of these is no call, whatever its name shares with a function.
NOT_CALLS = {ci.CursorKind.FIELD_DECL, ci.CursorKind.VAR_DECL, ci.CursorKind.PARM_DECL, ci.CursorKind.ENUM_CONSTANT_DECL,
             ci.CursorKind.TEMPLATE_NON_TYPE_PARAMETER, ci.CursorKind.TEMPLATE_TEMPLATE_PARAMETER}


def area(path):
    """'src', 'other' (tests, tools, benchmarks) or None for a file outside the project."""
    if not path.startswith(str(ROOT) + "/"):
        return None
    top = path[len(str(ROOT)) + 1:].split("/", 1)[0]
    if top == "src":
        return "src"
    if top in ("tests", "tools", "bench"):
        return "other"
    return None


def template_of(cursor):
    """The template a specialization was made from, so that a call of one instance counts for the template."""
    specialized = ci.conf.lib.clang_getSpecializedCursorTemplate(cursor)
    return specialized if specialized is not None and not specialized.kind.is_invalid() else cursor


def key(cursor):
    cursor = template_of(cursor.canonical)
    return cursor.get_usr() or None


def overridden(cursor):
    """The methods that a method overrides, or None when one of them is a library's (the library calls it)."""
    found = POINTER(ci.Cursor)()
    count = c_uint()
    ci.conf.lib.clang_getOverriddenCursors(cursor, byref(found), byref(count))
    bases = []
    for index in range(count.value):
        base = found[index]
        base._tu = cursor._tu
        if base.location.file is None or area(base.location.file.name) is None:
            bases = None
            break
        bases.append(key(base))
        bases += overridden(base) or []
    if count.value:
        ci.conf.lib.clang_disposeOverriddenCursors(found)
    return bases


def overrides(cursor):
    """Whether a method is marked `override`."""
    return any(child.kind == ci.CursorKind.CXX_OVERRIDE_ATTR for child in cursor.get_children())


def last_identifier(cursor):
    """The member named by a member access whose object's type a template decides ("item->GetId" gives GetId)."""
    names = [token.spelling for token in cursor.get_tokens() if token.kind == ci.TokenKind.IDENTIFIER]
    return names[-1] if names else None


def name_of(cursor):
    parts = [cursor.spelling]
    parent = cursor.semantic_parent
    while parent is not None and parent.kind != ci.CursorKind.TRANSLATION_UNIT:
        if parent.spelling:
            parts.append(parent.spelling)
        parent = parent.semantic_parent
    return "::".join(reversed(parts))


def arguments(entry):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, skip = [], False
    for word in words[1:]:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c"):
            skip = True
            continue
        if word == entry["file"]:
            continue
        kept.append(word)
    return kept


def table_of(call):
    """The class whose member table a `TypeBuilder<Class, Base>(...).Add<&Class::member>(...)` call fills, and the base
    whose table it falls back on (None for none), both by the names that the tables go by; None for another call."""
    method = call.referenced
    if method is None or method.kind != ci.CursorKind.CXX_METHOD or method.spelling != "Add":
        return None
    if template_of(method.canonical).semantic_parent.spelling != "TypeBuilder":
        return None
    builder = call.type.get_canonical()
    if builder.get_num_template_arguments() != 2:
        return None
    described, base = (builder.get_template_argument_type(index).get_canonical() for index in (0, 1))
    return described.spelling, None if base.kind == ci.TypeKind.VOID else base.spelling


def scan(entry):
    """Definitions in src/ and references, of one translation unit: for each caller (None at namespace scope) and
    the area of the reference, the functions it names; and the member tables, each class's base and the functions
    that its table names."""
    index = ci.Index.create()
    os.chdir(entry["directory"])
    try:
        unit = index.parse(entry["file"], args=arguments(entry))
    except ci.TranslationUnitLoadError:
        return {}, {}, {}, set(), [entry["file"]]
    definitions, references, tables = {}, {}, {}
    seen_bodies = set()

    def refer(caller, where, table, target):
        usr = key(target)
        if not usr or usr == caller:
            return
        if table is not None and template_of(target.canonical).semantic_parent.spelling != "TypeBuilder":
            # A table's entry is no call: whatever binds the entry's name calls it.
            named = tables.setdefault(table[0], (table[1], {}))[1].setdefault(target.spelling, set())
        else:
            named = references.setdefault((caller, where), set())
        named.add(usr)
        if target.kind == ci.CursorKind.CXX_METHOD and target.is_virtual_method():
            named.add("virtual:" + target.spelling)

    def walk(cursor, caller, table=None):
        for child in cursor.get_children():
            location = child.location.file
            where = area(location.name) if location is not None else None
            if where is None:
                # A library's declarations say nothing of the project; but an expression without a place of its own
                # (a lambda's call) or from a library's macro may hold the project's calls.
                if location is None or not child.kind.is_declaration():
                    walk(child, caller, table)
                continue
            kind = child.kind
            inner_caller, inner_table = caller, table
            if kind in FUNCTIONS or kind in IMPLICIT:
                if child.is_definition():
                    # A macro may define several functions at one spot (a test's constructor and body): the name
                    # tells them apart.
                    usr = key(child)
                    spot = (usr, location.name, child.location.line, child.location.column)
                    if spot in seen_bodies:
                        continue
                    seen_bodies.add(spot)
                    inner_caller = usr
                    if where == "src" and kind in FUNCTIONS and not skipped(child):
                        bases = overridden(child) if kind == ci.CursorKind.CXX_METHOD else []
                        if bases == [] and overrides(child):
                            # An override in a template whose base the template's parameter decides: any call of a
                            # virtual method of that name may reach it.
                            bases = ["virtual:" + child.spelling]
                        if bases is not None:
                            definitions[usr] = (name_of(child), os.path.relpath(location.name, ROOT),
                                                child.location.line, bases)
            elif kind in REFERENCES:
                target = child.referenced
                if target is None or target.kind not in FUNCTIONS | NOT_CALLS:
                    # A call that a template's parameter decides, or one of an overload set: only its name is known.
                    name = child.spelling or (kind == ci.CursorKind.MEMBER_REF_EXPR and last_identifier(child))
                    if name:
                        references.setdefault((caller, where), set()).add("name:" + name)
                elif target.kind in FUNCTIONS:
                    refer(caller, where, table, target)
                    if kind == ci.CursorKind.CALL_EXPR and target.spelling == "FindMethod":
                        # A method looked up by its name in the table of a class that the call decides.
                        references.setdefault((caller, where), set()).update(
                            "member:" + text.spelling.strip('"') for text in child.walk_preorder()
                            if text.kind == ci.CursorKind.STRING_LITERAL)
                if kind == ci.CursorKind.CALL_EXPR:
                    inner_table = table_of(child) or table
            elif kind == ci.CursorKind.STRING_LITERAL:
                bound = BINDING.fullmatch(child.spelling)
                if bound:
                    references.setdefault((caller, where), set()).add(f"bind:{bound[1]}.{bound[2]}")
            walk(child, inner_caller, inner_table)

    walk(unit.cursor, None)
    included = {os.path.realpath(inclusion.include.name) for inclusion in unit.get_includes()}
    return definitions, references, tables, included, []


def skipped(cursor):
    if cursor.spelling in ENTRY_POINTS or cursor.spelling.startswith("operator"):
        return True
    parent = cursor.semantic_parent
    if parent is not None and cursor.spelling.split("<")[0] in (parent.spelling, "~" + parent.spelling):
        return True  # a constructor or destructor template
    if cursor.kind == ci.CursorKind.CXX_METHOD and cursor.is_deleted_method():
        return True
    return cursor.kind == ci.CursorKind.CXX_METHOD and cursor.is_default_method()


def load_kept(path):
    """{qualified name: reason} of a list of one function a line."""
    kept = {}
    if path.exists():
        for line in path.read_text().splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                name, _, reason = line.partition(" ")
                kept[name] = reason.strip()
    return kept


def reach(targets, calls, resolve):
    """Every function that the targets name, and all that those call, through and through."""
    seen, queue = set(), [usr for target in targets for usr in resolve(target)]
    while queue:
        usr = queue.pop()
        if usr not in seen:
            seen.add(usr)
            queue += [callee for target in calls.get(usr, ()) for callee in resolve(target)]
    return seen


def bindings():
    """What the views and animations of assets/ bind, as "bind:Class.Method"."""
    found = set()
    for path in sorted((ROOT / "assets").rglob("*.json")):
        found.update(f"bind:{bound[1]}.{bound[2]}" for bound in BINDING.finditer(path.read_text(errors="replace")))
    return found


def tally(definitions, references, kept, tables, bound, hooks=()):
    """The functions that nothing live calls and those that only tests, tools and benchmarks reach besides the hooks
    and what only they call, as "path:line name" rows; the names of the kept ones that the game does not reach; and
    the names of the hooks that tests, tools or benchmarks reach and the game does not. What assets/ binds is the
    game's."""
    by_name, by_base = {}, {}
    for usr, (name, _, _, bases) in definitions.items():
        by_name.setdefault("name:" + name.rsplit("::", 1)[-1], set()).add(usr)
        for base in bases:
            by_base.setdefault(base, set()).add(usr)
    calls, roots = {}, {"src": set(bound), "other": set()}
    for (caller, where), targets in references.items():
        # A function outside the count (a constructor, an operator, a library's override, a test) starts the walk.
        (calls.setdefault(caller, set()) if caller in definitions else roots[where]).update(targets)

    def entries(target):
        """What a binding reaches in the tables: "Class.Method" the entry of the class's table or, as a lookup does,
        of the nearest base's that has one; a bare method name the entries of that name in every table."""
        kind, _, name = target.partition(":")
        if kind == "member":
            return set().union(*(members.get(name, set()) for _, members in tables.values()))
        described, _, method = name.rpartition(".")
        seen = set()
        while described in tables and described not in seen:
            seen.add(described)
            base, members = tables[described]
            if method in members:
                return members[method]
            described = base
        return set()

    def resolve(target):
        """The function a reference names, and every override when it is a base; or every function of a name; or the
        entries that a binding reaches."""
        if target.startswith(("bind:", "member:")):
            return set().union(*(resolve(entry) for entry in entries(target)))
        found = by_name.get(target, set()) | by_base.get(target, set())
        return found | {target} if target in definitions else found

    kept_usrs = {usr for usr, (name, _, _, _) in definitions.items() if name in kept}
    called = reach(roots["src"], calls, resolve)
    live = reach(roots["src"] | kept_usrs, calls, resolve)
    tested = reach(roots["other"], calls, resolve) - live
    hook_usrs = {usr for usr, (name, _, _, _) in definitions.items() if name in hooks} & tested
    hooked = reach(hook_usrs, calls, resolve) & tested
    nowhere, only_tests = [], []
    for usr, (name, path, line, _) in sorted(definitions.items(), key=lambda item: item[1][:3]):
        if usr not in live and usr not in hooked:
            (only_tests if usr in tested else nowhere).append(f"{path}:{line} {name}")
    kept_found = {definitions[usr][0] for usr in kept_usrs - called}
    hooks_found = {definitions[usr][0] for usr in hook_usrs}
    return nowhere, only_tests, kept_found, hooks_found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build" / "dev"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--list", action="store_true", help="name each function, not only the counts")
    options = parser.parse_args()

    ci.Config.set_library_file(LIBCLANG)
    entries = json.loads((Path(options.build) / "compile_commands.json").read_text())
    entries = [entry for entry in entries if area(entry["file"]) is not None]

    definitions, references, tables, included, failed = {}, {}, {}, set(), []
    with multiprocessing.Pool(options.jobs) as pool:
        for found, used, described, headers, broken in pool.imap_unordered(scan, entries, chunksize=4):
            definitions.update(found)
            included |= headers
            for caller, targets in used.items():
                references.setdefault(caller, set()).update(targets)
            for name, (base, members) in described.items():
                for member, targets in members.items():
                    tables.setdefault(name, (base, {}))[1].setdefault(member, set()).update(targets)
            failed += broken

    kept, hooks = load_kept(KEPT), load_kept(HOOKS)
    nowhere, only_tests, kept_found, hooks_found = tally(definitions, references, kept, tables, bindings(), hooks)
    print(f"deadcode: {len(nowhere)} functions of src/ that nothing calls, {len(only_tests)} called only from "
          f"tests, tools or benchmarks; {len(kept_found)} kept on purpose ({KEPT.relative_to(ROOT)}); "
          f"{len(hooks_found)} hooks read only by tests, the driver and the benchmarks ({HOOKS.relative_to(ROOT)})")
    by_folder = {}
    for row in nowhere + only_tests:
        folder = "/".join(row.split("/")[:2])
        by_folder[folder] = by_folder.get(folder, 0) + 1
    for folder, count in sorted(by_folder.items(), key=lambda item: -item[1]):
        print(f"  {count:4} {folder}")
    for header in sorted(ROOT.glob("src/**/*.h")):
        if str(header.resolve()) not in included:
            print(f"  included by nothing: {header.relative_to(ROOT)}")
    stale = sorted(set(kept) - kept_found)
    for name in stale:
        print(f"  kept but called, or gone: {name}")
    for name in sorted(set(hooks) - hooks_found):
        print(f"  a hook that the game calls, that no test reaches, or gone: {name}")
    if options.list:
        for title, rows in (("called from nowhere", nowhere), ("called only from tests, tools or benchmarks",
                                                                 only_tests)):
            print(f"\n{title}:")
            for row in rows:
                print(f"  {row}")
    for path in failed:
        print(f"  could not read {path}", file=sys.stderr)


if __name__ == "__main__":
    main()
