#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "common/utf8_path.h"
#include "report/fee_workbook.h"
#include "tests/temp_folder.h"

namespace {

// TMP set for one test (the temporary folder Windows programs are given), put back after.
class ScopedTemporaryFolder {
public:
    explicit ScopedTemporaryFolder(const std::filesystem::path& folder) {
        if (const wchar_t* old = _wgetenv(L"TMP")) m_old = old;
        _wputenv_s(L"TMP", folder.wstring().c_str());
    }
    ~ScopedTemporaryFolder() { _wputenv_s(L"TMP", m_old ? m_old->c_str() : L""); }
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

private:
    std::optional<std::wstring> m_old;
};

}  // namespace

// A user named in Greek has a Greek temporary folder, and on a Windows whose
// code page is not Greek the C library's narrow file names cannot reach it: the
// workbook is still written there.
TEST(FeeWorkbookOnWindows, WrittenThroughATemporaryFolderNamedInGreek) {
    if (!report::WorkbookWriterAvailable()) GTEST_SKIP() << "this build writes no .xlsx file";
    TempFolder temp;
    const std::filesystem::path greek = temp.path() / L"Γιώργος Παπαδόπουλος";
    std::filesystem::create_directories(greek);
    std::string bytes;
    std::string error;
    {
        ScopedTemporaryFolder tmp(greek);
        ASSERT_NE(common::PathToUtf8(std::filesystem::temp_directory_path()).find("Παπαδόπουλος"), std::string::npos);
        const report::Sheet sheet{"Σύνοψη", {{{std::string("Αμοιβή"), report::SheetNumber{1234.56}}}}};
        ASSERT_TRUE(report::WriteWorkbook({sheet}, bytes, error)) << error;
    }
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_TRUE(std::filesystem::is_empty(greek)) << "the temporary workbook was left behind";
}
