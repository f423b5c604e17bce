#!/usr/bin/env bash
# Runs check_class_size.py over a small tree: a class over the limit in its header and sources together
# is rejected and named; a source with a header of its own counts as another class.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_class_size.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/views" "$work/app"
bytes() { head -c "$1" /dev/zero | tr '\0' 'x'; }
for c in views/CQOR1View views/CQOR2View app/CMainFrame; do
    bytes 400 >"$work/$c.h"
    bytes 400 >"$work/$c.cpp"
done
# Another class beside the frame: its size does not count.
bytes 5000 >"$work/app/CMainFrameViewShell.h"
bytes 5000 >"$work/app/CMainFrameViewShell.cpp"
failed=0
if ! python3 "$check" "$work" 1000 >"$work/out"; then
    echo "a tree under the limit was rejected:"
    cat "$work/out"
    failed=1
fi
# A source named after the plan view counts with it.
bytes 300 >"$work/views/CQOR2ViewRegler.cpp"
if python3 "$check" "$work" 1000 >"$work/out"; then
    echo "a class over the limit in its files together was not rejected"
    failed=1
elif ! grep -q "^views/CQOR2View: 1100 characters" "$work/out"; then
    echo "rejected without naming the plan view:"
    cat "$work/out"
    failed=1
fi
exit $failed
