// The page preview: its tool bar, keys, painting on demand, search, the page choice,
// printing, the exports and its own files, all with a scripted desktop.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "common/files.h"
#include "report/qrp_file.h"
#include "report_ui/page_thumbnails.h"
#include "report_ui/preview_page_view.h"
#include "report_ui/tinfo_form.h"
#include "report_ui/tqr_standard_preview.h"
#include "report_ui/trep_ask_pages.h"
#include "tests/report/page_set_fixture.h"
#include "tests/report_ui/preview_fixture.h"
#include "ui_common/help_system.h"
#include "ui_common/help_window.h"
#include "ui_common/qt_text.h"

using namespace report_ui;
using preview_test::ScriptedPreviewServices;

namespace {

// Through UTF-8: a path's narrow text is in the ANSI code page on Windows.
std::filesystem::path PathOf(const QString& name) {
    // Each QString-to-path conversion in these tests goes through here, including the Greek file
    // names such as τεύχος and Κατοικία.
    return ui_common::FilePath(name);
}

// Counts the page-kind section breaks in an RTF file, one per exported page in these tests; pages
// " 2-3, 7 " give 3.
int Sections(const std::filesystem::path& rtf) {
    std::string bytes;
    common::ReadWholeFile(rtf, bytes);
    int n = 0;
    // Searching again from one past the last match counts each occurrence once; when nothing is
    // found, find returns npos and the loop ends.
    for (std::size_t at = bytes.find("\\sbkpage"); at != std::string::npos; at = bytes.find("\\sbkpage", at + 1)) ++n;
    return n;
}

// Clicks the wait window's cancel button as soon as the event loop runs.
void CancelWhenTheWaitWindowShows() {
    // A zero-delay single shot fires once, the next time events are processed, which can be while
    // an export or print runs its own loop; if no wait window is visible then, nothing is clicked
    // and it does not retry.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<TInfoForm*>(w); wait && wait->isVisible()) wait->CancelBtn()->click();
    });
}

}  // namespace

// Runs each preview scenario against a fresh temporary folder and a ScriptedPreviewServices that
// stands in for dialogs, messages, opening files and the printer, and records what the preview
// asked of it.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated in init for each test; it holds the program folder and the "tmp" folder given to
    // the services, and everything in it is deleted in cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Reset in init, so counters such as dialogs, messages, opened and printerScript.printed start
    // empty in every test.
    ScriptedPreviewServices m_services;
    // Kept as a member so a test can compare pages loaded in another window against the set the
    // first window showed.
    report::PageSet m_pages;

    // duplexCode: the report settings' two-sided printing (0..3).
    std::unique_ptr<TQRStandardPreview> Open(int pageCount, bool exportButtons = true, int duplexCode = 0) {
        // Numbered sample pages, so tests can check page numbers and search texts against them.
        m_pages = report::testing::SamplePages(pageCount);
        PreviewOptions options;
        // Code 0 turns two-sided printing off, and any other code turns it on.
        options.duplex = duplexCode != 0;
        // Only codes 2 and 3 are passed on as the extended mode; code 1 gives (on, 0), code 3
        // gives (on, 3), the pair printsTwoSidedAsTheSettingsSay expects.
        options.extendedDuplex = duplexCode >= 2 ? duplexCode : 0;
        options.entryName = QStringLiteral("REPORT");
        options.exportButtons = exportButtons;
        options.size = QSize(1000, 700);
        // Points the program folder into the test's temporary directory.
        options.programFolder = PathOf(m_folder->path());
        // The window gets the same services object the test scripts, so changes made to m_services
        // after Open still reach it.
        auto window = std::make_unique<TQRStandardPreview>(nullptr, m_pages, m_services, options);
        window->show();
        // Only warns: QVERIFY returns from the function and cannot be used in one that returns a
        // value.
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the preview was not shown");
        return window;
    }
    // The copies made to open in another application.
    std::vector<std::filesystem::path> ExportFiles() const {
        // Lists the export copies, the files in the services' temporary folder whose names start
        // with "TEMP".
        std::vector<std::filesystem::path> files;
        // directory_iterator throws on a missing folder, which is why init creates this folder
        // first.
        for (const auto& entry : std::filesystem::directory_iterator(m_services.temporary))
            if (entry.path().filename().string().rfind("TEMP", 0) == 0) files.push_back(entry.path());
        // Sorted so a comparison with an expected vector does not depend on the order the
        // directory gives.
        std::sort(files.begin(), files.end());
        return files;
    }

private slots:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_services = ScriptedPreviewServices();
        // The temporary folder sits inside m_folder, so it disappears with it in cleanup.
        m_services.temporary = PathOf(m_folder->filePath(QStringLiteral("tmp")));
        std::filesystem::create_directories(m_services.temporary);
    }
    // Destroying the QTemporaryDir removes the folder and everything the preview wrote into it.
    void cleanup() { m_folder.reset(); }

    void toolBarAsDesigned_data();
    void toolBarAsDesigned();
    void exportButtonsOnlyWithTheExportCode();
    void keysAndWheelCrossPages();
    void keysLeaveTheThumbnailsAlone();
    void pagesArePaintedWhenShown();
    void zoomAndThumbnails();
    void onePageExportsWithoutTheDialog();
    void exportDialogOfTenPages();
    void chosenPagesAreExported();
    void twoExportsKeepTheFirstCopy();
    void exportWithoutAnApplicationAsksWhereToSave();
    void savedExportSurvivesTheNextExport();
    void everyPreviewFormatSaves();
    void cancelledExportLeavesNoFile();
    void printDialogResolutionLines_data();
    void printDialogResolutionLines();
    void printerButtonRepeatsTheCheck();
    void printsAllPagesOrTheChosenOnes();
    void printingWithoutAPrinterOffersAPdf();
    void printsTwoSidedAsTheSettingsSay();
    void printSetupAsksBeforePrinting();
    void cancelledPrintIsNoProblem();
    void savedPagesLoadBackAndDamagedFilesAreRefused();
    void searchFindsAccentBlindAndMarksTheHit();
    void searchFolding();
    void searchMatchesDigitsAcrossThousands();
    void copyPutsThePageOnTheClipboard();
    void f1OpensThePreviewHelp();
    void searchHitsShowEveryLineOfTheirRows();
    void goToPageCaptionIsNotCut();
    void aBadRangeKeepsTheDialogOpenWithItsText_data();
    void aBadRangeKeepsTheDialogOpenWithItsText();
    void aSizeRememberedOnALargerScreenFitsThisOne();
};

