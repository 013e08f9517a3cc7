// The report window's printed report: "Τεύχος", QRBtn and the hand open the page
// preview of the report lines; a failure shows the printer warning and the window
// stays.
#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <memory>
#include <stdexcept>

#include "common/ini_store.h"
#include "common/message_sink.h"
#include "common/program_folder.h"
#include "report/print_utilities.h"
#include "report/report.h"
#include "report_ui/tfem2d_output_form02.h"
#include "report_ui/tqr_standard_preview.h"
#include "tests/report_ui/preview_fixture.h"
#include "tests/report_ui/report_window_fixture.h"

using namespace report_ui;

class ReportWindowPagesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<common::ProgramFolder> m_programFolder;
    std::unique_ptr<common::IniStore> m_ini;
    common::CollectingSink m_sink;
    std::unique_ptr<report::TPrintUtilities> m_utilities;
    std::unique_ptr<QWidget> m_main;
    fees::RegulationTables m_tables;
    std::unique_ptr<fees::TkvrPROJECT> m_project;
    report_ui_test::ScriptedServices m_services;
    preview_test::ScriptedPreviewServices m_previewServices;
    PreviewRunner m_runPreview;

    ui_common::FormPtr<TFem2DOutputForm02> CreateFilled(const QString& fileName) {
        ReportWindowEnvironment environment;
        environment.services = &m_services;
        environment.printerFont = StartPrinterFont(QStringLiteral("Courier New"));
        environment.programFolder = m_programFolder->dir();
        environment.previewServices = &m_previewServices;
        environment.runPreview = [this](TQRStandardPreview& preview) { m_runPreview(preview); };
        auto window = ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, environment);
        ui_common::ReportRequest request;
        request.mainWindow = m_main.get();
        request.printUtilities = m_utilities.get();
        request.project = m_project.get();
        request.projectFileName = fileName;
        request.projectTitle = QStringLiteral("Κατοικία");
        request.mainTitle = QStringLiteral("ΑΜΟΙΒΕΣ");
        if (!window->fill(request)) qFatal("the window was not filled");
        return window;
    }

private slots:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_programFolder = std::make_unique<common::ProgramFolder>(m_folder->path().toStdString());
        m_ini = std::make_unique<common::IniStore>(*m_programFolder);
        m_utilities = std::make_unique<report::TPrintUtilities>(m_sink, *m_ini, report::ScreenSize{1280, 1024});
        m_utilities->ReloadSettings();
        m_utilities->report().LeftMarginMM = 15;
        m_utilities->report().RightMarginMM = 10;
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(40, 30, 1000, 700);
        m_project = std::make_unique<fees::TkvrPROJECT>(m_tables);
        report_ui_test::FillSmallProject(*m_project);
        m_services = report_ui_test::ScriptedServices();
        m_previewServices = preview_test::ScriptedPreviewServices();
    }
    void cleanup() {
        m_utilities.reset();
        m_main.reset();
        m_folder.reset();
    }

    void everyPagesCommandPreviews_data();
    void everyPagesCommandPreviews();
    void previewSizeAndPlaceAreKept();
    void failedPreviewShowsThePrinterWarning();
    void pagesTakeTheSizeOfTheReportFont_data();
    void pagesTakeTheSizeOfTheReportFont();
};

void ReportWindowPagesTest::everyPagesCommandPreviews_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("QRBtn") << "QRBtn";
    QTest::newRow("HandImage") << "HandImage";
    QTest::newRow("Τεύχος") << "UnlockMenu";
}

