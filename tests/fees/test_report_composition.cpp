// The fee report as a whole: heading, names, buildings, numbering, totals.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "report_fixture.h"

using namespace fees_test;

namespace {

using ReportComposition = ReportFixture;

// The heading every composed report is expected to start with. NameLines skips kHeading.size()
// lines to reach the name block, so any change here moves every test built on it. Headings begin
// with '2', which is what LinesStartingWith(lines, "2") collects in later tests.
const std::vector<std::string> kHeading = {
    "2Υπολογισμός Αμοιβών Μελετών",
    " ",
    "*Υπολογισμός αμοιβών μελετών σύμφωνα με την Υπουργική Απόφαση ΔΝΣγ /32129/ΦΝ 466",
    "*«Έγκριση Κανονισμού Προεκτιμώμενων Αμοιβών μελετών και παροχής τεχνικών και λοιπών",
    "*συναφών επιστημονικών υπηρεσιών κατά τη διαδικασία της παρ. 8 δ του άρθρου 53",
    "*του ν. 4412/2016 (Α' 147)», ΦΕΚ 2519/Β/20-7-2017, Κεφάλαιο Ζ: ",
    "*Αμοιβές Μελετών Κτιριακών Έργων (αρχιτεκτονικών, στατικών, Η/Μ εγκαταστάσεων)",
    "*και διαμόρφωσης ελευθέρων χώρων, καθώς και του Κανονισμού Ενεργειακής",
    "*Απόδοσης Κτιρίων (ΦΕΚ 407/Β/9-4-2010).",
    " ",
    "2  Τρέχουσα ισχύουσα τιμή τκ=1.435",
    " ",
};

// The options block expected under a building added with AddBuilding and no options set: a new
// building, full stage and one application.
const std::vector<std::string> kNewBuildingOptions = {
    "+Είδος μελέτης     : Νέο Κτίριο ",
    "+Στάδιο μελέτης    : Πλήρης ",
    "+Πολλαπλή εφαρμογή :  1 ",
};

// The closing summary of a project of one building whose studies' total alone is
// the project's total; amount and words as the caller gives them.
std::vector<std::string> SummaryOfOne(const std::string& amount, const std::string& words) {
    // The rule starts 16 blanks in, so each run of dashes lies under one of the four amount
    // columns. The same string is used above the building row and above the project total.
    const std::string rule = "*" + Blanks(16) + "------------    ------------    ------------    ------------";
    // With one building and no ΣΑΥ-ΦΑΥ or tender documents, the building row shows "-" in those
    // two columns while the project row shows 0.00 €. The project row's last amount follows "0.00
    // €" with no separator, so the amount must bring its own leading blanks, e.g. "     13
    // 342.64".
    return {"2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ",
            " ",
            "*Κτίριο               Μελέτες         ΣΑΥ-ΦΑΥ           Τεύχη          Σύνολο",
            "*                                                δημοπράτησης         κτιρίου",
            rule,
            "*Κτίριο 1      " + amount + " €             -               -  " + amount + " €",
            rule,
            "+Σύνολο έργου  " + amount + " €          0.00 €          0.00 €" + amount + " €",
            " ",
            "*Ολογράφως: " + words,
            "|"};
}

// Joins the expected blocks in argument order. An empty block adds nothing, so a case with no
// lines of its own still yields a valid expectation.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// rfind(prefix, 0) only matches at position 0, so this keeps the lines that begin with prefix, in
// report order. An empty prefix keeps every line.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace

// Whole-report check for the regulation's house: 100 m² of house use with the architectural study
// only. E·ΤΑο·ΣΒν = 100 × 9.75 × 1.00 = 975.00, and category III gives κ 2.10 and μ 50.00. The
// resulting 13 342.64 € recurs unchanged in the fee line, the building totals and the summary.
TEST_F(ReportComposition, WholeReportOfTheHouse) {
    AddBuilding({{kHouse, "100"}}, {kArchitectural});
    // The study name as Over fits it to 40, the same form in which both the study's fee line and
    // the building-totals line print it.
    const std::string archName = Over("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", 40);
    ExpectLines(
        Compose(),
        Concat(
            {kHeading,
             {"|", "|"},
             kNewBuildingOptions,
             {
                 "|",
                 "21. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
                 " ",
                 "_Χρήση: ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)",
                 "*ΤΑο=9.7500€, ΣΒν=1.00, ΣΑ=1.000, E= 100.000m², E·(ΤΑο)·ΣΒν=    975.00€, E·(ΤΑο)·ΣΒν·ΣΑ=    975.00€",
                 " ",
                 "*Κατηγορία μελέτης III,  συντελεστές κ= 2.10, μ=50.00, συντελεστής του Αρθρ.ΓΕΝ.3 τκ=1.435",
                 "XΑμοιβή={ 2.10+50.00/@[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €",
                 " ",
                 " ",
                 "+Αμοιβή μελέτης " + archName + "    13 342.64 €",
                 " ",
                 "|",
                 "$",
                 "22.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ",
                 " ",
                 "+ " + archName + "    13 342.64 €",
                 "*" + Blanks(41) + "  ----------------",
                 "+Συνολική αμοιβή μελέτης " + Blanks(19) + "  13 342.64 €",
                 "|",
             },
             SummaryOfOne("     13 342.64",
                          "δεκατρείς χιλιάδες τριακόσια σαράντα δύο ευρώ και εξήντα τέσσερα λεπτά")}));
}

// Checks the name lines that follow the heading. Project name texts 2 and 3 print only under a
// title. Office texts 5 to 9 print only when office name 4 is given. With no names, nothing stands
// between the heading and the first "|".
TEST_F(ReportComposition, NameLines) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> names;  // name text number 1..9, text
        const char* title;
        std::vector<std::string> lines;  // between the τκ lines and the first band line
    };
    const Case cases[] = {
        {"nothing", {}, "", {}},
        {"title and project lines",
         {{2, "Οδός Αθηνάς 5"}, {3, "Αθήνα"}},
         "Κατοικία",
         {"+ ΕΡΓΟ : Κατοικία", "+        Οδός Αθηνάς 5", "+        Αθήνα", " "}},
        {"no title drops the project lines", {{1, "Κατοικία"}, {2, "Οδός Αθηνάς 5"}}, "", {}},
        {"office and address",
         {{4, "Γραφείο Α"}, {6, "τηλ. 210"}, {7, "Πατησίων 1"}, {8, "Αθήνα"}},
         "",
         {"+ ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : Γραφείο Α", "+                   τηλ. 210", " ", "+ ΔΙΕΥΘΥΝΣΗ       : Πατησίων 1",
          "+                   Αθήνα"}},
        {"office lines without the first are not shown", {{5, "x"}, {9, "y"}}, "", {}},
        // Regression: names were read as markup ("«" an exponent, "@" a cell, "\\" a
        // cell with a sub-code, "©" ... "½" a root). A literal mark (0xAA, shown here as
        // U+F8F9) now stands before each of their marker bytes, and before nothing else.
        {"marker bytes of the names are marked",
         {{2, "x@y"}, {4, "C:\\Μελέτες\\2024"}, {5, "Γραφείο Α & Σια"}, {7, "©2024½"}},
         "Έργο «Κτίριο Α»",
         {"+ ΕΡΓΟ : Έργο \uF8F9«Κτίριο Α»", "+        x\uF8F9@y", " ",
          "+ ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : C:\uF8F9\\Μελέτες\uF8F9\\2024", "+                   Γραφείο Α \uF8F9& Σια", " ",
          "+ ΔΙΕΥΘΥΝΣΗ       : \uF8F9©2024\uF8F9½"}},
    };
    // Each case resets the title and all nine name texts first, so names from the previous case
    // cannot leak into this one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Title.set(common::Cp(c.title));
        for (auto& n : project.NameTexts) n.set("");
        // Case numbers run 1..9 while NameTexts is indexed from 0, hence i - 1.
        for (const auto& [i, text] : c.names) project.NameTexts[static_cast<std::size_t>(i - 1)].set(common::Cp(text));
        const std::vector<std::string> lines = Compose();
        // Compares only the lines after kHeading plus one more, which must be the "|" closing the
        // name block. For the "nothing" case that is the single "|" right after the heading.
        ExpectLines(
            std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(kHeading.size()),
                                     lines.begin() + static_cast<std::ptrdiff_t>(kHeading.size() + c.lines.size() + 1)),
            Concat({c.lines, {"|"}}));
    }
}

