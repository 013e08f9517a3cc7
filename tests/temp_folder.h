#pragma once
// A fresh folder per test, removed afterwards. The name carries the process id, so
// the same test running at the same time from another build tree gets its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files.h"
#include "common/platform.h"

class TempFolder {
public:
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("korvane-test-" + std::to_string(common::platform::CurrentProcessId()) + "-" +
                 std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~TempFolder() { std::filesystem::remove_all(m_dir); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return m_dir / name; }
    const std::filesystem::path& path() const { return m_dir; }

    static std::string Read(const std::filesystem::path& file) {
        std::string bytes;
        EXPECT_TRUE(common::ReadWholeFile(file, bytes)) << file;
        return bytes;
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        ASSERT_TRUE(common::WriteFileAtomically(file, bytes)) << file;
    }

private:
    std::filesystem::path m_dir;
};
