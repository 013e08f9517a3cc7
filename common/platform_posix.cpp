// The POSIX side of platform.h (Linux).
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "common/platform.h"

namespace common::platform {

long CurrentProcessId() {
    return static_cast<long>(::getpid());
}

bool ProcessRunning(long pid) {
    // Signal 0 only tests; a process of another user fails with EPERM rather than ESRCH and so
    // counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::filesystem::path UserDataBase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share";
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    // The error code is dropped; a failed read gives an empty path.
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

bool FolderWritable(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // The bytes of argv pass through unchanged, taken as UTF-8 already.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void PrepareStandardStreams() {}

void UseStartingConsole() {}

std::string PreferredQtPlatform(bool drawsOnly) {
    return drawsOnly ? "offscreen" : "";
}

bool ReadLongDouble(std::string_view text, long double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed; from_chars takes no leading '+' or blanks.
    return ec == std::errc() && end == text.data() + text.size();
}

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    ::localtime_r(&moment, &local);
    return local;
}

std::string SystemErrorText(int code) {
    return std::strerror(code);
}

}  // namespace common::platform
