#!/bin/bash
# Processor time of the game and of the X server while the game runs a level at the speed
# "Rychle" (a frame on every 60 Hz slot) on a virtual X display: read from /proc over 10 s,
# after 3 s of warm-up, as a share of one core.
#   bench/game_cpu_xvfb.sh <build folder> [screen, e.g. 1280x960x24] [walk|stand]
# "walk": the hero walks right along a long corridor, so the map scrolls in every frame;
# "stand": he stands (only the status display and the animations change).
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x960x24}
mode=${3:-walk}
here=$(dirname "$(realpath "$0")")
trial=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  rm -rf "$trial"
}
trap cleanup EXIT
cp -r "$build/dist/." "$trial/"
"$here/corridor_level.py" "$trial/Level03.ZQT"
# "Rychle", no music, no sound.
printf '\x01\x00\x02\x00\x00\x00\x00\x00' > "$trial/nastaveni.dat"
head -c 32 /dev/zero >> "$trial/nastaveni.dat"
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fdfile")" SDL_AUDIODRIVER=dummy
rm -f "$fdfile"
(cd "$trial" && exec ./kelmot ZQ03) &
pid=$!
sleep 1
xdotool search --sync --class kelmot windowfocus 2>/dev/null || true
[ "$mode" = walk ] && xdotool keydown Right
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
g0=$(ticks "$pid"); x0=$(ticks "$xpid"); t0=$(date +%s.%N)
sleep 10
g1=$(ticks "$pid"); x1=$(ticks "$xpid"); t1=$(date +%s.%N)
[ "$mode" = walk ] && xdotool keyup Right
python3 -c "
import sys, os
hz = os.sysconf('SC_CLK_TCK')
g0, g1, x0, x1, t0, t1 = map(float, sys.argv[1:])
s = t1 - t0
print('$mode at $screen over %.1f s: game %.1f %% of a core, X server %.1f %%' % (s, 100 * (g1 - g0) / hz / s, 100 * (x1 - x0) / hz / s))
" "$g0" "$g1" "$x0" "$x1" "$t0" "$t1"
