#!/bin/bash
# The menu and the game together on a virtual X display: the menu starts level 1 through its
# briefing, the game is won on a tiny test level and stores the progress, and the menu then
# offers level 2 and shows the new record.
#   menu_e2e.sh <dist folder>
# Needs xvfb-run and xdotool; without them the test is skipped (exit code 77).
# The menu reports its pages through KELMOT_MENU_STATE_FILE (see menu/menu_window.h).
set -u
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
dist=$(realpath "${1:?dist folder}")
for program in kelmotmenu kelmot; do
    [ -x "$dist/$program" ] || { echo "FAILED: $dist/$program is missing"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist"/. "$work"/
rm -f "$work"/nastaveni.dat "$work"/level99.zqt

# Level 1: the hero stands right of the open exit (no bottle spots), inside the usual frame
# of floor cells.
python3 - "$work/Level01.ZQT" <<'PY'
import sys
inner = [[1, 1, 1, 1, 1], [1, 0, 127, 135, 1], [1, 1, 1, 1, 1]]
w, h = len(inner[0]) + 14, len(inner) + 14
rows = ["1", " %d " % w, " %d " % h] + ["0" * w] * 7
rows += ["0" * 7 + "".join(chr(c + 48) for c in r) + "0" * 7 for r in inner] + ["0" * w] * 7
open(sys.argv[1], "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
PY
# Settings: the quickest game speed, no sound or music, nothing finished yet.
printf '\x00\x00\x02\x00\x01\x00\x01\x00\x00\x00' >"$work/nastaveni.dat"
head -c 30 /dev/zero >>"$work/nastaveni.dat"

cat >"$work/run.sh" <<'RUN'
#!/bin/bash
set -u
cd "$(dirname "$0")"
export KELMOT_MENU_STATE_FILE=$PWD/state.txt SDL_AUDIODRIVER=dummy
fail() { echo "FAILED: $*"; echo "focus: $(xdotool getwindowfocus 2>&1) menu windows: $(xdotool search --pid "$menu" 2>&1 | tr "\n" " ")"; [ -n "${KELMOT_E2E_SHOT:-}" ] && import -window root "$KELMOT_E2E_SHOT"; echo "--- menu state:"; cat state.txt 2>/dev/null; echo "--- menu log:"; cat menu.log; exit 1; }
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$1; shift
    for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}
state_has() { grep -q -- "$1" state.txt 2>/dev/null; }
key() { xdotool key --delay 150 "$@"; sleep 0.3; }
focus_menu() { xdotool search --pid "$menu" 2>/dev/null | while read -r w; do xdotool windowfocus "$w" 2>/dev/null; done; sleep 0.3; }
byte_at() { od -An -tu1 -j "$1" -N1 nastaveni.dat | tr -d ' '; }

./kelmotmenu >menu.log 2>&1 &
menu=$!
trap 'kill "$menu" 2>/dev/null; [ -n "${game:-}" ] && kill "$game" 2>/dev/null' EXIT
wait_for 20 state_has "^page 0 5" || fail "the menu did not start"
sleep 1
key Return                      # the intro goes
key Down Return                 # "HRÁT"
wait_for 10 state_has "^page 6 17" || fail "no levels page"
state_has "^item 7 visible=1 enabled=0" || fail "level 2 is selectable before it was played"
rm -f state.txt
key Return                      # "Sklepení": its briefing, the main page under it
wait_for 10 state_has "^page 0 5" || fail "no briefing"
key Return                      # a key on the briefing starts the game
# Only the game this menu started: other tests on the machine may run a game of their own.
wait_for 20 pgrep -f "^$(pwd -P)/kelmot ZQ01$" >/dev/null || fail "the game did not start"
game=$(pgrep -f "^$(pwd -P)/kelmot ZQ01$" | head -n 1)
sleep 2
for _ in $(seq 10); do
    xdotool search --class '^kelmot$' windowfocus 2>/dev/null
    xdotool keydown Left; sleep 0.3; xdotool keyup Left
    [ "$(byte_at 10)" = 1 ] && break
    sleep 0.5
done
[ "$(byte_at 10)" = 1 ] || fail "the game stored no progress (levelsDone is $(byte_at 10))"
sleep 1.5
# One key closes the end screen; another is sent only while the game's window is still there,
# so that none reaches the menu.
game_window() { xdotool search --class '^kelmot$' 2>/dev/null | head -n 1; }
for _ in $(seq 5); do
    w=$(game_window)
    [ -n "$w" ] || break
    xdotool windowfocus "$w" 2>/dev/null
    xdotool keydown Return; sleep 0.2; xdotool keyup Return
    wait_for 3 bash -c "! kill -0 $game 2>/dev/null"
done
wait_for 10 bash -c "! kill -0 $game 2>/dev/null"
kill -0 "$game" 2>/dev/null && fail "the game's end screen did not close"
game=

focus_menu
rm -f state.txt
key Down Return                 # "HRÁT" again
wait_for 10 state_has "^page 6 17" || fail "no levels page after the game"
state_has "^item 7 visible=1 enabled=1" || fail "level 2 is not selectable after level 1 was won"
key Up Return                   # "Zpět"
wait_for 10 state_has "^page 0 5" || fail "no main page"
rm -f state.txt
key Down Down Down Return       # "SCORE"
wait_for 10 state_has "^page 23 24" || fail "no score page"
score=$(grep -o "Sklepení: [0-9-]*" state.txt | head -n 1 | cut -d' ' -f2)
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "no record for level 1 on the score page"
state_has "Celkem: $score\$" || fail "the total is not the one record"
echo "level 2 unlocked, record of level 1: $score"
key Down Return Up Return       # "Zpět", then "KONEC"
wait_for 10 bash -c "! kill -0 $menu 2>/dev/null" || fail "the menu did not close on KONEC"
echo "PASSED"
RUN
chmod +x "$work/run.sh"
# A display number of its own, and a server that does not reset when its last client leaves
# (a program started right then would find no display).
timeout 120 xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1280x960x24 -noreset" "$work/run.sh"
