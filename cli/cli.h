#pragma once
// korvane-report: the command-line tool, callable from tests without a process.
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit codes of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;      // unreadable file, bad JSON, a fee that cannot be computed
inline constexpr int kExitBadArguments = 2;  // unknown command or option, missing value

class PageBackend;

// args excludes the program name. Output is UTF-8. pageBackend: fonts and PDF for the
// report's page formats; without it those formats are refused.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, PageBackend* pageBackend = nullptr);

}  // namespace cli
