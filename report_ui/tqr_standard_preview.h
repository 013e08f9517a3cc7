#pragma once
// TQRStandardPreview: the page preview of the printed report. A tool bar over the
// page view (QRPreview) with the pages' navigation, zoom, printing, saving and
// loading, the PDF and Word exports, the thumbnails on or off and a copy of the
// page shown; on the left a page control with the thumbnails and a search of the
// text. The pages are painted when they are shown, never all at once.
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/output_formats.h"
#include "report/page.h"
#include "report/page_progress.h"
#include "report_ui/page_search.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace report_ui {

class PreviewPageView;
class PreviewServices;
class ThumbnailGrid;

struct PreviewOptions {
    QString entryName;           // the report entry shown (for the print job's name)
    bool exportButtons = false;  // the PDF and Word exports are offered
    bool printButtons = true;    // the report may be printed from the preview
    bool showThumbnails = true;
    QSize size;          // the window's size; empty: the size it is designed with
    int resolution = 0;  // dots per inch the pages were made for; 0: the printer's
    // Two-sided printing of the report settings (report::PrintRequest).
    bool duplex = false;
    int extendedDuplex = 0;
    // The project file the report is of: an export no application opens is offered
    // for saving beside it, under its name. Empty: a project never saved, whose
    // exports are offered in the program's folder.
    std::filesystem::path documentFile;
    std::filesystem::path programFolder;
    bool archivalPdf = false;       // the PDF export writes PDF/A (the report setup's export option)
    report::DocumentInfo document;  // the properties of the exported PDF and RTF documents
};

class TQRStandardPreview : public QDialog {
    Q_OBJECT
public:
    // The pages and the services must outlive the window.
    TQRStandardPreview(QWidget* owner, const report::PageSet& pages, PreviewServices& services, PreviewOptions options);
    ~TQRStandardPreview() override;

    // The pages shown: the report's, or those of a loaded file.
    const report::PageSet& pages() const { return *m_pages; }
    int pageCount() const;
    int currentPage() const;  // 0-based
    int reportResolution() const { return m_resolution; }
    // The last copy this window made to open in another application; empty when none.
    // The copies stay until the program closes: an application may still be reading them.
    const std::filesystem::path& lastTemporaryFile() const { return m_lastTemporaryFile; }

    // Tool bar commands.
    void FirstPageClick();
    void PrevPageClick();
    void NextPageClick();
    void LastPageClick();
    void ZoomFitClick();
    void ZoomToWidthClick();
    void Zoom100Click();
    void ZoomTo(int percent);
    void GotoPageClick();
    void PrintSetupClick();
    void PrintClick();
    void SaveClick();
    void LoadClick();
    void PDFBtnClick();
    void WordBtnClick();
    void OnOffThumsBtnClick();
    void CopyClick();

    // The search page: finds the text and lists where; true when anything was found.
    bool FindText(const QString& text);
    const std::vector<SearchHit>& searchHits() const { return m_hits; }
    // Shows the page of a hit with the hit marked.
    void ShowHit(int index);

    QToolBar* ToolBar1() const { return m_ToolBar1; }
    QToolButton* button(const QString& name) const;
    // Whether the tool bar offers the button (whether or not the window is shown).
    bool offers(const QString& name) const;
    PreviewPageView* QRPreview() const { return m_QRPreview; }
    QTabWidget* Tabs() const { return m_Tabs; }
    QWidget* TabThumbs() const { return m_TabThumbs; }
    ThumbnailGrid* ThumbGrid() const { return m_ThumbGrid; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    QLineEdit* SearchEdit() const { return m_SearchEdit; }
    QListWidget* SearchResultBox() const { return m_SearchResultBox; }
    QSplitter* Splitter1() const { return m_Splitter1; }
    QProgressBar* ProgressBar() const { return m_ProgressBar; }
    QMenu* ZoomMenu1() const { return m_ZoomMenu1; }
    QMenu* ZoomMenu2() const { return m_ZoomMenu2; }
    QLabel* PageLabel() const { return m_PageLabel; }
    QStatusBar* StatusBar() const { return m_StatusBar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The size and place remembered from another screen are fitted into this one.
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void buildSide();
    QToolButton* addButton(const char* name, const QString& hint, int glyph, void (TQRStandardPreview::*command)());
    void setButtonShown(const char* name, bool shown);
    void setPages(const report::PageSet* pages);
    void pageShown(int index);
    // The page-choice dialog placed under the tool bar at the button that asked for it.
    QPoint dialogPlace(const char* buttonName) const;

    // The export commands: the page choice, then the pages opened in the desktop's
    // application for the format; when there is none, the user is asked where to save them.
    void exportPages(const report::OutputFormat& format);
    std::filesystem::path nextTemporaryFile(const report::OutputFormat& format);
    // The chosen pages in a format (RTF in a layout); none, with the reason shown
    // (nothing when the user stopped it), when they cannot be made.
    std::optional<std::string> renderPages(const report::OutputFormat& format, report::PageRtfLayout layout,
                                           const std::vector<int>& numbers);
    // Asks where to save an export (the project's name and folder proposed) and
    // writes it there; false when the user cancels or it cannot be written (said).
    bool saveExport(const report::OutputFormat& format, const std::string& bytes, const QString& title);
    bool writeFile(const std::filesystem::path& file, const std::string& bytes);
    bool printPages(const std::vector<int>& numbers);
    // Where no printer is installed, a print command offers a PDF file and writes
    // every page into it: true then (printed or declined), false with a printer.
    bool printWithoutPrinter();
    // Runs page-by-page work with the wait window and the preview's progress bar.
    bool withProgress(const QString& text, const std::function<bool(const report::PageProgress&)>& work,
                      bool& cancelled);
    void showError(const QString& text);

    const report::PageSet* m_pages;
    std::unique_ptr<report::PageSet> m_loaded;
    PreviewServices& m_services;
    PreviewOptions m_options;
    int m_resolution = 0;
    std::filesystem::path m_lastTemporaryFile;
    // The page choice of the last export, offered again by the next one.
    bool m_exportPagesChosen = false;
    int m_exportLayout = 0;
    std::unique_ptr<PageSearch> m_search;
    std::vector<SearchHit> m_hits;

    QToolBar* m_ToolBar1 = nullptr;
    std::map<QString, QToolButton*> m_buttons;
    std::map<QString, QAction*> m_buttonActions;
    QLabel* m_PageLabel = nullptr;
    QSplitter* m_Splitter1 = nullptr;
    QTabWidget* m_Tabs = nullptr;
    QWidget* m_TabThumbs = nullptr;
    ThumbnailGrid* m_ThumbGrid = nullptr;
    QWidget* m_TabSearch = nullptr;
    QGroupBox* m_GroupBox1 = nullptr;
    QLineEdit* m_SearchEdit = nullptr;
    QToolButton* m_FindButton = nullptr;
    QLabel* m_SearchCount = nullptr;
    QListWidget* m_SearchResultBox = nullptr;
    QTimer* m_searchTimer = nullptr;
    PreviewPageView* m_QRPreview = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
    QStatusBar* m_StatusBar = nullptr;
    QMenu* m_ZoomMenu1 = nullptr;
    QMenu* m_ZoomMenu2 = nullptr;
};

}  // namespace report_ui
