#!/usr/bin/env bash
# Runs check_command_ids.py over a small tree: a clean tree passes, numbers that are no command pass,
# and each planted fault is rejected and named: two names for one number, a second constant for a
# command (of any spelling where it is used as one), a command's number sent, compared (on a variable of
# any name), switched on or made an event type bare, and commands listed as numbers in a list or a table of pairs.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_command_ids.py"
top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
work="$top/tree"
mkdir -p "$work/views" "$work/app" "$work/tests/views"
cat >"$work/views/Befehle.h" <<'H'
namespace Befehle {
inline constexpr int kCmdOeffnen = 33101;
inline constexpr int kCmdHilfe = 633;
inline constexpr int kCmdAlle[] = {33073, 33074};
inline constexpr int kCmdEinige[] = {33074};
} // namespace Befehle
H
cat >"$work/app/Frame.cpp" <<'C'
void Frame() { OnCommand(Befehle::kCmdOeffnen); Text(633); ShowHelp(33101); OnCommand(4711); }
// OnBefehl(633) in a comment is no call
C
# Numbers that are no commands here although commands hold them: a template, a picture in a record
# beside a command's name, a pair of figures, a range, a message type in hexadecimal, a slider's kind
# in a case label, a list with other numbers, a string, the type of an event class of its own.
cat >"$work/app/Page.h" <<'C'
class Page { static constexpr int kTemplate = 633; static constexpr int kRegler = 0x814D; static constexpr int kIdNeu = 1234; };
C
cat >"$work/app/Seite.h" <<'C'
struct Seite {
    enum { ID_HILFE = 1234, ID_ZURUECK };
};
C
cat >"$work/app/Page.cpp" <<'C'
void Page::Load() { LoadTemplate(kTemplate); }
bool Page::OnCommand(int id) { switch (id) { case kIdNeu: return true; } return false; }
void Page::Help() { view->OnBefehl(Seite::ID_HILFE); }
void Page::Slider(int nTyp) { switch (nTyp) { case kRegler: break; } if (nTyp == 0x814D) Close(); }
const Row rows[] = {{347, Befehle::kCmdOeffnen, B, A, 33101}, {347, Befehle::kCmdHilfe, B, A, 633}};
const QSize size{633, 633};
const int steps[] = {633, 634, 640};
void Count() { for (int i = 0; i <= 633; ++i) Text(i == 7 ? "633 == 633" : ""); }
PageEvent::PageEvent() : QEvent(static_cast<QEvent::Type>(kRegler)) {}
C
# Each case is a copy of the tree with its fault planted; the check then runs over all of them in one
# Python process (python3 starts slowly where it is a version manager's wrapper), each case's output and
# status in files of its own.
failed=0
cases=0
what=() expected=()
plant() { # <what> <file> <text> <expected message part>
    mkdir -p "$top/cases"
    cp -r "$work" "$top/cases/$cases"
    printf '%s\n' "$3" >>"$top/cases/$cases/$2"
    what+=("$1") expected+=("$4")
    cases=$((cases + 1))
}
change() { # <what> <file> <sed expression> <expected message part>
    mkdir -p "$top/cases"
    cp -r "$work" "$top/cases/$cases"
    sed -i "$3" "$top/cases/$cases/$2"
    what+=("$1") expected+=("$4")
    cases=$((cases + 1))
}
plant "a number under two names" views/Befehle.h "namespace Befehle { inline constexpr int kCmdHilfe2 = 633; }" \
    "kCmdHilfe and kCmdHilfe2 both hold 633"
plant "a second constant for a command" app/Frame.cpp "constexpr int kCmdOpen = 33101;" "kCmdOpen names 33101: Befehle::kCmdOeffnen"
plant "a command sent as a number" tests/views/ViewTest.cpp "void T() { view->OnBefehl(633); }" \
    "tests/views/ViewTest.cpp:1: command 633 written as a number: Befehle::kCmdHilfe"
plant "a posted command as a number" app/Frame.cpp "void P() { post(new CommandEvent(0x814D)); }" \
    "command 0x814D written as a number: Befehle::kCmdOeffnen"
plant "a case label of a command" app/Frame.cpp "void S(int id) { switch (id) { case 33073: break; } }" \
    "command 33073 written as a number: Befehle::kCmdAlle"
plant "a compared command" app/Frame.cpp "bool C(int nCommand) { return nCommand == 633; }" \
    "command 633 written as a number"
plant "a menu item looked up by number" tests/views/ViewTest.cpp \
    "void M() { EXPECT_TRUE(MenuResource::FindAction(m.get(), 33101)->isChecked()); }" \
    "command 33101 written as a number: Befehle::kCmdOeffnen"
plant "a strip button looked up by number" tests/views/ViewTest.cpp \
    "void B() { EXPECT_TRUE(strip->IsButtonEnabled(633)); }" "command 633 written as a number: Befehle::kCmdHilfe"