// One row per tool button: its object name, the hint expected as both tooltip and accessible name,
// and whether it is visible; the last two rows are buttons that exist but stay hidden.
void PreviewWindowTest::toolBarAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("shown");
    QTest::newRow("FirstPage") << "FirstPage"
                               << "πρώτη σελίδα" << true;
    QTest::newRow("PreviousPage") << "PreviousPage"
                                  << "προηγούμενη σελίδα" << true;
    QTest::newRow("nextPage") << "nextPage"
                              << "επόμενη σελίδα" << true;
    QTest::newRow("LastPage") << "LastPage"
                              << "τελευταία σελίδα" << true;
    QTest::newRow("ZoomFit") << "ZoomFit"
                             << "προσαρμογή στο παράθυρο" << true;
    QTest::newRow("ZoomToWidth") << "ZoomToWidth"
                                 << "προσαρμογή πλάτους" << true;
    QTest::newRow("Zoom100") << "Zoom100"
                             << "μεγέθυνση 100%" << true;
    QTest::newRow("GotoPageButton") << "GotoPageButton"
                                    << "πήγαινε σε σελίδα" << true;
    QTest::newRow("PrintSetup") << "PrintSetup"
                                << "ρύθμιση εκτυπωτή" << true;
    QTest::newRow("Print") << "Print"
                           << "εκτύπωση" << true;
    QTest::newRow("ExitButton") << "ExitButton"
                                << "κλείσιμο παράθυρου" << true;
    QTest::newRow("SaveReport") << "SaveReport"
                                << "διάσωσε τεύχος σε αρχείο" << true;
    QTest::newRow("LoadReport") << "LoadReport"
                                << "φόρτωσε τεύχος από αρχείο" << true;
    QTest::newRow("PDFBtn") << "PDFBtn"
                            << "εξαγωγή σε PDF" << true;
    QTest::newRow("WordBtn") << "WordBtn"
                             << "εξαγωγή για επεξεργαστή κειμένου (RTF)" << true;
    QTest::newRow("PDFold") << "PDFold"
                            << "εξαγωγή σε PDF (με επιλογή σελίδων)" << false;
    QTest::newRow("WordOLD") << "WordOLD"
                             << "εξαγωγή για επεξεργαστή κειμένου (με επιλογή σελίδων)" << false;
}

// Each row opens its own three-page window with the export buttons on, so every shown flag is
// checked under that setting.
void PreviewWindowTest::toolBarAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(bool, shown);
    const auto window = Open(3);
    QCOMPARE(window->windowTitle(), QStringLiteral("Προεπισκόπηση εκτύπωσης"));
    // Buttons are looked up by object name, so renaming a button's object breaks this row.
    QToolButton* button = window->button(name);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->accessibleName(), hint);
    QCOMPARE(button->isVisible(), shown);
    QCOMPARE(window->button(QStringLiteral("ExitButton"))->text(), QStringLiteral("Έξοδος"));
    // The find button exists but is not visible in the tool bar.
    QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("FindButton"))->isVisible());
}

void PreviewWindowTest::exportButtonsOnlyWithTheExportCode() {
    // With the export flag off, the PDF and Word buttons hide while printing stays available.
    const auto window = Open(3, false);
    QVERIFY(!window->button(QStringLiteral("PDFBtn"))->isVisible());
    QVERIFY(!window->button(QStringLiteral("WordBtn"))->isVisible());
    QVERIFY(window->button(QStringLiteral("Print"))->isVisible());
}

