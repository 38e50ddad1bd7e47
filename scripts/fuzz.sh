#!/usr/bin/env bash
# The robustness fuzzer: 10000 runs from the committed corpus, fixed seed, Finnish locale.
# Builds its own folder (build-fuzz, clang++, warnings as errors) and ends non-zero on a
# finding, with the input saved in build-fuzz/. Run from anywhere; CI runs it as it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=OFF \
      -DMORVIK_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DMORVIK_FUZZ=ON -DMORVIK_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target morvik_fuzz
# libFuzzer adds what it finds to its corpus folder: it works on a copy, so the committed
# corpus stays as it is.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/
start=$SECONDS
if ! env -u MORVIK_FUZZ_IGNORE LANG=fi_FI.UTF-8 LC_ALL=fi_FI.UTF-8 build-fuzz/fuzz/morvik_fuzz -runs=10000 -seed=1 -max_len=256 -timeout=60 \
       -artifact_prefix="$root/build-fuzz/" "$corpus" >build-fuzz/fuzz.log 2>&1; then
  tail -n 80 build-fuzz/fuzz.log
  echo "fuzz: FINDING (input saved as build-fuzz/crash-*, log in build-fuzz/fuzz.log)"
  exit 1
fi
echo "fuzz: 10000 runs, no finding ($((SECONDS - start)) s)"
