// korvane-report dump FILE: the project file as JSON on standard output.
#include <ostream>
#include <string_view>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/project_json.h"
#include "common/utf8_path.h"
#include "fees/project0.h"

namespace cli {
namespace {

// This command's entry in the list, for its usage line.
const Command& ThisCommand() {
    for (const Command& c : Commands())
        if (std::string_view(c.name) == "dump") return c;
    return Commands().front();
}

}  // namespace

int RunDump(CommandContext& context) {
    const Command& self = ThisCommand();
    if (context.args.size() != 1 || context.args[0].empty() || context.args[0][0] == '-')
        return BadArguments(
            context, self, context.args.size() == 1 ? "άγνωστη επιλογή: " + context.args[0] : "δώστε ένα αρχείο έργου");
    const std::filesystem::path path = common::PathFromUtf8(context.args[0]);
    // Read as it is: unlike opening in the program, a missing file is not created.
    const fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    std::string message;
    if (!project.readFromFile(path, message)) return PrintError(context, message);
    context.out << common::WriteJson(ProjectToJson(project)) << "\n";
    return kExitOk;
}

}  // namespace cli
