#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=ON >/dev/null
cmake --build build -j"$(nproc)" --target morvik3
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Morvik-3 needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "The program was built: start build/morvik3 on a desktop session." >&2
  exit 1
fi
exec build/morvik3
