#!/usr/bin/env bash
# The robustness fuzzer as CI runs it: builds build-fuzz with clang (warnings as errors when
# MORVIK_WERROR=ON), runs a fixed number of executions split over one job per core, each with
# its own seed and its own copy of the committed corpus (which never changes), under the
# Finnish locale; then replays the corpus they grew once and prints the reach report: every
# window, control and callable procedure, reached or not, and the ones exempt with why. A
# finding, or a control that no session reached and that is not exempt, fails the step.
#
#   bash scripts/fuzz.sh                       100 000 runs, one job per core
#   MORVIK_FUZZ_JOBS=3 MORVIK_FUZZ_RUNS=20000 bash scripts/fuzz.sh   a smaller trial
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
step_start=$SECONDS

runs=${MORVIK_FUZZ_RUNS:-100000}
jobs=${MORVIK_FUZZ_JOBS:-$(nproc)}
# A job stops at its share of the runs or at this many seconds, whichever comes first, so
# that the step keeps to CI's time on any machine (a session of a few hundred actions costs
# about 40 ms, the slowest share on eight cores about 16 minutes); the step says how many
# runs it made.
max_seconds=${MORVIK_FUZZ_MAX_SECONDS:-720}
# Sessions of a few hundred actions: libFuzzer's length control stays off, so long inputs are
# tried from the start, and the harness caps a session at 400 actions.
max_len=1024
# Edges steer the search, not their hit counts: the calculation's search loops run a different
# number of times for nearly every input, so with counts the corpus fills with near-copies
# (a third of all runs), each run costs more bookkeeping, and the replay below grows with it.
options=(-len_control=0 -max_len="$max_len" -use_counters=0 -timeout=20 -artifact_prefix="$root/build-fuzz/")

echo "== fuzz: building build-fuzz with clang"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=OFF \
      -DMORVIK_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DMORVIK_FUZZ=ON -DMORVIK_WERROR="${MORVIK_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j"$jobs" --target morvik_fuzz >/dev/null
fuzzer=build-fuzz/fuzz/morvik_fuzz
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
rm -f build-fuzz/crash-* build-fuzz/timeout-* build-fuzz/oom-* build-fuzz/leak-* build-fuzz/slow-unit-* \
      build-fuzz/fuzz-*.log build-fuzz/replay-*.log build-fuzz/reach.txt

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

echo "== fuzz: $runs runs in $jobs jobs, len_control off, max_len $max_len"
fuzz_start=$SECONDS
pids=()
for i in $(seq 1 "$jobs"); do
  share=$((runs / jobs + (i <= runs % jobs ? 1 : 0)))
  mkdir "$work/$i"
  cp fuzz/corpus/* "$work/$i/"
  "$fuzzer" -runs="$share" -seed="$i" -max_total_time="$max_seconds" "${options[@]}" "$work/$i" \
      >"build-fuzz/fuzz-$i.log" 2>&1 &
  pids+=($!)
done
wait_all build-fuzz/fuzz
fuzz_time=$((SECONDS - fuzz_start))
made=0
for i in $(seq 1 "$jobs"); do
  n=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "build-fuzz/fuzz-$i.log" | tail -n 1)
  made=$((made + ${n:-0}))
done
echo "fuzz: $made of $runs runs, no finding, $fuzz_time s ($((made / (fuzz_time > 0 ? fuzz_time : 1))) runs/s over $jobs jobs)"
if [ "$made" -lt "$runs" ]; then
  echo "fuzz: the jobs stopped at $max_seconds s each before their share of the runs"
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
      >"build-fuzz/replay-$i.log" 2>&1 &
  pids+=($!)
done
wait_all build-fuzz/replay
echo "fuzz: $inputs inputs replayed in $((SECONDS - replay_start)) s"
reach=0
MORVIK_FUZZ_REPORT=build-fuzz/reach.txt MORVIK_FUZZ_REACHED="$work/reached" "$fuzzer" || reach=$?
# The summary, what was not reached, what is exempt and the windows that no control opens;
# every reached line is in the file.
grep -v '^reached ' build-fuzz/reach.txt || true
grep '^reached .*: ' build-fuzz/reach.txt || true
echo "fuzz: the whole report is in build-fuzz/reach.txt"
echo "fuzz: step took $((SECONDS - step_start)) s"
if [ "$reach" -ne 0 ]; then
  echo "fuzz: a window, control or procedure that is not exempt was never reached"
  exit 1
fi
