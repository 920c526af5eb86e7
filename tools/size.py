#!/usr/bin/env python3
"""Keeps the sources small: no file over 400 lines, no function over 60.

Measures every .h and .cpp of the game (src/), of the playtest driver (tools/playtest/), of the fuzzers' readers
(tools/fuzz/) and of the benchmarks (bench/). A file counts its lines; a function counts from the first line of its declaration (its template head and
attributes included) to the line of its closing brace, with the lambdas and local classes it holds. A lambda outside
any function (given to a variable, to a call, to a member as its default, or held in a table) counts as a function
of its own, from its `[` to its closing brace, and so does a macro, from its #define to its last continued line,
named "#define NAME". The count reads braces: comments, literals and preprocessor lines are
blanked first, and each brace at namespace or class scope is told apart as a namespace's or class's body, a
function's body, or an initializer's. A long function is split into named steps, a long file by the jobs of its class.

Usage: tools/size.py [--all]   (--all lists every function over 40 lines as well, longest first)
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MEASURED = ["src", "tools/playtest", "tools/fuzz", "bench"]
MOST_FILE_LINES = 400
MOST_FUNCTION_LINES = 60

ACCESS_LABEL = re.compile(r"^\s*(?:(?:public|protected|private)\s*:(?!:)\s*)+")
OPERATOR = re.compile(r"\boperator\s*(?:\(\s*\)|\[\s*\]|[^\w\s(]+)")
COMPARISONS = re.compile(r"==|!=|<=|>=")
SCOPE_KEYWORD = re.compile(r"\b(?:class|struct|union)\b")
NAMESPACE = re.compile(r"^(?:inline\s+)?namespace\b|^extern$")  # the "C" of extern "C" is blanked
QUALIFIERS = re.compile(r"(?:\s|\bconst\b|\bnoexcept\b|\boverride\b|\bfinal\b|\bmutable\b|\bvolatile\b|&)*$")
# What holds no code: a preprocessor line with its continuations, a comment, a raw string, a string, a character
# (a quote after a digit separates the digits of a number).
HIDDEN = re.compile(r"""^[ \t]*\#(?:\\\n|[^\n])*
                      | //[^\n]*
                      | /\*.*?\*/
                      | \b(?:u8|u|U|L)?R"([^(\s]*)\(.*?\)\1"
                      | (?:\b(?:u8|u|U|L))?"(?:\\.|[^"\\\n])*"
                      | (?<!\w)(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'""", re.M | re.S | re.X)
BRACES = re.compile(r"[{}]")
PUNCTUATION = re.compile(r"[()\[\]{};]")
CALLED = re.compile(r"(~?[\w:]*\w)\s*\(")
# What may stand between a lambda's parameters (or its introducer) and its body.
LAMBDA_SPECIFIERS = re.compile(r"(?:\s|\bmutable\b|\bconstexpr\b|\bconsteval\b|\bstatic\b|\bnoexcept\b|->\s*[\w:<>,*&\s]+)*")
LAMBDA_TEMPLATE_HEAD = re.compile(r"\s*(?:<[^;{}()]*>)?\s*")
LAMBDA_AFTER_WORD = re.compile(r"\b(?:return|co_return|co_yield|co_await|case)$")
NOT_NAMES = {"noexcept", "requires", "decltype", "alignas", "explicit"}


def blank(text):
    """The text with comments, string and character literals and preprocessor lines turned to spaces, lines kept."""
    return HIDDEN.sub(lambda found: re.sub(r"[^\n]", " ", found.group()), text)


MACRO = re.compile(r"[ \t]*#[ \t]*define[ \t]+(\w+)")


def macros(text):
    """(name, first line, lines) of each macro defined in the text; one in a comment or a literal is none."""
    found = []
    for hidden in HIDDEN.finditer(text):
        if macro := MACRO.match(hidden.group()):
            first = text.count("\n", 0, hidden.start()) + 1
            found.append((f"#define {macro.group(1)}", first, hidden.group().count("\n") + 1))
    return found


def closing_braces(code):
    """{index of an opening brace: index of the brace that closes it}."""
    pairs, open_braces = {}, []
    for found in BRACES.finditer(code):
        if found.group() == "{":
            open_braces.append(found.start())
        elif open_braces:
            pairs[open_braces.pop()] = found.start()
    return pairs


def top_level(head):
    """The head with everything inside parentheses, brackets and braces dropped."""
    out, depth = [], 0
    for c in head:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if depth == 0 or (depth == 1 and c in "([{"):
            out.append(c)
    return "".join(out)


def without_template_heads(head):
    """The head without its `template <...>` heads, whose defaults and keywords say nothing of what follows."""
    while match := re.search(r"\btemplate\s*<", head):
        depth, j = 0, match.end() - 1
        while j < len(head):
            depth += {"<": 1, ">": -1}.get(head[j], 0)
            if depth == 0:
                break
            j += 1
        head = head[:match.start()] + " " + head[j + 1:]
    return head


def kind_of(head):
    """'scope' for a namespace's or class's body, 'function' for a function's, 'other' for an initializer's."""
    plain = top_level(without_template_heads(OPERATOR.sub("operator", head))).strip()
    if not plain:
        return "other"
    if NAMESPACE.search(plain):
        return "scope"
    if "=" in COMPARISONS.sub("", plain) or re.search(r"\benum\b", plain):
        return "other"
    if not re.search(r"\brequires\s+requires\b", plain):
        # A trailing requires-clause after the parameters: "void f() requires (N > 0) {", "requires std::integral<T> {".
        plain = re.sub(r"(\)[^()]*?)\s*\brequires\b.*$", r"\1", plain)
    if re.search(r"\brequires\s*\(\)$", plain):
        return "other"  # the body of a requires-expression: "requires requires(T t) { t.name; }"
    signature = re.sub(r"->.*$", "", plain) if re.search(r"\)[^()]*->", plain) else plain
    signature = signature[:QUALIFIERS.search(signature).start()].rstrip()
    if signature.endswith(")"):
        return "function"
    # A constructor whose members' initializers end in braces: "Foo::Foo() : a_(1), b_{2} {".
    if signature.endswith("}") and re.search(r"\)[^:]*[^:]:[^:]", plain):
        return "function"
    if SCOPE_KEYWORD.search(plain):
        return "scope"
    return "other"


def name_in(head):
    """The function's name: the last one called in its head, before any initializers or trailing return type."""
    plain = top_level(without_template_heads(OPERATOR.sub("operator", head)))
    plain = re.split(r"\)\s*:(?!:)|->", plain)[0] + ")"
    names = [name for name in CALLED.findall(plain) if name not in NOT_NAMES]
    return names[-1] if names else "?"


def functions(text):
    """(name, first line, lines) of each function and macro defined in the text, in the order of their first lines."""
    code = blank(text)
    closing = closing_braces(code)
    found = []
    head_start, depth, skip_to = 0, 0, -1
    for token in PUNCTUATION.finditer(code):
        i, c = token.start(), token.group()
        if i <= skip_to:
            continue
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == ";" and depth == 0:
            head_start = i + 1
        elif c == "}" and depth == 0:
            head_start = i + 1  # the end of a namespace's or class's body
        elif c == "{":
            end = closing.get(i, len(code))
            kind = "other" if depth else kind_of(code[head_start:i])
            if kind == "scope":
                head_start = i + 1
            elif kind == "function":
                head = ACCESS_LABEL.sub(lambda m: re.sub(r"\S", " ", m.group()), code[head_start:i])
                start = head_start + len(head) - len(head.lstrip())
                first = code.count("\n", 0, start) + 1
                last = code.count("\n", 0, end) + 1
                found.append((name_in(head), first, last - first + 1))
                skip_to = end
                head_start = end + 1
            else:
                # An initializer, or a lambda in an expression: the head goes on to its semicolon. A lambda there is
                # outside any function, so it is measured as one.
                found += lambdas(code, closing, i, end)
                skip_to = end
    return sorted(found + macros(text), key=lambda function: function[1])


def lambda_start(code, brace):
    """The index of the `[` that opens the lambda whose body opens at `brace`, or None when the brace opens none."""
    close = max(code.rfind(")", 0, brace), code.rfind("]", 0, brace))
    if close < 0 or not LAMBDA_SPECIFIERS.fullmatch(code[close + 1:brace]):
        return None
    if code[close] == ")":
        opening = matching(code, close, "(", ")")
        close = code.rfind("]", 0, opening) if opening >= 0 else -1
        if close < 0 or not LAMBDA_TEMPLATE_HEAD.fullmatch(code[close + 1:opening]):
            return None
    start = matching(code, close, "[", "]")
    if start < 0:
        return None
    before = code[:start].rstrip()
    if before and (before[-1] in ")]" or re.search(r"\w$", before)) and not LAMBDA_AFTER_WORD.search(before):
        return None  # a subscript or an array's bound
    return start


def matching(code, close, opener, closer):
    """The index of the `opener` that the `closer` at `close` ends; -1 when there is none."""
    depth = 0
    for j in range(close, -1, -1):
        depth += (code[j] == closer) - (code[j] == opener)
        if depth == 0:
            return j
    return -1


def lambdas(code, closing, brace, end):
    """(name, first line, lines) of each lambda from `brace` to `end`, outside any function; one inside another counts
    with it. A lambda is named by the variable it is given to, or "lambda"."""
    found = []
    while 0 <= brace <= end:
        last = closing.get(brace, len(code))
        start = lambda_start(code, brace)
        if start is None:
            brace = code.find("{", brace + 1, end + 1)
            continue
        named = re.search(r"(\w+)\s*=\s*$", code[:start])
        first = code.count("\n", 0, start) + 1
        found.append((named.group(1) if named else "lambda", first, code.count("\n", 0, last) + 2 - first))
        brace = code.find("{", last + 1, end + 1)
    return found


def measure(root, measured=MEASURED):
    """{path from root: (lines, [(name, first line, lines)])} for every source measured."""
    sizes = {}
    for folder in measured:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                text = path.read_text()
                sizes[path.relative_to(root).as_posix()] = (text.count("\n") + (not text.endswith("\n") and bool(text)),
                                                            functions(text))
    return sizes


def problems(root, measured=MEASURED):
    sizes = measure(root, measured)
    for name, (lines, found) in sizes.items():
        if lines > MOST_FILE_LINES:
            yield f"{name}: {lines} lines, where {MOST_FILE_LINES} are the most: split it by the jobs of its class"
        for function, first, length in found:
            if length > MOST_FUNCTION_LINES:
                yield (f"{name}:{first}: {function} is {length} lines long, where {MOST_FUNCTION_LINES} are the most: "
                       "split it into named steps")


def report(root):
    sizes = measure(root)
    largest = max(sizes.items(), key=lambda item: item[1][0])
    rows = sorted(((length, name, first, function) for name, (_, found) in sizes.items()
                   for function, first, length in found), reverse=True)
    print(f"largest file: {largest[0]} ({largest[1][0]} lines); longest function: {rows[0][1]}:{rows[0][2]} "
          f"{rows[0][3]} ({rows[0][0]} lines)")
    for length, name, first, function in rows:
        if length <= 40:
            break
        print(f"  {length:4} {name}:{first} {function}")


if __name__ == "__main__":
    if "--all" in sys.argv[1:]:
        report(ROOT)
    found = list(problems(ROOT))
    sys.exit("\n".join(found) if found else 0)
