#!/usr/bin/env python3
"""The large classes stay under 80,000 characters of their own files, with a margin to spare.

A class's own files are its header and every source named after it (CQOR2View.cpp, CQOR2ViewRegler.cpp,
...); a source with a header of its own beside it (CMainFrameViewShell.h) is another class. A class of
the GUI folders counts with it the own files of every product class its header makes a friend
(`friend class X;`): a friend reads and writes the class's private parts, so moving code into one makes
the class no smaller. Sizes are counted in bytes, as `wc -c` counts them. A class fails once it comes
within the margin of the limit, so that the next mend still fits without squeezing: from 76,000 on.
Usage: check_class_size.py <source root> [limit [margin]]
"""
import pathlib
import re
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
# The folders of the product whose classes can be friends; the model's classes (the vehicle's working
# state types are friends of the vehicle that owns them) keep their friends apart.
PRODUCT = ["model", "platform", "ui", "draw2d", "views", "catalogue", "reports", "view3d", "loadsecuring", "app"]
FRIEND = re.compile(r"^\s*friend\s+(?:(?:class|struct)\s+)?(?:\w+::)*(\w+)\s*;", re.M)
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


def friend_files(root, entry):
    """The own files of the product classes the class's header makes friends, by friend."""
    folder, name = entry.rsplit("/", 1)
    header = root / folder / (name + ".h")
    if folder.startswith("model/") or not header.exists():
        return {}
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", header.read_text(encoding="utf-8", errors="replace"), flags=re.S)
    found = {}
    for friend in FRIEND.findall(text):
        for product in PRODUCT:
            for path in sorted((root / product).rglob(friend + ".h")):
                entry = path.parent.relative_to(root).as_posix() + "/" + friend
                found.setdefault(friend, []).extend(own_files(root, entry))
    return found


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
        friends = friend_files(root, entry)
        files += [p for paths in friends.values() for p in paths if p not in files]
        size = sum(p.stat().st_size for p in files)
        counted = f" with its friends {', '.join(sorted(friends))}" if friends else ""
        if size >= bound:
            names = ", ".join(p.name for p in files)
            print(
                f"{entry}: {size} characters{counted} ({names}), the limit is {limit} with {margin} to spare: "
                "move what does not belong there, and give a part moved out its inputs instead of friendship"
            )
            failed = True
        else:
            print(f"{entry}: {size} characters{counted}, {bound - size} under the limit less its margin")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
