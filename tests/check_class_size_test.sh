#!/usr/bin/env bash
# Runs check_class_size.py over a small tree: a class over the limit in its header and sources together
# is rejected and named, and so is one within the margin under it; a source with a header of its own
# counts as another class; a GUI class counts the files of its product friends (in any folder) with it,
# the model's vehicle class does not.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_class_size.py"
# The interpreter itself, resolved once: where python3 is a version manager's wrapper, each start through
# the wrapper costs seconds.
python="$(python3 -c 'import sys; print(sys.executable)')"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/views" "$work/app" "$work/model/vehicle" "$work/loadsecuring"
bytes() { head -c "$1" /dev/zero | tr '\0' 'x'; }
for c in views/CQOR1View views/CQOR2View views/CPlanPainter app/CMainFrame model/vehicle/CFahrzeug \
    loadsecuring/CQORLgSicherungView; do
    bytes 400 >"$work/$c.h"
    bytes 400 >"$work/$c.cpp"
done
# Another class beside the frame: its size does not count.
bytes 5000 >"$work/app/CMainFrameViewShell.h"
bytes 5000 >"$work/app/CMainFrameViewShell.cpp"
failed=0
if ! "$python" "$check" "$work" 1000 0 >"$work/out"; then
    echo "a tree under the limit was rejected:"
    cat "$work/out"
    failed=1
fi
# A source named after the plan view counts with it.
bytes 300 >"$work/views/CQOR2ViewRegler.cpp"
if "$python" "$check" "$work" 1000 0 >"$work/out"; then
    echo "a class over the limit in its files together was not rejected"
    failed=1
elif ! grep -q "^views/CQOR2View: 1100 characters" "$work/out"; then
    echo "rejected without naming the plan view:"
    cat "$work/out"
    failed=1
fi
# Under the limit but within its margin: rejected all the same; the same class with the margin kept passes.
rm "$work/views/CQOR2ViewRegler.cpp"
if "$python" "$check" "$work" 1000 300 >"$work/out"; then
    echo "a class within the margin under the limit was not rejected"
    failed=1
elif ! grep -q "^views/CQOR2View: 800 characters" "$work/out"; then
    echo "rejected without naming the class within the margin:"
    cat "$work/out"
    failed=1
fi
if ! "$python" "$check" "$work" 1000 100 >"$work/out"; then
    echo "a tree that keeps the margin was rejected:"
    cat "$work/out"
    failed=1
fi
# The vehicle class counts its sources named after it, not the chart beside it with a header of its own.
bytes 5000 >"$work/model/vehicle/CFahrzeugDiagramm.h"
bytes 5000 >"$work/model/vehicle/CFahrzeugDiagramm.cpp"
bytes 100 >"$work/model/vehicle/CFahrzeugKurve.cpp"
if ! "$python" "$check" "$work" 1000 0 >"$work/out" || ! grep -q "^model/vehicle/CFahrzeug: 900 characters" "$work/out"; then
    echo "the vehicle class was not counted with its own sources only:"
    cat "$work/out"
    failed=1
fi
# A friend of the securing view, in another folder: its files alone are another class, made a friend they
# count with the view and push it over the limit.
bytes 150 >"$work/views/CHelfer.h"
bytes 150 >"$work/views/CHelfer.cpp"
if ! "$python" "$check" "$work" 1000 0 >"$work/out"; then
    echo "a helper that is no friend was counted with a class:"
    cat "$work/out"
    failed=1
fi
printf '\n    friend class CHelfer; // the helper\n' >>"$work/loadsecuring/CQORLgSicherungView.h"
if "$python" "$check" "$work" 1000 0 >"$work/out"; then
    echo "a class over the limit with its friend was not rejected"
    failed=1
elif ! grep -q "^loadsecuring/CQORLgSicherungView: 1141 characters with its friends CHelfer" "$work/out"; then
    echo "rejected without naming the securing view with its friend:"
    cat "$work/out"
    failed=1
fi
# The vehicle's working-state types are its friends by design: not counted with it.
printf '\n    friend class CHelfer;\n' >>"$work/model/vehicle/CFahrzeug.h"
if ! grep -q "^model/vehicle/CFahrzeug: 927 characters," <("$python" "$check" "$work" 1000 0); then
    echo "the vehicle class was counted with its friends:"
    "$python" "$check" "$work" 1000 0
    failed=1
fi
exit $failed