plant "a command table's entry by number" tests/views/ViewTest.cpp "void E() { table.OnUpdate(33101, Update); }" \
    "command 33101 written as a number: Befehle::kCmdOeffnen"
plant "a command event made by number" tests/views/ViewTest.cpp "void H() { CommandEvent hilfe(633); Send(&hilfe); }" \
    "command 633 written as a number: Befehle::kCmdHilfe"
plant "a command posted as an event type" views/Keys.cpp \
    "void K() { post(new QEvent(static_cast<QEvent::Type>(0x814D))); }" \
    "views/Keys.cpp:1: command 0x814D written as a number: Befehle::kCmdOeffnen"
plant "a command made an event type by an old cast" views/Keys.cpp "void K() { post(new QEvent((QEvent::Type)633)); }" \
    "command 633 written as a number: Befehle::kCmdHilfe"
# A second name of any spelling that is switched on, compared or sent where a command is: in the files of
# its class, or anywhere under the class's name.
change "a second name switched on in its class" app/Page.h "s/kIdNeu = 1234/kIdNeu = 33101/" \
    "app/Page.h:1: kIdNeu names 33101: Befehle::kCmdOeffnen"
plant "a second name posted as an event type" app/Page.cpp \
    "void Page::Key() { post(new QEvent(static_cast<QEvent::Type>(kRegler))); }" \
    "app/Page.h:1: kRegler names 0x814D: Befehle::kCmdOeffnen"
change "a second name sent under its class's name" app/Seite.h "s/ID_HILFE = 1234/ID_HILFE = 633/" \
    "app/Seite.h:2: ID_HILFE names 633: Befehle::kCmdHilfe"
# A comparison on a variable of any name.
plant "a command compared on another variable" tests/views/ViewTest.cpp "bool C(int nBefehl) { return nBefehl != 33101; }" \
    "command 33101 written as a number: Befehle::kCmdOeffnen"
plant "a command compared on a command update" tests/views/ViewTest.cpp "void U(CCmdUI& ui) { if (ui.m_nID == 633) ui.Enable(true); }" \
    "command 633 written as a number: Befehle::kCmdHilfe"
plant "a command compared on a field" tests/views/ViewTest.cpp "void F() { if (633 == f.nVon) Focus(); }" \
    "command 633 written as a number: Befehle::kCmdHilfe"
# Lists and tables of commands as numbers.
plant "a list of commands" app/Wizard.cpp \
    "constexpr int kFrameCommands[] = {33101, 633, kClose,
                                  33073};" "Wizard.cpp:1: command 33073 listed as a number: Befehle::kCmdAlle"
plant "a loop over two commands" tests/views/ViewTest.cpp "void L() { for (const unsigned c : {33101u, 633u}) Send(c); }" \
    "command 33101 listed as a number: Befehle::kCmdOeffnen"
plant "a table of pairs with a command as a number" tests/views/ViewTest.cpp \
    "const std::pair<unsigned, bool> expected[] = {{Befehle::kCmdOeffnen, c.e1}, {633, c.e633}};" \
    "command 633 listed as a number: Befehle::kCmdHilfe"
plant "a table of tuples keyed by commands" tests/views/ViewTest.cpp \
    "auto t = {std::tuple{33101u, true, 1}, std::tuple{633u, false, 0}};" \
    "command 633 listed as a number: Befehle::kCmdHilfe"
# The clean tree, then each case; <tree>.out and <tree>.status beside each tree.
python3 - "$check" "$work" $(for ((i = 0; i < cases; i++)); do echo "$top/cases/$i"; done) <<'PY'
import contextlib
import importlib.util
import io
import sys

spec = importlib.util.spec_from_file_location("check_command_ids", sys.argv[1])
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)
for tree in sys.argv[2:]:
    sys.argv = [spec.origin, tree]
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check.main()
    with open(tree + ".out", "w", encoding="utf-8") as f:
        f.write(out.getvalue())
    with open(tree + ".status", "w", encoding="utf-8") as f:
        f.write(str(status))
PY
if [ "$(cat "$work.status" 2>/dev/null)" != 0 ]; then
    echo "a clean tree was rejected:"
    cat "$work.out" 2>/dev/null
    failed=1
fi
for ((i = 0; i < cases; i++)); do
    out="$top/cases/$i.out"
    if [ "$(cat "$top/cases/$i.status" 2>/dev/null)" = 0 ]; then
        echo "${what[$i]} was not rejected"
        failed=1
    elif [ ! -f "$top/cases/$i.status" ]; then
        echo "${what[$i]}: the check did not run"
        failed=1
    elif ! grep -q -- "${expected[$i]}" "$out"; then
        echo "${what[$i]} was rejected without naming it:"
        cat "$out"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "each of the $cases planted faults was rejected and named"
exit $failed
