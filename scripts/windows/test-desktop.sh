#!/usr/bin/env bash
# The whole of korvane and its tests built for Windows against the Qt that
# build-qt.sh makes (the build tree of package-windows.sh, with the tests), and the
# tests run under Wine: the core's, the Qt tests, and the golden outputs of the
# Windows tool. Not part of CI: Qt for Windows takes too long
# to build there.
#
# Usage: bash scripts/windows/test-desktop.sh [CTEST_ARGS...]   e.g. -R qtest_preview
set -euo pipefail
# The whole run on a virtual display of its own: Wine's desktop process, started
# with the first program, must have the display the tests' windows use.
if [ -z "${KORVANE_TEST_DISPLAY:-}" ]; then
  export KORVANE_TEST_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi
cd "$(dirname "$0")/../.."
source scripts/windows/desktop.sh

configure_desktop ON
cmake --build "$build" -j "$(nproc)"

start_wine_for_tests

# Wine hands a program no variable named QT_* from Linux, so the tests cannot be sent
# to Qt's offscreen platform (which on Windows would know no system font either):
# they run on the Windows platform as the program does, with DirectWrite (set in the
# prefix's own environment), on the virtual display, one at a time, since
# windows of tests running together would take each other's focus.
# program_folder_shared runs the executables as Linux programs from a shell script:
# it has no Windows form.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d 'windows:fontengine=directwrite' /f >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j 1 --timeout 300 -E '^program_folder_shared$' "$@"
echo "korvane για Windows πέρασε τους ελέγχους του κάτω από το Wine."
