/*
 * Drives the "report" subcommand, and "new" where a project must first be made from JSON, through
 * clitest::RunCli. Each test uses a fresh temporary folder that also serves as the program's
 * folder. The ReportCommand fixture saves a house project, optionally edited, and each test runs
 * the tool on it and checks the exit code, standard output, standard error and any written file.
 * The formats checked are the default coded lines, text, JSON, xlsx and the page formats. Faults
 * in the arguments are expected to exit 2 with the usage text, and faults in the project or its
 * files to exit 1 with one line. In both cases nothing is printed on standard output and no output
 * file is written. Settings (korvane.PRN) and coefficient tables (korvane.KMD) written into the
 * folder change what later runs print.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "cli/cli.h"
#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "fees/project.h"
#include "report/fee_workbook.h"
#include "report/report.h"
#include "report/setup_options.h"
#include "tests/cli/cli_runner.h"
#include "tests/cli/house_project.h"
#include "tests/temp_folder.h"

using common::Cp;

namespace {

using clitest::Result;

// Splits only on '\n' and returns the complete lines. Text after the last newline is dropped and
// flagged by the expectation below. So "a\nb" gives {"a"} and a failure, while "" gives no lines
// and passes.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    // After the loop, start is one past the last newline, so it equals the size only when the text
    // ends with '\n' or is empty.
    EXPECT_EQ(start, text.size()) << "the output does not end with a line end";
    return lines;
}

// The fixture gives each test a fresh temporary folder, used as the tool's folder, and one
// RegulationTables that every saved project is built with.
struct ReportCommand : testing::Test {
    TempFolder folder;
    fees::RegulationTables tables;

    // Returns the exit code and the captured standard output and error (code, out, err) of one run
    // of the tool with these arguments.
    Result Run(std::vector<std::string> args) { return clitest::RunCli(std::move(args), folder.path()); }

    // A project file with one house of 100 m² and its architectural study, saved
    // as the editor would; `edit` may change the project before it is saved.
    template <typename Edit>
    std::string HouseFile(const std::string& name, Edit edit) {
        // A failed save is only recorded, and the path is still returned. The run that follows
        // then meets a missing or unreadable file.
        EXPECT_TRUE(clitest::SaveHouse(tables, folder / name, edit));
        return (folder / name).string();
    }
    std::string HouseFile(const std::string& name) {
        // The unedited house, saved through the same path as the edited ones.
        return HouseFile(name, [](fees::TkvrPROJECT0&) {});
    }
};

const std::string kFormula =
    "XΑμοιβή={ 2.10+50.00/@[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €";

}  // namespace

// The default format keeps each line's leading code character ('2', '+', 'X', '|'), which the text
// format strips.
TEST_F(ReportCommand, LinesAreTheComposedReport) {
    const std::string file = HouseFile("house.OIKKvrData", [](fees::TkvrPROJECT0& p) {
        p.NameTexts[0].set(Cp("Κατοικία Παπαδόπουλου"));
        p.NameTexts[1].set(Cp("Οδός Αθηνάς 5"));
    });
    const Result r = Run({"report", file});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const std::vector<std::string> lines = SplitLines(r.out);

    // Every line with its code; the title is the first name text. The whole report
    // of such a house is one of the golden outputs (tests/golden/house).
    ASSERT_EQ(lines.size(), 51u);
    // The first line carries the code '2' before the title.
    EXPECT_EQ(lines.front(), "2Υπολογισμός Αμοιβών Μελετών");
    // Indices 10 to 15, six lines: the τκ line, a blank, the two name texts set above, another
    // blank and a bare "|" line.
    const std::vector<std::string> heading(lines.begin() + 10, lines.begin() + 16);
    EXPECT_EQ(heading,
              (std::vector<std::string>{"2  Τρέχουσα ισχύουσα τιμή τκ=1.435", " ", "+ ΕΡΓΟ : Κατοικία Παπαδόπουλου",
                                        "+        Οδός Αθηνάς 5", " ", "|"}));
    // The formula must appear as a whole line, not as part of one.
    EXPECT_NE(std::find(lines.begin(), lines.end(), kFormula), lines.end());
    EXPECT_EQ(lines.back(), "|");
}

// The report settings of the program's folder keep whether the report closes with
// its summary; without them it does.
TEST_F(ReportCommand, SummaryFollowsTheReportSettings) {
    // No korvane.PRN exists in the folder yet, so the first check below sees the defaults.
    const std::string file = HouseFile("house.OIKKvrData");
    // Runs the text format anew on each call, so it sees whatever settings file is in the folder
    // at that moment. Both the heading and the total in words must be present.
    const auto hasSummary = [&] {
        const Result r = Run({"report", file, "--format", "text"});
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out.find("ΣΥΝΟΨΗ ΑΜΟΙΒΩΝ") != std::string::npos &&
               r.out.find("Ολογράφως: δεκατρείς χιλιάδες") != std::string::npos;
    };
    // This is the case with no settings file, which includes the summary.
    EXPECT_TRUE(hasSummary());
    // false comes first, so the second pass also shows that a saved file can turn the summary back
    // on. Each pass overwrites the same korvane.PRN.
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        common::SilentSink sink;
        const common::IniStore ini(common::ProgramFolder(folder.path()));
        report::TReport settings(sink, ini);
        // Starting from the defaults means the only field that differs in the saved file is
        // RepInt5.
        settings.ResetToDefaults();
        settings.RepInt5 = report::WithFeeSummary(6, wanted);
        // The file name is the one the next run reads from the program folder.
        settings.SaveSettings(folder / "korvane.PRN");
        EXPECT_EQ(hasSummary(), wanted);
    }
}

TEST_F(ReportCommand, TextShowsWhatAReaderSees) {
    const std::string file = HouseFile("house.OIKKvrData", [](fees::TkvrPROJECT0& p) {
        // Building options that put an "Αποτύπωση" line in the report. Its amount is 0.2625 × 13
        // 342.64 = 3 502.44, as checked below.
        p.SetBuildingOptions(0, {3, 0, 1, true, false, false, false});
    });
    const Result r = Run({"report", file, "--format", "text"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out);
    ASSERT_FALSE(lines.empty());
    // The text format drops the code character, so the title starts the line.
    EXPECT_EQ(lines.front(), "Υπολογισμός Αμοιβών Μελετών");
    // Lines that are only the "|" or "$" code are left out of the text format entirely.
    for (const std::string& line : lines) {
        EXPECT_NE(line, "|");
        EXPECT_NE(line, "$");
    }
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Αμοιβή={ 2.10+50.00/[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €"));
    EXPECT_TRUE(has("1. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ Άρθ.ΟΙΚ.1.1"));
    EXPECT_TRUE(has("Είδος μελέτης     :            Αποτύπωση            Αμοιβή=0.2625x 13 342.64 =   3 502.44 €"));
    // Blank lines survive as a single space.
    EXPECT_TRUE(has(" "));
}

TEST_F(ReportCommand, JsonHoldsTheComputedFees) {
    const std::string file = HouseFile("house.OIKKvrData", [](fees::TkvrPROJECT0& p) {
        // With these options the building gets the safety plan and tender fees checked at the end;
        // SetStudy adds study 4 beside the architectural study 0.
        p.SetBuildingOptions(0, {0, 0, 1, true, false, true, true});
        p.SetStudy(0, 4, true, 0);
    });
    const Result r = Run({"report", file, "--format=json", "--euro", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    common::JsonValue json;
    std::string error;
    ASSERT_TRUE(common::ParseJson(r.out, json, error)) << error << "\n" << r.out;
    // Coefficients as the decimals they stand for, amounts as the report prints them.
    EXPECT_EQ(json.find("tk")->asNumber(), 1.435);
    EXPECT_EQ(json.find("currency")->asString(), "Ευρώ");
    const common::JsonValue::Array& buildings = json.find("buildings")->asArray();
    ASSERT_EQ(buildings.size(), 1u);
    const common::JsonValue& building = buildings[0];
    EXPECT_EQ(building.find("building")->asNumber(), 1);
    const common::JsonValue::Array& studies = building.find("studies")->asArray();
    // Studies appear in study-number order: 0, then 4.
    ASSERT_EQ(studies.size(), 2u);

    const common::JsonValue& arch = studies[0];
    EXPECT_EQ(arch.find("study")->asNumber(), 0);
    EXPECT_EQ(arch.find("name")->asString(), "ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ");
    EXPECT_EQ(arch.find("category")->asNumber(), 3);
    EXPECT_EQ(arch.find("kappa")->asNumber(), 2.1);
    EXPECT_EQ(arch.find("mu")->asNumber(), 50);
    EXPECT_EQ(arch.find("base_fee")->asNumber(), 13342.64);
    EXPECT_EQ(arch.find("fee")->asNumber(), 13342.64);

    const common::JsonValue& energy = studies[1];
    EXPECT_EQ(energy.find("study")->asNumber(), 4);
    // Study 4 has no category or κ, so both are JSON null rather than absent or zero.
    EXPECT_TRUE(energy.find("category")->isNull());
    EXPECT_TRUE(energy.find("kappa")->isNull());
    EXPECT_EQ(energy.find("fee")->asNumber(), 2668.53);

    // The building total is 13 342.64 + 2 668.53 = 16 011.17.
    EXPECT_EQ(building.find("studies_total")->asNumber(), 16011.17);
    // The raw text is checked too, so the amount is printed with exactly two decimals and is
    // followed by another field.
    EXPECT_NE(r.out.find("\"studies_total\": 16011.17,"), std::string::npos) << r.out;
    // These two are only checked to be positive here; their exact values are checked in the next
    // test.
    EXPECT_GT(building.find("safety_plan_fee")->asNumber(), 0);
    EXPECT_GT(building.find("tender_fee")->asNumber(), 0);
}

TEST_F(ReportCommand, JsonOfTheWorkedExampleWithoutEnergy) {
    const std::string file = HouseFile("house.OIKKvrData", [](fees::TkvrPROJECT0& p) {
        p.SetBuildingOptions(0, {0, 0, 1, true, false, true, true});
    });
    const Result r = Run({"report", file, "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    common::JsonValue json;
    std::string error;
    ASSERT_TRUE(common::ParseJson(r.out, json, error)) << error;
    const common::JsonValue& building = json.find("buildings")->asArray()[0];
    EXPECT_EQ(json.find("currency")->asString(), "€");
    EXPECT_EQ(building.find("studies_total")->asNumber(), 13342.64);
    // Same options as the previous test but without study 4, so the studies total is the
    // architectural fee alone.
    EXPECT_EQ(building.find("safety_plan_fee")->asNumber(), 438.46);
    EXPECT_EQ(building.find("tender_fee")->asNumber(), 1067.41);
    // The summary: 13 342.64 + 438.46 + 1 067.41 = 14 848.51.
    EXPECT_EQ(building.find("building_total")->asNumber(), 14848.51);
    EXPECT_EQ(json.find("total")->asNumber(), 14848.51);
    EXPECT_EQ(json.find("total_in_words")->asString(),
              "δεκατέσσερις χιλιάδες οκτακόσια σαράντα οκτώ ευρώ και πενήντα ένα λεπτά");
}

TEST_F(ReportCommand, CurrencyAndOutputFile) {
    const std::string file = HouseFile("house.OIKKvrData");
    // Writing to -o leaves standard output empty.
    const Result r = Run({"report", file, "--euro", "2", "-o", (folder / "out.txt").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    const std::string written = TempFolder::Read(folder / "out.txt");
    EXPECT_NE(written.find(
                  "XΑμοιβή={ 2.10+50.00/@[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 Euro\n"),
              std::string::npos);
}

TEST_F(ReportCommand, ProjectWithoutBuildingsShowsOneEmptyBuilding) {
    fees::TkvrPROJECT0 project(tables);
    // After Clear the project has no buildings, yet it saves and reports without error.
    project.Clear();
    common::SilentSink sink;
    ASSERT_TRUE(project.SaveToFile(folder / "empty.OIKKvrData", sink));
    const Result r = Run({"report", (folder / "empty.OIKKvrData").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out);
    // The report still shows one building as "Νέο Κτίριο" with its totals heading.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "+Είδος μελέτης     : Νέο Κτίριο "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "21.Σύνολα Αμοιβών ΚΤΙΡΙΟΥ"), lines.end());
}

// A korvane.KMD in the program folder replaces the built-in κ, μ table for the report.
TEST_F(ReportCommand, KmTableOfTheProgramFolder) {
    const std::string file = HouseFile("house.OIKKvrData");
    fees::RegulationTables edited;
    // Changes only κ of pair (0, 3), the pair used by the house's architectural study in category
    // III, from 2.1 to 3.0.
    edited.KmTable()[fees::KmPairIndex(0, 3)].Kappa = 3.0f;
    std::string bytes = edited.kmFileBytes();
    TempFolder::Write(folder / "korvane.KMD", bytes);
    const Result r = Run({"report", file});
    ASSERT_EQ(r.code, 0) << r.err;
    // Marked as changed, and listed with the regulation's 2.1.
    EXPECT_NE(r.out.find("*Κατηγορία μελέτης III,  συντελεστές κ= 3.00*, μ=50.00,"), std::string::npos);
    EXPECT_NE(r.out.find(
                  "*κ   : Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ, κατηγορία III\n*      τιμή τεύχους 3, τιμή κανονισμού 2.1\n"),
              std::string::npos)
        << r.out;

    // A damaged file is reported and left where it is; no report on other coefficients.
    bytes.resize(bytes.size() - 1);
    TempFolder::Write(folder / "korvane.KMD", bytes);
    const Result damaged = Run({"report", file});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_TRUE(damaged.out.empty());
    EXPECT_NE(damaged.err.find("Λάθος, δεν μπορεί να διαβάσει αρχείο"), std::string::npos) << damaged.err;
    // The damaged file is still byte for byte what was written; it is not removed or rewritten.
    EXPECT_EQ(TempFolder::Read(folder / "korvane.KMD"), bytes);

    // So is one of the right size with a negative coefficient: no negative fees.
    edited.KmTable()[fees::KmPairIndex(0, 3)].Kappa = -3.0f;
    TempFolder::Write(folder / "korvane.KMD", edited.kmFileBytes());
    const Result negative = Run({"report", file});
    EXPECT_EQ(negative.code, 1);
    EXPECT_TRUE(negative.out.empty());
    EXPECT_NE(negative.err.find("(τιμή εκτός ορίων 0..10000: κ = -3 (ζεύγος "), std::string::npos) << negative.err;
}

TEST_F(ReportCommand, BadInputAndBadArguments) {
    const std::string house = HouseFile("house.OIKKvrData");
    // A project with τκ = 0, which the report refuses.
    const std::string zeroTk = HouseFile("zero-tk.OIKKvrData", [](fees::TkvrPROJECT0& p) { p.Tk = 0; });
    std::string cut = TempFolder::Read(house);
    // A copy of the house one byte short, which must fail to read.
    cut.resize(cut.size() - 1);
    TempFolder::Write(folder / "cut.OIKKvrData", cut);
    const std::string missing = (folder / "missing.OIKKvrData").string();

    // Each case gives the arguments, the expected exit code and a piece of the expected standard
    // error.
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Exit 1 is for a missing, damaged or unacceptable project; exit 2 is for argument errors. The
    // last case names the project itself as -o and is refused as an argument error.
    const Case cases[] = {
        {{"report", missing}, 1, "Λάθος, δεν μπορεί να διαβάσει αρχείο"},
        {{"report", (folder / "cut.OIKKvrData").string()}, 1, "Λάθος, δεν μπορεί να διαβάσει αρχείο"},
        {{"report", zeroTk}, 1, "τκ"},
        {{"report"}, 2, "λείπει το αρχείο"},
        {{"report", house, house}, 2, "ένα μόνο αρχείο"},
        {{"report", house, "--format", "postscript"}, 2, "άγνωστη μορφή"},
        {{"report", house, "--format"}, 2, "--format"},
        {{"report", house, "--euro", "4"}, 2, "--euro"},
        {{"report", house, "--euro", "x"}, 2, "--euro"},
        {{"report", house, "-o"}, 2, "-o"},
        {{"report", house, "--bogus"}, 2, "--bogus"},
        {{"report", house, "-o", house}, 2, "αρχείο του έργου"},
    };
    for (const Case& c : cases) {
        // Traces the last argument, which tells most cases apart.
        SCOPED_TRACE(c.args.back());
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Read and validation faults print exactly one line.
        if (c.code == 1) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    // Reporting never creates the file it was asked to read, nor writes over it.
    EXPECT_FALSE(std::filesystem::exists(missing));
    fees::TkvrPROJECT0 reread(tables);
    // The house file still parses after every case, including the one that named it as the output.
    EXPECT_TRUE(reread.readFileBytes(TempFolder::Read(house)));
}

TEST_F(ReportCommand, ReportOfAProjectMadeWithNew) {
    // A house of 100 m² with its architectural and structural studies, antiseismic
    // design, ΣΑΥ-ΦΑΥ and tender documents.
    TempFolder::Write(folder / "house.json", R"({"tk": 1.435,
        "names": ["Κατοικία", "", "", "", "", "", "", "", ""],
        "buildings": [{"kind": 0, "stage": 0, "applications": 1,
          "antiseismic": true, "tall_storeys": false, "safety_plan": true, "tender_docs": true,
          "uses": [{"use": 0, "area": 100.0}],
          "studies": [{"study": 0, "category": 3}, {"study": 1}]}]})");
    const std::string file = (folder / "house.OIKKvrData").string();
    // "new" writes the project that the report then reads.
    const Result made = Run({"new", "--from", (folder / "house.json").string(), "-o", file});
    ASSERT_EQ(made.code, 0) << made.err;

    const Result lines = Run({"report", file});
    ASSERT_EQ(lines.code, 0) << lines.err;
    // The checked lines follow one another. 1.80 × 5 316.26 = 9 569.27. 13 342.64 + 9 569.27 = 22
    // 911.91. 22 911.91 × 1.98/100 × 1.435 ≈ 651.00.
    for (const std::string& line :
         {std::string("+ ΕΡΓΟ : Κατοικία"),
          std::string("*Προσαύξηση 80% λόγω αντισεισμικού Άρθ.ΟΙΚ.2.2.1, Αμοιβή μελέτης = 1.80x   5316.26=  9 569.27€"),
          "+Συνολική αμοιβή μελέτης " + std::string(19, ' ') + "  22 911.91 €",
          std::string("*Αμοιβή A=ΣAi·β·τκ = 22911.91x(1.98/100)x1.435=    651.00€")}) {
        // Appending "\n" makes each expected string match up to the end of a line.
        EXPECT_NE(lines.out.find(line + "\n"), std::string::npos) << line;
    }

    const Result json = Run({"report", file, "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    common::JsonValue value;
    std::string error;
    ASSERT_TRUE(common::ParseJson(json.out, value, error)) << error;
    const common::JsonValue& building = value.find("buildings")->asArray()[0];
    const common::JsonValue::Array& studies = building.find("studies")->asArray();
    ASSERT_EQ(studies.size(), 2u);
    EXPECT_EQ(studies[0].find("fee")->asNumber(), 13342.64);
    // Study 1 was given no category in the JSON, yet the report shows category 3.
    EXPECT_EQ(studies[1].find("category")->asNumber(), 3);
    // Its base fee is the antiseismic-raised amount from the text report, 9 569.27.
    EXPECT_EQ(studies[1].find("base_fee")->asNumber(), 9569.27);
    EXPECT_EQ(building.find("studies_total")->asNumber(), 22911.91);
    EXPECT_EQ(building.find("safety_plan_fee")->asNumber(), 651.0);
    // The raw text must show 651.00 with two decimals, though the parsed number is 651.
    EXPECT_NE(json.out.find("\"safety_plan_fee\": 651.00,"), std::string::npos) << json.out;
}

// The arguments of the page formats, refused before anything is laid out.
TEST_F(ReportCommand, PageFormatArgumentsRefused) {
    const std::string file = HouseFile("house.OIKKvrData");
    const std::string pdf = (folder / "out.pdf").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // Each case is refused before layout, so out.pdf never exists. Exit 2 marks an argument fault;
    // exit 1 marks a build without fonts, even with valid arguments.
    for (const Case& c :
         {Case{{"report", file, "--format", "pdf"}, 2, "δώστε -o"},
          {{"report", file, "--format", "text", "--pages", "1"}, 2, "μόνο για --format pdf, pdfa, pages ή page-rtf"},
          {{"report", file, "--date", "2026-01-01 10:00"}, 2, "μόνο για --format pdf, pdfa, pages"},
          {{"report", file, "--format", "pages", "--date", "2026-02-30 10:00"}, 2, "--date"},
          {{"report", file, "--format", "pages", "--date", "13/12/2026"}, 2, "ΕΕΕΕ-ΜΜ-ΗΗ"},
          {{"report", file, "--format", "pages", "--pages"}, 2, "λείπει η τιμή μετά το --pages"},
          {{"report", file, "--format", "postscript"}, 2, "pages, page-rtf ή xlsx"},
          {{"report", file, "--format", "pdf", "--rtf-layout", "edit", "-o", pdf}, 2, "μόνο για"},
          {{"report", file, "--format", "page-rtf", "--rtf-layout", "word"}, 2, "blocks ή edit"},
          {{"report", file, "--format", "page-rtf", "--rtf-layout"}, 2, "λείπει η τιμή μετά το --rtf-layout"},
          // A tool built without fonts cannot lay pages out.
          {{"report", file, "--format", "pdf", "-o", pdf}, 1, "γραμματοσειρές"},
          {{"report", file, "--format", "page-rtf", "-o", pdf}, 1, "γραμματοσειρές"}}) {
        SCOPED_TRACE(c.args.back());
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        // Checked after every case, since the font cases do name out.pdf as -o.
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

// Hostile and careless arguments: every fault of the arguments themselves exits 2
// with the command's usage, before anything is read or written; an option that may
// be given once is refused when repeated, never silently taken twice.
TEST_F(ReportCommand, HostileArgumentsExitTwo) {
    const std::string file = HouseFile("house.OIKKvrData");
    const std::string a = (folder / "a.out").string();
    const std::string b = (folder / "b.out").string();
    const std::string json = (folder / "p.json").string();
    // A minimal JSON project for the "new" cases.
    TempFolder::Write(folder / "p.json", R"({"buildings": [{"uses": [{"use": 0, "area": 100.0}]}]})");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Duplicates are refused whatever their spelling, such as "-o" followed by "--output=". Empty
    // values, page ranges that are malformed or run backwards ("3-1"), and missing -o for the
    // file-only formats are refused too.
    const Case cases[] = {
        {{"report", file, "-o", a, "-o", b}, "μία μόνο φορά"},
        {{"report", file, "-o", a, "--output=" + b}, "μία μόνο φορά"},
        {{"report", file, "--format", "text", "--format=json"}, "το --format δίνεται μία μόνο φορά"},
        {{"report", file, "--euro", "1", "--euro", "1"}, "--euro"},
        {{"report", file, "--format", "pages", "--pages", "1", "--pages", "2"}, "--pages"},
        {{"--data-dir", folder.path().string(), "report", file}, "το --data-dir δίνεται μία μόνο φορά"},
        {{"new", "--from", json, "-o", a, "--output", b}, "μία μόνο φορά"},
        {{"new", "--from", json, "--from", json, "-o", a}, "--from"},
        // Malformed page ranges are bad arguments, whatever the report turns out to be.
        {{"report", file, "--format", "pages", "--pages", ""}, "κενή τιμή για το --pages"},
        {{"report", file, "--format", "pages", "--pages=", "-o", a}, "κενή τιμή"},
        {{"report", file, "--format", "pages", "--pages", "1,,3"}, "Λάθος περιοχή σελίδων"},
        {{"report", file, "--format", "pdf", "-o", a, "--pages", "3-1"}, "Λάθος περιοχή σελίδων"},
        {{"report", file, "--format", "page-rtf", "--pages", "x"}, "Λάθος περιοχή σελίδων"},
        {{"report", file, "--format="}, "κενή τιμή για το --format"},
        {{"report", file, "--rtf-layout=edit"}, "μόνο για --format page-rtf"},
        {{"report", file, "--format", "xlsx"}, "δώστε -o ΑΡΧΕΙΟ.xlsx"},
        {{"report", file, "--format", "pdfa"}, "δώστε -o ΑΡΧΕΙΟ.pdf"},
        {{"report", file, "--help=yes"}, "άγνωστο όρισμα"},
        {{"dump", file, "--format", "json"}, "άγνωστο όρισμα"},
    };
    for (const Case& c : cases) {
        // The whole argument list is traced, since many cases end the same way.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Every argument fault also prints the command's usage.
        EXPECT_NE(r.err.find("Χρήση: korvane-report"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        // Neither possible output file is created by any case.
        EXPECT_FALSE(std::filesystem::exists(a));
        EXPECT_FALSE(std::filesystem::exists(b));
    }
}

// The spreadsheet goes to a file only, as a zip archive (.xlsx).
TEST_F(ReportCommand, SpreadsheetOfTheFees) {
    // The test is skipped when the build cannot write workbooks, rather than being counted as
    // failed.
    if (!report::WorkbookWriterAvailable()) GTEST_SKIP() << "this build writes no .xlsx file";
    const std::string file = HouseFile("house.OIKKvrData");
    const std::string xlsx = (folder / "fees.xlsx").string();
    const Result r = Run({"report", file, "--format", "xlsx", "-o", xlsx});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    const std::string bytes = TempFolder::Read(xlsx);
    ASSERT_GT(bytes.size(), 4u);
    // An .xlsx is a zip archive, and zip files begin with the local-header bytes "PK\x03\x04".
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
}

TEST_F(ReportCommand, ValuesNoUserCouldEnterAreRefusedAndNothingIsWritten) {
    using Edit = void (*)(fees::TkvrPROJECT0&);
    const struct {
        const char* name;
        Edit edit;
        const char* said;  // part of the one-line message after "Κτίριο 1: <use>, "
    } cases[] = {
        {"negative area", [](fees::TkvrPROJECT0& p) { p.SetUseArea(0, 0, -180.0f); },
         "εμβαδόν -180.000: αρνητικό εμβαδόν."},
        {"area no number", [](fees::TkvrPROJECT0& p) { p.SetUseArea(0, 0, std::nanf("")); }, ": δεν είναι αριθμός."},
        {"huge area", [](fees::TkvrPROJECT0& p) { p.SetUseArea(0, 0, 2e9f); }, ": πάνω από 1 000 000 000 m²."},
        {"coefficient no number", [](fees::TkvrPROJECT0& p) { p.Buildings[0]->Uses[0].Use.SBn = std::nanf(""); },
         "τιμή εκτός ορίων 0..10000: ΣΒν = nan."},
        {"τκ 0", [](fees::TkvrPROJECT0& p) { p.Tk = 0; }, "τκ=0.000 δεν γίνεται δεκτός"},
        {"τκ negative", [](fees::TkvrPROJECT0& p) { p.Tk = -1.435f; }, "τκ=-1.435 δεν γίνεται δεκτός"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same project file with its own edit.
        const std::string file = HouseFile("wrong.OIKKvrData", c.edit);
        const std::filesystem::path out = folder / "out.txt";
        // Any earlier out.txt is removed, so the existence check below belongs to this case alone.
        std::filesystem::remove(out);
        const Result r = Run({"report", file, "-o", out.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        // τκ faults belong to the whole project, so only the others carry the "Κτίριο 1: " prefix.
        if (std::string(c.name).find("τκ") == std::string::npos) {
            EXPECT_NE(r.err.find("Κτίριο 1: "), std::string::npos) << r.err;
        }
        // Each refusal is exactly one line on standard error.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(ReportCommand, AFeeOfZeroIsExplainedOnStandardError) {
    // Clearing the building's only use makes the architectural fee 0.00.
    const std::string file = HouseFile("no-use.OIKKvrData", [](fees::TkvrPROJECT0& p) { p.SetUse(0, 0, false, ""); });
    const Result r = Run({"report", file, "--format", "text"});
    // A zero fee is not an error: exit 0 and the full report, with the reason on standard error
    // under the "korvane-report: " prefix.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Συνολική αμοιβή μελέτης"), std::string::npos);
    EXPECT_EQ(r.err,
              "korvane-report: Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ: αμοιβή 0.00 €, καμία χρήση του κτιρίου δεν συμμετέχει "
              "σε αυτή τη μελέτη.\n");
    // A report whose every fee has a reason of its own says nothing.
    const Result house = Run({"report", HouseFile("house.OIKKvrData"), "--format", "text"});
    EXPECT_EQ(house.code, 0);
    EXPECT_EQ(house.err, "");
}

// Regression: the help put K = ΣE·ΤΑο·ΣΒν in the cube root of every study while the
// structural and installation studies take A there. The help's worked figures are
// those of the worked example's report (building 1, and the same building with the
// passive fire study and the tender documents).
TEST_F(ReportCommand, TheHelpsWorkedFiguresAreTheExamplesReport) {
    // The source root is taken as two levels above KORVANE_TEST_DATA; it holds examples/ and
    // ui_common/help/.
    const std::filesystem::path source = std::filesystem::path(KORVANE_TEST_DATA).parent_path().parent_path();
    const std::string example = (folder / "example.OIKKvrData").string();
    ASSERT_EQ(Run({"new", "--from", (source / "examples" / "paradeigma.json").string(), "-o", example}).code, 0);
    const std::string variant = (folder / "variant.OIKKvrData").string();
    {
        fees::TkvrPROJECT0 project(tables);
        std::string message;
        ASSERT_TRUE(project.readFromFile(example, message)) << message;
        project.SetStudy(0, 2, true, 0);  // passive fire, covering every use
        project.Buildings[0]->TenderDocs = true;
        common::SilentSink sink;
        ASSERT_TRUE(project.SaveToFile(variant, sink));
    }
    // The two text reports are joined, so each help figure may come from either one.
    const std::string reports =
        Run({"report", example, "--format", "text"}).out + Run({"report", variant, "--format", "text"}).out;
    int figures = 0;
    for (const char* page : {"P130.html", "P135.html"}) {
        const std::string help = TempFolder::Read(source / "ui_common" / "help" / "KELTA717" / page);
        // Matches amounts with space-grouped thousands and two decimals before " €". "13 342.64 €"
        // captures "13 342.64".
        static const std::regex amount("(\\d{1,3}(?: \\d{3})*\\.\\d{2}) €");
        for (auto it = std::sregex_iterator(help.begin(), help.end(), amount); it != std::sregex_iterator(); ++it) {
            const std::string figure = (*it)[1];
            SCOPED_TRACE(figure);
            ++figures;
            // The report may print the amount with or without a space before "€".
            EXPECT_TRUE(reports.find(figure + " €") != std::string::npos ||
                        reports.find(figure + "€") != std::string::npos);
        }
    }
    // At least eight figures must be found, so a help page with no matching amounts cannot pass by
    // matching nothing.
    EXPECT_GE(figures, 8);
}
