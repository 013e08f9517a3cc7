/*
 * Checks the tool's new and dump commands, with report where files are too large or are devices,
 * all through RunCli with the fixture's temporary folder as the program folder. A JSON form goes
 * to new, which writes a project file; dump reads that file back as the full JSON form, and the
 * tests load the written bytes into TkvrPROJECT0 to check what was stored. Bad forms, bad
 * arguments and unreadable or unwritable files must fail with a set exit code and one error line,
 * and must leave any file already at the output path as it was.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "cli/command.h"
#include "common/cp1253.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "common/report_format.h"
#include "fees/project0.h"
#include "tests/cli/cli_runner.h"
#include "tests/temp_folder.h"

namespace {

using clitest::Result;

// The example of the scripting form: one building, two uses, categories partly given.
const char* kExample = R"({"tk": 1.399,
 "names": ["Κατοικία Παπαδόπουλου", "Οδός Ερμού 5", "", "Γραφείο Α", "", "", "Αθήνα", "", ""],
 "buildings": [
  {"kind": 1, "stage": 2, "applications": 2,
   "antiseismic": true, "tall_storeys": false, "safety_plan": true, "tender_docs": false,
   "uses": [{"use": 0, "area": 100.0}, {"use": 16, "area": 250.3}],
   "studies": [{"study": 0}, {"study": 1, "category": 2}, {"study": 13}],
   "use_studies": [{"use": 0, "studies": [0, 1]}]}]})";

// What dump gives for it: categories filled in (the architectural one from the uses,
// IV from the hospital), and the coverage of every selected use.
const char* kExampleDump = R"({
  "tk": 1.399,
  "names": ["Κατοικία Παπαδόπουλου", "Οδός Ερμού 5", "", "Γραφείο Α", "", "", "Αθήνα", "", ""],
  "buildings": [
    {
      "kind": 1,
      "stage": 2,
      "applications": 2,
      "antiseismic": true,
      "tall_storeys": false,
      "safety_plan": true,
      "tender_docs": false,
      "uses": [
        {
          "use": 0,
          "area": 100
        },
        {
          "use": 16,
          "area": 250.3
        }
      ],
      "studies": [
        {
          "study": 0,
          "category": 4
        },
        {
          "study": 1,
          "category": 2
        },
        {
          "study": 13,
          "category": 4
        }
      ],
      "use_studies": [
        {
          "use": 0,
          "studies": [0, 1]
        },
        {
          "use": 16,
          "studies": [0, 1, 13]
        }
      ]
    }
  ]
}
)";

// Each test gets its own temporary folder, which serves as the program folder and also holds the
// JSON forms and the project files.
struct CliProject : testing::Test {
    TempFolder dir;

    // Every run gets the folder as its data directory, so settings such as korvane.SET are read
    // from this folder.
    Result Run(std::vector<std::string> args) { return clitest::RunCli(std::move(args), dir.path()); }

    // Writes the text under that name and returns the full path. Reusing a name overwrites the
    // earlier form, which BadJsonWritesNothing relies on for each of its cases.
    std::string Json(const std::string& name, const std::string& text) {
        TempFolder::Write(dir / name, text);
        return (dir / name).string();
    }
};

}  // namespace

TEST_F(CliProject, NewThenDumpGivesTheFullForm) {
    const std::string project = (dir / "p.OIKKvrData").string();
    const Result made = Run({"new", "--from", Json("p.json", kExample), "-o", project});
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_TRUE(made.err.empty());
    // The example always gives a file of this exact size, so a change in the written layout shows
    // up here first.
    EXPECT_EQ(std::filesystem::file_size(project), 196526u);

    // The dump must match kExampleDump byte for byte, including the indentation and the categories
    // that were filled in.
    const Result dumped = Run({"dump", project});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    EXPECT_EQ(dumped.out, kExampleDump);

    // And the full form makes the same project again.
    const std::string again = (dir / "q.OIKKvrData").string();
    // Uses the "--from=" and "--output=" forms, so the long option name and the inline-value
    // spelling are covered too. The second dump must equal the first, which shows that the full
    // form round-trips.
    ASSERT_EQ(Run({"new", "--from=" + Json("d.json", dumped.out), "--output=" + again}).code, 0);
    EXPECT_EQ(Run({"dump", again}).out, kExampleDump);
}

TEST_F(CliProject, NewBuildsTheProjectLikeTheEditor) {
    const std::string project = (dir / "p.OIKKvrData").string();
    ASSERT_EQ(Run({"new", "--from", Json("p.json", kExample), "-o", project}).code, 0);
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 loaded(tables);
    // Loads the written bytes without going through the file path, so these checks test the
    // content only.
    ASSERT_TRUE(loaded.readFileBytes(TempFolder::Read(project)));
    ASSERT_EQ(loaded.BuildingCount, 1);
    EXPECT_EQ(loaded.Tk, 1.399f);
    EXPECT_EQ(loaded.NameTexts[0].text(), common::Cp("Κατοικία Παπαδόπουλου"));
    EXPECT_EQ(loaded.Buildings[0]->Uses[16].Area, 250.3f);
    // Study 13 was chosen from the study list: it covers every use, also the unselected ones.
    EXPECT_TRUE(loaded.Buildings[0]->useStudy(30, 13).Selected);
    // Use 0 was narrowed to studies 0 and 1.
    EXPECT_FALSE(loaded.Buildings[0]->useStudy(0, 13).Selected);
    EXPECT_EQ(loaded.Buildings[0]->useStudy(0, 1).Category, 2);

    // Missing fields take the values of a new building and a cleared project.
    ASSERT_EQ(Run({"new", "--from", Json("m.json", R"({"buildings": [{}, {"uses": [{"use": 3, "area": 5}]}]})"), "-o",
                   project})
                  .code,
              0);
    // Reads the second file into the same project object, and the checks below expect only the
    // second file's values.
    ASSERT_TRUE(loaded.readFileBytes(TempFolder::Read(project)));
    ASSERT_EQ(loaded.BuildingCount, 2);
    EXPECT_EQ(loaded.Tk, 1.435f);
    EXPECT_TRUE(loaded.Buildings[0]->Antiseismic);
    EXPECT_EQ(loaded.Buildings[0]->Applications, 1);
    EXPECT_EQ(loaded.GetCategory(0, 0), 1);
    EXPECT_EQ(loaded.GetCategory(1, 0), 3);
}

// A changed use table in the program folder must reach projects made by new.
TEST_F(CliProject, NewTakesTheUseTableOfTheProgramFolder) {
    fees::RegulationTables custom;
    // Changes one parameter of use 0 to 1.5 and saves the table as korvane.SET in the folder that
    // RunCli passes as --data-dir.
    custom.UseTable()[0].SBn = 1.5f;
    common::CollectingSink sink;
    ASSERT_TRUE(custom.SaveUseTable(dir / "korvane.SET", sink));
    const std::string project = (dir / "p.OIKKvrData").string();
    ASSERT_EQ(Run({"new", "--from", Json("p.json", kExample), "-o", project}).code, 0);
    fees::RegulationTables tables;
    fees::TkvrPROJECT0 loaded(tables);
    ASSERT_TRUE(loaded.readFileBytes(TempFolder::Read(project)));
    // The new project's use 0 carries the 1.5 from the saved table, not the value of the built-in
    // tables.
    EXPECT_EQ(loaded.Buildings[0]->Uses[0].Use.SBn, 1.5f);

    // A damaged parameter file stops the command and stays where it is.
    TempFolder::Write(dir / "korvane.SET", "short");
    // The parameter file has been cut down to the five bytes of "short", so new must fail with
    // exit 1 and a read error. It must also leave that file as it is and write no project.
    const Result r = Run({"new", "--from", Json("p.json", kExample), "-o", (dir / "x.OIKKvrData").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("δεν μπορεί να διαβάσει αρχείο"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(dir / "korvane.SET"), "short");
    EXPECT_FALSE(std::filesystem::exists(dir / "x.OIKKvrData"));
}

TEST_F(CliProject, BadJsonWritesNothing) {
    // Wraps the given fields into a form with one building, so each case changes a single field of
    // an otherwise valid form.
    auto building = [](const std::string& fields) { return R"({"buildings": [{)" + fields + "}]}"; };
    struct Case {
        const char* what;
        std::string json;
    };
    const Case cases[] = {
        {"not JSON", "{"},
        {"not an object", "[]"},
        {"no buildings", "{}"},
        {"no building", R"({"buildings": []})"},
        {"eleven buildings", R"({"buildings": [{},{},{},{},{},{},{},{},{},{},{}]})"},
        {"unknown field", R"({"buildings": [{}], "colour": 1})"},
        {"unknown building field", building(R"("antisesmic": true)")},
        {"use out of range", building(R"("uses": [{"use": 51, "area": 1}])")},
        {"negative use", building(R"("uses": [{"use": -1, "area": 1}])")},
        {"area missing", building(R"("uses": [{"use": 0}])")},
        {"area as text", building(R"("uses": [{"use": 0, "area": "100"}])")},
        {"negative area", building(R"("uses": [{"use": 0, "area": -5}])")},
        {"use twice", building(R"("uses": [{"use": 0, "area": 1}, {"use": 0, "area": 2}])")},
        {"study out of range", building(R"("studies": [{"study": 27}])")},
        {"category 0", building(R"("studies": [{"study": 0, "category": 0}])")},
        {"category 6", building(R"("studies": [{"study": 0, "category": 6}])")},
        {"kind 5", building(R"("kind": 5)")},
        {"stage 7", building(R"("stage": 7)")},
        {"fractional kind", building(R"("kind": 1.5)")},
        {"no application", building(R"("applications": 0)")},
        // Regression: up to 2147483647 was taken, and the report line then cut its word.
        {"applications above the editor's range", building(R"("applications": 6001)")},
        {"applications at the integer limit", building(R"("applications": 2147483647)")},
        // Regression: such field names were printed raw, over several lines.
        {"field name with escaped control characters", R"({"b\nullu0000e9 s": [{}], "buildings": [{}]})"},
        {"field name with a forged line", R"({"x\r\nkorvane-report: OK\u001b[31m\u0085": 1})"},
        {"flag as number", building(R"("safety_plan": 1)")},
        {"coverage study out of range", building(R"("use_studies": [{"use": 0, "studies": [27]}])")},
        {"coverage use out of range", building(R"("use_studies": [{"use": 60, "studies": []}])")},
        {"tk zero", R"({"tk": 0, "buildings": [{}]})"},
        {"tk as text", R"({"tk": "1.4", "buildings": [{}]})"},
        {"ten names", R"({"names": ["","","","","","","","","",""], "buildings": [{}]})"},
        {"name too long", R"({"names": [")" + std::string(101, 'a') + R"("], "buildings": [{}]})"},
        {"name outside the code page", R"({"names": ["中"], "buildings": [{}]})"},
    };
    const auto output = dir / "p.OIKKvrData";
    // Each bad case must leave this content in place, which shows that the output is never opened
    // or replaced when the form is refused.
    TempFolder::Write(output, "previous");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Run({"new", "--from", Json("bad.json", c.json), "-o", output.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        ASSERT_FALSE(r.err.empty());
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the tool's name.
        EXPECT_EQ(r.err.rfind("korvane-report: ", 0), 0u) << r.err;
        // ASSERT_FALSE above keeps size() - 1 from wrapping around. The first newline must be the
        // last character, so the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
        // Every byte before the final newline must be at least 0x20, so no raw tab, CR or ESC gets
        // through. Bytes above 0x7F pass because the comparison is on unsigned char.
        for (const char ch : r.err.substr(0, r.err.size() - 1))
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << r.err;
        // This is U+0085 (NEL) in UTF-8, which the forged-line case puts into a field name and
        // which must only appear escaped.
        EXPECT_EQ(r.err.find("\xC2\x85"), std::string::npos) << r.err;
        EXPECT_EQ(TempFolder::Read(output), "previous");
    }
}

// Shows how error lines escape what they quote.
TEST_F(CliProject, ErrorsShowControlCharactersAsEscapes) {
    const std::string json = Json("bad.json", R"({"b\nullu0000e9 s": [{}], "x\r\u001b[31m\u0085\u2028\t": 1})");
    const Result r = Run({"new", "--from", json, "-o", (dir / "p.OIKKvrData").string()});
    // The JSON escape \n in the field name is a real newline, and the message must show it as
    // backslash-n. Only the first unknown field is named, not the second.
    EXPECT_EQ(r.err, "korvane-report: " + json + ": άγνωστο πεδίο «b\\nullu0000e9 s»\n");
    EXPECT_EQ(cli::EscapedForLine("x\r\x1b[31m\xC2\x85\xE2\x80\xA8\t\x7F\xFFΆ"),
              "x\\r\\x1b[31m\\u0085\\u2028\\t\\x7f\\xffΆ");
}

// 6000 is the highest number of applications that new accepts; 6001 is refused in
// BadJsonWritesNothing.
TEST_F(CliProject, ApplicationsUpToTheEditorsRange) {
    const std::string project = (dir / "p.OIKKvrData").string();
    const std::string json = Json("p.json", R"({"buildings": [{"applications": 6000}]})");
    ASSERT_EQ(Run({"new", "--from", json, "-o", project}).code, 0);
    EXPECT_NE(Run({"dump", project}).out.find("\"applications\": 6000"), std::string::npos);
}

// Regression: a file of gigabytes, or /dev/zero, was read whole (std::bad_alloc, exit 134).
TEST_F(CliProject, FilesTooLargeOrNoFilesAreRefusedBeforeReading) {
    // Writes "{" and extends the file with zeros to the given size, so the file is large without
    // being written out. The command must refuse it from its size alone.
    const auto sparse = [&](const std::string& name, std::uintmax_t size) {
        TempFolder::Write(dir / name, "{");
        std::filesystem::resize_file(dir / name, size);
        return (dir / name).string();
    };
    // One byte over the project limit, which the message must give as 64 MB.
    const std::string hugeProject = sparse("huge.OIKKvrData", fees::kMaxProjectFileBytes + 1);
    // One byte over 4 MiB, the limit for a JSON form, which the message gives as 4 MB.
    const std::string hugeJson = sparse("huge.json", 4u * 1024 * 1024 + 1);
    const std::string output = (dir / "out.OIKKvrData").string();
    const std::string large = " (είναι μεγαλύτερο από ", noFile = " (δεν είναι κανονικό αρχείο)";
    // The device that never ends on Linux; on Windows the null device, refused alike.
    const std::string device = std::filesystem::exists("/dev/zero") ? "/dev/zero" : "NUL";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"dump", hugeProject}, hugeProject + large + "64 MB)"},
        {{"dump", device}, device + noFile},
        {{"dump", dir.path().string()}, dir.path().string() + noFile},
        {{"report", hugeProject}, hugeProject + large + "64 MB)"},
        {{"report", device, "--format", "rtf"}, device + noFile},
        {{"new", "--from", hugeJson, "-o", output}, hugeJson + large + "4 MB)"},
        {{"new", "--from", device, "-o", output}, device + noFile},
    };
    // Each case fails with exit 1, no output and the read error that ends in the reason given.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err, "korvane-report: Λάθος, δεν μπορεί να διαβάσει αρχείο: " + c.message + "\n");
    }
    // No new case wrote a project, so nothing exists at the output path.
    EXPECT_FALSE(std::filesystem::exists(output));
}

// new must not create the missing folder, and it must name this reason.
TEST_F(CliProject, NewIntoAFolderThatIsNotThere) {
    const std::string target = (dir / "missing" / "p.OIKKvrData").string();
    const Result r = Run({"new", "--from", Json("p.json", kExample), "-o", target});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "korvane-report: Λάθος, δεν μπορεί να γράψει αρχείο: " + target + " (ο φάκελός του δεν υπάρχει)\n");
}

TEST_F(CliProject, DumpOfFilesThatCannotBeRead) {
    const std::string project = (dir / "p.OIKKvrData").string();
    ASSERT_EQ(Run({"new", "--from", Json("p.json", kExample), "-o", project}).code, 0);
    const std::string whole = TempFolder::Read(project);
    // One byte short of a valid project, so the reason names the size the file would need.
    TempFolder::Write(dir / "cut.OIKKvrData", whole.substr(0, whole.size() - 1));
    // A folder with a project's name must be refused as no regular file.
    std::filesystem::create_directory(dir / "folder.OIKKvrData");
    for (const std::string name : {"missing.OIKKvrData", "cut.OIKKvrData", "folder.OIKKvrData"}) {
        SCOPED_TRACE(name);
        const std::string path = (dir / name).string();
        const Result r = Run({"dump", path});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        // Each says why, as the program does.
        const std::string reason = name == "folder.OIKKvrData" ? " (δεν είναι κανονικό αρχείο)"
                                   : name == "cut.OIKKvrData" ? " (είναι μικρότερο από αρχείο έργου: "
                                                              : " (δεν υπάρχει)";
        // Compares only the start of the message, because the reason for the cut file goes on with
        // the required size.
        EXPECT_EQ(r.err.rfind("korvane-report: Λάθος, δεν μπορεί να διαβάσει αρχείο: " + path + reason, 0), 0u)
            << r.err;
        // The required size is the full file's byte count, formatted with FormatNumber with no
        // decimals.
        if (name == "cut.OIKKvrData")
            EXPECT_NE(
                r.err.find(" από " + common::FormatNumber(static_cast<long double>(whole.size()), 0) + " byte)\n"),
                std::string::npos)
                << r.err;
    }
    // Unlike opening a project in the program, dump does not create a missing file.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.OIKKvrData"));
}

// Wrong arguments give exit code 2 and the usage text of the command that was given.
TEST_F(CliProject, BadArguments) {
    const std::string json = Json("p.json", kExample);
    const std::vector<std::vector<std::string>> cases = {
        {"dump"},
        {"dump", "a", "b"},
        {"dump", "--pretty"},
        {"new"},
        {"new", "--from", json},
        {"new", "-o", "x"},
        {"new", "--from"},
        {"new", "--from", json, "-o"},
        {"new", "--from", json, "-o", "x", "--bogus"},
        {"new", "--from", json, "--from", json, "-o", "x"},
        {"new", "--from=", "-o", "x"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Result r = Run(args);
        EXPECT_EQ(r.code, 2);
        // args[0] is the command name, so the usage shown must be that of dump or new. This also
        // holds when no file was named at all.
        EXPECT_NE(r.err.find("Χρήση: korvane-report " + args[0]), std::string::npos) << r.err;
    }
    // None of the cases that name x as their output may create it in the folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}