// With a title but no building, the report is the heading, the project line, a blank and two "|"
// lines. No building section and no summary are written.
TEST_F(ReportComposition, NoBuildingGivesOnlyTheHeading) {
    project.Title.set("T");
    ExpectLines(Compose(), Concat({kHeading, {"+ ΕΡΓΟ : T", " ", "|", "|"}}));
}

// A building with no study still gets its options and a totals section of 0.00 €. The summary
// spells that zero as "μηδέν ευρώ".
TEST_F(ReportComposition, BuildingWithoutStudies) {
    AddBuilding({{kHouse, "100"}}, {});
    ExpectLines(Compose(), Concat({kHeading,
                                   {"|", "|"},
                                   kNewBuildingOptions,
                                   {"|", "$", "21.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ", "*" + Blanks(41) + "  ----------------",
                                    "+Συνολική αμοιβή μελέτης " + Blanks(19) + "       0.00 €", "|"},
                                   SummaryOfOne("          0.00", "μηδέν ευρώ")}));
}

// BuildingCount, not the number of records, decides how many buildings are reported: three records
// are added but only the first two appear. With several buildings, each gets a chapter "2n. ΚΤΙΡΙΟ
// n", and its studies and totals are numbered under it (21.1, 21.2, 21.3 for the first).
TEST_F(ReportComposition, SeveralBuildingsAreNumberedByBuilding) {
    AddBuilding({{kHouse, "100"}}, {kArchitectural, kStructural});
    AddBuilding({{kOffice, "80"}}, {kArchitectural});
    AddBuilding({{kOffice, "80"}}, {kArchitectural});  // a surplus record
    project.BuildingCount = 2;
    const std::vector<std::string> lines = Compose();
    ExpectLines(Slice(lines, "_Συγκρότημα", 3),
                {"_Συγκρότημα 2 κτιρίων",
                 "*Η αμοιβή κάθε επί μέρους μελέτης υπολογίζεται για κάθε κτίριο χωριστά Άρθ.ΟΙΚ.5.6", "|"});
    ExpectLines(LinesStartingWith(lines, "2"), {
                                                   "2Υπολογισμός Αμοιβών Μελετών",
                                                   "2  Τρέχουσα ισχύουσα τιμή τκ=1.435",
                                                   "21. ΚΤΙΡΙΟ 1",
                                                   "21.1. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
                                                   "21.2. ΣΤΑΤΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.2.1",
                                                   "21.3.Σύνολα Αμοιβών ΚΤΙΡΙΟ 1",
                                                   "22. ΚΤΙΡΙΟ 2",
                                                   "22.1. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
                                                   "22.2.Σύνολα Αμοιβών ΚΤΙΡΙΟ 2",
                                                   "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ",
                                               });
    // Each chapter opens with its heading and options and ends with a page break.
    ExpectLines(Slice(lines, "21. ΚΤΙΡΙΟ 1", 5), Concat({{"21. ΚΤΙΡΙΟ 1"}, kNewBuildingOptions, {"|"}}));
    EXPECT_EQ(LinesStartingWith(lines, "$").size(), 4u);  // after each study list and after each chapter
}

