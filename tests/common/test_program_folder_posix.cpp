// The program folder on Linux: the XDG data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/program_folder.h"
#include "tests/temp_folder.h"

using common::ProgramFolder;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // The old value is saved before the variable is changed, so the destructor can put back a
    // variable that was set, or remove one that was not.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // The text is copied at once because setenv may overwrite the buffer that getenv's pointer
        // refers to.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

// Where the program and the tool keep their files: never the executable's folder
// unless a portable copy put korvane.INI there; --data-dir above everything.
TEST(ProgramFolder, ChoiceOfFolder) {
    TempFolder temp;
    const fs::path exeDir = temp / "bin";
    const fs::path portable = temp / "portable";
    const fs::path notAFile = temp / "dir-named-ini";
    // The bin folder and the folder holding a directory named korvane.INI both have no settings
    // file, so the choice falls to the XDG folder.
    for (const fs::path& d : {exeDir, portable, notAFile}) fs::create_directories(d);
    TempFolder::Write(portable / "korvane.INI", "[EURO]\nINDEX=1\n");
    // A directory with the settings file's name shows that only a regular file marks a portable
    // copy.
    fs::create_directories(notAFile / "korvane.INI");
    const fs::path xdg = temp / "xdg";
    const fs::path home = temp / "home";

    struct Case {
        const char* what;
        fs::path executable;
        std::optional<fs::path> dataDir;
        std::optional<std::string> xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {"a writable executable folder without settings", exeDir / "korvane", {}, xdg.string(), xdg / "korvane"},
        {"the tool beside it", exeDir / "korvane-report", {}, xdg.string(), xdg / "korvane"},
        {"a portable copy", portable / "korvane", {}, xdg.string(), portable},
        {"a folder named korvane.INI is no settings file", notAFile / "korvane", {}, xdg.string(), xdg / "korvane"},
        {"--data-dir above a portable copy", portable / "korvane", temp / "data", xdg.string(), temp / "data"},
        {"no XDG_DATA_HOME", exeDir / "korvane", {}, std::nullopt, home / ".local/share/korvane"},
        {"a relative XDG_DATA_HOME is ignored",
         exeDir / "korvane",
         {},
         std::string("rel"),
         home / ".local/share/korvane"},
    };
    // HOME is set for the whole loop so the ~/.local/share fallback resolves inside the temporary
    // folder.
    ScopedEnv homeEnv("HOME", home.string());
    for (const Case& c : cases) {
        // This is declared inside the loop so each case's value is undone before the next case;
        // std::nullopt unsets the variable.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(ProgramFolder::locate(c.executable, c.dataDir).dir(), c.expected) << c.what;
    }
}

TEST(ProgramFolder, LocateCreatesNothingResolveCreatesTheFolder) {
    TempFolder temp;
    ScopedEnv xdgEnv("XDG_DATA_HOME", (temp / "xdg").string());
    EXPECT_EQ(ProgramFolder::locate(temp / "korvane").dir(), temp / "xdg" / "korvane");
    // locate only computes the path and leaves the filesystem untouched.
    EXPECT_FALSE(fs::exists(temp / "xdg"));

    const ProgramFolder folder = ProgramFolder::resolve(temp / "korvane");
    EXPECT_TRUE(fs::is_directory(temp / "xdg" / "korvane"));
    EXPECT_EQ(folder.pathWithExtension(".INI"), temp / "xdg" / "korvane" / "korvane.INI");

    // With an empty executable path and a data dir, resolve creates that folder, and file names
    // inside it still use the korvane stem.
    const ProgramFolder data = ProgramFolder::resolve({}, temp / "data");
    EXPECT_TRUE(fs::is_directory(temp / "data"));
    EXPECT_EQ(data.pathWithExtension(".SET").filename(), "korvane.SET");
}
