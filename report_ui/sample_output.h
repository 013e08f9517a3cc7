#pragma once
// The sample pages of the setup dialogs (the header and footer samples and the
// cover) made by the page forms, then previewed or printed.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "report/page.h"
#include "report_ui/setup_environment.h"

namespace report {
struct PageFormEnvironment;
}

namespace report_ui {

// Shows laid-out pages to the user; the program shows a preview window, tests record them.
class SampleOutput {
public:
    virtual ~SampleOutput() = default;
    // Shows the pages until the user closes the preview.
    virtual void previewPages(QWidget* parent, const report::PageSet& pages, const QString& title) = 0;
};

// A window with the first page, painted by the report's page painter to fit the window.
class SamplePreviewDialog : public QDialog {
    Q_OBJECT
public:
    SamplePreviewDialog(QWidget* parent, const report::PageSet& pages, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    report::PageSet m_pages;
};

class QtSampleOutput : public SampleOutput {
public:
    void previewPages(QWidget* parent, const report::PageSet& pages, const QString& title) override;
};

// Lays out pages with a page environment.
using PageMaker = std::function<bool(const report::PageFormEnvironment&, report::PageSet&, std::string& error)>;

// Makes the pages with the desktop's page environment (Qt's text measure, the
// default printer's paper, the time now) and previews them, or prints them on the
// program's printer (or, without a printer, into a PDF file the user names). A page
// that cannot be made is explained to the user; a print that fails shows the
// printer-problem warning. False when nothing was shown or printed.
bool OutputSamplePages(QWidget* parent, const SetupEnvironment& environment, const PageMaker& make,
                       const QString& title, bool print);

}  // namespace report_ui
