#!/usr/bin/env python3
"""Every command of the program has one name: its constant in views/Befehle.h.

Fails when
- two constants of views/Befehle.h hold one number (also within its lists),
- a constant named kCmd... elsewhere holds a number of views/Befehle.h (a second name for a command),
- a command's number stands bare where a command is sent, routed, compared or listed: the argument of
  OnBefehl, OnUpdateBefehl, IsBefehlAktiv, OnCommand, RouteCommand, CommandEvent, HasEditor, a ribbon
  Control, a menu's FindAction, a command update's m_nID, a comparison with a menu item's CommandOf, a
  decimal case label (hexadecimal ones are the sliders' values), or a comparison of a command variable
  (id, nId, nID, nCommand) with a number.
Only numbers that are commands of views/Befehle.h count, so that texts, controls and pictures with
numbers of their own pass; the tests of the toolkit below the views (tests/platform, tests/ui) build
menus and strips of their own and are left out. Usage: check_command_ids.py <source root>
"""
import pathlib
import re
import sys

FOLDERS = ["platform", "ui", "draw2d", "views", "catalogue", "reports", "view3d", "loadsecuring", "app", "tests", "bench"]
TOOLKIT_TESTS = ("tests/platform/", "tests/ui/")
HEADER = "views/Befehle.h"
NUMBER = r"(0[xX][0-9A-Fa-f]+|\d+)"
CONSTANT = re.compile(r"\b(kCmd\w*)\s*=\s*" + NUMBER + r"\s*;")
LIST = re.compile(r"\b(kCmd\w*)\[\]\s*=\s*\{([^}]*)\}", re.S)
SHAPES = [
    re.compile(r"\b(?:OnBefehl|OnUpdateBefehl|IsBefehlAktiv|OnCommand|RouteCommand|CommandEvent|HasEditor|Control)"
               r"\s*\(\s*" + NUMBER + r"\b"),
    re.compile(r"\bFindAction\s*\([^,]+?,\s*" + NUMBER + r"\b"),
    re.compile(r"\bCommandOf\s*\([^;]*?\)\s*[=!<>]=?\s*" + NUMBER + r"\b"),
    re.compile(r"\bm_nID\s*=\s*" + NUMBER + r"\b"),
    re.compile(r"\bcase\s+(\d+)\s*:"),
    re.compile(r"\b(?:id|nId|nID|nCommand)\s*[=!<>]=?\s*" + NUMBER + r"\b"),
]


def read_commands(root):
    text = (root / HEADER).read_text(encoding="utf-8")
    names = {}
    errors = []

    def add(name, value, listed=False):
        # A list may take up a number of another list (the enabled ones among those without effect).
        if listed and value in names and names[value].endswith("[]"):
            return
        if value in names and names[value] != name:
            errors.append(f"{HEADER}: {names[value]} and {name} both hold {value}")
        names.setdefault(value, name)

    for m in CONSTANT.finditer(text):
        add(m.group(1), int(m.group(2), 0))
    for m in LIST.finditer(text):
        for item in re.findall(r"\b" + NUMBER + r"\b", m.group(2)):
            add(m.group(1) + "[]", int(item, 0), listed=True)
    return names, errors


def without_comments(line):
    return re.sub(r"//.*$", "", line)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    commands, errors = read_commands(root)
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or path.relative_to(root).as_posix() == HEADER:
                continue
            rel = path.relative_to(root).as_posix()
            if rel.startswith(TOOLKIT_TESTS):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                code = without_comments(line)
                found = [(m.group(2), f"{m.group(1)} names {m.group(2)}") for m in CONSTANT.finditer(code)]
                found += [(m.group(1), f"command {m.group(1)} written as a number")
                          for shape in SHAPES for m in shape.finditer(code)]
                errors += [f"{rel}:{number}: {what}: Befehle::{commands[int(value, 0)]}"
                           for value, what in found if int(value, 0) in commands]
    for error in errors:
        print(error)
    if errors:
        print("each command has its one name in views/Befehle.h; send, compare and list it by that name")
        return 1
    print(f"{len(commands)} commands, each under its one name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
