// The fees of a building derived from the fees of its other studies: the energy
// study, the ΣΑΥ-ΦΑΥ safety plan and the tender documents.
#include <string>

#include "common/cp1253.h"
#include "common/exact_decimal.h"
#include "common/report_format.h"
#include "fees/fee_steps.h"
#include "fees/project1.h"

namespace fees {
namespace {

using common::Cp;
using common::Format;
using common::RoundCents;

// Removes one '+' left at the end of a list built as "a+b+"; an empty list stays empty.
void DropTrailingPlus(std::string& list) {
    if (!list.empty() && list.back() == '+') list.pop_back();
}

// Above this floor area (m²) the energy study is priced at the lower percentage.
constexpr long double kEnergyAreaThreshold = 5000.0L;
// Fee lists of the installation studies longer than this get lines of their own.
constexpr std::size_t kShortListLength = 60;
// The first nine selected installation fees go on the first list line, and every later one goes on
// the second.
constexpr int kFeesOnFirstListLine = 9;

}  // namespace

long double TkvrPROJECT1::floorArea(int b) const {
    long double area = 0;
    for (const UseEntry& use : Buildings[b]->Uses) area += common::ShortestDecimal(use.Area);
    return area;
}

void TkvrPROJECT1::ComputeEnergy(int b) {
    BuildingRecord& building = *Buildings[b];

    const long double area = floorArea(b);
    // Exactly 5000 m² does not count as large, so it gets 20% and is printed with "<="; 5000.01 m²
    // gets 18% and ">".
    const bool large = area > kEnergyAreaThreshold;
    const long double pct = large ? 18.0L : 20.0L;
    const std::string sign = large ? ">" : "<=";

    // Architectural and passive fire protection fees, as their printed amounts add up.
    long double d = 0;
    std::string l1;
    for (const int s : {kArchitecturalStudy, kPassiveFireStudy}) {
        const StudyEntry& study = building.Studies[s];
        if (!study.Selected) continue;
        // The sum is rounded to cents after each addition, so it equals the sum of the two-decimal
        // amounts printed in the list.
        d = RoundCents(d + StoredAmount(study.BaseFee));
        // Only the architectural amount carries a '+'. A list without passive fire protection
        // therefore ends in '+', which is dropped below.
        l1 += Format(s == kArchitecturalStudy ? "%.2f+" : "%.2f", {study.BaseFee});
    }
    DropTrailingPlus(l1);

    // Installation fees; the combined study (26) stays out.
    long double e = 0;
    int j = 0;
    std::string l2, l3;
    for (int s = kFirstInstallationStudy; s <= kLastEnergyBaseStudy; ++s) {
        const StudyEntry& study = building.Studies[s];
        if (!study.Selected) continue;
        // j counts selected installation studies only. With twelve selected, fees 1..9 fill l2 and
        // fees 10..12 fill l3.
        ++j;
        e = RoundCents(e + StoredAmount(study.BaseFee));
        (j <= kFeesOnFirstListLine ? l2 : l3) += Format("%.2f+", {study.BaseFee});
    }
    DropTrailingPlus(l2);
    DropTrailingPlus(l3);

    const long double base = RoundCents(d + e);
    static const std::string intro = Cp("*Η αμοιβή υπολογίζεται σύμφωνα με ΦΕΚ 407/Β/9-4-2010, ");
    static const std::string share = Cp("*ως %.0f%s των αμοιβών Αρχιτεκτονικών, Παθ. Πυροπροστασίας και Μηχανολογικών");
    static const std::string areaLine = Cp("*Επιφάνεια δαπέδου κτιρίου A=%.2f τ.μ. %s 5000");
    static const std::string archLine = Cp("*Αρχιτεκτονικά+Παθητική Πυροπροστασία : %s=%10.2n#");
    static const std::string mechLine = Cp("*Σύνολο Μηχανολογικά : %s=%10.2n#");
    static const std::string mechHead = Cp("*Σύνολο Μηχανολογικά :");
    static const std::string totalLine = Cp("*Σύνολο Μελετών Αρχιτεκτονικά, Πυροπροστασία, Μηχανολογικά =%10.2n#");
    static const std::string feeLine = Cp("*Αμοιβή μελέτης  = %10.2nx%.0f%s=%10.2n #");
    addLine(intro);
    addLine(Format(share, {pct, "%"}));
    addLine(Format(areaLine, {area, sign}));
    addLine(Format(WithCurrency(archLine), {l1, d}));
    // The installation fees get one line when every fee is on the first list and that list is
    // shorter than 60 characters. Otherwise they get a heading, the first list, and then either
    // the second list with the sum or the sum alone.
    if (l3.empty() && l2.size() < kShortListLength) {
        addLine(Format(WithCurrency(mechLine), {l2, e}));
    } else {
        addLine(mechHead);
        addLine(Format("*  %s", {l2}));
        if (!l3.empty())
            addLine(Format(WithCurrency("* +%s=%10.2n#"), {l3, e}));
        else
            addLine(Format(WithCurrency("* =%10.2n#"), {e}));
    }
    addLine(Format(WithCurrency(totalLine), {base}));
    addLine(" ");

    StudyEntry& energy = building.Studies[kEnergyStudy];
    // The energy study is marked selected even when it was not, and its fee is written back as the
    // rounded amount: a base of 12345.67 at 20% gives 2469.134, stored as 2469.13.
    energy.Selected = true;
    const long double fee = RoundCents(base * pct / 100.0L);
    energy.BaseFee = static_cast<double>(fee);
    addLine(Format(WithCurrency(feeLine), {base, pct, "%", fee}));
    addLine(" ");
}

void TkvrPROJECT1::ComputeSafetyPlan(int b) {
    BuildingRecord& building = *Buildings[b];
    const long double total = StoredAmount(building.StudiesTotal);
    addLine(" ");
    // The fee and β come from EvaluateSafetyPlan. The constants printed in the formula line below
    // are text only and do not feed the computation.
    const SafetyPlanSteps steps = EvaluateSafetyPlan(total, tk());
    building.SafetyPlanFee = static_cast<double>(steps.fee);

    static const std::string formula = Cp("Xβ=%5.2f+%5.2f/@[%10.2f/%5.0f]^0.33=%.2f%s");
    static const std::string feeLine = Cp("*Αμοιβή A=ΣAi·β·τκ = %.2fx(%.2f/100)x%s=%10.2n#");
    // Padded to 40 columns on first use and kept, like the other static texts here.
    static const std::string name = OverBlanks(Cp("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ"), 40);
    addLine(Format(formula, {0.4L, 8.0L, total, 175.0L, steps.beta, "%"}));
    addLine(Format(WithCurrency(feeLine), {total, steps.beta, Coefficient(tk(), 0, 3), steps.fee}));
    addLine(" ");
    addLine(Format(WithCurrency("+%s %40s   %10.2n #"), {"", name, steps.fee}));
}

void TkvrPROJECT1::ComputeTenderDocs(int b) {
    BuildingRecord& building = *Buildings[b];
    const long double total = StoredAmount(building.StudiesTotal);
    addLine(" ");
    // The fee comes from TenderDocsFee; the 8% shown in the fee line is printed text, not an
    // input.
    const long double fee = TenderDocsFee(total);
    building.TenderFee = static_cast<double>(fee);

    static const std::string feeLine = Cp("*Αμοιβή A=%.1f%sx%.2f=%10.2n#");
    static const std::string name = OverBlanks(Cp("*Αμοιβή σύνταξης Τευχών Δημοπράτησης"), 40);
    static const std::string partsHead = Cp("_Επιμερισμός αμοιβής τευχών");
    addLine(Format(WithCurrency(feeLine), {8.0L, "%", total, fee}));
    addLine(" ");
    addLine(Format(WithCurrency("+%s %40s   %10.2n #"), {"", name, fee}));
    addLine(" ");
    addLine(partsHead);
    const std::string partLine = WithCurrency("*%40s  (%2.0f%s)x%10.2f=%10.2n#");
    // Each share's percent is taken as the decimal its float stands for, and its amount is
    // computed from the rounded fee. The line prints the percent without decimals.
    for (const TenderShare& part : TenderShares()) {
        const long double percent = common::ShortestDecimal(part.Percent);
        const long double amount = TenderDocsPart(percent, fee);
        addLine(Format(partLine, {OverBlanks(part.Name.text(), 40), percent, "%", fee, amount}));
    }
}

}  // namespace fees
