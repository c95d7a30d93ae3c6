#!/usr/bin/env bash
# Installs what is missing, builds the programs and their data (no tests) and starts the menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release --target kelmot_play
dist="build/release/dist"
if [ -x "$dist/kelmotmenu" ]; then
  exec "$dist/kelmotmenu"
fi
echo "Build finished in $dist; the menu program is not part of the build yet, so nothing is started."
