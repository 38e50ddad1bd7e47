#!/usr/bin/env bash
# Runs every benchmark program of a built folder (default: build) once, each benchmark for a
# short while, and prints its figures. Only printed: a busy machine's timings are no verdict,
# but a benchmark program that fails or crashes fails the script.
#
#   scripts/bench.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
start=$SECONDS

programs=()
for p in "$build"/bench/morvik_*bench*; do
  [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "bench: no benchmarks were built in $build/bench (Google Benchmark was not found when" \
       "$build was configured, or MORVIK_BENCHMARKS=OFF; scripts/deps.sh installs libbenchmark-dev)"
  exit 0
fi

for p in "${programs[@]}"; do
  echo "bench: $(basename "$p")"
  # The Qt benchmarks paint on the offscreen platform; the others ignore it. A bare number of
  # seconds is what every Google Benchmark version reads for the minimum time.
  QT_QPA_PLATFORM=offscreen "$p" --benchmark_min_time=0.05 --benchmark_counters_tabular=true ||
    { echo "bench: $(basename "$p") FAILED" >&2; exit 1; }
done
echo "bench: ${#programs[@]} program(s) in $((SECONDS - start)) s"
