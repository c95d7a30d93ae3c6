#!/usr/bin/env bash
# The real game with no display at all: it must say so on the terminal and end at once with a
# non-zero code, instead of playing or waiting on a window nobody can see.
#   no_display_test.sh <dist folder>
set -u
dist=${1:?dist folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist"/. "$work"/
cd "$work"
for args in "ZQ01" "" "ZQ77"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" \
    timeout 20 ./kelmot $args >out.txt 2>err.txt
  code=$?
  if [ "$code" = 124 ]; then echo "kelmot '$args' still running after 20 s"; exit 1; fi
  if [ "$code" = 0 ]; then echo "kelmot '$args' exited with 0"; exit 1; fi
  if ! grep -q "není k dispozici žádná obrazovka" err.txt; then
    echo "kelmot '$args': no message on standard error:"; cat err.txt; exit 1
  fi
done
echo "ok"
