#pragma once
// One command of korvane-report and the helpers the commands share.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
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
    common::ProgramFolder programFolder() const { return common::ProgramFolder::resolve({}, dataDir); }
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

// Writes "korvane-report: <message>" as one line; returns kExitBadInput.
int PrintError(CommandContext& context, const std::string& message);
// The line itself: the message (UTF-8) with its control characters, and bytes that
// are no UTF-8, written as escapes ("\n", "\x1b", "\u0085"), so that text from a
// file or from JSON can neither break the line nor reach the terminal as a command.
void PrintErrorLine(std::ostream& err, std::string_view message);
std::string EscapedForLine(std::string_view message);

}  // namespace cli
