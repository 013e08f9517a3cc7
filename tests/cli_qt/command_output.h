#pragma once
// The standard output of a shell command, for the tests that read files back with
// other programs (poppler, LibreOffice).
#include <cstdio>
#include <optional>
#include <string>

namespace clitest {

// The command's standard output, or nothing when it cannot run or fails.
inline std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

}  // namespace clitest
