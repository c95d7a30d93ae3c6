#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json (default: release).
# Usage: scripts/build.sh [release|asan] [extra cmake --build arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
shift || true
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
