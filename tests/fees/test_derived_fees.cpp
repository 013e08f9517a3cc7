// The energy study, ΣΑΥ-ΦΑΥ and the tender documents, priced from the other fees.
#include <cstdio>

#include "report_fixture.h"

using namespace fees_test;

namespace {

using DerivedFees = ReportFixture;

// Formats a fee with two decimals and no digit grouping, as the plain fee lists in the report
// print it, so expected lines can be built from stored fees; 13342.64 stays 13342.64 where the
// totals column shows 13 342.64.
std::string Fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Slice anchors: the energy section's fixed intro line, and the mechanical total label that stands
// alone once the installation fees move to lines of their own.
const std::string kEnergyIntro = "*Η αμοιβή υπολογίζεται σύμφωνα με ΦΕΚ 407/Β/9-4-2010, ";
const std::string kMechanical = "*Σύνολο Μηχανολογικά :";

}  // namespace

// With only the architectural study, the mechanical total is zero and the base is 13 342.64. At
// A=100.00 ≤ 5000 the rate is 20%, so 13342.64 × 0.20 = 2668.528, printed as 2 668.53.
TEST_F(DerivedFees, EnergyStudyOfTheHouse) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural, kEnergy});
    ExpectLines(Slice(Compose(), "22. ", 15),
                {
                    "22. ΜΕΛΕΤΗ ΕΝΕΡΓΕΙΑΚΗΣ ΑΠΟΔΟΣΗΣ ΚΕΝΑΚ ΦΕΚ 407/Β/9-4-2010",
                    " ",
                    kEnergyIntro,
                    "*ως 20% των αμοιβών Αρχιτεκτονικών, Παθ. Πυροπροστασίας και Μηχανολογικών",
                    "*Επιφάνεια δαπέδου κτιρίου A=100.00 τ.μ. <= 5000",
                    "*Αρχιτεκτονικά+Παθητική Πυροπροστασία : 13342.64= 13 342.64€",
                    "*Σύνολο Μηχανολογικά : =      0.00€",
                    "*Σύνολο Μελετών Αρχιτεκτονικά, Πυροπροστασία, Μηχανολογικά = 13 342.64€",
                    " ",
                    "*Αμοιβή μελέτης  =  13 342.64x20%=  2 668.53 €",
                    " ",
                    " ",
                    "+Αμοιβή μελέτης " + Over("ΜΕΛΕΤΗ ΕΝΕΡΓΕΙΑΚΗΣ ΑΠΟΔΟΣΗΣ ΚΕΝΑΚ", 40) + "     2 668.53 €",
                    " ",
                    "|",
                });
    // Exact equality holds because the stored fee is the rounded 2668.53, not 2668.528.
    EXPECT_EQ(Building(b).Studies[kEnergy].BaseFee, 2668.53);
}

