#pragma once
// What the report window's tests share: scripted desktop services that never
// open a dialog or another application, and small fee projects.
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "fees/project.h"
#include "report_ui/report_window_services.h"

namespace report_ui_test {

class ScriptedServices : public report_ui::ReportWindowServices {
public:
    struct Message {
        common::MessageKind kind;
        QString text;
    };

    // What the print dialog does: confirm (after setting the printer up) or cancel.
    std::function<bool(QPrinter&)> printDialog = [](QPrinter&) { return false; };
    bool openSucceeds = true;
    // Without a printer: the PDF file the user names when offered one; none: declined.
    bool hasPrinter = true;
    std::optional<QString> pdfFile;

    int printDialogs = 0;
    QStringList pdfOffers;                                         // the name each offer proposed
    QString printerDocName;                                        // the job title the dialog saw
    QPageLayout::Orientation orientation = QPageLayout::Portrait;  // the page the dialog saw
    std::vector<QUrl> opened;
    std::vector<Message> messages;
    int printProblems = 0;
    // The save dialog's answer, and what it was offered.
    QString saveName;
    QString saveFilter;  // the filter the user "chose"; empty: the one offered first
    QString proposedName;
    QString offeredFilters;

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        printerDocName = printer.docName();
        orientation = printer.pageLayout().orientation();
        return printDialog(printer);
    }
    bool openDocument(const QUrl& url) override {
        opened.push_back(url);
        return openSucceeds;
    }
    void message(QWidget*, common::MessageKind kind, const QString& text) override { messages.push_back({kind, text}); }
    void printProblem(QWidget*) override { ++printProblems; }
    bool printerInstalled() override { return hasPrinter; }
    std::optional<QString> offerPdfFile(QWidget*, const QString& proposed) override {
        pdfOffers << proposed;
        return pdfFile;
    }
    QString saveFileName(QWidget*, const QString&, const QString& filters, const QString& proposed,
                         QString* selectedFilter) override {
        offeredFilters = filters;
        proposedName = proposed;
        if (selectedFilter && !saveFilter.isEmpty()) *selectedFilter = saveFilter;
        return saveName;
    }
};

// A project of one building as the editor builds it: a house and offices, the
// architectural, structural and heating studies.
inline void FillSmallProject(fees::TkvrPROJECT& project, float tk = 1.435f) {
    project.Clear();
    const int b = project.AddBuilding();
    project.BuildingCount = b + 1;
    project.SetUse(b, 0, true, "250,5");
    project.SetUse(b, 1, true, "120");
    for (const int study : {0, 1, 12}) project.SetStudy(b, study, true, 0);
    project.ResetCategories(b);
    project.Tk = tk;
}

}  // namespace report_ui_test
