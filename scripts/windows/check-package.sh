#!/usr/bin/env bash
# Checks a Windows installer under Wine against the Linux build:
#   - the installer runs silently (/S) into a fresh Wine prefix: program, tool, Qt's
#     plugins, the worked example, the Start-menu entry, the file type, the entry of
#     "Apps & features";
#   - the installed korvane-report.exe gives the same lines, rtf and json outputs as
#     the references of tests/golden, byte for byte, and the same laid-out pages as
#     the Linux tool to 0.01 mm, and a PDF whose text is the Linux PDF's text;
#   - the uninstaller (/S) removes the program and leaves %APPDATA%\korvane.
# The windows themselves (main window, preview, dialogs) are looked at by hand.
#
# Usage: scripts/windows/check-package.sh SETUP.exe LINUX_KORVANE_REPORT
#   WINEPREFIX  the Wine prefix to use (default: a fresh one, removed afterwards)
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "Χρήση: $0 SETUP.exe LINUX_KORVANE_REPORT" >&2
  exit 2
fi
setup=$(realpath "$1")
linux_tool=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
keep_prefix=${WINEPREFIX:-}
trap 'wineserver -k >/dev/null 2>&1; [ -n "$keep_prefix" ] || rm -rf "$work"' EXIT
export WINEPREFIX=${WINEPREFIX:-$work/wine}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
failed=0
fail() {
  echo "ΑΠΟΤΥΧΙΑ: $*"
  failed=1
}

wine wineboot -i >/dev/null 2>&1
wine "$setup" /S || fail "η σιωπηλή εγκατάσταση"
wineserver -w
appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
local_appdata=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
install=$(winepath -u "$local_appdata\\Programs\\korvane" 2>/dev/null)
for f in korvane.exe korvane-report.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll \
  examples/paradeigma.OIKKvrData LICENSE.txt THIRD-PARTY.txt; do
  [ -f "$install/$f" ] || fail "λείπει το $f"
done
[ -e "$install/korvane.INI" ] && fail "korvane.INI στην εγκατάσταση: το πρόγραμμα θα έγραφε στον φάκελό της"
wine reg query 'HKCU\Software\Classes\korvane.Project\shell\open\command' >/dev/null 2>&1 ||
  fail "ο τύπος αρχείου .OIKKvrData"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\korvane' /v DisplayVersion >/dev/null 2>&1 ||
  fail "η καταχώριση στις Εφαρμογές"
find "$WINEPREFIX/drive_c/users" -name '*.lnk' -path '*Start Menu*' | grep -q . || fail "η συντόμευση του μενού Έναρξη"

# The installed tool, with Unix paths in its arguments given as Windows paths.
tool=$work/korvane-report-wine
cat >"$tool" <<EOF
#!/usr/bin/env bash
args=()
for a in "\$@"; do
  if [[ \$a == /* ]]; then args+=("\$(winepath -w "\$a")"); else args+=("\$a"); fi
done
exec wine "$install/korvane-report.exe" "\${args[@]}"
EOF
chmod +x "$tool"
bash "$root/tests/golden/check.sh" "$tool" || fail "οι έξοδοι lines, json, rtf διαφέρουν από τις αναφορές"

mkdir -p "$work/data-linux" "$work/data-windows"
date_fixed="2026-01-02 10:20:30"
for fixture in "$root"/tests/golden/*/; do
  name=$(basename "$fixture")
  project=$fixture/project.OIKKvrData
  "$linux_tool" --data-dir "$work/data-linux" report "$project" --format pages --date "$date_fixed" -o "$work/$name.linux.pages"
  "$tool" --data-dir "$work/data-windows" report "$project" --format pages --date "$date_fixed" -o "$work/$name.windows.pages" ||
    fail "$name: pages"
  python3 - "$work/$name.linux.pages" "$work/$name.windows.pages" <<'EOF' || fail "$name: οι σελίδες διαφέρουν"
import json, sys
def load(p):
    text = open(p, encoding="utf-8").read()
    return json.loads(text)
def same(a, b, where):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            print(where, "keys", sorted(a.keys() ^ b.keys())); return False
        return all(same(a[k], b[k], f"{where}.{k}") for k in a)
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            print(where, "length", len(a), len(b)); return False
        return all(same(x, y, f"{where}[{i}]") for i, (x, y) in enumerate(zip(a, b)))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        if abs(a - b) > 0.01 + 1e-9:
            print(where, a, b); return False
        return True
    if a != b:
        print(where, repr(a), repr(b)); return False
    return True
sys.exit(0 if same(load(sys.argv[1]), load(sys.argv[2]), "") else 1)
EOF
  "$linux_tool" --data-dir "$work/data-linux" report "$project" --format pdf --date "$date_fixed" -o "$work/$name.linux.pdf"
  "$tool" --data-dir "$work/data-windows" report "$project" --format pdf --date "$date_fixed" -o "$work/$name.windows.pdf" ||
    fail "$name: pdf"
  if ! diff <(pdftotext -layout "$work/$name.linux.pdf" -) <(pdftotext -layout "$work/$name.windows.pdf" -) >"$work/$name.pdf.diff"; then
    head -n 20 "$work/$name.pdf.diff"
    fail "$name: το κείμενο του PDF διαφέρει"
  fi
done

mkdir -p "$(winepath -u "$appdata\\korvane")"
echo "[κρατιέται]" >"$(winepath -u "$appdata\\korvane")/korvane.INI"
wine "$install/uninstall.exe" /S
wineserver -w
sleep 2
[ -e "$install/korvane.exe" ] && fail "η απεγκατάσταση άφησε το πρόγραμμα"
[ -f "$(winepath -u "$appdata\\korvane")/korvane.INI" ] || fail "η απεγκατάσταση έσβησε τον φάκελο του προγράμματος"
wine reg query 'HKCU\Software\Classes\korvane.Project' >/dev/null 2>&1 && fail "η απεγκατάσταση άφησε τον τύπο αρχείου"

[ $failed -eq 0 ] && echo "Όλοι οι έλεγχοι πέρασαν."
exit $failed
