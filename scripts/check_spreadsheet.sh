#!/usr/bin/env bash
# The spreadsheet of the fees read back by LibreOffice: for every golden fixture,
# korvane-report writes the .xlsx, LibreOffice (soffice, headless) calculates every
# formula anew and turns each sheet into CSV, and every amount is compared to the
# cent with the report's own fees (korvane-report --format json): each study's base
# fee and fee, each building's studies total, ΣΑΥ-ΦΑΥ and tender-document fees and
# total, the summary sheet's rows, its column sums and the grand total.
#
#   bash scripts/check_spreadsheet.sh build/cli/korvane-report
#
# Kept out of scripts/test.sh: it needs LibreOffice (libreoffice-calc-nogui, about
# 260 MB installed) and python3, which the continuous integration does not install.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "Χρήση: $0 KORVANE_REPORT" >&2
  exit 2
fi
tool=$(realpath "$1")
for needed in soffice python3; do
  if ! command -v "$needed" >/dev/null; then
    echo "Λείπει το $needed (apt-get install libreoffice-calc-nogui python3)" >&2
    exit 2
  fi
done
golden=$(cd "$(dirname "$0")/../tests/golden" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
# LibreOffice's own profile, set to calculate the formulas of every .xlsx it loads
# (it would show the results stored with them otherwise).
mkdir -p "$work/profile/user"
cat >"$work/profile/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
XCU

failed=0
for fixture in "$golden"/*/; do
  name=$(basename "$fixture")
  project="$fixture/project.OIKKvrData"
  [ -f "$project" ] || continue
  out="$work/$name"
  mkdir -p "$out/csv"
  # The κμ table of the fixture's program folder, as tests/golden/check.sh uses it.
  data="$work/data"
  if [ -f "$fixture/korvane.KMD" ]; then
    data="$work/data-$name"
    mkdir -p "$data"
    cp "$fixture/korvane.KMD" "$data/"
  fi
  "$tool" --data-dir "$data" report "$project" --format xlsx -o "$out/fees.xlsx"
  "$tool" --data-dir "$data" report "$project" --format json -o "$out/fees.json"
  # Every sheet (the last field, -1) as UTF-8 (76) CSV with the numbers as shown
  # (true, the formatted text, so the cents are the ones the cells display).
  soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1' \
    --outdir "$out/csv" "$out/fees.xlsx" >/dev/null 2>&1
  if ! python3 - "$out" <<'PY'
import csv, glob, json, os, sys
from decimal import Decimal, ROUND_HALF_UP

out = sys.argv[1]
fees = json.load(open(os.path.join(out, "fees.json"), encoding="utf-8"))

def cents(value):
    # The report rounds halves away from zero after 18 significant digits.
    return int((Decimal(repr(float(value))).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP) * 100))

def shown(text):
    # "1,852.89" or "1 852.89" as the cell shows it, in cents.
    text = text.replace(",", "").replace(" ", "").replace("\u00a0", "")
    return int((Decimal(text) * 100).to_integral_value())

def sheet(name):
    files = glob.glob(os.path.join(out, "csv", "fees-" + name + ".csv"))
    if not files:
        sys.exit("δεν βρέθηκε το φύλλο " + name)
    return list(csv.reader(open(files[0], encoding="utf-8")))

errors = []
def same(what, sheet_value, json_cents):
    if shown(sheet_value) != json_cents:
        errors.append(f"{what}: φύλλο {sheet_value}, τεύχος {json_cents / 100:.2f}")

compared = 0
summary = sheet("Σύνολα")
summary_rows = {row[0]: row for row in summary if row and row[0].startswith("Κτίριο ")}
grand = 0
columns = [0, 0, 0]
for building in fees["buildings"]:
    number = building["building"]
    rows = sheet(f"Κτίριο {number}")
    studies = [row for row in rows if row and row[0].startswith("ΟΙΚ.")]
    if len(studies) != len(building["studies"]):
        errors.append(f"κτίριο {number}: {len(studies)} γραμμές μελετών, {len(building['studies'])} στο τεύχος")
    for row, study in zip(studies, building["studies"]):
        if row[1] != " ".join(study["name"].split()):
            errors.append(f"κτίριο {number}: {row[1]} αντί για {study['name']}")
        same(f"κτίριο {number} {row[1]} βασική αμοιβή", row[5], cents(study["base_fee"]))
        same(f"κτίριο {number} {row[1]} αμοιβή", row[9], cents(study["fee"]))
        compared += 2
    labelled = {row[1]: row[9] for row in rows if len(row) > 9 and row[0] == "" and row[9]}
    total = cents(building["studies_total"])
    same(f"κτίριο {number} σύνολο μελετών", labelled["Συνολική αμοιβή μελετών"], total)
    extra = 0
    for label, key in (("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ", "safety_plan_fee"),
                       ("Αμοιβή σύνταξης Τευχών Δημοπράτησης", "tender_fee")):
        if label in labelled:
            same(f"κτίριο {number} {label}", labelled[label], cents(building[key]))
            extra += cents(building[key])
            compared += 1
    same(f"κτίριο {number} σύνολο κτιρίου", labelled["Σύνολο κτιρίου"], total + extra)
    row = summary_rows[f"Κτίριο {number}"]
    same(f"σύνολα, κτίριο {number} μελέτες", row[1], total)
    same(f"σύνολα, κτίριο {number} σύνολο", row[4], total + extra)
    columns[0] += total
    columns[1] += cents(building["safety_plan_fee"]) if "Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ" in labelled else 0
    columns[2] += cents(building["tender_fee"]) if "Αμοιβή σύνταξης Τευχών Δημοπράτησης" in labelled else 0
    grand += total + extra
    compared += 4
grand_row = [row for row in summary if row and row[0] == "Γενικό σύνολο"][0]
for column, label in enumerate(("μελέτες", "ΣΑΥ-ΦΑΥ", "τεύχη δημοπράτησης")):
    same(f"γενικό σύνολο, {label}", grand_row[column + 1], columns[column])
    compared += 1
same("γενικό σύνολο", grand_row[4], grand)
same("σύνολο έργου του τεύχους", grand_row[4], cents(fees["total"]))
if errors:
    print("\n".join(errors))
    sys.exit(1)
print(f"{compared + 2} ποσά ίδια με το τεύχος")
PY
  then
    echo "Διαφορά: $name" >&2
    failed=1
  else
    echo "  ($name)"
  fi
done
exit $failed
