#!/usr/bin/env python3
"""Every command of the program has one name: its constant in views/Befehle.h.

Fails when
- two constants of views/Befehle.h hold one number (also within its lists),
- a constant elsewhere holds a number of views/Befehle.h and is a second name for a command: one named
  kCmd..., or one of any other name that is sent, compared or switched on where a command is (in its
  own files, or anywhere as Class::name),
- a command's number stands bare where a command is sent, routed, compared or listed: the argument of
  OnBefehl, OnUpdateBefehl, IsBefehlAktiv, OnCommand, RouteCommand, CommandEvent (also as a variable's
  constructor), HasEditor, a command table's On and OnUpdate, a ribbon Control, a menu's FindAction, a strip button's id (AddButton, FindButton, IsButtonEnabled,
  SetButton...), the type of a plain QEvent made from it (new QEvent(static_cast<QEvent::Type>(...)): an
  event class of its own keeps its number), a command update's m_nID, a comparison with a menu item's CommandOf, a decimal case label (hexadecimal ones are the sliders' values), a comparison of a command variable
  (id, nId, nID, nCommand, m_nID, any name with Id, Cmd, Befehl or Command in it) with a number, an
  equality test of any other variable with a decimal number,
- a list or a table of pairs holds commands as numbers: a list whose numbers (the first ones of its
  pairs) are all commands, two or more different ones, or a list that names commands of views/Befehle.h
  beside a command's number.
Only numbers that are commands of views/Befehle.h count, so that texts, controls and pictures with
numbers of their own pass; the tests of the toolkit below the views (tests/platform, tests/ui) build
menus and strips of their own and are left out. Usage: check_command_ids.py <source root>
"""
import bisect
import pathlib
import re
import sys

FOLDERS = ["platform", "ui", "draw2d", "views", "catalogue", "reports", "view3d", "loadsecuring", "app", "tests", "bench"]
TOOLKIT_TESTS = ("tests/platform/", "tests/ui/")
HEADER = "views/Befehle.h"
NUMBER = r"(0[xX][0-9A-Fa-f]+|\d+)"
CONSTANT = re.compile(r"\b(kCmd\w*)\s*=\s*" + NUMBER + r"\s*;")
LIST = re.compile(r"\b(kCmd\w*)\[\]\s*=\s*\{([^}]*)\}", re.S)
# A command variable: a name that says it holds a command or an id.
COMMAND_VARIABLE = re.compile(r"^(?:\w*(?:[Ii][Dd]|Cmd|CMD|Befehl|BEFEHL|[Cc]ommand)\w*|id)$")
# The ways to make an event type of a number: static_cast, a functional or a C cast.
EVENT_TYPE = r"(?:static_cast\s*<\s*QEvent::Type\s*>\s*\(|QEvent::Type\s*[({]|\(\s*QEvent::Type\s*\)\s*\(?)\s*"
# Where a command is sent, routed or listed; WHAT stands for the number or the name.
CONTEXTS = [
    r"\b(?:OnBefehl|OnUpdateBefehl|IsBefehlAktiv|OnCommand|RouteCommand|CommandEvent|HasEditor|Control)"
    r"\s*\(\s*WHAT\b",
    r"\bFindAction\s*\([^,\n]+?,\s*WHAT\b",
    r"\b(?:AddButton\w*|EnableButton|IsButtonEnabled|SetButton\w*|FindButton)\s*\(\s*WHAT\b",
    r"\b(?:On|OnUpdate)\s*\(\s*WHAT\b",
    r"\bCommandEvent\s+\w+\s*[({]\s*WHAT\b",
    r"\bCommandOf\s*\([^;\n]*?\)\s*[=!<>]=?\s*WHAT\b",
    # A plain event whose type is a command's number: the command sent as a message of another name.
    r"\b(?:new\s+QEvent|QEvent\s+\w+)\s*[({]\s*" + EVENT_TYPE + r"WHAT\b",
]
# A comparison or an assignment: a variable before or after WHAT, and the operator.
COMPARISONS = [
    r"\b(?P<var>[A-Za-z_]\w*)(?:\(\))?\s*(?P<op>[=!<>]=?)\s*WHAT\b(?![.(])",
    r"(?<![\w.])WHAT\s*(?P<op>[=!<>]=?)\s*(?P<var>[A-Za-z_]\w*)\b",
]
ASSIGNED = ("id", "nId", "nID", "nCommand", "m_nID")
CASE = r"\bcase\s+WHAT\s*:"


