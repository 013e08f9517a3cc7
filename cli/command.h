#pragma once
// One command of korvane-report and the helpers the commands share.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/program_folder.h"

namespace cli {

class PageBackend;

struct CommandContext {
    std::vector<std::string> args;  // after the command name, --data-dir removed
    std::optional<std::filesystem::path> dataDir;
    std::ostream& out;
    std::ostream& err;
    PageBackend* pageBackend = nullptr;  // fonts and PDF, when the tool has them

    // The program's folder, honouring --data-dir.
    common::ProgramFolder programFolder() const { return common::ProgramFolder::Resolve({}, dataDir); }
};

struct Command {
    const char* name;
    const char* usage;    // one line: "dump FILE"
    const char* summary;  // one line, what it does
    int (*run)(CommandContext& context);
};

// The registered commands, in the order --help lists them.
const std::vector<Command>& Commands();

// Writes "korvane-report: <message>" and the usage line of the command; returns kExitBadArguments.
int BadArguments(CommandContext& context, const Command& command, const std::string& message);

}  // namespace cli
