#pragma once
// The largest project the editor allows: 10 buildings, all 51 uses with areas,
// all 27 studies, every option; each study covers every use.
#include <string>

#include "fees/project0.h"
#include "fees/tables.h"

namespace bench {

inline constexpr int kLargestBuildings = 10;

inline void FillLargestProject(fees::TkvrPROJECT0& project) {
    project.Clear();
    for (int b = 0; b < kLargestBuildings; ++b) {
        project.AddBuilding();
        project.BuildingCount = b + 1;
        for (int u = 0; u < fees::kUseCount; ++u) {
            project.SetUse(b, u, true, std::to_string(100 + 37 * u + 11 * b) + ",5");
        }
        for (int s = 0; s < fees::kStudyCount; ++s) project.SetStudy(b, s, true, 0);
        project.ResetCategories(b);
        // Kind, stage and applications give every study its three factor lines.
        project.SetBuildingOptions(b, {1 + b % 4, 1 + b % 6, 2 + b, true, true, true, true});
    }
    project.Title.set("Largest project");
}

}  // namespace bench
