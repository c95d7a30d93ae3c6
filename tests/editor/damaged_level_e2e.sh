#!/usr/bin/env bash
# The real editor on a virtual X display (no window manager) opening a damaged level99.ZQT:
# cells of unknown codes, rows missing at the end, a header with no rows. The editor must stay
# up, show its warning box and then its help box, and leave the file's bytes as they were.
# Each case reports the editor's peak memory (VmHWM).
#   damaged_level_e2e.sh <dist folder>    (exit 77: skipped without xvfb-run, xdotool or python3)
set -u
black_box_tools=python3
. "$(dirname "$0")/../support/black_box.sh" "$@"
dist=$(realpath "${1:?dist folder}")

work=$(mktemp -d)
editor=
trap '[ -n "$editor" ] && kill "$editor" 2>/dev/null; rm -rf "$work"' EXIT
# The editor needs its program, its tile pictures and nothing else.
cp "$dist/kelmotedit" "$dist"/*.jpg "$dist"/*.png "$work"/
cd "$work" || exit 1

# level FILE CASE: a 10 × 8 map (24 × 22 with the frame) with a hero start, damaged as CASE says.
level() {
    python3 - "$1" "$2" <<'PY'
import sys
path, case = sys.argv[1], sys.argv[2]
w, h = 10, 8
inner = [["0"] * w for _ in range(h)]
inner[2][4] = chr(135 + 48)
if case == "cells":
    inner[3][5] = "\xc8"  # code 152
    inner[6][0] = "#"     # code -13
rows = ["1", " %d " % (w + 14), " %d " % (h + 14)] + ["0" * (w + 14)] * 7
rows += ["0" * 7 + "".join(r) + "0" * 7 for r in inner] + ["0" * (w + 14)] * 7
if case == "rows":
    rows = rows[:3 + 7 + 5]
if case == "header":
    rows = rows[:3]
open(path, "wb").write(("\r\n".join(rows) + "\r\n").encode("latin-1"))
PY
}

failures=0
fail() { echo "FAILED: $case_name: $*"; echo "--- log:"; cat editor.log; failures=$((failures + 1)); }
# The first visible window of the editor with that title; fails when there is none.
box() { xdotool search --all --onlyvisible --pid "$editor" --name "$1" 2>/dev/null | head -n 1 | grep .; }

run_case() {
    case_name=$1
    level level99.ZQT "$2"
    cp level99.ZQT before.ZQT
    ./kelmotedit >editor.log 2>&1 &
    editor=$!
    local warning peak
    if wait_for 30 box "Poškozený level" >/dev/null && warning=$(box "Poškozený level"); then
        peak=$(awk '/VmHWM/ {print $2 " " $3}' "/proc/$editor/status")
        xdotool windowfocus "$warning" 2>/dev/null
        sleep 0.2
        xdotool key Return
        wait_for 10 box "Nápověda" >/dev/null || fail "no help box after the warning"
        kill -0 "$editor" 2>/dev/null || fail "the editor ended"
        echo "$case_name: warning shown, editor up, peak memory $peak"
    else
        fail "no warning box"
    fi
    cmp -s before.ZQT level99.ZQT || fail "the file changed"
    kill "$editor" 2>/dev/null
    wait "$editor" 2>/dev/null
    editor=
}

run_case "cells of unknown codes" cells
run_case "rows missing" rows
run_case "header only" header

[ "$failures" = 0 ] && echo "PASSED"
exit $((failures > 0))
