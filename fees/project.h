#pragma once
// The fee project as the program holds it: the composition of the fee report, an
// ordered list of marked-up report lines left in ReportLines.
#include <string>

#include "fees/project1.h"

namespace common {
class MessageSink;
}

namespace fees {

class TkvrPROJECT : public TkvrPROJECT1 {
public:
    using TkvrPROJECT1::TkvrPROJECT1;

    // Rebuilds ReportLines and the fees and totals of the buildings in use. A project
    // no fee can be computed from (checkComputable), or one whose amounts come out as
    // no number at all, is refused with a message, and the previous report stays as
    // it was.
    bool ComposeReport(common::MessageSink& sink);
    // The sections and totals of one building; prefix is its number text ("2." in a
    // project of several buildings, empty otherwise).
    void ComposeBuilding(int b, const std::string& prefix, bool complex);

private:
    // The closing summary: one row per building (studies, ΣΑΥ-ΦΑΥ, tender documents,
    // the building's total), the project's total and that total in words. Every
    // amount is the sum of the printed amounts it adds.
    void composeSummary(int count);
    // Whether every amount the report shows for the building is a finite number.
    bool amountsAreFinite(int b) const;
};

}  // namespace fees
