#!/usr/bin/env python3
"""The large classes stay under 80,000 characters of their own files, with a margin to spare.

A class's own files are its header and every source named after it (CQOR2View.cpp, CQOR2ViewRegler.cpp,
...); a source with a header of its own beside it (CMainFrameViewShell.h) is another class. Sizes are
counted in bytes, as `wc -c` counts them. A class fails once it comes within the margin of the limit, so
that the next mend still fits without squeezing: from 76,000 on. Usage: check_class_size.py <source root>
[limit [margin]]
"""
import pathlib
import sys

# The classes that have grown close to the limit, as folder/class.
CLASSES = [
    "views/CQOR1View",
    "views/CQOR2View",
    "views/CPlanPainter",
    "app/CMainFrame",
    "model/vehicle/CFahrzeug",
    "loadsecuring/CQORLgSicherungView",
]
LIMIT = 80000
MARGIN = 4000


def own_files(root, entry):
    folder, name = entry.rsplit("/", 1)
    files = []
    for path in sorted((root / folder).glob(name + "*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        stem = path.stem
        if stem != name and (path.suffix == ".h" or (path.parent / (stem + ".h")).exists()):
            continue
        files.append(path)
    return files


def main():
    root = pathlib.Path(sys.argv[1])
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else LIMIT
    margin = int(sys.argv[3]) if len(sys.argv) > 3 else MARGIN
    bound = limit - margin
    failed = False
    for entry in CLASSES:
        files = own_files(root, entry)
        if not files:
            print(f"{entry}: no files found")
            failed = True
            continue
        size = sum(p.stat().st_size for p in files)
        if size >= bound:
            names = ", ".join(p.name for p in files)
            print(
                f"{entry}: {size} characters ({names}), the limit is {limit} with {margin} to spare: "
                "move what does not belong there"
            )
            failed = True
        else:
            print(f"{entry}: {size} characters, {bound - size} under the limit less its margin")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
