#include "report_ui/report_window_services.h"

#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "app/message_box_sink.h"
#include "app/print_problem.h"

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
    return QDesktopServices::openUrl(url);
}

void QtReportWindowServices::message(QWidget* parent, common::MessageKind kind, const QString& text) {
    app::MessageBoxSink(parent).show(kind, text.toStdString());
}

void QtReportWindowServices::printProblem(QWidget* parent) {
    app::ShowPrintProblem(parent);
}

void ReportServicesSink::show(common::MessageKind kind, const std::string& text) {
    m_services.message(m_parent, kind, QString::fromStdString(text));
}

}  // namespace report_ui
