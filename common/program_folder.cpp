#include "common/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace common {
namespace {

std::filesystem::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / ProgramFolder::kBaseName;
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / ProgramFolder::kBaseName;
}

}  // namespace

ProgramFolder ProgramFolder::resolve(const std::filesystem::path& executable,
                                     const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        ProgramFolder folder(std::filesystem::absolute(*dataDir));
        folder.ensureExists();
        return folder;
    }
    std::error_code ec;
    std::filesystem::path exe = executable;
    if (exe.empty()) exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!exe.empty()) {
        const std::filesystem::path dir = std::filesystem::absolute(exe, ec).parent_path();
        if (!dir.empty() && ::access(dir.c_str(), W_OK) == 0) return ProgramFolder(dir);
    }
    ProgramFolder folder(UserDataFolder());
    folder.ensureExists();
    return folder;
}

std::filesystem::path ProgramFolder::pathWithExtension(const std::string& extension) const {
    return m_dir / (std::string(kBaseName) + extension);
}

bool ProgramFolder::ensureExists() const {
    std::error_code ec;
    if (std::filesystem::is_directory(m_dir, ec)) return true;
    std::filesystem::create_directories(m_dir, ec);
    return std::filesystem::is_directory(m_dir, ec);
}

std::optional<std::filesystem::path> TakeDataDirArgument(int& argc, char** argv, bool* missingValue) {
    std::optional<std::filesystem::path> result;
    if (missingValue) *missingValue = false;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--data-dir") == 0) {
            if (i + 1 < argc) {
                result = std::filesystem::path(argv[++i]);
            } else if (missingValue) {
                *missingValue = true;
            }
            continue;
        }
        if (std::strncmp(arg, "--data-dir=", 11) == 0) {
            result = std::filesystem::path(arg + 11);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    argv[out] = nullptr;  // argv holds argc + 1 entries, out <= argc
    return result;
}

}  // namespace common
