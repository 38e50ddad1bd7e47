#!/usr/bin/env bash
# The robustness fuzzer as CI runs it: builds the fuzz target with clang (warnings as errors when
# MORVIK_WERROR=ON), fuzzes for a fixed time in one job per core, each with its own seed and its
# own copy of the committed corpus (which never changes), under the Finnish locale; then replays
# the corpus they grew once and prints the reach report: every window, control and callable
# procedure, reached or not, and the ones exempt with why. A finding, or a control that no
# session reached and that is not exempt, fails the step.
#
#   bash scripts/fuzz.sh                          300 s in each of one job per core
#   MORVIK_FUZZ_SECONDS=60 MORVIK_FUZZ_JOBS=3 bash scripts/fuzz.sh        a shorter trial
#   MORVIK_FUZZ_RUNS=100000 bash scripts/fuzz.sh  that many runs split over the jobs instead,
#                                                 each job still stopping at its time
#   MORVIK_FUZZ_BUILD=build-san bash scripts/fuzz.sh   the target of a folder already configured
#                                                 with MORVIK_FUZZ=ON (CI's sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
step_start=$SECONDS

runs=${MORVIK_FUZZ_RUNS:-}
jobs=${MORVIK_FUZZ_JOBS:-$(nproc)}
# Each job fuzzes this long (and stops sooner only at its share of MORVIK_FUZZ_RUNS), so the
# step takes the same time on any machine: a session of a few hundred actions costs about 40 ms,
# so the jobs of two cores make some 15 000 runs and those of eight some 60 000.
max_seconds=${MORVIK_FUZZ_SECONDS:-300}
build=${MORVIK_FUZZ_BUILD:-build-fuzz}
# Sessions of a few hundred actions: libFuzzer's length control stays off, so long inputs are
# tried from the start, and the harness caps a session at 400 actions.
max_len=1024
# Edges steer the search, not their hit counts: the calculation's search loops run a different
# number of times for nearly every input, so with counts the corpus fills with near-copies
# (a third of all runs), each run costs more bookkeeping, and the replay below grows with it.
options=(-len_control=0 -max_len="$max_len" -use_counters=0 -timeout=20 -artifact_prefix="$root/$build/")

if [ -n "${MORVIK_FUZZ_BUILD:-}" ]; then
  echo "== fuzz: the target in $build, configured already"
else
  echo "== fuzz: building $build with clang"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=OFF \
        -DMORVIK_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DMORVIK_FUZZ=ON -DMORVIK_WERROR="${MORVIK_WERROR:-OFF}" >/dev/null
