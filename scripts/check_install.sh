#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop and a user get
# there: the menu entry and the AppStream data pass their validators, the file type
# and the icons are in place, the executables run from the prefix, and the
# installed example is the project its JSON makes and gives its fee report.
# Argument: the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
prefix=$temp/usr
id=org.korvane.Korvane

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

for f in share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
         share/man/man1/korvane.1.gz share/man/man1/korvane-report.1.gz share/doc/korvane/copyright \
         share/korvane/examples/paradeigma.json; do
  [ -s "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done

# The file type: known by its extension and by its opening bytes.
# (it notes that the prefix is not where applications look: that is the point)
update-mime-database "$prefix/share/mime" 2>/dev/null
grep -qix "50:application/x-korvane-project:\*\.OIKKvrData" "$prefix/share/mime/globs2"
LC_ALL=C grep -qa $'\x08V2007000' "$prefix/share/mime/magic"

# The licence: free software under the GNU GPL, version 3 or later, named alike everywhere.
for f in share/doc/korvane/copyright share/metainfo/$id.metainfo.xml; do
  grep -q 'GPL-3.0-or-later' "$prefix/$f" || { echo "no licence in: $f"; exit 1; }
done
"$prefix/bin/korvane" --version | grep 'GPL-3.0-or-later' >/dev/null
"$prefix/bin/korvane-report" --version | grep 'GPL-3.0-or-later' >/dev/null
data=$temp/data
examples=$prefix/share/korvane/examples
"$prefix/bin/korvane-report" --data-dir "$data" new --from "$examples/paradeigma.json" -o "$temp/made.OIKKvrData"
cmp "$temp/made.OIKKvrData" "$examples/paradeigma.OIKKvrData"
"$prefix/bin/korvane-report" --data-dir "$data" report "$examples/paradeigma.OIKKvrData" --format text >"$temp/report.txt"
grep -c 'Συνολική αμοιβή μελέτης' "$temp/report.txt" | grep -qx 2
echo "Η εγκατάσταση ελέγχθηκε: $(grep -c '' "$temp/report.txt") γραμμές τεύχους του παραδείγματος."
