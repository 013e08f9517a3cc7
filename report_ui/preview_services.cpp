/*
 * Qt implementation of the preview's desktop services. QtPreviewPrinter owns its own
 * high-resolution QPrinter, seeded from the program's printer, and runs the printer dialogs and
 * the printing through it. QtPreviewServices holds one such printer and forwards the other
 * questions to Qt's message boxes, input and file dialogs, desktop services and temporary path.
 * The caller's page numbers choose what is printed; the printer's range setting is only reported
 * back through firstPage and lastPage.
 */
#include "report_ui/preview_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include "report/qt/page_painter.h"
#include "ui_common/message_box_sink.h"
#include "ui_common/print_problem.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// Room the title bar keeps for the window's icon and buttons, in pixels.
constexpr int kTitleBarButtonsWidth = 160;

}  // namespace

QtPreviewPrinter::QtPreviewPrinter(const QPrinter* programPrinter)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (programPrinter) {
        // Only a native printer's name is copied, so a program printer set to file output leaves
        // the default printer. The page layout is copied either way.
        if (programPrinter->outputFormat() == QPrinter::NativeFormat)
            m_printer->setPrinterName(programPrinter->printerName());
        m_printer->setPageLayout(programPrinter->pageLayout());
    }
}

QtPreviewPrinter::~QtPreviewPrinter() = default;

bool QtPreviewPrinter::available() const {
    // Needs an installed printer and a valid native output; a printer set to write a file does not
    // count.
    return !QPrinterInfo::availablePrinters().isEmpty() && m_printer->outputFormat() == QPrinter::NativeFormat &&
           m_printer->isValid();
}

QString QtPreviewPrinter::name() const {
    return m_printer->printerName();
}

int QtPreviewPrinter::resolution() const {
    return m_printer->resolution();
}

void QtPreviewPrinter::setResolution(int dotsPerInch) {
    m_printer->setResolution(dotsPerInch);
}

bool QtPreviewPrinter::choose(QWidget* parent) {
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Εκτυπωτής"));
    // With the options cleared, the dialog offers none of its optional page choices, only the
    // printer.
    dialog.setOptions({});
    return dialog.exec() == QDialog::Accepted;
}

bool QtPreviewPrinter::settings(QWidget* parent) {
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("ρύθμιση εκτυπωτή"));
    // The page range is offered here, but not the selection or the current page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

int QtPreviewPrinter::firstPage() const {
    // 0 means all pages; a chosen range gives its bounds as the dialog returned them, e.g. 3 and
    // 7.
    return m_printer->printRange() == QPrinter::PageRange ? m_printer->fromPage() : 0;
}

int QtPreviewPrinter::lastPage() const {
    return m_printer->printRange() == QPrinter::PageRange ? m_printer->toPage() : 0;
}

bool QtPreviewPrinter::print(const report::PageSet& pages, const std::vector<int>& numbers, const QString& title,
                             const report::PageProgress& progress) {
    // With no pages or no numbers it returns false before touching the printer.
    if (pages.pages.empty() || numbers.empty()) return false;
    m_printer->setDocName(title);
    // The pages carry their margins; the printer prints from the paper's corner. The
    // page numbers choose the pages, not the printer's own range.
    m_printer->setFullPage(true);
    m_printer->setPrintRange(QPrinter::AllPages);
    const bool printed = report::PrintPageSet(pages, numbers, *m_printer, progress);
    // A print reported as done still fails if the printer ends in its error state.
    return printed && m_printer->printerState() != QPrinter::Error;
}

QtPreviewServices::QtPreviewServices(const QPrinter* programPrinter) : m_printer(programPrinter) {}

bool QtPreviewServices::openDocument(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void QtPreviewServices::message(QWidget* parent, common::MessageKind kind, const QString& text) {
    // toStdString hands the text on as UTF-8.
    ui_common::MessageBoxSink(parent).show(kind, text.toStdString());
}

void QtPreviewServices::printProblem(QWidget* parent) {
    ui_common::ShowPrintProblem(parent);
}

bool QtPreviewServices::askYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Εκτύπωση Τεύχους"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Yes is the default button, so Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void SetUpPageNumberDialog(QInputDialog& dialog, int current, int count) {
    dialog.setWindowTitle(QStringLiteral("Μετάβαση σε σελίδα"));
    dialog.setLabelText(QStringLiteral("Σελίδα (1 έως %1):").arg(count));
    dialog.setInputMode(QInputDialog::IntInput);
    // The limits and the start value are 1-based: current 3 of 12 opens at 3 with limits 1 and 12.
    dialog.setIntRange(1, count);
    dialog.setIntValue(current);
    // Wide enough that the window's title bar shows the whole caption beside its buttons.
    const int titleWidth =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dialog.windowTitle());
    // (The dialog's layout sets its own minimum size: the label carries the width.)
    if (auto* label = dialog.findChild<QLabel*>()) label->setMinimumWidth(titleWidth + kTitleBarButtonsWidth);
}

bool QtPreviewServices::askPageNumber(QWidget* parent, int current, int count, int& page) {
    QInputDialog dialog(parent);
    SetUpPageNumberDialog(dialog, current, count);
    // On cancel, page is left unchanged.
    if (dialog.exec() != QDialog::Accepted) return false;
    page = dialog.intValue();
    return true;
}

QString QtPreviewServices::saveFileName(QWidget* parent, const QString& title, const QString& filters) {
    // The empty start folder leaves the choice of folder to the file dialog.
    return QFileDialog::getSaveFileName(parent, title, QString(), filters);
}

QString QtPreviewServices::openFileName(QWidget* parent, const QString& title, const QString& filters) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filters);
}

int QtPreviewServices::runDialog(QDialog& dialog) {
    return dialog.exec();
}

std::filesystem::path QtPreviewServices::temporaryFolder() {
    // Qt's temporary path is converted through the program's path helper.
    return ui_common::FilePath(QDir::tempPath());
}

}  // namespace report_ui
