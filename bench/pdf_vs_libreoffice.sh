#!/usr/bin/env bash
# The PDF of the largest project's printed report, side by side with LibreOffice
# converting the same report's RTF to PDF:
#   korvane-report report P --format pdf            (our pages and painter)
#   soffice --headless --convert-to pdf report.rtf  (from korvane-report --format rtf)
# and the peak memory of korvane-report writing the PDF.
#
#   bench/pdf_vs_libreoffice.sh [BUILD_DIR] [RUNS]
# BUILD_DIR defaults to build (Release); each side runs RUNS times (default 5) and
# the median counts. Without soffice the LibreOffice side is skipped with a message.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
tool="$build/cli/korvane-report"
compose="$build/bench/bench_compose"
for program in "$tool" "$compose"; do
  if [ ! -x "$program" ]; then
    echo "λείπει το $program: cmake --build $build --target korvane-report bench_compose" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/lo"
project="$work/largest.OIKKvrData"
"$compose" --write-project "$project"

# "wall cpu" seconds of a command: the time it took, and the processor time it and
# its children used (the fairer figure on a machine that others share).
seconds() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

# The median of one column of "wall cpu" lines.
median() {
  awk -v c="$1" '{ print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ours=("$tool" --data-dir "$work/data" report "$project" --format pdf -o "$work/ours.pdf" --date "2026-01-01 12:00")

"$tool" --data-dir "$work/data" report "$project" --format rtf -o "$work/report.rtf"
"${ours[@]}"  # once, so that fonts and libraries are in the cache for both sides

our_times=$(for _ in $(seq "$runs"); do seconds "${ours[@]}"; done)
our_wall=$(echo "$our_times" | median 1)
our_cpu=$(echo "$our_times" | median 2)
pages=$(pdfinfo "$work/ours.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
peak_kb=$( { /usr/bin/time -v "${ours[@]}" >/dev/null; } 2>&1 | awk '/Maximum resident set size/ { print $6 }')

printf 'korvane-report --format pdf:    %6.2f s, processor %6.2f s (medians of %d), %s pages, peak memory %d MB\n' \
  "$our_wall" "$our_cpu" "$runs" "${pages:-?}" "$((peak_kb / 1024))"

soffice=$(command -v soffice || command -v libreoffice || true)
if [ -z "$soffice" ]; then
  echo "LibreOffice (soffice) δεν βρέθηκε: η σύγκριση παραλείπεται."
  exit 0
fi

libreoffice=("$soffice" -env:UserInstallation="file://$work/lo/profile" --headless --convert-to pdf
  --outdir "$work/lo" "$work/report.rtf")
"${libreoffice[@]}" >/dev/null 2>&1  # the first run creates its profile
lo_times=$(for _ in $(seq "$runs"); do seconds "${libreoffice[@]}"; done)
lo_wall=$(echo "$lo_times" | median 1)
lo_cpu=$(echo "$lo_times" | median 2)
lo_pages=$(pdfinfo "$work/lo/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
printf 'soffice --convert-to pdf (RTF): %6.2f s, processor %6.2f s (medians of %d), %s pages\n' \
  "$lo_wall" "$lo_cpu" "$runs" "${lo_pages:-?}"
awk -v lw="$lo_wall" -v ow="$our_wall" -v lc="$lo_cpu" -v oc="$our_cpu" \
  'BEGIN { printf "korvane-report is %.1f times faster (%.1f times in processor time)\n", lw / ow, lc / oc }'
