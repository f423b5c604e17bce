#!/usr/bin/env bash
# Runs check_change_marks.py over a small tree: a clean tree passes (reads of a mark, the edit scope,
# comments, strings and the model's own marks), and each planted way of marking a change by hand in a GUI
# folder is rejected and named: an assignment to m_bModified through a pointer, a reference or a member
# of its own, a compound assignment, an increment, the calls SetModified, SetModifiedFlag and
# LoescheMarken, a key for the marks made, the recalculation asked for by hand, an edit reported after it
# was made; and the tests' way to the marks in the model.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_change_marks.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/views" "$work/loadsecuring" "$work/catalogue" "$work/reports" "$work/ui" \
    "$work/view3d" "$work/model/vehicle"
cat >"$work/views/View.cpp" <<'C'
void View::Edit(CQOR1Doc& doc, CFahrzeug& f)
{
    DokumentBearbeitung bearbeitung(doc);
    f.m_dLFLaenge = 7.0;
    bearbeitung.Geaendert(f, Nachrechnung::kFahrzeug);
    if (f.m_bModified == 1 || q->m_bModified != 0 || doc.IstGeaendert())
        Melde("m_bModified = 1; SetModified();");
    // f.m_bModified = 1 in a comment is no write, nor is SetModifiedFlag(true) here.
}
C
cat >"$work/model/vehicle/CFahrzeug.h" <<'C'
class CFahrzeug { void SetModified() { m_bModified = 1; } unsigned char m_bModified = 0; };
class MarkenSchluessel { friend struct MarkenTestZugang; MarkenSchluessel() = default; };
C
failed=0
if ! python3 "$check" "$work" >"$work/out"; then
    echo "a clean tree was rejected:"
    cat "$work/out"
    failed=1
fi
plant() { # <what> <file> <text> <expected message part>
    cp -r "$work" "$work.case"
    printf '%s\n' "$3" >>"$work.case/$2"
    if python3 "$check" "$work.case" >"$work/out"; then
        echo "$1 was not rejected"
        failed=1
    elif ! grep -q -- "$4" "$work/out"; then
        echo "$1 was rejected without naming it:"
        cat "$work/out"
        failed=1
    fi
    rm -rf "$work.case"
}
plant "a vehicle's mark set through a pointer" app/Frame.cpp "void A() { doc->GetAnhaenger()->m_bModified = 1; }" \
    "app/Frame.cpp:1: a mark written"
plant "a plan's mark set through a reference" views/Plan.cpp "void B(CQOR& q) { q.m_bModified=1; }" \
    "views/Plan.cpp:1: a mark written"
plant "a mark of its own" loadsecuring/Page.cpp "void C() { m_bModified = true; }" "loadsecuring/Page.cpp:1: a mark written"
plant "a mark or-ed in" catalogue/List.cpp "void D() { f->m_bModified |= 1; }" "catalogue/List.cpp:1: a mark written"
plant "a mark counted up" reports/Report.cpp "void E() { ++f->m_bModified; }" "reports/Report.cpp:1: a mark written"
plant "a mark counted up behind" ui/Dlg.cpp "void F() { q.m_bModified++; }" "ui/Dlg.cpp:1: a mark written"
plant "a vehicle marked by its setter" view3d/View.cpp "void G() { f->SetModified(); }" \
    "view3d/View.cpp:1: a mark set by a call: SetModified("
plant "the document's flag set" views/Regler.cpp "void H() { pDoc->SetModifiedFlag (true); }" \
    "views/Regler.cpp:1: a mark set by a call: SetModifiedFlag"
plant "the marks cleared by hand" app/Befehle.cpp "void I() { doc.LoescheMarken(); }" \
    "app/Befehle.cpp:1: a mark set by a call: LoescheMarken("
plant "a mark on the second line of a statement" views/View.cpp "void J() { doc.GetFahrzeug()
        ->m_bModified = 1; }" "views/View.cpp:11: a mark written"
plant "a key for the marks made" views/Regler.cpp "void K(CFahrzeug& f) { f.SetModified(MarkenSchluessel{}, true); }" \
    "views/Regler.cpp:1: a key for the marks made: MarkenSchluessel{"
plant "the vehicle worked out by hand" views/Ziehen.cpp "void L() { pDoc->OnFahrzeugChanged(false); }" \
    "views/Ziehen.cpp:1: a recalculation asked for by hand: OnFahrzeugChanged("
plant "the loads worked out by hand" views/Gesten.cpp "void M() { doc.OnLadungChanged (true); }" \
    "views/Gesten.cpp:1: a recalculation asked for by hand: OnLadungChanged"
plant "an edit reported after it was made" app/Achsen.cpp "void O(CQOR1Doc& d, CFahrzeug& f) { f.AddAchse(); MeldeBearbeitet(d, f, Nachrechnung::kFahrzeug); }" \
    "app/Achsen.cpp:1: an edit reported after it was made: MeldeBearbeitet("
plant "the tests' way to the marks in the model" model/vehicle/Achsen.cpp "void N(CFahrzeug& f) { MarkenTestZugang::Setze(f, true); }" \
    "model/vehicle/Achsen.cpp:1: the tests' way to the marks"
exit $failed
