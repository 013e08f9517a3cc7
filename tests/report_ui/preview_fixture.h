#pragma once
// What the preview's tests share: a scripted printer and desktop that never open a
// dialog, a printer or another application, and the fee report's pages laid out as
// the program lays them out.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ini_store.h"
#include "common/message_sink.h"
#include "fees/project.h"
#include "report/fee_report_output.h"
#include "report/page_forms.h"
#include "report/program_computation_unit.h"
#include "report/qt/qt_text_measure.h"
#include "report/report.h"
#include "report_ui/preview_services.h"
#include "tests/report/fee_report_projects.h"

namespace preview_test {

class ScriptedPrinter : public report_ui::PreviewPrinter {
public:
    bool installed = true;
    QString printerName = QStringLiteral("Laser");
    int dpi = 600;
    // The printer choice: the name and resolution of the printer chosen, or cancel.
    bool chooseAnswer = true;
    QString chosenName = QStringLiteral("Inkjet");
    int chosenDpi = 300;
    // The settings dialog: confirmed or not, with the range it chose (0: all).
    bool settingsAnswer = true;
    int first = 0;
    int last = 0;
    bool printWorks = true;
    // Called before each page is printed; the test may cancel from there.
    std::function<void(int page)> beforePage;

    QString pdfFile;                         // where the jobs go instead of the printer
    std::pair<bool, int> duplex{false, -1};  // the two-sided printing last asked for
    std::vector<std::vector<int>> printed;   // the pages of each finished job
    QStringList titles;
    int chooses = 0;
    int settingsShown = 0;

    bool available() const override { return installed; }
    QString name() const override { return printerName; }
    int resolution() const override { return dpi; }
    void setResolution(int dotsPerInch) override { dpi = dotsPerInch; }
    bool choose(QWidget*) override {
        ++chooses;
        if (!chooseAnswer) return false;
        printerName = chosenName;
        dpi = chosenDpi;
        return true;
    }
    bool settings(QWidget*) override {
        ++settingsShown;
        return settingsAnswer;
    }
    void printToPdf(const QString& file) override { pdfFile = file; }
    void setDuplex(bool on, int extended) override { duplex = {on, extended}; }
    int firstPage() const override { return first; }
    int lastPage() const override { return last; }
    bool print(const report::PageSet&, const std::vector<int>& numbers, const QString& title,
               const report::PageProgress& progress) override {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (beforePage) beforePage(numbers[i]);
            if (progress && !progress(static_cast<int>(i) + 1, static_cast<int>(numbers.size()))) return false;
        }
        if (!printWorks) return false;
        printed.push_back(numbers);
        titles << title;
        return true;
    }
};

class ScriptedPreviewServices : public report_ui::PreviewServices {
public:
    struct Message {
        common::MessageKind kind;
        QString text;
    };

    ScriptedPrinter printerScript;
    bool openSucceeds = true;
    bool answerYes = true;
    int pageAnswer = 0;  // 0: the page question is cancelled
    QString saveName;
    QString saveFilter;         // the filter the user "chose"
    QStringList saveTitles;     // every save dialog's title
    QStringList proposedNames;  // and the file it proposed
    QString openName;
    std::optional<QString> pdfAnswer;  // the PDF file named when offered one; none: declined
    std::filesystem::path temporary;
    // What a dialog does when it is run: the test may fill it, then accept or reject.
    std::function<int(QDialog&)> dialog = [](QDialog&) { return int(QDialog::Accepted); };

    std::vector<QUrl> opened;
    std::vector<Message> messages;
    QStringList questions;
    int printProblems = 0;
    int dialogs = 0;
    QStringList pdfOffers;

    report_ui::PreviewPrinter& printer() override { return printerScript; }
    bool openDocument(const QUrl& url) override {
        opened.push_back(url);
        return openSucceeds;
    }
    void message(QWidget*, common::MessageKind kind, const QString& text) override { messages.push_back({kind, text}); }
    void printProblem(QWidget*) override { ++printProblems; }
    std::optional<QString> offerPdfFile(QWidget*, const QString& proposed) override {
        pdfOffers << proposed;
        return pdfAnswer;
    }
    bool askYesNo(QWidget*, const QString& text) override {
        questions << text;
        return answerYes;
    }
    bool askPageNumber(QWidget*, int, int, int& page) override {
        if (pageAnswer <= 0) return false;
        page = pageAnswer;
        return true;
    }
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString& proposed,
                         QString* selectedFilter) override {
        saveTitles << title;
        proposedNames << proposed;
        if (selectedFilter) *selectedFilter = saveFilter;
        return saveName;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return openName; }
    int runDialog(QDialog& d) override {
        ++dialogs;
        return dialog(d);
    }
    std::filesystem::path temporaryFolder() override { return temporary; }
};

// The fee report of a project of `buildings` buildings with `uses` uses each, laid
// out on pages with the standard page settings and the fonts that print it.
inline report::PageSet FeeReportPages(int buildings, int uses) {
    const std::vector<std::string> lines = report::testing::ComposedFeeReport(buildings, uses);
    common::SilentSink sink;
    const common::IniStore ini("/nonexistent/korvane.INI", "/nonexistent/korvane.DefaultINI");
    report::TReport report(sink, ini);
    report.ResetToDefaults();
    report.LeftMarginMM = 15;
    report.RightMarginMM = 10;
    report::TProgramComputationUnit composer(sink);
    report::SetUpFeeReport(report, composer, lines, report::FeeReportHeaderTitle("Test"), "");
    report::QtTextMeasure measure;
    report::PageFormEnvironment environment;
    environment.measure = &measure;
    environment.printerFont = report.Font;
    environment.printedAt = {2026, 3, 7, 9, 5, 0};
    report::PageSet pages;
    std::string error;
    report.prepareEntry(report.FindEntry(report::kFeeReportEntry), environment, pages, error);
    return pages;
}

}  // namespace preview_test
