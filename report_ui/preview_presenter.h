#pragma once
// The report's outputs on the desktop: the preview window shows the prepared pages,
// the wait window and the hourglass stand for the long steps, and a printer the user
// has chosen prints them.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "report/qt/qt_text_measure.h"
#include "report/report_output.h"

class QPrinter;

namespace common {
class IniStore;
}

namespace report_ui {

class PreviewServices;
class TInfoForm;
class TQRStandardPreview;

// What is done with a preview window once it is set up; the program shows it modally.
using PreviewRunner = std::function<void(TQRStandardPreview&)>;

// The preview window as the report's preview: it opens at the size the report hands
// over and hands back the size it closed at; its place on the screen is kept in the
// settings file (section "REPORT", keys "LEFT" and "TOP") when one is given.
class PreviewWindowPresenter : public report::PreviewPresenter {
public:
    PreviewWindowPresenter(QWidget* parent, PreviewServices& services, std::filesystem::path programFolder,
                           const common::IniStore* ini = nullptr, PreviewRunner run = {});

    bool showPreview(const report::PageSet& pages, report::PreviewRequest& request) override;

private:
    QPointer<QWidget> m_parent;
    PreviewServices& m_services;
    std::filesystem::path m_programFolder;
    const common::IniStore* m_ini;
    PreviewRunner m_run;
};

// The desktop while the report is made: Qt's text measure, the clock, the wait
// window TInfoForm over the parent window, the hourglass and the printer warning.
class QtReportOutputEnvironment : public report::ReportOutputEnvironment {
public:
    QtReportOutputEnvironment(QWidget* parent, std::function<void()> printProblem);
    ~QtReportOutputEnvironment() override;

    report::TextMeasure& measure() override { return m_measure; }
    report::PrintDateTime now() override;
    void showWait(const std::string& text) override;
    void hideWait() override;
    void setBusyCursor(bool busy) override;
    void ShowPrintProblem() override;

private:
    QPointer<QWidget> m_parent;
    std::function<void()> m_printProblem;
    report::QtTextMeasure m_measure;
    std::unique_ptr<TInfoForm> m_wait;
    int m_busy = 0;
};

// Prints on a printer the caller has set up (the print dialog's choice), from its
// first to its last page, with the wait window's progress; the user may stop it,
// which drops the job and is no failure.
class PrinterDeviceOutput : public report::PrinterOutput {
public:
    PrinterDeviceOutput(QWidget* parent, QPrinter& printer, report::FontRecord currentFont);

    report::PaperSize defaultPaper() const override;
    report::FontRecord currentFont() const override { return m_font; }
    bool printPages(const report::PageSet& pages, const report::PrintRequest& request) override;

private:
    QPointer<QWidget> m_parent;
    QPrinter& m_printer;
    report::FontRecord m_font;
};

}  // namespace report_ui
