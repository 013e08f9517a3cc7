// The main window's Compute command opens the report window with the project
// the user sees.
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "report/qt/rich_text_view.h"
#include "report_ui/compute_command.h"
#include "report_ui/tqr_standard_preview.h"
#include "tests/app/window_fixture.h"
#include "tests/report_ui/preview_fixture.h"
#include "tests/report_ui/report_window_fixture.h"
#include "ui_common/qt_text.h"

using namespace report_ui;

// Each slot builds its own window fixture and scripted services, so no state passes between tests;
// the report handlers it installs record what the report window held when their callback ran.
class ComputeCommandTest : public QObject {
    Q_OBJECT

private slots:
    void computeOpensTheReportWindow_data();
    void computeOpensTheReportWindow();
    void previewAndPrintCommandsNeverShowTheWindow();
    void aFeeOfZeroIsExplainedBeforeTheWindowOpens();
};

// Regression: F9 on a building without a use printed "Συνολική αμοιβή μελέτης 0.00 €"
// without a word.
void ComputeCommandTest::aFeeOfZeroIsExplainedBeforeTheWindowOpens() {
    test::WindowFixture f;
    report_ui_test::ScriptedServices services;
    // Holds the message count each time the window callback runs; expecting {1} shows that the
    // window ran once, after exactly one message.
    std::vector<std::size_t> messagesBeforeTheWindow;
    f.window->setReportHandler(0, ReportWindowHandler(services, [&](TFem2DOutputForm02&) {
                                   messagesBeforeTheWindow.push_back(services.messages.size());
                               }));
    // A study is chosen but no use, so the building's fee comes out as 0.
    f.chooseStudies(0, {0});
    f.trigger("ComputeKvrMenu");
    QCOMPARE(messagesBeforeTheWindow, std::vector<std::size_t>{1});
    QCOMPARE(services.messages.size(), std::size_t{1});
    const QString& said = services.messages[0].text;
    QVERIFY2(said.contains(QStringLiteral(
                 "Κτίριο 1, ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ: αμοιβή 0.00 €, καμία χρήση του κτιρίου δεν συμμετέχει")),
             qPrintable(said));
}

void ComputeCommandTest::computeOpensTheReportWindow_data() {
    // Both rows must give the same result, whichever way the command is started.
    QTest::addColumn<bool>("fromPageButton");
    QTest::newRow("menu Υπολογισμός αμοιβών, τεύχος") << false;
    QTest::newRow("page button Υπολογισμός Αμοιβών") << true;
}

