#!/bin/bash
# Time from exec of the game to its first picture, on a virtual X display: a preloaded shim
# notes the clock when the game first hands a picture to the window system, and ends it there.
# Five runs of level 1 with the shipped data; prints each and the median.
#   bench/game_start_xvfb.sh <build folder> [screen, e.g. 1280x960x24] [runs]
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x960x24}
runs=${3:-5}
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_trial.sh"
trial_folder "$build"
# Music and sound on, as a player has them by default: their loading is part of the start.
write_settings 1 1 1
cc -O2 -shared -fPIC -o "$trial/shim.so" "$here/first_picture_shim.c" $(pkg-config --cflags sdl2) -ldl
start_display "$screen"
times=()
for i in $(seq "$runs"); do
  rm -f "$trial/shown"
  ms=$(cd "$trial" && KELMOT_FIRST_PICTURE="$trial/shown" LD_PRELOAD="$trial/shim.so" python3 -c '
import os, sys, time
start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
pid = os.fork()
if pid == 0:
    os.execv("./kelmot", ["./kelmot", "ZQ01"])
os.waitpid(pid, 0)
shown = int(open("shown").read())
print("%.1f" % ((shown - start) / 1e6))
')
  times+=("$ms")
  echo "run $i: $ms ms"
  sleep 0.5
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median of " NR ": " a[int((NR+1)/2)] " ms"}'
