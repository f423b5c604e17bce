#!/usr/bin/env python3
"""The large view and frame classes stay under 80,000 characters of their own files.

A class's own files are its header and every source named after it (CQOR2View.cpp, CQOR2ViewRegler.cpp,
...); a source with a header of its own beside it (CMainFrameViewShell.h) is another class. Sizes are
counted in bytes, as `wc -c` counts them. Usage: check_class_size.py <source root> [limit]
"""
import pathlib
import sys

# The classes that have grown close to the limit, as folder/class.
CLASSES = ["views/CQOR1View", "views/CQOR2View", "app/CMainFrame"]
LIMIT = 80000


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
    failed = False
    for entry in CLASSES:
        files = own_files(root, entry)
        if not files:
            print(f"{entry}: no files found")
            failed = True
            continue
        size = sum(p.stat().st_size for p in files)
        if size >= limit:
            names = ", ".join(p.name for p in files)
            print(f"{entry}: {size} characters ({names}), the limit is {limit}: move what does not belong there")
            failed = True
        else:
            print(f"{entry}: {size} characters, {limit - size} under the limit")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
