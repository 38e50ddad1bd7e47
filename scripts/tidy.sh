#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file under src/ except
# the Qt front end, with the compile commands of a configured build folder (default: build).
# Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first (scripts/test.sh does)" >&2
  exit 1
fi
command -v clang-tidy >/dev/null || { echo "tidy: clang-tidy is missing (scripts/deps.sh installs it)" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
# clang-tidy tells on stderr how many warnings it suppressed in headers outside the filter;
# only its findings (stdout) and real errors matter.
status=0
find src -name '*.cpp' -not -path 'src/qt/*' -print0 | sort -z |
  xargs -0 -r -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet 2>"$log" || status=$?
if [ "$status" -ne 0 ]; then
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' \
    "$log" >&2 || true
  echo "tidy: FINDINGS (see above)"
  exit 1
fi
echo "tidy: $(find src -name '*.cpp' -not -path 'src/qt/*' | wc -l) files, no finding ($((SECONDS - start)) s)"
