// Bands flowed onto pages: where a band goes, when a page ends, bands that do not
// fit any page, and the header and footer of every page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1253.h"
#include "report/paginator.h"
#include "tests/report/band_fixture.h"

using namespace report;
using report::testing::FixedMeasure;

namespace {

// A4 with 10 mm margins, a 5 mm header and a 9 mm footer: bands from y 15 to 278,
// 263 mm of room on every page.
PaginationInput StandardInput() {
    PaginationInput input;
    input.frame.paper = {210, 297};
    input.frame.leftMargin = 15;
    input.frame.rightMargin = 10;
    input.frame.topMargin = 10;
    input.frame.bottomMargin = 10;
    input.frame.headerHeight = 5;
    input.frame.footerHeight = 9;
    return input;
}
constexpr double kContentTop = 15;
constexpr double kRoom = 263;

// A band of the given height with one label per 4 mm line, each 3 mm high.
Band TextBand(double height, int lines = 1, const std::string& text = "x") {
    Band band;
    band.height = height;
    band.contentHeight = height;
    band.lineDistance = 4;
    for (int i = 0; i < lines; ++i) {
        BandLabel label;
        label.left = 4;
        label.top = 0.5 + 4 * i;
        label.width = 10;
        label.height = 3;
        label.text = text + std::to_string(i);
        label.line = i;
        band.labels.push_back(label);
    }
    return band;
}

// Where each band's first label landed: page index and y.
struct Placement {
    std::size_t page;
    double y;
    bool operator==(const Placement&) const = default;
};

std::vector<Placement> FirstLabels(const std::vector<Page>& pages, const std::vector<std::string>& texts) {
    std::vector<Placement> out;
    for (const std::string& text : texts) {
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const PageItem& item : pages[p].items)
                if (item.kind == PageItemKind::Text && item.text == text) out.push_back({p, item.y});
    }
    return out;
}

int CountText(const std::vector<Page>& pages, const std::string& prefix) {
    int n = 0;
    for (const Page& page : pages)
        for (const PageItem& item : page.items)
            if (item.kind == PageItemKind::Text && item.text.rfind(prefix, 0) == 0) ++n;
    return n;
}

}  // namespace

