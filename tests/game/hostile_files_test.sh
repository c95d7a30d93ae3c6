#!/usr/bin/env bash
# The real game against damaged and hostile files on a virtual display: each case must end
# with the right exit code, tell the player, and leave the player's files as they were.
#   hostile_files_test.sh <dist folder>      (exit 77: skipped without xvfb-run or xdotool)
set -u
dist=${1:?dist folder}
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool"; exit 77; }
if [ -z "${KELMOT_UNDER_XVFB:-}" ]; then
  # A display number of its own, and a server that does not reset when its last client leaves
  # (a program started right then would find no display).
  KELMOT_UNDER_XVFB=1 exec xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1280x960x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run_case NAME EXPECTED_EXIT KEYS... : runs "kelmot ZQ01" in $work, sends each key after a pause.
run_case() {
  local name=$1 expected=$2; shift 2
  (cd "$work" && exec timeout 60 ./kelmot ZQ01) >"$work/out.txt" 2>&1 &
  local pid=$!
  for key in "$@"; do
    sleep 2.5
    xdotool key "$key" 2>/dev/null
  done
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 150 ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "$name: still running"; wait "$pid"; return; fi
  wait "$pid"
  local code=$?
  [ "$code" = "$expected" ] || fail "$name: exit code $code, expected $expected"
}

fresh() {
  work=$(mktemp -d)
  cp -r "$dist"/. "$work"/
}

# A level of bytes above every tile code: told, exit 1, settings untouched.
fresh
printf '1\r\n3\r\n3\r\n\xff\xff\xff\r\n\xff\xff\xff\r\n\xff\xff\xff\r\n' > "$work/Level01.ZQT"
cp "$work/nastaveni.dat" "$work/before.dat"
run_case "level of 0xFF bytes" 1 Return
cmp -s "$work/nastaveni.dat" "$work/before.dat" || fail "level of 0xFF bytes: settings changed"
rm -rf "$work"

# No sprite sheet: told, exit 1.
fresh
rm -f "$work/Alles8X.ZQB" "$work/AllesX.ZQB"
run_case "missing sheet" 1 Return
rm -rf "$work"

# A pipe and a folder where the settings should be: told at the start, the game plays (ESC
# quits with 0), and the pipe or folder is still there, unreplaced.
for kind in pipe folder; do
  fresh
  rm -f "$work/nastaveni.dat"
  if [ $kind = pipe ]; then mkfifo "$work/nastaveni.dat"; else mkdir "$work/nastaveni.dat"; fi
  run_case "settings as a $kind" 0 Return Escape
  if [ $kind = pipe ]; then [ -p "$work/nastaveni.dat" ] || fail "the pipe was replaced"; fi
  if [ $kind = folder ]; then [ -d "$work/nastaveni.dat" ] || fail "the folder was replaced"; fi
  rm -rf "$work"
done

[ $failures = 0 ] && echo "ok" || exit 1
