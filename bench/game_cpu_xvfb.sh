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
read -r game kernel xserver <<<"$(cpu_shares 10)"
[ "$mode" = walk ] && xdotool keyup Right
echo "$mode at $screen over 10 s: game $game % of a core ($kernel % in the kernel), X server $xserver %"
