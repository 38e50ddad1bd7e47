#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where missing, and generates the
# Finnish (and a second comma) locale the tests run the program under.
set -euo pipefail
packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev fonts-liberation2 clang libclang-rt-14-dev locales)
locales=(fi_FI de_DE)
packages+=(clang-tidy)  # the static checks CI runs (scripts/tidy.sh)
packages+=(dpkg-dev desktop-file-utils file)  # the .deb and its checks (scripts/package.sh)
packages+=(poppler-utils)  # pdftoppm: a printed PDF rendered back into a picture (the Qt tests)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
absent=()
for l in "${locales[@]}"; do
  { command -v locale >/dev/null && locale -a 2>/dev/null | grep -qix "$l.utf-\?8"; } || absent+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#absent[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Setting up needs root (there is no sudo):" >&2
    [ ${#missing[@]} -eq 0 ] || echo "  apt-get install ${missing[*]}" >&2
    for l in "${absent[@]}"; do echo "  localedef -i $l -c -f UTF-8 $l.UTF-8" >&2; done
    exit 1
  fi
  sudo="sudo"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for l in "${absent[@]}"; do
  echo "Generating the locale $l.UTF-8"
  $sudo localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
done
