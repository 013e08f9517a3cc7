/*
 * Connects the report's output interfaces to Qt widgets. PreviewWindowPresenter copies a preview
 * request into options and builds the standard preview window. It places the window at a
 * remembered or centred spot and runs it with any waiting cursors put aside. Afterwards it writes
 * the window's size back into the request and its position into the settings.
 * QtReportOutputEnvironment supplies a lazily created wait window and a counted override cursor,
 * and PrinterDeviceOutput prints a page set on a printer the caller has set up, behind a
 * cancellable progress window.
 */
#include "report_ui/preview_presenter.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "common/ini_store.h"
#include "report/page_frame.h"
#include "report/qt/qt_printer_output.h"
#include "report_ui/preview_services.h"
#include "report_ui/tinfo_form.h"
#include "report_ui/tqr_standard_preview.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Marks a setting that is missing; it lies far outside usual screen coordinates.
constexpr int kNoPlace = -1000000;

// A remembered place is used only while the window's title bar would be on a screen.
bool OnSomeScreen(const QPoint& place) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place + QPoint(40, 10))) return true;
    return false;
}

// The hourglass of whoever asked for the preview is not the preview's: put aside while
// it is shown, back afterwards.
class HourglassesAside {
public:
    HourglassesAside() {
        // Pops every override cursor and counts them, so the preview shows the normal cursor
        // whatever was pushed before.
        for (; QApplication::overrideCursor(); ++m_count) QApplication::restoreOverrideCursor();
    }
    ~HourglassesAside() {
        // Pushes back as many cursors as were popped, each as a wait cursor whatever shape it had.
        for (int i = 0; i < m_count; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    HourglassesAside(const HourglassesAside&) = delete;
    HourglassesAside& operator=(const HourglassesAside&) = delete;

private:
    int m_count = 0;
};

}  // namespace

PreviewWindowPresenter::PreviewWindowPresenter(QWidget* parent, PreviewServices& services,
                                               std::filesystem::path programFolder, const common::IniStore* ini,
                                               PreviewRunner run)
    : m_parent(parent),
      m_services(services),
      m_programFolder(std::move(programFolder)),
      m_ini(ini),
      m_run(std::move(run)) {}

// Always returns true; the request is updated in place.
bool PreviewWindowPresenter::showPreview(const report::PageSet& pages, report::PreviewRequest& request) {
    PreviewOptions options;
    options.entryName = ui_common::FromCp(request.entryName);
    options.exportButtons = request.exportButtons;
    options.showThumbnails = request.showThumbnails;
    options.size = QSize(request.width, request.height);
    options.programFolder = m_programFolder;
    options.duplex = request.duplex;
    options.extendedDuplex = request.extendedDuplex;
    options.documentFile = ui_common::FilePath(ui_common::FromCp(request.documentFile));
    options.archivalPdf = request.archivalPdf;
    options.document = request.document;
    TQRStandardPreview window(m_parent, pages, m_services, options);

    // Without a settings store both coordinates are the sentinel, so the window is centred on the
    // parent's top-level window, or left where Qt puts it when there is no parent.
    const QPoint remembered = m_ini ? QPoint(m_ini->ReadIniInteger("", "REPORT", "LEFT", kNoPlace),
                                             m_ini->ReadIniInteger("", "REPORT", "TOP", kNoPlace))
                                    : QPoint(kNoPlace, kNoPlace);
    if (remembered.x() != kNoPlace && remembered.y() != kNoPlace && OnSomeScreen(remembered)) {
        window.move(remembered);
    } else if (m_parent) {
        const QRect around = m_parent->window()->frameGeometry();
        window.move(around.center() - QPoint(window.width() / 2, window.height() / 2));
    }
    {
        // The block limits the cursor change to the time the window runs.
        const HourglassesAside normalCursor;
        if (m_run) {
            // A given runner decides how the window is run; otherwise exec shows it modally.
            m_run(window);
        } else {
            window.exec();
        }
    }
    // Read after the window has closed: the size goes back to the caller and the position to the
    // settings.
    request.width = window.width();
    request.height = window.height();
    if (m_ini) {
        m_ini->WriteIniInteger("", "REPORT", "LEFT", window.x());
        m_ini->WriteIniInteger("", "REPORT", "TOP", window.y());
    }
    return true;
}

QtReportOutputEnvironment::QtReportOutputEnvironment(QWidget* parent, std::function<void()> printProblem)
    : m_parent(parent), m_printProblem(std::move(printProblem)) {}

QtReportOutputEnvironment::~QtReportOutputEnvironment() {
    while (m_busy-- > 0) QApplication::restoreOverrideCursor();
}

report::PrintDateTime QtReportOutputEnvironment::now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

void QtReportOutputEnvironment::showWait(const std::string& text) {
    // The wait window is created on first use and reused; the parent is a QPointer, so it reads as
    // null once the parent widget is destroyed.
    if (!m_wait) m_wait = std::make_unique<TInfoForm>(m_parent.data());
    m_wait->start(QString::fromStdString(text), false, false);
}

void QtReportOutputEnvironment::hideWait() {
    if (m_wait) m_wait->finish();
}

// Calls are counted so that a false never pops a cursor this object did not push; an extra false
// is ignored.
void QtReportOutputEnvironment::setBusyCursor(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busy;
    } else if (m_busy > 0) {
        QApplication::restoreOverrideCursor();
        --m_busy;
    }
}

void QtReportOutputEnvironment::ShowPrintProblem() {
    if (m_printProblem) m_printProblem();
}

PrinterDeviceOutput::PrinterDeviceOutput(QWidget* parent, QPrinter& printer, report::FontRecord currentFont)
    : m_parent(parent), m_printer(printer), m_font(std::move(currentFont)) {}

// Paper in millimetres with the short side first, whatever the printer's orientation, so 297×210
// becomes 210×297; with no printer size it falls back to A4.
report::PaperSize PrinterDeviceOutput::defaultPaper() const {
    const QSizeF size = m_printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    if (size.width() <= 0 || size.height() <= 0) return report::kA4Paper;
    return {std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}

bool PrinterDeviceOutput::printPages(const report::PageSet& pages, const report::PrintRequest& request) {
    if (!m_printer.isValid()) return false;
    // A document name the caller already set is kept.
    if (m_printer.docName().isEmpty()) m_printer.setDocName(ui_common::FromCp(request.title));
    // Fewer than one copy becomes one.
    m_printer.setCopyCount(std::max(request.copies, 1));
    report::ApplyDuplex(m_printer, request.duplex, request.extendedDuplex);
    TInfoForm wait(m_parent.data());
    wait.start(QStringLiteral("Εκτύπωση τεύχους"), true, true);
    const bool printed = report::QtPrinterOutput::printOn(
        m_printer, pages, [&wait](int done, int total) { return wait.progress(done, total); });
    wait.finish();
    // A cancel by the user counts as success: the job is dropped with no error reported.
    return printed || wait.cancelled();
}

}  // namespace report_ui
