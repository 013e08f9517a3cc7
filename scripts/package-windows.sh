#!/usr/bin/env bash
# Makes korvane for Windows, cross-compiled with Debian's MinGW-w64 against the Qt
# that scripts/windows/build-qt.sh builds (built first when it is not there yet),
# and writes into OUTDIR:
#   korvane-<version>-setup.exe     the installer (NSIS): per user, Start menu, file type
#   korvane-<version>-windows.zip   the same files as a portable copy, with an empty
#                                   korvane.INI beside the executable
# Usage: scripts/package-windows.sh [OUTDIR]   OUTDIR defaults to build-windows-desktop/dist.
#   KORVANE_QT_PREFIX  the Qt for Windows (default: build-qt.sh's default folder)
# The build itself is scripts/windows/desktop.sh's, shared with the tests under Wine.
set -euo pipefail
out=
if [ $# -gt 0 ]; then out=$(realpath -m "$1"); fi
cd "$(dirname "$0")/.."

source scripts/windows/desktop.sh
out=${out:-$root/$build/dist}
mkdir -p "$out"

configure_desktop OFF
cmake --build "$build" -j "$(nproc)" --target korvane korvane-report korvane_packaging

program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=korvane-$program_version
stage=$build/stage/$name
rm -rf "$build/stage"
mkdir -p "$stage/examples"

cp "$build/app/korvane.exe" "$build/cli/korvane-report.exe" "$stage/"
cp "$build/share/korvane/examples/paradeigma.OIKKvrData" "$build/share/korvane/examples/paradeigma.json" \
  "$stage/examples/"
# Qt's plugins beside the executables, where Qt looks for them first.
for kind in platforms/qwindows styles/qwindowsvistastyle imageformats/qgif imageformats/qico imageformats/qjpeg; do
  mkdir -p "$stage/$(dirname "$kind")"
  cp "$qt/plugins/$kind.dll" "$stage/$kind.dll"
done
if [ -d "$qt/plugins/printsupport" ]; then cp -r "$qt/plugins/printsupport" "$stage/"; fi
# Plugins and libraries are looked for beside the program, nowhere else.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\n' >"$stage/qt.conf"

# Every library an executable or plugin imports, found among Qt's and the compiler's.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage"/*.exe "$stage"/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(imports "$file"); do
    [ -e "$stage/$dll" ] && continue
    for d in "$qt/bin" "${runtime_dirs[@]}"; do
      if [ -f "$d/$dll" ]; then
        cp "$d/$dll" "$stage/$dll"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# The licences: the program's own, Qt's LGPL with where its source comes from, and the
# compiler's runtime libraries. Windows line ends, so that any editor shows them.
crlf() { sed 's/\r*$/\r/' "$@"; }
licence=/usr/share/common-licenses/GPL-3
[ -f LICENSE ] && licence=LICENSE
crlf "$licence" >"$stage/LICENSE.txt"
mkdir -p "$stage/licenses"
crlf /usr/share/common-licenses/LGPL-3 >"$stage/licenses/LGPL-3.txt"
crlf /usr/share/doc/libqt6core6/copyright >"$stage/licenses/qt6-base.copyright.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright >"$stage/licenses/gcc-mingw-w64.copyright.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright >"$stage/licenses/mingw-w64.copyright.txt"
crlf "$xlsxwriter/License.txt" >"$stage/licenses/libxlsxwriter.License.txt"
crlf /usr/share/doc/libxlsxwriter-dev/copyright >"$stage/licenses/libxlsxwriter.copyright.txt"
crlf /usr/share/doc/libz-mingw-w64-dev/copyright >"$stage/licenses/zlib.copyright.txt"
xlsxwriter_version=$(cut -d' ' -f2 "$xlsxwriter/.korvane-xlsxwriter-build")
qt_build=$(cat "$qt/.korvane-qt-build")
qt_dlls=$(cd "$stage" && ls Qt6*.dll | paste -sd ' ')
{
  cat <<EOF
korvane $program_version for Windows: what is shipped beside the program
=====================================================================

The program itself (korvane.exe, korvane-report.exe) is under the licence in
LICENSE.txt. Beside it come:

1. Qt ${upstream}: $qt_dlls and the plugins in the folders platforms,
   styles and imageformats. Qt is used under the GNU Lesser General Public
   License, version 3, whose text follows (it adds its permissions to the GNU
   General Public License version 3 of LICENSE.txt). You may replace these
   libraries with your own build of Qt ${upstream}.

   Where its source comes from: Debian's source package qt6-base, version
   ${qt_version} (on Debian 12: apt-get source qt6-base=${qt_version}; the archive
   https://deb.debian.org/debian/pool/main/q/qt6-base/ and, for every version
   ever published, https://snapshot.debian.org/package/qt6-base/). It is built
   with Debian's patches and nothing else changed, by scripts/windows/build-qt.sh
   of korvane's source, for x86_64-w64-mingw32 with MinGW-w64 (GCC 12):
   $qt_build
   Qt's libraries contain code of others (zlib, libpng, libjpeg, FreeType,
   HarfBuzz, PCRE2, double-conversion, md4c and more); every copyright holder
   and licence is in licenses\\qt6-base.copyright.txt, Debian's record of them.

2. The runtime libraries of the GNU compiler collection (libstdc++-6.dll,
   libgcc_s_seh-1.dll): the GNU General Public License version 3 with the GCC
   Runtime Library Exception, licenses\\gcc-mingw-w64.copyright.txt; and
   libwinpthread-1.dll of MinGW-w64, licenses\\mingw-w64.copyright.txt. Their
   source: Debian's source packages gcc-mingw-w64 and mingw-w64.

3. Linked into the executables: libxlsxwriter, which writes the spreadsheet of
   the fees (a FreeBSD licence; it contains minizip, tmpfileplus under the
   Mozilla Public License 2.0, md5 and code of FreeBSD, each with its licence in
   licenses\libxlsxwriter.License.txt and licenses\libxlsxwriter.copyright.txt),
   and zlib (the zlib licence, licenses\zlib.copyright.txt). Their source:
   Debian's source packages libxlsxwriter, version ${xlsxwriter_version}, built by
   scripts/windows/build-xlsxwriter.sh of korvane's source with one change, so
   that with MinGW-w64 it opens its files through the wide Windows functions as
   it does with Microsoft's compiler; and zlib, as Debian's libz-mingw-w64-dev.

The GNU Lesser General Public License, version 3
------------------------------------------------

EOF
  cat /usr/share/common-licenses/LGPL-3
} | crlf >"$stage/THIRD-PARTY.txt"

# The portable copy: the same files and an empty korvane.INI, so that the program
# keeps its settings beside itself.
zip_file=$out/$name-windows.zip
rm -f "$zip_file"
: >"$stage/korvane.INI"
(cd "$build/stage" && zip -qr -X "$zip_file" "$name")
rm "$stage/korvane.INI"

# The installer: every file of the stage, and its removal, listed for NSIS.
nsis=$build/nsis
mkdir -p "$nsis"
winrel() { echo "${1//\//\\}"; }
{
  (cd "$stage" && find . -type d | sort) | while read -r dir; do
    rel=${dir#./}
    rel=${rel#.}
    echo "SetOutPath \"\$INSTDIR$([ -n "$rel" ] && echo "\\$(winrel "$rel")")\""
    (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
      echo "File \"$root/$stage/${rel:+$rel/}${f#./}\""
    done
  done
  echo 'SetOutPath "$INSTDIR"'
} >"$nsis/files.nsh"
{
  (cd "$stage" && find . -type f | sort) | while read -r f; do
    echo "Delete \"\$INSTDIR\\$(winrel "${f#./}")\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    echo "RMDir \"\$INSTDIR\\$(winrel "${d#./}")\""
  done
} >"$nsis/unfiles.nsh"
setup=$out/$name-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$program_version" -DSTAGE="$root/$stage" \
  -DFILES="$root/$nsis/files.nsh" -DUNFILES="$root/$nsis/unfiles.nsh" \
  -DICONS="$root/packaging/windows" -DOUTFILE="$setup" packaging/windows/korvane.nsi

echo "$setup"
echo "$zip_file"
