// -o on Linux: a link is followed and the file it names replaced; a device, a pipe
// or a folder, named or linked, is refused and left as it was.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

#include "tests/cli/output_fixture.h"

namespace fs = std::filesystem;

// Regression: a FIFO or a link named by -o was replaced by a plain file (and, as
// root, "-o /dev/null" the system's own node).
TEST_F(OutputOption, HostileTargets) {
    fs::create_directories(folder / "real");
    fs::create_directories(folder / "out");
    TempFolder::Write(folder / "real" / "old.rtf", "old");
    ASSERT_EQ(::mkfifo((folder / "out" / "fifo").c_str(), 0600), 0);
    fs::create_symlink("../real/old.rtf", folder / "out" / "link.rtf");
    fs::create_symlink(folder / "real" / "new.rtf", folder / "out" / "dangling.rtf");
    fs::create_symlink("/dev/null", folder / "out" / "null");
    fs::create_symlink(folder / "real", folder / "out" / "to-folder");
    fs::create_symlink("loop", folder / "out" / "loop");

    struct Case {
        const char* name;
        int code;
        std::string reason;       // of the refusal; empty when written
        fs::path written;         // the file that then holds the report
        fs::file_type typeAfter;  // of the name given to -o
    };
    const Case cases[] = {
        {"link.rtf", 0, "", folder / "real" / "old.rtf", fs::file_type::symlink},
        {"dangling.rtf", 0, "", folder / "real" / "new.rtf", fs::file_type::symlink},
        {"fifo", 1, "δεν είναι κανονικό αρχείο", {}, fs::file_type::fifo},
        {"null", 1, "δεν είναι κανονικό αρχείο", {}, fs::file_type::symlink},
        {"to-folder", 1, "είναι φάκελος", {}, fs::file_type::symlink},
        {"loop", 1, "δεν είναι κανονικό αρχείο", {}, fs::file_type::symlink},
    };
    const std::string expected = Report("-").out;
    ASSERT_FALSE(expected.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = (folder / "out" / c.name).string();
        const clitest::Result r = Report(output);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.reason.empty() ? "" : WriteError(output, c.reason));
        EXPECT_EQ(fs::symlink_status(folder / "out" / c.name).type(), c.typeAfter);
        if (!c.written.empty()) EXPECT_EQ(TempFolder::Read(c.written), expected);
    }
    // Nothing else appeared beside the targets, and the folder a link names is untouched.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), {}), 6);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), {}), 2);
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}
