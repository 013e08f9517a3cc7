// The RTF goes to the user's word processor: when LibreOffice is installed, it must
// read a rendered fee report and find its Greek headings and amounts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/cp1253.h"
#include "common/files.h"
#include "report/render_report_lines.h"
#include "tests/report/fee_report_projects.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Runs the program with these arguments (no shell); -1 when it cannot start or runs too long.
int RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "korvane-rtf-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

}  // namespace

// What the report shows of a line: its cells joined, or its display text; empty for
// a line that shows nothing.
std::string Shown(const std::string& line) {
    if (line.size() > report::kMaxRichTextLine) return {};
    if (line.size() > 1 && line.front() == 'X' && line.find('@') != std::string::npos) {
        std::string shown;
        for (const std::string& cell : report::SplitCells(line.substr(1), '@')) shown += report::CleanRunText(cell);
        return shown;
    }
    return report::PlainLineText(line);
}

TEST(WordProcessorClient, LibreOfficeReadsTheRenderedReport) {
    const fs::path soffice = FindProgram("soffice");
    if (soffice.empty()) GTEST_SKIP() << "soffice (LibreOffice) is not installed; the word-processor check is skipped";

    const std::vector<std::string> composed = report::testing::ComposedFeeReport(2, 3);
    std::vector<std::string> lines = composed;
    // An exponent, and the line after it: a superscript that the word processor does
    // not see ended swallows the rest of its paragraph and the next paragraph break.
    lines.insert(lines.begin() + 12, {common::Cp("*Αμοιβή=©x+1½"), common::Cp("*Επόμενη γραμμή")});
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path rtf = folder.path() / "report.rtf";
    ASSERT_TRUE(common::WriteFileAtomically(rtf, report::RenderReportLines(lines, "Courier New", 8, 2)));

    // A profile of its own, so that the run neither needs nor touches the user's.
    const auto convert = [&](const std::string& format) {
        return RunProgram({soffice.string(), "--headless", "--norestore", "--nolockcheck",
                           "-env:UserInstallation=file://" + (folder.path() / "profile").string(), "--convert-to",
                           format, "--outdir", folder.path().string(), rtf.string()},
                          std::chrono::seconds(300));
    };
    ASSERT_EQ(convert("txt:Text (encoded):UTF8"), 0);
    ASSERT_EQ(convert("fodt"), 0);
    std::string text, document;
    ASSERT_TRUE(common::ReadWholeFile(folder.path() / "report.txt", text));
    ASSERT_TRUE(common::ReadWholeFile(folder.path() / "report.fodt", document));

    // The report's font, which keeps its columns of amounts aligned, survives.
    EXPECT_NE(document.find("style:font-name=\"Courier New\""), std::string::npos);

    // Every line that the report shows, in order, blanks and all: headings, names,
    // formulas, amounts and totals.
    std::vector<std::string> converted;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        converted.push_back(text.substr(start, end - start));
    }
    std::size_t at = 0;
    int found = 0;
    for (const std::string& line : composed) {
        const std::string shown = Shown(line);
        if (shown.empty()) continue;
        const std::string wanted = common::Cp1253ToUtf8(std::string(report::kMarginSpaces) + shown);
        const auto hit = std::find(converted.begin() + static_cast<std::ptrdiff_t>(at), converted.end(), wanted);
        ASSERT_NE(hit, converted.end()) << "missing or out of order: [" << wanted << "]";
        at = static_cast<std::size_t>(hit - converted.begin()) + 1;
        ++found;
    }
    EXPECT_GT(found, 100);
    const auto exponent = std::find(converted.begin(), converted.end(), "     Αμοιβή=x+10.50 ");
    ASSERT_NE(exponent, converted.end());
    EXPECT_EQ(*(exponent + 1), "     Επόμενη γραμμή");
}
