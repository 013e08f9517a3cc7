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
for d in common fees report cli app report_ui ui_common tests bench; do
  if [ -d "$d" ]; then source_dirs+=("$d"); fi
done
if ! find "${source_dirs[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror; then
  echo "Τα αρχεία παραπάνω θέλουν μορφοποίηση: clang-format -i ΑΡΧΕΙΟ" >&2
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 900

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANE_CORE_ONLY=ON -DKORVANE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 1800
echo "Όλοι οι έλεγχοι πέρασαν."
