// -o on Windows: the DOS device names are no files to replace.
#include <filesystem>

#include "tests/cli/output_fixture.h"

TEST_F(OutputOption, DeviceNamesAreRefused) {
    for (const std::string name : {"NUL", "con.rtf", "COM1"}) {
        SCOPED_TRACE(name);
        const std::string output = (folder / name).string();
        const clitest::Result r = Report(output);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, WriteError(output, "δεν είναι κανονικό αρχείο"));
    }
}