// Walks ten pages with keys and the wheel; currentPage counts from 0 while the label counts from
// 1.
void PreviewWindowTest::keysAndWheelCrossPages() {
    const auto window = Open(10);
    PreviewPageView* view = window->QRPreview();
    // Without a scroll range, the step-then-turn-the-page behaviour checked below could not be
    // observed.
    window->ZoomTo(200);  // a page taller than the view
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    // From page 0: PageDown goes to 1, Ctrl+PageDown to the last (9), PageDown there stays at 9,
    // PageUp goes back to 8, Ctrl+PageUp to 0, End to 9 and Home to 0.
    for (const Step& step : {Step{Qt::Key_PageDown, Qt::NoModifier, 1},
                             {Qt::Key_PageDown, Qt::ControlModifier, 9},
                             {Qt::Key_PageDown, Qt::NoModifier, 9},
                             {Qt::Key_PageUp, Qt::NoModifier, 8},
                             {Qt::Key_PageUp, Qt::ControlModifier, 0},
                             {Qt::Key_End, Qt::NoModifier, 9},
                             {Qt::Key_Home, Qt::NoModifier, 0}}) {
        QTest::keyClick(view, step.key, step.modifiers);
        QCOMPARE(window->currentPage(), step.page);
    }
    // Home has brought the view back to the first page, shown as page 1 of 10.
    QCOMPARE(window->PageLabel()->text(), QStringLiteral("Σελίδα 1 από 10"));

    // The first page, at its top: up stays there; down scrolls one step.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(window->currentPage(), 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    // An arrow key scrolls by one single step of the scroll bar, not a page.
    QCOMPARE(bar->value(), bar->singleStep());
    // At the bottom, down shows the next page at its top...
    bar->setValue(bar->maximum());
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(window->currentPage(), 1);
    QCOMPARE(bar->value(), 0);
    // ...and at the top, up shows the page before at its bottom.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(window->currentPage(), 0);
    QCOMPARE(bar->value(), bar->maximum());

    // The wheel turned towards the user is the down arrow, away from the user the up arrow.
    const QPoint centre = view->viewport()->rect().center();
    // Builds a wheel event with only an angle delta, sent straight to the viewport; 120 is one
    // notch of a standard wheel.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    // Negative is towards the user; the bar is still at the bottom of page 0 from the step before,
    // so this turns to page 1 at its top.
    turn(-120);
    QCOMPARE(window->currentPage(), 1);
    QCOMPARE(bar->value(), 0);
    // At the top of page 1, a turn away from the user goes back to page 0.
    turn(120);
    QCOMPARE(window->currentPage(), 0);

    // Escape in the page view closes the preview.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// Keys given to the thumbnail grid must drive the grid, not the page view's shortcuts.
void PreviewWindowTest::keysLeaveTheThumbnailsAlone() {
    const auto window = Open(10);
    window->ThumbGrid()->setFocus();
    // Escape in the grid leaves the window open, unlike in the page view.
    QTest::keyClick(window->ThumbGrid(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    // The grid's own keys move through its pages.
    QTest::keyClick(window->ThumbGrid(), Qt::Key_Down);
    QCOMPARE(window->currentPage(), 1);
    // Regression: Page Down jumped a screenful of thumbnails; it goes one page, as in the page view.
    QTest::keyClick(window->ThumbGrid(), Qt::Key_PageDown);
    QCOMPARE(window->currentPage(), 2);
    QTest::keyClick(window->ThumbGrid(), Qt::Key_PageDown);
    QCOMPARE(window->currentPage(), 3);
    QTest::keyClick(window->ThumbGrid(), Qt::Key_PageUp);
    QCOMPARE(window->currentPage(), 2);
}

// With 80 pages, painting on demand means only what is on screen is rendered when the window
// opens.
void PreviewWindowTest::pagesArePaintedWhenShown() {
    const auto window = Open(80);
    // Lets the first paint happen before the counters are read.
    QApplication::processEvents();
    const int viewPaints = window->QRPreview()->cache().paintCount();
    const int thumbPaints = window->ThumbGrid()->thumbnails().cache().paintCount();
    // One page in the view, perhaps painted twice while the layout settles.
    QVERIFY2(viewPaints >= 1 && viewPaints <= 2, qPrintable(QString::number(viewPaints)));
    // Fewer than 20 of the 80 thumbnails fit in the first screen of the grid, so fewer than 20 are
    // painted.
    QVERIFY2(thumbPaints >= 1 && thumbPaints < 20, qPrintable(QString::number(thumbPaints)));
    // Showing a page again takes it from the cache.
    window->NextPageClick();
    window->QRPreview()->viewport()->repaint();
    window->PrevPageClick();
    window->QRPreview()->viewport()->repaint();
    // Only page 2 is new; returning to page 1 takes it from the cache, so the count rises by
    // exactly one.
    QCOMPARE(window->QRPreview()->cache().paintCount(), viewPaints + 1);
    // Scrolling through all thumbnails paints each once, and keeps no more than the cache's bound.
    QScrollBar* bar = window->ThumbGrid()->verticalScrollBar();
    // Steps by a page and clamps the last step to the maximum, so the bottom row is reached; with
    // maximum 1000 and page step 300 the values are 0, 300, 600, 900 and 1000.
    for (int v = 0; v < bar->maximum() + bar->pageStep(); v += bar->pageStep()) {
        bar->setValue(std::min(v, bar->maximum()));
        window->ThumbGrid()->viewport()->repaint();
    }
    // Exactly 80 means no thumbnail was painted twice, counting the ones painted at opening.
    QCOMPARE(window->ThumbGrid()->thumbnails().cache().paintCount(), 80);
    // The cache stays within its byte bound even after every thumbnail has been painted.
    QVERIFY(window->ThumbGrid()->thumbnails().cache().bytes() <= ThumbnailModel::kCacheBytes);
}

// Zoom modes, the two zoom menus, the thumbnail tabs and the go-to-page answer.
void PreviewWindowTest::zoomAndThumbnails() {
    const auto window = Open(3);
    PreviewPageView* view = window->QRPreview();
    // The view opens fitting the page width.
    QCOMPARE(view->zoom(), PreviewPageView::Zoom::PageWidth);
    window->ZoomFitClick();
    // A whole page fits, so there is nothing to scroll vertically.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    window->Zoom100Click();
    QCOMPARE(view->zoomPercent(), 100);
    // The first menu's items name their percentage, the second's keep it in their tags.
    QAction* seventy = window->ZoomMenu1()->actions().at(2);
    QCOMPARE(seventy->text(), QStringLiteral("70 %"));
    seventy->trigger();
    QCOMPARE(view->zoomPercent(), 70);
    QAction* twoHundred = window->ZoomMenu2()->actions().at(2);
    QCOMPARE(twoHundred->data().toInt(), 200);
    twoHundred->trigger();
    QCOMPARE(view->zoomPercent(), 200);

    QVERIFY(window->Tabs()->isVisible());
    // Clicking the button and calling the slot directly must both toggle the tabs.
    window->button(QStringLiteral("OnOffThumsBtn"))->click();
    QVERIFY(!window->Tabs()->isVisible());
    window->OnOffThumsBtnClick();
    QVERIFY(window->Tabs()->isVisible());

    // The scripted answer is 1-based, so page 3 is index 2.
    m_services.pageAnswer = 3;
    window->GotoPageClick();
    QCOMPARE(window->currentPage(), 2);
}

// With a single page there is nothing to choose, so the PDF export writes and opens the file
// without the page dialog.
void PreviewWindowTest::onePageExportsWithoutTheDialog() {
    const auto window = Open(1);
    window->PDFBtnClick();
    QCOMPARE(m_services.dialogs, 0);
    QCOMPARE(m_services.opened.size(), std::size_t{1});
    const std::filesystem::path file = PathOf(m_services.opened[0].toLocalFile());
    // The opened URL and the window's record of its last copy name the same file.
    QCOMPARE(file, window->lastTemporaryFile());
    // Only a copy to open: in the temporary folder, never in the program's.
    QCOMPARE(file.parent_path(), m_services.temporary);
    const std::string name = file.filename().string();
    // The name must start with "TEMP", end with ".PDF" and be longer than 22 characters in all.
    QVERIFY2(name.rfind("TEMP", 0) == 0 && name.size() > 4 + 14 + 4 && name.substr(name.size() - 4) == ".PDF",
             name.c_str());
    std::string bytes;
    QVERIFY(common::ReadWholeFile(file, bytes));
    // Every PDF starts with "%PDF-".
    QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
    QVERIFY(m_services.messages.empty());
}

// Reads the page dialog's state in the script and rejects it, for both export formats.
void PreviewWindowTest::exportDialogOfTenPages() {
    const auto window = Open(10);
    QString caption, example;
    QString range;
    bool layoutShown = true, allPages = false, rangeEnabled = true;
    int height = 0;
    // Runs in place of exec for the preview's dialogs; its return value is taken as the dialog's
    // result.
    m_services.dialog = [&](QDialog& d) -> int {
        // dynamic_cast on a reference throws if the dialog is another type, so a different dialog
        // fails the test.
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        caption = ask.Lb0()->text();
        example = ask.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        layoutShown = ask.RDG1()->isVisibleTo(&ask);
        height = ask.height();
        allPages = ask.Rb1()->isChecked();
        rangeEnabled = ask.Edit1()->isEnabled();
        range = ask.Edit1()->text();
        return QDialog::Rejected;
    };
    window->PDFBtnClick();
    // The dialog opens on all pages, with the range box disabled yet already holding the full
    // range.
    QVERIFY(allPages);
    QVERIFY(!rangeEnabled);
    QCOMPARE(range, QStringLiteral("1-10"));
    QCOMPARE(caption, QStringLiteral("Τεύχος σε αρχείο PDF"));
    // The example line keeps its surrounding blanks.
    QCOMPARE(example, QStringLiteral(" 1,2,3,5-10 "));
    QVERIFY(!layoutShown);
    // Kept before the Word export overwrites height with its own.
    const int pdfHeight = height;
    window->WordBtnClick();
    QCOMPARE(caption, QStringLiteral("Τεύχος σε αρχείο RTF"));
    QVERIFY(layoutShown);
    // Without the layout choice the dialog is shorter by its room.
    QVERIFY(pdfHeight < height);
    // Cancelled: nothing written, nothing opened.
    QVERIFY(ExportFiles().empty());
    QVERIFY(m_services.opened.empty());
}

// Chooses some pages, then gives a range beyond the last page.
void PreviewWindowTest::chosenPagesAreExported() {
    const auto window = Open(10);
    bool rangeEnabled = false;
    m_services.dialog = [&](QDialog& d) -> int {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        // Choosing "some pages" must enable the range box before text is typed.
        ask.RB2()->click();
        rangeEnabled = ask.Edit1()->isEnabled();
        // Blanks around and inside the range are accepted.
        ask.Edit1()->setText(QStringLiteral(" 2-3, 7 "));
        return QDialog::Accepted;
    };
    window->WordBtnClick();
    QVERIFY(rangeEnabled);
    QCOMPARE(m_services.opened.size(), std::size_t{1});
    // Pages 2, 3 and 7 give three sections.
    QCOMPARE(Sections(window->lastTemporaryFile()), 3);

    // A range that is no range is explained; nothing is written.
    m_services.dialog = [](QDialog& d) -> int {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        ask.RB2()->click();
        ask.Edit1()->setText(QStringLiteral("2-30"));
        return QDialog::Accepted;
    };
    window->PDFBtnClick();
    // Still one: the refused range opened nothing.
    QCOMPARE(m_services.opened.size(), std::size_t{1});
    QCOMPARE(m_services.messages.size(), std::size_t{1});
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("Η σελίδα 30 δεν υπάρχει")));
}

// Each export gets its own copy with a new name.
void PreviewWindowTest::twoExportsKeepTheFirstCopy() {
    // The viewer may still be reading the first copy: the next export leaves it, and
    // the program removes its temporary folder when it closes.
    const auto window = Open(10);
    window->PDFBtnClick();
    const std::filesystem::path first = window->lastTemporaryFile();
    window->PDFBtnClick();
    const std::filesystem::path second = window->lastTemporaryFile();
    QVERIFY(first != second);
    // Both copies stay, compared in sorted order as ExportFiles returns them.
    QCOMPARE(ExportFiles(), (std::vector<std::filesystem::path>{std::min(first, second), std::max(first, second)}));
    QCOMPARE(m_services.opened.size(), std::size_t{2});
}

// When no application opens the copy, the preview offers to save it; the window is built but not
// shown.
void PreviewWindowTest::exportWithoutAnApplicationAsksWhereToSave() {
    m_pages = report::testing::SamplePages(1);
    PreviewOptions options;
    options.exportButtons = true;
    options.programFolder = PathOf(m_folder->path());
    // A project file in a subfolder, whose name and folder the proposed save names are built from.
    options.documentFile = PathOf(m_folder->filePath(QStringLiteral("MELETES/Κατοικία.OIKKvrData")));
    TQRStandardPreview window(nullptr, m_pages, m_services, options);
    // Set after the window is built; the window reads it from the shared services when exporting.
    m_services.openSucceeds = false;

    // Cancelled: no file anywhere, no copy left behind.
    window.WordBtnClick();
    // The empty save name cancels the save dialog; one save dialog was shown, and its title says
    // no program was found.
    QCOMPARE(m_services.saveTitles.size(), 1);
    QVERIFY(m_services.saveTitles[0].contains(QStringLiteral("Δεν βρέθηκε πρόγραμμα")));
    // The project's name, in the project's folder, with the format's suffix.
    QCOMPARE(m_services.proposedNames[0], m_folder->filePath(QStringLiteral("MELETES/Κατοικία.rtf")));
    QVERIFY(ExportFiles().empty());
    QVERIFY(window.lastTemporaryFile().empty());

    // Named: written there (the suffix added), nothing else said.
    m_services.saveName = m_folder->filePath(QStringLiteral("τεύχος"));
    window.PDFBtnClick();
    QCOMPARE(m_services.proposedNames[1], m_folder->filePath(QStringLiteral("MELETES/Κατοικία.pdf")));
    std::string bytes;
    // The file is read under the name with ".pdf" appended, which proves the suffix was added.
    QVERIFY(common::ReadWholeFile(PathOf(m_services.saveName + QStringLiteral(".pdf")), bytes));
    QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
    // The temporary copy does not stay once the file has been saved where the user chose.
    QVERIFY(ExportFiles().empty());
    QVERIFY(m_services.messages.empty());
}

// A file saved by the user must survive a cancelled export and a refused one.
void PreviewWindowTest::savedExportSurvivesTheNextExport() {
    // The file the user was told about (here: chose) stays, whatever the next export does.
    const auto window = Open(10);
    m_services.openSucceeds = false;
    m_services.saveName = m_folder->filePath(QStringLiteral("τεύχος.pdf"));
    window->PDFBtnClick();
    const std::filesystem::path saved = PathOf(m_services.saveName);
    QVERIFY(std::filesystem::exists(saved));
    // Rejects the Word export's page dialog.
    m_services.dialog = [](QDialog&) { return int(QDialog::Rejected); };
    window->WordBtnClick();
    QVERIFY(std::filesystem::exists(saved));
    // Asks for pages 2 to 30 of ten, which the preview refuses.
    m_services.dialog = [](QDialog& d) {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        ask.RB2()->click();
        ask.Edit1()->setText(QStringLiteral("2-30"));
        return int(QDialog::Accepted);
    };
    window->PDFBtnClick();
    QVERIFY(std::filesystem::exists(saved));
}

// Saves once per format flagged for the preview, reading each result back.
void PreviewWindowTest::everyPreviewFormatSaves() {
    // Every format the table offers in the preview is reachable from its save command,
    // chosen by the file's suffix and, where two share one, by the filter.
    const auto window = Open(2);
    for (const report::OutputFormat& format : report::OutputFormats()) {
        // Formats not offered in the preview are skipped.
        if (!(format.places & report::kOfferedInPreview)) continue;
        QVERIFY(format.needsPages);
        // The file name joins "saved-", the format's tool name and its suffix, so each format
        // writes its own file.
        const QString file = m_folder->filePath(
            QStringLiteral("saved-%1%2")
                .arg(QString::fromUtf8(format.toolName.data(), static_cast<qsizetype>(format.toolName.size())),
                     QString::fromUtf8(format.suffix.data(), static_cast<qsizetype>(format.suffix.size()))));
        m_services.saveName = file;
        // The filter picks the format where two formats share a suffix.
        m_services.saveFilter = QString::fromUtf8(format.filter.data(), static_cast<qsizetype>(format.filter.size()));
        window->SaveClick();
        std::string bytes;
        QVERIFY2(common::ReadWholeFile(PathOf(file), bytes), qPrintable(file));
        const bool pdf = format.suffix == ".pdf";
        // The check assumes every preview format is either a PDF or an RTF file.
        QCOMPARE(bytes.substr(0, 5), std::string(pdf ? "%PDF-" : "{\\rtf"));
        // The PDF/A identification in the metadata is present for the PDF/A format only.
        QCOMPARE(bytes.find("pdfaid:part") != std::string::npos, format.id == report::OutputFormatId::PdfA);
    }
    QVERIFY(m_services.messages.empty());
}

// Cancels the wait window during a PDF export and then a Word export.
void PreviewWindowTest::cancelledExportLeavesNoFile() {
    const auto window = Open(10);
    for (const bool pdf : {true, false}) {
        // Scheduled before each export because the single shot fires only once.
        CancelWhenTheWaitWindowShows();
        pdf ? window->PDFBtnClick() : window->WordBtnClick();
        QVERIFY(ExportFiles().empty());
        QVERIFY(m_services.opened.empty());
        QVERIFY(m_services.messages.empty());
        // The progress bar is hidden again after the cancel.
        QVERIFY(!window->ProgressBar()->isVisible());
    }
}

// The printer's resolution matches the report's in one row and differs in the other; the warning
// is empty when they match.
void PreviewWindowTest::printDialogResolutionLines_data() {
    QTest::addColumn<int>("printerDpi");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("warning");
    QTest::newRow("same") << 600 << "Τεύχος έχει παραχθεί με 600 dpi, Ο επιλεγμένος εκτυπωτής έχει 600 dpi"
                          << "";
    // The information line reports 600 dpi for the printer even in this row, because opening the
    // dialog sets the printer to the report's resolution.
    QTest::newRow("other") << 300 << "Τεύχος έχει παραχθεί με 600 dpi, Ο επιλεγμένος εκτυπωτής καθορίστηκε με 600 dpi"
                           << "Για εκτύπωση, καθόρισε εκτυπωτή με 600 dpi";
}

void PreviewWindowTest::printDialogResolutionLines() {
    QFETCH(int, printerDpi);
    QFETCH(QString, info);
    QFETCH(QString, warning);
    // Set before Open because the report's resolution is taken from the printer when the window is
    // built.
    m_services.printerScript.dpi = 600;  // the printer the pages were made for
    const auto window = Open(4);
    QCOMPARE(window->reportResolution(), 600);
    // The printer the user now has selected.
    m_services.printerScript.dpi = printerDpi;
    QStringList seen;
    bool rangeShown = true, layoutShown = true, warningShown = false, infoWhole = false;
    m_services.dialog = [&](QDialog& d) -> int {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        // In order: caption, printer name, first page, last page, information line and warning.
        seen = QStringList{ask.Lb0()->text(),   ask.Edit4()->text(), ask.Edit2()->text(),
                           ask.Edit3()->text(), ask.Edit6()->text(), ask.Edit5()->text()};
        rangeShown = ask.Edit1()->isVisibleTo(&ask);
        layoutShown = ask.RDG1()->isVisibleTo(&ask);
        // Shown means inside the dialog's panel, not cut off by it.
        warningShown = ask.Edit5()->isVisibleTo(&ask) && ask.Panel1()->rect().contains(ask.Edit5()->geometry());
        // The information line must fit its box without being cut.
        infoWhole = ask.Edit6()->fontMetrics().horizontalAdvance(ask.Edit6()->text()) < ask.Edit6()->width();
        return QDialog::Rejected;
    };
    window->PrintClick();
    QCOMPARE(m_services.dialogs, 1);
    QCOMPARE(seen, (QStringList{QStringLiteral("Εκτύπωση Τεύχους"), QStringLiteral("Laser"), QStringLiteral("  1"),
                                QStringLiteral("  4"), info, warning}));
    // The print dialog shows neither the range box nor the layout choice.
    QVERIFY(!rangeShown);
    QVERIFY(!layoutShown);
    QCOMPARE(warningShown, !warning.isEmpty());
    QVERIFY(infoWhole);
    // The printer now has the report's resolution.
    QCOMPARE(m_services.printerScript.dpi, 600);
    QVERIFY(m_services.printerScript.printed.empty());
}

// The printer button in the print dialog chooses another printer and checks its resolution again.
void PreviewWindowTest::printerButtonRepeatsTheCheck() {
    m_services.printerScript.dpi = 600;
    const auto window = Open(4);
    // The next printer chosen through the script reports 1200 dpi.
    m_services.printerScript.chosenDpi = 1200;
    QStringList before, after;
    bool warningShown = false;
    m_services.dialog = [&](QDialog& d) -> int {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        before = QStringList{ask.Edit4()->text(), ask.Edit5()->text()};
        // Clicked inside the dialog's script, so the texts read before and after differ only by
        // this click.
        ask.GetPrnterBtn()->click();
        after = QStringList{ask.Edit4()->text(), ask.Edit5()->text()};
        warningShown = ask.Edit5()->isVisibleTo(&ask);
        return QDialog::Accepted;
    };
    window->PrintClick();
    // At first the printer matches the report, so there is no warning.
    QCOMPARE(before, (QStringList{QStringLiteral("Laser"), QString()}));
    QCOMPARE(after,
             (QStringList{QStringLiteral("Inkjet"), QStringLiteral("Για εκτύπωση, καθόρισε εκτυπωτή με 600 dpi")}));
    QVERIFY(warningShown);
    QCOMPARE(m_services.printerScript.chooses, 1);
    // The accepted dialog prints once.
    QCOMPARE(m_services.printerScript.printed.size(), std::size_t{1});
}

// The script's default dialog result prints all pages; the printer script records page numbers
// from 1.
void PreviewWindowTest::printsAllPagesOrTheChosenOnes() {
    const auto window = Open(10);
    window->PrintClick();
    QCOMPARE(m_services.printerScript.printed.back(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The print job is titled with the entry name given to the window.
    QCOMPARE(m_services.printerScript.titles.back(), QStringLiteral("REPORT"));
    // A page box without a number keeps the page it had.
    m_services.dialog = [](QDialog& d) -> int {
        auto& ask = dynamic_cast<TRepAskPages&>(d);
        ask.RB2()->click();
        ask.Edit2()->setText(QStringLiteral(" 7"));
        // Not a number, so the last page stays 10 and pages 7 to 10 are printed.
        ask.Edit3()->setText(QStringLiteral("τέλος"));
        return QDialog::Accepted;
    };
    window->PrintClick();
    QCOMPARE(m_services.printerScript.printed.back(), (std::vector<int>{7, 8, 9, 10}));
    QCOMPARE(m_services.printProblems, 0);
}

// Without a printer both print commands offer a PDF file and write every page
// into it; declined, nothing happens and no warning shows.
void PreviewWindowTest::printingWithoutAPrinterOffersAPdf() {
    // With no printer installed, both print commands offer a PDF file instead.
    const auto window = Open(3);
    m_services.printerScript.installed = false;
    window->PrintClick();
    window->PrintSetupClick();
    // An empty PDF answer declines both offers, and both proposed the same file name.
    QCOMPARE(m_services.pdfOffers, QStringList(2, QStringLiteral("τεύχος.pdf")));
    QVERIFY(m_services.printerScript.printed.empty());
    QCOMPARE(m_services.printProblems, 0);

    const QString pdf = m_folder->filePath(QStringLiteral("τεύχος.pdf"));
    m_services.pdfAnswer = pdf;
    window->PrintClick();
    // The chosen file is printed into with all three pages.
    QCOMPARE(m_services.printerScript.pdfFile, pdf);
    QCOMPARE(m_services.printerScript.printed.back(), (std::vector<int>{1, 2, 3}));
    // Cleared, so the next check proves the setup command wrote to the file again.
    m_services.printerScript.pdfFile.clear();
    window->PrintSetupClick();
    QCOMPARE(m_services.printerScript.pdfFile, pdf);
    QCOMPARE(m_services.printerScript.printed.size(), std::size_t{2});
    QCOMPARE(m_services.printProblems, 0);
    // No page choice, no printer settings: the file was just named.
    QCOMPARE(m_services.dialogs, 0);
    QCOMPARE(m_services.printerScript.settingsShown, 0);
    // A printer that fails is the printer problem.
    m_services.printerScript.installed = true;
    // An installed printer that fails to print is counted as one print problem.
    m_services.printerScript.printWorks = false;
    window->PrintClick();
    QCOMPARE(m_services.printProblems, 1);
}

// The report settings' two-sided printing reaches the printer from the preview.
void PreviewWindowTest::printsTwoSidedAsTheSettingsSay() {
    // Each code gets its own window, since the settings are read when the window is built.
    for (const int code : {0, 1, 2, 3}) {
        const auto window = Open(2, true, code);
        window->PrintClick();
        // Code 0 gives (false, 0), 1 gives (true, 0), 2 gives (true, 2) and 3 gives (true, 3).
        QCOMPARE(m_services.printerScript.duplex, std::make_pair(code != 0, code >= 2 ? code : 0));
        // A value no code produces, so the setup command's check cannot pass on what printing left
        // behind.
        m_services.printerScript.duplex = {false, -1};
        window->PrintSetupClick();
        QCOMPARE(m_services.printerScript.duplex, std::make_pair(code != 0, code >= 2 ? code : 0));
    }
}

// The printer setup command asks one question, built from the printer and its page range, before
// printing.
void PreviewWindowTest::printSetupAsksBeforePrinting() {
    m_services.printerScript.dpi = 600;
    const auto window = Open(6);
    m_services.printerScript.dpi = 300;
    // The page range comes from the printer settings, here pages 2 to 4.
    m_services.printerScript.first = 2;
    m_services.printerScript.last = 4;
    m_services.answerYes = false;
    window->PrintSetupClick();
    QCOMPARE(m_services.questions.size(), 1);
    QCOMPARE(m_services.questions[0],
             QStringLiteral("Εκτύπωση Τεύχους\nΕκτ/τής:Laser\nπρώτη σελίδα: 2 - τελευταία σελίδα: 4"));
    QVERIFY(m_services.printerScript.printed.empty());
    // Declining prints nothing and leaves the printer at the resolution it had.
    QCOMPARE(m_services.printerScript.dpi, 300);

    m_services.answerYes = true;
    window->PrintSetupClick();
    QCOMPARE(m_services.printerScript.printed.back(), (std::vector<int>{2, 3, 4}));
    // Accepting prints the printer's range and gives the printer the report's 600 dpi.
    QCOMPARE(m_services.printerScript.dpi, 600);

    // Cancelled printer settings mean no question is asked, so the count stays at two.
    m_services.printerScript.settingsAnswer = false;
    window->PrintSetupClick();
    QCOMPARE(m_services.questions.size(), 2);
}

// The wait window is cancelled while page 3 is being printed.
void PreviewWindowTest::cancelledPrintIsNoProblem() {
    const auto window = Open(10);
    // Called by the printer script before each page, with a 1-based number.
    m_services.printerScript.beforePage = [](int page) {
        if (page == 3) CancelWhenTheWaitWindowShows();
    };
    window->PrintClick();
    // The script records no pages for a cancelled job, and cancelling is not counted as a print
    // problem.
    QVERIFY(m_services.printerScript.printed.empty());
    QCOMPARE(m_services.printProblems, 0);
}

// Saves the pages, loads them into a second window, then tries a damaged copy.
void PreviewWindowTest::savedPagesLoadBackAndDamagedFilesAreRefused() {
    const auto window = Open(5);
    const QString file = m_folder->filePath(QStringLiteral("τεύχος"));
    m_services.saveName = file;
    window->SaveClick();
    // A name without a suffix is saved with ".QRP" added.
    QVERIFY(QFile::exists(file + QStringLiteral(".QRP")));

    report::PageSet other = report::testing::SamplePages(2);
    PreviewOptions options;
    // A second, unshown window over two pages, so a successful load visibly changes it.
    TQRStandardPreview second(nullptr, other, m_services, options);
    m_services.openName = file + QStringLiteral(".QRP");
    second.LoadClick();
    QCOMPARE(second.pages(), m_pages);
    QCOMPARE(second.pageCount(), 5);
    // The thumbnail model is rebuilt for the five loaded pages.
    QCOMPARE(second.ThumbGrid()->model()->rowCount(), 5);

    // A damaged file is refused with its reason; the pages shown stay.
    std::string bytes;
    common::ReadWholeFile(PathOf(m_services.openName), bytes);
    // Flips one bit in the middle byte, so the file keeps its size but its content is altered.
    bytes[bytes.size() / 2] ^= 0x10;
    const QString damaged = m_folder->filePath(QStringLiteral("damaged.QRP"));
    common::WriteFileAtomically(PathOf(damaged), bytes);
    m_services.openName = damaged;
    second.LoadClick();
    QCOMPARE(m_services.messages.size(), std::size_t{1});
    QCOMPARE(m_services.messages[0].kind, common::MessageKind::Error);
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο")));
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("κατεστραμμένο")));
    // The refused file leaves the five loaded pages in place.
    QCOMPARE(second.pageCount(), 5);

    // The file's type chooses the form: a PDF of all pages.
    m_services.saveName = m_folder->filePath(QStringLiteral("τεύχος.pdf"));
    window->SaveClick();
    common::ReadWholeFile(PathOf(m_services.saveName), bytes);
    QCOMPARE(bytes.substr(0, 5), std::string("%PDF-"));
}

// Search is blind to case and accents, lists one row per hit, and moves to the hit's page when a
// row is chosen.
void PreviewWindowTest::searchFindsAccentBlindAndMarksTheHit() {
    const auto window = Open(10);
    // The second tab holds the search results.
    window->Tabs()->setCurrentIndex(1);
    // Upper case without accents finds a mixed-case text that has accents.
    QVERIFY(window->FindText(QStringLiteral("ΑΜΟΙΒΗ ΜΕΛΕΤΗΣ 7")));
    QCOMPARE(window->searchHits().size(), std::size_t{1});
    QCOMPARE(window->SearchResultBox()->count(), 1);
    QCOMPARE(window->SearchResultBox()->item(0)->text(), QStringLiteral("Σελ. 7: Αμοιβή μελέτης 7"));
    window->SearchResultBox()->setCurrentRow(0);
    // The hit on page 7 moves the view to index 6.
    QCOMPARE(window->currentPage(), 6);
    const QList<QRectF> marks = window->searchHits()[0].marks;
    QCOMPARE(marks.size(), 1);
    // The mark's left edge and width are in the page item's units, as placed by the sample pages.
    QCOMPARE(marks[0].left(), 19.0);
    QVERIFY(marks[0].width() > 20 && marks[0].width() < 80);

    // A text that runs over two labels of a line, and one found on every page.
    QVERIFY(window->FindText(QStringLiteral("συνολο 1004")));
    // Text running over two labels of one line gives one mark per label.
    QCOMPARE(window->searchHits()[0].marks.size(), 2);
    QVERIFY(window->FindText(QStringLiteral("σελ")));
    QCOMPARE(window->searchHits().size(), std::size_t{10});
    QVERIFY(!window->FindText(QStringLiteral("ανύπαρκτο")));
    // A search that finds nothing also empties the result list.
    QCOMPARE(window->SearchResultBox()->count(), 0);
    // A text of only blanks is not searched.
    QVERIFY(!window->FindText(QStringLiteral("   ")));
}

// Folding lowercases, drops accents and dialytika, makes the final sigma a plain σ, and keeps
// punctuation.
void PreviewWindowTest::searchFolding() {
    struct Case {
        QString text;
        QString folded;
    };
    for (const Case& c : {Case{QStringLiteral("Αμοιβή"), QStringLiteral("αμοιβη")},
                          {QStringLiteral("ΤΕΎΧΟΣ"), QStringLiteral("τευχοσ")},
                          {QStringLiteral("Προϋπολογισμός"), QStringLiteral("προυπολογισμοσ")},
                          {QStringLiteral("ΐΰ"), QStringLiteral("ιυ")},
                          {QStringLiteral("Ε·(ΤΑο)"), QStringLiteral("ε·(ταο)")}}) {
        const FoldedText folded = FoldForSearch(c.text);
        QCOMPARE(folded.text, c.folded);
        // origin holds one entry per folded character; "ΐΰ" folds to two characters and gives two
        // entries.
        QCOMPARE(folded.origin.size(), static_cast<std::size_t>(c.folded.size()));
    }
}

// Regression: "234365" found nothing where "234 365" was printed.
void PreviewWindowTest::searchMatchesDigitsAcrossThousands() {
    report::PageItem amount;
    amount.text = "Σύνολο 234 365.73€ και 12 5";
    amount.font = {"Courier New", 9};
    amount.x = 20;
    amount.y = 30;
    amount.h = 3;
    report::PageSet pages;
    pages.pages = {{1, {amount}}};
    PageSearch search(pages);
    struct Case {
        QString text;
        std::size_t hits;
    };
    // Blanks and the separators . and , between digits are ignored, so "234.365,73" and "125"
    // match; "1,5" and "2346" do not, since those digit runs are not in the text; between
    // non-digits a blank still counts, so "73€και" finds nothing.
    for (const Case& c : {Case{QStringLiteral("234365"), 1},
                          {QStringLiteral("234 365"), 1},
                          {QStringLiteral("234.365,73"), 1},
                          {QStringLiteral("234365.73€"), 1},
                          {QStringLiteral("365.73"), 1},
                          {QStringLiteral("125"), 1},
                          {QStringLiteral("1,5"), 0},
                          {QStringLiteral("2346"), 0},
                          {QStringLiteral("73€ και"), 1},
                          {QStringLiteral("73€και"), 0}}) {
        const std::vector<SearchHit> hits = search.find(c.text);
        QVERIFY2(hits.size() == c.hits, qPrintable(c.text));
        // The mark covers the printed digits with their blanks.
        if (c.text == QStringLiteral("234365")) QVERIFY(hits[0].marks.value(0).width() > 0);
    }
}

// Copies the page now shown, the second one.
void PreviewWindowTest::copyPutsThePageOnTheClipboard() {
    const auto window = Open(2);
    window->NextPageClick();
    // Cleared first, so the image found afterwards can only come from the copy.
    QApplication::clipboard()->clear();
    window->button(QStringLiteral("copybutton"))->click();
    const QImage image = QApplication::clipboard()->image();
    QVERIFY(!image.isNull());
    // Portrait pages give an image taller than wide.
    QVERIFY(image.height() > image.width());
    // Regression: the copy said nothing.
    QCOMPARE(window->StatusBar()->currentMessage(), QStringLiteral("Η σελίδα 2 αντιγράφηκε στο πρόχειρο ως εικόνα."));
}

// Regression: F1 did nothing in the preview.
void PreviewWindowTest::f1OpensThePreviewHelp() {
    // Built before the window, over the program folder the window is given.
    ui_common::HelpSystem help(PathOf(m_folder->path()));
    const auto window = Open(2);
    // The window must be active for the F1 key to reach it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->QRPreview(), Qt::Key_F1);
    QVERIFY(help.window());
    QCOMPARE(help.window()->currentTopic(), QStringLiteral("Preview"));
}

// Regression: a hit whose text wraps showed its first line only.
void PreviewWindowTest::searchHitsShowEveryLineOfTheirRows() {
    // Twelve pages give enough hits for some long rows to wrap.
    const auto window = Open(12);
    window->Tabs()->setCurrentIndex(1);
    QVERIFY(window->FindText(QStringLiteral("συνολο")));
    QListWidget* list = window->SearchResultBox();
    QApplication::processEvents();
    // Estimates the text width available in a row from the style's focus frame margin, plus one
    // pixel on each side.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int textWidth = list->viewport()->width() - 2 * margin;
    int wrapped = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        // A very tall rectangle with word wrap gives the full height the text needs.
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text);
        if (needed.height() > list->fontMetrics().height()) ++wrapped;
        // Each row's rectangle must be at least as tall as its wrapped text.
        QVERIFY2(list->visualItemRect(list->item(row)).height() >= needed.height(), qPrintable(text));
    }
    // At least one row must wrap, or the loop would prove nothing.
    QVERIFY(wrapped > 0);
}

