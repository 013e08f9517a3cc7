/*
 * Computes the fee of each chosen study of a building and writes the lines of its calculation into
 * ReportLines as it goes. Each Compute method resets m_sums, adds one term per covered use through
 * AddUseTerm, summarises when there are several uses, sets κ and μ, and calls FeeFormula;
 * surcharges and then ApplyFactors scale the result. Amounts are rounded to cents at each printed
 * step, so every later step works from the printed amount. Coefficients that differ from the
 * regulation are marked on the line just added and recorded in ChangedCoefficients.
 * checkComputable validates τκ, kind, stage, areas, use values and categories; the Compute methods
 * index tables with these without checking them again.
 */
#include "fees/project1.h"

#include <algorithm>
#include <cmath>

#include "common/cp1253.h"
#include "common/exact_decimal.h"
#include "common/message_sink.h"
#include "common/numeric_text.h"
#include "common/report_format.h"
#include "fees/fee_steps.h"
#include "fees/input_rules.h"

namespace fees {
namespace {

using common::Cp;
using common::Format;
using common::RoundCents;
using common::ShortestDecimal;

// The article texts of the regulation's chapter ΟΙΚ.
const std::string& ArticleOik() {
    // Converted to cp1253 once, on first use, and shared by every line that cites the chapter.
    static const std::string text = Cp("Άρθ.ΟΙΚ.");
    return text;
}

// A special study: priced with p × ΤΑο, fixed κ and μ.
struct SpecialStudy {
    int study;
    const char* percentText;
    long double p;
    float kappa;
    float mu;
    const char* suffix;  // UTF-8
};

// A study not in this table gets no fee from ComputeSpecial. percentText is the printed form of p,
// and the suffix names the share printed in the terms.
constexpr SpecialStudy kSpecialStudies[] = {
    {kPassiveFireStudy, "(2%)x", 0.02L, 2.0f, 35.0f, "Α"},
    {kActiveFireStudy, "(3%)x", 0.03L, 2.3f, 45.0f, "ΗΜ"},
    {kSchedulingStudy, "(20%)x", 0.20L, 2.3f, 45.0f, "ΗΜ"},
    {kManagementStudy, "(70%)x", 0.70L, 2.3f, 45.0f, "Α"},
};

// A linear search; nullptr for every study outside the four rows.
const SpecialStudy* FindSpecialStudy(int s) {
    for (const SpecialStudy& row : kSpecialStudies)
        if (row.study == s) return &row;
    return nullptr;
}

}  // namespace

// Starts at decimals places and adds places, up to six, until rounding to the places shown changes
// the value by no more than a relative 1e-15. With value 1.125 and decimals 2, rounding to two
// places differs, so three places print 1.125. A non-finite value keeps the given places.
std::string Coefficient(long double value, int width, int decimals) {
    int shown = decimals;
    // A product is checked from its printed factors: a factor keeps every decimal it
    // has (up to six), never rounded to fewer than the line's own.
    const long double tolerance = std::fabs(value) * 1e-15L;
    while (shown < 6 && std::isfinite(value) && std::fabs(common::RoundAsShown(value, shown) - value) > tolerance)
        ++shown;
    return Format("%" + std::to_string(width) + "." + std::to_string(shown) + "f", {value});
}

std::string OverBlanks(std::string_view text, int width) {
    // The field starts as width blanks with the text written over it.
    std::string out(static_cast<std::size_t>(width), ' ');
    common::OverwriteText(text, out, 1);
    return out;
}

long double StoredAmount(double amount) {
    // A double kept in a record becomes a cent-rounded long double before any further arithmetic.
    return RoundCents(amount);
}

int TkvrPROJECT1::computedBuildingCount() const {
    // Buildings beyond the records held, or a negative BuildingCount, are never computed.
    return std::clamp(BuildingCount, 0, buildingRecordCount());
}

bool TkvrPROJECT1::checkComputable(common::MessageSink& sink) const {
    // Stops at the first problem with one message: τκ first, then per building its kind, stage,
    // each selected use's area and values, and the category of each selected study priced from the
    // κμ table.
    if (const std::string problem = TkProblem(Tk); !problem.empty()) {
        sink.error("Ο συντελεστής τκ=" + common::FormatFixed(Tk, 3) + " δεν γίνεται δεκτός: " + problem + ".");
        return false;
    }
    for (int b = 0; b < computedBuildingCount(); ++b) {
        const BuildingRecord& building = *Buildings[b];
        const std::string where = "Κτίριο " + std::to_string(b + 1) + ": ";
        if (building.KindIndex >= kKindCount) {
            sink.error(where + "άγνωστο είδος μελέτης (" + std::to_string(building.KindIndex) + ").");
            return false;
        }
        if (building.StageIndex >= kStageCount) {
            sink.error(where + "άγνωστο στάδιο μελέτης (" + std::to_string(building.StageIndex) + ").");
            return false;
        }
        for (int u = 0; u < kUseCount; ++u) {
            const UseEntry& use = building.Uses[u];
            if (!use.Selected) continue;
            const std::string name = where + common::Cp1253ToUtf8(use.Use.Name.text()) + ", ";
            if (const std::string problem = AreaProblem(use.Area); !problem.empty()) {
                // A non-finite area is not printed, only its problem.
                const std::string shown = std::isfinite(use.Area) ? " " + common::FormatFixed(use.Area, 3) : "";
                sink.error(name + "εμβαδόν" + shown + ": " + problem + ".");
                return false;
            }
            if (const std::string problem = UseValuesProblem(use.Use); !problem.empty()) {
                sink.error(name + problem + ".");
                return false;
            }
        }
        for (int s = 0; s < kStudyCount; ++s) {
            const StudyEntry& study = building.Studies[s];
            // A chosen study priced from the κμ table needs a category of the table.
            const bool needsCategory = KmGroupOfStudy(s) >= 0 && study.Selected;
            // Categories run from 1 to kCategoryCount; 0 counts as missing.
            if (needsCategory && (study.Category < 1 || study.Category > kCategoryCount)) {
                sink.error(where + common::Cp1253ToUtf8(StudyCatalogue()[s].Name.text()) + ", κατηγορία μελέτης " +
                           std::to_string(study.Category) + " που δεν υπάρχει (I έως V).");
                return false;
            }
        }
    }
    return true;
}

std::string TkvrPROJECT1::WithCurrency(std::string_view format) const {
    // Each '#' in the format becomes the currency text: "a # b #" gets the currency twice. The
    // reserve allows for three marks; more only reallocate.
    const std::string currency = CurrencyText(EuroIndex);
    std::string out;
    out.reserve(format.size() + 3 * currency.size());
    std::size_t from = 0;
    for (std::size_t mark; (mark = format.find('#', from)) != std::string_view::npos; from = mark + 1) {
        out.append(format, from, mark - from);
        out += currency;
    }
    out.append(format, from);
    return out;
}

long double TkvrPROJECT1::tk() const {
    // τκ goes through ShortestDecimal before arithmetic, as κ, μ, areas and shares do below.
    return ShortestDecimal(Tk);
}

long double TkvrPROJECT1::FeeFormula(long double a, long double k, float mu, float kappa) {
    const long double tau = tk();
    const long double m = ShortestDecimal(mu);
    const long double kap = ShortestDecimal(kappa);
    const FeeFormulaSteps steps = EvaluateFeeFormula(a, k, m, kap, tau);
    // When EvaluateFeeFormula reports no computed result, no line is added and the fee is 0.
    if (!steps.computed) return 0;
    static const std::string format = Cp("XΑμοιβή={%s+%s/@[%8.2fx100/(%5.1fx%s)]^0.33}x%5.2fx%10.2fx%s=%10.2n #");
    // One text serves both places τκ is printed, so the two always agree.
    const std::string tauText = Coefficient(tau, 5, 3);
    addLine(Format(WithCurrency(format),
                   {Coefficient(kap, 5, 2), Coefficient(m, 5, 2), k, 178.3L, tauText, 1.06L, a, tauText, steps.fee}));
    return steps.fee;
}

void TkvrPROJECT1::AddUseTerm(const UseEntry& use, long double tao, long double sbn, long double share,
                              std::string_view suffix) {
    // n counts terms, so that the summary lines appear only for two or more uses.
    ++m_sums.n;
    const long double e = ShortestDecimal(use.Area);
    // ku is E·ΤΑο·ΣΒν rounded to cents and au is ku times the share, rounded again: E 100, ΤΑο
    // 500, ΣΒν 1.2 and share 0.8 give ku 60000.00 and au 48000.00.
    const long double ku = RoundCents(tao * sbn * e);
    const long double au = RoundCents(ku * share);

    static const std::string useLine = Cp("_Χρήση: %s");
    static const std::string secondLine = Cp("_ %s");
    static const std::string termLine =
        Cp("*ΤΑο=%s#, ΣΒν=%s, Σ%s=%s, E=%sm², E·(ΤΑο)·ΣΒν=%10.2n#, E·(ΤΑο)·ΣΒν·Σ%s=%10.2n#");
    addLine(Format(useLine, {use.Use.LongName1.text()}));
    // The second name line appears only when the use has one.
    if (!use.Use.LongName2.empty()) addLine(Format(secondLine, {use.Use.LongName2.text()}));
    addLine(Format(WithCurrency(termLine), {Coefficient(tao, 6, 4), Coefficient(sbn, 4, 2), suffix,
                                            Coefficient(share, 5, 3), Coefficient(e, 8, 3), ku, suffix, au}));

    // Areas add up as they are; only the money sums are rounded again.
    m_sums.e += e;
    // Sums of cents stay exact cents.
    m_sums.k = RoundCents(m_sums.k + ku);
    m_sums.a = RoundCents(m_sums.a + au);
}

namespace {

const std::string& SeveralUsesLine() {
    // Shared by the summary of several uses and by the largest-ΣΒν lines.
    static const std::string line = Format(
        Cp("*Κτίριο με περισσότερες χρήσεις, σύμφωνα με τις Γενικές και Ειδικές Διατάξεις %s5.2"), {ArticleOik()});
    return line;
}

}  // namespace

void TkvrPROJECT1::AddUseSummary(std::string_view suffix) {
    static const std::string rule = "*" + std::string(31, ' ') + std::string(65, '-');
    static const std::string totals =
        Cp("*Σύνολα                            E=%8.3fm², E·(ΤΑο)·ΣΒν=%10.2n#, E·(ΤΑο)·ΣΒν·Σ%s=%10.2n#");
    static const std::string basis = Cp("*Η αμοιβή υπολογίζεται με E·(ΤΑο)·ΣΒν=%10.2n#, E·(ΤΑο)·ΣΒν·ΣΑ=%10.2n#");
    addLine(rule);
    // Shows the totals accumulated by AddUseTerm since the caller's reset of m_sums.
    addLine(Format(WithCurrency(totals), {m_sums.e, m_sums.k, suffix, m_sums.a}));
    addLine(" ");
    addLine(SeveralUsesLine());
    addLine(Format(WithCurrency(basis), {m_sums.k, m_sums.a}));
}

void TkvrPROJECT1::AddMaxSBnLines(float sbnMax, float regulationMax) {
    static const std::string maxLine = Cp("*Η αμοιβή υπολογίζεται με ΣΒν=%s το μέγιστο των χρήσεων");
    addLine(SeveralUsesLine());
    addLine(Format(maxLine, {Coefficient(ShortestDecimal(sbnMax), 0, 2)}));
    // Marks the number after "ΣΒν=" on the line just added when the largest ΣΒν differs from the
    // largest regulation value.
    if (sbnMax != regulationMax) MarkNumberAfter(ReportLines.back(), Cp("ΣΒν="));
    addLine(" ");
}

std::string TkvrPROJECT1::buildingPlace(int b) {
    // Buildings are shown from 1, so index 0 reads as building 1.
    return Format(Cp("Κτίριο %d"), {b + 1});
}

namespace {

// A table's text without the blanks that pad it.
std::string Trimmed(const std::string& text) {
    // Only trailing blanks are removed; an all-blank text gives an empty string.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string StudyName(int s) {
    return Trimmed(StudyCatalogue()[static_cast<std::size_t>(s)].Name.text());
}

}  // namespace

std::string TkvrPROJECT1::usePlace(int b, int u) const {
    return buildingPlace(b) + Cp(", χρήση ") + Trimmed(Buildings[b]->Uses[u].Use.LongName1.text());
}

void TkvrPROJECT1::markIfChanged(std::string_view label, std::string_view unit, std::string_view name,
                                 std::string where, float used, float regulation, long double scale) {
    // Equal floats add nothing. Otherwise the number after the label on the last report line is
    // marked, so this must run right after that line is added; both values are recorded times
    // scale, and ΣΗΜ passes 0.01, so 35 is recorded as 0.35.
    if (used == regulation) return;
    MarkNumberAfter(ReportLines.back(), label, unit);
    AddChangedCoefficient(ChangedCoefficients, {std::string(name), std::move(where), ShortestDecimal(used) * scale,
                                                ShortestDecimal(regulation) * scale});
}

void TkvrPROJECT1::markUseTerm(int b, int u, int s, float sbnShown, float sbnRegulation) {
    const UseRecord& use = Buildings[b]->Uses[u].Use;
    // The regulation's row for this use, compared with the building's copy field by field.
    const UseRecord& regulation = RegulationUse(use, u);
    const std::string where = usePlace(b, u);
    markIfChanged(Cp("ΤΑο="), CurrencyText(EuroIndex), Cp("ΤΑο"), where, use.TAo, regulation.TAo);
    // The ΣΒν a term shows may be the largest of the study's uses: marked when it
    // differs from the regulation's, noted for the use whose own value differs.
    if (sbnShown != sbnRegulation) MarkNumberAfter(ReportLines.back(), Cp("ΣΒν="));
    if (use.SBn != regulation.SBn)
        AddChangedCoefficient(ChangedCoefficients,
                              {Cp("ΣΒν"), where, ShortestDecimal(use.SBn), ShortestDecimal(regulation.SBn)});
    // Only the share the study uses is compared: ΣΑ, Σστ, or the ΣΗΜ of the study's installation
    // index.
    if (s == kArchitecturalStudy) {
        markIfChanged(Cp("ΣΑ="), {}, Cp("ΣΑ"), where, use.SA, regulation.SA);
    } else if (s == kStructuralStudy) {
        markIfChanged(Cp("Σστ="), {}, Cp("Σστ"), where, use.Sst, regulation.Sst);
    } else if (s >= kFirstInstallationStudy) {
        const int k = StudyCatalogue()[static_cast<std::size_t>(s)].InstallationIndex;
        markIfChanged(Cp("ΣΗΜ="), {}, Cp("ΣΗΜ"), where + ", " + StudyName(s), use.shm(k), regulation.shm(k), 0.01L);
    }
}

void TkvrPROJECT1::AddCategoryLine(int b, int s) {
    const StudyEntry& study = Buildings[b]->Studies[s];
    static const std::string line =
        Cp("*Κατηγορία μελέτης %s,  συντελεστές κ=%s, μ=%s, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=%s");
    addLine(Format(line, {CategoryNames()[study.Category].text(), Coefficient(ShortestDecimal(study.Kappa), 5, 2),
                          Coefficient(ShortestDecimal(study.Mu), 5, 2), Coefficient(tk(), 5, 3)}));
    // Every study gets the category line, but only studies with a κμ group compare κ and μ with
    // the regulation's.
    const int group = KmGroupOfStudy(s);
    if (group < 0) return;
    const KmPair& regulation = RegulationKm(group, study.Category);
    const std::string where =
        buildingPlace(b) + ", " + StudyName(s) + Cp(", κατηγορία ") + CategoryNames()[study.Category].text();
    markIfChanged(Cp("κ="), {}, Cp("κ"), where, study.Kappa, regulation.Kappa);
    markIfChanged(Cp("μ="), {}, Cp("μ"), where, study.Mu, regulation.Mu);
}

// Over the uses the study covers, sbnMax is the largest ΣΒν and regulationSbnMax the largest
// regulation ΣΒν, each found on its own: ΣΒν 1.0 and 1.3 give 1.3.
TkvrPROJECT1::UseScan TkvrPROJECT1::scanUses(int b, int s) const {
    UseScan scan;
    const BuildingRecord& building = *Buildings[b];
    for (int u = 0; u < kUseCount; ++u) {
        if (!UseHasStudy(b, u, s)) continue;
        const float sbn = building.Uses[u].Use.SBn;
        const float regulation = RegulationUse(building.Uses[u].Use, u).SBn;
        // The first covered use sets the maximum rather than comparing it with the default.
        scan.sbnMax = scan.count == 0 ? sbn : std::max(scan.sbnMax, sbn);
        scan.regulationSbnMax = scan.count == 0 ? regulation : std::max(scan.regulationSbnMax, regulation);
        ++scan.count;
    }
    // With no covered use both maxima are 0.
    if (scan.count == 0) scan.sbnMax = scan.regulationSbnMax = 0;
    return scan;
}

template <typename ShareOf>
void TkvrPROJECT1::addWeightedTerms(int b, int s, const UseScan& scan, std::string_view suffix, ShareOf shareOf) {
    const BuildingRecord& building = *Buildings[b];
    for (int u = 0; u < kUseCount; ++u) {
        if (!UseHasStudy(b, u, s)) continue;
        const UseEntry& use = building.Uses[u];
        // Every covered use is weighted by the scan's largest ΣΒν, not its own, and by the share
        // the caller extracts.
        AddUseTerm(use, ShortestDecimal(use.Use.TAo), ShortestDecimal(scan.sbnMax), shareOf(use), suffix);
        markUseTerm(b, u, s, scan.sbnMax, scan.regulationSbnMax);
    }
}

void TkvrPROJECT1::addSurcharge(StudyEntry& study, std::string_view format, std::string_view percentText,
                                long double factor) {
    // Starts from the cent-rounded base fee and stores the rounded product back as the base fee,
    // so two surcharges compound: 1000.00 raised by 1.2 twice gives 1200.00, then 1440.00.
    const long double old = StoredAmount(study.BaseFee);
    const long double fee = RoundCents(factor * old);
    study.BaseFee = static_cast<double>(fee);
    addLine(Format(WithCurrency(format), {percentText, ArticleOik(), factor, old, fee}));
}

void TkvrPROJECT1::ComputeArchitectural(int b) {
    BuildingRecord& building = *Buildings[b];
    StudyEntry& study = building.Studies[kArchitecturalStudy];
    m_sums = {};
    static const std::string suffix = Cp("Α");
    for (int u = 0; u < kUseCount; ++u) {
        if (!UseHasStudy(b, u, kArchitecturalStudy)) continue;
        const UseEntry& use = building.Uses[u];
        // The architectural terms weight each use by its own ΣΒν and ΣΑ, without the largest-ΣΒν
        // scan.
        AddUseTerm(use, ShortestDecimal(use.Use.TAo), ShortestDecimal(use.Use.SBn), ShortestDecimal(use.Use.SA),
                   suffix);
        markUseTerm(b, u, kArchitecturalStudy, use.Use.SBn, RegulationUse(use.Use, u).SBn);
    }
    if (m_sums.n > 1) AddUseSummary(suffix);
    addLine(" ");
    // κ and μ are reloaded from the κμ table for the current category each time, before
    // AddCategoryLine compares them with the regulation's.
    const KmPair& km = tables().km(0, study.Category);
    study.Kappa = km.Kappa;
    study.Mu = km.Mu;
    AddCategoryLine(b, kArchitecturalStudy);
    // The architectural fee takes the ΣΑ-weighted sum and the unweighted one; the structural and
    // installation studies pass the weighted sum twice.
    study.BaseFee = static_cast<double>(FeeFormula(m_sums.a, m_sums.k, study.Mu, study.Kappa));
    addLine(" ");
}

void TkvrPROJECT1::ComputeStructural(int b) {
    BuildingRecord& building = *Buildings[b];
    StudyEntry& study = building.Studies[kStructuralStudy];
    m_sums = {};
    static const std::string suffix = Cp("στ");
    const UseScan scan = scanUses(b, kStructuralStudy);
    if (scan.count > 1) AddMaxSBnLines(scan.sbnMax, scan.regulationSbnMax);
    addWeightedTerms(b, kStructuralStudy, scan, suffix,
                     [](const UseEntry& use) { return ShortestDecimal(use.Use.Sst); });
    if (m_sums.n > 1) AddUseSummary(suffix);
    addLine(" ");

    bool raised = false;
    if (building.Antiseismic && (study.Category == 1 || study.Category == 2)) {
        study.Category = 3;
        raised = true;
        static const std::string line =
            Format(Cp("*Λόγω αντισεισμικού υπολογισμού κατηγορία μελέτης = ΙΙΙ  %s2.2(2)"), {ArticleOik()});
        addLine(line);
    }
    const KmPair& km = tables().km(1, study.Category);
    study.Kappa = km.Kappa;
    study.Mu = km.Mu;
    AddCategoryLine(b, kStructuralStudy);
    study.BaseFee = static_cast<double>(FeeFormula(m_sums.a, m_sums.a, study.Mu, study.Kappa));
    // The 80% surcharge applies only when no raise happened: category II takes III's κ and μ
    // without it, category IV keeps IV and is multiplied by 1.8.
    if (building.Antiseismic && !raised) {
        static const std::string format =
            Cp("*Προσαύξηση %s λόγω αντισεισμικού %s2.2.1, Αμοιβή μελέτης =%5.2fx%10.2f=%10.2n#");
        addSurcharge(study, format, "80%", 1.8L);
    }
    addLine(" ");
}

void TkvrPROJECT1::ComputeInstallation(int b, int s) {
    BuildingRecord& building = *Buildings[b];
    StudyEntry& study = building.Studies[s];
    // The catalogue's own record: the copy in a file might hold any index.
    const StudyRecord& record = StudyCatalogue()[s];
    const int k = record.InstallationIndex;
    m_sums = {};
    static const std::string suffix = Cp("ΗΜ");
    const UseScan scan = scanUses(b, s);
    if (scan.count > 1) AddMaxSBnLines(scan.sbnMax, scan.regulationSbnMax);
    // ΣΗΜ is kept as a percentage, so the share is it divided by 100.
    addWeightedTerms(b, s, scan, suffix, [k](const UseEntry& use) { return ShortestDecimal(use.Use.shm(k)) / 100.0L; });
    if (m_sums.n > 1) AddUseSummary(suffix);
    addLine(" ");

    const KmPair& km = tables().km(2, study.Category);
    study.Kappa = km.Kappa;
    study.Mu = km.Mu;
    AddCategoryLine(b, s);
    study.BaseFee = static_cast<double>(FeeFormula(m_sums.a, m_sums.a, study.Mu, study.Kappa));
    // The surcharge depends on the building's architectural category, not on this study's.
    if (building.Studies[kArchitecturalStudy].Category > 3) {
        static const std::string format =
            Cp("*Κατηγορία αρχιτεκτονικών >ΙΙΙ προσαύξηση %s %s3.1.5, Αμοιβή =%5.2fx%10.2f=%10.2n#");
        addSurcharge(study, format, "20%", 1.2L);
    }
    // Only a record whose HeightSurcharge is exactly 1 takes the height surcharge.
    if (building.TallStoreys && record.HeightSurcharge == 1) {
        static const std::string format =
            Cp("*Υψος ορόφων >4.50μ            προσαύξηση %s %s3.1.6, Αμοιβή =%5.2fx%10.2f=%10.2n#");
        addSurcharge(study, format, "20%", 1.2L);
    }
    addLine(" ");
}

void TkvrPROJECT1::ComputeSpecial(int b, int s) {
    const SpecialStudy* row = FindSpecialStudy(s);
    // An unknown study adds no line and leaves its base fee as it was.
    if (!row) return;
    BuildingRecord& building = *Buildings[b];
    StudyEntry& study = building.Studies[s];
    m_sums = {};
    const std::string suffix = Cp(row->suffix);
    const UseScan scan = scanUses(b, s);
    if (scan.count > 1) AddMaxSBnLines(scan.sbnMax, scan.regulationSbnMax);
    // κ and μ come from the special-study row, never from the κμ table.
    study.Kappa = row->kappa;
    study.Mu = row->mu;

    static const std::string header =
        Cp("*Σύμφωνα με %s η αμοιβή υπολογίζεται με %sΤΑο=%.2fx%s=%s# και κ=%5.2f, μ=%5.2f");
    // The header shows the first use's ΤΑο whether or not the study covers that use.
    const long double firstTao = ShortestDecimal(building.Uses[0].Use.TAo);
    addLine(Format(WithCurrency(header), {ArticleOik() + StudyCatalogue()[s].Article.text(), row->percentText, row->p,
                                          Coefficient(firstTao, 0, 2), Coefficient(row->p * firstTao, 0, 4),
                                          ShortestDecimal(study.Kappa), ShortestDecimal(study.Mu)}));
    // The ΤΑο of the table's first use, after the percentage.
    const float regulationTao = RegulationUse(building.Uses[0].Use, 0).TAo;
    if (building.Uses[0].Use.TAo != regulationTao) {
        // The search for "x" starts at "ΤΑο=", skipping the "x" in the percentage text printed
        // before it.
        MarkNumberAfter(ReportLines.back(), "x", {}, ReportLines.back().find(Cp("ΤΑο=")));
        AddChangedCoefficient(ChangedCoefficients,
                              {Cp("ΤΑο"), usePlace(b, 0), firstTao, ShortestDecimal(regulationTao)});
    }
    addLine(" ");

    for (int u = 0; u < kUseCount; ++u) {
        if (!UseHasStudy(b, u, s)) continue;
        const UseEntry& use = building.Uses[u];
        // Each term is the use's ΤΑο times p with a share of 1, so the weighted and unweighted
        // sums come out equal.
        AddUseTerm(use, row->p * ShortestDecimal(use.Use.TAo), ShortestDecimal(scan.sbnMax), 1.0L, suffix);
        markUseTerm(b, u, s, scan.sbnMax, scan.regulationSbnMax);
    }
    if (m_sums.n > 1) AddUseSummary(suffix);
    addLine(" ");
    study.BaseFee = static_cast<double>(FeeFormula(m_sums.a, m_sums.k, study.Mu, study.Kappa));
    addLine(" ");
}

void TkvrPROJECT1::ComputeFactors(int b) {
    BuildingRecord& building = *Buildings[b];
    // All three factors and texts return to their defaults first, so only options set now take
    // effect.
    building.KindFactor = 1.0f;
    building.StageFactor = 1.0f;
    building.ApplicationsFactor = 1.0f;
    const auto padded = [](const std::string& text) { return OverBlanks(text, 20); };
    building.KindText.set(padded(KindTable()[building.KindIndex].Name.text()));
    building.StageText.set(padded(StageTable()[building.StageIndex].Name.text()));
    static const std::string once = Cp("Εφαρμογή μελέτης (1) φορά");
    building.ApplicationsText.set(padded(once));

    constexpr int kSurveyKind = 3;
    constexpr int kPreliminaryStage = 1;
    // Kind 0, stage 0 and a single application keep factor 1. The survey kind takes
    // SurveyKindFactor of the preliminary stage's factor, not the kind table's.
    if (building.KindIndex != 0) {
        building.KindFactor = building.KindIndex == kSurveyKind
                                  ? SurveyKindFactor(StageTable()[kPreliminaryStage].Factor)
                                  : KindTable()[building.KindIndex].Factor;
    }
    if (building.StageIndex != 0) building.StageFactor = StageTable()[building.StageIndex].Factor;
    if (building.Applications > 1) {
        static const std::string times = Cp("Εφαρμογή μελέτης (%d) φορές");
        building.ApplicationsText.set(padded(Format(times, {building.Applications})));
        building.ApplicationsFactor = ApplicationsFactorFor(building.Applications);
    }
}

void TkvrPROJECT1::ApplyFactors(int b, int s) {
    BuildingRecord& building = *Buildings[b];
    StudyEntry& study = building.Studies[s];
    long double fee = StoredAmount(study.BaseFee);
    // Fee starts as the base fee, so a study with no factor keeps it unchanged.
    study.Fee = study.BaseFee;
    // Each factor's product is printed, so the next factor takes the printed amount.
    const auto apply = [&](const std::string& format, const ShortText<32>& text, float factor) {
        const long double f = ShortestDecimal(factor);
        const long double old = fee;
        fee = RoundCents(f * old);
        study.Fee = static_cast<double>(fee);
        addLine(Format(WithCurrency(format), {text.text(), f, old, fee}));
    };
    // Base 1000.00 with kind factor 0.5 and stage factor 0.4 prints 500.00, then 200.00.
    if (building.KindIndex != 0) {
        static const std::string format = Cp("*Είδος μελέτης     :%32s Αμοιβή=%6.4fx%10.2n =&%10.2n #");
        apply(format, building.KindText, building.KindFactor);
    }
    if (building.StageIndex != 0) {
        static const std::string format = Cp("*Στάδιο μελέτης    :%32s Αμοιβή=%6.4fx%10.2n =&%10.2n #");
        apply(format, building.StageText, building.StageFactor);
    }
    if (building.Applications > 1) {
        static const std::string format = Cp("*Πολλαπλή εφαρμογή :%32s Αμοιβή=%6.4fx%10.2n =&%10.2n #");
        apply(format, building.ApplicationsText, building.ApplicationsFactor);
    }
    // The running total is not needed here, so a throwaway value receives it.
    double scratch = 0;
    AddStudyFeeLine(b, s, true, scratch);
}

void TkvrPROJECT1::AddStudyFeeLine(int b, int s, bool labelled, double& total) {
    const StudyEntry& study = Buildings[b]->Studies[s];
    static const std::string label = Cp("Αμοιβή μελέτης");
    // The format has only ASCII, so it needs no cp1253 conversion.
    static const std::string format = "+%s %40s   %10.2n #";
    addLine(" ");
    addLine(Format(WithCurrency(format),
                   {labelled ? label : std::string(), OverBlanks(StudyCatalogue()[s].Name.text(), 40), study.Fee}));
    if (labelled) addLine(" ");
    // total becomes the cent-rounded sum of its previous value and the fee; a caller summing a
    // building passes the same variable to every call.
    total = static_cast<double>(RoundCents(StoredAmount(total) + StoredAmount(study.Fee)));
}

void TkvrPROJECT1::AddBuildingOptionLines(int b) {
    const BuildingRecord& building = *Buildings[b];
    static const std::string kind = Cp("+Είδος μελέτης     : %s ");
    static const std::string stage = Cp("+Στάδιο μελέτης    : %s ");
    static const std::string applications = Cp("+Πολλαπλή εφαρμογή : %s ");
    // Kind and stage index the tables directly; checkComputable has refused any index out of
    // range.
    addLine(Format(kind, {KindTable()[building.KindIndex].Name.text()}));
    addLine(Format(stage, {StageTable()[building.StageIndex].Name.text()}));
    addLine(Format(applications, {Format(" %d", {building.Applications})}));
}

}  // namespace fees
