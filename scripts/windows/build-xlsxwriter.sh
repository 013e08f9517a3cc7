#!/usr/bin/env bash
# Builds libxlsxwriter, the spreadsheet writer, for Windows (x86_64-w64-mingw32) from
# Debian's source package, the same version as the installed libxlsxwriter-dev, as a
# static library against Debian's zlib for MinGW-w64, and installs it into PREFIX.
# Nothing is done when PREFIX already holds this build.
#
# Usage: scripts/windows/build-xlsxwriter.sh [PREFIX]
#   PREFIX defaults to ~/.cache/korvane/xlsxwriter-<version>-mingw64.
#   KORVANE_XLSXWRITER_WORK  where the source and the build folder go
#                            (default ~/.cache/korvane/xlsxwriter-build)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/windows/common.sh"
work=${KORVANE_XLSXWRITER_WORK:-$korvane_cache/xlsxwriter-build}

install_missing dpkg-dev cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev libxlsxwriter-dev

version=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
upstream=${version#*:}
upstream=${upstream%%-*}
prefix=${1:-$korvane_cache/xlsxwriter-$upstream-mingw64}
stamp=$prefix/.korvane-xlsxwriter-build
# Its own minizip and MD5 (Debian's Linux build takes the system's), zlib linked statically.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DBUILD_TESTS=OFF
  -DBUILD_EXAMPLES=OFF
  -DUSE_SYSTEM_MINIZIP=OFF
  -DZLIB_USE_STATIC_LIBS=ON
)
wanted="libxlsxwriter $version x86_64-w64-mingw32 wide-file-names ${options[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  echo "libxlsxwriter $version for Windows is already in $prefix"
  exit 0
fi

mkdir -p "$work"
work=$(cd "$work" && pwd)
debian_source libxlsxwriter "$version" "$work"
src=$debian_source_dir

# With MinGW this version opens the workbook's file through the C library's narrow
# fopen, which reads the name in the system's ANSI code page: a temporary folder
# under a Greek user name on a non-Greek Windows could not be written. Built here
# as with Microsoft's compiler instead: the name is UTF-8, opened through the wide
# Windows functions (minizip's iowin32).
if ! [ -f "$src/.korvane-wide-file-names" ]; then
  sed -i 's|^#undef _WIN32$|/* MinGW: the wide Windows file functions, as with MSVC. */|' \
    "$src/src/packager.c" "$src/src/utility.c"
  sed -i 's/^    if(MSVC)$/    if(WIN32)/' "$src/CMakeLists.txt"
  if grep -q '^#undef _WIN32' "$src/src/packager.c" "$src/src/utility.c" ||
    ! grep -q 'if(WIN32)' "$src/CMakeLists.txt"; then
    echo "libxlsxwriter $version: the source is not as expected, the MinGW change did not apply." >&2
    exit 1
  fi
  touch "$src/.korvane-wide-file-names"
fi

build=$work/build-mingw64
rm -rf "$build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
cmake --build "$build"
rm -f "$stamp"
cmake --install "$build"
install -m 644 "$src/License.txt" "$prefix/License.txt"
echo "$wanted" >"$stamp"
echo "libxlsxwriter $version for Windows installed in $prefix"
