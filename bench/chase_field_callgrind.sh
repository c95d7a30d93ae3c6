#!/bin/bash
# The chase field's rebuild against the optimised queue search, in instructions counted by
# callgrind (steady from run to run, unlike times of a microsecond): per call of the field's
# Build and of the search's Run, on every map and depth of bench/chase_field_bench.
#   bench/chase_field_callgrind.sh <build folder>
set -e
build=$(realpath "${1:?build folder}")
here=$(dirname "$(realpath "$0")")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bench="$build/bench/chase_field_bench"
per_call() { # <benchmark name> <function, as callgrind names it>
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no --toggle-collect="*$2*" \
    "$bench" --benchmark_filter="^$1\$" --benchmark_min_time=0.01 >/dev/null 2>&1
  "$here/callgrind_per_call.py" "$out/cg" "$2" | sed -E 's/.* ([0-9]+) calls, ([0-9]+) instructions.*/\2 \1/'
}
printf '%-18s %12s %12s %7s\n' measure ours baseline ratio
"$bench" --benchmark_list_tests=true | sed -n 's|^ChaseField/||p' | while read -r name; do
  read -r oi oc <<<"$(per_call "ChaseField/$name" 'kelmot::ChaseField::Build(')"
  read -r bi bc <<<"$(per_call "QueueBfs/$name" '(anonymous namespace)::QueueBfs::Run(')"
  python3 -c "import sys; o, b = int(sys.argv[2]) / int(sys.argv[3]), int(sys.argv[4]) / int(sys.argv[5]); print('%-18s %12.0f %12.0f %7.3f' % (sys.argv[1], o, b, o / b))" \
    "$name" "$oi" "$oc" "$bi" "$bc"
done