def compile_uses(what):
    what = "(?P<what>" + what + ")"
    return ([re.compile(c.replace("WHAT", what)) for c in CONTEXTS],
            [re.compile(c.replace("WHAT", what)) for c in COMPARISONS], re.compile(CASE.replace("WHAT", what)))


NUMBER_USES = compile_uses(NUMBER)
NAME_USES = compile_uses(r"(?:\w+::)*[A-Za-z_]\w*")


def uses(code, patterns, numbers):
    """(offset, what) where WHAT is used as a command: sent, routed, looked up, switched on, compared with
    or given to a command variable, or (a decimal number) tested for equality with any variable; a
    hexadecimal case label is a message's or a slider's, a name in a case label is given with the
    hexadecimal ones apart by the caller."""
    calls, comparisons, case = patterns
    found = [(m.start(), m.group("what")) for c in calls for m in c.finditer(code)]
    for c in comparisons:
        for m in c.finditer(code):
            var, op, what = m.group("var"), m.group("op"), m.group("what")
            if op == "=":  # given: only to the variables that hold nothing but a command
                counted = var in ASSIGNED and m.start("var") < m.start("what")
            else:
                decimal = numbers and what[:2] not in ("0x", "0X")
                counted = COMMAND_VARIABLE.match(var) or (decimal and op in ("==", "!="))
            if counted:
                found.append((m.start(), what))
    return found, [(m.start(), m.group("what")) for m in case.finditer(code)]


# A constant of any name: constexpr or const with a number, an enumerator, a macro.
NAMED = [
    re.compile(r"\b(?:constexpr|const)\b[^=;(){}]*?\b([A-Za-z_]\w*)\s*=\s*" + NUMBER + r"[uUlL]*\s*;"),
    re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)\s+" + NUMBER + r"[uUlL]*\s*$", re.M),
]
ENUM = re.compile(r"\benum\b[^{;]*\{([^{}]*)\}")
ENUMERATOR = re.compile(r"(?:^|,)\s*([A-Za-z_]\w*)\s*=\s*" + NUMBER + r"[uUlL]*\s*(?=,|$)")
INTEGER = re.compile(r"^[+]?" + NUMBER + r"[uUlL]*$")


def read_commands(root):
    text = (root / HEADER).read_text(encoding="utf-8")
    names = {}
    errors = []

    def add(name, number, listed=False):
        # A list may take up a number of another list (the enabled ones among those without effect).
        if listed and number in names and names[number].endswith("[]"):
            return
        if number in names and names[number] != name:
            errors.append(f"{HEADER}: {names[number]} and {name} both hold {number}")
        names.setdefault(number, name)

    for m in CONSTANT.finditer(text):
        add(m.group(1), value(m.group(2)))
    for m in LIST.finditer(text):
        for item in re.findall(r"\b" + NUMBER + r"\b", m.group(2)):
            add(m.group(1) + "[]", value(item), listed=True)
    return names, errors


def value(number):
    """A C++ integer literal's value: hexadecimal, octal with a leading 0, decimal."""
    number = number.rstrip("uUlL").lstrip("+")
    if number[:2] in ("0x", "0X"):
        return int(number, 16)
    return int(number, 8) if len(number) > 1 and number[0] == "0" else int(number)


LITERAL_OR_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|(?<![0-9A-Za-z])'(?:\\.|[^'\\\n])*'", re.S)


def code_only(text):
    """The text without comments and with string and character literals emptied, its lines kept."""
    def blank(m):
        token = m.group(0)
        return "\n" * token.count("\n") if token[0] == "/" else token[0] * 2
    return LITERAL_OR_COMMENT.sub(blank, text)


