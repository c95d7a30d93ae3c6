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
read -r program kernel xserver <<<"$(cpu_shares 10)"
echo "bare present (${SDL_RENDER_DRIVER:-default renderer}) at $screen over 10 s: program $program % of a core ($kernel % in the kernel), X server $xserver %"
