#pragma once
// The regulation's working tables as the program has them after start: the built-in
// values, then the parameter files of the program's folder. Unlike the program, a
// command leaves a damaged parameter file where it is: it says so and fails.
namespace fees {
class RegulationTables;
}

namespace cli {

struct CommandContext;

// False (with the read message on standard error) when a file is there but cannot be read.
bool LoadProgramUseTable(CommandContext& context, fees::RegulationTables& tables);
bool LoadProgramKmTable(CommandContext& context, fees::RegulationTables& tables);

}  // namespace cli
