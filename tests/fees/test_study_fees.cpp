// The fee of each study family and the lines that show it, from the regulation's
// worked examples: a house of 100 m² (ΤΑο 9.75, ΣΒν 1), τκ 1.435, currency "€".
#include "report_fixture.h"

using namespace fees_test;

namespace {

// The use line printed above the house's terms in each study section of this file.
const std::string kHouseUse = "_Χρήση: ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)";

// The expected fee line of a study: the name fitted to 40 by Over, three blanks, then the amount.
// The amount brings its own leading blanks, e.g. " 13 342.64".
std::string FeeLine(const std::string& name, const std::string& amount) {
    return "+Αμοιβή μελέτης " + Over(name, 40) + "   " + amount + " €";
}

using StudyFees = ReportFixture;

}  // namespace

// The regulation's house with the architectural study. E·ΤΑο·ΣΒν·ΣΑ = 100 × 9.75 × 1.00 × 1.000 =
// 975.00 €, which feeds the category III formula.
TEST_F(StudyFees, ArchitecturalHouseOf100SquareMetres) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
    const std::vector<std::string> lines = Compose();
    ExpectLines(
        Slice(lines, "21. ", 11),
        {
            "21. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
            " ",
            kHouseUse,
            "*ΤΑο=9.7500€, ΣΒν=1.00, ΣΑ=1.000, E= 100.000m², E·(ΤΑο)·ΣΒν=    975.00€, E·(ΤΑο)·ΣΒν·ΣΑ=    975.00€",
            " ",
            "*Κατηγορία μελέτης III,  συντελεστές κ= 2.10, μ=50.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435",
            "XΑμοιβή={ 2.10+50.00/@[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €",
            " ",
            " ",
            FeeLine("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", " 13 342.64"),
            " ",
        });
    const fees::StudyEntry& study = Building(b).Studies[kArchitectural];
    // Category III of the architectural study gives κ 2.10 and μ 50.00. With no kind, stage or
    // application factor, Fee equals BaseFee.
    EXPECT_EQ(study.Kappa, 2.1f);
    EXPECT_EQ(study.Mu, 50.0f);
    EXPECT_EQ(study.BaseFee, 13342.64);
    EXPECT_EQ(study.Fee, 13342.64);
}