// The opposite mismatch: a count of 5 over 2 records still reports just the 2 records. It says
// "Συγκρότημα 2 κτιρίων" and makes no chapter 3.
TEST_F(ReportComposition, MoreBuildingsCountedThanRecordedComputesTheRecords) {
    AddBuilding({{kHouse, "100"}}, {kArchitectural});
    AddBuilding({{kHouse, "100"}}, {kArchitectural});
    project.BuildingCount = 5;
    const std::vector<std::string> lines = Compose();
    EXPECT_TRUE(Contains(lines, "_Συγκρότημα 2 κτιρίων"));
    EXPECT_FALSE(Contains(lines, "23. ΚΤΙΡΙΟ 3"));
}

// The energy study is printed after the other chosen studies (21 architectural, 22 water supply,
// 23 energy). The building totals, however, list the studies in index order, with energy before
// water supply.
TEST_F(ReportComposition, EnergyStudyComesLastButTotalsKeepIndexOrder) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural, kEnergy, kWaterSupply});
    const std::vector<std::string> lines = Compose();
    ExpectLines(LinesStartingWith(lines, "2"), {
                                                   "2Υπολογισμός Αμοιβών Μελετών",
                                                   "2  Τρέχουσα ισχύουσα τιμή τκ=1.435",
                                                   "21. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
                                                   "22. ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΥΔΡΕΥΣΗΣ Άρθ.ΟΙΚ.3.1",
                                                   "23. ΜΕΛΕΤΗ ΕΝΕΡΓΕΙΑΚΗΣ ΑΠΟΔΟΣΗΣ ΚΕΝΑΚ ΦΕΚ 407/Β/9-4-2010",
                                                   "24.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ",
                                                   "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ",
                                               });
    // Within the 12 lines from "24.Σύνολα", the lines starting with "+ " are the per-study totals,
    // whose order is checked below.
    const std::vector<std::string> totals = LinesStartingWith(Slice(lines, "24.Σύνολα", 12), "+ ");
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].rfind("+ ΑΡΧΙΤΕΚΤΟΝΙΚΗ", 0), 0u);
    EXPECT_EQ(totals[1].rfind("+ ΜΕΛΕΤΗ ΕΝΕΡΓΕΙΑΚΗΣ", 0), 0u);
    EXPECT_EQ(totals[2].rfind("+ ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΥΔΡΕΥΣΗΣ", 0), 0u);
    // StudiesTotal must be the plain sum of the three chosen studies' fees, whatever order they
    // were printed in.
    const fees::BuildingRecord& building = Building(b);
    EXPECT_EQ(building.StudiesTotal, building.Studies[kArchitectural].Fee + building.Studies[kEnergy].Fee +
                                         building.Studies[kWaterSupply].Fee);
}

