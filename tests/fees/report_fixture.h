#pragma once
// Projects built the way the editor builds them, and report lines compared as UTF-8.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "fees/project.h"

namespace fees_test {

// Use rows (zero-based) and study indices named for the tests.
inline constexpr int kHouse = 0;      // ΣΒν 1, ΣΑ 1, Σστ 0.35, category III
inline constexpr int kOffice = 1;     // ΣΒν 1.4, Σστ 0.3
inline constexpr int kHospital = 16;  // ΣΒν 3.13, category IV
inline constexpr int kChurch = 28;    // ΣΒν 0
inline constexpr int kArchitectural = 0;
inline constexpr int kStructural = 1;
inline constexpr int kPassiveFire = 2;
inline constexpr int kEnergy = 4;
inline constexpr int kWaterSupply = 7;
inline constexpr int kHeating = 12;
inline constexpr int kCombined = 26;

struct UseArea {
    int use;
    const char* area;  // as typed in the editor
};

struct ReportFixture : testing::Test {
    fees::RegulationTables tables;
    fees::TkvrPROJECT project{tables};
    common::CollectingSink sink;

    ReportFixture() { project.Clear(); }

    // A new building with the uses and studies chosen as in the editor: each study
    // covers every use, categories as ResetCategories gives them.
    int AddBuilding(std::initializer_list<UseArea> uses, std::initializer_list<int> studies) {
        const int b = project.AddBuilding();
        project.BuildingCount = b + 1;
        for (const UseArea& u : uses) project.SetUse(b, u.use, true, u.area);
        for (const int s : studies) project.SetStudy(b, s, true, 0);
        project.ResetCategories(b);
        return b;
    }
    fees::BuildingRecord& Building(int b) { return *project.Buildings[static_cast<std::size_t>(b)]; }

    // Composes and returns the report as UTF-8 lines.
    std::vector<std::string> Compose() {
        EXPECT_TRUE(project.ComposeReport(sink));
        return Lines();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const std::string& line : project.ReportLines) out.push_back(common::Cp1253ToUtf8(line));
        return out;
    }
};

// The text written over the start of `width` blanks (width in characters).
inline std::string Over(const std::string& utf8, int width) {
    std::string cp = common::Cp(utf8);
    if (static_cast<int>(cp.size()) < width) cp.resize(static_cast<std::size_t>(width), ' ');
    return common::Cp1253ToUtf8(cp);
}
inline std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The lines from the first that starts with `first`, `count` of them (fewer at the end).
inline std::vector<std::string> Slice(const std::vector<std::string>& lines, const std::string& first,
                                      std::size_t count) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(first, 0) == 0)
            return std::vector<std::string>(
                lines.begin() + static_cast<std::ptrdiff_t>(i),
                lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), i + count)));
    }
    return {};
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Line-by-line comparison that names the first difference.
inline void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << " differs\n  actual:   [" << actual[i] << "]\n  expected: [" << expected[i]
                          << "]";
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size()) << "first extra line: ["
                                              << (actual.size() > n     ? actual[n]
                                                  : expected.size() > n ? expected[n]
                                                                        : "")
                                              << "]";
}

}  // namespace fees_test
