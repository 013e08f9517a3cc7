#pragma once
// The fee project as JSON, for scripts:
//   {"tk": 1.435, "names": [9 texts],
//    "buildings": [{"kind": 0, "stage": 0, "applications": 1, "antiseismic": true,
//                   "tall_storeys": false, "safety_plan": true, "tender_docs": false,
//                   "uses": [{"use": 0, "area": 100}],
//                   "studies": [{"study": 0, "category": 3}, {"study": 1}],
//                   "use_studies": [{"use": 0, "studies": [0, 1]}]}]}
// Use indices 0..50 and study indices 0..26 are those of the regulation's tables.
#include <string>

#include "common/json.h"

namespace fees {
class TkvrPROJECT0;
}

namespace cli {

// Every building record: its options, selected uses with their areas, selected
// studies with their categories, and which studies cover each selected use.
common::JsonValue ProjectToJson(const fees::TkvrPROJECT0& project);

// Builds the project the way the editor does: a new project, one building per
// entry, options, uses, studies with their starting categories, the categories
// reset, the categories given, then the coverage of the uses that list it.
// Everything is checked before the project is touched: on failure the project is
// as it was and error holds one line of Greek text.
bool ProjectFromJson(const common::JsonValue& json, fees::TkvrPROJECT0& project, std::string& error);

}  // namespace cli