// ΣΑΥ-ΦΑΥ and tender documents get their own numbered sections after the building totals. The
// studies' total stays 13 342.64 €, the architectural fee alone, so neither derived amount is
// added into it.
TEST_F(ReportComposition, DerivedSectionsFollowTheTotalsOutsideThem) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
    Building(b).SafetyPlan = true;
    Building(b).TenderDocs = true;
    const std::vector<std::string> lines = Compose();
    ExpectLines(LinesStartingWith(lines, "2"), {
                                                   "2Υπολογισμός Αμοιβών Μελετών",
                                                   "2  Τρέχουσα ισχύουσα τιμή τκ=1.435",
                                                   "21. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1",
                                                   "22.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ",
                                                   "23. Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ Άρθ.ΓΕΝ.6",
                                                   "24. *Αμοιβή σύνταξης Τευχών Δημοπράτησης Άρθ.ΓΕΝ.7",
                                                   "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ",
                                               });
    EXPECT_TRUE(Contains(lines, "+Συνολική αμοιβή μελέτης " + Blanks(19) + "  13 342.64 €"));
}

// Composing twice must give identical lines. Nothing kept from the first run may change the
// second, e.g. a surcharge or a raised category applied again on top of the earlier result.
TEST_F(ReportComposition, RecomposingGivesTheSameReport) {
    const int b = AddBuilding({{kHouse, "100"}, {kOffice, "40"}}, {kArchitectural, kStructural, kEnergy, kHeating});
    Building(b).SafetyPlan = true;
    Building(b).TenderDocs = true;
    const std::vector<std::string> first = Compose();
    ExpectLines(Compose(), first);
}

// Each case sets one value the fee tables cannot take. ComposeReport must then return false, leave
// ReportLines as they were and put exactly one error into the sink, naming the value. From the
// cases: τκ must be finite and above zero, and categories 0 and 6 are refused while category 3 is
// accepted.
TEST_F(ReportComposition, RefusesWhatNoFeeCanBeComputedFrom) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float tk;
        int kind, stage, category;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"zero τκ", 0.0f, 0, 0, 3, "τκ"},
        {"negative τκ", -1.2f, 0, 0, 3, "τκ"},
        {"τκ no number", nan, 0, 0, 3, "τκ"},
        {"infinite τκ", inf, 0, 0, 3, "τκ"},
        {"kind out of the table", 1.435f, 5, 0, 3, "είδος μελέτης (5)"},
        {"stage out of the table", 1.435f, 0, 7, 3, "στάδιο μελέτης (7)"},
        {"category 0", 1.435f, 0, 0, 0, "κατηγορία μελέτης 0"},
        {"category 6", 1.435f, 0, 0, 6, "κατηγορία μελέτης 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the project and the sink makes each case start empty, so the one-message check
        // counts only this case's message.
        project.Clear();
        sink.clear();
        const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
        project.Tk = c.tk;
        Building(b).KindIndex = static_cast<std::uint8_t>(c.kind);
        Building(b).StageIndex = static_cast<std::uint8_t>(c.stage);
        Building(b).Studies[kArchitectural].Category = static_cast<std::uint8_t>(c.category);
        // A sentinel report. Finding it unchanged after the refusal shows that a failed
        // composition neither overwrites nor clears the last report.
        project.ReportLines = {"*the previous report"};
        EXPECT_FALSE(project.ComposeReport(sink));
        EXPECT_EQ(project.ReportLines, std::vector<std::string>{"*the previous report"});
        ASSERT_EQ(sink.messages().size(), 1u);
        EXPECT_EQ(sink.messages()[0].kind, common::MessageKind::Error);
        EXPECT_NE(sink.messages()[0].text.find(c.message), std::string::npos) << sink.messages()[0].text;
    }
}

