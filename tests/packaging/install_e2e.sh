#!/bin/bash
# The installed game: `cmake --install` into a scratch prefix, which is then made read-only,
# and the three programs run from there with a scratch HOME on a virtual X display:
#  - the menu starts the installed game on level 1, which is won; the record lands in
#    HOME/.local/share/kelmotman/nastaveni.dat (a copy of the shipped first settings);
#  - the editor saves level 99 into that same folder, and the game plays that level as 99.
#   install_e2e.sh <build folder>
# Needs xvfb-run and xdotool; without them the test is skipped (exit code 77).
# The menu reports its pages through KELMOT_MENU_STATE_FILE (see menu/menu_window.h).
set -u
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
build=$(realpath "${1:?build folder}")
# In a sanitizer build the real programs run without the leak check: the system's OpenGL
# driver, loaded for the window and unloaded at the end, leaves blocks behind that it still
# pointed to (Mesa 22.3.6-1+deb12u2). The unit tests check our code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }
data=$prefix/share/kelmotman
for f in bin/kelmot bin/kelmotmenu bin/kelmotedit share/kelmotman/level99.ZQT share/kelmotman/nastaveni.dat; do
    [ -e "$prefix/$f" ] || { echo "FAILED: $f was not installed"; exit 1; }
done

# Level 1 of this installation and the player's level 99: the hero stands right of the open
# exit (no bottle spots), inside the usual frame of floor cells; in level 99 the two stand
# inside the ring of walls that the editor keeps one cell in from the map's edge.
python3 - "$data/Level01.ZQT" "$work/tiny.ZQT" <<'PY'
import sys
def write(path, inner):
    w, h = len(inner[0]) + 14, len(inner) + 14
    rows = ["1", " %d " % w, " %d " % h] + ["0" * w] * 7
    rows += ["0" * 7 + "".join(chr(c + 48) for c in r) + "0" * 7 for r in inner] + ["0" * w] * 7
    open(path, "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
write(sys.argv[1], [[1, 1, 1, 1, 1], [1, 0, 127, 135, 1], [1, 1, 1, 1, 1]])
inner = [[0] * 7 for _ in range(7)]
for i in range(1, 6):
    inner[1][i] = inner[5][i] = inner[i][1] = inner[i][5] = 1
inner[3][2], inner[3][3] = 127, 135
write(sys.argv[2], inner)
PY
# The first settings of a player: the quickest game speed, no sound or music, nothing finished.
printf '\x00\x00\x02\x00\x01\x00\x01\x00\x00\x00' >"$data/nastaveni.dat"
head -c 30 /dev/zero >>"$data/nastaveni.dat"
cp "$data/nastaveni.dat" "$work/shipped-settings"
chmod -R a-w "$prefix"

export HOME=$work/home KELMOT_MENU_STATE_FILE=$work/state.txt SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
mkdir -p "$HOME"
cat >"$work/run.sh" <<'RUN'
#!/bin/bash
set -u
cd /
work=$1 prefix=$1/prefix
player=$HOME/.local/share/kelmotman
state=$KELMOT_MENU_STATE_FILE
fail() { echo "FAILED: $*"; [ -n "${KELMOT_E2E_SHOT:-}" ] && import -window root "$KELMOT_E2E_SHOT"; echo "--- menu state:"; cat "$state" 2>/dev/null; for log in menu editor game; do echo "--- $log log:"; cat "$work/$log.log" 2>/dev/null; done; echo "--- player's folder:"; ls -la "$player" 2>&1; exit 1; }
wait_for() {
    local limit=$1; shift
    for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}
state_has() { grep -q -- "$1" "$state" 2>/dev/null; }
key() { xdotool key --delay 150 "$@"; sleep 0.3; }
byte_at() { od -An -tu1 -j "$1" -N1 "$player/nastaveni.dat" | tr -d ' '; }
game_window() { xdotool search --class '^kelmot$' 2>/dev/null | head -n 1; }
focus_pid() { xdotool search --pid "$1" 2>/dev/null | while read -r w; do xdotool windowfocus "$w" 2>/dev/null; done; sleep 0.3; }
# Walks the hero left onto the exit until `$1` succeeds, then closes the end screen.
win_game() {
    local done_check=$1 pid=$2
    for _ in $(seq 10); do
        xdotool search --class '^kelmot$' windowfocus 2>/dev/null
        xdotool keydown Left; sleep 0.3; xdotool keyup Left
        $done_check && break
        sleep 0.5
    done
    $done_check || return 1
    sleep 1.5
    for _ in $(seq 5); do
        w=$(game_window)
        [ -n "$w" ] || break
        xdotool windowfocus "$w" 2>/dev/null
        xdotool keydown Return; sleep 0.2; xdotool keyup Return
        wait_for 3 bash -c "! kill -0 $pid 2>/dev/null"
    done
    wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"
}
trap 'for p in ${menu:-} ${editor:-} ${game:-}; do kill "$p" 2>/dev/null; done' EXIT

# ---- The menu starts the installed game; the record lands in the player's folder.
"$prefix/bin/kelmotmenu" >"$work/menu.log" 2>&1 &
menu=$!
wait_for 20 state_has "^page 0 5" || fail "the menu did not start"
[ -f "$player/nastaveni.dat" ] || fail "no settings file in $player after the first start"
cmp -s "$player/level99.ZQT" "$prefix/share/kelmotman/level99.ZQT" || fail "the player's level 99 is not the shipped sample"
sleep 1
key Return                      # the intro goes
key Down Return                 # "HRÁT"
wait_for 10 state_has "^page 6 17" || fail "no levels page"
rm -f "$state"
key Return                      # level 1: its briefing
wait_for 10 state_has "^page 0 5" || fail "no briefing"
key Return                      # a key on the briefing starts the game
wait_for 20 pgrep -f "^$prefix/bin/kelmot ZQ01$" >/dev/null || fail "the menu did not start the installed game"
game=$(pgrep -f "^$prefix/bin/kelmot ZQ01$" | head -n 1)
sleep 2
level_one_done() { [ "$(byte_at 10)" = 1 ]; }
win_game level_one_done "$game" || fail "the game stored no progress in $player/nastaveni.dat (levelsDone is $(byte_at 10))"
kill -0 "$game" 2>/dev/null && fail "the game's end screen did not close"
game=
cmp -s "$prefix/share/kelmotman/nastaveni.dat" "$work/shipped-settings" || fail "the shipped settings file was changed"
score=$(od -An -td2 -j 20 -N2 "$player/nastaveni.dat" | tr -d ' ')
echo "level 1 won from the menu: levelsDone 1, record $score in $player/nastaveni.dat"
kill "$menu"; wait "$menu" 2>/dev/null; menu=

# ---- The editor saves level 99 beside the settings; the game plays it as level 99.
cp "$work/tiny.ZQT" "$player/level99.ZQT"
"$prefix/bin/kelmotedit" >"$work/editor.log" 2>&1 &
editor=$!
editor_window() { xdotool search --pid "$editor" --name 'LEVEL EDITOR' 2>/dev/null | head -n 1; }
boxes() { xdotool search --pid "$editor" --onlyvisible 2>/dev/null | grep -vx "$(editor_window)"; }
wait_for 20 bash -c "xdotool search --pid $editor --name 'Nápověda' >/dev/null 2>&1" || fail "the editor did not start"
sleep 1
key Return                      # the help box at start-up goes
rm "$player/level99.ZQT"        # the map is open; the file comes back only by saving
saved() { [ -s "$player/level99.ZQT" ]; }
for _ in $(seq 3); do
    saved && break
    xdotool windowfocus --sync "$(editor_window)" 2>/dev/null
    xdotool key ctrl+s; sleep 1
    # "Uložit přes starý" and the warning that the level has no bottle spot: "Ano" to both.
    for _ in 1 2; do
        saved && break
        w=$(boxes | head -n 1)
        [ -n "$w" ] || break
        xdotool windowfocus --sync "$w" 2>/dev/null
        key Return
    done
done
saved || fail "the editor's save did not land in $player"
ls "$prefix/share/kelmotman" | grep -qi '^\.level99' && fail "a temporary file was left in the data folder"
kill "$editor"; wait "$editor" 2>/dev/null; editor=
before=$(stat -c %Y.%i "$player/nastaveni.dat")
"$prefix/bin/kelmot" ZQ99 >"$work/game.log" 2>&1 &
game=$!
wait_for 20 bash -c '[ -n "$(xdotool search --class "^kelmot$" 2>/dev/null)" ]' || fail "the game did not open level 99"
sleep 2
# Only the saved map (exit left of the hero) is won by a step to the left.
game_gone() { ! kill -0 "$game" 2>/dev/null; }
end_shown() { true; }
win_game end_shown "$game"
game_gone || fail "level 99 from $player was not won by one step to the left"
wait "$game"; code=$?
game=
[ "$code" = 0 ] || fail "the game ended with $code on level 99"
[ "$(stat -c %Y.%i "$player/nastaveni.dat")" = "$before" ] || fail "level 99 changed the settings file"
echo "level 99 saved by the editor in $player and won in the game"
echo "PASSED"
RUN
chmod +x "$work/run.sh"
# A display number of its own, and a server that does not reset when its last client leaves
# (a program started right then would find no display).
timeout 120 xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1280x960x24 -noreset" "$work/run.sh" "$work"
