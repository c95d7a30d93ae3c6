#!/bin/bash
# Processor time of bench/bare_present.c (a black 640 × 480 picture scaled into a window the
# size of the display, 60 times a second) and of the X server beside it, measured as
# bench/game_cpu_xvfb.sh measures the game: from /proc over 10 s after 3 s of warm-up.
#   bench/bare_present_cpu_xvfb.sh [screen, e.g. 1280x960x24] [SDL render driver, e.g. software]
# With "software" the window's picture is also sent without OpenGL, as the game sends it
# (SDL_FRAMEBUFFER_ACCELERATION=0); by default SDL draws it through OpenGL, here Mesa's
# processor-only one.
set -e
screen=${1:-1280x960x24}
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_trial.sh"
trial=$(mktemp -d)
# shellcheck disable=SC2046
cc -O2 "$here/bare_present.c" $(sdl2-config --cflags --libs) -o "$trial/bare_present"
if [ -n "${2:-}" ]; then
  export SDL_RENDER_DRIVER=$2
  [ "$2" = software ] && export SDL_FRAMEBUFFER_ACCELERATION=0
fi
start_display "$screen"
"$trial/bare_present" &
pid=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
g0=$(ticks "$pid"); x0=$(ticks "$xpid"); t0=$(date +%s.%N)
sleep 10
g1=$(ticks "$pid"); x1=$(ticks "$xpid"); t1=$(date +%s.%N)
python3 -c "
import sys, os
hz = os.sysconf('SC_CLK_TCK')
g0, g1, x0, x1, t0, t1 = map(float, sys.argv[1:])
s = t1 - t0
share = lambda a, b: 100 * (b - a) / hz / s
print('bare present (${SDL_RENDER_DRIVER:-default renderer}) at $screen over %.1f s: program %.1f %% of a core, X server %.1f %%'
      % (s, share(g0, g1), share(x0, x1)))
" "$g0" "$g1" "$x0" "$x1" "$t0" "$t1"