// The first four cases must be refused. Each message must start with the building and use ("Κτίριο
// 1: ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ") and name the fault. 1e38 is finite yet above 1 000 000 000 m², so it gets
// the same refusal as infinity. The last two cases are extreme but accepted, and their report must
// print only numbers.
TEST_F(ReportComposition, RefusesAmountsThatComeOutAsNoNumber) {
    // No area typed in the editor can be beyond 1 000 000 000 m² or negative, but a
    // damaged or hand-made file may hold any float: such an area is refused by the
    // editor's own rule, naming the building, the use and the field. Areas and τκ
    // the rules take never give a report with INF or NAN for a fee.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float area;
        float tk;
        std::vector<int> studies;
        const char* refusal;  // a part of the message; null when the report is made
    };
    const Case cases[] = {
        {"area beyond a float", inf, 1.435f, {kArchitectural}, "εμβαδόν: πάνω από 1 000 000 000 m²."},
        {"area no number in the file", nan, 1.435f, {kStructural}, "εμβαδόν: δεν είναι αριθμός."},
        {"area near the float limit", 1e38f, 1.435f, {kArchitectural, kEnergy}, "πάνω από 1 000 000 000 m²"},
        {"negative area", -180.0f, 1.435f, {kArchitectural}, "εμβαδόν -180.000: αρνητικό εμβαδόν."},
        // The energy base is no float sum any more: these stay numbers, however large.
        {"τκ near the float limit with the energy study", 100, 1e36f, {kArchitectural, kEnergy}, nullptr},
        {"the largest area", 1e9f, 1.435f, {kArchitectural, kStructural, kEnergy}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        sink.clear();
        // The building is made through the editor calls rather than AddBuilding. SafetyPlan and
        // TenderDocs are switched on, so the derived ΣΑΥ-ΦΑΥ and tender amounts are also computed
        // from the extreme area.
        const int b = project.AddBuilding();
        project.BuildingCount = b + 1;
        project.SetUseArea(b, kHouse, c.area);
        for (const int s : c.studies) project.SetStudy(b, s, true, 0);
        // SetStudy is given category 0, which ComposeReport refuses for a chosen study, so
        // ResetCategories runs only after every study has been chosen.
        project.ResetCategories(b);
        Building(b).SafetyPlan = true;
        Building(b).TenderDocs = true;
        project.Tk = c.tk;
        project.ReportLines = {"*the previous report"};
        // Whether the report is made follows from refusal alone: a null refusal means
        // ComposeReport must succeed.
        EXPECT_EQ(project.ComposeReport(sink), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(project.ReportLines, std::vector<std::string>{"*the previous report"});
            ASSERT_EQ(sink.messages().size(), 1u);
            EXPECT_EQ(sink.messages()[0].kind, common::MessageKind::Error);
            const std::string& text = sink.messages()[0].text;
            EXPECT_EQ(text.rfind("Κτίριο 1: ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ", 0), 0u) << text;
            EXPECT_NE(text.find(c.refusal), std::string::npos) << text;
        } else {
            EXPECT_TRUE(sink.messages().empty());
            // Every report line is searched for "INF" and "NAN", the text printf-style formatting
            // writes for infinity and no-number. An overflow in any printed amount fails here.
            for (const std::string& line : project.ReportLines) {
                EXPECT_EQ(line.find("INF"), std::string::npos) << line;
                EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
            }
        }
    }
}

