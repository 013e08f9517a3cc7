#pragma once
// The report window's desktop for benchmarks: no printer, no other application,
// no message box; nothing a benchmark waits for.
#include <QString>

#include "report_ui/report_window_services.h"

namespace bench {

class NoDesktop : public report_ui::ReportWindowServices {
public:
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    bool openDocument(const QUrl&) override { return false; }
    void message(QWidget*, common::MessageKind, const QString&) override {}
    void printProblem(QWidget*) override {}
    bool printerInstalled() override { return false; }
    std::optional<QString> offerPdfFile(QWidget*, const QString&) override { return std::nullopt; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override { return {}; }
};

}  // namespace bench
