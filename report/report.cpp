/*
 * Runs report entries. CreatePageForm creates an entry's page form, ApplyPageSettings gives it the
 * page settings, and it is prepared into a PageSet. The pages are then handed to the preview
 * presenter or the printer held in m_outputs. Entries are found by name, cut to 64 bytes like the
 * names they were added under. RepInt3 picks the colour standing for red before each form is made.
 * A successful RunEntry stores the form's last page counter as the page number offset, and the
 * next form starts counting from it. BusyGuard keeps the wait window and hourglass up only while
 * the pages are prepared.
 */
#include "report/report.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "common/cp1253.h"
#include "common/message_sink.h"
#include "report/export_options.h"
#include "report/markup.h"
#include "report/page_forms.h"
#include "report/picture_size.h"

namespace report {
namespace {

// At 96 pixels to the inch, one pixel is about 0.265 mm.
constexpr double kScreenPixelMM = 25.4 / 96;  // a screen pixel, as line widths are counted
constexpr double kFormLineLeftMM = 1;         // the header and footer lines start here
constexpr double kFormLineShortMM = 5;        // and are this much shorter than the band
constexpr int kSmallestPreviewSide = 50;      // pixels; a smaller remembered size is no size

// The top comes from the caller, because header and footer measure it differently.
void ApplyLabelPart(FormLabel& label, const TReportPart& part, double top) {
    label.enabled = part.visible;
    label.left = part.leftMM;
    label.top = top;
    label.font = GreekLabelFont(part.font);
    label.color = PrintColor(part.font.color);
}

// A thickness below one counts as one pixel: 0 gives about 0.26 mm, and 3 gives about 0.79 mm.
double LinePen(const TReportPart& part) {
    return std::max(1, part.LineThickness) * kScreenPixelMM;
}

// The header picture at its size on the screen, made smaller to fit the band below its top.
void ApplyPicturePart(FormPicture& image, const TReportPart& part, double top, double bandHeight) {
    image.enabled = part.visible && part.Picture.hasGraphic();
    image.left = part.leftMM;
    image.top = top;
    image.picture = part.Picture;
    image.width = image.height = 0;
    const auto size = ImagePixelSize(part.Picture.imageFileBytes());
    // A picture whose size cannot be read is disabled, and a disabled one keeps width and height
    // at zero.
    if (!image.enabled || !size) {
        image.enabled = false;
        return;
    }
    image.width = size->width * kScreenPixelMM;
    image.height = size->height * kScreenPixelMM;
    // Both sides shrink by the same factor. A 200 × 100 pixel picture is 52.9 × 26.5 mm; with a 30
    // mm band and a 10 mm top the room is 20 mm, so it becomes 40 × 20 mm. A top at or past the
    // band height leaves the size unchanged.
    const double room = bandHeight - top;
    if (room > 0 && image.height > room) {
        image.width *= room / image.height;
        image.height = room;
    }
}

// Shows the wait window and the hourglass while it lives.
class BusyGuard {
public:
    // A null environment makes the guard do nothing; the hourglass is always set, the wait window
    // only when asked.
    BusyGuard(ReportOutputEnvironment* environment, bool wait, const std::string& text)
        : m_environment(environment), m_wait(wait) {
        if (!m_environment) return;
        m_environment->setBusyCursor(true);
        if (m_wait) m_environment->showWait(text);
    }
    ~BusyGuard() { release(); }
    // Clearing the environment makes later calls, the destructor's included, do nothing. RunEntry
    // calls it before showing any message.
    void release() {
        if (!m_environment) return;
        if (m_wait) m_environment->hideWait();
        m_environment->setBusyCursor(false);
        m_environment = nullptr;
    }

private:
    ReportOutputEnvironment* m_environment;
    bool m_wait;
};

}  // namespace

// The default entry name shows only the heading; any other name goes on a second line, converted
// from cp1253 to UTF-8.
std::string WaitWindowText(const std::string& entryName) {
    if (entryName == common::Cp("Τεύχος Μελέτης")) return "Δημιουργία τεύχους";
    return "Δημιουργία τεύχους\n" + common::Cp1253ToUtf8(entryName);
}

// 1000 or less gives red, 1255 gives 255, and anything above 1000 + 0xFFFFFF (16778215) gives red.
Color RedSubstituteFor(std::int32_t repInt3) {
    if (repInt3 <= 1000) return kRed;
    const std::int64_t color = static_cast<std::int64_t>(repInt3) - 1000;
    // Only a plain colour can stand for red; anything else leaves red as it is.
    if (color > 0xFFFFFF) return kRed;
    return static_cast<Color>(color);
}

TReport::TReport(common::MessageSink& sink, const common::IniStore& ini, const FontRecord& printerFont)
    : TReportPage(sink, ini, printerFont) {}

TReport::~TReport() = default;

// The base settings are copied first; a source that is not a TReport copies nothing more, so
// entries and file name stay. Entries become new objects on this report's message sink, so each
// report owns its own entries while sharing composers.
void TReport::Assign(const TReportPage& other) {
    if (&other == this) return;
    TReportPage::Assign(other);
    const auto* source = dynamic_cast<const TReport*>(&other);
    if (!source) return;
    m_reportFileName = source->m_reportFileName;
    m_entries.clear();
    for (const auto& entry : source->m_entries) {
        auto copy = std::make_unique<TReportAttr>(messageSink());
        copy->Assign(*entry);
        m_entries.push_back(std::move(copy));
    }
}

// Duplicate names are accepted, but FindEntry only finds the first of them.
int TReport::AddEntry(std::string_view name, std::string_view pageFormClass, std::uint8_t flag1, std::uint8_t flag2,
                      TProgramComputationUnit* composer, std::string_view composerClass) {
    auto entry = std::make_unique<TReportAttr>(messageSink());
    entry->entryName = std::string(name.substr(0, TReportAttr::kMaxNameBytes));
    entry->pageFormClass = pageFormClass;
    entry->flag1 = flag1;
    entry->flag2 = flag2;
    entry->composer = composer;
    entry->composerClass = composerClass;
    m_entries.push_back(std::move(entry));
    return static_cast<int>(m_entries.size()) - 1;
}

int TReport::FindEntry(std::string_view name) const {
    // Names are kept cut to 64 bytes, so a longer name finds the entry it made.
    name = name.substr(0, TReportAttr::kMaxNameBytes);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->entryName == name) return static_cast<int>(i);
    return -1;
}

