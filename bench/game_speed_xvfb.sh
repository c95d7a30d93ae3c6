#!/bin/bash
# Seconds per cell of the hero at each of the four game speeds, measured on the real game on a
# virtual X display: the hero holds the right arrow along a corridor of CELLS cells to the exit;
# the level is won as he sets foot on the exit cell, at the start of the last step, and the game
# writes nastaveni.dat at once; so the time from the key going down to the file's new time,
# over CELLS - 1 steps, is the time of one cell (plus a share of the key's way to the game).
#   bench/game_speed_xvfb.sh <build folder> [cells, default 8]
# Expected from a 60 Hz pace: 8, 16, 32 and 64 slots a cell = 0.133, 0.267, 0.533, 1.067 s.
set -e
build=$(realpath "${1:?build folder}")
cells=${2:-8}
here=$(dirname "$(realpath "$0")")
source "$here/xvfb_trial.sh"
trial_folder "$build"
python3 - "$trial/Level01.ZQT" "$cells" <<'PY'
import sys
cells = int(sys.argv[2])
W, H = cells + 4, 3
inner = [[1] * W for _ in range(H)]
for x in range(1, W - 1):
    inner[1][x] = 0
inner[1][1] = 135          # the hero
inner[1][1 + cells] = 127  # the exit, open: the level has no bottle spot
w, h = W + 14, H + 14
rows = ["1", " %d " % w, " %d " % h] + ["0" * w] * 7
rows += ["0" * 7 + "".join(chr(c + 48) for c in r) + "0" * 7 for r in inner] + ["0" * w] * 7
open(sys.argv[1], "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
PY
start_display 1280x960x24
names=("Velmi rychle" "Rychle" "Pomalu" "Hodně pomalu")
for speed in 0 1 2 3; do
  # No lives, no music, no sound; only the speed changes.
  printf "\\x0$speed\\x00\\x02\\x00\\x01\\x00\\x01\\x00" > "$trial/nastaveni.dat"
  head -c 32 /dev/zero >> "$trial/nastaveni.dat"
  (cd "$trial" && exec ./kelmot ZQ01) &
  pid=$!
  sleep 1.5
  start=$(date +%s.%N)
  xdotool keydown Right
  for _ in $(seq 600); do
    [ "$(head -c 12 "$trial/nastaveni.dat" | tail -c 2 | od -An -tu2 | tr -d ' ')" = 1 ] && break
    sleep 0.02
  done
  xdotool keyup Right
  end=$(stat -c %.9Y "$trial/nastaveni.dat")
  python3 -c "import sys; s,e,c=float(sys.argv[1]),float(sys.argv[2]),int(sys.argv[3]); print('%-13s %.3f s a cell' % (sys.argv[4], (e-s)/(c-1)))" "$start" "$end" "$cells" "${names[$speed]}"
  sleep 1.5
  xdotool key Return
  wait "$pid" 2>/dev/null || true
done
