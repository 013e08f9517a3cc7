// korvane-report dump FILE: the project file as JSON on standard output.
#include <ostream>
#include <string_view>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/options.h"
#include "cli/project_json.h"
#include "common/utf8_path.h"
#include "fees/project0.h"

namespace cli {

int RunDump(CommandContext& context) {
    const Command& self = CommandNamed("dump");
    ParsedArguments parsed;
    const std::string error = ParseArguments(context.args, kDump, parsed);
    if (!error.empty()) return BadArguments(context, self, error);
    if (parsed.positional.size() != 1 || parsed.positional[0].empty())
        return BadArguments(context, self, "δώστε ένα αρχείο έργου");
    const std::filesystem::path path = common::PathFromUtf8(parsed.positional[0]);
    // Read as it is: unlike opening in the program, a missing file is not created.
    const fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    std::string message;
    if (!project.readFromFile(path, message)) return PrintError(context, message);
    context.out << common::WriteJson(ProjectToJson(project)) << "\n";
    return kExitOk;
}

}  // namespace cli