void TReport::SetReportFileName(std::string name) {
    // The footer's file label shows this cut text; the full name reaches the preview as its
    // document file.
    Bottomfile.text = name.substr(0, TReportPart::kMaxTextBytes);
    m_reportFileName = std::move(name);
}

}  // namespace report

namespace report {

// Every form gets the page setup and font; bands and their parts only go to a
// TReportStandardTitleFooter.
void TReport::ApplyPageSettings(TReportStandard& form) const {
    ReportComponent& q = form.QuickRep;
    q.leftMargin = LeftMarginMM;
    q.rightMargin = RightMarginMM;
    q.topMargin = TopMarginMM;
    q.bottomMargin = BottomMarginMM;
    q.pageCounterStart = pageNumberOffset();
    q.paper = Paper;
    q.orientation = Orientation;
    form.SetReportFont(Font);

    auto* page = dynamic_cast<TReportStandardTitleFooter*>(&form);
    if (!page) return;
    // Negative band heights count as zero, which also bounds the clamps below.
    const double header = std::max(0, TopBandMM);
    const double footer = std::max(0, BottomBandMM);
    page->PageTop.height = header;
    page->LogoBand.height = footer;

    // Header parts: their vertical value is the distance of their top from the band's bottom.
    page->QRSLineA.enabled = TopLine.visible;
    page->QRSLineA.left = kFormLineLeftMM;
    page->QRSLineA.bandWidthLess = kFormLineShortMM;
    // The line sits two pixels above its distance: with a 20 mm band and BottomMM 5, its top is 20
    // − 5 − 0.53 ≈ 14.47 mm.
    page->QRSLineA.top = std::clamp(header - TopLine.BottomMM - 2 * kScreenPixelMM, 0.0, header);
    page->QRSLineA.color = PrintColor(TopLine.color);
    page->QRSLineA.pen = LinePen(TopLine);
    ApplyPicturePart(page->TopImage, TopImg, header - TopImg.BottomMM, header);
    ApplyLabelPart(page->ProjectLabel, TopProject, header - TopProject.BottomMM);
    page->ProjectLabel.caption = TopProject.text;
    ApplyLabelPart(page->SubjectLabel, TopTitle, header - TopTitle.BottomMM);
    ApplyLabelPart(page->PageTopLabel, TopPage, header - TopPage.BottomMM);
    page->PageTopLabel.caption = TopPage.text;
    // The header band shows only while at least one of its parts does.
    page->PageTop.enabled =
        TopLine.visible || TopImg.visible || TopProject.visible || TopTitle.visible || TopPage.visible;

    // Footer parts: their vertical value is the distance from the band's top.
    page->QRSLineB.enabled = BottomLine.visible;
    page->QRSLineB.left = kFormLineLeftMM;
    page->QRSLineB.bandWidthLess = kFormLineShortMM;
    page->QRSLineB.top = std::clamp<double>(BottomLine.TopMM, 0.0, footer);
    page->QRSLineB.color = PrintColor(BottomLine.color);
    page->QRSLineB.pen = LinePen(BottomLine);
    ApplyLabelPart(page->CustomerLabel, BottomLogo, BottomLogo.TopMM);
    // The project's office stands in for the placeholder; a text of the user's own stays.
    const bool placeholder = BottomLogo.text == common::Utf8ToCp1253(kDefaultOfficeText);
    // An empty author leaves the placeholder. An author is converted to cp1253 and cut to the
    // part's text length.
    page->CustomerLabel.caption = placeholder && !m_document.author.empty()
                                      ? common::Utf8ToCp1253(m_document.author).substr(0, TReportPart::kMaxTextBytes)
                                      : BottomLogo.text;
    ApplyLabelPart(page->FileLabel, Bottomfile, Bottomfile.TopMM);
    page->FileLabel.caption = Bottomfile.text;
    // The date and page-bottom labels get no caption here.
    ApplyLabelPart(page->DateLabel, Bottomdate, Bottomdate.TopMM);
    ApplyLabelPart(page->PageBottomLabel, Bottomtitle, Bottomtitle.TopMM);
}

std::unique_ptr<TReportStandard> TReport::createEntryForm(int index, const PageFormEnvironment& environment,
                                                          int previewWidth, int previewHeight) {
    // The index is not checked here: prepareEntry checks it, and RunEntry passes only what
    // FindEntry found.
    const TReportAttr& entry = *m_entries[static_cast<std::size_t>(index)];
    PageFormSettings settings;
    settings.entryName = entry.entryName;
    settings.lineDistanceMM = LineDistanceMM;
    settings.duplex = Duplex;
    settings.previewType = PreviewType;
    // A requested side of 50 pixels or less takes the default, so prepareEntry's 0 × 0 always
    // does.
    settings.previewWidth = previewWidth > kSmallestPreviewSide ? previewWidth : m_defaultPreviewWidth;
    settings.previewHeight = previewHeight > kSmallestPreviewSide ? previewHeight : m_defaultPreviewHeight;
    // Red report text prints in the colour the report options choose.
    SetRedSubstitute(RedSubstituteFor(RepInt3));
    std::unique_ptr<TReportStandard> form = CreatePageForm(entry, std::move(settings), environment);
    if (form) ApplyPageSettings(*form);
    return form;
}

bool TReport::prepareEntry(int index, const PageFormEnvironment& environment, PageSet& pages, std::string& error,
                           int* lastPageCounter) {
    // The pages are cleared first, so a failure leaves an empty set.
    pages = PageSet{};
    if (index < 0 || index >= static_cast<int>(m_entries.size()) || !environment.measure) {
        error = "Το τεύχος δεν βρέθηκε.";
        return false;
    }
    std::unique_ptr<TReportStandard> form = createEntryForm(index, environment, 0, 0);
    if (!form) {
        error =
            "Άγνωστη μορφή σελίδας: " + common::Cp1253ToUtf8(m_entries[static_cast<std::size_t>(index)]->pageFormClass);
        return false;
    }
    const bool prepared = form->Prepare(environment, pages, error);
    // The counter is reported even when preparing failed, and the page number offset is not moved.
    if (lastPageCounter) *lastPageCounter = form->PageCounter;
    form->ReleaseForm();
    return prepared;
}

bool TReport::RunEntry(std::string_view name, int mode, int previewCode, int& previewWidth, int& previewHeight) {
    const int index = FindEntry(name);
    // Set before any check, so a name not found leaves it at -1.
    m_currentEntry = index;
    ReportOutputEnvironment* environment = m_outputs.environment;
    const bool preview = mode == kPreviewMode;
    // Preview needs the presenter, and every other mode needs the printer; a missing one shows
    // only the printer-problem warning.
    if (index < 0 || !environment || (preview ? !m_outputs.preview : !m_outputs.printer)) {
        if (environment) environment->ShowPrintProblem();
        return false;
    }
    const std::string& entryName = m_entries[static_cast<std::size_t>(index)]->entryName;
    // Mode 0 shows only the hourglass; modes 1 and 2 also show the wait window.
    BusyGuard busy(environment, mode == kPreviewMode || mode == kPrintWithWaitMode, WaitWindowText(entryName));

    std::string refusal;
    try {
        PageFormEnvironment pageEnvironment;
        pageEnvironment.measure = &environment->measure();
        pageEnvironment.printedAt = environment->now();
        // Without a printer, the page environment keeps its own font and paper.
        if (m_outputs.printer) {
            pageEnvironment.printerFont = m_outputs.printer->currentFont();
            pageEnvironment.printerPaper = m_outputs.printer->defaultPaper();
        }
        std::unique_ptr<TReportStandard> form = createEntryForm(index, pageEnvironment, previewWidth, previewHeight);
        // Thrown so that an unknown page form ends in the catch below.
        if (!form) throw std::runtime_error("unknown page form");
        form->QuickRep.exportButtons = previewCode == kExportPreviewCode;

        PageSet pages;
        // A refused page shows its own message, not the printer-problem warning, after the wait
        // window is gone.
        if (!form->Prepare(pageEnvironment, pages, refusal)) {
            busy.release();
            messageSink().error(refusal);
            return false;
        }
        busy.release();
        // A form with nothing to print (a composer without lines) prints and shows nothing.
        if (pages.pages.empty()) return true;

        bool done = false;
        if (preview) {
            PreviewRequest request;
            request.entryName = entryName;
            request.exportButtons = form->QuickRep.exportButtons;
            request.previewType = PreviewType;
            request.showThumbnails = form->QuickRep.showThumbnails;
            request.duplex = form->QuickRep.duplex;
            request.extendedDuplex = form->QuickRep.extendedDuplex;
            request.width = form->QuickRep.previewWidth;
            request.height = form->QuickRep.previewHeight;
            request.documentFile = m_reportFileName;
            request.archivalPdf = ExportTabFromWord(RepInt2).archivalPdf;
            request.document = m_document;
            done = m_outputs.preview->showPreview(pages, request);
            // The size the preview closed at goes back to the caller only when the preview
            // succeeded.
            if (done) {
                previewWidth = request.width;
                previewHeight = request.height;
            }
        } else {
            PrintRequest request;
            request.title = entryName;
            request.copies = form->QuickRep.copies;
            request.duplex = form->QuickRep.duplex;
            request.extendedDuplex = form->QuickRep.extendedDuplex;
            done = m_outputs.printer->printPages(pages, request);
        }
        form->ReleaseForm();
        if (!done) {
            environment->ShowPrintProblem();
            return false;
        }
        // Only a successful output moves the offset; the next form's pageCounterStart is this
        // counter.
        setPageNumberOffset(form->PageCounter);
        return true;
    } catch (const std::exception&) {
        busy.release();
        environment->ShowPrintProblem();
        return false;
    }
}

}  // namespace report