// Regression: the caption of the page question was cut in its title bar.
void PreviewWindowTest::goToPageCaptionIsNotCut() {
    // Tests the page question on its own, without a preview window.
    QInputDialog dialog;
    // Current page 3 of 12.
    SetUpPageNumberDialog(dialog, 3, 12);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Μετάβαση σε σελίδα"));
    QCOMPARE(dialog.intValue(), 3);
    QCOMPARE(dialog.intMaximum(), 12);
    dialog.show();
    // The caption's width in the title bar font.
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dialog.windowTitle());
    // The caption and the title bar's icon and three buttons.
    QVERIFY2(dialog.width() >= title + 4 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight),
             qPrintable(QString::number(dialog.width())));
}

// Page-choice dialog rows: the kind is stored as an int, and the refusal column means no refusal
// when null, any refusal when empty, and that exact text otherwise.
void PreviewWindowTest::aBadRangeKeepsTheDialogOpenWithItsText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("some");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("refusal");
    const int pdf = int(report::PageChoiceKind::Pdf);
    const int word = int(report::PageChoiceKind::Word);
    QTest::newRow("page beyond") << pdf << true << "2-30"
                                 << "Η σελίδα 30 δεν υπάρχει: το τεύχος έχει τις σελίδες 1 έως 10.";
    // The literal gives an empty, not null, string: the range must be refused, whatever the
    // wording.
    QTest::newRow("no range") << word << true << "2-x"
                              << "";
    // QString() is null: the range is accepted and the dialog closes.
    QTest::newRow("good range") << pdf << true << " 2-3, 7 " << QString();
    // With all pages chosen the range box is not read, so even a bad range passes.
    QTest::newRow("all pages: the text is not read") << pdf << false << "2-30" << QString();
}

