#pragma once
// What the page preview asks of the desktop: the printer it prints on, file and
// page-number questions, message boxes, opening a finished export with the
// desktop's application, and running its dialogs. The program uses the Qt
// implementation; tests put a scripted one in its place, so that no dialog waits
// for a click, no printer is used and no other application is started.
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/message_sink.h"
#include "report/page.h"
#include "report/page_progress.h"

class QDialog;
class QInputDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace report_ui {

// The printer the preview prints on: the program's current printer.
class PreviewPrinter {
public:
    virtual ~PreviewPrinter() = default;
    // A printer is installed.
    virtual bool available() const = 0;
    virtual QString name() const = 0;
    // Dots per inch.
    virtual int resolution() const = 0;
    virtual void setResolution(int dotsPerInch) = 0;
    // The printer choice; true when the user chose one.
    virtual bool choose(QWidget* parent) = 0;
    // The printer's settings (pages to print among them); true when confirmed.
    virtual bool settings(QWidget* parent) = 0;
    // The first and last page the settings chose; 0 when they chose all pages.
    virtual int firstPage() const = 0;
    virtual int lastPage() const = 0;
    // Prints the pages (1-based numbers, in order) as a job of this title; false when
    // printing failed or the progress callback stopped it.
    virtual bool print(const report::PageSet& pages, const std::vector<int>& numbers, const QString& title,
                       const report::PageProgress& progress) = 0;
};

class PreviewServices {
public:
    virtual ~PreviewServices() = default;

    virtual PreviewPrinter& printer() = 0;
    // Opens a local file with the desktop's application for it; false when there is none.
    virtual bool openDocument(const QUrl& url) = 0;
    virtual void message(QWidget* parent, common::MessageKind kind, const QString& text) = 0;
    // The one warning shown when printing is impossible.
    virtual void printProblem(QWidget* parent) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // A page number between 1 and count; false when the user cancels.
    virtual bool askPageNumber(QWidget* parent, int current, int count, int& page) = 0;
    // File names; empty when the user cancels. filters: "QRP (*.QRP);;PDF (*.pdf)".
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filters) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filters) = 0;
    // Runs a dialog the preview has set up; QDialog::Accepted or Rejected.
    virtual int runDialog(QDialog& dialog) = 0;
    // The user's folder for temporary files.
    virtual std::filesystem::path temporaryFolder() = 0;
};

// The question of askPageNumber: its caption, the page range and the page to start from.
void SetUpPageNumberDialog(QInputDialog& dialog, int current, int count);

// The program's printer through Qt's print support. Without a printer given, the
// system's default printer.
class QtPreviewPrinter : public PreviewPrinter {
public:
    explicit QtPreviewPrinter(const QPrinter* programPrinter = nullptr);
    ~QtPreviewPrinter() override;

    bool available() const override;
    QString name() const override;
    int resolution() const override;
    void setResolution(int dotsPerInch) override;
    bool choose(QWidget* parent) override;
    bool settings(QWidget* parent) override;
    int firstPage() const override;
    int lastPage() const override;
    bool print(const report::PageSet& pages, const std::vector<int>& numbers, const QString& title,
               const report::PageProgress& progress) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

class QtPreviewServices : public PreviewServices {
public:
    explicit QtPreviewServices(const QPrinter* programPrinter = nullptr);

    PreviewPrinter& printer() override { return m_printer; }
    bool openDocument(const QUrl& url) override;
    void message(QWidget* parent, common::MessageKind kind, const QString& text) override;
    void printProblem(QWidget* parent) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    bool askPageNumber(QWidget* parent, int current, int count, int& page) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filters) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filters) override;
    int runDialog(QDialog& dialog) override;
    std::filesystem::path temporaryFolder() override;

private:
    QtPreviewPrinter m_printer;
};

}  // namespace report_ui
