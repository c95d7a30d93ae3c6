#!/usr/bin/env bash
# Installs what is missing, builds the programs and their data (no tests) and starts the menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release --target kelmot_play
exec build/release/dist/kelmotmenu
