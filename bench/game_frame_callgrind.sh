#!/bin/bash
# Instructions a frame of the real game costs while the hero walks (or stands), counted by
# callgrind on a virtual X display of the given size: everything the game loop runs from its
# start to its end (drawing, upscale, showing, the game's rules, the pace's sleeps), divided
# by the frames it showed.
#   bench/game_frame_callgrind.sh <build folder> [screen, e.g. 1280x960x24] [walk|stand] [seconds]
# CALLGRIND_OUT=<file> keeps callgrind's own output for callgrind_annotate.
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x960x24}
mode=${3:-walk}
seconds=${4:-40}
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_trial.sh"
trial_folder "$build"
"$here/corridor_level.py" "$trial/Level03.ZQT"
# Speed "Rychle", no music, no sound: the frame alone.
write_settings 1 0 0
start_display "$screen"
(cd "$trial" && exec valgrind --tool=callgrind --callgrind-out-file=callgrind.out --collect-atstart=no \
  --toggle-collect='kelmot::Game::RunGame()' ./kelmot ZQ03 2>"$trial/valgrind.txt") &
pid=$!
for _ in $(seq 300); do xdotool search --class kelmot >/dev/null 2>&1 && break; sleep 0.2; done
sleep 3
xdotool search --class kelmot windowfocus 2>/dev/null || true
[ "$mode" = walk ] && xdotool keydown Right
sleep "$seconds"
xdotool keyup Right
for _ in $(seq 20); do
  xdotool search --class kelmot windowfocus 2>/dev/null || true
  xdotool keydown Escape; sleep 0.5; xdotool keyup Escape; sleep 1
  kill -0 "$pid" 2>/dev/null || break
done
wait "$pid" || true
pid=
[ -n "${CALLGRIND_OUT:-}" ] && cp "$trial/callgrind.out" "$CALLGRIND_OUT"
"$here/callgrind_per_call.py" "$trial/callgrind.out" "kelmot::SdlSpriteDevice::Flip()" "game frames ($mode, $screen)"
