#pragma once
// The program's own command line: korvane [--data-dir DIR] [PROJECT.OIKKvrData],
// --help, --version. Qt's options (-platform, -style, ...) are taken out by the
// application object before the rest is read; --data-dir by TakeDataDirArgument.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ProgramArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> projectFile;  // as given: relative to the working folder
    std::string error;                       // not empty: the arguments make no sense
};

// args: the arguments after the program's name. "--" ends the options, so that a
// project file whose name begins with "-" can be opened.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

// The text of --help; programFolder is the folder the program would use.
std::string ProgramHelpText(const std::string& programFolder);

}  // namespace app
