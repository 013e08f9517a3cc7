#!/usr/bin/env bash
# Builds Qt's base module for Windows (x86_64-w64-mingw32) from Debian's source
# package qt6-base, the same version as the installed host tools, and installs it
# into PREFIX. Nothing is done when PREFIX already holds this build.
#
# Usage: scripts/windows/build-qt.sh [PREFIX]
#   PREFIX defaults to ~/.cache/korvane/qt6-<version>-mingw64.
#   KORVANE_QT_WORK  where the source and the build folder go
#                    (default ~/.cache/korvane/qt-build)
#   KORVANE_QT_JOBS  parallel build jobs (default: the number of cores)
#
# The source comes from the deb-src entries of the Debian suites this machine
# already uses (common.sh, debian_source): the machine's apt state is left as it is.
# About 1 200 build steps; see the README for how long that takes.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/windows/common.sh"
cache=$korvane_cache
work=${KORVANE_QT_WORK:-$cache/qt-build}
jobs=${KORVANE_QT_JOBS:-$(nproc)}

install_missing dpkg-dev cmake ninja-build perl g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools

# The host tools (moc, rcc, uic, ...) are the installed Qt's: the source must be the same version.
version=$(qt_host_version)
upstream=$(qt_upstream_version)
prefix=${1:-$cache/qt6-$upstream-mingw64}
stamp=$prefix/.korvane-qt-build
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  # The Windows platform plugin of this version does not compile without OpenGL;
  # dynamic OpenGL is Qt's Windows default and needs nothing at build time.
  -DFEATURE_opengl_dynamic=ON
  # Tablet input needs wintab.h, which Debian's source leaves out.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
)
wanted="qt6-base $version x86_64-w64-mingw32 ${options[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "Qt $version for Windows is already in $prefix"
  exit 0
fi

mkdir -p "$work"
work=$(cd "$work" && pwd)

debian_source qt6-base "$version" "$work"
src=$debian_source_dir

build=$work/build-mingw64
# The compilers and the target's root of korvane's own cross builds (without their
# static runtime and Wine: Qt's libraries share the compiler's runtime DLLs).
toolchain=$root/cmake/MinGW-w64-x86_64-compilers.cmake
# A build folder left by an interrupted run resumes where it stopped; it is
# configured again, from no cache (an option left out must not linger), only when
# the options changed.
configured=$build/.korvane-configured
if ! [ -f "$build/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$wanted $prefix" ]; then
  rm -f "$build/CMakeCache.txt"
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${ccache_launcher[@]}" "${options[@]}"
  echo "$wanted $prefix" >"$configured"
fi
cmake --build "$build" --parallel "$jobs"
rm -f "$stamp"
cmake --install "$build"
echo "$wanted" >"$stamp"
echo "Qt $version for Windows installed in $prefix"