TEST(Paginator, BandsFlowDownThePageAndStartTheNextWhenTheyDoNotFit) {
    FixedMeasure measure;
    struct Case {
        const char* name;
        std::vector<Band> bands;
        std::vector<Placement> expected;  // first label of bands "a", "b", "c"
        std::size_t pages;
    };
    auto named = [](Band band, const char* text) {
        band.labels.front().text = text;
        return band;
    };
    Band breakBefore = named(TextBand(20), "b");
    breakBefore.newPageBefore = true;
    Band forced = named(TextBand(20), "b");
    forced.forceNewPage = true;
    Band linked = named(TextBand(100), "a");
    linked.linkedToNext = true;
    Band tooTallToKeep = named(TextBand(200), "a");
    tooTallToKeep.linkedToNext = true;
    Band breakFirst = named(TextBand(20), "a");
    breakFirst.newPageBefore = true;
    Band blankBreak;  // "$" and the closing bar line: a break before a band that prints nothing
    blankBreak.height = blankBreak.contentHeight = 8.8;
    blankBreak.newPageBefore = true;
    const Case cases[] = {
        {"three that fit",
         {named(TextBand(20), "a"), named(TextBand(30), "b"), named(TextBand(10), "c")},
         {{0, kContentTop + 0.5}, {0, kContentTop + 20.5}, {0, kContentTop + 50.5}},
         1},
        {"one that fits exactly",
         {named(TextBand(kRoom - 20), "a"), named(TextBand(20), "b"), named(TextBand(1), "c")},
         {{0, kContentTop + 0.5}, {0, kContentTop + kRoom - 20 + 0.5}, {1, kContentTop + 0.5}},
         2},
        {"one too many",
         {named(TextBand(200), "a"), named(TextBand(70), "b"), named(TextBand(10), "c")},
         {{0, kContentTop + 0.5}, {1, kContentTop + 0.5}, {1, kContentTop + 70.5}},
         2},
        {"page break before a band",
         {named(TextBand(20), "a"), breakBefore, named(TextBand(10), "c")},
         {{0, kContentTop + 0.5}, {1, kContentTop + 0.5}, {1, kContentTop + 20.5}},
         2},
        {"no empty page for a break on the first band",
         {breakFirst, named(TextBand(20), "b"), named(TextBand(10), "c")},
         {{0, kContentTop + 0.5}, {0, kContentTop + 20.5}, {0, kContentTop + 40.5}},
         1},
        {"no blank last page after a break before nothing",
         {named(TextBand(20), "a"), blankBreak, named(TextBand(10), "b")},
         {{0, kContentTop + 0.5}, {1, kContentTop + 0.5}},
         2},
        {"no blank last page at the end", {named(TextBand(20), "a"), blankBreak}, {{0, kContentTop + 0.5}}, 1},
        {"forced new page",
         {named(TextBand(20), "a"), forced, named(TextBand(10), "c")},
         {{0, kContentTop + 0.5}, {1, kContentTop + 0.5}, {1, kContentTop + 20.5}},
         2},
        {"linked bands keep together",
         {named(TextBand(150), "x"), linked, named(TextBand(20), "b")},
         {{1, kContentTop + 0.5}, {1, kContentTop + 100.5}},
         2},
        {"a link taller than a page is not kept",
         {named(TextBand(50), "x"), tooTallToKeep, named(TextBand(100), "b")},
         {{0, kContentTop + 50.5}, {1, kContentTop + 0.5}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Page> pages = Paginate(c.bands, StandardInput(), measure);
        EXPECT_EQ(pages.size(), c.pages);
        std::vector<std::string> texts{"a", "b", "c"};
        texts.resize(c.expected.size());
        EXPECT_EQ(FirstLabels(pages, texts), c.expected);
    }
}

// A band taller than a whole page (a report without bar lines, or a damaged line
// distance) is cut between its lines: every line prints once, none crosses the
// footer, and the flow always ends.
TEST(Paginator, BandTallerThanAPageIsCutBetweenItsLines) {
    FixedMeasure measure;
    struct Case {
        const char* name;
        PaginationInput input;
        int lines;
        bool mayBreak;
    };
    PaginationInput tiny = StandardInput();
    tiny.frame.topMargin = 135;
    tiny.frame.bottomMargin = 146;  // 2 mm of room: less than one line
    const Case cases[] = {
        {"200 lines", StandardInput(), 200, false},
        {"one page and a line", StandardInput(), 66, false},
        {"may break, after other text", StandardInput(), 120, true},
        {"room for no line at all", tiny, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Band lead = TextBand(100, 1, "lead");
        Band tall = TextBand(290, c.lines, "line");
        tall.contentHeight = 4.0 * c.lines + 0.8;  // its lines keep their height beyond the cut
        tall.mayBreak = c.mayBreak;
        const std::vector<Page> pages = Paginate({lead, tall, TextBand(8, 1, "after")}, c.input, measure);
        EXPECT_EQ(CountText(pages, "line"), c.lines);
        EXPECT_EQ(CountText(pages, "after"), 1);
        const double bottom = c.input.frame.contentBottom();
        for (const Page& page : pages) {
            int lines = 0;
            for (const PageItem& item : page.items) {
                if (item.text.rfind("line", 0) != 0) continue;
                ++lines;
                // A line that fits no page prints alone on its page.
                if (c.input.frame.contentBottom() - c.input.frame.contentTop() >= item.h) {
                    EXPECT_LE(item.y + item.h, bottom + 1e-9) << item.text;
                }
            }
            EXPECT_LE(lines, 66);
        }
        if (c.mayBreak) {
            EXPECT_EQ(FirstLabels(pages, {"line0"}), (std::vector<Placement>{{0, kContentTop + 100.5}}));
        }
    }
}

TEST(Paginator, DamagedHeightsNeverStopTheFlow) {
    FixedMeasure measure;
    std::vector<Band> bands;
    for (const double height : {0.0, -5.0, -1e300, 1e300, 0.0}) bands.push_back(TextBand(height));
    Band empty;  // a zero-height band with no labels, as the opening band of a report
    bands.insert(bands.begin(), empty);
    const std::vector<Page> pages = Paginate(bands, StandardInput(), measure);
    EXPECT_EQ(CountText(pages, "x"), 5);
    EXPECT_LE(pages.size(), 3u);
}

TEST(Paginator, HeaderAndFooterOnEveryPage) {
    FixedMeasure measure;
    PaginationInput input = StandardInput();
    input.pageCounterStart = 0;
    input.printedAt = {2026, 3, 7, 9, 5, 0};
    BandElement pageNumber;
    pageNumber.x = 180;
    pageNumber.text = common::Cp("Σελ.");
    pageNumber.field = PageField::PageNumberWithPrefix;
    input.header.elements.push_back(pageNumber);
    BandElement date;
    date.x = 130;
    date.y = 5;
    date.field = PageField::PrintDate;
    BandElement office;
    office.x = 40;
    office.y = 1;
    office.text = common::Cp("Τεχνικό Γραφείο");
    input.footer.elements = {date, office};

    const std::vector<Page> pages = Paginate({TextBand(200), TextBand(200)}, input, measure);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
        const auto item = [&](const std::string& text) -> const PageItem* {
            for (const PageItem& i : pages[p].items)
                if (i.text == text) return &i;
            return nullptr;
        };
        // "Σελ. 1" is 6 bytes, 12 mm: at 180 it would pass the right edge at 185 mm, so it ends there.
        const PageItem* number = item("Σελ. " + std::to_string(p + 1));
        ASSERT_TRUE(number);
        EXPECT_DOUBLE_EQ(number->x, 15 + 185 - 12);
        EXPECT_DOUBLE_EQ(number->y, 10);
        const PageItem* printed = item("07/03/2026 09:05:00");
        ASSERT_TRUE(printed);
        // 5 mm down a 9 mm footer, 4.5 mm high: the footer grows to hold it above the margin.
        EXPECT_DOUBLE_EQ(printed->y, 297 - 10 - 4.5);
        ASSERT_TRUE(item("Τεχνικό Γραφείο"));
    }

    // Without a header the bands start at the top margin; the footer stays.
    input.frame.headerOn = false;
    const std::vector<Page> bare = Paginate({TextBand(20)}, input, measure);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(FirstLabels(bare, {"x0"}), (std::vector<Placement>{{0, 10.5}}));
    EXPECT_EQ(CountText(bare, "Σελ."), 0);
    EXPECT_EQ(CountText(bare, "Τεχνικό"), 1);
}
