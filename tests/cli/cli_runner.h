#pragma once
// korvane-report run in the test's process, its output captured.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace clitest {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// With a folder, as if "--data-dir FOLDER" came first; with a page backend, as the
// tool that has fonts and PDF.
inline Result RunCli(std::vector<std::string> args, const std::filesystem::path& dataDir = {},
                     cli::PageBackend* pageBackend = nullptr) {
    if (!dataDir.empty()) args.insert(args.begin(), {"--data-dir", dataDir.string()});
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err, pageBackend);
    return {code, out.str(), err.str()};
}

}  // namespace clitest
