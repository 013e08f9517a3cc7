// JSON, and the project the tool's "new" builds from it: the JSON written out parses
// back to the same text, and a project made from its own dump dumps the same.
#include <string>
#include <string_view>

#include "cli/project_json.h"
#include "common/json.h"
#include "fees/project0.h"
#include "fees/tables.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fees::RegulationTables tables;
    common::JsonValue json;
    std::string error;
    if (!common::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), json, error)) return 0;
    const std::string written = common::WriteJson(json);
    common::JsonValue reread;
    FUZZ_CHECK(common::ParseJson(written, reread, error));
    FUZZ_CHECK(common::WriteJson(reread) == written);

    fees::TkvrPROJECT0 project(tables);
    if (!cli::ProjectFromJson(json, project, error)) return 0;
    const common::JsonValue dump = cli::ProjectToJson(project);
    fees::TkvrPROJECT0 again(tables);
    FUZZ_CHECK(cli::ProjectFromJson(dump, again, error));
    FUZZ_CHECK(common::WriteJson(cli::ProjectToJson(again)) == common::WriteJson(dump));
    return 0;
}
