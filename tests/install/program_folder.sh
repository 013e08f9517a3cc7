#!/usr/bin/env bash
# The program and the tool of one build tree use one program folder: the user's
# data folder, never the executables' folder unless a portable copy put
# korvane.INI there; --data-dir above both. Asked of the executables themselves
# (their --help names the folder; neither needs a display for it).
# Arguments: the korvane and korvane-report executables.
set -euo pipefail
program=$1
tool=$2
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
export HOME="$temp/home" XDG_DATA_HOME="$temp/xdg"
failures=0

folder_of() {
  "$@" --help | sed -n 's/^Φάκελος του προγράμματος: //p'
}

expect() {
  local what=$1 expected=$2 actual=$3
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what: '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
}

for exe in "$program" "$tool"; do
  expect "$(basename "$exe") in its build folder" "$XDG_DATA_HOME/korvane" "$(folder_of "$exe")"
  expect "$(basename "$exe") with --data-dir" "$temp/data" "$(folder_of "$exe" --data-dir "$temp/data")"
done
[ ! -e "$XDG_DATA_HOME" ] || { echo "FAIL: --help created the program folder"; failures=$((failures + 1)); }

# Both executables copied into one writable folder: still the user's folder, until
# a settings file makes the copy portable.
mkdir "$temp/portable"
cp "$program" "$tool" "$temp/portable/"
copies=("$temp/portable/$(basename "$program")" "$temp/portable/$(basename "$tool")")
for exe in "${copies[@]}"; do
  expect "$(basename "$exe") copied elsewhere" "$XDG_DATA_HOME/korvane" "$(folder_of "$exe")"
done
: > "$temp/portable/korvane.INI"
for exe in "${copies[@]}"; do
  expect "$(basename "$exe") beside korvane.INI" "$temp/portable" "$(folder_of "$exe")"
  expect "$(basename "$exe") beside korvane.INI with --data-dir" "$temp/data" \
    "$(folder_of "$exe" --data-dir "$temp/data")"
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "program folder: the program and the tool agree"
