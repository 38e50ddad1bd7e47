#!/usr/bin/env bash
# Builds everything and runs every test: the headless tests, the scenarios and the
# Qt tests (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=ON >/dev/null
cmake --build build -j"$jobs"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
