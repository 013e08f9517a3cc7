/*
 * Builds the standalone pages of the setup dialogs. Each starts from a throwaway report with
 * default settings, copies in only the parts being shown, applies the report's page settings to a
 * page form, switches off the band that should not print and lets the form prepare the pages. The
 * cover goes further: placeParts lays frame, texts and picture out from the paper and margins, and
 * prepareCover clips them to one band, keeps a single page and puts the frame on it.
 */
#include "report/setup_sample_pages.h"

#include <algorithm>

#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "report/cover_layout.h"
#include "report/header_footer_rules.h"
#include "report/page_frame.h"
#include "report/report.h"

namespace report {
namespace {

// 25.4 mm per inch over 96 pixels per inch, so one pixel of line width is about 0.265 mm on paper.
constexpr double kScreenPixelMM = 25.4 / 96;  // line widths are counted in screen pixels

// A report with the standard settings, for pages that stand on their own.
struct SampleReport {
    common::SilentSink sink;
    common::IniStore ini{std::string(), std::string()};  // never read or written here
    TReport report{sink, ini};
    // Every sample starts from the same defaults, so only what the caller copies in afterwards
    // differs from the standard page.
    SampleReport() { report.ResetToDefaults(); }
};

}  // namespace

bool HeaderSamplePage(const ReportPageProperties& parts, const PageFormEnvironment& environment, PageSet& pages,
                      std::string& error) {
    SampleReport sample;
    TReport& r = sample.report;
    CopyParts(kHeaderParts, parts, r);
    // The band height is worked out after CopyParts, so it follows the header parts just copied
    // in.
    r.TopBandMM = HeaderBandMM(r);
    r.TopProject.text = common::Cp("Τίτλος Έργου ");
    PageFormSettings settings;
    settings.entryName = common::Cp("Τίτλος Κεφαλαίου");
    TReportSetup form(settings);
    form.Create(environment);
    // The band switches and captions below are set after ApplyPageSettings, so they have the last
    // word over whatever it set on the form.
    r.ApplyPageSettings(form);
    // The header sample carries the header alone: LogoBand is switched off.
    form.LogoBand.enabled = false;
    // The sample's chapter is the general name, which the page forms show as no chapter title.
    form.SubjectLabel.caption.clear();
    return form.Prepare(environment, pages, error);
}

bool FooterSamplePage(const ReportPageProperties& parts, const PageFormEnvironment& environment, PageSet& pages,
                      std::string& error) {
    SampleReport sample;
    TReport& r = sample.report;
    CopyParts(kFooterParts, parts, r);
    r.BottomBandMM = FooterBandMM(r);
    r.Bottomfile.text = common::Cp("Όνομα Αρχείου");
    // Default form settings: unlike the header sample, no entry name is given.
    TReportSetup form(PageFormSettings{});
    form.Create(environment);
    r.ApplyPageSettings(form);
    // The footer sample carries the footer alone: PageTop is switched off.
    form.PageTop.enabled = false;
    // The page number follows the subtitle's caption here.
    form.PageBottomLabel.caption = common::Cp("Υπότιτλος Τεύχους-");
    form.PageBottomLabel.field = PageField::PageNumberWithPrefix;
    return form.Prepare(environment, pages, error);
}

void TReportCover0::PrepareForm(const PageFormEnvironment& environment) {
    TReportStandardTitleFooter::PrepareForm(environment);
    PageTop.enabled = false;
    LogoBand.enabled = false;
}

void TReportCover0::placeParts(const PageFormEnvironment& environment, const TReportPart& frame,
                               const TReportPart& text1, const TReportPart& picture, const TReportPart& text2,
                               const std::optional<PictureRecord>& pictureData) {
    // The form's paper and orientation, with the printer's paper when the setting names none, give
    // the page size in millimetres.
    const PaperSize paper = PaperOf(QuickRep.paper, QuickRep.orientation, environment.printerPaper);
    // The band fills the width inside the margins, e.g. 210 mm paper with 20 and 15 mm margins
    // gives 175 mm.
    const double bandWidth = paper.width - QuickRep.leftMargin - QuickRep.rightMargin;
    const CoverLayout layout =
        LayOutCover(paper.height, QuickRep.topMargin, QuickRep.bottomMargin, bandWidth, frame, text1, picture, text2);
    QRBand1Height = layout.band.height;

    QRShape1 = PageItem{};
    QRShape1.kind = PageItemKind::Rect;
    QRShape1.x = layout.frame.left;
    QRShape1.y = layout.frame.top;
    QRShape1.w = layout.frame.width;
    QRShape1.h = layout.frame.height;
    // A thickness of 0 or less still draws one pixel, about 0.26 mm; a thickness of 3 gives about
    // 0.79 mm.
    QRShape1.pen = std::max(1, frame.LineThickness) * kScreenPixelMM;
    QRShape1.color = PrintColor(frame.color);
    // The frame is placed even when hidden; visibility is kept apart and checked only in
    // prepareCover.
    QRShape1Visible = frame.visible;

    const auto placeText = [](BandLabel& label, const TReportPart& part, const CoverRect& rect) {
        // Each label is reset first, so nothing from an earlier placement is left on it.
        label = BandLabel{};
        label.left = rect.left;
        label.top = rect.top;
        label.width = rect.width;
        label.height = rect.height;
        label.font = GreekLabelFont(part.font);
        label.color = PrintColor(part.font.color);
        label.text = part.text;
    };
    placeText(QRLabel1, text1, layout.text1);
    placeText(QRLabel2, text2, layout.text2);
    QRLabel1Visible = text1.visible;
    QRLabel2Visible = text2.visible;

    QRImage1 = BandPicture{};
    QRImage1.left = layout.picture.left;
    QRImage1.top = layout.picture.top;
    QRImage1.width = layout.picture.width;
    QRImage1.height = layout.picture.height;
    QRImage1.name = "CoverPicture";
    QRImage1.stretch = true;
    // A missing picture leaves an empty record, so the image shows only when the part is visible
    // and a graphic was actually read.
    QRImage1Picture = pictureData.value_or(PictureRecord{});
    QRImage1Visible = picture.visible && QRImage1Picture.hasGraphic();
}

bool TReportCover0::prepareCover(const PageFormEnvironment& environment, PageSet& pages, std::string& error) {
    // One page: what lies below the cover area is cut off, as it would be on paper.
    Band band;
    band.height = QRBand1Height;
    // Rejects an item that starts above the band or at or below its bottom, and shortens one that
    // runs past it: with a 250 mm band, top 240 and height 30 become height 10.
    const auto inside = [this](double top, double& height) {
        if (top >= QRBand1Height || top < 0) return false;
        height = std::min(height, QRBand1Height - top);
        return true;
    };
    for (const auto& [label, visible] : {std::pair{QRLabel1, QRLabel1Visible}, std::pair{QRLabel2, QRLabel2Visible}}) {
        // The fields keep their full heights; only these copies are clipped.
        BandLabel placed = label;
        if (visible && inside(placed.top, placed.height)) band.labels.push_back(placed);
    }
    BandPicture image = QRImage1;
    if (QRImage1Visible && inside(image.top, image.height)) band.pictures.push_back(image);
    // The single cover band replaces whatever detail bands the form had.
    detailBands() = {band};
    if (!Prepare(environment, pages, error)) return false;
    // Preparing without error but with no page leaves nothing to trim or add the frame to.
    if (pages.pages.empty()) return true;
    // Keeps the first page only, dropping any page the band overflowed onto.
    pages.pages.resize(1);
    // The picture's data is registered under its name only when the picture was actually placed on
    // the band.
    if (!band.pictures.empty()) pages.pictures[QRImage1.name] = QRImage1Picture;
    if (QRShape1Visible) {
        PageItem frame = QRShape1;
        // The frame's position is measured from the band's top-left corner, so the margins move it
        // onto the page.
        frame.x += QuickRep.leftMargin;
        frame.y += QuickRep.topMargin;
        // Inserted at the front of the page's items, ahead of the texts and picture the form
        // placed.
        pages.pages.front().items.insert(pages.pages.front().items.begin(), frame);
    }
    return true;
}

bool CoverPage(const ReportPageProperties& settings, const std::optional<PictureRecord>& pictureData,
               const PageFormEnvironment& environment, PageSet& pages, std::string& error) {
    SampleReport sample;
    TReport& r = sample.report;
    r.Paper = settings.Paper;
    r.Orientation = settings.Orientation;
    r.LeftMarginMM = settings.LeftMarginMM;
    r.RightMarginMM = settings.RightMarginMM;
    r.TopMarginMM = settings.TopMarginMM;
    // Only paper, orientation and margins come from the settings; all else keeps the defaults, and
    // the header and footer are switched off below.
    r.BottomMarginMM = settings.BottomMarginMM;
    PageFormSettings formSettings;
    formSettings.entryName = "Cover";
    TReportCover0 form(formSettings);
    form.Create(environment);
    r.ApplyPageSettings(form);
    // The cover's own form: header and footer never print, whatever the settings say.
    form.PageTop.enabled = false;
    form.LogoBand.enabled = false;
    form.placeParts(environment, settings.CoverPerigramma, settings.CoverText1, settings.CoverPicture,
                    settings.CoverText2, pictureData);
    return form.prepareCover(environment, pages, error);
}

}  // namespace report
