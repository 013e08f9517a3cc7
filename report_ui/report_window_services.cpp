/*
 * Implements ReportWindowServices with Qt dialogs and desktop helpers. Each method hands its work
 * to one Qt or ui_common call and returns that call's answer unchanged.
 */
#include "report_ui/report_window_services.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include "ui_common/desktop_open.h"
#include "ui_common/message_box_sink.h"
#include "ui_common/print_problem.h"

namespace report_ui {

bool QtReportWindowServices::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
    // The whole text or a range of its pages; there is no selection to print.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool QtReportWindowServices::openDocument(const QUrl& url) {
    return ui_common::OpenWithDesktop(url);
}

QString QtReportWindowServices::saveFileName(QWidget* parent, const QString& title, const QString& filters,
                                             const QString& proposed, QString* selectedFilter) {
    // The argument order differs: QFileDialog takes the proposed name before the filters, while
    // the interface takes the filters first. selectedFilter is passed through, so it both sets the
    // filter offered first and receives the one chosen.
    return QFileDialog::getSaveFileName(parent, title, proposed, filters, selectedFilter);
}

void QtReportWindowServices::message(QWidget* parent, common::MessageKind kind, const QString& text) {
    // The sink takes std::string, so the text is converted from QString here.
    ui_common::MessageBoxSink(parent).show(kind, text.toStdString());
}

void QtReportWindowServices::printProblem(QWidget* parent) {
    ui_common::ShowPrintProblem(parent);
}

bool QtReportWindowServices::printerInstalled() {
    // True as soon as Qt lists at least one printer; a default printer is not required.
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::optional<QString> QtReportWindowServices::offerPdfFile(QWidget* parent, const QString& proposed) {
    return ui_common::AskPdfInsteadOfPrinter(parent, proposed);
}

}  // namespace report_ui
