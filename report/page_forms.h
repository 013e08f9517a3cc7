#pragma once
// The page forms: what a printed page holds besides the report's own bands. Each
// form adds to the one it derives from, as the printed report always had them:
//   TReportStandard              paper, margins, the report font, the page counter
//   TReportStandardTitleFooter   the header band (project, chapter, page number,
//                                picture, line) and the footer band (office line,
//                                file name, date, page number, program line, picture)
//   TReportSetup                 a page with header and footer and nothing else (samples, cover)
//   TReportStandard00            the report font from the printer, chapter and program names
//   TReporComputations0          the fee report, its bands built by the page composer
// A form lives for one output: created, given the page settings, laid out, freed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "report/band.h"
#include "report/graphic_values.h"
#include "report/page.h"
#include "report/page_frame.h"
#include "report/paginator.h"
#include "report/report_page.h"

namespace report {

class TProgramComputationUnit;
class TReportAttr;

// The values a report copies into a page form when it creates it.
struct PageFormSettings {
    std::string entryName;  // cp1253, at most 64 bytes
    std::uint8_t lineDistanceMM = 4;
    std::uint8_t duplex = 0;
    TPreviewType previewType = TPreviewType::rpQR;
    int previewWidth = 0;  // pixels
    int previewHeight = 0;
};

// What a page form needs of the program around it while it is made.
struct PageFormEnvironment {
    TextMeasure* measure = nullptr;       // not owned; must be set
    FontRecord printerFont;               // the printer's current font
    PaperSize printerPaper = {210, 297};  // the default printer's paper, portrait
    PrintDateTime printedAt;
};

// The page component of a form: paper, margins, font and the print options.
struct ReportComponent {
    int tag = 0;
    TPaperType paper = TPaperType::rpA4;
    TPrinterOrientation orientation = TPrinterOrientation::poPortrait;
    double leftMargin = 0;  // millimetres
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    LabelFont font;
    int copies = 1;
    bool duplex = false;
    int extendedDuplex = 0;
    int outputBin = 7;  // the printer's automatic choice
    bool firstPageHeader = true;
    bool lastPageFooter = true;
    bool printIfEmpty = true;
    bool showThumbnails = true;
    bool exportButtons = false;  // the preview shows the PDF and Word export commands
    int previewWidth = 0;        // pixels
    int previewHeight = 0;
    int pageCounterStart = 1;
};

// Controls of the header and footer bands, in millimetres from the band's top-left.
struct FormLabel {
    bool enabled = true;
    double left = 0;
    double top = 0;
    std::string caption;  // cp1253; the prefix of a page number
    LabelFont font;
    Color color = kBlack;
    PageField field = PageField::None;
};

struct FormLine {
    bool enabled = true;
    double left = 0;
    double top = 0;
    double width = 0;
    // Not below 0: the line is as wide as its band less this (millimetres).
    double bandWidthLess = -1;
    Color color = kBlack;
    double pen = 0.26;  // millimetres
};

struct FormPicture {
    bool enabled = true;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::string name;  // the picture's key in the page set
    PictureRecord picture;
};

struct FormBand {
    bool enabled = true;
    double height = 0;  // millimetres
};

// A font of the settings as labels use it, with the Greek character set.
LabelFont GreekLabelFont(const FontRecord& font);
// A colour of the settings as text and lines print it (system colours print black).
Color PrintColor(TColor color);

class TReportStandard {
public:
    explicit TReportStandard(PageFormSettings settings);
    virtual ~TReportStandard();
    TReportStandard(const TReportStandard&) = delete;
    TReportStandard& operator=(const TReportStandard&) = delete;

    // Creating the form: PrepareForm down the class chain, then the background
    // picture is moved to the corner with no size.
    void Create(const PageFormEnvironment& environment);

    virtual void PrepareForm(const PageFormEnvironment& environment);
    virtual void ReleaseForm() {}
    virtual void SetReportFont(const FontRecord& font);
    // Before the report prints: false when there is nothing to print.
    virtual bool QuickRepBeforePrint() { return true; }

    // Lays out every page. False (and a Greek text, UTF-8) when the page leaves no room
    // for the text. Afterwards the page counter is the last page's number.
    bool Prepare(const PageFormEnvironment& environment, PageSet& pages, std::string& error);

    const PageFormSettings& settings() const { return m_settings; }
    // The report's bands between header and footer.
    std::vector<Band>& detailBands() { return m_bands; }
    const std::vector<Band>& detailBands() const { return m_bands; }

    ReportComponent QuickRep;
    FormPicture QRBackGroundImage;
    int PageCounter = 1;

protected:
    // The header and footer of every page; none on the base form.
    virtual void pageBands(PaginationInput& input, PageSet& pages) const;
    // The report's bands for the page's text width, once the frame is known.
    virtual void layOutBands(const PageFrame& frame, const PageFormEnvironment& environment);

    PageFormSettings m_settings;
    std::vector<Band> m_bands;
};

class TReportStandardTitleFooter : public TReportStandard {
public:
    using TReportStandard::TReportStandard;

    void PrepareForm(const PageFormEnvironment& environment) override;
    void SetReportFont(const FontRecord& font) override;

    // The header band and its controls.
    FormBand PageTop;
    FormLabel ProjectLabel, SubjectLabel, PageTopLabel;
    FormPicture TopImage;
    FormLine QRSLineA;
    // The footer band and its controls.
    FormBand LogoBand;
    FormLabel PageBottomLabel, DateLabel, KeltaLabel, CustomerLabel, FileLabel, PrgLabel;
    FormPicture ProgramImage;
    FormLine QRSLineB;

    // The maker's line of the footer: 21 characters, cp1253.
    static std::string keltaText();

protected:
    void pageBands(PaginationInput& input, PageSet& pages) const override;
};

// A page with header and footer and nothing between: the header and footer samples
// of the setup dialogs, and the base of the cover.
class TReportSetup : public TReportStandardTitleFooter {
public:
    using TReportStandardTitleFooter::TReportStandardTitleFooter;
};

class TReportStandard00 : public TReportStandardTitleFooter {
public:
    using TReportStandardTitleFooter::TReportStandardTitleFooter;

    void PrepareForm(const PageFormEnvironment& environment) override;

    // The program's name and version, cp1253.
    static std::string programText();
};

class TReporComputations0 : public TReportStandard00 {
public:
    TReporComputations0(PageFormSettings settings, TProgramComputationUnit* composer);

    void PrepareForm(const PageFormEnvironment& environment) override;
    // The text between header and footer prints in the font the page settings
    // name, whatever the printer's font: the bands are laid out again in it when
    // the two differ.
    void SetReportFont(const FontRecord& font) override;
    bool QuickRepBeforePrint() override;

protected:
    void layOutBands(const PageFrame& frame, const PageFormEnvironment& environment) override;

private:
    TProgramComputationUnit* m_composer;  // the entry's; not owned
    LabelFont m_bandFont;                 // the report font the bands are laid out in
};

// The page form an entry names, created and prepared; none for a class it does not know.
std::unique_ptr<TReportStandard> CreatePageForm(const TReportAttr& entry, PageFormSettings settings,
                                                const PageFormEnvironment& environment);

}  // namespace report
