/*
 * Decides the folder holding the program's data files: an explicit data folder wins, then the
 * executable's own folder when a base-name INI file sits there and the folder is writable,
 * otherwise a per-user folder under the platform's data base. TakeDataDirArgument removes the
 * --data-dir option from argv before other parsing sees it, and DataDirProblem judges its value.
 * resolve is locate followed by creating the folder; every data file path is then the base name
 * plus an extension inside it.
 */
#include "common/program_folder.h"

#include <cstring>

#include "common/platform.h"
#include "common/utf8_path.h"

namespace common {

std::filesystem::path ProgramFolder::userDataFolder() {
    return platform::UserDataBase() / kBaseName;
}

std::filesystem::path ProgramFolder::runningExecutable() {
    return platform::RunningExecutable();
}

ProgramFolder ProgramFolder::locate(const std::filesystem::path& executable,
                                    const std::optional<std::filesystem::path>& dataDir) {
    std::error_code ec;
    // The given folder is made absolute against the current directory and used without the INI
    // check; when absolute fails it yields an empty path.
    if (dataDir) return ProgramFolder(std::filesystem::absolute(*dataDir, ec));
    // An empty executable means asking the system, which may also answer empty, leading to the
    // per-user folder.
    std::filesystem::path exe = executable.empty() ? runningExecutable() : executable;
    if (!exe.empty()) {
        const std::filesystem::path dir = std::filesystem::absolute(exe, ec).parent_path();
        // A portable copy: the user put a settings file beside the program. Without one
        // the program's folder is never the executable's, so that an installed program
        // (or one run as root) writes nothing into a system folder, and the program and
        // the tool of one build tree share their files.
        const std::filesystem::path ini = dir / (std::string(kBaseName) + ".INI");
        // The writable test keeps a read-only install that holds an INI on the per-user folder.
        if (!dir.empty() && std::filesystem::is_regular_file(ini, ec) && platform::FolderWritable(dir))
            return ProgramFolder(dir);
    }
    return ProgramFolder(userDataFolder());
}

ProgramFolder ProgramFolder::resolve(const std::filesystem::path& executable,
                                     const std::optional<std::filesystem::path>& dataDir) {
    ProgramFolder folder = locate(executable, dataDir);
    // locate alone creates no folder; resolve does, and ignores whether that succeeded.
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
    // Parents are created as needed and the result rechecked, so a path naming a file gives false.
    return std::filesystem::is_directory(m_dir, ec);
}

std::optional<std::filesystem::path> TakeDataDirArgument(int& argc, char** argv, bool* missingValue) {
    std::optional<std::filesystem::path> result;
    if (missingValue) *missingValue = false;
    // Kept arguments are compacted in place from index 1; argv[0] stays where it is.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--data-dir") == 0) {
            if (i + 1 < argc) {
                // Each occurrence overrides the one before, so the last --data-dir wins.
                result = PathFromUtf8(argv[++i]);
            } else if (missingValue) {
                *missingValue = true;
            }
            // A trailing --data-dir with no value is dropped, and flagged when the caller asked.
            continue;
        }
        if (std::strncmp(arg, "--data-dir=", 11) == 0) {
            result = PathFromUtf8(arg + 11);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    argv[out] = nullptr;  // argv holds argc + 1 entries, out <= argc
    return result;
}

std::string DataDirProblem(const std::filesystem::path& dir) {
    if (dir.empty()) return "Το --data-dir δεν ονομάζει φάκελο.";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(dir, ec);
    // A folder that does not exist yet is accepted, as resolve creates it; only an existing
    // non-folder is reported.
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return {};
    return "Το --data-dir πρέπει να ονομάζει φάκελο: " +
           std::string(reinterpret_cast<const char*>(dir.u8string().c_str())) + " δεν είναι φάκελος.";
}

}  // namespace common