// Category 0 is refused only for chosen studies. The structural and energy entries hold 0 but are
// not chosen, and the report is made with no message.
TEST_F(ReportComposition, UnchosenStudiesNeedNoValidCategory) {
    const int b = AddBuilding({{kHouse, "100"}}, {kArchitectural});
    Building(b).Studies[kStructural].Category = 0;
    Building(b).Studies[kEnergy].Category = 0;
    EXPECT_TRUE(project.ComposeReport(sink));
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(ReportComposition, DamagedProjectDataNeverBreaksTheComposition) {
    // Bytes of the options, uses and studies of a building changed at random,
    // floats among them set to values no editor produces: the composition either
    // refuses with one message or writes a report; it never crashes.
    const int b =
        AddBuilding({{kHouse, "100"}, {kOffice, "40"}, {kHospital, "7"}},
                    {kArchitectural, kStructural, kPassiveFire, 3, kEnergy, 6, kWaterSupply, kHeating, kCombined});
    // Before the bytes are taken, the building gets kind 3, stage 2, 7 applications and all four
    // flags true, so the damaged copies start from options away from the defaults.
    project.SetBuildingOptions(b, {3, 2, 7, true, true, true, true});
    // good is the unchanged serialised project. Every round damages a fresh copy, so damage never
    // accumulates from one round to the next.
    const std::string good = project.fileBytes();
    // Damage is confined to the bytes from kBuildingStart up to kEntriesEnd. readFileBytes is
    // asserted to accept every damaged copy, so these offsets must keep matching what fileBytes
    // writes.
    constexpr std::size_t kBuildingStart = 9 + 4 + 4 + 88;
    constexpr std::size_t kEntriesEnd = kBuildingStart + 28 + 51 * 748 + 27 * 112;
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min(),
                              -1e30f,
                              0.0f,
                              -0.0f,
                              1e-30f};
    // A fixed seed makes the 600 rounds the same on every run, so a round number reported through
    // SCOPED_TRACE can be replayed.
    std::mt19937 random(4412);
    // Draws uniformly from 0..n-1. n must be above zero, as it is in every call here.
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    int composed = 0;
    for (int round = 0; round < 600; ++round) {
        std::string bytes = good;
        // One to four edits per round.
        for (int e = 1 + static_cast<int>(below(4)); e > 0; --e) {
            // at stays at least 4 below kEntriesEnd, so a 4-byte float written at or before it
            // never runs past the damaged range.
            const std::size_t at = kBuildingStart + below(kEntriesEnd - kBuildingStart - 4);
            if (below(2) == 0) {
                bytes[at] = static_cast<char>(below(256));
            } else {
                const float v = specials[below(std::size(specials))];
                // at & ~3 rounds down to a multiple of 4, e.g. 110 → 108, so each special float
                // covers four bytes starting on a 4-byte boundary.
                std::memcpy(&bytes[at & ~std::size_t{3}], &v, 4);
            }
        }
        if (below(8) == 0) std::memcpy(&bytes[13], &specials[below(std::size(specials))], 4);  // τκ
        SCOPED_TRACE(round);
        ASSERT_TRUE(project.readFileBytes(bytes));
        sink.clear();
        // Either outcome is allowed. A success must come with no message and no empty report line;
        // a refusal must come with exactly one message.
        if (project.ComposeReport(sink)) {
            ++composed;
            EXPECT_TRUE(sink.messages().empty());
            for (const std::string& line : project.ReportLines) ASSERT_FALSE(line.empty());
        } else {
            EXPECT_EQ(sink.messages().size(), 1u);
        }
    }
    // More than 200 successes out of 600 show that the damage does not simply get every round
    // refused, so the success path is really exercised.
    EXPECT_GT(composed, 200);
}

