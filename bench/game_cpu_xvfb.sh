#!/bin/bash
# Whole-process CPU of the game running a level for about 10 s at 60 frames per second on a
# virtual X display, measured with /usr/bin/time.
#   bench/game_cpu_xvfb.sh <build folder> [screen, e.g. 1280x1024x24] [stand|walk]
# "stand": the hero stands (only the status and animations change); "walk": he walks right
# along a long corridor, so the map scrolls in every frame.
set -e
build=$(realpath "${1:?build folder}")
screen=${2:-1280x1024x24}
mode=${3:-stand}
here=$(dirname "$(realpath "$0")")
trial=$(mktemp -d)
trap 'rm -rf "$trial"' EXIT
cp "$build/dist/kelmot" "$trial/"
"$build/tests/game/make_test_sheet" "$trial/AllesX.ZQB"
# A 200-cell corridor inside the usual floor frame, the hero at its left end.
python3 - "$trial/Level03.ZQT" <<'PY'
import sys
W, H = 200, 6
inner = [[0] * W for _ in range(H)]
for x in range(W):
    inner[0][x] = inner[H - 1][x] = 1
for y in range(H):
    inner[y][0] = inner[y][W - 1] = 5
for x in range(3, W - 3, 7):
    inner[1][x] = 124
inner[2][2] = 135
w, h = W + 14, H + 14
rows = ["1", " %d " % w, " %d " % h] + ["0" * w] * 7
rows += ["0" * 7 + "".join(chr(c + 48) for c in r) + "0" * 7 for r in inner] + ["0" * w] * 7
open(sys.argv[1], "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
PY
cat > "$trial/run.sh" <<RUN
#!/bin/bash
cd "$trial"
/usr/bin/time -o time.txt -f "elapsed %e s, user %U s, system %S s, CPU %P" ./kelmot ZQ03 &
pid=\$!
sleep 0.5
xdotool search --class kelmot windowfocus 2>/dev/null || true
[ "$mode" = walk ] && xdotool keydown Right
sleep 9.5
xdotool keyup Right
for i in 1 2 3 4 5; do
  xdotool search --class kelmot windowfocus 2>/dev/null || true
  xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.5
  kill -0 \$pid 2>/dev/null || break
done
wait \$pid
cat time.txt
RUN
chmod +x "$trial/run.sh"
xvfb-run -a -s "-screen 0 $screen" "$trial/run.sh"