TEST_F(DerivedFees, EnergyPercentageByFloorArea) {
    // The floor area is the sum over the uses.
    struct Case {
        std::vector<UseArea> uses;
        const char* percentLine;
        const char* areaLine;
    };
    // 5000 itself keeps 20% and anything above it gets 18%. The third case adds 2500 and 2500,5,
    // so the comma is read as a decimal point and A = 5000.50 crosses the bound.
    const Case cases[] = {
        {{{kHouse, "5000"}}, "*ως 20% των αμοιβών", "*Επιφάνεια δαπέδου κτιρίου A=5000.00 τ.μ. <= 5000"},
        {{{kHouse, "5000.01"}}, "*ως 18% των αμοιβών", "*Επιφάνεια δαπέδου κτιρίου A=5000.01 τ.μ. > 5000"},
        {{{kHouse, "2500"}, {kOffice, "2500,5"}},
         "*ως 18% των αμοιβών",
         "*Επιφάνεια δαπέδου κτιρίου A=5000.50 τ.μ. > 5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaLine);
        project.Clear();
        const int b = AddBuilding({}, {kEnergy});
        for (const UseArea& u : c.uses) project.SetUse(b, u.use, true, u.area);
        const std::vector<std::string> section = Slice(Compose(), kEnergyIntro, 3);
        ASSERT_EQ(section.size(), 3u);
        // rfind from position 0 can only match at the start, so this checks that the line begins
        // with the percentage text, whatever follows.
        EXPECT_EQ(section[1].rfind(c.percentLine, 0), 0u) << section[1];
        EXPECT_EQ(section[2], c.areaLine);
    }
}

TEST_F(DerivedFees, EnergyBaseListsOfFees) {
    // Nine or fewer installation fees in a short list stay on one line; a long list
    // or a tenth fee moves them to lines of their own.
    struct Case {
        const char* what;
        const char* area;
        std::vector<int> studies;
        std::size_t firstLine;  // installation studies listed on the "*  " line (0: one line only)
    };
    // The nine long fees use area 10000, so each amount has more digits and nine of them no longer
    // fit one line; the ten fees at area 100 split by count alone.
    const Case cases[] = {
        {"two fees", "100", {7, 8}, 0},
        {"nine long fees", "10000", {7, 8, 9, 10, 12, 13, 14, 16, 17}, 9},
        {"ten fees", "100", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        const int b = AddBuilding({{kHouse, c.area}}, {kEnergy});
        for (const int s : c.studies) project.SetStudy(b, s, true, 0);
        const std::vector<std::string> lines = Compose();
        std::vector<std::string> fees;
        // The fees are read from the building after Compose, so the expected text uses the same
        // amounts and the case checks only how the list is laid out.
        for (const int s : c.studies) fees.push_back(Fixed2(Building(b).Studies[s].BaseFee));
        // join(from, to) joins fees[from] through fees[to-1] with +; for fees 1.00 and 2.00,
        // join(0, 2) gives 1.00+2.00 and join(1, 1) gives an empty string.
        const auto join = [&](std::size_t from, std::size_t to) {
            std::string out;
            for (std::size_t i = from; i < to; ++i) out += (i > from ? "+" : "") + fees[i];
            return out;
        };
        const std::vector<std::string> section = Slice(lines, "*Αρχιτεκτονικά", 4);
        ASSERT_EQ(section.size(), 4u);
        EXPECT_EQ(section[0], "*Αρχιτεκτονικά+Παθητική Πυροπροστασία : =      0.00€");
        if (c.firstLine == 0) {
            EXPECT_EQ(section[1].rfind("*Σύνολο Μηχανολογικά : " + join(0, fees.size()) + "=", 0), 0u) << section[1];
            continue;
        }
        // In the split form the label stands alone, the first firstLine fees follow a "*  " prefix
        // and the rest open the next line with "* +"; with exactly nine fees that next line starts
        // with "* =" instead.
        EXPECT_EQ(section[1], kMechanical);
        EXPECT_EQ(section[2], "*  " + join(0, c.firstLine));
        if (fees.size() > c.firstLine)
            EXPECT_EQ(section[3].rfind("* +" + join(c.firstLine, fees.size()) + "=", 0), 0u) << section[3];
        else
            EXPECT_EQ(section[3].rfind("* =", 0), 0u) << section[3];
    }
}

// The combined study gets a positive fee, yet only the water supply fee enters the mechanical list
// and the base, so at 100 m² the energy fee is water × 0.20.
TEST_F(DerivedFees, CombinedInstallationStudyStaysOutOfTheEnergyBase) {
    const int b = AddBuilding({{kHouse, "100"}}, {kWaterSupply, kCombined, kEnergy});
    const std::vector<std::string> lines = Compose();
    const double water = Building(b).Studies[kWaterSupply].BaseFee;
    ASSERT_GT(Building(b).Studies[kCombined].BaseFee, 0);
    EXPECT_EQ(Slice(lines, "*Σύνολο Μηχανολογικά : " + Fixed2(water) + "=", 1).size(), 1u);
    // The tolerance allows for the stored fee being rounded to the cent.
    EXPECT_NEAR(Building(b).Studies[kEnergy].BaseFee, water * 0.2, 1e-3);
}

TEST_F(DerivedFees, EnergyWithArchitecturalAndPassiveFireFees) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural, kPassiveFire, kEnergy});
    const std::vector<std::string> lines = Compose();
    const std::string list = Fixed2(Building(b).Studies[kArchitectural].BaseFee) + "+" +
                             Fixed2(Building(b).Studies[kPassiveFire].BaseFee) + "=";
    EXPECT_EQ(Slice(lines, "*Αρχιτεκτονικά+Παθητική Πυροπροστασία : " + list, 1).size(), 1u);
}

