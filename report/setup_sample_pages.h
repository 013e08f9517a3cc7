#pragma once
// The pages the report setup dialogs show and print: a sample page with the page
// header (or footer) as set, laid out by the page forms exactly as a report page
// places them, and the report cover, a page of its own.
#include <optional>
#include <string>

#include "report/graphic_values.h"
#include "report/page.h"
#include "report/page_forms.h"
#include "report/report_page.h"

namespace report {

// An empty page with the standard page settings whose header holds the header parts
// of `parts` (TopImg, TopLine, TopProject, TopTitle, TopPage) with their band height;
// no footer. The project title reads "Τίτλος Έργου "; the chapter title prints
// nothing, since that name is no chapter title. False with a Greek text (UTF-8).
bool HeaderSamplePage(const ReportPageProperties& parts, const PageFormEnvironment& environment, PageSet& pages,
                      std::string& error);

// An empty page whose footer holds the footer parts of `parts` (BottomLine,
// BottomLogo, Bottomfile, Bottomdate, Bottomtitle) with their band height; no header.
// The file name reads "Όνομα Αρχείου" and the page number comes after "Υπότιτλος Τεύχους-".
bool FooterSamplePage(const ReportPageProperties& parts, const PageFormEnvironment& environment, PageSet& pages,
                      std::string& error);

// The cover page form: a page form whose header and footer never print, with one band
// holding the frame, the picture and the two texts.
class TReportCover0 : public TReportStandardTitleFooter {
public:
    using TReportStandardTitleFooter::TReportStandardTitleFooter;

    void PrepareForm(const PageFormEnvironment& environment) override;

    // Places frame, text 1, picture and text 2 on the band, which fills the page
    // inside its margins (the form's page and margins must be set). picture: the
    // picture file's contents, none when it is missing or unreadable.
    void placeParts(const PageFormEnvironment& environment, const TReportPart& frame, const TReportPart& text1,
                    const TReportPart& picture, const TReportPart& text2,
                    const std::optional<PictureRecord>& pictureData);
    // The one cover page.
    bool prepareCover(const PageFormEnvironment& environment, PageSet& pages, std::string& error);

    double QRBand1Height = 0;  // millimetres
    PageItem QRShape1;         // the frame, from the band's top-left corner
    bool QRShape1Visible = false;
    BandPicture QRImage1;
    PictureRecord QRImage1Picture;
    bool QRImage1Visible = false;
    BandLabel QRLabel1, QRLabel2;
    bool QRLabel1Visible = false;
    bool QRLabel2Visible = false;
};

// The cover of the settings (their paper, orientation, margins and the four cover parts).
bool CoverPage(const ReportPageProperties& settings, const std::optional<PictureRecord>& pictureData,
               const PageFormEnvironment& environment, PageSet& pages, std::string& error);

}  // namespace report
