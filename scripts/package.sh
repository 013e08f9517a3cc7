#!/usr/bin/env bash
# Builds the Debian package korvane_<version>_amd64.deb with CPack: the two
# executables compiled with Debian's hardening flags (dpkg-buildflags), their
# library dependencies found by dpkg-shlibdeps. Checks it with lintian when
# lintian is installed.
# Usage: scripts/package.sh [OUTDIR]   OUTDIR defaults to the package's build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-package
out=${1:-$build}
mkdir -p "$out"
out=$(cd "$out" && pwd)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Installing builds only what is installed, not the tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target korvane korvane-report korvane_packaging

rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$PWD/cpack" >/dev/null)
deb=$(basename "$(ls "$build"/cpack/korvane_*_amd64.deb)")
mv -f "$build/cpack/$deb" "$out/$deb"
echo "$out/$deb"
dpkg-deb --field "$out/$deb" Package Version Architecture Depends

if command -v lintian >/dev/null; then
  lintian --fail-on error --info "$out/$deb"
else
  echo "lintian is not installed (apt-get install lintian): the package was not checked."
fi