def split_top(content):
    """The elements of a brace list, split at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(content):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(content[start:i].strip())
            start = i + 1
    parts.append(content[start:].strip())
    return [p for p in parts if p]


def brace_lists(code):
    """(offset, content) of every brace group that holds no statement: initialiser lists and tables."""
    stack, found = [], []
    for i, c in enumerate(code):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            start = stack.pop()
            content = code[start + 1 : i]
            flat = re.sub(r"\{[^{}]*\}", "", content)
            while flat != (flat := re.sub(r"\{[^{}]*\}", "", flat)):
                pass
            if ";" not in flat and content.strip():
                found.append((start, content))
    return found


IDENTIFIER = re.compile(r"^(?:\w+::)*[A-Za-z_]\w*$")
GROUP = re.compile(r"^[\w:<>, ]*\{(.*)\}$", re.S)


def list_keys(content):
    """The keys of a list of commands: its elements, or in a table of groups (pairs, tuples, records) the
    first element of each; None for a brace group that is no such list (a record of mixed fields)."""
    parts = split_top(content)
    groups = [GROUP.match(p) for p in parts]
    table = all(groups)
    keys = [(split_top(g.group(1)) or [""])[0] for g in groups] if table else parts
    if not all(INTEGER.match(k) or IDENTIFIER.match(k) for k in keys):
        return None, table
    return keys, table


def list_errors(code, commands):
    """A list or a table that holds commands as numbers: all its numbers are commands, two or more
    different ones or beside a command's name of views/Befehle.h. A flat list of two small numbers is
    taken for a pair of figures (a size, a point) unless it names a command."""
    errors = []
    for offset, content in brace_lists(code):
        keys, table = list_keys(content)
        if not keys:
            continue
        numbers = [re.sub(r"[uUlL]+$", "", k) for k in keys if INTEGER.match(k)]
        values = [value(x) for x in numbers]
        if not values or any(v not in commands for v in values):
            continue
        named = any(k.startswith("Befehle::") for k in keys)
        if len(set(values)) < 2 and not named:
            continue
        if not table and len(keys) < 3 and max(values) < 0x8000:
            continue
        line = code.count("\n", 0, offset) + 1
        errors += [(line, x, f"command {x} listed as a number") for x in numbers]
    return errors


def named_constants(code, commands):
    """(line, name, number) of the constants of any name that hold a command's number."""
    found = []
    for pattern in NAMED:
        for m in pattern.finditer(code):
            found.append((m.start(1), m.group(1), m.group(2)))
    for enum in ENUM.finditer(code):
        for m in ENUMERATOR.finditer(enum.group(1)):
            found.append((enum.start(1) + m.start(1), m.group(1), m.group(2)))
    return [(code.count("\n", 0, offset) + 1, name, number) for offset, name, number in found
            if value(number) in commands]


def command_names(code):
    """The names a file uses as commands, as written (Class::name or name), and those of its case labels."""
    found, cases = uses(code, NAME_USES, numbers=False)
    return {w for _, w in found}, {w for _, w in cases}


def second_names(rel, code, commands, names):
    """A constant of another name than kCmd... is a second name where it is used as a command: in the files
    of its class (its header and the sources named after it) or anywhere under its class's name."""
    stem = pathlib.PurePosixPath(rel).stem
    found = []
    for number, name, number_text in named_constants(code, commands):
        if name.startswith("kCmd"):
            continue
        hexadecimal = number_text[:2] in ("0x", "0X")
        for other, (sent, cases) in names.items():
            written = sent if hexadecimal else sent | cases
            own = pathlib.PurePosixPath(other).stem.startswith(stem) and (
                name in written or any(w.endswith("::" + name) for w in written))
            if own or f"{stem}::{name}" in written:
                found.append((number, number_text, f"{name} names {number_text}"))
                break
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    commands, errors = read_commands(root)
    codes = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.relative_to(root).as_posix() == HEADER:
                continue
            rel = path.relative_to(root).as_posix()
            if rel.startswith(TOOLKIT_TESTS):
                continue
            codes[rel] = code_only(path.read_text(encoding="utf-8", errors="replace"))
    names = {rel: command_names(code) for rel, code in codes.items()}
    for rel, code in codes.items():
        found = []
        starts = [m.start() for m in re.finditer("\n", code)]
        found += [(bisect.bisect(starts, m.start()) + 1, m.group(2), f"{m.group(1)} names {m.group(2)}")
                  for m in CONSTANT.finditer(code)]
        used, cases = uses(code, NUMBER_USES, numbers=True)
        found += [(bisect.bisect(starts, offset) + 1, number, f"command {number} written as a number")
                  for offset, number in used + [c for c in cases if c[1][:2] not in ("0x", "0X")]]
        found += list_errors(code, commands)
        found += second_names(rel, code, commands, names)
        errors += [f"{rel}:{number}: {what}: Befehle::{commands[value(text)]}"
                   for number, text, what in sorted(set(found)) if value(text) in commands]
    for error in errors:
        print(error)
    if errors:
        print("each command has its one name in views/Befehle.h; send, compare and list it by that name")
        return 1
    print(f"{len(commands)} commands, each under its one name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
