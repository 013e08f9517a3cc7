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
    unsigned bit;           // its CommandBit in the table of options
    const char* arguments;  // what it takes besides options: "ΑΡΧΕΙΟ"; empty for none
    const char* summary;    // what it does
    int (*run)(CommandContext& context);
};

// The registered commands, in the order --help lists them.
const std::vector<Command>& Commands();
const Command& CommandNamed(std::string_view name);
// "report ΑΡΧΕΙΟ [--format ...] ...": the command's usage, its options from the table.
std::string Usage(const Command& command);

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
