/*
 * Loads the program folder's parameter files with the extensions .SET and .KMD into the regulation
 * tables through LoadParameterFile. A missing file counts as success and leaves the tables
 * untouched. A file over fees::kMaxParameterFileBytes, an unreadable file, or one the tables'
 * reader refuses prints one error and gives false.
 */
#include "cli/program_tables.h"

#include <ostream>
#include <system_error>

#include "cli/command.h"
#include "common/files.h"
#include "fees/tables.h"

namespace cli {
namespace {

template <typename Read>
bool LoadParameterFile(CommandContext& context, const std::string& extension, Read read) {
    const std::filesystem::path path = context.programFolder().pathWithExtension(extension);
    std::error_code ec;
    // An error while checking existence counts as no file, since exists then returns false.
    if (!std::filesystem::exists(path, ec)) return true;
    std::string bytes;
    const common::ReadFailure failure = common::ReadFileWithin(path, fees::kMaxParameterFileBytes, bytes);
    std::string problem;
    if (failure == common::ReadFailure::None && read(bytes, problem)) return true;
    // The reader's own problem text wins; without one the message describes the read failure.
    PrintError(context, problem.empty() ? fees::ReadErrorText(path, failure, fees::kMaxParameterFileBytes)
                                        : fees::ReadErrorText(path, problem));
    return false;
}

}  // namespace

bool LoadProgramUseTable(CommandContext& context, fees::RegulationTables& tables) {
    return LoadParameterFile(context, ".SET", [&](const std::string& b, std::string& problem) {
        return tables.readUseFileBytes(b, &problem);
    });
}

bool LoadProgramKmTable(CommandContext& context, fees::RegulationTables& tables) {
    return LoadParameterFile(context, ".KMD", [&](const std::string& b, std::string& problem) {
        return tables.readKmFileBytes(b, &problem);
    });
}

}  // namespace cli
