/*
 * Makes the sample pages of the setup dialogs and shows them either in a preview or on paper.
 * OutputSamplePages builds a page environment with Qt's text measure, the default printer's paper
 * and the current time, then asks the page maker for the pages. It then passes them to the
 * environment's SampleOutput, or to a temporary QtSampleOutput when there is none, or prints them
 * on the program's printer. SamplePreviewDialog keeps its own PageSet and paints only the first
 * page, scaled to fit inside a grey border.
 */
#include "report_ui/sample_output.h"

#include <QDateTime>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include "report/page_forms.h"
#include "report/qt/page_painter.h"
#include "report/qt/qt_printer_output.h"
#include "report/qt/qt_text_measure.h"
#include "report_ui/setup_services.h"
#include "report_ui/tprint_test.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

constexpr int kPreviewMargin = 12;  // pixels of grey around the page

report::PrintDateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    // Fields follow the order year, month, day, hour, minute, second.
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace

SamplePreviewDialog::SamplePreviewDialog(QWidget* parent, const report::PageSet& pages, const QString& title)
    : QDialog(parent), m_pages(pages) {
    setObjectName(QStringLiteral("SamplePreview"));
    setWindowTitle(title);
    setAccessibleName(title);
    // As tall as the screen allows, the page's own proportions.
    int height = 760;
    if (const QScreen* screen = parent ? parent->screen() : nullptr)
        height = std::min(height, screen->availableGeometry().height() - 80);
    // For example, a 210 by 297 page gives a ratio of about 0.707, so at height 760 the dialog is
    // 537 + 24 = 561 wide and 784 high. A paper height of zero or less falls back to 0.7.
    const double ratio = m_pages.paper.height > 0 ? m_pages.paper.width / m_pages.paper.height : 0.7;
    resize(static_cast<int>(height * ratio) + 2 * kPreviewMargin, height + 2 * kPreviewMargin);
}

void SamplePreviewDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (m_pages.pages.empty() || m_pages.paper.width <= 0 || m_pages.paper.height <= 0) return;
    // The paper sizes are millimetres, converted to widget pixels with each axis's own logical
    // DPI.
    const double unitsPerMM = logicalDpiX() / 25.4;
    const double pageWidth = m_pages.paper.width * unitsPerMM;
    const double pageHeight = m_pages.paper.height * logicalDpiY() / 25.4;
    // The smaller of the two ratios makes the whole page fit inside the margins. The translate
    // below then centres the page on the axis that has room left.
    const double scale =
        std::min((width() - 2.0 * kPreviewMargin) / pageWidth, (height() - 2.0 * kPreviewMargin) / pageHeight);
    // A window smaller than twice the margin gives a scale of zero or less; then only the grey
    // background is painted.
    if (scale <= 0) return;
    painter.translate((width() - pageWidth * scale) / 2, (height() - pageHeight * scale) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    report::paintPage(m_pages, m_pages.pages.front(), painter);
}

void QtSampleOutput::previewPages(QWidget* parent, const report::PageSet& pages, const QString& title) {
    SamplePreviewDialog dialog(parent, pages, title);
    dialog.exec();
}

bool OutputSamplePages(QWidget* parent, const SetupEnvironment& environment, const PageMaker& make,
                       const QString& title, bool print) {
    report::QtTextMeasure measure;
    report::PageFormEnvironment pageEnvironment;
    pageEnvironment.measure = &measure;
    pageEnvironment.printerPaper = report::DefaultPrinterPaper();
    pageEnvironment.printedAt = Now();
    report::PageSet pages;
    std::string error;
    // The maker's error text reaches the user as an error message, and nothing is previewed or
    // printed.
    if (!make(pageEnvironment, pages, error)) {
        environment.services->message(parent, common::MessageKind::Error, QString::fromStdString(error));
        return false;
    }
    if (!print) {
        if (environment.output) {
            environment.output->previewPages(parent, pages, title);
        } else {
            // A temporary desktop preview is used when the environment supplies no output.
            QtSampleOutput().previewPages(parent, pages, title);
        }
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // The proposed file name is passed along with the printer. A false result ends here with no
    // further message from this function.
    if (!PrepareSetupPrinter(parent, environment, printer, QStringLiteral("sample.pdf"))) return false;
    // A print that fails shows the single printer-problem warning and returns false.
    if (!report::QtPrinterOutput::printOn(printer, pages)) {
        environment.services->printProblem(parent);
        return false;
    }
    return true;
}

}  // namespace report_ui
