/*
 * Builds the page forms of a printed report and turns one into pages. Create runs the most derived
 * PrepareForm, and each overriding version calls its base first, then sets its own captions, fonts
 * and fields; SetReportFont may follow. Prepare then resets the page set and asks
 * QuickRepBeforePrint whether there is anything to print. It builds the frame from QuickRep's
 * paper and margins, lets pageBands fill the header and footer from the form's labels, lines and
 * pictures, and checks that room is left. Last, it lets layOutBands build the detail bands for the
 * content width and hands everything to Paginate.
 */
#include "report/page_forms.h"

#include <algorithm>

#include "common/cp1253.h"
#include "common/version.h"
#include "report/page_frame.h"
#include "report/program_computation_unit.h"
#include "report/report_attr.h"

namespace report {
namespace {

// A picture of the footer's image list: 20 x 20 pixels at the screen's 96 per inch.
constexpr double kProgramImageMM = 20 * 25.4 / 96;
// The fixed footer lines: Arial 6 points, 6.9 mm from the band's left.
constexpr double kFixedFooterLeftMM = 6.9;
// Positions of the fixed footer's program line, maker's line and picture, in millimetres from the
// band's top-left; SetReportFont applies them.
constexpr double kPrgLabelTopMM = 0.5;
constexpr double kKeltaLabelTopMM = 3;
constexpr double kProgramImageOffsetMM = 0.5;

LabelFont ArialSix() {
    LabelFont font;
    font.name = "Arial";
    font.size = 6;
    return font;
}

// A disabled label adds nothing. An enabled one keeps its own font, always with kGreekCharset, and
// carries its field into the band element.
void AddLabel(PageBand& band, const FormLabel& label) {
    if (!label.enabled) return;
    BandElement element;
    element.kind = PageItemKind::Text;
    element.x = label.left;
    element.y = label.top;
    element.text = label.caption;
    // Every header and footer label prints with the Greek character set.
    element.font = label.font;
    element.font.charset = kGreekCharset;
    element.color = label.color;
    element.field = label.field;
    band.elements.push_back(std::move(element));
}

void AddLine(PageBand& band, const FormLine& line, double bandWidth) {
    // With bandWidthLess at 0 or more the line follows the band: a 190 mm band less 10 gives 180
    // mm. At -1 the line's own width counts. A width of 0 or less, or a disabled line, adds
    // nothing.
    const double width = line.bandWidthLess >= 0 ? bandWidth - line.bandWidthLess : line.width;
    if (!line.enabled || width <= 0) return;
    BandElement element;
    element.kind = PageItemKind::Line;
    element.x = line.left;
    element.y = line.top;
    element.w = width;
    element.color = line.color;
    element.pen = line.pen;
    band.elements.push_back(std::move(element));
}

void AddPicture(PageBand& band, PageSet& pages, const FormPicture& picture) {
    if (!picture.enabled || picture.width <= 0 || picture.height <= 0 || picture.name.empty()) return;
    BandElement element;
    element.kind = PageItemKind::Picture;
    element.x = picture.left;
    element.y = picture.top;
    element.w = picture.width;
    element.h = picture.height;
    element.picture = picture.name;
    band.elements.push_back(std::move(element));
    // The element refers to its graphic only by name. The graphic goes into the page set's
    // pictures under that name, so when two pictures share a name the last one stored is kept. An
    // element without a graphic is still added.
    if (picture.picture.hasGraphic()) pages.pictures[picture.name] = picture.picture;
}

}  // namespace

LabelFont GreekLabelFont(const FontRecord& font) {
    LabelFont label;
    // An empty name falls back to Arial and a size of 0 or less to 8 points. Only bold, italic,
    // underline and strike-out survive from the style, and the pitch becomes the fixedPitch flag.
    label.name = font.name.empty() ? std::string("Arial") : font.name;
    const int size = font.size();
    label.size = size > 0 ? size : 8;
    label.style = static_cast<FontStyles>(font.style & (kBold | kItalic | kUnderline | kStrikeOut));
    label.charset = kGreekCharset;
    label.fixedPitch = font.pitch == TFontPitch::fpFixed;
    return label;
}

Color PrintColor(TColor color) {
    // A plain colour keeps red in its lowest byte, as the report's colours do; system
    // colours and the special values print black.
    if (color < 0 || color > 0xFFFFFF) return kBlack;
    return static_cast<Color>(color);
}

// ---------------------------------------------------------------------------
TReportStandard::TReportStandard(PageFormSettings settings) : m_settings(std::move(settings)) {}

TReportStandard::~TReportStandard() {
    // The background picture's graphic is cleared before the form goes.
    QRBackGroundImage.picture.clear();
}

void TReportStandard::Create(const PageFormEnvironment& environment) {
    // PrepareForm is virtual and is called here rather than in the constructor, so the most
    // derived form's version runs. The background picture is zeroed after it, whatever PrepareForm
    // set.
    PrepareForm(environment);
    QRBackGroundImage.left = 0;
    QRBackGroundImage.top = 0;
    QRBackGroundImage.width = 0;
    QRBackGroundImage.height = 0;
}

void TReportStandard::PrepareForm(const PageFormEnvironment&) {
    PageCounter = 1;
    // The whole page component is reset, so margins, copies and pageCounterStart go back to their
    // defaults before each form's own settings. A duplex setting of 0 turns duplex off, and 1
    // turns it on with no extended value. 2 or more also passes the value on: 3 gives
    // extendedDuplex 3.
    QuickRep = ReportComponent{};
    QuickRep.tag = 0;
    QuickRep.paper = TPaperType::rpA4;
    QuickRep.printIfEmpty = true;
    QuickRep.font.name = "Courier New";
    QuickRep.font.size = 10;
    QuickRep.font.charset = kGreekCharset;
    QuickRep.orientation = TPrinterOrientation::poPortrait;
    QuickRep.copies = 1;
    QuickRep.duplex = m_settings.duplex != 0;
    QuickRep.extendedDuplex = m_settings.duplex >= 2 ? m_settings.duplex : 0;
    QuickRep.outputBin = 7;
    QuickRep.firstPageHeader = true;
    QuickRep.lastPageFooter = true;
    QuickRep.showThumbnails = m_settings.previewType != TPreviewType::rpKelta;
    QuickRep.previewWidth = m_settings.previewWidth;
    QuickRep.previewHeight = m_settings.previewHeight;
}

void TReportStandard::SetReportFont(const FontRecord& font) {
    // Only the name is taken from the record; size, style and character set stay as PrepareForm
    // left them, and the pitch is always set fixed.
    QuickRep.font.name = font.name;
    QuickRep.font.fixedPitch = true;
}

// The base form lays out nothing, so m_bands stays as it was.
void TReportStandard::layOutBands(const PageFrame&, const PageFormEnvironment&) {}

void TReportStandard::pageBands(PaginationInput& input, PageSet&) const {
    // With both bands off, the content runs from the top margin to the bottom margin.
    input.frame.headerOn = false;
    input.frame.footerOn = false;
}

bool TReportStandard::Prepare(const PageFormEnvironment& environment, PageSet& pages, std::string& error) {
    pages = PageSet{};
    pages.paper = PaperOf(QuickRep.paper, QuickRep.orientation, environment.printerPaper);
    error.clear();
    // Set before the early return, so a form with nothing to print leaves the counter at its start
    // and the page set empty apart from its paper.
    PageCounter = QuickRep.pageCounterStart;
    // Nothing to print is no error: Prepare returns true with no pages.
    if (!QuickRepBeforePrint()) return true;

    PaginationInput input;
    input.frame.paper = pages.paper;
    // Negative margins count as 0.
    input.frame.leftMargin = std::max(0.0, QuickRep.leftMargin);
    input.frame.rightMargin = std::max(0.0, QuickRep.rightMargin);
    input.frame.topMargin = std::max(0.0, QuickRep.topMargin);
    input.frame.bottomMargin = std::max(0.0, QuickRep.bottomMargin);
    input.pageCounterStart = QuickRep.pageCounterStart;
    input.printedAt = environment.printedAt;
    // pageBands comes before the check because it sets whether the header and footer are on and
    // how high they are, which the content height depends on. layOutBands comes after the check,
    // so the detail bands are built only for a frame that leaves room.
    pageBands(input, pages);
    error = CheckPageFrame(FittedFrame(input, *environment.measure));
    if (!error.empty()) return false;
    layOutBands(input.frame, environment);

    pages.pages = Paginate(m_bands, input, *environment.measure);
    PageCounter = QuickRep.pageCounterStart + static_cast<int>(pages.pages.size());
    return true;
}

// ---------------------------------------------------------------------------
std::string TReportStandardTitleFooter::keltaText() {
    return common::Cp("Τεύχος από το KORVANE");
}

void TReportStandardTitleFooter::PrepareForm(const PageFormEnvironment& environment) {
    // Captions are cleared after the base preparation, so each derived PrepareForm fills only its
    // own. PageTopLabel's caption is kept as the prefix of its page number. The picture names are
    // the keys under which AddPicture stores their graphics.
    TReportStandard::PrepareForm(environment);
    CustomerLabel.caption.clear();
    PrgLabel.caption.clear();
    FileLabel.caption.clear();
    ProjectLabel.caption.clear();
    PageBottomLabel.caption.clear();
    PageBottomLabel.field = PageField::PageNumber;
    PageTopLabel.field = PageField::PageNumberWithPrefix;
    DateLabel.field = PageField::PrintDate;
    KeltaLabel.caption = keltaText();
    ProgramImage.name = "ProgramImage";
    TopImage.name = "TopImage";
}

void TReportStandardTitleFooter::SetReportFont(const FontRecord& font) {
    // The fixed footer lines and the program picture get Arial 6 and their fixed places on every
    // call, whatever font is passed. ProgramImage is 20 * 25.4 / 96, about 5.29 mm, square.
    TReportStandard::SetReportFont(font);
    KeltaLabel.font = ArialSix();
    PrgLabel.font = ArialSix();
    PrgLabel.left = kFixedFooterLeftMM;
    PrgLabel.top = kPrgLabelTopMM;
    KeltaLabel.left = kFixedFooterLeftMM;
    KeltaLabel.top = kKeltaLabelTopMM;
    ProgramImage.left = kProgramImageOffsetMM;
    ProgramImage.top = kProgramImageOffsetMM;
    ProgramImage.width = kProgramImageMM;
    ProgramImage.height = kProgramImageMM;
}

void TReportStandardTitleFooter::pageBands(PaginationInput& input, PageSet& pages) const {
    // Band heights below 0 count as 0. Each band's elements are added in the order listed, and its
    // lines take the content width of the frame that Prepare built from paper and margins.
    input.frame.headerOn = PageTop.enabled;
    input.frame.headerHeight = std::max(0.0, PageTop.height);
    input.frame.footerOn = LogoBand.enabled;
    input.frame.footerHeight = std::max(0.0, LogoBand.height);

    PageBand& header = input.header;
    header.height = input.frame.headerHeight;
    AddPicture(header, pages, TopImage);
    AddLine(header, QRSLineA, input.frame.contentWidth());
    AddLabel(header, ProjectLabel);
    AddLabel(header, SubjectLabel);
    AddLabel(header, PageTopLabel);

    PageBand& footer = input.footer;
    footer.height = input.frame.footerHeight;
    AddPicture(footer, pages, ProgramImage);
    AddLine(footer, QRSLineB, input.frame.contentWidth());
    AddLabel(footer, PrgLabel);
    AddLabel(footer, KeltaLabel);
    AddLabel(footer, CustomerLabel);
    AddLabel(footer, FileLabel);
    AddLabel(footer, DateLabel);
    AddLabel(footer, PageBottomLabel);
}

// ---------------------------------------------------------------------------
std::string TReportStandard00::programText() {
    return std::string("KORVANE ") + common::kVersionText;
}

void TReportStandard00::PrepareForm(const PageFormEnvironment& environment) {
    TReportStandardTitleFooter::PrepareForm(environment);
    // Taken from the printer's current font, so an empty name or zero size becomes Arial 8 through
    // GreekLabelFont, with the style then cleared.
    QuickRep.font = GreekLabelFont(environment.printerFont);
    QuickRep.font.style = kNoStyle;
    // The two general names are no chapter title.
    const std::string& name = m_settings.entryName;
    const bool general = name == common::Cp("Τίτλος Κεφαλαίου") || name == common::Cp("Τεύχος Μελέτης");
    // Either general name leaves the chapter label empty; any other entry name is shown as it is.
    SubjectLabel.caption = general ? std::string() : name;
    // Set after the base cleared the program line's caption.
    PrgLabel.caption = programText();
    ProgramImage.name = "ProgramImage";
}

// ---------------------------------------------------------------------------
TReporComputations0::TReporComputations0(PageFormSettings settings, TProgramComputationUnit* composer)
    : TReportStandard00(std::move(settings)), m_composer(composer) {}

void TReporComputations0::PrepareForm(const PageFormEnvironment& environment) {
    TReportStandard00::PrepareForm(environment);
    // The bands start in the font just taken from the printer. Any earlier bands are dropped until
    // layOutBands builds them again.
    m_bandFont = QuickRep.font;
    m_bands.clear();
}

void TReporComputations0::SetReportFont(const FontRecord& font) {
    const std::string before = QuickRep.font.name;
    TReportStandard00::SetReportFont(font);
    // Only a change of font name renews m_bandFont. With the printer on Arial and a record naming
    // Courier New, the bands take Courier New with fixed pitch; the same name keeps the earlier
    // band font.
    if (QuickRep.font.name != before) m_bandFont = QuickRep.font;
}

// Without a composer or a measure, m_bands stays empty as PrepareForm left it.
void TReporComputations0::layOutBands(const PageFrame& frame, const PageFormEnvironment& environment) {
    // Laid out for the text width of the paper, orientation and margins in force.
    if (m_composer && environment.measure)
        m_bands = m_composer->BuildBands(m_bandFont, m_settings.lineDistanceMM, *environment.measure, RedSubstitute(),
                                         frame.contentWidth());
}

bool TReporComputations0::QuickRepBeforePrint() {
    // Without a composer, or with one that has no lines, Prepare returns with no pages.
    return m_composer && m_composer->LineCount() > 0;
}

// ---------------------------------------------------------------------------
std::unique_ptr<TReportStandard> CreatePageForm(const TReportAttr& entry, PageFormSettings settings,
                                                const PageFormEnvironment& environment) {
    // The class is chosen by exact name; an unknown name returns null without calling Create.
    std::unique_ptr<TReportStandard> form;
    const std::string& name = entry.pageFormClass;
    if (name == "TReporComputations0")
        form = std::make_unique<TReporComputations0>(std::move(settings), entry.composer);
    else if (name == "TReportStandard00")
        form = std::make_unique<TReportStandard00>(std::move(settings));
    else if (name == "TReportSetup")
        form = std::make_unique<TReportSetup>(std::move(settings));
    else if (name == "TReportStandardTitleFooter")
        form = std::make_unique<TReportStandardTitleFooter>(std::move(settings));
    else if (name == "TReportStandard")
        form = std::make_unique<TReportStandard>(std::move(settings));
    if (form) form->Create(environment);
    return form;
}

}  // namespace report
