// Report lines grouped into bands: kinds, heights, page breaks and the fee report.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/numeric_text.h"
#include "tests/report/band_fixture.h"
#include "tests/report/fee_report_projects.h"

using namespace report;
using report::testing::BandFixture;
using report::testing::Utf8;

namespace {

using Composition = BandFixture;

// Returns count copies of the same report line; the default is a plain line with code "*".
std::vector<std::string> Lines(int count, const std::string& line = "*α") {
    return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

// Turns the texts to UTF-8 so a failed comparison prints readable Greek.
std::vector<std::string> LabelTexts(const Band& band) {
    std::vector<std::string> texts;
    for (const BandLabel& label : band.labels) texts.push_back(Utf8(label.text));
    return texts;
}

}  // namespace

// A second StartReport starts over instead of adding a band, so the band count stays at 1. A title
// puts a code-4 line and a blank line in front of the closing bar line.
TEST_F(Composition, StartReportOpensTheFirstBand) {
    composer.StartReport();
    ASSERT_EQ(composer.NumberofBands(), 1);
    EXPECT_EQ(composer.bandKind(0), TProgramComputationUnit::kOpeningBand);
    EXPECT_EQ(composer.bandLines(), std::vector<std::string>{"|"});

    composer.StartReport(common::Cp("Τίτλος"));
    ASSERT_EQ(composer.NumberofBands(), 1);
    EXPECT_EQ(composer.bandKind(0), TProgramComputationUnit::kPlainBand);
    EXPECT_EQ(composer.bandLines(), (std::vector<std::string>{common::Cp("4Τίτλος"), "", "|"}));

    composer.ClearRepStringsforNewStart();
    EXPECT_EQ(composer.NumberofBands(), 0);
    EXPECT_EQ(composer.LineCount(), 0);
    EXPECT_TRUE(composer.BuildBands(reportFont, 4, measure).empty());
}

TEST_F(Composition, AddReportLinesClosesABandAtEveryBarLineAndAtTheEnd) {
    composer.StartReport();
    EXPECT_EQ(composer.AddReportLines({"*a", "|", "*b", "*c"}, 0), 1);
    EXPECT_EQ(composer.AddReportLines({"*d"}, 1), 3);
    EXPECT_EQ(composer.NumberofBands(), 4);
    EXPECT_EQ(composer.bandLines(), (std::vector<std::string>{"|", "*a", "|", "*b", "*c", "|", "*d", "|"}));
    EXPECT_EQ(composer.LineCount(), 8);
    const int starts[] = {0, 1, 3, 6, 8};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(composer.bandStart(k), starts[k]) << k;
}

TEST_F(Composition, EndMarkStopsReadingOnlyWithoutTheContinueFlag) {
    composer.StartReport();
    // With flag 0, the "][" line and every line after it are dropped, but the band is still closed
    // with "|".
    composer.AddReportLines({"*a", "][", "*b", "|", "*c"}, 0);
    EXPECT_EQ(composer.bandLines(), (std::vector<std::string>{"|", "*a", "|"}));

    composer.StartReport();
    composer.AddReportLines({"*a", "][", "*b"}, 1);
    // With flag 1, the mark turns into a blank line and reading goes on.
    EXPECT_EQ(composer.bandLines(), (std::vector<std::string>{"|", "*a", " ", "*b", "|"}));
}

// One bar line between two text lines: the band it closes and the one after it.
TEST_F(Composition, BarLinesChooseTheKindOfTheBandTheyClose) {
    struct Case {
        const char* bar;
        int kind;
        double height;  // of the band closed, two lines at 4 mm
        int tag;
        bool linksBandBefore, newPage, breaks, nextStartsPage;
    };
    // The closed band holds one text line plus its bar line, and its height is two line distances
    // plus a fifth of one above. At 4 mm that is 2×4+0.8=8.8, at 3 mm 2×3+0.6=6.6, at 2.5 mm
    // 5+0.5=5.5; "|^" gives 8 with no space above, and "|#" gives a band of height 0.
    const Case cases[] = {
        {"|", 0, 8.8, 0, false, false, false, false},  {"|x", 0, 8.8, 0, false, false, false, false},
        {"||", 7, 8.8, 0, true, false, false, false},  {"|-", 5, 6.6, 5, false, false, false, false},  // 3 mm lines
        {"|=", 6, 5.5, 6, false, false, false, false},                                                 // 2.5 mm lines
        {"|#", 17, 0, 0, false, true, true, false},    {"|^", 9, 8, 0, false, false, false, false},    // no space above
        {"|$", 0, 8.8, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const std::vector<Band> bands = Build({"*a", c.bar, "*b"});
        ASSERT_EQ(bands.size(), 3u);
        const Band& closed = bands[1];
        EXPECT_EQ(closed.kind, c.kind);
        EXPECT_DOUBLE_EQ(closed.height, c.height);
        EXPECT_EQ(closed.tag, c.tag);
        EXPECT_EQ(bands[0].linkedToNext, c.linksBandBefore);
        EXPECT_EQ(closed.forceNewPage, c.newPage);
        EXPECT_EQ(closed.mayBreak, c.breaks);
        EXPECT_FALSE(closed.linkedToNext);
        // Only "|$" marks the band after it to begin a new page.
        EXPECT_EQ(bands[2].newPageBefore, c.nextStartsPage);
        EXPECT_EQ(bands[2].kind, 0);
    }
}

// Height is (lines+1)×distance+0.2×distance. For example, 71 lines at 4 mm give 72×4+0.8=288.8,
// and 72 lines give 292.8, which is cut to 290 while contentHeight keeps 292.8. The distances 0
// and 255 fall back to 2 mm and 20 mm.
TEST_F(Composition, BandHeightIsItsLinesWithSpaceAboveCutAt290mm) {
    struct Case {
        int lines;  // report lines; the band adds its closing bar line
        int lineDistance;
        double height, contentHeight;
    };
    const Case cases[] = {
        {10, 4, 44.8, 44.8}, {71, 4, 288.8, 288.8}, {72, 4, 290, 292.8}, {129, 4, 290, 520.8},
        {3, 10, 42, 42},     {3, 0, 8.4, 8.4},  // a damaged line distance counts as the smallest offered, 2 mm
        {3, 255, 84, 84},                       // and the largest, 20 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines at " + std::to_string(c.lineDistance) + " mm");
        const std::vector<Band> bands = Build(Lines(c.lines), c.lineDistance);
        ASSERT_EQ(bands.size(), 2u);
        // The band that StartReport opens adds no height and prints nothing.
        EXPECT_EQ(bands[0].kind, TProgramComputationUnit::kOpeningBand);
        EXPECT_EQ(bands[0].height, 0);
        EXPECT_TRUE(bands[0].labels.empty());
        EXPECT_DOUBLE_EQ(bands[1].height, c.height);
        EXPECT_DOUBLE_EQ(bands[1].contentHeight, c.contentHeight);
        // Nothing below the cut is lost: every line keeps its label.
        ASSERT_EQ(bands[1].labels.size(), static_cast<std::size_t>(c.lines));
        // label.line counts from the band's first line, and the closing bar line gets no label.
        EXPECT_EQ(bands[1].labels.back().line, c.lines - 1);
    }
}

TEST_F(Composition, LinesSitAtTheirBandsLineDistance) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int lineDistance;
        std::vector<double> tops;  // of the labels of the first band after the opening one
    };
    // The first top is half of the line step. "|-" at 4 mm gives a 3 mm step, so the tops are 1.5,
    // 4.5 and 7.5; "|=" at 10 mm gives 6 mm, so the tops are 3 and 9.
    const Case cases[] = {
        {"plain band", {"*a", "*b", "*c"}, 4, {2, 6, 10}},
        {"\"|-\" sets three quarters, at least 3 mm", {"*a", "*b", "*c", "|-"}, 4, {1.5, 4.5, 7.5}},
        {"\"|-\" at 10 mm", {"*a", "*b", "|-"}, 10, {3.75, 11.25}},
        {"\"|=\" sets three fifths, at least 2.5 mm", {"+a", "+b", "|="}, 10, {3, 9}},
        {"\"~\" lines of a dense band hang 1 mm below their slot", {"*a", "~b", "|-"}, 4, {1.5, 4}},
        {"\"~\" lines of a plain band do not", {"*a", "~b"}, 4, {2, 6}},
        {"a larger code moves up by half the difference", {"4a", "+b"}, 4, {1, 6}},
        {"a smaller one down", {"*a", "+b", "|="}, 4, {1.75, 3.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Band> bands = Build(c.lines, c.lineDistance);
        ASSERT_GE(bands.size(), 2u);
        std::vector<double> tops;
        for (const BandLabel& label : bands[1].labels) tops.push_back(label.top);
        EXPECT_EQ(tops, c.tops);
    }
}

TEST_F(Composition, PageBreakLineStartsAPageOnlyWhenItOpensABand) {
    const std::vector<Band> opening = Build({"*a", "|", "$", "*b"});
    ASSERT_EQ(opening.size(), 3u);
    EXPECT_FALSE(opening[1].newPageBefore);
    EXPECT_TRUE(opening[2].newPageBefore);
    EXPECT_EQ(LabelTexts(opening[2]), std::vector<std::string>{"b"});
    EXPECT_EQ(opening[2].labels[0].line, 1);

    const std::vector<Band> middle = Build({"*a", "$", "*b"});
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_FALSE(middle[1].newPageBefore);
    EXPECT_EQ(LabelTexts(middle[1]), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(middle[1].labels[1].line, 2);
}

// The two-building report as the fee computation writes it: every line that shows
// in the rich text prints, with its amounts whole and no markup left over.
TEST_F(Composition, FeeReportOfTwoBuildings) {
    // The composer's band count must match the number of bands built, with no band dropped or
    // added.
    const std::vector<std::string> lines = report::testing::ComposedFeeReport(2, 3);
    composer.StartReport();
    composer.AddReportLines(lines, 0);
    const std::vector<Band> bands = composer.BuildBands(reportFont, 4, measure);
    ASSERT_EQ(bands.size(), static_cast<std::size_t>(composer.NumberofBands()));

    int formulaLines = 0, pageBreaks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Formula lines have code 'X'. A page break counts only when "$" follows a bar line,
        // because only then does it open a band.
        if (!lines[i].empty() && lines[i].front() == 'X') ++formulaLines;
        if (lines[i] == "$" && i > 0 && lines[i - 1] == "|") ++pageBreaks;
    }
    ASSERT_GT(formulaLines, 0);
    ASSERT_GT(pageBreaks, 0);

    // Matches amounts such as "12 345.67": up to three digits, groups of three after a space, and
    // two decimals.
    const std::regex amount("[0-9]{1,3}( [0-9]{3})*\\.[0-9]{2}");
    int roots = 0, breaks = 0;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const Band& band = bands[k];
        // Each picture is counted as one root sign, and the test expects exactly one per formula
        // line.
        roots += static_cast<int>(band.pictures.size());
        breaks += band.newPageBefore ? 1 : 0;
        // The texts each line printed, joined.
        std::vector<std::string> printed(static_cast<std::size_t>(composer.bandStart(static_cast<int>(k) + 1) -
                                                                  composer.bandStart(static_cast<int>(k))));
        for (const BandLabel& label : band.labels) {
            SCOPED_TRACE(Utf8(label.text));
            EXPECT_FALSE(label.text.empty());
            // None of these marker strings may reach the paper.
            for (const char* leftover : {"@", "&", "|", "\\", "^0.33", "\xAB^", "^\xAB"})
                EXPECT_EQ(label.text.find(leftover), std::string::npos) << leftover;
            EXPECT_GE(label.left, 0);
            EXPECT_GE(label.top, 0);
            // Labels are checked against contentHeight, not height, because a band cut at 290 mm
            // still lays out every line.
            EXPECT_LE(label.top + label.height, band.contentHeight);
            printed[static_cast<std::size_t>(label.line)] += label.text;
        }
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const std::string& line =
                composer.bandLines()[static_cast<std::size_t>(composer.bandStart(static_cast<int>(k))) + i];
            // The body, without the cube-root exponent that the root sign stands for.
            const std::string body = common::WithoutAll(line.size() > 1 ? line.substr(1) : "", "^0.33");
            for (auto it = std::sregex_iterator(body.begin(), body.end(), amount); it != std::sregex_iterator(); ++it) {
                // Each amount must appear whole in the joined text of its line, which catches an
                // amount split across labels with text in between.
                EXPECT_NE(printed[i].find(it->str()), std::string::npos)
                    << it->str() << " of " << Utf8(line) << " printed as " << Utf8(printed[i]);
            }
        }
    }
    EXPECT_EQ(roots, formulaLines);
    EXPECT_EQ(breaks, pageBreaks);
}
