#pragma once
// What the report window asks of the user or of the desktop: the print dialog,
// opening a file with the application the desktop associates with it, message
// boxes and the printer-problem warning. The program uses the Qt implementation;
// tests put a scripted one in its place, so that no dialog waits for a click and
// no other application is started.
#include <QString>

#include "common/message_sink.h"
#include "ui_common/message_services.h"
#include "ui_common/no_printer.h"

class QPrinter;
class QUrl;
class QWidget;

namespace report_ui {

// Where no printer is installed, its prints offer a PDF file (ui_common::PrinterOrPdfServices).
class ReportWindowServices : public ui_common::MessageServices, public ui_common::PrinterOrPdfServices {
public:
    // The print dialog on the printer; true when the user confirms it.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // Opens a local file with the desktop's default application; false when
    // there is none or it cannot be started. Does not wait for it.
    virtual bool openDocument(const QUrl& url) = 0;
    // The one warning shown when printing is impossible.
    virtual void printProblem(QWidget* parent) = 0;
    // A file name to save to; empty when the user cancels. filters: "Excel (*.xlsx);;RTF (*.rtf)";
    // proposed: the file offered first; selectedFilter: in, the filter offered first, out, the one chosen.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filters, const QString& proposed,
                                 QString* selectedFilter) = 0;
};

class QtReportWindowServices : public ReportWindowServices {
public:
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    bool openDocument(const QUrl& url) override;
    void message(QWidget* parent, common::MessageKind kind, const QString& text) override;
    void printProblem(QWidget* parent) override;
    bool printerInstalled() override;
    std::optional<QString> offerPdfFile(QWidget* parent, const QString& proposed) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filters, const QString& proposed,
                         QString* selectedFilter) override;
};

}  // namespace report_ui
