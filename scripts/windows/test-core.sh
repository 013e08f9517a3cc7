#!/usr/bin/env bash
# The core, korvane-report and the core's tests cross-compiled for 64-bit Windows
# with Debian's MinGW-w64 and run under Wine (the toolchain file makes Wine the
# emulator of every test); the golden outputs of the Windows tool must equal the
# references byte for byte. Called by scripts/test.sh; on its own:
#
#   bash scripts/windows/test-core.sh [BUILD_DIR]      (default build-windows)
#
# Needs the packages that scripts/setup.sh installs (g++-mingw-w64-x86-64-posix,
# libz-mingw-w64-dev, wine64, googletest); the spreadsheet writer is built for
# Windows from Debian's source the first time (build-xlsxwriter.sh, ~20 s). No
# display: the core and the tool open no window.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh
build=${1:-build-windows}
jobs=$(nproc)

xlsxwriter=$(mkdir -p "$build" && cd "$build" && pwd)/xlsxwriter
bash scripts/windows/build-xlsxwriter.sh "$xlsxwriter"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake -DKORVANE_XLSXWRITER_PREFIX="$xlsxwriter" "${ccache_launcher[@]}"
cmake --build "$build" -j "$jobs"

# A Wine prefix of this build tree; no Mono or Gecko asked for, no messages of
# Wine's own.
WINEPREFIX="$(cd "$build" && pwd)/wine-prefix"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_wine_for_tests

# Every test program under Wine, and the golden outputs written by the Windows tool
# (cli_golden_outputs runs it through the emulator).
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900
echo "Ο πυρήνας και το korvane-report για Windows πέρασαν τους ελέγχους τους κάτω από το Wine."
