#!/bin/bash
# Instructions a frame costs in bench/game_frame_bench, counted by callgrind: only the calls
# that make the frames are counted (the device's for our frames; SDL's for the bare baseline),
# divided by the frames shown. Prints each and the ratio ours / baseline.
#   bench/game_frame_bench_callgrind.sh <build folder>
set -e
build=$(realpath "${1:?build folder}")
here=$(dirname "$(realpath "$0")")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # <benchmark name> <function that ends a frame> <functions counted...>
  local bench=$1 end=$2
  shift 2
  local toggles=()
  for f in "$@"; do toggles+=("--toggle-collect=$f"); done
  valgrind --tool=callgrind --callgrind-out-file="$out/$bench.out" --collect-atstart=no "${toggles[@]}" \
    "$build/bench/game_frame_bench" --benchmark_filter="^$bench\$" --benchmark_min_time=3 >/dev/null 2>&1
  "$here/callgrind_per_call.py" "$out/$bench.out" "$end" "$bench"
}
ours=(kelmot::SdlSpriteDevice::ClearBuffer* kelmot::SdlSpriteDevice::SetSpriteFrame*
      kelmot::SdlSpriteDevice::PositionSprite* kelmot::SdlSpriteDevice::DrawSprite* kelmot::SdlSpriteDevice::Flip*
      kelmot::SdlSpriteDevice::BeginMap* kelmot::SdlSpriteDevice::EndMap*)
bare=(SDL_SetRenderDrawColor SDL_RenderClear SDL_RenderCopy SDL_RenderPresent SDL_PollEvent)
results=()
for size in 1280x960 1920x1080 640x480; do
  results+=("$(count "GameFrame$size" "kelmot::SdlSpriteDevice::Flip()" "${ours[@]}")")
done
baseline=$(count BareSdlFrame SDL_RenderPresent "${bare[@]}")
printf '%s\n' "${results[@]}" "$baseline"
base=$(sed -E 's/.* ([0-9.]+) M a call/\1/' <<<"$baseline")
for r in "${results[@]}"; do
  m=$(sed -E 's/.* ([0-9.]+) M a call/\1/' <<<"$r")
  python3 -c "import sys; print('%s / baseline: %.2f' % (sys.argv[1], float(sys.argv[2]) / float(sys.argv[3])))" "${r%%:*}" "$m" "$base"
done
