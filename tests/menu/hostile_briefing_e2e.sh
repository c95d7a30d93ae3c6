#!/usr/bin/env bash
# The real menu on a virtual X display (no window manager) with a briefing.ZQT that is a pipe,
# a link to /dev/zero, or a 50 MB file: choosing level 1 must show the briefing picture with a
# note at once, and a key on it must still start the game. The game is a stand-in that only
# records how it was started. Each case reports the menu's peak memory (VmHWM).
#   hostile_briefing_e2e.sh <dist folder>    (exit 77: skipped without xvfb-run or xdotool)
set -u
. "$(dirname "$0")/../support/black_box.sh" "$@"
dist=$(realpath "${1:?dist folder}")

work=$(mktemp -d)
menu=
trap '[ -n "$menu" ] && kill "$menu" 2>/dev/null; rm -rf "$work"' EXIT
# The menu needs no sounds; the game is replaced by the stand-in.
(cd "$dist" && find . -maxdepth 1 -type f ! -iname 'music*' ! -name kelmot -exec cp {} "$work"/ \;)
cat >"$work/kelmot" <<'GAME'
#!/bin/sh
echo "$*" >>"$(dirname "$0")/started.txt"
GAME
chmod +x "$work/kelmot"
cd "$work" || exit 1
export KELMOT_MENU_STATE_FILE=$work/state.txt

failures=0
fail() { echo "FAILED: $case_name: $*"; echo "--- state:"; cat state.txt 2>/dev/null; echo "--- log:"; cat menu.log; failures=$((failures + 1)); }
state_has() { grep -q -- "$1" state.txt 2>/dev/null; }
key() { xdotool key --delay 100 "$@"; sleep 0.2; }
focus_menu() { xdotool search --pid "$menu" 2>/dev/null | while read -r w; do xdotool windowfocus "$w" 2>/dev/null; done; sleep 0.2; }
now_ms() { date +%s%3N; }

run_case() {
    case_name=$1
    local note=$2
    rm -f state.txt started.txt menu.log
    local kept
    kept=$(stat -c '%F %s %Y' briefing.ZQT)
    ./kelmotmenu >menu.log 2>&1 &
    menu=$!
    wait_for 30 state_has "^page 0 5" || { fail "the menu did not start"; kill "$menu"; menu=; return; }
    sleep 0.5
    focus_menu
    key Return                      # the intro goes
    key Down Return                 # "HRÁT"
    wait_for 10 state_has "^page 6 17" || { fail "no levels page"; kill "$menu"; menu=; return; }
    rm -f state.txt
    local asked shown
    asked=$(now_ms)
    key Return                      # level 1: its briefing
    if ! wait_for 10 state_has "^briefing visible=1 $note"; then
        fail "no briefing with the note '$note'"; kill "$menu"; menu=; return
    fi
    shown=$(now_ms)
    local peak
    peak=$(awk '/VmHWM/ {print $2 " " $3}' "/proc/$menu/status")
    key a                           # a character key starts the game
    wait_for 10 grep -q "ZQ01" started.txt 2>/dev/null || fail "the game was not started"
    wait_for 5 state_has "^briefing visible=0" || fail "the briefing did not go"
    kill -0 "$menu" 2>/dev/null || fail "the menu ended"
    [ "$(stat -c '%F %s %Y' briefing.ZQT)" = "$kept" ] || fail "briefing.ZQT changed"
    echo "$case_name: note shown $((shown - asked)) ms after the key (state file included), menu peak memory $peak"
    kill "$menu" 2>/dev/null
    wait "$menu" 2>/dev/null
    menu=
}

rm -f briefing.ZQT
mkfifo briefing.ZQT
run_case "briefing as a pipe" "Instrukce nelze načíst: soubor briefing.ZQT není obyčejný soubor."
rm -f briefing.ZQT
ln -s /dev/zero briefing.ZQT
run_case "briefing as a link to /dev/zero" "Instrukce nelze načíst: soubor briefing.ZQT není obyčejný soubor."
rm -f briefing.ZQT
head -c 50000000 /dev/zero | tr '\0' 'x' >briefing.ZQT
run_case "briefing of 50 MB" "Instrukce nelze načíst: soubor briefing.ZQT je větší než 1 MB."

[ "$failures" = 0 ] && echo "PASSED"
exit $((failures > 0))
