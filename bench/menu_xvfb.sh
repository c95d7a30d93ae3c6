#!/bin/bash
# The menu on a virtual X display: the time from exec to the intro picture on the screen,
# and one rising and one sinking story slide (frames, paints, CPU of the menu's process).
#   bench/menu_xvfb.sh <build folder> [screen, e.g. 1920x1080x24] [starts, e.g. 5]
# The menu reports its first intro paint and each slide on stderr when KELMOT_MENU_PAINT_TRACE
# is set; the CPU time comes from /proc/<pid>/stat around each slide.
set -eu
build=$(realpath "${1:?build folder}")
screen=${2:-1920x1080x24}
starts=${3:-5}
trial=$(mktemp -d)
trap 'rm -rf "$trial"' EXIT
cp -r "$build/dist"/. "$trial"/

cat >"$trial/run.sh" <<'RUN'
#!/bin/bash
set -u
cd "$(dirname "$0")"
starts=$1
export KELMOT_MENU_PAINT_TRACE=1
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
wait_line() { # file pattern seconds
    for _ in $(seq $(($3 * 20))); do grep -q "$2" "$1" && return 0; sleep 0.05; done
    return 1
}

echo "exec to the intro picture painted:"
for n in $(seq "$starts"); do
    start=$(date +%s%N)
    ./kelmotmenu 2>trace.txt &
    pid=$!
    wait_line trace.txt "intro painted" 10 || { echo "no intro paint"; kill $pid; exit 1; }
    painted=$(grep -o "intro painted [0-9]*" trace.txt | cut -d' ' -f3)
    echo "  run $n: $(( (painted - start) / 1000000 )) ms"
    if [ "$n" -lt "$starts" ]; then kill $pid; wait $pid 2>/dev/null; fi
done

sleep 1
xdotool key Return; sleep 0.5              # the intro goes; "PŘÍBĚH" is highlighted
before=$(ticks $pid); t0=$(date +%s%N)
xdotool key Return                         # the first picture rises
wait_line trace.txt "^slide" 10
after=$(ticks $pid); t1=$(date +%s%N)
rise=$(grep "^slide" trace.txt | tail -n 1)
sleep 0.5
before2=$(ticks $pid); t2=$(date +%s%N)
xdotool key space                          # and sinks
for _ in $(seq 100); do [ "$(grep -c "^slide" trace.txt)" -ge 2 ] && break; sleep 0.05; done
after2=$(ticks $pid); t3=$(date +%s%N)
sink=$(grep "^slide" trace.txt | tail -n 1)
report() { # label, trace line, ticks, wall ns
    set -- "$1" "$2" "$3" "$4"
    local ms; ms=$(echo "$2" | awk '{ print $9 }')
    local moves; moves=$(echo "$2" | awk '{ print $5 }')
    echo "$1: $2"
    awk -v m="$moves" -v ms="$ms" -v t="$3" -v hz="$hz" -v w="$4" 'BEGIN {
        printf "  %.1f frames/s; CPU %.0f ms in %.0f ms of wall time = %.0f%% of one core\n",
               m * 1000 / ms, t * 1000 / hz, w / 1e6, 100 * (t / hz) / (w / 1e9) }'
}
report "rise" "$rise" $((after - before)) $((t1 - t0))
report "sink" "$sink" $((after2 - before2)) $((t3 - t2))
kill $pid
RUN
chmod +x "$trial/run.sh"
xvfb-run -a -s "-screen 0 $screen" "$trial/run.sh" "$starts"
