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
export SDL_AUDIODRIVER=dummy LC_ALL=C
# In a sanitizer build the real programs run without the leak check: the system's OpenGL
# driver, loaded for the window and unloaded at the end, leaves blocks behind that it still
# pointed to (Mesa 22.3.6-1+deb12u2). The unit tests check our code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The game runs as an ordinary player, so that file permissions hold: as root it runs as nobody
# (with a copy of the display's key it may read).
player=()
if [ "$(id -u)" = 0 ]; then
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    xauth_copy=$(mktemp)
    cp "$XAUTHORITY" "$xauth_copy" && chmod 644 "$xauth_copy"
    export XAUTHORITY=$xauth_copy
    trap 'rm -f "$xauth_copy"' EXIT
  fi
fi

# run_case NAME EXPECTED_EXIT KEYS... : runs "kelmot ZQ01" in $work, sends each key after a pause.
# The pointer is moved to the display's corner first: no key may depend on what is under it.
# The key TERM sends SIGTERM to the game instead, which must end it within two seconds.
run_case() {
  local name=$1 expected=$2; shift 2
  xdotool mousemove 0 0 2>/dev/null
  (cd "$work" && exec "${player[@]}" timeout 60 ./kelmot ZQ01) >"$out" 2>&1 &
  local pid=$!
  local limit=150
  for key in "$@"; do
    sleep 2.5
    if [ "$key" = TERM ]; then
      kill -TERM "$(pgrep -P "$pid" -x kelmot)" 2>/dev/null
      limit=20
    else
      xdotool key "$key" 2>/dev/null
    fi
  done
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt $limit ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    # A game that does not answer SIGTERM either is killed: the test reports, it does not hang.
    kill -KILL "$(pgrep -P "$pid" -x kelmot)" "$pid" 2>/dev/null
    fail "$name: still running"; wait "$pid"; return
  fi
  wait "$pid"
  local code=$?
  [ "$code" = "$expected" ] || { fail "$name: exit code $code, expected $expected"; sed 's/^/  | /' "$out"; }
}

fresh() {
  work=$(mktemp -d)
  out=$(mktemp)
  cp -r "$dist"/. "$work"/
  chmod -R a+rX "$work"
  chmod a+rwx "$work"
}

finish() {
  chmod -R u+rwX "$work"
  rm -rf "$work" "$out"
}

# open_level X:Y:OCTAL_BYTE... : Level01.ZQT becomes a 30 × 30 floor map with the given cells.
open_level() {
  local rows=() y x b row cell
  for ((y = 0; y < 30; y++)); do rows[y]=000000000000000000000000000000; done
  for cell in "$@"; do
    IFS=: read -r x y b <<<"$cell"
    row=${rows[y]}
    rows[y]="${row:0:x}$(printf "\\$b")${row:x+1}"
  done
  { printf '1\r\n30\r\n30\r\n'; for ((y = 0; y < 30; y++)); do printf '%s\r\n' "${rows[y]}"; done; } >"$work/Level01.ZQT"
}
# The bottle spot above the hero start, the exit to his right: won by the keys in `win`.
won_level() { open_level 15:14:242 15:15:267 16:15:257; }
win=(Up space Down Right)
# Fastest game, slow enemies, no lives, no music.
quick_settings() { { printf '\0\0\2\0\2\0\1\0\377\377'; head -c 30 /dev/zero; } >"$work/nastaveni.dat"; }

# A level of bytes above every tile code: told, exit 1, settings untouched.
fresh
printf '1\r\n3\r\n3\r\n\xff\xff\xff\r\n\xff\xff\xff\r\n\xff\xff\xff\r\n' > "$work/Level01.ZQT"
cp "$work/nastaveni.dat" "$work/before.dat"
run_case "level of 0xFF bytes" 1 Return
cmp -s "$work/nastaveni.dat" "$work/before.dat" || fail "level of 0xFF bytes: settings changed"
finish

# No sprite sheet: told, exit 1.
fresh
rm -f "$work/Alles8X.ZQB" "$work/AllesX.ZQB"
run_case "missing sheet" 1 Return
finish

# A pipe and a folder where the settings should be: told at the start, the game plays (ESC
# quits with 0), and the pipe or folder is still there, unreplaced.
for kind in pipe folder; do
  fresh
  rm -f "$work/nastaveni.dat"
  if [ $kind = pipe ]; then mkfifo "$work/nastaveni.dat"; else mkdir "$work/nastaveni.dat"; fi
  run_case "settings as a $kind" 0 Return Escape
  if [ $kind = pipe ]; then [ -p "$work/nastaveni.dat" ] || fail "the pipe was replaced"; fi
  if [ $kind = folder ]; then [ -d "$work/nastaveni.dat" ] || fail "the folder was replaced"; fi
  finish
done

# SIGTERM while that warning is up ends the game as it does during play (exit 0), with the
# folder left as it was.
fresh
rm -f "$work/nastaveni.dat"
mkdir "$work/nastaveni.dat"
run_case "SIGTERM with a message up" 0 TERM
[ -d "$work/nastaveni.dat" ] || fail "SIGTERM with a message up: the folder was replaced"
finish

# No sound device with the shipped settings (sound on): told in the box, and how to play on
# without sound on the error output; exit 1, settings untouched.
fresh
cp "$work/nastaveni.dat" "$work/before.dat"
SDL_AUDIODRIVER=nonexistent run_case "no sound device" 1 Return
grep -q "NASTAVENÍ.*Zvuk.*Hudba:" "$out" || fail "no sound device: no hint on the error output"
cmp -s "$work/nastaveni.dat" "$work/before.dat" || fail "no sound device: settings changed"
finish

# An end picture whose header claims 30000 × 30000 pixels: the hero is caught at once, the
# picture is refused with a warning and the end screen still answers a key.
fresh
open_level 15:15:267 16:15:270
quick_settings
{ printf 'BM\066\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\060\165\0\0\060\165\0\0\1\0\030\0'; head -c 24 /dev/zero; } >"$work/catched.bmp"
run_case "huge end picture" 0 a a a
grep -q "příliš velký" "$out" || fail "huge end picture: no warning"
finish

# A settings file the player may not read, in a folder he may write: told at the start, the
# won level is not saved over it, and the game ends normally.
fresh
won_level
quick_settings
cp "$work/nastaveni.dat" "$out.before"
chmod 000 "$work/nastaveni.dat"
run_case "unreadable settings" 0 Return "${win[@]}" a
[ -n "$(find "$work/nastaveni.dat" -perm 000)" ] && cmp -s "$work/nastaveni.dat" "$out.before" ||
  fail "unreadable settings: replaced"
rm -f "$out.before"
finish

# An installed game whose player folder is read-only: the won level cannot be saved; told, the
# settings unchanged, exit 1. (A data folder the player cannot write means an installed game.)
fresh
won_level
quick_settings
mkdir -p "$work/home/kelmotman"
mv "$work/nastaveni.dat" "$work/home/kelmotman/"
cp "$work/home/kelmotman/nastaveni.dat" "$out.before"
chmod 555 "$work/home/kelmotman" "$work"
XDG_DATA_HOME=$work/home run_case "read-only player folder" 1 "${win[@]}" Return a
cmp -s "$work/home/kelmotman/nastaveni.dat" "$out.before" || fail "read-only player folder: settings changed"
rm -f "$out.before"
finish

[ $failures = 0 ] && echo "ok" || exit 1
