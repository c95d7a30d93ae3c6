#!/bin/bash
# Resident memory of the game playing a level (by default level 10, the largest) with music
# and sound on, on a virtual X display: VmRSS after 6 s of play with the hero walking, and the
# peak (VmHWM) since the start.
#   bench/game_memory_xvfb.sh <build folder> [screen, e.g. 1280x960x24] [level, e.g. 10]
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x960x24}
level=${3:-10}
trial=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  rm -rf "$trial"
}
trap cleanup EXIT
cp -r "$build/dist/." "$trial/"
# "Rychle", sound on, music 1.
printf '\x01\x00\x02\x00\x00\x00\x00\x00\xff\xff' > "$trial/nastaveni.dat"
head -c 6 /dev/zero >> "$trial/nastaveni.dat"
printf '\x01\x00' >> "$trial/nastaveni.dat"
head -c 22 /dev/zero >> "$trial/nastaveni.dat"
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fdfile")" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
rm -f "$fdfile"
(cd "$trial" && exec ./kelmot "ZQ$(printf %02d "$level")") &
pid=$!
sleep 1
xdotool search --sync --class kelmot windowfocus 2>/dev/null || true
for key in Right Down Left Up; do
  xdotool keydown "$key"; sleep 1.5; xdotool keyup "$key"
done
grep -E "VmRSS|VmHWM" "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ',' | sed "s/^/level $level at $screen: /"
[ -n "${SMAPS:-}" ] && awk '/^[0-9a-f]+-/ {name=$6} /^Rss:/ {rss[name]+=$2} END {for (n in rss) if (rss[n] > 500) print rss[n] " kB " n}' "/proc/$pid/smaps" | sort -rn
