#pragma once
// "The program's folder": where settings, parameter files, the report settings
// file and the project folder live, one folder for the program and the
// command-line tool alike. The user's data folder ($XDG_DATA_HOME/korvane, or
// ~/.local/share/korvane; %APPDATA%\korvane on Windows) unless the executable stands in a portable copy (a
// writable folder that already holds korvane.INI); an explicit --data-dir wins.
// An installed executable's folder (/usr/bin, C:\Program Files) is therefore never
// written to.
#include <filesystem>
#include <optional>
#include <string>

namespace common {

class ProgramFolder {
public:
    // The program file's base name: the files are korvane.INI, korvane.SET, ...
    static constexpr const char* kBaseName = "korvane";

    // executable: the running program's path (empty: asked of the system).
    // dataDir: the --data-dir override, if any. The folder is created when missing.
    static ProgramFolder resolve(const std::filesystem::path& executable = {},
                                 const std::optional<std::filesystem::path>& dataDir = std::nullopt);
    // The folder resolve picks, without creating anything (for --help and the like).
    static ProgramFolder locate(const std::filesystem::path& executable = {},
                                const std::optional<std::filesystem::path>& dataDir = std::nullopt);
    // $XDG_DATA_HOME/korvane when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/korvane; on Windows %APPDATA%\korvane.
    static std::filesystem::path userDataFolder();
    // The running program's path (/proc/self/exe, GetModuleFileNameW); empty when it cannot be read.
    static std::filesystem::path runningExecutable();

    explicit ProgramFolder(std::filesystem::path dir) : m_dir(std::move(dir)) {}

    const std::filesystem::path& dir() const { return m_dir; }
    // The program's path with its extension replaced: PathWithExtension(".INI").
    std::filesystem::path pathWithExtension(const std::string& extension) const;
    // Creates the folder when it is missing; false when that fails.
    bool ensureExists() const;

private:
    std::filesystem::path m_dir;
};

// Takes "--data-dir DIR" or "--data-dir=DIR" out of an argument list (argv[0] stays);
// returns the folder when it was given. Missing value: sets missingValue. The
// arguments are UTF-8 (platform::CommandLineArguments gives them so on Windows).
std::optional<std::filesystem::path> TakeDataDirArgument(int& argc, char** argv, bool* missingValue = nullptr);

// Why a --data-dir value cannot be the program's folder, as one Greek line (UTF-8):
// it is empty, or it names something that exists and is no folder (a file, a
// device). Empty when it can be; a folder that does not exist yet is created.
std::string DataDirProblem(const std::filesystem::path& dir);

}  // namespace common
