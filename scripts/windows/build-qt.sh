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
# already uses, through a private sources list, lists folder and cache: the
# machine's own apt configuration and state are left as they are.
# About 1 200 build steps; see the README for how long that takes.
set -euo pipefail

source "$(dirname "$0")/common.sh"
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
  # korvane uses the Windows platform plugin, not its Direct2D variant (some 70 steps).
  -DFEATURE_direct2d=OFF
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

# deb-src for the machine's own suites of its Debian release, read from its
# one-line (.list) and deb822 (.sources) entries.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do if [ -f "$f" ]; then cat "$f"; fi; done |
    awk -v c="$codename" '$1 == "deb" {
      i = 2; opts = ""
      if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
      if ($(i + 1) ~ "^" c) { $1 = "deb-src" opts; for (j = 2; j < i; j++) $j = ""; print }
    }'
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v c="$codename" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (u in uris) for (s in suites) if (suites[s] ~ "^" c)
            print "deb-src" (key ? " [signed-by=" key "]" : "") " " uris[u] " " suites[s] " " comps
        types = ""; comps = ""; key = ""; enabled = ""; delete uris; delete suites
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { field = tolower($1); sub(/:$/, "", field); $1 = "" ; sub(/^ +/, "") }
      field == "types" { types = $0 }
      field == "uris" { n = split($0, a, " "); for (k = 1; k <= n; k++) uris[k] = a[k] }
      field == "suites" { n = split($0, a, " "); for (k = 1; k <= n; k++) suites[k] = a[k] }
      field == "components" { comps = $0 }
      field == "signed-by" { key = $0 }
      field == "enabled" { enabled = tolower($0) }
      END { flush() }' "$f"
  done
} | sed 's/  */ /g' | sort -u >"$apt_dir/sources.list"
if ! [ -s "$apt_dir/sources.list" ]; then
  echo "No Debian $codename suite found in the machine's apt sources." >&2
  exit 1
fi
apt_private=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
)

# dpkg-source unpacks into qt6-base-<version without the Debian revision>.
src=$work/qt6-base-${version%-*}
if ! [ -f "$src/.korvane-source-complete" ]; then
  rm -rf "$src" "$work"/qt6-base_*
  apt-get "${apt_private[@]}" update
  (cd "$work" && apt-get "${apt_private[@]}" source "qt6-base=$version")
  touch "$src/.korvane-source-complete"
fi

build=$work/build-mingw64
toolchain=$work/mingw64-posix.cmake
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# A build folder left by an interrupted run resumes where it stopped; it is
# configured again only when the options changed.
configured=$build/.korvane-configured
if ! [ -f "$build/build.ninja" ] || [ "$(cat "$configured" 2>/dev/null)" != "$wanted $prefix" ]; then
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "${options[@]}"
  echo "$wanted $prefix" >"$configured"
fi
cmake --build "$build" --parallel "$jobs"
rm -f "$stamp"
cmake --install "$build"
echo "$wanted" >"$stamp"
echo "Qt $version for Windows installed in $prefix"
