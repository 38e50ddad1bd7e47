#!/usr/bin/env bash
# Builds the Debian package from a configured and built release folder (default: build), checks
# its desktop entry, installs it with apt-get, starts the installed program on Qt's offscreen
# platform and checks that it still runs after 5 s, then removes the package and whatever its
# installation pulled in. apt-get runs as root, through sudo when the script is not root; the
# .deb stays in BUILD/package/.
#
#   scripts/package.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
start=$SECONDS
say() { echo "package: $*"; }
fail() { echo "package: FAILED: $*" >&2; exit 1; }

{ [ -f "$build/CPackConfig.cmake" ] && [ -x "$build/morvik3" ]; } ||
  fail "$build has no built program and package rules; configure with -DMORVIK_WITH_QT=ON and build first"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate apt-get; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "installing the package needs root, and there is no sudo"
  sudo="sudo"
fi
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' "$@" 2>/dev/null | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort; }
# An installed copy would be replaced and then removed: leave the engineer's machine as it is.
[ -z "$(installed morvik3)" ] || fail "morvik3 is installed on this machine already; remove it first"

work=$(mktemp -d)
pid=""
before=""
added=()
placed=false
# The packages installed now that were not before, but for morvik3 itself.
pulled() { LC_ALL=C comm -13 <(echo "$before") <(installed) | grep -vx 'morvik3\(:.*\)\?' || true; }
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if $placed; then
    mapfile -t added < <(pulled)
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq morvik3 "${added[@]}" >"$work/purge.log" 2>&1 ||
      { cat "$work/purge.log" >&2; echo "package: FAILED: could not remove morvik3 ${added[*]}" >&2; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# 1. The .deb, its dependencies found by dpkg-shlibdeps.
pkgdir="$build/package"
mkdir -p "$pkgdir"
rm -f "$pkgdir"/morvik3_*.deb
(cd "$build" && cpack -G DEB -B "$pkgdir") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$pkgdir"/morvik3_*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "cpack made no single morvik3_*.deb in $pkgdir"
deb=${debs[0]}
say "$(basename "$deb") built; Depends: $(dpkg-deb -f "$deb" Depends)"

# 2. Its desktop entry, as packed.
dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/morvik3.desktop"
[ -f "$entry" ] || fail "the package has no usr/share/applications/morvik3.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate found faults in the entry"

# 3. Installed with apt-get, which fetches missing dependencies; the package lists are refreshed
# only when that fails on lists that are stale or missing.
before=$(installed)
apt_install() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"; }
placed=true
if ! apt_install >"$work/install.log" 2>&1; then
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >>"$work/install.log" 2>&1 || true
  apt_install >>"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get install $deb"; }
fi
mapfile -t added < <(pulled)
[ -n "$(installed morvik3)" ] || fail "apt-get did not install morvik3"
say "installed${added[*]:+, with ${added[*]}}"

# What the entry names is on the system: its command and its icon in the theme.
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$(command -v "$exec_cmd")" = /usr/bin/morvik3 ] || fail "the entry's Exec=$exec_cmd is not /usr/bin/morvik3"
compgen -G "/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null || fail "no /usr/share/icons/hicolor/*/apps/$icon.png"
if command -v fc-match >/dev/null; then
  font=$(fc-match -f '%{family[0]}' 'Liberation Sans')
  [ "$font" = "Liberation Sans" ] || fail "the font Liberation Sans resolves to $font"
fi

# 4. The installed program on the offscreen platform, with nothing of the build around it.
mkdir -m 700 "$work/run"
env -i HOME="${HOME:-$work}" PATH=/usr/bin:/bin LANG="${LANG:-C.UTF-8}" XDG_RUNTIME_DIR="$work/run" \
  QT_QPA_PLATFORM=offscreen /usr/bin/morvik3 >"$work/program.log" 2>&1 &
pid=$!
sleep 5
if ! kill -0 "$pid" 2>/dev/null; then
  status=0
  wait "$pid" || status=$?
  pid=""
  cat "$work/program.log" >&2
  fail "the installed /usr/bin/morvik3 ended within 5 s (status $status)"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
say "the installed program still ran after 5 s"

# 5. Removed again, with what it pulled in.
placed=false
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq morvik3 "${added[@]}" >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; fail "apt-get purge morvik3 ${added[*]}"; }
{ [ -z "$(installed morvik3)" ] && [ ! -e /usr/bin/morvik3 ]; } || fail "morvik3 is still installed after the purge"
say "removed; built, checked, installed, started and removed in $((SECONDS - start)) s"
