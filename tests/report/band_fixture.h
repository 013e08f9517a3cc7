#pragma once
// The page composer fed with report lines, built with text of fixed widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "report/program_computation_unit.h"

namespace report::testing {

// Every byte 2 mm wide; a line of a font half its point size high, in millimetres.
class FixedMeasure : public TextMeasure {
public:
    static constexpr double kByteWidthMM = 2;
    double textWidth(const std::string& text, const LabelFont&) override {
        return kByteWidthMM * static_cast<double>(text.size());
    }
    double lineHeight(const LabelFont& font) override { return font.size / 2; }
};

struct BandFixture : ::testing::Test {
    common::SilentSink sink;
    TProgramComputationUnit composer{sink};
    FixedMeasure measure;
    LabelFont reportFont{"Courier New", 8};  // the standard report font: size index 1

    // Composes the lines (UTF-8) as the report window does and builds the bands.
    std::vector<Band> Build(const std::vector<std::string>& utf8Lines, int lineDistanceMM = 4,
                            Color substitute = kRed) {
        std::vector<std::string> lines;
        for (const std::string& line : utf8Lines) lines.push_back(common::Cp(line));
        composer.ClearRepStringsforNewStart();
        composer.StartReport();
        composer.AddReportLines(lines, 0);
        return composer.BuildBands(reportFont, lineDistanceMM, measure, substitute);
    }

    // The labels of the band after the opening band, which is where lines of a report
    // without bar lines go.
    std::vector<BandLabel> Labels(const std::vector<std::string>& utf8Lines, Color substitute = kRed) {
        const std::vector<Band> bands = Build(utf8Lines, 4, substitute);
        EXPECT_GE(bands.size(), 2u);
        return bands.size() >= 2 ? bands[1].labels : std::vector<BandLabel>{};
    }
};

inline std::string Utf8(const std::string& cp1253) {
    return common::Cp1253ToUtf8(cp1253);
}

}  // namespace report::testing
