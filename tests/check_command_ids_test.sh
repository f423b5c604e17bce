#!/usr/bin/env bash
# Runs check_command_ids.py over a small tree: a clean tree passes, numbers that are no command pass,
# and each planted fault is rejected and named: two names for one number, a second constant for a
# command, and a command's number sent, compared or switched on bare.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/check_command_ids.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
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
exit $failed