TEST_F(StudyFees, StructuralAntiseismicRaisesTheFeeOrTheCategory) {
    const std::string terms =
        "*ΤΑο=9.7500€, ΣΒν=1.00, Σστ=0.350, E= 100.000m², E·(ΤΑο)·ΣΒν=    975.00€, E·(ΤΑο)·ΣΒν·Σστ=    341.25€";
    const std::string categoryLine =
        "*Κατηγορία μελέτης III,  συντελεστές κ= 3.00, μ=37.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435";
    const std::string formula =
        "XΑμοιβή={ 3.00+37.00/@[  341.25x100/(178.3x1.435)]^0.33}x 1.06x    341.25x1.435=  5 316.26 €";
    struct Case {
        int category;
        std::vector<std::string> section;  // from the use line to the blank after the fee steps
        double baseFee;
    };
    const Case cases[] = {
        {3,
         {kHouseUse, terms, " ", categoryLine, formula,
          "*Προσαύξηση 80% λόγω αντισεισμικού Άρθ.ΟΙΚ.2.2.1, Αμοιβή μελέτης = 1.80x   5316.26=  9 569.27€", " "},
         9569.27},
        {2,
         {kHouseUse, terms, " ", "*Λόγω αντισεισμικού υπολογισμού κατηγορία μελέτης = ΙΙΙ  Άρθ.ΟΙΚ.2.2(2)",
          categoryLine, formula, " "},
         5316.26},
        {1,
         {kHouseUse, terms, " ", "*Λόγω αντισεισμικού υπολογισμού κατηγορία μελέτης = ΙΙΙ  Άρθ.ΟΙΚ.2.2(2)",
          categoryLine, formula, " "},
         5316.26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        project.Clear();
        const int b = AddBuilding({{kHouse, "100"}}, {kStructural});
        // Overrides the category the study got when AddBuilding chose it, so each case starts from
        // its own category.
        project.SetStudy(b, kStructural, true, c.category);
        const std::vector<std::string> lines = Compose();
        ExpectLines(Slice(lines, kHouseUse, c.section.size()), c.section);
        // BaseFee includes the 80% only in category III. The stored category is 3 in every case,
        // so the raise is written back into the study, not only printed.
        EXPECT_EQ(Building(b).Studies[kStructural].BaseFee, c.baseFee);
        EXPECT_EQ(Building(b).Studies[kStructural].Category, 3);
    }
}

// With Antiseismic off, category II stays II with κ 2.40 and μ 28.00, and no line mentions the
// antiseismic rule.
TEST_F(StudyFees, StructuralWithoutAntiseismicKeepsCategoryAndFee) {
    const int b = AddBuilding({{kHouse, "100"}}, {kStructural});
    project.SetStudy(b, kStructural, true, 2);
    Building(b).Antiseismic = false;
    const std::vector<std::string> lines = Compose();
    EXPECT_TRUE(
        Contains(lines, "*Κατηγορία μελέτης  II,  συντελεστές κ= 2.40, μ=28.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435"));
    EXPECT_EQ(Building(b).Studies[kStructural].Category, 2);
    for (const std::string& line : lines) EXPECT_EQ(line.find("αντισεισμικού"), std::string::npos) << line;
}

// House (ΣΒν 1.00 elsewhere) and offices (ΣΒν 1.40) are both weighed with the larger 1.40. House:
// 100 × 9.75 × 1.40 = 1 365.00, × 0.350 = 477.75. Offices: 50 × 9.75 × 1.40 = 682.50, × 0.300 =
// 204.75. The sums 2 047.50 and 682.50 feed one category III formula for the building.
TEST_F(StudyFees, SeveralUsesWeighStructuralTermsWithTheLargestSBn) {
    AddBuilding({{kHouse, "100"}, {kOffice, "50"}}, {kStructural});
    const std::string severalUses =
        "*Κτίριο με περισσότερες χρήσεις, σύμφωνα με τις Γενικές και Ειδικές Διατάξεις Άρθ.ΟΙΚ.5.2";
    ExpectLines(
        Slice(Compose(), severalUses, 14),
        {
            severalUses,
            "*Η αμοιβή υπολογίζεται με ΣΒν=1.40 το μέγιστο των χρήσεων",
            " ",
            kHouseUse,
            "*ΤΑο=9.7500€, ΣΒν=1.40, Σστ=0.350, E= 100.000m², E·(ΤΑο)·ΣΒν=  1 365.00€, E·(ΤΑο)·ΣΒν·Σστ=    477.75€",
            "_Χρήση: ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ",
            "*ΤΑο=9.7500€, ΣΒν=1.40, Σστ=0.300, E=  50.000m², E·(ΤΑο)·ΣΒν=    682.50€, E·(ΤΑο)·ΣΒν·Σστ=    204.75€",
            "*" + Blanks(31) + std::string(65, '-'),
            "*Σύνολα                            E= 150.000m², E·(ΤΑο)·ΣΒν=  2 047.50€, E·(ΤΑο)·ΣΒν·Σστ=    682.50€",
            " ",
            severalUses,
            "*Η αμοιβή υπολογίζεται με E·(ΤΑο)·ΣΒν=  2 047.50€, E·(ΤΑο)·ΣΒν·ΣΑ=    682.50€",
            " ",
            "*Κατηγορία μελέτης III,  συντελεστές κ= 3.00, μ=37.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435",
        });
}

// A building of a single use must print neither the maximum-ΣΒν line nor the "*Σύνολα" row.
TEST_F(StudyFees, OneUseHasNeitherMaximumNorSummaryLines) {
    AddBuilding({{kHouse, "100"}}, {kStructural});
    for (const std::string& line : Compose()) {
        EXPECT_EQ(line.find("το μέγιστο των χρήσεων"), std::string::npos) << line;
        EXPECT_EQ(line.find("*Σύνολα"), std::string::npos) << line;
    }
}

// Heating: 1000 × 9.75 × 3.13 = 30 517.50, × ΣΗΜ 0.090 = 2 746.58, and its formula gives 27
// 970.13. Two 20% surcharges follow: 1.20 × 27 970.13 = 33 564.16, then 1.20 × 33 564.16 = 40
// 276.99.
TEST_F(StudyFees, InstallationSurchargesForArchitecturalCategoryAndStoreyHeight) {
    // A hospital gives the architectural study category IV; heating takes the
    // storey-height surcharge, water supply does not.
    const int b = AddBuilding({{kHospital, "1000"}}, {kWaterSupply, kHeating});
    Building(b).TallStoreys = true;
    const std::vector<std::string> lines = Compose();
    ExpectLines(
        Slice(lines, "22. ", 11),
        {
            "22. ΜΕΛΕΤΗ  ΘΕΡΜΑΝΣΗΣ Άρθ.ΟΙΚ.3.1",
            " ",
            "_Χρήση: ΝΟΣΟΚΟΜΕΙΑ",
            "*ΤΑο=9.7500€, ΣΒν=3.13, ΣΗΜ=0.090, E=1000.000m², E·(ΤΑο)·ΣΒν= 30 517.50€, E·(ΤΑο)·ΣΒν·ΣΗΜ=  2 746.58€",
            " ",
            "*Κατηγορία μελέτης III,  συντελεστές κ= 2.30, μ=45.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435",
            "XΑμοιβή={ 2.30+45.00/@[ 2746.58x100/(178.3x1.435)]^0.33}x 1.06x   2746.58x1.435= 27 970.13 €",
            "*Κατηγορία αρχιτεκτονικών >ΙΙΙ προσαύξηση 20% Άρθ.ΟΙΚ.3.1.5, Αμοιβή = 1.20x  27970.13= 33 564.16€",
            "*Υψος ορόφων >4.50μ            προσαύξηση 20% Άρθ.ΟΙΚ.3.1.6, Αμοιβή = 1.20x  33564.16= 40 276.99€",
            " ",
            " ",
        });
    // Water supply is section 21. Its eighth line is the architectural-category surcharge (1.20 ×
    // 12 030.14 = 14 436.17), and the ninth is already the blank, so no storey-height line
    // follows.
    const std::vector<std::string> water = Slice(lines, "21. ", 11);
    ASSERT_EQ(water.size(), 11u);
    EXPECT_EQ(water[7],
              "*Κατηγορία αρχιτεκτονικών >ΙΙΙ προσαύξηση 20% Άρθ.ΟΙΚ.3.1.5, Αμοιβή = 1.20x  12030.14= 14 436.17€");
    EXPECT_EQ(water[8], " ");
    // Each surcharge takes the amount printed before it.
    EXPECT_EQ(Building(b).Studies[kHeating].BaseFee, 40276.99);
}

TEST_F(StudyFees, SpecialStudyShowsTheFirstUseEntryInItsHeader) {
    // Only the office is chosen; the header still shows ΤΑο of the first use entry,
    // marked as changed: the regulation's is 9.75.
    const int b = AddBuilding({{kOffice, "100"}}, {kPassiveFire});
    // Uses[0] is set to 10.00, which only the header shows. The office row is computed from 0.02 ×
    // 9.75 = 0.1950, so 100 × 0.1950 × 1.40 = 27.30 €.
    Building(b).Uses[0].Use.TAo = 10.0f;
    ExpectLines(
        Slice(Compose(), "21. ", 10),
        {
            "21. ΜΕΛΕΤΗ ΠΑΘΗΤΙΚΗΣ ΠΥΡΟΠΡΟΣΤΑΣΙΑΣ Άρθ.ΟΙΚ.1.2",
            " ",
            "*Σύμφωνα με Άρθ.ΟΙΚ.1.2 η αμοιβή υπολογίζεται με (2%)xΤΑο=0.02x10.00*=0.2000€ και κ= 2.00, μ=35.00",
            " ",
            "_Χρήση: ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ",
            "*ΤΑο=0.1950€, ΣΒν=1.40, ΣΑ=1.000, E= 100.000m², E·(ΤΑο)·ΣΒν=     27.30€, E·(ΤΑο)·ΣΒν·ΣΑ=     27.30€",
            " ",
            "XΑμοιβή={ 2.00+35.00/@[   27.30x100/(178.3x1.435)]^0.33}x 1.06x     27.30x1.435=    743.24 €",
            " ",
            " ",
        });
    // This study uses κ 2.00 and μ 35.00 from the header text, and its expected section has no
    // category line.
    EXPECT_EQ(Building(b).Studies[kPassiveFire].Kappa, 2.0f);
    EXPECT_EQ(Building(b).Studies[kPassiveFire].Mu, 35.0f);
}

TEST_F(StudyFees, NoFormulaWithoutWeight) {
    // Churches have ΣΒν 0; a study covering no use has nothing at all.
    struct Case {
        const char* what;
        UseArea use;
    };
    // A church gives ΣΒν 0. "no use" starts from a house of area 0 whose use is then switched off.
    for (const Case& c : {Case{"church", {kChurch, "300"}}, Case{"no use", {kHouse, "0"}}}) {
        SCOPED_TRACE(c.what);
        project.Clear();
        const int b = AddBuilding({c.use}, {kArchitectural});
        // SetUse with false removes the house that AddBuilding added, leaving the architectural
        // study with no use at all.
        if (std::string(c.what) == "no use") project.SetUse(b, kHouse, false, "");
        const std::vector<std::string> lines = Compose();
        // 'X' starts the formula line, so no line may begin with it. The category line is still
        // printed exactly once, and the fee is 0.00.
        for (const std::string& line : lines) EXPECT_NE(line[0], 'X') << line;
        EXPECT_EQ(Slice(lines, "*Κατηγορία μελέτης", 1).size(), 1u);
        EXPECT_EQ(Building(b).Studies[kArchitectural].BaseFee, 0.0);
        EXPECT_TRUE(Contains(lines, FeeLine("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", "      0.00")));
    }
}

// The kind and stage factors multiply the formula's 13 342.64 in turn, each taking the amount
// printed before it. An addition gives 1.3000 × 13 342.64 = 17 345.43, then the preliminary stage
// gives 0.3500 × 17 345.43 = 6 070.90. Case "none" prints no factor line, only the blank before
// the fee line.
TEST_F(StudyFees, KindStageAndApplicationFactors) {
    const std::string before = "*Κατηγορία μελέτης III";
    struct Case {
        const char* what;
        int kind, stage, applications;
        std::vector<std::string> factorLines;
        const char* fee;
    };
    const Case cases[] = {
        {"survey",
         3,
         0,
         1,
         {"*Είδος μελέτης     :" + Blanks(12) + Over("Αποτύπωση", 20) + " Αμοιβή=0.2625x 13 342.64 =&  3 502.44 €"},
         "  3 502.44"},
        {"five applications",
         0,
         0,
         5,
         {"*Πολλαπλή εφαρμογή :" + Blanks(6) + "Εφαρμογή μελέτης (5) φορές Αμοιβή=2.1000x 13 342.64 =& 28 019.54 €"},
         " 28 019.54"},
        {"addition at the preliminary stage",
         1,
         1,
         1,
         {"*Είδος μελέτης     :" + Blanks(12) + Over("Προσθήκη", 20) + " Αμοιβή=1.3000x 13 342.64 =& 17 345.43 €",
          "*Στάδιο μελέτης    :" + Blanks(12) + Over("Προμελέτη", 20) + " Αμοιβή=0.3500x 17 345.43 =&  6 070.90 €"},
         "  6 070.90"},
        {"none", 0, 0, 1, {}, " 13 342.64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
        project.SetBuildingOptions(b, {c.kind, c.stage, c.applications, true, false, false, false});
        const std::vector<std::string> lines = Compose();
        std::vector<std::string> expected = {
            "XΑμοιβή={ 2.10+50.00/@[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €", " "};
        expected.insert(expected.end(), c.factorLines.begin(), c.factorLines.end());
        expected.insert(expected.end(), {" ", FeeLine("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", c.fee), " ", "|"});
        // The slice starts at the formula line and runs through the "|" after the fee line, so any
        // extra or missing factor line shifts it and fails.
        ExpectLines(Slice(lines, "XΑμοιβή", expected.size()), expected);
    }
}

// ComputeFactors is called alone, without composing. 1 application and 0 applications both give
// factor 1.0 and the text "(1) φορά". 2 applications give 1.5, and 1501 give 151.605 with "φορές".
TEST_F(StudyFees, FactorsAndTextsOfTheBuilding) {
    struct Case {
        int kind, stage, applications;
        float kindFactor, stageFactor, applicationsFactor;
        const char* applicationsText;
    };
    for (const Case& c : {Case{3, 0, 1, 0.2625f, 1.0f, 1.0f, "Εφαρμογή μελέτης (1) φορά"},
                          Case{4, 6, 2, 0.2f, 0.2f, 1.5f, "Εφαρμογή μελέτης (2) φορές"},
                          Case{2, 5, 1501, 1.5f, 0.05f, 151.605f, "Εφαρμογή μελέτης (1501) φορές"},
                          Case{0, 3, 0, 1.0f, 0.4f, 1.0f, "Εφαρμογή μελέτης (1) φορά"}}) {
        SCOPED_TRACE(c.applications);
        project.Clear();
        const int b = AddBuilding({{kHouse, "100"}}, {});
        project.SetBuildingOptions(b, {c.kind, c.stage, c.applications, true, false, false, false});
        project.ComputeFactors(b);
        const fees::BuildingRecord& building = Building(b);
        EXPECT_EQ(building.KindFactor, c.kindFactor);
        EXPECT_EQ(building.StageFactor, c.stageFactor);
        EXPECT_EQ(building.ApplicationsFactor, c.applicationsFactor);
        EXPECT_EQ(common::Cp1253ToUtf8(building.ApplicationsText.text()), Over(c.applicationsText, 20));
        // KindText is in code page 1253, one byte per character, so its 20 bytes are the 20
        // characters Over gives.
        EXPECT_EQ(building.KindText.text().size(), 20u);
    }
}

// Each "#" in the text given to WithCurrency becomes the currency of EuroIndex: 0 "€", 1 "E", 2
// "Euro", 3 "Ευρώ". Index 4 and index -1 give "€", as 0 does.
TEST_F(StudyFees, CurrencyTextReplacesEveryMark) {
    struct Case {
        int index;
        const char* text;
    };
    for (const Case& c : {Case{0, "€"}, {1, "E"}, {2, "Euro"}, {3, "Ευρώ"}, {4, "€"}, {-1, "€"}}) {
        project.EuroIndex = c.index;
        EXPECT_EQ(common::Cp1253ToUtf8(project.WithCurrency("a=#, b=# #")),
                  std::string("a=") + c.text + ", b=" + c.text + " " + c.text)
            << c.index;
    }
}

// Regression: a study of 0.00 € was printed without a word of why.
TEST_F(StudyFees, EveryFeeOfZeroIsExplained) {
    struct Case {
        const char* what;
        std::vector<UseArea> uses;
        std::vector<int> studies;
        std::vector<std::string> notes;
    };
    // The first case has real fees and must give no notes, so a note appears only for a study or
    // building at 0.00 €.
    const std::vector<Case> cases = {
        {"a fee from a house", {{kHouse, "100"}}, {kArchitectural, kStructural}, {}},
        {"no study chosen",
         {{kHouse, "100"}},
         {},
         {"Κτίριο 1: αμοιβή 0.00 €, δεν έχει επιλεγεί καμία μελέτη (κουμπί «ΜΕΛΕΤΕΣ»)."}},
        {"no use",
         {},
         {kArchitectural},
         {"Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ: αμοιβή 0.00 €, καμία χρήση του κτιρίου δεν συμμετέχει σε αυτή τη "
          "μελέτη."}},
        {"a church only",
         {{kChurch, "300"}},
         {kArchitectural},
         {"Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ: αμοιβή 0.00 €, ο Κανονισμός δεν δίνει αμοιβή με τον τύπο για τις "
          "χρήσεις της (ΕΚΚΛΗΣΙΕΣ)."}},
        {"an area of 0",
         {{kHouse, "0"}},
         {kStructural},
         {"Κτίριο 1, ΣΤΑΤΙΚΗ ΜΕΛΕΤΗ: αμοιβή 0.00 €, τα εμβαδά των χρήσεών της είναι 0."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        const int b = project.AddBuilding();
        project.BuildingCount = b + 1;
        for (const UseArea& u : c.uses) project.SetUse(b, u.use, true, u.area);
        // Category 0 is passed and ResetCategories runs after all studies are chosen, as in
        // RefusesAmountsThatComeOutAsNoNumber.
        for (const int s : c.studies) project.SetStudy(b, s, true, 0);
        project.ResetCategories(b);
        // Compose is run here only for its effect on ZeroFeeNotes; its lines are not checked.
        Compose();
        EXPECT_EQ(project.ZeroFeeNotes(), c.notes);
    }
}
