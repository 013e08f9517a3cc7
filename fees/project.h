#pragma once
// The fee project as the program holds it: the composition of the fee report, an
// ordered list of marked-up report lines left in ReportLines.
#include <string>
#include <vector>

#include "fees/project1.h"

namespace common {
class MessageSink;
}

namespace fees {

// The amounts of a building's (or the project's) summary row as the report prints
// them: sums of printed cent amounts.
struct FeeTotals {
    long double studies = 0;
    long double safetyPlan = 0;  // 0 without ΣΑΥ-ΦΑΥ
    long double tender = 0;      // 0 without tender documents
    long double total = 0;
    void add(const FeeTotals& other);
};

// An amount in Greek words (UTF-8); empty beyond 999 999 999.99 or below 0.
std::string AmountInWords(long double amount);

class TkvrPROJECT : public TkvrPROJECT1 {
public:
    using TkvrPROJECT1::TkvrPROJECT1;

    // The summary row of a composed building.
    FeeTotals buildingTotals(int b) const;

    // Rebuilds ReportLines and the fees and totals of the buildings in use. A project
    // no fee can be computed from (checkComputable), or one whose amounts come out as
    // no number at all, is refused with a message, and the previous report stays as
    // it was.
    bool ComposeReport(common::MessageSink& sink);
    // The sections and totals of one building; prefix is its number text ("2." in a
    // project of several buildings, empty otherwise).
    void ComposeBuilding(int b, const std::string& prefix, bool complex);
    // After ComposeReport: a line (Greek, UTF-8) for each chosen study whose fee came
    // out 0.00, naming its building and why (no use takes part in it, only uses the
    // regulation gives no fee for, or areas of 0), and for each building without a
    // chosen study, so that no such fee goes unexplained.
    std::vector<std::string> ZeroFeeNotes() const;

private:
    // The closing summary: one row per building (studies, ΣΑΥ-ΦΑΥ, tender documents,
    // the building's total), the project's total and that total in words. Every
    // amount is the sum of the printed amounts it adds.
    void composeSummary(int count);
    // The list of the coefficients marked as changed, when there are any.
    void composeChangedCoefficients();
    // Whether every amount the report shows for the building is a finite number.
    bool amountsAreFinite(int b) const;
};

}  // namespace fees