// The summary adds the amounts the report printed: the building's total is its
// studies' total, ΣΑΥ-ΦΑΥ and tender documents; the project's total the buildings'.
TEST_F(ReportComposition, SummaryAddsThePrintedTotals) {
    // The first building has architectural (13 342.64) and structural with the antiseismic
    // surcharge (9 569.27), plus ΣΑΥ-ΦΑΥ and tender documents. The second building is the plain
    // house of WholeReportOfTheHouse.
    const int first = AddBuilding({{kHouse, "100"}}, {kArchitectural, kStructural});
    Building(first).SafetyPlan = true;
    Building(first).TenderDocs = true;
    AddBuilding({{kHouse, "100"}}, {kArchitectural});
    const std::vector<std::string> lines = Compose();
    // Printed above: 13 342.64 + 9 569.27 = 22 911.91, ΣΑΥ-ΦΑΥ 651.00, tender documents 1 832.95.
    ASSERT_TRUE(Contains(lines, "+Συνολική αμοιβή μελέτης " + Blanks(19) + "  22 911.91 €"));
    ASSERT_TRUE(Contains(lines, "+ Αμοιβή σύνταξης μελέτης ΣΑΥ-ΦΑΥ" + Blanks(16) + "651.00 €"));
    ASSERT_TRUE(Contains(lines, "+ *Αμοιβή σύνταξης Τευχών Δημοπράτησης" + Blanks(9) + "1 832.95 €"));
    // The 13 lines from the summary heading to its closing "|", with both buildings' rows and the
    // project row.
    ExpectLines(Slice(lines, "2ΣΥΝΟΨΗ", 13),
                {
                    "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ",
                    " ",
                    "*Κτίριο               Μελέτες         ΣΑΥ-ΦΑΥ           Τεύχη          Σύνολο",
                    "*                                                δημοπράτησης         κτιρίου",
                    "*                ------------    ------------    ------------    ------------",
                    // 22 911.91 + 651.00 + 1 832.95 = 25 395.86
                    "*Κτίριο 1           22 911.91 €        651.00 €      1 832.95 €     25 395.86 €",
                    "*Κτίριο 2           13 342.64 €             -               -       13 342.64 €",
                    "*                ------------    ------------    ------------    ------------",
                    // 22 911.91 + 13 342.64 = 36 254.55; 25 395.86 + 13 342.64 = 38 738.50
                    "+Σύνολο έργου       36 254.55 €        651.00 €      1 832.95 €     38 738.50 €",
                    " ",
                    "*Ολογράφως: τριάντα οκτώ χιλιάδες επτακόσια τριάντα οκτώ ευρώ και πενήντα λεπτά",
                    "|",
                });
    // A project of several buildings opens the summary on a page of its own.
    EXPECT_EQ(*(std::find(lines.begin(), lines.end(), "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ") - 1), "$");
}

// One building with studies only: see WholeReportOfTheHouse.
TEST_F(ReportComposition, SummaryTurnedOffInTheReportSettings) {
    // With FeeSummary off, the summary heading never appears and the report still ends with a "|"
    // line.
    AddBuilding({{kHouse, "100"}}, {kArchitectural});
    project.FeeSummary = false;
    const std::vector<std::string> without = Compose();
    EXPECT_FALSE(Contains(without, "2ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ"));
    EXPECT_EQ(without.back(), "|");
}

// Words too long for a line continue under the first word; the currency of the
// figures never changes the words.
TEST_F(ReportComposition, SummaryWordsWrapAndStayInEuros) {
    // A hospital of 9 876.54 m² with four studies and both derived amounts gives a project total
    // of 2 969 434.84, long enough in words to run past one line.
    const int b = AddBuilding({{kHospital, "9876.54"}}, {kArchitectural, kStructural, kWaterSupply, kHeating});
    Building(b).SafetyPlan = true;
    Building(b).TenderDocs = true;
    // EuroIndex 2 prints the figures with "Euro" (see CurrencyTextReplacesEveryMark), yet the
    // words must still say "ευρώ".
    project.EuroIndex = 2;
    const std::vector<std::string> lines = Compose();
    const std::string total = LinesStartingWith(lines, "+Σύνολο έργου")[0];
    // The last 18 bytes are " 2 969 434.84 Euro"; every character in them is ASCII, so bytes and
    // characters agree.
    EXPECT_EQ(total.substr(total.size() - 18), " 2 969 434.84 Euro");
    ExpectLines(Slice(lines, "*Ολογράφως: ", 3),
                {"*Ολογράφως: δύο εκατομμύρια εννιακόσιες εξήντα εννέα χιλιάδες τετρακόσια τριάντα τέσσερα ευρώ και",
                 "*           ογδόντα τέσσερα λεπτά", "|"});
}
