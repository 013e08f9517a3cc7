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
#include "tests/report/large_report_fixture.h"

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

// Blanks as one plain blank: the word processor's text export writes runs of blanks
// with other space characters to keep their width.
std::string OneBlank(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        bool blank = utf8[i] == ' ' || utf8[i] == '\t';
        std::size_t skip = 0;
        for (const std::string_view space : {"\u2006", "\u00A0", "\u2002", "\u2003"}) {
            if (utf8.substr(i, space.size()) == space) {
                blank = true;
                skip = space.size() - 1;
            }
        }
        i += skip;
        if (!blank) {
            out += utf8[i];
        } else if (out.empty() || out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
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

TEST(WordProcessorClient, LibreOfficeReadsTheRenderedReport) {
    const fs::path soffice = FindProgram("soffice");
    if (soffice.empty()) GTEST_SKIP() << "soffice (LibreOffice) is not installed; the word-processor check is skipped";

    std::vector<std::string> lines = report::testing::LargeFeeReportLines(2, 3);
    // An exponent, and the line after it: a superscript that the word processor does
    // not see ended swallows the rest of its paragraph and the next paragraph break.
    lines.insert(lines.begin() + 12, {common::Cp("*Αμοιβή=©x+1½"), common::Cp("*Επόμενη γραμμή")});
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path rtf = folder.path() / "report.rtf";
    ASSERT_TRUE(common::WriteFileAtomically(rtf, report::RenderReportLines(lines, "Courier New", 8, 2)));

    // A profile of its own, so that the run neither needs nor touches the user's.
    const int status = RunProgram({soffice.string(), "--headless", "--norestore", "--nolockcheck",
                                   "-env:UserInstallation=file://" + (folder.path() / "profile").string(),
                                   "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder.path().string(),
                                   rtf.string()},
                                  std::chrono::seconds(300));
    ASSERT_EQ(status, 0);
    std::string converted;
    ASSERT_TRUE(common::ReadWholeFile(folder.path() / "report.txt", converted));
    const std::string text = OneBlank(converted);

    std::vector<std::string> wanted = {"Αμοιβή=x+10.50 \n Επόμενη γραμμή", "Υπολογισμός Αμοιβών Μελετών", "Τρέχουσα ισχύουσα τιμή τκ=1.435",
                                       "2.1. ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ", "Σύνολα Αμοιβών ΚΤΙΡΙΟ 2", "ΦΕΚ 407/Β/9-42010"};
    // Every amount line of the totals, as the report shows it.
    for (const std::string& line : lines) {
        if (line.rfind(common::Cp("+Συνολική αμοιβή"), 0) == 0 || line.rfind(common::Cp("XΑμοιβή"), 0) == 0) {
            std::string shown;
            if (line.front() == 'X') {
                for (const std::string& cell : report::SplitCells(line.substr(1), '@')) {
                    shown += report::CleanRunText(cell);
                }
            } else {
                shown = report::PlainLineText(line);
            }
            wanted.push_back(OneBlank(common::Cp1253ToUtf8(shown)));
        }
    }
    ASSERT_GT(wanted.size(), 10u);
    for (const std::string& w : wanted) {
        EXPECT_NE(text.find(w), std::string::npos) << "missing: " << w;
    }
}
