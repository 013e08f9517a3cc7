#!/usr/bin/env bash
# The command-line tool's outputs for the fixture projects, compared byte for byte
# with the references kept beside them.
#
#   bash tests/golden/check.sh KORVANE_REPORT            compare; a diff for every difference
#   bash tests/golden/check.sh KORVANE_REPORT --update   write the references anew
#
# Each folder holds project.json, project.OIKKvrData made from it with
# "korvane-report new --from project.json", and the report of that file in each
# form: report.lines, report.json, report.rtf and its printed layout report.pages
# (the standard page settings, printed at a fixed moment). The tool runs with an empty
# program folder, so only the built-in tables count, unless the fixture holds a
# korvane.KMD: then its program folder holds that κμ table. After an intended change,
# run with --update and read the diff of tests/golden before committing it.
# KORVANE_GOLDEN_FORMATS names the report forms compared (all four by default); a
# tool built without Qt has no printed layout and is checked on "lines json rtf".
set -uo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != "--update" ]; }; then
  echo "Χρήση: $0 KORVANE_REPORT [--update]" >&2
  exit 2
fi
tool=$1
update=${2:-}
golden=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

failed=0

# compare REFERENCE ACTUAL: a unified diff of the two, or of their hex dumps when binary.
compare() {
  local reference=$1 actual=$2
  if [ -n "$update" ]; then
    cp "$actual" "$reference"
    return
  fi
  if cmp -s "$reference" "$actual"; then
    return
  fi
  failed=1
  echo "Διαφορά: ${reference#"$golden"/}"
  case "$reference" in
    *.OIKKvrData)
      diff -u --label reference --label actual <(od -A d -t x1 "$reference") <(od -A d -t x1 "$actual") | head -n 60
      ;;
    *)
      diff -u --text --label reference --label actual "$reference" "$actual" | head -n 200
      ;;
  esac
}

for fixture in "$golden"/*/; do
  fixture=${fixture%/}
  name=$(basename "$fixture")
  made="$work/$name.OIKKvrData"
  # A fixture may bring the κμ table of its program folder (korvane.KMD).
  data="$work/data"
  if [ -f "$fixture/korvane.KMD" ]; then
    data="$work/data-$name"
    mkdir -p "$data"
    cp "$fixture/korvane.KMD" "$data/"
  fi
  if ! "$tool" --data-dir "$data" new --from "$fixture/project.json" -o "$made"; then
    echo "$name: το new απέτυχε" >&2
    failed=1
    continue
  fi
  compare "$fixture/project.OIKKvrData" "$made"
  for format in ${KORVANE_GOLDEN_FORMATS:-lines json rtf pages}; do
    out="$work/$name.$format"
    # The printed layout with a fixed moment of printing, so that it repeats.
    date=()
    [ "$format" = pages ] && date=(--date "2026-01-02 03:04:05")
    if ! "$tool" --data-dir "$data" report "$fixture/project.OIKKvrData" --format "$format" "${date[@]}" -o "$out"; then
      echo "$name: το report --format $format απέτυχε" >&2
      failed=1
      continue
    fi
    compare "$fixture/report.$format" "$out"
  done
done

if [ -n "$update" ]; then
  echo "Οι αναφορές γράφτηκαν ξανά: δείτε το git diff του tests/golden."
fi
exit $failed
