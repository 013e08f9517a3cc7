// Coefficients changed in the parameter tables: marked where the report prints
// them, and listed at its end with the regulation's values.
#include "common/exact_decimal.h"
#include "common/report_format.h"
#include "fees/changed_coefficients.h"
#include "report_fixture.h"

using namespace fees_test;

namespace {

using ChangedCoefficients = ReportFixture;

// Returns every line that contains the part anywhere, in report order; the tests count how many
// lines there are.
std::vector<std::string> LinesContaining(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

// MarkNumberAfter writes a '*' after the number that follows the label, or after its unit when one
// is given; a missing label leaves the line unchanged.
TEST(MarkNumberAfter, TheMarkFollowsTheNumberOrItsUnit) {
    struct Case {
        std::string line, label, unit;
        std::size_t from;
        std::string marked;
    };
    for (const Case& c : {
             // In the case with a nonzero start, the search begins past the first "x", so the mark
             // follows 9.75 after the second one.
             Case{"*κ= 2.20, μ=50.00", "κ=", "", 0, "*κ= 2.20*, μ=50.00"},
             {"*κ= 2.20, μ=50.00", "μ=", "", 0, "*κ= 2.20, μ=50.00*"},
             {"*ΤΑο=9.7500€, ΣΒν=1.00", "ΤΑο=", "€", 0, "*ΤΑο=9.7500€*, ΣΒν=1.00"},
             {"*ΤΑο=9.7500Euro, ΣΒν", "ΤΑο=", "Euro", 0, "*ΤΑο=9.7500Euro*, ΣΒν"},
             {"*(2%)xΤΑο=0.02x9.75=0.1950€", "x", "", 9, "*(2%)xΤΑο=0.02x9.75*=0.1950€"},
             {"*no such label", "κ=", "", 0, "*no such label"},
         }) {
        SCOPED_TRACE(c.line + " " + c.label);
        std::string line = common::Cp(c.line);
        fees::MarkNumberAfter(line, common::Cp(c.label), common::Cp(c.unit),
                              c.from ? common::Cp(c.line.substr(0, c.from)).size() : 0);
        EXPECT_EQ(common::Cp1253ToUtf8(line), c.marked);
    }
}

// With the regulation's values, nothing is recorded, no section lists changes, and no figure
// carries a mark.
TEST_F(ChangedCoefficients, BuiltInValuesAreNeverMarked) {
    AddBuilding({{kHouse, "100"}, {kOffice, "40"}},
                {kArchitectural, kStructural, kPassiveFire, kEnergy, kWaterSupply, kHeating});
    const std::vector<std::string> lines = Compose();
    EXPECT_TRUE(project.ChangedCoefficients.empty());
    EXPECT_TRUE(LinesContaining(lines, "ΣΥΝΤΕΛΕΣΤΕΣ ΔΙΑΦΟΡΕΤΙΚΟΙ").empty());
    // "0*" would match a mark after a figure ending in zero, such as 2.20* or 1.50*.
    for (const std::string& line : lines) EXPECT_EQ(line.find("0*"), std::string::npos) << line;
}

TEST_F(ChangedCoefficients, MarkedWherePrintedAndListedOnce) {
    // κ of architectural category III: 2.10 in the regulation.
    tables.KmTable()[fees::KmPairIndex(0, 3)].Kappa = 2.2f;
    // The κ change is made in the tables before the building is added and the report composed, so
    // the report reads the changed value.
    const int b = AddBuilding({{kHouse, "100"}, {kOffice, "40"}}, {kArchitectural, kStructural, kHeating});
    fees::UseRecord& house = Building(b).Uses[kHouse].Use;
    fees::UseRecord& office = Building(b).Uses[kOffice].Use;
    house.TAo = 10.0f;   // 9.75
    office.SBn = 1.5f;   // 1.4, the largest ΣΒν of the two uses
    office.Sst = 0.25f;  // 0.3
    // SHM is indexed by the study's installation number minus one.
    const int heating = fees::StudyCatalogue()[kHeating].InstallationIndex;
    const float heatingShare = house.shm(heating);
    // The house's heating share is raised by one percentage point above the regulation's value.
    house.SHM[static_cast<std::size_t>(heating - 1)] = heatingShare + 1.0f;
    const std::vector<std::string> lines = Compose();

    EXPECT_EQ(LinesContaining(lines, "συντελεστές κ= 2.20*, μ=50.00, ").size(), 1u);
    // ΤΑο of the house in each of its three terms; ΣΒν of the office in the
    // architectural term, and as the largest ΣΒν in the structural and heating studies.
    EXPECT_EQ(LinesContaining(lines, "*ΤΑο=10.0000€*, ΣΒν=").size(), 3u);
    // This count covers the architectural term plus the lines of the structural and heating
    // studies that print the largest ΣΒν.
    EXPECT_EQ(LinesContaining(lines, "ΣΒν=1.50*").size(), 1u + 2u * 3u);
    EXPECT_EQ(LinesContaining(lines, "ΣΒν=1.50* το μέγιστο των χρήσεων").size(), 2u);
    EXPECT_EQ(LinesContaining(lines, "Σστ=0.250*").size(), 1u);
    // The house's unchanged Σστ is printed once, without a mark.
    EXPECT_EQ(LinesContaining(lines, "Σστ=0.350,").size(), 1u);
    // ShortestDecimal gives the float's shortest decimal form, and dividing by 100 turns the
    // percentage into the share that the report prints.
    const long double usedShare = common::ShortestDecimal(heatingShare + 1.0f) / 100;
    EXPECT_EQ(LinesContaining(lines, "ΣΗΜ=").size(), 3u);  // two terms and their sums
    // The changed share appears in the heating term, printed with three decimals and marked.
    EXPECT_EQ(LinesContaining(lines, common::Cp1253ToUtf8(common::Format("=%5.3f*, E=", {usedShare}))).size(), 1u);

    // The list at the end writes both values in CoefficientText form, so the expected texts are
    // built the same way.
    const std::string regulationShm = fees::CoefficientText(common::ShortestDecimal(heatingShare) / 100);
    const std::string usedShm = fees::CoefficientText(usedShare);
    const std::string heatingName = "ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ";  // as the catalogue writes it
    // Fourteen lines: the heading, a blank line, the explanation, five two-line entries (ΤΑο, ΣΒν,
    // κ, Σστ, ΣΗΜ) and the closing "|".
    ExpectLines(Slice(lines, "2ΣΥΝΤΕΛΕΣΤΕΣ", 14),
                {
                    "2ΣΥΝΤΕΛΕΣΤΕΣ ΔΙΑΦΟΡΕΤΙΚΟΙ ΑΠΟ ΤΟΝ ΚΑΝΟΝΙΣΜΟ",
                    " ",
                    "*Οι συντελεστές που σημειώνονται με * έχουν τιμές άλλες από του κανονισμού:",
                    "*ΤΑο : Κτίριο 1, χρήση ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)",
                    "*      τιμή τεύχους 10, τιμή κανονισμού 9.75",
                    "*ΣΒν : Κτίριο 1, χρήση ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ",
                    "*      τιμή τεύχους 1.5, τιμή κανονισμού 1.4",
                    "*κ   : Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ, κατηγορία III",
                    "*      τιμή τεύχους 2.2, τιμή κανονισμού 2.1",
                    "*Σστ : Κτίριο 1, χρήση ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ",
                    "*      τιμή τεύχους 0.25, τιμή κανονισμού 0.3",
                    "*ΣΗΜ : Κτίριο 1, χρήση ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ), " + heatingName,
                    "*      τιμή τεύχους " + usedShm + ", τιμή κανονισμού " + regulationShm,
                    "|",
                });
    // There are five changed coefficients, each recorded once even though ΤΑο and ΣΒν are marked
    // on several lines.
    EXPECT_EQ(project.ChangedCoefficients.size(), 5u);
}
