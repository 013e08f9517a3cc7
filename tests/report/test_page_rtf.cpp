// The laid-out pages as an RTF document, in its two layouts. (The document as a
// word processor shows it is checked through LibreOffice in the tool's tests.)
#include <gtest/gtest.h>

#include <string>

#include "common/version.h"
#include "report/page_rtf.h"
#include "report/page_text_lines.h"
#include "tests/report/page_set_fixture.h"

using namespace report;
using report::testing::SamplePages;
using report::testing::TextItem;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::string Rtf(const PageSet& pages, PageRtfLayout layout, const std::vector<int>& numbers = {},
                RtfPictureSource pictures = {}) {
    PageRtfOptions options;
    options.layout = layout;
    options.pictures = std::move(pictures);
    return PageRtf(pages, numbers, options).value_or("");
}

// A picture source that hands out a tiny "JPEG" and counts what it was asked for.
struct CountingPictures {
    int asked = 0;
    RtfPictureSource source() {
        return [this](const PageSet&, const PageItem&) {
            ++asked;
            return RtfPicture{std::string("\xFF\xD8\xFF\xD9", 4), 2, 2};
        };
    }
};

}  // namespace

TEST(PageRtf, TextIsEscapedForAnyReader) {
    PageSet pages;
    Page page;
    page.items.push_back(TextItem(10, 10, 50, "Σμ {x}\\ √ \U0001D11E"));
    pages.pages.push_back(page);
    for (const PageRtfLayout layout : {PageRtfLayout::Blocks, PageRtfLayout::Edit}) {
        const std::string rtf = Rtf(pages, layout);
        EXPECT_NE(rtf.find("\\'d3\\'ec \\{x\\}\\\\ \\u8730? \\u-10188?\\u-8930?"), std::string::npos) << rtf;
        EXPECT_EQ(rtf.front(), '{');
        EXPECT_EQ(rtf.back(), '}');
        EXPECT_EQ(Count(rtf, "{"), Count(rtf, "}") + Count(rtf, "\\{") - Count(rtf, "\\}"));
    }
}

TEST(PageRtf, DocumentInformationOfTheExports) {
    PageRtfOptions options;
    options.info.title = "Σχολείο {Α}";
    options.info.author = "Γραφείο";
    const std::string rtf = PageRtf(SamplePages(1), {}, options).value_or("");
    const std::string creator = std::string("korvane ") + common::kVersionText;
    for (const std::string& part :
         {std::string("{\\title \\'d3\\'f7\\'ef\\'eb\\'e5\\'df\\'ef \\{\\'c1\\}}"),
          std::string("{\\author \\'c3\\'f1\\'e1\\'f6\\'e5\\'df\\'ef}"),
          std::string("{\\subject \\'d4\\'e5\\'fd\\'f7\\'ef\\'f2 "), "{\\*\\generator " + creator + ";}"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part;
}

TEST(PageRtf, BlocksKeepEveryPageAndEveryTextAtItsPlace) {
    CountingPictures pictures;
    const std::string rtf = Rtf(SamplePages(3), PageRtfLayout::Blocks, {}, pictures.source());
    // A section of A4 paper per page, without margins.
    EXPECT_EQ(Count(rtf, "\\sectd\\sbkpage\\pgwsxn11906\\pghsxn16838\\marglsxn0"), 3);
    EXPECT_EQ(Count(rtf, "\\sect\\sectd"), 2);
    // The header's line of text in a frame at 15 mm, 10 mm from the paper's corner,
    // the page number at its tab 145 mm further.
    EXPECT_EQ(Count(rtf, "\\pvpg\\phpg\\posx850\\posy567"), 3);
    EXPECT_EQ(Count(rtf, "\\tx8220"), 3);
    // The amount at its column, 131 mm right of the line's start.
    EXPECT_EQ(Count(rtf, "\\tx7427"), 3);
    EXPECT_NE(rtf.find("1003.50 \\'80"), std::string::npos);
    // The exponent is raised; the header's line is a frame's border.
    EXPECT_EQ(Count(rtf, "\\up"), 3);
    EXPECT_EQ(Count(rtf, "\\brdrb\\brdrs"), 3);
    // Pictures in frames of their own, each image made once.
    EXPECT_EQ(Count(rtf, "{\\pict\\jpegblip"), 6);
    EXPECT_EQ(pictures.asked, 2);
}

TEST(PageRtf, EditLayoutFlowsWithColumnsAtTabStops) {
    CountingPictures pictures;
    const std::string rtf = Rtf(SamplePages(3), PageRtfLayout::Edit, {}, pictures.source());
    EXPECT_EQ(Count(rtf, "\\posx"), 0);
    EXPECT_EQ(Count(rtf, "\\sect"), 0);
    // A page break before the first line of every page but the first.
    EXPECT_EQ(Count(rtf, "\\pagebb"), 2);
    // The text's left edge is the margin; a line 4 mm further in is indented; the
    // amount's column is a tab stop from the margin.
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl850\\margr"), std::string::npos);
    EXPECT_EQ(Count(rtf, "\\li227\\tx7654 "), 3);
    EXPECT_EQ(Count(rtf, "{\\pict\\jpegblip"), 6);
    EXPECT_EQ(pictures.asked, 2);
}

TEST(PageRtf, OnlyTheChosenPagesAndStopping) {
    const std::string rtf = Rtf(SamplePages(3), PageRtfLayout::Blocks, {2});
    EXPECT_EQ(Count(rtf, "\\sbkpage"), 1);
    EXPECT_NE(rtf.find("1002.50"), std::string::npos);
    EXPECT_EQ(rtf.find("1001.50"), std::string::npos);
    EXPECT_EQ(rtf.find("1003.50"), std::string::npos);

    int told = 0;
    PageRtfOptions options;
    options.progress = [&](int done, int total) {
        EXPECT_EQ(total, 3);
        EXPECT_EQ(done, ++told);
        return done < 2;
    };
    EXPECT_FALSE(PageRtf(SamplePages(3), {}, options).has_value());
    EXPECT_EQ(told, 2);
}

TEST(PageTextLines, ReadingOrderWithExponentsAndPictures) {
    const Page page = SamplePages(1).pages[0];
    const std::vector<PageTextLine> lines = PageTextLines(page);
    std::vector<std::string> joined;
    for (const PageTextLine& line : lines) joined.push_back(JoinLine(page, line).text);
    EXPECT_EQ(joined, (std::vector<std::string>{"ΑΜΟΙΒΕΣ Κτίριο Σελ. 1", "Αμοιβή μελέτης 1", "E=2 {x}",
                                                "Σύνολο 1001.50 €", "KORVANE"}));
    // With pictures the root sign sits in its formula and the footer's picture beside
    // its text, which keeps its own height.
    const std::vector<PageTextLine> withPictures = PageTextLines(page, true);
    ASSERT_EQ(withPictures.size(), 5u);
    EXPECT_EQ(withPictures[2].items.size(), 4u);
    EXPECT_EQ(page.items[withPictures[2].items[2]].picture, "Kvr3root");
    EXPECT_EQ(page.items[withPictures[4].items[0]].picture, "ProgramImage");
    EXPECT_DOUBLE_EQ(withPictures[4].bottom, 279 + 6 * 0.35);
}
