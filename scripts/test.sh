#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the sanitizer build (clang, ASan + UBSan): all tests plus a bounded run of each fuzz target;
#   2. the release build (what the player gets): all tests. Its ctest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
export CTEST_OUTPUT_ON_FAILURE=1

echo "== sanitizer build (ASan + UBSan) and fuzz smoke runs"
scripts/build.sh asan
ctest --preset asan -j "$jobs"

echo "== release build"
scripts/build.sh release
ctest --preset release -j "$jobs"
