#!/bin/bash
# Resident memory of the game playing a level (by default level 10, the largest) with music
# and sound on, on a virtual X display: VmRSS after 6 s of play with the hero walking, and the
# peak (VmHWM) since the start. SMAPS=1 also lists the mappings that take the most.
#   bench/game_memory_xvfb.sh <build folder> [screen, e.g. 1280x960x24] [level, e.g. 10]
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x960x24}
level=${3:-10}
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_trial.sh"
trial_folder "$build"
write_settings 1 1 1
start_display "$screen"
(cd "$trial" && exec ./kelmot "ZQ$(printf %02d "$level")") &
pid=$!
sleep 1
xdotool search --sync --class kelmot windowfocus 2>/dev/null || true
for key in Right Down Left Up; do
  xdotool keydown "$key"; sleep 1.5; xdotool keyup "$key"
done
grep -E "VmRSS|VmHWM" "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ',' | sed "s/^/level $level at $screen: /"
if [ -n "${SMAPS:-}" ]; then
  awk '/^[0-9a-f]+-/ {name=$6} /^Rss:/ {rss[name]+=$2} END {for (n in rss) if (rss[n] > 150) print rss[n] " kB " n}' \
    "/proc/$pid/smaps" | sort -rn
fi