// Regression: the dialog closed on a bad range and the text was lost.
void PreviewWindowTest::aBadRangeKeepsTheDialogOpenWithItsText() {
    QFETCH(int, kind);
    QFETCH(bool, some);
    QFETCH(QString, range);
    QFETCH(QString, refusal);
    // The kind is converted back to the enum the dialog expects.
    auto dialog = ui_common::TSaveIniForm::CreateAt<TRepAskPages>(nullptr, 0, 0, report::PageChoiceKind(kind));
    // The last two arguments give the range 1 to 10 that the refusal texts name.
    dialog->fill(false, 0, 600, QString(), 1, 10);
    QStringList refusals;
    // Collects refusal texts instead of showing them, so the dialog stays testable.
    dialog->setRefusal([&](QWidget*, const QString& text) { refusals << text; });
    dialog->show();
    // Only rows with "some" switch to the range.
    if (some) dialog->RB2()->click();
    dialog->Edit1()->setText(range);
    // A real click on OK, so the dialog's own check runs.
    QTest::mouseClick(dialog->OKBtn(), Qt::LeftButton);
    // A null refusal means the row expects acceptance.
    const bool refused = !refusal.isNull();
    QCOMPARE(dialog->isVisible(), refused);
    QCOMPARE(refusals.size(), refused ? 1 : 0);
    if (!refused) return;
    if (!refusal.isEmpty()) QCOMPARE(refusals[0], refusal);
    // The refused text stays in the box and is all selected, so the user can retype it.
    QCOMPARE(dialog->Edit1()->text(), range);
    QCOMPARE(dialog->Edit1()->selectedText(), range);
    // Mended, it closes.
    dialog->Edit1()->setText(QStringLiteral("2-3"));
    // A valid range then closes the dialog as accepted.
    QTest::mouseClick(dialog->OKBtn(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

// Regression: remembered on a 1600 x 1000 screen, the preview opened 1024 x 900 on
// a 1366 x 768 one, its bottom 160 pixels below the screen.
void PreviewWindowTest::aSizeRememberedOnALargerScreenFitsThisOne() {
    // The space the window may use on the primary screen, without task bars.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    m_pages = report::testing::SamplePages(3);
    PreviewOptions options;
    options.entryName = QStringLiteral("REPORT");
    // Remembered 100 pixels wider and 160 taller than the space on this screen.
    options.size = area.size() + QSize(100, 160);
    options.programFolder = PathOf(m_folder->path());
    TQRStandardPreview window(nullptr, m_pages, m_services, options);
    // Moved in from the corner, so only shrinking and moving back can keep the frame on screen.
    window.move(area.topLeft() + QPoint(40, 60));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The whole frame, title bar included, must lie within the available area.
    QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(window.frameGeometry().x())
                                                                   .arg(window.frameGeometry().y())
                                                                   .arg(window.frameGeometry().width())
                                                                   .arg(window.frameGeometry().height())));
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(PreviewWindowTest)
#include "qtest_preview_window.moc"
