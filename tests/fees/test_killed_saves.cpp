// Saves of the largest project killed at random moments: the target stays whole,
// and whatever a killed save left is gone after the next save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "bench/largest_project.h"
#include "common/files.h"
#include "common/message_sink.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 30;

std::size_t EntryCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

TEST(KilledSaves, TargetStaysWholeAndTheNextSaveLeavesNoStrayFile) {
    const fees::RegulationTables tables;
    fees::TkvrPROJECT0 project(tables);
    bench::FillLargestProject(project);
    const std::string largest = project.fileBytes();
    project.Title.set("x");
    project.NameTexts[3].set("other office");
    const std::string other = project.fileBytes();
    ASSERT_NE(largest, other);

    std::mt19937 random(20241212);
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed file");
        TempFolder folder;
        const fs::path target = folder / "largest.OIKKvrData";
        TempFolder::Write(target, other);
        int leftBehind = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Saves the two versions in turn until it is killed.
                for (bool first = true;; first = !first) {
                    const std::string& bytes = first ? largest : other;
                    if (named) {
                        common::save_detail::WriteThroughNamedTemporary(target, bytes, nullptr);
                    } else {
                        common::WriteFileAtomically(target, bytes);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);

            const std::string saved = TempFolder::Read(target);
            EXPECT_TRUE(saved == largest || saved == other) << "kill " << kill << ": " << saved.size() << " bytes";
            if (EntryCount(folder.path()) > 1) ++leftBehind;
            ASSERT_TRUE(common::WriteFileAtomically(target, other));
            EXPECT_EQ(EntryCount(folder.path()), 1u) << "kill " << kill;
        }
        // How often a kill came while a named file existed; for the record, not a rule.
        RecordProperty(named ? "left_by_named" : "left_by_unnamed", leftBehind);
    }
}
