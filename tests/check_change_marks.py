#!/usr/bin/env python3
"""A change is marked, worked out and told in one place: the document's edit scope
(model/document/DokumentBearbeitung).

Fails when a GUI folder (app, views, loadsecuring, catalogue, reports, ui, view3d) writes a change mark
itself: an assignment to a vehicle's or a plan's m_bModified (=, |=, +=, ++, --, also through -> and .),
a call of SetModified, SetModifiedFlag or LoescheMarken, or a key for the marks made (MarkenSchluessel);
or asks for the recalculation itself (OnFahrzeugChanged, OnLadungChanged), which the scope's close does
for the edit it was told of; or reports an edit after making it (MeldeBearbeitet, the closing step of the
operations of model/document), where the scope should have been opened before the edit. The tests' way to the marks (MarkenTestZugang) fails in every product
folder, the model's too. Comments and string literals do not count. An edit there opens a
DokumentBearbeitung where it starts (or ends in an operation of model/document), which marks what changed
in the file, works it out and tells the views. Usage: check_change_marks.py <source root>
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
    (re.compile(r"\bMarkenSchluessel\s*[({]"), "a key for the marks made"),
    (re.compile(r"\b(OnFahrzeugChanged|OnLadungChanged)\s*\("), "a recalculation asked for by hand"),
    (re.compile(r"\bMeldeBearbeitet\s*\("), "an edit reported after it was made"),
    (re.compile(r"(?<!friend struct )\bMarkenTestZugang\b"), "the tests' way to the marks"),
]
# Only the tests reach the marks besides the document: the model's folders are checked for that alone.
MODEL_SHAPES = [SHAPES[-1]]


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
    for folder, shapes in [(f, SHAPES) for f in FOLDERS] + [("model", MODEL_SHAPES)]:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            code = code_only(path.read_text(encoding="utf-8", errors="replace"))
            starts = [m.start() for m in re.finditer("\n", code)]
            for shape, what in shapes:
                for m in shape.finditer(code):
                    line = bisect.bisect(starts, m.start()) + 1
                    errors.append(f"{rel}:{line}: {what}: {m.group(0).strip()}")
    for error in sorted(set(errors)):
        print(error)
    if errors:
        print("a GUI folder marks and works out no change by hand: open a DokumentBearbeitung (model/document)"
              " where the edit starts")
        return 1
    print(f"no change marked by hand in {', '.join(FOLDERS)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
