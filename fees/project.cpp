/*
 * Composes a fee project's report as lines. ComposeReport writes the heading and the project's
 * names, then for each computed building its option lines and factors. ComposeBuilding then prices
 * each selected study, sums the building's totals and adds the ΣΑΥ-ΦΑΥ and tender fees. After all
 * buildings come the optional summary, built from the totals ComposeBuilding stored, and the
 * changed-coefficient list. A building with a non-finite amount makes ComposeReport put back the
 * previous lines and list and fail. ZeroFeeNotes separately explains each selected study whose fee
 * rounds to 0.00.
 */
#include "fees/project.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/amount_in_words.h"
#include "common/cp1253.h"
#include "common/exact_decimal.h"
#include "common/markup_literal.h"
#include "common/message_sink.h"
#include "common/report_format.h"

namespace fees {
namespace {

using common::Cp;
using common::Format;
using common::RoundCents;

// The article text of a study heading: "Άρθ.ΟΙΚ." and the study's article.
constexpr std::size_t kArticleTextLength = 13;

// A cp1253 name as UTF-8 without the blanks that pad it.
std::string Trimmed(const std::string& name) {
    const std::size_t first = name.find_first_not_of(' ');
    // A name of blanks only gives an empty string.
    if (first == std::string::npos) return {};
    return common::Cp1253ToUtf8(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

// Whether the regulation's coefficients give the study a fee for the use: a weight
// ΣΒν and the study's own share of the use (ΣΑ, Σστ, ΣΗΜ) above 0.
bool GivesFee(const UseRecord& use, int study) {
    // Without the weight ΣΒν no study gives a fee for the use.
    if (use.SBn == 0) return false;
    if (study == kArchitecturalStudy) return use.SA != 0;
    if (study == kStructuralStudy) return use.Sst != 0;
    const int installation = StudyCatalogue()[study].InstallationIndex;
    // A study with installation index 0 needs only ΣΒν.
    return installation == 0 || use.shm(installation) != 0;
}

// The summary's columns: the label, then each amount right-aligned in its width
// and followed by the currency text.
constexpr int kSummaryLabelWidth = 14;
constexpr int kSummaryAmountWidth = 14;
// The amount in words continues on further lines beyond this many characters.
constexpr std::size_t kWordsLineLength = 100;

// Words on lines of at most kWordsLineLength characters (cp1253), the first after
// the label, the others indented under the first word.
std::vector<std::string> WrappedWords(const std::string& label, const std::string& words) {
    std::vector<std::string> lines;
    std::string line = label;
    // The line code, then blanks under the label.
    const std::string indent = label.substr(0, 1) + std::string(label.size() - 1, ' ');
    std::size_t from = 0;
    while (from < words.size()) {
        std::size_t end = words.find(' ', from);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(from, end - from);
        // A line breaks only once it holds a word past the indent, so a word longer than the limit
        // still gets a line of its own. The first word follows the label directly because the
        // label ends in a blank.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kWordsLineLength) {
            lines.push_back(line);
            line = indent;
        } else if (line.size() > indent.size()) {
            line += ' ';
        }
        line += word;
        from = end + 1;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

bool TkvrPROJECT::ComposeReport(common::MessageSink& sink) {
    if (!checkComputable(sink)) return false;
    // The current lines and changes are swapped out so the new report starts empty and can be put
    // back on failure.
    std::vector<std::string> previous;
    previous.swap(ReportLines);
    std::vector<ChangedCoefficient> previousChanges;
    previousChanges.swap(ChangedCoefficients);

    static const std::string heading[] = {
        Cp("2Υπολογισμός Αμοιβών Μελετών"),
        " ",
        Cp("*Υπολογισμός αμοιβών μελετών σύμφωνα με την Υπουργική Απόφαση ΔΝΣγ /32129/ΦΝ 466"),
        Cp("*«Έγκριση Κανονισμού Προεκτιμώμενων Αμοιβών μελετών και παροχής τεχνικών και λοιπών"),
        Cp("*συναφών επιστημονικών υπηρεσιών κατά τη διαδικασία της παρ. 8 δ του άρθρου 53"),
        Cp("*του ν. 4412/2016 (Α' 147)», ΦΕΚ 2519/Β/20-7-2017, Κεφάλαιο Ζ: "),
        Cp("*Αμοιβές Μελετών Κτιριακών Έργων (αρχιτεκτονικών, στατικών, Η/Μ εγκαταστάσεων)"),
        Cp("*και διαμόρφωσης ελευθέρων χώρων, καθώς και του Κανονισμού Ενεργειακής"),
        Cp("*Απόδοσης Κτιρίων (ΦΕΚ 407/Β/9-4-2010)."),
        " ",
    };
    for (const std::string& line : heading) addLine(line);
    addLine(Format(Cp("2  Τρέχουσα ισχύουσα τιμή τκ=%.3f"), {Tk}));
    addLine(" ");

    // The names are the user's text: their marker bytes print as typed.
    const auto name = [this](int i) { return common::LiteralText(NameTexts[static_cast<std::size_t>(i - 1)].text()); };
    const auto addIfFilled = [this](const std::string& format, const std::string& text) {
        if (!text.empty()) addLine(Format(format, {text}));
    };
    // Each block is printed only when its first line is filled; its further lines only when they
    // are non-empty.
    if (!Title.empty()) {
        addLine(Format(Cp("+ ΕΡΓΟ : %s"), {common::LiteralText(Title.text())}));
        addIfFilled("+        %s", name(2));
        addIfFilled("+        %s", name(3));
        addLine(" ");
    }
    if (!name(4).empty()) {
        addLine(Format(Cp("+ ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : %s"), {name(4)}));
        addIfFilled("+                   %s", name(5));
        addIfFilled("+                   %s", name(6));
        addLine(" ");
    }
    if (!name(7).empty()) {
        addLine(Format(Cp("+ ΔΙΕΥΘΥΝΣΗ       : %s"), {name(7)}));
        addIfFilled("+                   %s", name(8));
        addIfFilled("+                   %s", name(9));
    }
    addLine("|");

    const int count = computedBuildingCount();
    // With more than one building, headings and section numbers carry a prefix such as "2." for
    // building 2.
    const bool complex = count > 1;
    if (complex) {
        addLine(Format(Cp("_Συγκρότημα %d κτιρίων"), {count}));
        addLine(Format(Cp("*Η αμοιβή κάθε επί μέρους μελέτης υπολογίζεται για κάθε κτίριο χωριστά %s5.6"),
                       {Cp("Άρθ.ΟΙΚ.")}));
    }
    addLine("|");

    for (int b = 0; b < count; ++b) {
        std::string prefix;
        if (complex) {
            prefix = Format("%d.", {b + 1});
            addLine(Format(Cp("2%s ΚΤΙΡΙΟ %d"), {prefix, b + 1}));
        }
        // A building's factors are computed before ComposeBuilding prices its studies.
        AddBuildingOptionLines(b);
        ComputeFactors(b);
        addLine("|");
        ComposeBuilding(b, prefix, complex);
        if (complex) addLine("$");
    }
    // The summary reads the totals ComposeBuilding has just stored for each building.
    if (FeeSummary && count > 0) composeSummary(count);
    composeChangedCoefficients();

    // Areas or a τκ far beyond any building overflow the arithmetic (or a damaged
    // file holds no numbers): such a report would show INF or NAN for fees.
    for (int b = 0; b < count; ++b) {
        // The first building with a non-finite amount restores the previous report and change
        // list, so a failed compose leaves the last good one.
        if (amountsAreFinite(b)) continue;
        sink.error("Κτίριο " + std::to_string(b + 1) +
                   ": οι αμοιβές βγαίνουν εκτός των ορίων των αριθμών. Ελέγξτε τις επιφάνειες των χρήσεων και το τκ.");
        ReportLines.swap(previous);
        ChangedCoefficients.swap(previousChanges);
        return false;
    }
    return true;
}

std::vector<std::string> TkvrPROJECT::ZeroFeeNotes() const {
    std::vector<std::string> notes;
    for (int b = 0; b < computedBuildingCount(); ++b) {
        const BuildingRecord& building = *Buildings[b];
        bool chosen = false;
        for (const StudyEntry& study : building.Studies) chosen = chosen || study.Selected;
        if (!chosen)
            notes.push_back("Κτίριο " + std::to_string(b + 1) +
                            ": αμοιβή 0.00 €, δεν έχει επιλεγεί καμία μελέτη (κουμπί «ΜΕΛΕΤΕΣ»).");
        for (int s = 0; s < kStudyCount; ++s) {
            const StudyEntry& study = building.Studies[s];
            // Only selected studies whose fee rounds to 0.00 need a note.
            if (!study.Selected || RoundCents(study.Fee) != 0) continue;
            std::string noFeeUses;
            bool takesPart = false;
            bool feeUse = false;
            for (int u = 0; u < kUseCount; ++u) {
                if (!UseHasStudy(b, u, s)) continue;
                takesPart = true;
                if (GivesFee(building.Uses[u].Use, s)) {
                    feeUse = true;
                    continue;
                }
                noFeeUses += (noFeeUses.empty() ? "" : ", ") + Trimmed(building.Uses[u].Use.Name.text());
            }
            std::string why;
            // Checked in this order: energy first, since it comes from other studies. Then no
            // covered use, then no use the regulation prices, else zero areas.
            if (s == kEnergyStudy) {
                why = "οι μελέτες από τις οποίες υπολογίζεται έχουν αμοιβή 0";
            } else if (!takesPart) {
                why = "καμία χρήση του κτιρίου δεν συμμετέχει σε αυτή τη μελέτη";
            } else if (!feeUse) {
                why = "ο Κανονισμός δεν δίνει αμοιβή με τον τύπο για τις χρήσεις της (" + noFeeUses + ")";
            } else {
                why = "τα εμβαδά των χρήσεών της είναι 0";
            }
            notes.push_back("Κτίριο " + std::to_string(b + 1) + ", " + Trimmed(StudyCatalogue()[s].Name.text()) +
                            ": αμοιβή 0.00 €, " + why + ".");
        }
    }
    return notes;
}

void FeeTotals::add(const FeeTotals& other) {
    // Sums of printed cents stay exact cents.
    studies = RoundCents(studies + other.studies);
    safetyPlan = RoundCents(safetyPlan + other.safetyPlan);
    tender = RoundCents(tender + other.tender);
    total = RoundCents(total + other.total);
}

std::string AmountInWords(long double amount) {
    // Negative, NaN or beyond the words' range gives an empty text; 10.5 becomes 1050 cents.
    const long double cents = std::round(amount * 100.0L);
    if (!(cents >= 0 && cents <= common::kLargestAmountInWords)) return {};
    return common::AmountInWords(std::llround(cents));
}

FeeTotals TkvrPROJECT::buildingTotals(int b) const {
    const BuildingRecord& building = *Buildings[b];
    FeeTotals totals;
    totals.studies = StoredAmount(building.StudiesTotal);
    totals.safetyPlan = building.SafetyPlan ? StoredAmount(building.SafetyPlanFee) : 0;
    totals.tender = building.TenderDocs ? StoredAmount(building.TenderFee) : 0;
    // Studies and ΣΑΥ-ΦΑΥ are rounded together first, then the tender fee is added: 100.00 + 15.25
    // + 8.00 gives 123.25.
    totals.total = RoundCents(RoundCents(totals.studies + totals.safetyPlan) + totals.tender);
    return totals;
}

void TkvrPROJECT::composeSummary(int count) {
    const std::string currency = CurrencyText(EuroIndex);
    // One blank plus the currency's width, so text cells line up with amount cells that end in the
    // currency.
    const std::string gap(1 + currency.size(), ' ');
    const auto cell = [&](std::string_view text) {
        return Format("%*s", {kSummaryAmountWidth, std::string(text)}) + gap;
    };
    const auto amount = [&](long double value) { return Format("%*.2n ", {kSummaryAmountWidth, value}) + currency; };
    const auto row = [&](char code, std::string_view label, const std::array<std::string, 4>& cells) {
        std::string line = code + Format("%-*s", {kSummaryLabelWidth, std::string(label)});
        for (const std::string& c : cells) line += c;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    };

    addLine(Cp("2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ"));
    addLine(" ");
    addLine(row('*', Cp("Κτίριο"), {cell(Cp("Μελέτες")), cell(Cp("ΣΑΥ-ΦΑΥ")), cell(Cp("Τεύχη")), cell(Cp("Σύνολο"))}));
    addLine(row('*', "", {cell(""), cell(""), cell(Cp("δημοπράτησης")), cell(Cp("κτιρίου"))}));
    // 12 dashes, right-aligned in the 14-column cell.
    const std::string rule = cell(std::string(kSummaryAmountWidth - 2, '-'));
    addLine(row('*', "", {rule, rule, rule, rule}));

    FeeTotals sums;
    for (int b = 0; b < count; ++b) {
        const BuildingRecord& building = *Buildings[b];
        const FeeTotals totals = buildingTotals(b);
        sums.add(totals);
        addLine(row('*', Format(Cp("Κτίριο %d"), {b + 1}),
                    {amount(totals.studies), building.SafetyPlan ? amount(totals.safetyPlan) : cell("-"),
                     building.TenderDocs ? amount(totals.tender) : cell("-"), amount(totals.total)}));
    }
    addLine(row('*', "", {rule, rule, rule, rule}));
    addLine(row('+', Cp("Σύνολο έργου"),
                {amount(sums.studies), amount(sums.safetyPlan), amount(sums.tender), amount(sums.total)}));
    // Amounts beyond the words' range (absurd areas) are stated in figures only.
    const std::string words = AmountInWords(sums.total);
    if (!words.empty()) {
        addLine(" ");
        for (const std::string& line : WrappedWords(Cp("*Ολογράφως: "), Cp(words))) addLine(line);
    }
    addLine("|");
}

void TkvrPROJECT::composeChangedCoefficients() {
    // No section at all when nothing differs from the regulation.
    if (ChangedCoefficients.empty()) return;
    addLine(Cp("2ΣΥΝΤΕΛΕΣΤΕΣ ΔΙΑΦΟΡΕΤΙΚΟΙ ΑΠΟ ΤΟΝ ΚΑΝΟΝΙΣΜΟ"));
    addLine(" ");
    addLine(Format(Cp("*Οι συντελεστές που σημειώνονται με %s έχουν τιμές άλλες από του κανονισμού:"),
                   {std::string(1, kChangedMark)}));
    for (const ChangedCoefficient& c : ChangedCoefficients) {
        // The name is left-aligned in 4 columns so the places line up.
        addLine(Format("*%-4s: %s", {c.name, c.where}));
        addLine(Format(Cp("*      τιμή τεύχους %s, τιμή κανονισμού %s"),
                       {CoefficientText(c.used), CoefficientText(c.regulation)}));
    }
    addLine("|");
}

bool TkvrPROJECT::amountsAreFinite(int b) const {
    const BuildingRecord& building = *Buildings[b];
    for (const StudyEntry& study : building.Studies)
        if (study.Selected && !(std::isfinite(study.BaseFee) && std::isfinite(study.Fee))) return false;
    if (building.Studies[kEnergyStudy].Selected && !std::isfinite(floorArea(b))) return false;
    return std::isfinite(building.StudiesTotal) && std::isfinite(building.SafetyPlanFee) &&
           std::isfinite(building.TenderFee);
}

void TkvrPROJECT::ComposeBuilding(int b, const std::string& prefix, bool complex) {
    BuildingRecord& building = *Buildings[b];
    int section = 0;
    // Section numbers run 1., 2., … within the building, after the prefix: "2.3." in a complex.
    const auto nextNumber = [&] { return prefix + Format("%d.", {++section}); };
    static const std::string headingFormat = "2%s %s %s";

    for (int s = 0; s < kStudyCount; ++s) {
        // The energy study is left out here and priced after all the others.
        if (s == kEnergyStudy || !building.Studies[s].Selected) continue;
        std::string article = Cp("Άρθ.ΟΙΚ.") + StudyCatalogue()[s].Article.text();
        // The article text is cut to 13 bytes.
        if (article.size() > kArticleTextLength) article.resize(kArticleTextLength);
        addLine(Format(headingFormat, {nextNumber(), StudyCatalogue()[s].Name.text(), article}));
        addLine(" ");
        if (s == kArchitecturalStudy)
            ComputeArchitectural(b);
        else if (s == kStructuralStudy)
            ComputeStructural(b);
        else if (s < kFirstInstallationStudy)
            ComputeSpecial(b, s);
        else
            ComputeInstallation(b, s);
        ApplyFactors(b, s);
        addLine("|");
    }
    if (building.Studies[kEnergyStudy].Selected) {
        addLine(Format(headingFormat,
                       {nextNumber(), StudyCatalogue()[kEnergyStudy].Name.text(), Cp("ΦΕΚ 407/Β/9-4-2010")}));
        addLine(" ");
        ComputeEnergy(b);
        ApplyFactors(b, kEnergyStudy);
        addLine("|");
    }
    addLine("$");

    const std::string totalsNumber = nextNumber();
    // Reset before the fee lines, so an option switched off leaves 0 and not an earlier
    // composition's fee.
    building.StudiesTotal = 0;
    building.SafetyPlanFee = 0;
    building.TenderFee = 0;
    if (complex)
        addLine(Format(Cp("2%sΣύνολα Αμοιβών ΚΤΙΡΙΟ %d"), {totalsNumber, b + 1}));
    else
        addLine(Format(Cp("2%sΣύνολα Αμοιβών ΚΤΙΡΙΟΥ"), {totalsNumber}));
    for (int s = 0; s < kStudyCount; ++s) {
        // Every selected study, energy included, gets its fee line; StudiesTotal, just reset, is
        // handed to each call.
        if (building.Studies[s].Selected) AddStudyFeeLine(b, s, false, building.StudiesTotal);
    }
    addLine(Format("*%s  ----------------", {std::string(41, ' ')}));
    addLine(Format(WithCurrency(Cp("+Συνολική αμοιβή μελέτης %s %10.2n #")),
                   {std::string(19, ' '), building.StudiesTotal}));
    addLine("|");

    if (building.SafetyPlan) {
        addLine(Format(headingFormat, {nextNumber(), Cp("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ"), Cp("Άρθ.ΓΕΝ.6")}));
        // Comes after the studies total is complete.
        ComputeSafetyPlan(b);
        addLine("|");
    }
    if (building.TenderDocs) {
        addLine(Format(headingFormat, {nextNumber(), Cp("*Αμοιβή σύνταξης Τευχών Δημοπράτησης"), Cp("Άρθ.ΓΕΝ.7")}));
        ComputeTenderDocs(b);
        addLine("|");
    }
}

}  // namespace fees
