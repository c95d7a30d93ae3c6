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
source "$here/xvfb_trial.sh"
trial_folder "$build"
"$here/corridor_level.py" "$trial/Level03.ZQT"
write_settings 1 0 0
start_display "$screen"
(cd "$trial" && exec ./kelmot ZQ03) &
pid=$!
sleep 1
xdotool search --sync --class kelmot windowfocus 2>/dev/null || true
[ "$mode" = walk ] && xdotool keydown Right
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
user_ticks() { awk '{print $14}' "/proc/$1/stat"; }
g0=$(ticks "$pid"); u0=$(user_ticks "$pid"); x0=$(ticks "$xpid"); t0=$(date +%s.%N)
sleep 10
g1=$(ticks "$pid"); u1=$(user_ticks "$pid"); x1=$(ticks "$xpid"); t1=$(date +%s.%N)
[ "$mode" = walk ] && xdotool keyup Right
python3 -c "
import sys, os
hz = os.sysconf('SC_CLK_TCK')
g0, g1, u0, u1, x0, x1, t0, t1 = map(float, sys.argv[1:])
s = t1 - t0
share = lambda a, b: 100 * (b - a) / hz / s
print('$mode at $screen over %.1f s: game %.1f %% of a core (%.1f %% in the kernel), X server %.1f %%'
      % (s, share(g0, g1), share(g0, g1) - share(u0, u1), share(x0, x1)))
" "$g0" "$g1" "$u0" "$u1" "$x0" "$x1" "$t0" "$t1"
