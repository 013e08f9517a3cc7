// The calculation report window's printed report: the page preview with its
// exports and printing, through the report object of the print utilities.
#include <QApplication>
#include <QPrinter>
#include <exception>

#include "common/ini_store.h"
#include "common/program_folder.h"
#include "report/fee_report_output.h"
#include "report/print_utilities.h"
#include "report/program_computation_unit.h"
#include "report/qt/qt_printer_output.h"
#include "report/report.h"
#include "report_ui/preview_presenter.h"
#include "report_ui/preview_services.h"
#include "report_ui/report_window_services.h"
#include "report_ui/tfem2d_output_form02.h"
#include "ui_common/qt_text.h"

namespace report_ui {
namespace {

// The hourglass for a step; the preview's own windows put the arrow back while they wait.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() {
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The report's outputs for one run; the previous ones come back afterwards.
class OutputsInstalled {
public:
    OutputsInstalled(report::TReport& report, report::ReportOutputs outputs)
        : m_report(report), m_previous(report.outputs()) {
        m_report.setOutputs(outputs);
    }
    ~OutputsInstalled() { m_report.setOutputs(m_previous); }
    OutputsInstalled(const OutputsInstalled&) = delete;
    OutputsInstalled& operator=(const OutputsInstalled&) = delete;

private:
    report::TReport& m_report;
    report::ReportOutputs m_previous;
};

}  // namespace

TFem2DOutputForm02::~TFem2DOutputForm02() = default;

void TFem2DOutputForm02::ReportOutput(int kind) {
    if (kind == 0) {
        MakeReport(true);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!choosePrinterOrPdf(printer)) return;
    m_chosenPrinter = &printer;
    MakeReport(false);
    m_chosenPrinter = nullptr;
}

void TFem2DOutputForm02::MakeReport(bool preview) {
    if (!m_PrintUtilities || !m_ReportLines) return;
    Hourglass hourglass;
    report::TReport& report = m_PrintUtilities->report();
    try {
        report::SetUpFeeReport(report, *m_ComputationUnit, *m_ReportLines, ui_common::ToCp(m_HeaderTitle),
                               ui_common::ToCp(m_ProjectFileName),
                               m_project ? report::FeeReportDocumentInfo(*m_project) : report::DocumentInfo{});

        // The pages take the size of the report font the page settings hold (8 points
        // as they come): the window's own text size would make the widest lines of the
        // report run past the right margin and be cut.
        const QFont& font = environment().printerFont;
        report::FontRecord printerFont = report::DefaultPrinterFont();
        printerFont.name = ui_common::ToCp(font.family());
        if (report.Font.size() > 0)
            printerFont.setSize(report.Font.size());
        else if (font.pointSize() > 0)
            printerFont.setSize(font.pointSize());

        std::unique_ptr<QtPreviewServices> ownServices;
        PreviewServices* previewServices = environment().previewServices;
        if (!previewServices) {
            ownServices = std::make_unique<QtPreviewServices>(environment().printer);
            previewServices = ownServices.get();
        }
        const common::ProgramFolder folder(environment().programFolder);
        const common::IniStore ini(folder);
        QtReportOutputEnvironment desktop(this, [this] { services().printProblem(this); });
        PreviewWindowPresenter presenter(this, *previewServices, environment().programFolder,
                                         environment().programFolder.empty() ? nullptr : &ini,
                                         environment().runPreview);
        // Printing goes to the printer the user has just chosen, else the program's.
        QPrinter programPrinter(QPrinter::HighResolution);
        if (!m_chosenPrinter) {
            programPrinter.setDocName(windowTitle());
            useProgramPrinter(programPrinter);
        }
        PrinterDeviceOutput printer(this, m_chosenPrinter ? *m_chosenPrinter : programPrinter, printerFont);
        report::QtPrinterOutput previewPrinter(printerFont);
        report::PrinterOutput* pagePrinter = preview ? static_cast<report::PrinterOutput*>(&previewPrinter) : &printer;

        const OutputsInstalled outputs(report, {&desktop, pagePrinter, &presenter});
        const std::string entry(report::kFeeReportEntry);
        if (preview) {
            m_PrintUtilities->PreviewReport(entry, report::TReport::kExportPreviewCode);
        } else {
            m_PrintUtilities->PrintReport(entry, 0);
        }
    } catch (const std::exception&) {
        services().printProblem(this);
    }
}

}  // namespace report_ui
