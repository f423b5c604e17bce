#!/usr/bin/env python3
"""A change is marked in one place: the document's edit scope (model/document/DokumentBearbeitung).

Fails when a GUI folder (app, views, loadsecuring, catalogue, reports, ui, view3d) writes a change mark
itself: an assignment to a vehicle's or a plan's m_bModified (=, |=, +=, ++, --, also through -> and .),
or a call of SetModified, SetModifiedFlag or LoescheMarken. Comments and string literals do not count.
An edit there opens a DokumentBearbeitung (or ends in MeldeBearbeitet or an operation of model/document),
which marks what changed in the file. Usage: check_change_marks.py <source root>
"""
import bisect
import pathlib
import re
import sys

FOLDERS = ["app", "views", "loadsecuring", "catalogue", "reports", "ui", "view3d"]
LITERAL_OR_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|(?<![0-9A-Za-z])'(?:\\.|[^'\\\n])*'", re.S)
SHAPES = [
    (re.compile(r"\bm_bModified\s*(?:[|+\-&^]?=(?!=))"), "a mark written"),
    (re.compile(r"(?:\+\+|--)\s*(?:[\w.>()\[\]-]*?(?:\.|->))?m_bModified\b"), "a mark written"),
    (re.compile(r"\bm_bModified\s*(?:\+\+|--)"), "a mark written"),
    (re.compile(r"\b(SetModified|SetModifiedFlag|LoescheMarken)\s*\("), "a mark set by a call"),
]


def code_only(text):
    """The text without comments and with string and character literals emptied, its lines kept."""
    def blank(m):
        token = m.group(0)
        return "\n" * token.count("\n") if token[0] == "/" else token[0] * 2
    return LITERAL_OR_COMMENT.sub(blank, text)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = pathlib.Path(sys.argv[1])
    errors = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            code = code_only(path.read_text(encoding="utf-8", errors="replace"))
            starts = [m.start() for m in re.finditer("\n", code)]
            for shape, what in SHAPES:
                for m in shape.finditer(code):
                    line = bisect.bisect(starts, m.start()) + 1
                    errors.append(f"{rel}:{line}: {what}: {m.group(0).strip()}")
    for error in sorted(set(errors)):
        print(error)
    if errors:
        print("a GUI folder marks no change by hand: open a DokumentBearbeitung (model/document) for the edit")
        return 1
    print(f"no change marked by hand in {', '.join(FOLDERS)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