fi
cmake --build "$build" -j"$jobs" --target morvik_fuzz >/dev/null
fuzzer=$build/fuzz/morvik_fuzz
echo "fuzz: built in $((SECONDS - step_start)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=fi_FI.UTF-8 LC_ALL=fi_FI.UTF-8
# The sanitizers' options are the step's own, whatever the calling shell had set: a stack frame
# used after its return and a global used before its initialiser ran are looked for here too.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each seed written from its script must still be the committed one: a seed that no longer
# takes its road (a renamed control, a changed harness) fails here and not in silence.
for scn in fuzz/seeds/*.scn; do
  name=$(basename "$scn" .scn)
  MORVIK_FUZZ_ENCODE="$scn" MORVIK_FUZZ_SEED="$work/seed" "$fuzzer" >"$work/seed.log" 2>&1 ||
    { cat "$work/seed.log"; echo "fuzz: the seed script $scn no longer runs"; exit 1; }
  cmp -s "$work/seed" "fuzz/corpus/$name" ||
    { echo "fuzz: fuzz/corpus/$name differs from what $scn writes (see the harness's notes on seeds)"; exit 1; }
done
# A local run's helpers never reach CI's runs.
unset MORVIK_FUZZ_IGNORE MORVIK_FUZZ_TRACE MORVIK_FUZZ_REACH MORVIK_FUZZ_ENCODE MORVIK_FUZZ_SEED
rm -f "$build"/crash-* "$build"/timeout-* "$build"/oom-* "$build"/leak-* "$build"/slow-unit-* \
      "$build"/fuzz-*.log "$build"/replay-*.log "$build"/reach.txt

# On a finding: the top of the stack, the whole session in scenario form, where the input was
# written, and the finding's own line last, so that a log cut at its top still says what broke.
finding() {
  local log=$1
  if grep -q "^==morvik_fuzz== FINDING" "$log"; then
    sed -n '/^==morvik_fuzz== FINDING/,$p' "$log" | sed -n '/^---- session (scenario form) ----$/,$p' |
      sed '/^---------------------------------$/q'
    grep -h -A12 "ERROR: libFuzzer" "$log" || true
  else
    tail -n 80 "$log"
  fi
  local unit
  unit=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | head -n 1)
  if [ -n "$unit" ] && [ -f "$unit" ]; then
    echo "fuzz: the input was written to $unit; as base64 (decode it with base64 -d to replay it elsewhere):"
    base64 -w 100 "$unit"
  fi
  echo "fuzz: replay the input with $fuzzer FILE; it prints the session as a scenario"
  echo "fuzz: step took $((SECONDS - step_start)) s"
  grep -h "^==morvik_fuzz== FINDING" "$log" || true
  echo "fuzz: FINDING (log: $log)"
  exit 1
}

# Waits for the jobs in pids; the first that fails stops the others and is the finding.
wait_all() {
  local prefix=$1 done_pid status i
  local -a left=("${pids[@]}")
  while [ "${#left[@]}" -gt 0 ]; do
    status=0
    wait -n -p done_pid "${left[@]}" || status=$?
    if [ "$status" -ne 0 ]; then
      kill "${left[@]}" 2>/dev/null || true
      wait 2>/dev/null || true
      for i in "${!pids[@]}"; do
        if [ "${pids[$i]}" = "$done_pid" ]; then finding "$prefix-$((i + 1)).log"; fi
      done
    fi
    local -a rest=()
    for i in "${left[@]}"; do [ "$i" = "$done_pid" ] || rest+=("$i"); done
    left=("${rest[@]}")
  done
}

if [ -n "$runs" ]; then
  echo "== fuzz: $runs runs in $jobs jobs of at most $max_seconds s, len_control off, max_len $max_len"
else
  echo "== fuzz: $jobs jobs of $max_seconds s, len_control off, max_len $max_len"
fi
fuzz_start=$SECONDS
pids=()
for i in $(seq 1 "$jobs"); do
  limit=()
  [ -z "$runs" ] || limit=(-runs="$((runs / jobs + (i <= runs % jobs ? 1 : 0)))")
  mkdir "$work/$i"
  cp fuzz/corpus/* "$work/$i/"
  "$fuzzer" "${limit[@]}" -seed="$i" -max_total_time="$max_seconds" "${options[@]}" "$work/$i" \
      >"$build/fuzz-$i.log" 2>&1 &
  pids+=($!)
done
wait_all "$build/fuzz"
fuzz_time=$((SECONDS - fuzz_start))
made=0
for i in $(seq 1 "$jobs"); do
  n=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$build/fuzz-$i.log" | tail -n 1)
  made=$((made + ${n:-0}))
done
echo "fuzz: $made runs, no finding, $fuzz_time s ($((made / (fuzz_time > 0 ? fuzz_time : 1))) runs/s over $jobs jobs)"
if [ -n "$runs" ] && [ "$made" -lt "$runs" ]; then
  echo "fuzz: the jobs stopped at $max_seconds s each before their share of the $runs runs"
fi

echo "== fuzz: the grown corpus replayed once, with the reach report"
replay_start=$SECONDS
# The union of the jobs' corpora, dealt out again over the jobs: each replays its part once
# and writes down what its sessions reached.
mkdir "$work/all" "$work/reached"
for i in $(seq 1 "$jobs"); do find "$work/$i" -type f -exec cp -n -t "$work/all" {} +; done
inputs=$(find "$work/all" -type f | wc -l)
for i in $(seq 1 "$jobs"); do mkdir "$work/part$i"; done
n=0
while IFS= read -r f; do
  mv "$f" "$work/part$((n % jobs + 1))/"
  n=$((n + 1))
done < <(find "$work/all" -type f | sort)
pids=()
for i in $(seq 1 "$jobs"); do
  MORVIK_FUZZ_REACH="$work/reached/$i" "$fuzzer" -runs=0 "${options[@]}" "$work/part$i" \
      >"$build/replay-$i.log" 2>&1 &
  pids+=($!)
done
wait_all "$build/replay"
echo "fuzz: $inputs inputs replayed in $((SECONDS - replay_start)) s"
reach=0
MORVIK_FUZZ_REPORT="$build/reach.txt" MORVIK_FUZZ_REACHED="$work/reached" "$fuzzer" || reach=$?
# The summary, what was not reached, what is exempt and the windows that no control opens;
# every reached line is in the file.
grep -v '^reached ' "$build/reach.txt" || true
grep '^reached .*: ' "$build/reach.txt" || true
echo "fuzz: the whole report is in $build/reach.txt"
echo "fuzz: step took $((SECONDS - step_start)) s"
if [ "$reach" -ne 0 ]; then
  echo "fuzz: a window, control or procedure that is not exempt was never reached"
  exit 1
fi
