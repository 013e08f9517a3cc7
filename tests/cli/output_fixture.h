#pragma once
// A project file and the tool run on it, for the tests of where -o writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"
#include "tests/cli/house_project.h"
#include "tests/temp_folder.h"

struct OutputOption : testing::Test {
    TempFolder folder;
    fees::RegulationTables tables;
    std::string project;

    void SetUp() override {
        ASSERT_TRUE(clitest::SaveHouse(tables, folder / "house.OIKKvrData"));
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
