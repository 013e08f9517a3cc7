#pragma once
// A project file and the tool run on it, for the tests of where -o writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_sink.h"
#include "fees/project0.h"
#include "tests/cli/cli_runner.h"
#include "tests/temp_folder.h"

struct OutputOption : testing::Test {
    TempFolder folder;
    fees::RegulationTables tables;
    std::string project;

    void SetUp() override {
        fees::TkvrPROJECT0 p(tables);
        p.Clear();
        const int b = p.AddBuilding();
        p.BuildingCount = 1;
        p.SetUse(b, 0, true, "100");
        p.SetStudy(b, 0, true, 0);
        p.ResetCategories(b);
        common::SilentSink sink;
        ASSERT_TRUE(p.SaveToFile(folder / "house.OIKKvrData", sink));
        project = (folder / "house.OIKKvrData").string();
    }
    clitest::Result Run(std::vector<std::string> args) { return clitest::RunCli(std::move(args), folder.path()); }
    // The report as RTF, written to a file: what every -o below must write or refuse.
    clitest::Result Report(const std::string& output) {
        return Run({"report", project, "--format", "rtf", "-o", output});
    }
    static std::string WriteError(const std::string& path, const std::string& reason) {
        return "korvane-report: Λάθος, δεν μπορεί να γράψει αρχείο: " + path + " (" + reason + ")\n";
    }
};
