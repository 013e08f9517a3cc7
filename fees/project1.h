#pragma once
// The fee computation of a project: each study's fee from the regulation's formula
// and tables, the kind, stage and application factors, and the fees derived from
// other fees (energy study, ΣΑΥ-ΦΑΥ, tender documents). Every operation appends
// the report lines that show its steps to ReportLines; the composition of the
// report (TkvrPROJECT) decides the order and the headings.
//
// The operations take building and study indices that the composition has checked
// (checkComputable): they index the tables without further checks.
#include <string>
#include <string_view>
#include <vector>

#include "fees/changed_coefficients.h"
#include "fees/project0.h"

namespace common {
class MessageSink;
}

namespace fees {

// Studies priced as a percentage of ΤΑο.
inline constexpr int kPassiveFireStudy = 2;
inline constexpr int kActiveFireStudy = 3;
inline constexpr int kEnergyStudy = 4;
inline constexpr int kSchedulingStudy = 5;
inline constexpr int kManagementStudy = 6;
// The last installation study that enters the energy study's base.
inline constexpr int kLastEnergyBaseStudy = 25;

// The text written over the start of `width` blanks: padded to width, never cut.
std::string OverBlanks(std::string_view text, int width);

// An amount the building record keeps (a double, as its file holds it) as the
// cents it stands for: the double nearest to 511.88 is a hair below it, and a
// product or sum of it must not inherit that hair.
long double StoredAmount(double amount);
// A coefficient of a printed product as printed: "%width.decimalsf", with more
// decimals (up to six) when the value has them, so that the product can be
// checked from it ("ΣΗΜ=0.1275", not "0.128").
std::string Coefficient(long double value, int width, int decimals);

class TkvrPROJECT1 : public TkvrPROJECT0 {
public:
    using TkvrPROJECT0::TkvrPROJECT0;

    // False, with a Greek message, when the project holds values no fee can be
    // computed from: τκ not positive (the formula divides by it), or a kind, stage
    // or category of a building in use that the tables do not have.
    bool checkComputable(common::MessageSink& sink) const;

    // The format with every "#" replaced by the project's currency text.
    std::string WithCurrency(std::string_view format) const;

    // The general fee formula with the project's τκ; appends the formula line when
    // there is a fee (K above 0.1). The fee is rounded to cents.
    long double FeeFormula(long double a, long double k, float mu, float kappa);
    // One contributing use's term: its lines and the study's running sums. The
    // factors are decimals (ΤΑο' of a special study is p × ΤΑο, Σ of an
    // installation study ΣΗΜ / 100); the use's area enters as its decimal.
    void AddUseTerm(const UseEntry& use, long double tao, long double sbn, long double share, std::string_view suffix);
    void AddUseSummary(std::string_view suffix);
    // regulationMax: the largest ΣΒν of the same uses in the built-in table.
    void AddMaxSBnLines(float sbnMax, float regulationMax);
    void AddCategoryLine(int b, int s);

    void ComputeArchitectural(int b);
    void ComputeStructural(int b);
    void ComputeInstallation(int b, int s);
    void ComputeSpecial(int b, int s);

    void ComputeFactors(int b);
    void ApplyFactors(int b, int s);
    // The fee line of a study; adds its Fee to total.
    void AddStudyFeeLine(int b, int s, bool labelled, double& total);
    void AddBuildingOptionLines(int b);

    void ComputeEnergy(int b);
    void ComputeSafetyPlan(int b);
    void ComputeTenderDocs(int b);

    // The building's floor area (m²) as the energy study takes it: the decimals of
    // all 51 entries' areas, summed.
    long double floorArea(int b) const;
    // τκ as the decimal the report prints.
    long double tk() const;

    // The coefficients of the last composed report that differ from the built-in
    // regulation values, in the order the report first prints them.
    std::vector<ChangedCoefficient> ChangedCoefficients;

protected:
    void addLine(std::string line) { ReportLines.push_back(std::move(line)); }
    // "Κτίριο 2" (cp1253).
    static std::string buildingPlace(int b);
    // The buildings that are computed: the first BuildingCount records.
    int computedBuildingCount() const;

private:
    // The running sums of one study.
    struct StudySums {
        long double e = 0;  // ΣE, floor areas
        long double k = 0;  // ΣK, the rounded terms E·ΤΑο·ΣΒν
        long double a = 0;  // ΣA, the rounded terms E·ΤΑο·ΣΒν·Σ
        int n = 0;          // contributing uses
    };

    // The contributing uses of a study and the largest ΣΒν among them.
    struct UseScan {
        int count = 0;
        float sbnMax = 0;
        float regulationSbnMax = 0;  // of the same uses in the built-in table
    };
    UseScan scanUses(int b, int s) const;
    // The per-use terms of a study weighted by ΣΒνmax, with the decimal Σ from shareOf(use).
    template <typename ShareOf>
    void addWeightedTerms(int b, int s, const UseScan& scan, std::string_view suffix, ShareOf shareOf);
    // Multiplies the study's BaseFee by a surcharge and shows it, rounded to cents.
    void addSurcharge(StudyEntry& study, std::string_view format, std::string_view percentText, long double factor);

    // The mark after the number that follows label in the last line, and the note
    // of the coefficient, when used differs from the regulation's value; scale turns
    // both into the decimals the report shows (ΣΗΜ in % becomes a share).
    void markIfChanged(std::string_view label, std::string_view unit, std::string_view name, std::string where,
                       float used, float regulation, long double scale = 1);
    // "Κτίριο 2, χρήση ΓΡΑΦΕΙΑ" (cp1253).
    std::string usePlace(int b, int u) const;
    // The changed coefficients of the use term of use u in study s just added.
    void markUseTerm(int b, int u, int s, float sbnShown, float sbnRegulation);

    StudySums m_sums;
};

}  // namespace fees
