// The rules of the report setup dialogs that need no window: the export option
// word, the error colour, two-sided printing, the band heights of header and
// footer, the band's live layout and the cover's geometry.
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "report/cover_layout.h"
#include "report/export_options.h"
#include "report/header_footer_rules.h"
#include "report/report_page.h"
#include "report/setup_options.h"

using namespace report;

TEST(ExportOptions, WordFromTheTab) {
    struct Case {
        ExportTabChoice tab;
        std::int32_t word;
    };
    for (const Case& c : {
             // normal compression, full fonts, viewers off, edit mode: 2 + 100 + 1000 + 900000
             Case{{kCompressionNormal, kFontsFull, false, kTextEditMode}, 901102},
             Case{{kCompressionMaximum, kFontsPartial, true, kTextBlocks}, 0},
             Case{{kCompressionNone, kFontsAll, false, kTextBlocks}, 1201},
             Case{{-1, kFontsPartial, true, kTextBlocks}, 0},  // nothing selected counts as maximum
             // PDF/A in the ten-thousands digit, which older files hold as 0
             Case{{kCompressionNormal, kFontsFull, false, kTextEditMode, true}, 911102},
         }) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(ExportWordFromTab(c.tab), c.word);
        if (c.tab.compressionItem >= 0) {
            EXPECT_EQ(ExportTabFromWord(c.word), c.tab);
        }
    }
    EXPECT_EQ(EncodeExportOptions(2, 1, 1, 9), 901102);
}

TEST(ExportOptions, DigitsOfAWord) {
    struct Case {
        std::int32_t word;
        ExportOptionDigits digits;
    };
    for (const Case& c : {
             Case{901102, {9, 0, 1, 1, 2}}, Case{0, {0, 0, 0, 0, 0}}, Case{12345, {0, 1, 2, 3, 45}},
             Case{-70000, {0, -7, 0, 0, 0}},  // truncating division keeps the sign in each digit
         }) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(SplitExportOptions(c.word), c.digits);
    }
    // Words the dialog never writes still show something sensible.
    EXPECT_EQ(ExportTabFromWord(0), (ExportTabChoice{kCompressionMaximum, kFontsPartial, true, kTextBlocks}));
    EXPECT_EQ(ExportTabFromWord(555), (ExportTabChoice{kCompressionMaximum, kFontsPartial, true, kTextBlocks}));
    EXPECT_EQ(ExportTabFromWord(-70000).fontItem, kFontsPartial);
}

TEST(SetupOptions, ErrorColour) {
    struct Case {
        std::int32_t stored;
        TColor shown;
        std::int32_t storedAfter;
    };
    for (const Case& c : {
             Case{0, clRed, 0},
             Case{1000, clRed, 1000},            // up to 1000 means red
             Case{1000 + 65280, clLime, 66280},  // 65280 is 0x00FF00, pure green
             Case{1000 + clWhite, clRed, 0},     // white would print nothing
             Case{8422504, clGray, 8422504},
         }) {
        SCOPED_TRACE(c.stored);
        const ErrorColorShown shown = ErrorColorFromSetting(c.stored);
        EXPECT_EQ(shown.color, c.shown);
        EXPECT_EQ(shown.setting, c.storedAfter);
    }
    EXPECT_EQ(ErrorColorSetting(clWhite), 0);
    EXPECT_EQ(ErrorColorSetting(clRed), 0);
    EXPECT_EQ(ErrorColorSetting(clLime), 1000 + 65280);
    EXPECT_EQ(ErrorColorSetting(clBlack), 1000);  // black is a colour: 1000 + 0
}

TEST(SetupOptions, Duplex) {
    struct Case {
        DuplexControls controls;
        std::uint8_t duplex;
    };
    for (const Case& c : {
             Case{{false, 0}, 0},
             Case{{false, 2}, 0},  // unticked whatever the number shows
             Case{{true, 0}, 1},
             Case{{true, 1}, 2},
             Case{{true, 2}, 3},
         }) {
        SCOPED_TRACE(testing::Message() << c.controls.ticked << ' ' << c.controls.number);
        EXPECT_EQ(DuplexFromControls(c.controls), c.duplex);
    }
    EXPECT_EQ(DuplexToControls(0), (DuplexControls{false, 0}));
    EXPECT_EQ(DuplexToControls(1), (DuplexControls{true, 0}));
    EXPECT_EQ(DuplexToControls(2), (DuplexControls{true, 1}));
    EXPECT_EQ(DuplexToControls(3), (DuplexControls{true, 2}));
    EXPECT_EQ(DuplexToControls(200), (DuplexControls{true, 2}));
}

TEST(SetupOptions, SizeIndexOfAChosenFont) {
    for (const auto& [points, index] : {std::pair{6, 0}, {7, 0}, {8, 1}, {9, 2}, {10, 2}, {12, 2}}) {
        SCOPED_TRACE(points);
        EXPECT_EQ(SizeIndexForPoints(points), index);
    }
    EXPECT_EQ(ReportFontPoints(SizeIndexForPoints(12)), 9);
}

