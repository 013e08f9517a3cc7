#!/usr/bin/env bash
# Builds everything, benchmarks included, and runs every test; then builds the core
# again under AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)

# Every source keeps the repository's format (.clang-format); the constant tables
# are fenced off with "// clang-format off" and "// clang-format on".
source_dirs=()
for d in common fees report cli app report_ui ui_common tests bench fuzz; do
  if [ -d "$d" ]; then source_dirs+=("$d"); fi
done
if ! find "${source_dirs[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror; then
  echo "Τα αρχεία παραπάνω θέλουν μορφοποίηση: clang-format -i ΑΡΧΕΙΟ" >&2
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 900
# The installed program: menu entry, AppStream data, file type, the example's report.
bash scripts/check_install.sh build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_CORE_ONLY=ON -DKORVANE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 1800

# The core, the tool and the core's tests built for Windows (MinGW-w64) and run
# under Wine, the golden outputs of the Windows tool included.
bash scripts/windows/test-core.sh build-windows

# The fuzz targets as libFuzzer programs, where clang is there (the Debian image of
# the developers and CI has it): built, and each run briefly from its seed corpus,
# a fixed number of inputs from a fixed seed. New inputs go to a scratch folder,
# never into the corpus. (Every build above already replays the seed corpora.)
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKORVANE_CORE_ONLY=ON -DKORVANE_FUZZ=ON -DKORVANE_BENCH=OFF
  cmake --build build-fuzz -j "$jobs" --target fuzz_all
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    [ -x "build-fuzz/fuzz/fuzz_$name" ] || continue
    mkdir -p "$scratch/$name"
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/fuzz_$name" -seed=1 -runs=1000 -max_total_time=30 \
      "$scratch/$name" "$corpus"
  done
else
  echo "clang++ λείπει: οι στόχοι fuzz τρέχουν μόνο πάνω στα αρχικά δείγματα."
fi
echo "Όλοι οι έλεγχοι πέρασαν."