void ComputeCommandTest::computeOpensTheReportWindow() {
    QFETCH(bool, fromPageButton);
    test::WindowFixture f;
    report_ui_test::ScriptedServices services;
    // Copied while the callback runs, because the window no longer exists once the command ends.
    struct Seen {
        QString caption;
        QString headerTitle;
        QString text;
        QWidget* owner = nullptr;
        std::filesystem::path scratch;
    };
    std::vector<Seen> seen;
    f.window->setReportHandler(
        0, ReportWindowHandler(services, [&](TFem2DOutputForm02& window) {
            seen.push_back({window.windowTitle(), window.HeaderTitle(), window.OutMemo()->toPlainText(),
                            window.parentWidget(), window.scratchFileName()});
        }));
    // Only the handler of the report window itself is installed here.
    QVERIFY(f.action("ComputeKvrMenu")->isEnabled());
    // With a handler only for mode 0, the preview and print actions stay disabled; the other test
    // installs handlers for modes 0, 1 and 2 to enable them.
    QVERIFY(!f.action("Teuxosmenu")->isEnabled());
    QVERIFY(!f.action("PrintTeyxosMenu")->isEnabled());

    f.find<QLineEdit>(QStringLiteral("EdProject"))->setText(QStringLiteral("ΣΧΟΛΕΙΟ"));
    f.chooseUses(0, {0});
    f.chooseStudies(0, {0});
    f.typeInto(QStringLiteral("edx0_0_1"), QStringLiteral("100"));
    if (fromPageButton) {
        QPushButton* button = f.pageButton(0, QStringLiteral("Υπολογισμός Αμοιβών"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        f.trigger("ComputeKvrMenu");
    }

    // Exactly one run of the window for one trigger, whichever way it was started.
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].owner, f.window.get());
    // The expected caption keeps its trailing space and must match exactly.
    QCOMPARE(seen[0].caption, QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 "));
    QCOMPARE(seen[0].headerTitle, QStringLiteral("ΑΜΟΙΒΕΣ ΣΧΟΛΕΙΟ"));
    QVERIFY(seen[0].text.contains(QStringLiteral("Υπολογισμός Αμοιβών Μελετών")));
    QVERIFY(seen[0].text.contains(QStringLiteral("ΕΡΓΟ : ΣΧΟΛΕΙΟ")));
    QVERIFY(seen[0].text.contains(QStringLiteral("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ")));
    QCOMPARE(ui_common::PathText(seen[0].scratch), f.path(QStringLiteral("scratch.rtf")));
    QVERIFY(services.messages.empty());
    // The window is gone when the command ends.
    QVERIFY(f.window->findChildren<TFem2DOutputForm02*>().isEmpty());
}

namespace {

// Counts "/Type /Page" objects and skips "/Type /Pages" by checking the character after the
// 11-character match. Returns -1 when the file cannot be opened.
int PdfPages(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = pdf.readAll();
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
        if (bytes.mid(at + 11, 1) != "s") ++pages;
    return pages;
}

}  // namespace

// "Τεύχος αμοιβών" previews the printed report and "Εκτύπωση Τεύχους" prints it
// after the printer choice; the report window is filled for them but never shown.
void ComputeCommandTest::previewAndPrintCommandsNeverShowTheWindow() {
    test::WindowFixture f;
    report_ui_test::ScriptedServices services;
    preview_test::ScriptedPreviewServices previewServices;
    struct Previewed {
        int pages = 0;
        bool exportButtons = false;
        bool reportWindowShown = true;
    };
    std::vector<Previewed> previews;
    int reportWindowsRun = 0;
    PreviewHooks hooks;
    hooks.services = &previewServices;
    // Records the preview's page count, whether it offers "PDFBtn", and whether the report window
    // counts as shown: true unless exactly one such window exists and it is hidden.
    hooks.run = [&](TQRStandardPreview& preview) {
        const auto windows = f.window->findChildren<TFem2DOutputForm02*>();
        previews.push_back({preview.pageCount(), preview.offers(QStringLiteral("PDFBtn")),
                            windows.size() != 1 || windows.front()->isVisible()});
    };
    // One handler serves modes 0, 1 and 2, and its window callback counts every run of the report
    // window.
    const ui_common::ReportHandler handler = ReportWindowHandler(
        services, [&](TFem2DOutputForm02&) { ++reportWindowsRun; }, hooks);
    for (const int mode : {0, 1, 2}) f.window->setReportHandler(mode, handler);
    QVERIFY(f.action("Teuxosmenu")->isEnabled());
    QVERIFY(f.action("PrintTeyxosMenu")->isEnabled());
    f.chooseUses(0, {0, 1});
    f.chooseStudies(0, {0, 1});

    f.trigger("Teuxosmenu");
    QCOMPARE(previews.size(), std::size_t{1});
    QVERIFY(previews[0].pages >= 1);
    QVERIFY(previews[0].exportButtons);
    QVERIFY(!previews[0].reportWindowShown);
    // Previewing never opens the print dialog.
    QCOMPARE(services.printDialogs, 0);

    // Cancelling the printer choice prints nothing.
    f.trigger("PrintTeyxosMenu");
    QCOMPARE(services.printDialogs, 1);
    // A cancelled print adds no preview.
    QCOMPARE(previews.size(), std::size_t{1});
    QCOMPARE(services.printProblems, 0);

    // Confirmed, the pages go to the chosen printer (here a PDF file), as many as the preview showed.
    const QString printed = f.path(QStringLiteral("printed.pdf"));
    // Sends the job to a PDF file and confirms the dialog, so the pages can be counted afterwards.
    services.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    f.trigger("PrintTeyxosMenu");
    QCOMPARE(services.printDialogs, 2);
    // The printed file has as many pages as the preview showed.
    QCOMPARE(PdfPages(printed), previews[0].pages);
    QCOMPARE(services.printProblems, 0);
    // Neither preview nor print ran the report window, and none remains after them.
    QCOMPARE(reportWindowsRun, 0);
    QVERIFY(f.window->findChildren<TFem2DOutputForm02*>().isEmpty());
}

// Creates the application and runs every private slot, the data-driven one once per row.
QTEST_MAIN(ComputeCommandTest)
#include "qtest_compute_command.moc"
