#!/usr/bin/env bash
# Builds everything and runs every test: the headless tests, the scenarios and the
# Qt tests (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# MORVIK_WERROR=ON in the environment (CI sets it) makes every warning an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=ON -DMORVIK_WERROR="${MORVIK_WERROR:-OFF}" >/dev/null
cmake --build build -j"$jobs"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
