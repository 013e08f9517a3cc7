// The pages of the report setup dialogs: the header and footer samples and the
// cover, laid out by the page forms with text of fixed widths.
#include <gtest/gtest.h>

#include <string>

#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "report/report.h"
#include "report/setup_sample_pages.h"
#include "tests/report/band_fixture.h"

using namespace report;
using report::testing::FixedMeasure;

namespace {

struct SamplePages : ::testing::Test {
    common::SilentSink sink;
    common::IniStore ini{std::string(), std::string()};
    TReport settings{sink, ini};
    FixedMeasure measure;
    PageFormEnvironment environment;
    PageSet pages;
    std::string error;

    SamplePages() {
        settings.ResetToDefaults();
        environment.measure = &measure;
    }

    const PageItem* Find(const std::string& utf8Start) const {
        for (const Page& page : pages.pages)
            for (const PageItem& item : page.items)
                if (item.kind == PageItemKind::Text && item.text.rfind(utf8Start, 0) == 0) return &item;
        return nullptr;
    }
    int Count(PageItemKind kind) const {
        int n = 0;
        for (const PageItem& item : pages.pages.at(0).items) n += item.kind == kind;
        return n;
    }
};

}  // namespace

TEST_F(SamplePages, HeaderAsTheReportPlacesIt) {
    settings.TopPage.text = common::Cp("Σελίδα");
    settings.TopTitle.BottomMM = 7;
    settings.TopTitle.visible = false;  // hidden, yet it sets the band's height: 8 mm
    ASSERT_TRUE(HeaderSamplePage(settings, environment, pages, error)) << error;
    ASSERT_EQ(pages.pages.size(), 1u);

    const PageItem* project = Find("Τίτλος Έργου");
    ASSERT_NE(project, nullptr);
    EXPECT_DOUBLE_EQ(project->x, 20);      // the standard left margin
    EXPECT_DOUBLE_EQ(project->y, 10 + 3);  // top margin + band 8 - 5 mm from the bottom
    const PageItem* number = Find("Σελίδα 1");
    ASSERT_NE(number, nullptr);
    EXPECT_DOUBLE_EQ(number->y, 13);
    EXPECT_EQ(Find("Τίτλος Κεφαλαίου"), nullptr);  // the general name is no chapter title
    EXPECT_EQ(Count(PageItemKind::Line), 1);
    // No footer: neither the office line nor the date.
    EXPECT_EQ(Find("Τεχνικό Γραφείο"), nullptr);
    EXPECT_EQ(Find("KORVANE"), nullptr);
}

TEST_F(SamplePages, FooterAsTheReportPlacesIt) {
    settings.BottomLogo.text = common::Cp("Γραφείο Μελετών");
    settings.Bottomfile.visible = true;
    settings.Bottomfile.TopMM = 10;  // the band grows to 13 mm
    ASSERT_TRUE(FooterSamplePage(settings, environment, pages, error)) << error;
    ASSERT_EQ(pages.pages.size(), 1u);
    const double footerTop = 297 - 10 - 13;

    const PageItem* logo = Find("Γραφείο Μελετών");
    ASSERT_NE(logo, nullptr);
    EXPECT_DOUBLE_EQ(logo->x, 20 + 40);
    EXPECT_DOUBLE_EQ(logo->y, footerTop + 1);
    const PageItem* file = Find("Όνομα Αρχείου");
    ASSERT_NE(file, nullptr);
    EXPECT_DOUBLE_EQ(file->y, footerTop + 10);
    EXPECT_NE(Find("Υπότιτλος Τεύχους- 1"), nullptr);
    EXPECT_EQ(Find("Τίτλος Έργου"), nullptr);
    EXPECT_EQ(Find("Σελ."), nullptr);  // no header
}

TEST_F(SamplePages, CoverOnAnA4Page) {
    settings.CoverText1.text = common::Cp("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ");
    settings.CoverText2.text = common::Cp("Αθήνα");
    settings.CoverText2.TopMM = 290;  // below the cover area: cut off, no second page
    const PictureRecord picture = PictureRecord::fromImageFile(std::string("BM") + std::string(60, '\0'));
    ASSERT_TRUE(CoverPage(settings, picture, environment, pages, error)) << error;
    ASSERT_EQ(pages.pages.size(), 1u);

    const PageItem* frame = nullptr;
    const PageItem* image = nullptr;
    for (const PageItem& item : pages.pages[0].items) {
        if (item.kind == PageItemKind::Rect) frame = &item;
        if (item.kind == PageItemKind::Picture) image = &item;
    }
    ASSERT_NE(frame, nullptr);
    // The cover area is 277 mm high (297 less 10 and 10) and 187 mm wide (210 less 20 and 3).
    EXPECT_DOUBLE_EQ(frame->x, 20 + 10);
    EXPECT_DOUBLE_EQ(frame->y, 10 + 10);
    EXPECT_DOUBLE_EQ(frame->w, 187 - 20);
    EXPECT_DOUBLE_EQ(frame->h, 257);
    const PageItem* title = Find("ΤΕΥΧΟΣ ΑΜΟΙΒΩΝ");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x, 20 + 40);
    EXPECT_DOUBLE_EQ(title->y, 10 + 30);
    EXPECT_EQ(title->font.size, 14);
    EXPECT_EQ(Find("Αθήνα"), nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_DOUBLE_EQ(image->x, 60);
    EXPECT_DOUBLE_EQ(image->y, 80);
    EXPECT_DOUBLE_EQ(image->w, 100);
    EXPECT_DOUBLE_EQ(image->h, 100);
    EXPECT_TRUE(pages.pictures.count(image->picture));
    // No header or footer: the program's line is not there.
    EXPECT_EQ(Find("Τεύχος από"), nullptr);
}

TEST_F(SamplePages, CoverWithoutItsPictureOrFrame) {
    settings.CoverPerigramma.visible = false;
    ASSERT_TRUE(CoverPage(settings, std::nullopt, environment, pages, error)) << error;
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(Count(PageItemKind::Rect), 0);
    EXPECT_EQ(Count(PageItemKind::Picture), 0);
    EXPECT_TRUE(pages.pictures.empty());

    // Landscape: the area is 210 less the margins high.
    settings.Orientation = TPrinterOrientation::poLandscape;
    settings.CoverPerigramma.visible = true;
    ASSERT_TRUE(CoverPage(settings, std::nullopt, environment, pages, error)) << error;
    for (const PageItem& item : pages.pages[0].items) {
        if (item.kind == PageItemKind::Rect) {
            EXPECT_DOUBLE_EQ(item.h, 210 - 20 - 20);
        }
    }
}