// With 13 342.64 as the only study total: 13342.64/175 = 76.24, 76.24^0.33 = 4.24, β = 0.40 +
// 8.00/4.24 = 2.29%, and 13342.64 × 0.0229 × 1.435 = 438.46. The tender fee is 8% × 13342.64 =
// 1067.4112, shown as 1 067.41.
TEST_F(DerivedFees, SafetyPlanAndTenderDocumentsOfTheHouse) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
    Building(b).SafetyPlan = true;
    Building(b).TenderDocs = true;
    // Builds one share line from the name padded to 40, the percent in a two-wide field, the
    // rounded tender fee 1067.41 and that share of it; 25% gives 266.8525, printed as 266.85.
    const auto part = [](const char* name, const char* pct, const char* amount) {
        return "*" + Over(name, 40) + "  (" + pct + "%)x   1067.41=" + amount + "€";
    };
    // The nine percents add up to 100, but each share is rounded on its own, so the printed shares
    // sum to 1 067.39.
    ExpectLines(Slice(Compose(), "22.Σύνολα", 30),
                {
                    "22.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ",
                    " ",
                    "+ " + Over("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", 40) + "    13 342.64 €",
                    "*" + Blanks(41) + "  ----------------",
                    "+Συνολική αμοιβή μελέτης " + Blanks(19) + "  13 342.64 €",
                    "|",
                    "23. Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ Άρθ.ΓΕΝ.6",
                    " ",
                    "Xβ= 0.40+ 8.00/@[  13342.64/  175]^0.33=2.29%",
                    "*Αμοιβή A=ΣAi·β·τκ = 13342.64x(2.29/100)x1.435=    438.46€",
                    " ",
                    "+ " + Over("Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ", 40) + "       438.46 €",
                    "|",
                    "24. *Αμοιβή σύνταξης Τευχών Δημοπράτησης Άρθ.ΓΕΝ.7",
                    " ",
                    "*Αμοιβή A=8.0%x13342.64=  1 067.41€",
                    " ",
                    "+ " + Over("*Αμοιβή σύνταξης Τευχών Δημοπράτησης", 40) + "     1 067.41 €",
                    " ",
                    "_Επιμερισμός αμοιβής τευχών",
                    part("Για τεχνική περιγραφή", "10", "    106.74"),
                    part("Για τις τεχνικές προδιαγραφές", "30", "    320.22"),
                    part("Για την ανάλυση τιμών", "25", "    266.85"),
                    part("Για το τιμολόγιο μελέτης", "13", "    138.76"),
                    part("Για το τιμολόγιο προσφοράς", " 1", "     10.67"),
                    part("Για τη συγγραφή υποχρεώσεων", "10", "    106.74"),
                    part("Για τον προυπολογισμό μελέτης", " 5", "     53.37"),
                    part("Για τον προυπολογισμό προσφοράς", " 1", "     10.67"),
                    part("Για τη διακήρυξη δημοπρασίας", " 5", "     53.37"),
                    "|",
                });
    // StudiesTotal is the base both derived fees use; with the architectural study alone it equals
    // that study's fee.
    EXPECT_EQ(Building(b).StudiesTotal, 13342.64);
    EXPECT_EQ(Building(b).SafetyPlanFee, 438.46);
    EXPECT_EQ(Building(b).TenderFee, 1067.41);
}

// With no studies the total is 0; β is printed as 0.00% and both derived fees stay exactly 0.
TEST_F(DerivedFees, NothingToDeriveFromGivesZeros) {
    const int b = AddBuilding({{kHouse, "100"}}, {});
    Building(b).SafetyPlan = true;
    Building(b).TenderDocs = true;
    const std::vector<std::string> lines = Compose();
    EXPECT_TRUE(Contains(lines, "Xβ= 0.40+ 8.00/@[      0.00/  175]^0.33=0.00%"));
    EXPECT_TRUE(Contains(lines, "*Αμοιβή A=ΣAi·β·τκ = 0.00x(0.00/100)x1.435=      0.00€"));
    EXPECT_TRUE(Contains(lines, "*Αμοιβή A=8.0%x0.00=      0.00€"));
    EXPECT_EQ(Building(b).SafetyPlanFee, 0.0);
    EXPECT_EQ(Building(b).TenderFee, 0.0);
}
