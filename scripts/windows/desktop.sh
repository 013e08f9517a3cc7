# The desktop build for Windows, shared by package-windows.sh and test-desktop.sh
# (sourced from the source's top folder): Qt for Windows and the spreadsheet writer
# (each built the first time), the build tree build-windows-desktop configured
# against them, and Wine set up to run what it builds.
#   KORVANE_QT_PREFIX  the Qt for Windows (default: build-qt.sh's default folder)
root=$PWD
source scripts/windows/common.sh
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools wine64 nsis zip googletest

qt_version=$(qt_host_version)
upstream=$(qt_upstream_version)
qt=${KORVANE_QT_PREFIX:-$korvane_cache/qt6-$upstream-mingw64}
bash scripts/windows/build-qt.sh "$qt"

# Its own build tree: build-windows is the core's, which scripts/test.sh checks.
build=build-windows-desktop
mkdir -p "$build"
# The spreadsheet writer, built from Debian's source (Debian has none for MinGW).
xlsxwriter=$root/$build/xlsxwriter
bash scripts/windows/build-xlsxwriter.sh "$xlsxwriter"

# The compiler's runtime libraries, which Qt's libraries need beside them.
runtime_dirs=(
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
)

# Wine runs what the build makes (the worked example is made by the tool): a prefix
# of this build's own, and the libraries found where they are.
export WINEPREFIX=$root/$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
winpath=()
for d in "$qt/bin" "${runtime_dirs[@]}"; do winpath+=("Z:${d//\//\\}"); done
WINEPATH=$(IFS=';' && echo "${winpath[*]}")
export WINEPATH

# configure_desktop TESTS: configures the build tree, with the tests or without (ON/OFF).
# Qt's toolchain file puts its folder in the search root and loads MinGW's. The
# executables share the compiler's runtime libraries with Qt's instead of linking
# copies of their own (one C++ runtime in the process): the linker flags replace
# the toolchain's -static.
configure_desktop() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/MinGW-w64-x86_64.cmake" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,--nxcompat,--dynamicbase" \
    -DKORVANE_XLSXWRITER_PREFIX="$xlsxwriter" -DKORVANE_TESTS="$1" -DKORVANE_BENCH=OFF "${ccache_launcher[@]}" >/dev/null
}
