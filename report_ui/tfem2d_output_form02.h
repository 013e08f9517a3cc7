#pragma once
// TFem2DOutputForm02: the calculation report window. The Compute command
// creates it over the main window, fills it with the project's fee report
// (fill) and shows it modally; the window is destroyed when the command ends.
// The report lines stay the project's: the window only refers to them.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "report_ui/tfem2d_output_form01.h"
#include "ui_common/report_request.h"

namespace common {
class MessageSink;
}

namespace report {
class TPrintUtilities;
class TProgramComputationUnit;
}  // namespace report

namespace report_ui {

class TFem2DOutputForm02 : public TFem2DOutputForm01 {
    Q_OBJECT
public:
    static constexpr int kTag = 1951;
    static constexpr int kMaxCaptionLength = 64;
    static constexpr int kMaxHeaderTitleLength = 108;

    TFem2DOutputForm02(QWidget* owner, const ReportWindowEnvironment& environment);
    ~TFem2DOutputForm02() override;

    // "ΑΜΟΙΒΕΣ " and the project title, cut to 108 characters; empty without a title.
    static QString makeHeaderTitle(const QString& projectTitle);
    // The window caption for the main window's title: its first 64 characters.
    static QString makeCaption(const QString& mainTitle);

    // Composes the project's report and shows it: size, print utilities, file
    // name, composition, header title, the rendered text, caption. False when
    // there is nothing to show; the reason was told to the user.
    bool fill(const ui_common::ReportRequest& request);

    report::TPrintUtilities* PrintUtilities() const { return m_PrintUtilities; }
    const QString& ProjectFileName() const { return m_ProjectFileName; }
    // The project's report lines; null before fill.
    const std::vector<std::string>* ReportLines() const { return m_ReportLines; }
    const QString& HeaderTitle() const { return m_HeaderTitle; }
    report::TProgramComputationUnit& ComputationUnit() { return *m_ComputationUnit; }

    // The printed report: kind 0 previews it; kind 1 asks for the printer and prints
    // it there (nothing when the user cancels).
    void ReportOutput(int kind);
    // Lays the report lines out on pages and previews or prints them on the current
    // printer; a failure shows the printer-problem warning and the window stays.
    void MakeReport(bool preview);
    // "Τεύχος", QRBtn and HandImage: the page preview.
    void QRBtnClick() { MakeReport(true); }

protected:
    void FormCreate() override;
    QString roughPrintPdfName() const override;
    std::string wordPageSetUp() const override;

private:
    // The report shows in OutMemo; false, with the message shown, when it cannot.
    bool render(const ui_common::ReportRequest& request);

    report::TPrintUtilities* m_PrintUtilities = nullptr;
    QString m_ProjectFileName;
    const std::vector<std::string>* m_ReportLines = nullptr;
    QString m_HeaderTitle;
    std::unique_ptr<common::MessageSink> m_composerSink;
    std::unique_ptr<report::TProgramComputationUnit> m_ComputationUnit;
    QPrinter* m_chosenPrinter = nullptr;  // the print dialog's choice while ReportOutput(1) prints
};

}  // namespace report_ui
