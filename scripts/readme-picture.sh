#!/usr/bin/env bash
# Renders the README's picture, docs/suorakaide.png, from the program itself: the start-up
# rectangle calculated, then the frame (its menu and the main window inside it) and the
# picture window side by side, as the real Qt windows paint them on Qt's offscreen platform.
# It needs no display, and on one machine (its fonts are the system's) the same program gives
# the same picture to the byte.
#
#   bash scripts/readme-picture.sh                    builds the tool in build/ (configuring
#                                                     build/ first if it is not), then writes
#                                                     docs/suorakaide.png
#   bash scripts/readme-picture.sh [--no-build] [BUILD_DIR] [OUT.png]
#
# --no-build takes build/tools/morvik3-kuvapng as it stands (the test suite runs the script
# so, to a picture of its own). What the layout check finds in the picture window is printed;
# the layout tests are where it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=1
if [ "${1:-}" = "--no-build" ]; then
  build=0
  shift
fi
dir=${1:-$root/build}
out=${2:-$root/docs/suorakaide.png}

if [ "$build" = 1 ]; then
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WITH_QT=ON \
          -DMORVIK_WERROR="${MORVIK_WERROR:-OFF}" >/dev/null
  fi
  cmake --build "$dir" --target morvik3-kuvapng -j"$(nproc)"
fi
tool=$dir/tools/morvik3-kuvapng
if [ ! -x "$tool" ]; then
  echo "readme-picture: no $tool (a build with -DMORVIK_WITH_QT=ON makes it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The start-up state as the program opens, calculated: on a Finnish desktop (decimal comma),
# on a fixed day.
cat >"$work/suorakaide.scn" <<'SCN'
locale ,
date 12-12-2026
click Devezavi.Laskentakasky
SCN

# Qt's own state directory, and nothing of the caller's screen, scale or locale.
mkdir -m 700 "$work/runtime"
rm -f "$out"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    "$tool" --windows "$work/suorakaide.scn" "$out" >"$work/out.txt" 2>"$work/err.txt" || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$out" ]; then
  echo "readme-picture: the picture was not made (status $status)" >&2
  cat "$work/out.txt" "$work/err.txt" >&2
  exit 1
fi
grep '^fault:' "$work/out.txt" >&2 || true
echo "readme-picture: wrote $out"