TEST(HeaderFooterRules, BandHeights) {
    // The 7 mm part counts even when it is hidden: visibility is not an input.
    EXPECT_EQ(HeaderBandMM({0, 3, 7, 2, 0}), 8);
    EXPECT_EQ(HeaderBandMM({0, 0, 0, 0, 0}), 1);
    EXPECT_EQ(HeaderBandMM({-4, -1, -2, -3, -9}), 1);
    EXPECT_EQ(FooterBandMM({0, 1, 6, 5, 2}), 9);
    EXPECT_EQ(FooterBandMM({0, 10, 6, 5, 2}), 13);
    EXPECT_EQ(FooterBandMM({-3, -1, -2, -8, -9}), 9);
}

TEST(HeaderFooterRules, MillimetresToPreviewPixels) {
    // 400 x 60 pixels for 200 mm by 10 mm: 2 pixels a millimetre across, 6 down.
    const BandPreviewScale header(BandPreviewScale::Edge::Bottom, 400, 60, 200, 10);
    EXPECT_EQ(header.x(0), 5);
    EXPECT_EQ(header.x(145), 295);
    EXPECT_EQ(header.y(0), 59);  // from the bottom
    EXPECT_EQ(header.y(5), 29);
    const BandPreviewScale footer(BandPreviewScale::Edge::Top, 400, 60, 200, 10);
    EXPECT_EQ(footer.y(0), 1);  // from the top
    EXPECT_EQ(footer.y(5), 31);

    // Narrow widths and low bands are widened for the scale.
    EXPECT_DOUBLE_EQ(BandPreviewScale(BandPreviewScale::Edge::Bottom, 400, 60, 80, 3).sx(), 4.0);
    EXPECT_DOUBLE_EQ(BandPreviewScale(BandPreviewScale::Edge::Bottom, 400, 60, 80, 3).sy(), 12.0);
    EXPECT_DOUBLE_EQ(BandPreviewScale(BandPreviewScale::Edge::Top, 400, 90, 80, 3).sy(), 10.0);
    // Halves go to the even neighbour: 2.5 pixels for 1 mm at 2.5 a millimetre.
    EXPECT_EQ(BandPreviewScale(BandPreviewScale::Edge::Top, 250, 90, 100, 9).x(1), 7);
}

TEST(CoverLayout, PartsOnAnA4Page) {
    TReportPart frame, text1, picture, text2;
    frame.leftMM = 10;
    text1.leftMM = 40;
    text1.TopMM = 30;
    text1.RightMM = 140;
    text2.leftMM = 40;
    text2.TopMM = 300;   // below the frame's height
    text2.RightMM = 20;  // right of its right edge: the width stays positive
    picture.leftMM = 40;
    picture.TopMM = 70;
    picture.RightMM = 140;
    picture.BottomMM = 170;

    const CoverLayout c = LayOutCover(297, 10, 10, 180, frame, text1, picture, text2);
    EXPECT_EQ(c.band, (CoverRect{0, 0, 180, 277}));
    EXPECT_EQ(c.frame, (CoverRect{10, 10, 160, 257}));
    EXPECT_EQ(c.text1, (CoverRect{40, 30, 100, 227}));
    EXPECT_EQ(c.text2, (CoverRect{40, 300, 20, 43}));
    EXPECT_EQ(c.picture, (CoverRect{40, 70, 100, 100}));
}

TEST(CoverLayout, ReadingTheFieldsBack) {
    common::CollectingSink sink;
    TReportPart text;
    text.leftMM = 10;
    text.RightMM = 60;
    text.TopMM = 5;
    ReadBackCoverText(text, {true, std::string(130, 'x'), "   40", "30", "100"}, &sink);
    EXPECT_EQ(text.leftMM, 40);
    EXPECT_EQ(text.TopMM, 30);
    EXPECT_EQ(text.RightMM, 140);
    EXPECT_EQ(text.text.size(), 120u);
    EXPECT_TRUE(sink.messages().empty());

    // A number that is no whole number keeps the previous value, with a warning; a
    // width that is not one keeps the part's width from the new left edge.
    ReadBackCoverText(text, {false, "", "1e2", "12a", "x1e"}, &sink);
    EXPECT_EQ(text.leftMM, 40);
    EXPECT_EQ(text.TopMM, 12);
    EXPECT_EQ(text.RightMM, 140);
    ASSERT_EQ(sink.messages().size(), 2u);
    EXPECT_EQ(sink.messages()[0].text, "Προσοχή!, αριθμητικά δεδομένα[1e2]");
    EXPECT_FALSE(text.visible);

    TReportPart picture;
    picture.leftMM = 40;
    picture.TopMM = 70;
    picture.RightMM = 140;
    picture.BottomMM = 170;
    ReadBackCoverPicture(picture, {true, "20", "50", "e", "80"}, nullptr);
    EXPECT_EQ(picture.RightMM, 120);  // the width of 100 kept
    EXPECT_EQ(picture.BottomMM, 130);

    TReportPart frame;
    ReadBackCoverFrame(frame, {true, "2147483647", 20, clBlue}, nullptr);
    EXPECT_EQ(frame.leftMM, 2147483647);
    EXPECT_EQ(frame.LineThickness, 20);
    EXPECT_EQ(frame.color, clBlue);

    // Sums that would overflow stay at the limit.
    ReadBackCoverText(text, {true, "", "2147483647", "0", "2147483647"}, nullptr);
    EXPECT_EQ(text.RightMM, 2147483647);
    EXPECT_EQ(CoverNumberText(40), "   40");
}
