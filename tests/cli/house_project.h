#pragma once
// The tool's tests' usual project: one house of 100 m² with its architectural
// study, saved as the editor saves it.
#include <filesystem>

#include "common/message_sink.h"
#include "fees/project0.h"

namespace clitest {

// `edit` may change the project before it is saved; false when it could not be saved.
template <typename Edit>
bool SaveHouse(const fees::RegulationTables& tables, const std::filesystem::path& file, Edit edit) {
    fees::TkvrPROJECT0 project(tables);
    project.Clear();
    const int b = project.AddBuilding();
    project.BuildingCount = 1;
    project.SetUse(b, 0, true, "100");
    project.SetStudy(b, 0, true, 0);
    project.ResetCategories(b);
    edit(project);
    common::SilentSink sink;
    return project.SaveToFile(file, sink);
}

inline bool SaveHouse(const fees::RegulationTables& tables, const std::filesystem::path& file) {
    return SaveHouse(tables, file, [](fees::TkvrPROJECT0&) {});
}

}  // namespace clitest
