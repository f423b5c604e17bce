#!/usr/bin/env bash
# Runs check_layering.sh over copies of the product folders, each with one wrong include planted, and fails
# unless the check rejects every one of them and accepts the unchanged copy.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/..}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# file | line planted at its end
cases=(
    'model/archive/ArchiveReader.cpp|#include "model/text/TextFormat.h"'
    'model/archive/ArchiveWriter.h|#include "model/vehicle/CFahrzeug.h"'
    'model/text/TextFormat.cpp|#include "model/plan/CQOR.h"'
    'model/base/FileHelpers.cpp|#include "model/files/VehicleFiles.h"'
    'model/base/AngleMath.h|#include "model/securing/CLgspReport.h"'
    'model/vehicle/CFahrzeug.cpp|#include "model/files/CImpExp.h"'
    'model/plan/CQOR.cpp|#include "model/document/CQOR1Doc.h"'
    'model/securing/CLgspReportHtml.cpp|  #  include "model/document/CQOR1Doc.h"'
    'model/files/VehicleFiles.cpp|#include <unistd.h>'
    'model/vehicle/CZusLast.cpp|#include <sys/stat.h>'
    'model/document/CQOR1Doc.cpp|#include <QString>'
    'platform/ResourceModule.cpp|#include "ui/CDlgBase.h"'
    'ui/CDlgBase.cpp|#include "draw2d/FontTable.h"'
    'draw2d/FontTable.cpp|#include "views/CQOR2View.h"'
    'views/CQOR2View.cpp|#include "catalogue/CLaderampe3.h"'
    'catalogue/CLaderampe3.cpp|#include "reports/PlanReport.h"'
    'reports/PlanReport.cpp|#include "loadsecuring/CPshLgSichgWizard.h"'
    'view3d/CFahrzeug3D.cpp|#include "app/CMainFrame.h"'
    'view3d/C3DViewport.cpp|#include "catalogue/CLaderampe3.h"'
    'loadsecuring/CPshLgSichgWizard.cpp|#include "app/CMainFrame.h"'
    'app/CQOR2StatusBar.cpp|static bool IstSzm(const CFahrzeug& f) { return f.GetArt() == 4; }'
    'views/CQOR2View.cpp|static bool IstLkw(const CFahrzeug* f) { return f->GetFahrzeugTyp() != 0; }'
    'model/vehicle/CFahrzeug.cpp|static bool IstAuflieger(int m_nArt) { return m_nArt == 3; }'
)

# One copy of the product folders; each case gets a tree of hard links to it with its planted file a copy
# of its own, so that the cases share no written file and run side by side.
mkdir -p "$work/base"
for folder in model platform ui draw2d views catalogue reports view3d loadsecuring app; do
    cp -r "$root/$folder" "$work/base/$folder"
done

# run_case <number> <file> <line>: the check over a tree with <line> planted at the end of <file> (none for
# an empty file); its output in $work/<number>.out, its exit status in $work/<number>.status.
run_case() {
    local tree="$work/tree$1"
    cp -al "$work/base" "$tree"
    if [ -n "$2" ] && [ -f "$tree/$2" ]; then
        rm "$tree/$2"
        cp "$work/base/$2" "$tree/$2"
        printf '%s\n' "$3" >>"$tree/$2"
    fi
    "$here/check_layering.sh" "$tree" >"$work/$1.out" 2>&1
    echo $? >"$work/$1.status"
    rm -rf "$tree"
}

jobs_max="$(nproc 2>/dev/null || echo 2)"
[ "$jobs_max" -gt 4 ] && jobs_max=4
start_case() {
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do
        wait -n
    done
    run_case "$@" &
}

failed=0
start_case clean "" ""
# The locked-file source may include operating-system headers.
start_case locked model/base/LockedFile.cpp '#include <sys/types.h>'
for i in "${!cases[@]}"; do
    c="${cases[$i]}"
    file="${c%%|*}"
    if [ ! -f "$work/base/$file" ]; then
        echo "missing $file: the case list needs updating"
        failed=1
        continue
    fi
    start_case "$i" "$file" "${c#*|}"
done
wait

if [ "$(cat "$work/clean.status")" -ne 0 ]; then
    echo "the unchanged folders are rejected:"
    cat "$work/clean.out"
    failed=1
fi
for i in "${!cases[@]}"; do
    c="${cases[$i]}"
    file="${c%%|*}"
    line="${c#*|}"
    [ -f "$work/$i.status" ] || continue
    if [ "$(cat "$work/$i.status")" -eq 0 ]; then
        echo "not rejected: '$line' in $file"
        failed=1
    elif ! grep -q "$file:" "$work/$i.out"; then
        echo "rejected without naming $file:"
        cat "$work/$i.out"
        failed=1
    fi
done
if [ "$(cat "$work/locked.status")" -ne 0 ]; then
    echo "an operating-system header in model/base/LockedFile.cpp is rejected:"
    cat "$work/locked.out"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "every planted include was rejected"
exit "$failed"