void ReportWindowPagesTest::everyPagesCommandPreviews() {
    QFETCH(QString, command);
    auto window = CreateFilled(QStringLiteral("/projects/Κατοικία.OIKKvrData"));
    window->show();
    QStringList firstPage;
    bool exports = false;
    m_runPreview = [&](TQRStandardPreview& preview) {
        for (const report::PageItem& item : preview.pages().pages.front().items)
            firstPage << QString::fromStdString(item.text);
        exports = preview.offers(QStringLiteral("PDFBtn")) && preview.offers(QStringLiteral("WordBtn"));
    };
    if (command == u"QRBtn") {
        window->QRBtn()->click();
    } else if (command == u"HandImage") {
        QTest::mouseClick(window->HandImage(), Qt::LeftButton);
    } else {
        window->UnlockMenu()->trigger();
    }
    // The header names the project; the chapter title is off; the pages carry the
    // report's lines; the exports are offered.
    QVERIFY2(firstPage.contains(QStringLiteral("ΑΜΟΙΒΕΣ Κατοικία")), qPrintable(firstPage.join(u'|')));
    QVERIFY(!firstPage.contains(QStringLiteral("REPORT")));
    QVERIFY(firstPage.join(u' ').contains(QStringLiteral("Υπολογισμός Αμοιβών Μελετών")));
    QVERIFY(exports);
    QVERIFY(!m_utilities->report().TopTitle.visible);
    QCOMPARE(m_utilities->report().reportFileName(),
             std::string("/projects/\xCA\xE1\xf4\xef\xe9\xea\xdf\xe1.OIKKvrData"));
    QCOMPARE(m_services.printProblems, 0);
    QVERIFY(window->isVisible());
}

void ReportWindowPagesTest::previewSizeAndPlaceAreKept() {
    auto window = CreateFilled(QString());
    m_utilities->setPreviewSize(900, 640);
    QSize opened;
    m_runPreview = [&](TQRStandardPreview& preview) {
        opened = preview.size();
        preview.resize(820, 610);
        preview.move(33, 44);
    };
    window->QRBtnClick();
    QCOMPARE(opened, QSize(900, 640));
    QCOMPARE(m_utilities->previewWidth(), 820);
    QCOMPARE(m_utilities->previewHeight(), 610);
    QCOMPARE(m_ini->ReadIniInteger("", "REPORT", "LEFT", -1), 33);
    QCOMPARE(m_ini->ReadIniInteger("", "REPORT", "TOP", -1), 44);
}

void ReportWindowPagesTest::failedPreviewShowsThePrinterWarning() {
    auto window = CreateFilled(QString());
    window->show();
    m_runPreview = [](TQRStandardPreview&) { throw std::runtime_error("the preview failed"); };
    window->QRBtnClick();
    QCOMPARE(m_services.printProblems, 1);
    QVERIFY(window->isVisible());
    // The next try works again.
    int previews = 0;
    m_runPreview = [&](TQRStandardPreview&) { ++previews; };
    window->QRBtnClick();
    QCOMPARE(previews, 1);
    QCOMPARE(m_services.printProblems, 1);
}

QTEST_MAIN(ReportWindowPagesTest)
// The window shows its text at the printer font's 10 points; the pages are laid out
// at the report font of the page settings, so that the widest lines stay inside the
// margins as the settings were made for.
void ReportWindowPagesTest::pagesTakeTheSizeOfTheReportFont_data() {
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<double>("points");
    QTest::newRow("as the settings come") << 1 << 8.0;
    QTest::newRow("size 3") << 3 << 10.0;
    QTest::newRow("size 0") << 0 << 7.0;
}

void ReportWindowPagesTest::pagesTakeTheSizeOfTheReportFont() {
    QFETCH(int, sizeIndex);
    QFETCH(double, points);
    report::TReport& settings = m_utilities->report();
    settings.FontSize123 = static_cast<std::uint8_t>(sizeIndex);
    settings.Font.setSize(report::ReportFontPoints(sizeIndex));
    auto window = CreateFilled(QStringLiteral("/projects/Κατοικία.OIKKvrData"));
    // The sizes the report's text is printed at.
    std::map<double, int> sizes;
    m_runPreview = [&](TQRStandardPreview& preview) {
        for (const report::Page& page : preview.pages().pages)
            for (const report::PageItem& item : page.items)
                if (item.kind == report::PageItemKind::Text && item.font.name == "Courier New") ++sizes[item.font.size];
    };
    window->QRBtn()->click();
    QVERIFY(!sizes.empty());
    // Bands too wide for the margins are set tighter, never larger: the report font's
    // size is the largest.
    QCOMPARE(sizes.rbegin()->first, points);
}

#include "qtest_report_window_pages.moc"
