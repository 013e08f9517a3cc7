#pragma once
// Fee reports composed from projects built the way the editor builds them.
#include <string>
#include <vector>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/project.h"

namespace report::testing {

// A project of `buildings` buildings, each with the first `uses` uses (all 51 for the
// largest report) and every study, every study covering every use, with kind, stage,
// several applications and all four options.
inline void FillFeeReportProject(fees::TkvrPROJECT& project, int buildings, int uses) {
    project.Clear();
    for (int b = 0; b < buildings; ++b) {
        project.AddBuilding();
        project.BuildingCount = b + 1;
        for (int u = 0; u < uses && u < fees::kUseCount; ++u) {
            project.SetUse(b, u, true, std::to_string(100 + 37 * u + 11 * b) + ",5");
        }
        for (int s = 0; s < fees::kStudyCount; ++s) project.SetStudy(b, s, true, 0);
        project.ResetCategories(b);
        project.SetBuildingOptions(b, {1 + b % 4, 1 + b % 6, 2 + b, true, true, true, true});
    }
    project.Title.set(common::Cp("Συγκρότημα κατοικιών και γραφείων"));
    project.NameTexts[1].set(common::Cp("Οδός Ερμού 12, Αθήνα"));
    project.NameTexts[3].set(common::Cp("Γραφείο Μελετών"));
}

// The report of such a project.
inline std::vector<std::string> ComposedFeeReport(int buildings, int uses) {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project(tables);
    FillFeeReportProject(project, buildings, uses);
    common::SilentSink sink;
    project.ComposeReport(sink);
    return project.ReportLines;
}

inline std::vector<std::string> LargestFeeReport() {
    return ComposedFeeReport(10, fees::kUseCount);
}

}  // namespace report::testing
