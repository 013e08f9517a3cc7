// The calculation report window: its controls, the filling from a project, the
// message panel and context menu, the hand-off file and the rough print.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "common/cp1253.h"
#include "common/files.h"
#include "common/ini_store.h"
#include "common/program_folder.h"
#include "report/markup.h"
#include "report/print_utilities.h"
#include "report/qt/rich_text_view.h"
#include "report/report.h"
#include "report_ui/report_window.h"
#include "report_ui/rough_print.h"
#include "tests/report_ui/report_window_fixture.h"
#include "tests/ui_common/shared_state.h"
#include "ui_common/help_system.h"
#include "ui_common/qt_text.h"

using namespace report_ui;
using report_ui_test::ScriptedServices;

namespace {

// Drives the report window through Qt Test: each private slot builds the window in a fresh
// temporary folder with a small project and scripted services, then checks what it shows, writes
// or prints. init gives every test its own folder, main widget, project and services, and takes a
// snapshot of shared state that cleanup restores, so a setting changed by one test, such as the
// help file, does not reach the next. Create builds the bare window from Environment, and
// CreateFilled also fills it from Request. The scripted services record messages, opened URLs,
// proposed names and print dialogs, and the tests read those records instead of real dialogs.
// Written files and printed PDFs are checked through their bytes, and a PDF's text is read back
// with pdftotext only where that program is installed.
constexpr int kPrinterPoints = 12;  // differs from the report's own 9 and 10 points

// The font table entry of the printer's font, Greek character set.
constexpr std::string_view kCourierNewEntry = "{\\f0\\fswiss\\fcharset161 Courier New;}";

// Turns raw RTF and file bytes into a QByteArray, so QCOMPARE compares them as Qt types.
QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// Report lines are held in cp1253; this turns one into a QString so it can be searched for in the
// Unicode text of the widgets.
QString Utf8(const std::string& cp1253) {
    return ui_common::FromCp(cp1253);
}

// The display text of the lines that carry the headings and the amounts.
QStringList HeadingAndAmountTexts(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        // A line of fewer than two characters has no text after its leading marker, and lines
        // longer than report::kMaxRichTextLine are left out of the expected set.
        if (line.size() < 2 || line.size() > report::kMaxRichTextLine) continue;
        // The first character is the line's marker; only the markers '2', '+' and '_' are kept.
        if (line[0] != '2' && line[0] != '+' && line[0] != '_') continue;
        // PlainLineText gives the display text in cp1253; trimming drops the padding, and a line
        // that ends up empty is not expected.
        const QString text = Utf8(report::PlainLineText(line)).trimmed();
        if (!text.isEmpty()) texts << text;
    }
    return texts;
}

}  // namespace

// Each private slot is one test case; a slot ending in _data gives the rows that QFETCH reads in
// the slot of the same name without that suffix.
class ReportWindowTest : public QObject {
    Q_OBJECT
private:
    // Per-test temporary folder, passed to the window as its program folder; it holds the scratch
    // RTF and printed PDFs and is deleted by cleanup.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Parent of every window created here, so windows left behind can be found with findChildren.
    std::unique_ptr<QWidget> m_main;
    // Declared before m_project, which init builds from it; cleanup releases the project first.
    fees::RegulationTables m_tables;
    std::unique_ptr<fees::TkvrPROJECT> m_project;
    // Replaced by a fresh instance in init, so the messages and other records of one test never
    // reach the next.
    ScriptedServices m_services;
    ui_common_test::SharedStateSnapshot m_saved;

    // Builds the window's environment from the scripted services, a Courier New printer font at
    // kPrinterPoints and the temporary folder; tests copy it and change one field to vary a case.
    ReportWindowEnvironment Environment() {
        QFont font = StartPrinterFont(QStringLiteral("Courier New"));
        font.setPointSize(kPrinterPoints);
        return {&m_services, font, std::filesystem::path(m_folder->path().toStdString())};
    }
    // The project file lies under a MELETES subfolder that is never created; the save test expects
    // the proposed spreadsheet name in that folder.
    ui_common::ReportRequest Request(const QString& title = QStringLiteral("Κατοικία Παπαδόπουλου")) {
        ui_common::ReportRequest request;
        request.mainWindow = m_main.get();
        request.project = m_project.get();
        request.projectFileName = m_folder->filePath(QStringLiteral("MELETES/Κατοικία.OIKKvrData"));
        request.projectTitle = title;
        // The trailing space is part of the title; headerTitleAndCaption expects it to come
        // through to the caption unchanged.
        request.mainTitle = QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ");
        return request;
    }
    // CreateAt places the window at 0,0 under m_main; tests rely on the window being gone once the
    // FormPtr leaves its scope.
    ui_common::FormPtr<TFem2DOutputForm02> Create() {
        return ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, Environment());
    }
    ui_common::FormPtr<TFem2DOutputForm02> CreateFilled() {
        auto window = Create();
        // QVERIFY cannot be used in a function that returns a value, so a failed fill stops the
        // run with qFatal.
        if (!window->fill(Request())) qFatal("the window was not filled");
        return window;
    }
    // The hand-off file the window writes into its program folder.
    QString ScratchPath() const { return m_folder->filePath(QStringLiteral("scratch.rtf")); }

private slots:
    void init();
    void cleanup();

    void controlsAsDesigned();
    void toolBarPlaces_data();
    void toolBarPlaces();
    void showsTheFeeReportOfAProject();
    void headerTitleAndCaption_data();
    void headerTitleAndCaption();
    void projectThatCannotBeComputedShowsNoWindow();
    void showRunsTheFilledWindowAndDestroysIt();
    void helpFileWhileOpen();
    void messagePanelButtons_data();
    void messagePanelButtons();
    void messageLinesInThePanel();
    void contextMenu_data();
    void contextMenu();
    void contextMenuFromTheKeyboard();
    void saveAsWritesTheFormatsOfTheWindow();
    void scratchFileHoldsTheLastReport();
    void scratchFileThatCannotBeWritten();
    void scratchFileCarriesThePageSetUp();
    void scratchFileWithoutAnApplication();
    void roughPrintToPdf();
    void roughPrintCancelled();
    void roughPrintKeepsEveryLineWhole();
    void roughPrintTakesOneSizePerPage();
    void copyAndSelectAll();
    void zoom_data();
    void zoom();
    void roughPrintThatCannotStart();
};

void ReportWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    // Without a valid folder every path below would point nowhere, so the test stops here.
    QVERIFY(m_folder->isValid());
    m_main = std::make_unique<QWidget>();
    m_main->setGeometry(40, 30, 1000, 700);
    m_project = std::make_unique<fees::TkvrPROJECT>(m_tables);
    // Filled with its default values; tests that need another τκ refill it themselves.
    report_ui_test::FillSmallProject(*m_project);
    m_services = ScriptedServices();
    // Taken after the services are reset, so it records the shared state before the test changes
    // anything.
    m_saved = ui_common_test::SharedStateSnapshot();
}

void ReportWindowTest::cleanup() {
    // Shared state is restored first, then the project, main widget and folder are released in the
    // reverse order of init.
    m_saved.restore();
    m_project.reset();
    m_main.reset();
    m_folder.reset();
}

void ReportWindowTest::controlsAsDesigned() {
    auto window = Create();
    // The window's tag, and its frame: sizeable, with a maximize icon but no minimize icon.
    QCOMPARE(window->Tag(), 1951);
    QCOMPARE(window->frame().border, ui_common::FormBorder::Sizeable);
    QVERIFY(window->frame().icons.maximize);
    QVERIFY(!window->frame().icons.minimize);

    QCOMPARE(window->PrintBtn()->toolTip(), QStringLiteral("πρόχειρη εκτύπωση υπολογισμών"));
    QCOMPARE(window->SendToWordBtn()->toolTip(), QStringLiteral("κείμενο στον επεξεργαστή κειμένου"));
    QCOMPARE(window->QRBtn()->toolTip(), QStringLiteral("τεύχη υπολογισμών"));
    QCOMPARE(window->CloseBtn()->text(), QStringLiteral("OK"));
    QCOMPARE(window->HelpBtn()->text(), QStringLiteral("Βοήθεια"));

    const QList<QAction*> items = window->PopupMenu1()->actions();
    // Eight items in three groups, split by the two separators at positions 1 and 4.
    QCOMPARE(items.size(), 8);
    QCOMPARE(items[0], window->UnlockMenu());
    // Each item with the letter Alt chooses it by.
    QCOMPARE(items[0]->text(), QStringLiteral("&Τεύχος"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QStringLiteral("&πρόχειρη εκτύπωση υπολογισμών"));
    QCOMPARE(items[3]->text(), QStringLiteral("&κείμενο στον επεξεργαστή κειμένου"));
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5], window->SaveAsMenu());
    QCOMPARE(items[5]->text(), QStringLiteral("&Αποθήκευση ως…"));
    QCOMPARE(items[6]->text(), QStringLiteral("&Αντιγραφή"));
    QCOMPARE(items[7]->text(), QStringLiteral("&Επιλογή όλων"));

    // Every button of the tool bar and of the message panel tells what it does, also
    // to a screen reader.
    for (QWidget* button : std::initializer_list<QWidget*>{
             window->PrintBtn(), window->SendToWordBtn(), window->SaveAsBtn(), window->HandImage(), window->QRBtn(),
             window->PnlCloseBtn(), window->PnlOpenBtn(), window->PnlExitBtn()}) {
        // The object name is printed on failure, since the loop gives no other hint of which
        // button failed.
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->accessibleName(), button->toolTip());
    }

    // All of these are enabled straight after creation, before any filling.
    QVERIFY(window->QRBtn()->isEnabled());
    QVERIFY(window->HandImage()->isEnabled());
    QVERIFY(window->UnlockMenu()->isEnabled());
    QVERIFY(window->PrintMenu()->isEnabled());
    QVERIFY(window->DumpToWordMenu()->isEnabled());

    QVERIFY(window->OutMemo()->isReadOnly());
    QVERIFY(window->RedMsg()->isReadOnly());
    // Without wrapping, each report line stays on one screen line, so its columns stay lined up.
    QCOMPARE(window->OutMemo()->lineWrapMode(), QTextEdit::NoWrap);
    // The message panel starts hidden and sits inside Panel1 next to the text view, which lets it
    // float over the text when shown.
    QVERIFY(window->PnlMsg()->isHidden());
    QCOMPARE(window->OutMemo()->parentWidget(), window->Panel1());
    QCOMPARE(window->PnlMsg()->parentWidget(), window->Panel1());
    QCOMPARE(window->RedMsg()->parentWidget(), window->PnlMsg());
}

// Each row gives a direct child of Panel2 with its x position; a width of -1 means the size is not
// checked.
void ReportWindowTest::toolBarPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("PrintBtn") << "PrintBtn" << 12 << 41 << 32;
    QTest::newRow("SendToWordBtn") << "SendToWordBtn" << 58 << 41 << 32;
    QTest::newRow("SaveAsBtn") << "SaveAsBtn" << 104 << 41 << 32;
    QTest::newRow("HandImage") << "HandImage" << 218 << -1 << -1;
    QTest::newRow("QRBtn") << "QRBtn" << 245 << 41 << 32;
    QTest::newRow("PnlCloseBtn") << "PnlCloseBtn" << 314 << -1 << -1;
    QTest::newRow("PnlOpenBtn") << "PnlOpenBtn" << 340 << -1 << -1;
}

void ReportWindowTest::toolBarPlaces() {
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, height);
    auto window = Create();
    // FindDirectChildrenOnly requires the control to sit directly on the tool bar panel, not
    // inside another container.
    auto* control = window->Panel2()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->x(), x);
    if (width > 0) QCOMPARE(control->size(), QSize(width, height));
    // Everything of the tool bar stands left of the close and help buttons.
    QVERIFY(control->geometry().right() < 400);
}

void ReportWindowTest::showsTheFeeReportOfAProject() {
    common::SilentSink sink;
    const common::IniStore ini(common::ProgramFolder(m_folder->path().toStdString()));
    // Print utilities with their top title turned on, to show that filling turns it off.
    report::TPrintUtilities utilities(sink, ini, {1280, 1024});
    utilities.report().TopTitle.visible = true;
    auto window = Create();
    ui_common::ReportRequest request = Request();
    request.printUtilities = &utilities;
    QVERIFY(window->fill(request));
    QCOMPARE(window->PrintUtilities(), &utilities);
    QVERIFY(!utilities.report().TopTitle.visible);
    // The window points at the project's own line vector: the two addresses are the same.
    QCOMPARE(window->ReportLines(), &m_project->ReportLines);
    // More than 20 lines, so the checks below do not run on an almost empty report.
    QVERIFY(m_project->ReportLines.size() > 20);

    const QString shown = window->OutMemo()->toPlainText();
    const QStringList expected = HeadingAndAmountTexts(m_project->ReportLines);
    QVERIFY(expected.contains(QStringLiteral("Υπολογισμός Αμοιβών Μελετών")));
    QVERIFY(expected.filter(QStringLiteral("€")).size() >= 3);
    // Every heading and amount line must appear in the shown text; a missing one is printed.
    for (const QString& text : expected) QVERIFY2(shown.contains(text), qPrintable(text));

    // An amount as the report writes it: a space between the thousands and a dot before the two
    // decimals.
    QVERIFY(shown.contains(QStringLiteral("39 596.11")));
    // In the printer's font; the renderer's size index 8 is out of its range and
    // takes the sizes of index 2 (9.5-point text).
    const std::string rtf = window->OutMemo()->rtf();
    QVERIFY(rtf.find(kCourierNewEntry) != std::string::npos);
    QVERIFY(rtf.find("\\fs19 ") != std::string::npos);

    // After filling, the window has this size.
    QCOMPARE(window->size(), QSize(950, 630));
    // The file name is kept as the request gave it.
    QCOMPARE(window->ProjectFileName(), Request().projectFileName);
}

// Each row gives the project title and main title, then the header title and caption that filling
// must produce.
void ReportWindowTest::headerTitleAndCaption_data() {
    QTest::addColumn<QString>("projectTitle");
    QTest::addColumn<QString>("headerTitle");
    QTest::addColumn<QString>("mainTitle");
    QTest::addColumn<QString>("caption");
    // A 100-character title; with the 8-character prefix of "ΑΜΟΙΒΕΣ " the header title reaches
    // 108 characters.
    const QString hundred = QString(50, QChar(u'Α')) + QString(50, QChar(u'ω'));
    // 32 characters of words and spaces plus 38 letters make a 70-character main title.
    const QString long70 = QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ") + QString(38, QChar(u'Ξ'));
    // With no project title the header title is empty and the caption is the main title alone.
    QTest::newRow("no title") << QString() << QString() << QStringLiteral("Αμοιβές") << QStringLiteral("Αμοιβές");
    QTest::newRow("short title") << QStringLiteral("Σχολείο") << QStringLiteral("ΑΜΟΙΒΕΣ Σχολείο")
                                 << QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ")
                                 << QStringLiteral("ΑΜΟΙΒΕΣ ΜΕΛΕΤΩΝ ΚΤΙΡΙΑΚΩΝ ΕΡΓΩΝ ΦΕΚ 2519/Β/2017 ");
    // The header title keeps all 108 characters, while the caption is the main title cut to the
    // first 64 of its 70 characters.
    QTest::newRow("100-character title, 70-character main title")
        << hundred << QStringLiteral("ΑΜΟΙΒΕΣ ") + hundred << long70 << long70.left(64);
    // A main title of exactly 64 characters is left whole.
    QTest::newRow("64 characters stay whole")
        << QStringLiteral("Α") << QStringLiteral("ΑΜΟΙΒΕΣ Α") << long70.left(64) << long70.left(64);
}

void ReportWindowTest::headerTitleAndCaption() {
    QFETCH(QString, projectTitle);
    QFETCH(QString, headerTitle);
    QFETCH(QString, mainTitle);
    QFETCH(QString, caption);
    auto window = Create();
    ui_common::ReportRequest request = Request(projectTitle);
    request.mainTitle = mainTitle;
    QVERIFY(window->fill(request));
    QCOMPARE(window->HeaderTitle(), headerTitle);
    // The longest row gives 8 characters of prefix plus 100 of title, so 108 is the bound.
    QVERIFY(window->HeaderTitle().size() <= 108);
    QCOMPARE(window->windowTitle(), caption);
    // Showing the window keeps the caption that the filling gave it.
    window->show();
    QCOMPARE(window->windowTitle(), caption);
}

void ReportWindowTest::projectThatCannotBeComputedShowsNoWindow() {
    struct Case {
        const char* name;
        float tk;
        QString says;
    };
    // Three τκ values that cannot be computed with: zero, negative and NaN.
    const Case cases[] = {
        {"τκ zero", 0.0f, QStringLiteral("τκ")},
        {"τκ negative", -1.2f, QStringLiteral("τκ")},
        {"τκ not a number", std::numeric_limits<float>::quiet_NaN(), QStringLiteral("τκ")},
    };
    for (const Case& c : cases) {
        // Services and project are reset for every case, so each case starts with no messages.
        m_services = ScriptedServices();
        report_ui_test::FillSmallProject(*m_project, c.tk);
        bool ran = false;
        // The callback stands in for running the window; it must not be called when the
        // computation fails.
        const bool shown = ShowReportWindow(Request(), Environment(), [&](TFem2DOutputForm02&) { ran = true; });
        QVERIFY2(!shown, c.name);
        QVERIFY2(!ran, c.name);
        QCOMPARE(m_services.messages.size(), std::size_t{1});
        QCOMPARE(m_services.messages[0].kind, common::MessageKind::Error);
        QVERIFY2(m_services.messages[0].text.contains(c.says), qPrintable(m_services.messages[0].text));
        // No window is left under the main widget after the failure.
        QVERIFY(m_main->findChildren<TFem2DOutputForm02*>().isEmpty());
        // The busy cursor must be taken back even when the computation fails.
        QVERIFY(!QApplication::overrideCursor());
    }
}

void ReportWindowTest::showRunsTheFilledWindowAndDestroysIt() {
    // QPointer turns null when its window is destroyed, which shows that the window is gone once
    // ShowReportWindow returns.
    QPointer<TFem2DOutputForm02> seen;
    bool busyWhileRunning = true;
    const bool shown = ShowReportWindow(Request(), Environment(), [&](TFem2DOutputForm02& window) {
        seen = &window;
        // Read inside the callback: the busy cursor must already be gone while the window runs.
        busyWhileRunning = QApplication::overrideCursor() != nullptr;
        QVERIFY(!window.OutMemo()->toPlainText().isEmpty());
        QCOMPARE(window.parentWidget(), m_main.get());
    });
    QVERIFY(shown);
    QVERIFY(!busyWhileRunning);
    QVERIFY(seen.isNull());
    QVERIFY(m_services.messages.empty());
}

void ReportWindowTest::helpFileWhileOpen() {
    ui_common::SetApplicationHelpFile(QStringLiteral("KELTA521"));
    {
        auto window = Create();
        // While the window lives the application's help file is the window's own.
        QCOMPARE(ui_common::ApplicationHelpFile(), QStringLiteral(":/help/KELTA717"));
    }
    // Leaving the scope ends the window, and the previous help file is back.
    QCOMPARE(ui_common::ApplicationHelpFile(), QStringLiteral("KELTA521"));
}

// Each row sets the panel's visibility, then acts once: a click on a button found by its object
// name, or a double click on the panel itself.
void ReportWindowTest::messagePanelButtons_data() {
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("open button shows") << false << "PnlOpenBtn" << true;
    QTest::newRow("open button keeps it shown") << true << "PnlOpenBtn" << true;
    QTest::newRow("close button hides") << true << "PnlCloseBtn" << false;
    QTest::newRow("panel's own close button hides") << true << "PnlExitBtn" << false;
    QTest::newRow("double click on the panel hides") << true << "double click" << false;
}

void ReportWindowTest::messagePanelButtons() {
    QFETCH(bool, shownBefore);
    QFETCH(QString, action);
    QFETCH(bool, shownAfter);
    auto window = CreateFilled();
    window->show();
    // Visibility checks and mouse clicks on child widgets only mean something once the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->PnlMsg()->setVisible(shownBefore);
    if (action == QLatin1String("double click")) {
        QTest::mouseDClick(window->PnlMsg(), Qt::LeftButton, {}, QPoint(1, 1));
    } else {
        auto* button = window->findChild<QToolButton*>(action);
        QVERIFY(button);
        // The button must show on the visible window before it is clicked.
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(window->PnlMsg()->isVisible(), shownAfter);
    if (shownAfter) {
        // It floats over the text, inside it.
        QVERIFY(window->OutMemo()->geometry().contains(window->PnlMsg()->geometry()));
        QVERIFY(window->PnlExitBtn()->isVisible());
    }
}

void ReportWindowTest::messageLinesInThePanel() {
    auto window = CreateFilled();
    // common::Cp gives the lines in cp1253, each beginning with its marker character.
    const std::vector<std::string> lines = {common::Cp("!Λάθος: το εμβαδόν λείπει"), common::Cp("*δεύτερη γραμμή")};
    QVERIFY(window->setMessageLines(lines));
    // The marker is not part of the shown text.
    QVERIFY(window->RedMsg()->toPlainText().contains(QStringLiteral("Λάθος: το εμβαδόν λείπει")));
    // Small print: 9-point text, the "!" line red, the other black.
    const char* const expected =
        "{\\rtf1 \\ansi \\deff \r\n"
        " {\\fonttbl \r\n"
        "{\\f0\\fswiss\\fcharset161 Courier New;}\r\n"
        "}\r\n"
        " {\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue0; }\r\n"
        "\\par\\pard\\ql \\plain \\f0 \\fs18 \\'20\\'20\\'20\\'20\\'20\\plain \\f0 \\fs18 \\cf0 "
        "\\'cb\\'dc\\'e8\\'ef\\'f2\\'3a\\'20\\'f4\\'ef\\'20\\'e5\\'ec\\'e2\\'e1\\'e4\\'fc\\'ed\\'20\\'eb\\'e5\\'df\\'"
        "f0\\'e5\\'e9\r\n"
        "\\par\\pard\\ql \\plain \\f0 \\fs18 \\'20\\'20\\'20\\'20\\'20\\plain \\f0 \\fs18 \\cf1 "
        "\\'e4\\'e5\\'fd\\'f4\\'e5\\'f1\\'e7\\'20\\'e3\\'f1\\'e1\\'ec\\'ec\\'de}";
    // The whole RTF is compared byte for byte, line endings included, so any change in the
    // writer's layout shows up here.
    QCOMPARE(Bytes(window->RedMsg()->rtf()), QByteArray(expected));
    // The report itself is untouched.
    QVERIFY(!window->OutMemo()->toPlainText().contains(QStringLiteral("δεύτερη γραμμή")));
}

// Rows: whether to double click, with which mouse button, and whether the popup menu must open.
void ReportWindowTest::contextMenu_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right press") << false << Qt::RightButton << true;
    QTest::newRow("left double click") << true << Qt::LeftButton << true;
    QTest::newRow("left press") << false << Qt::LeftButton << false;
}

void ReportWindowTest::contextMenu() {
    QFETCH(bool, doubleClick);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    auto window = CreateFilled();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget* viewport = window->OutMemo()->viewport();
    // A point inside the viewport where the menu must appear, in viewport coordinates.
    const QPoint at(60, 40);
    if (doubleClick)
        QTest::mouseDClick(viewport, button, {}, at);
    else
        QTest::mousePress(viewport, button, {}, at);
    QCOMPARE(window->PopupMenu1()->isVisible(), opens);
    // The menu opens at the pressed point, mapped to global coordinates.
    if (opens) QCOMPARE(window->PopupMenu1()->pos(), viewport->mapToGlobal(at));
    // Hidden again so the check after the context menu event starts with no menu shown.
    window->PopupMenu1()->hide();

    // The context menu event that follows a right press opens no second menu, nor
    // the text box's own.
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &byMouse);
    // Every QMenu under the window, the popup included, stays hidden.
    for (const QMenu* menu : window->findChildren<QMenu*>()) QVERIFY(!menu->isVisible());
}

void ReportWindowTest::contextMenuFromTheKeyboard() {
    auto window = CreateFilled();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A keyboard context menu event, sent to the text view itself rather than to its viewport,
    // must also open the popup menu.
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), window->OutMemo()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->OutMemo(), &byKey);
    QVERIFY(window->PopupMenu1()->isVisible());
    window->PopupMenu1()->hide();
}

void ReportWindowTest::saveAsWritesTheFormatsOfTheWindow() {
    auto window = CreateFilled();
    // Cancelled: nothing written. The spreadsheet is offered first, under the project's
    // name in the project's folder.
    window->SaveAsClick();
    // The proposed name keeps the project file's folder and base name and swaps its suffix for
    // .xlsx.
    QCOMPARE(m_services.proposedName, m_folder->filePath(QStringLiteral("MELETES/Κατοικία.xlsx")));
    QCOMPARE(m_services.offeredFilters, QStringLiteral("Κείμενο (*.txt);;RTF (*.rtf);;Excel (*.xlsx)"));
    // No file has been written into the temporary folder.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());

    // A name without a suffix takes the filter's: the spreadsheet, a zip archive.
    m_services.saveName = m_folder->filePath(QStringLiteral("αμοιβές"));
    // The menu item, the button and SaveAsClick all reach the same save.
    window->SaveAsMenu()->trigger();
    std::string bytes;
    QVERIFY(common::ReadWholeFile(ui_common::FilePath(m_services.saveName + QStringLiteral(".xlsx")), bytes));
    // An xlsx file is a zip archive, so it starts with the zip local file header signature.
    QVERIFY(bytes.starts_with(std::string("PK\x03\x04", 4)));

    // The suffix typed chooses the format.
    m_services.saveName = m_folder->filePath(QStringLiteral("τεύχος.rtf"));
    QTest::mouseClick(window->SaveAsBtn(), Qt::LeftButton);
    QVERIFY(common::ReadWholeFile(ui_common::FilePath(m_services.saveName), bytes));
    QVERIFY(bytes.starts_with("{\\rtf1"));
    m_services.saveName = m_folder->filePath(QStringLiteral("τεύχος"));
    // With no suffix typed, the chosen text filter adds .txt.
    m_services.saveFilter = QStringLiteral("Κείμενο (*.txt)");
    window->SaveAsClick();
    QVERIFY(common::ReadWholeFile(ui_common::FilePath(m_services.saveName + QStringLiteral(".txt")), bytes));
    // The search uses the UTF-8 bytes of the literal, so the text file is expected in UTF-8, not
    // in cp1253.
    QVERIFY(bytes.find("Αμοιβή") != std::string::npos);
    QVERIFY(m_services.messages.empty());

    // A folder that cannot be written says why; the window stays.
    m_services.saveName = m_folder->filePath(QStringLiteral("no-such-folder/αμοιβές.xlsx"));
    window->SaveAsClick();
    // Exactly one message, for the file that could not be written.
    QCOMPARE(m_services.messages.size(), std::size_t{1});
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο")));
}

void ReportWindowTest::scratchFileHoldsTheLastReport() {
    std::string firstRtf;
    {
        auto window = CreateFilled();
        firstRtf = window->OutMemo()->rtf();
        QTest::mouseClick(window->SendToWordBtn(), Qt::LeftButton);
    }
    std::string bytes;
    QVERIFY(common::ReadWholeFile(ScratchPath().toStdString(), bytes));
    // The file holds the view's RTF byte for byte.
    QCOMPARE(Bytes(bytes), Bytes(firstRtf));

    // The next Compute with another τκ: the file is replaced by the new report.
    report_ui_test::FillSmallProject(*m_project, 1.2f);
    auto window = CreateFilled();
    const std::string secondRtf = window->OutMemo()->rtf();
    QCOMPARE_NE(Bytes(secondRtf), Bytes(firstRtf));
    // The menu item writes the same file as the button.
    window->DumpToWordMenu()->trigger();
    QVERIFY(common::ReadWholeFile(ScratchPath().toStdString(), bytes));
    QCOMPARE(Bytes(bytes), Bytes(secondRtf));
    QVERIFY(bytes.starts_with("{\\rtf1 "));
    QVERIFY(bytes.find(kCourierNewEntry) != std::string::npos);

    // Two hand-offs, each opening the same scratch file through the services.
    QCOMPARE(m_services.opened.size(), std::size_t{2});
    for (const QUrl& url : m_services.opened) QCOMPARE(url, QUrl::fromLocalFile(ScratchPath()));
    QVERIFY(m_services.messages.empty());
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("scratch.rtf")});
}

// The word processor lays the text on the report's page: paper, orientation, margins.
void ReportWindowTest::scratchFileCarriesThePageSetUp() {
    common::SilentSink sink;
    const common::IniStore ini(common::ProgramFolder(m_folder->path().toStdString()));
    report::TPrintUtilities utilities(sink, ini, {1280, 1024});
    // Landscape with a 30 mm left and a 20 mm right margin.
    utilities.report().Orientation = report::TPrinterOrientation::poLandscape;
    utilities.report().LeftMarginMM = 30;
    utilities.report().RightMarginMM = 20;
    auto window = Create();
    ui_common::ReportRequest request = Request();
    request.printUtilities = &utilities;
    QVERIFY(window->fill(request));
    window->SendToWordBtnClick();
    std::string bytes;
    QVERIFY(common::ReadWholeFile(ScratchPath().toStdString(), bytes));
    // In twips (1440 per inch, about 56.7 per mm): 30 mm gives 1701, 20 mm gives 1134 and 567 is
    // 10 mm; 16838 by 11906 is an A4 sheet, 297 by 210 mm, lying on its side.
    const std::string words = "\\paperw16838\\paperh11906\\margl1701\\margr1134\\margt567\\margb567\\landscape";
    const std::size_t at = bytes.find(words);
    QVERIFY2(at != std::string::npos, bytes.substr(0, 400).c_str());
    // Only the words are added: the text is the window's.
    QCOMPARE(Bytes(bytes.substr(0, at) + bytes.substr(at + words.size() + 2)), Bytes(window->OutMemo()->rtf()));
}

void ReportWindowTest::scratchFileThatCannotBeWritten() {
    // A program folder that is not a folder: every write into it fails, whoever runs the test.
    const QString notAFolder = m_folder->filePath(QStringLiteral("plain-file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ReportWindowEnvironment environment = Environment();
    // The program folder is a plain file, so no path beneath it can be created.
    environment.programFolder = notAFolder.toStdString();
    auto window = ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, environment);
    QVERIFY(window->fill(Request()));
    window->SendToWordBtnClick();
    // Nothing is opened when the file could not be written.
    QVERIFY(m_services.opened.empty());
    QCOMPARE(m_services.messages.size(), std::size_t{1});
    QCOMPARE(m_services.messages[0].kind, common::MessageKind::Error);
    // The message starts with the writer's prefix and names the file.
    QVERIFY(m_services.messages[0].text.startsWith(QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: ")));
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("scratch.rtf")));
    // The reason, as the file layer words it: the folder it would go into is not there.
    QVERIFY(m_services.messages[0].text.contains(QStringLiteral("ο φάκελός του δεν υπάρχει")));
}

void ReportWindowTest::scratchFileWithoutAnApplication() {
    // The services report that no application opened the file.
    m_services.openSucceeds = false;
    auto window = CreateFilled();
    window->SendToWordBtnClick();
    // The file is still written; only opening it fails, which gives a warning, not an error,
    // naming the path.
    QVERIFY(QFile::exists(ScratchPath()));
    QCOMPARE(m_services.messages.size(), std::size_t{1});
    QCOMPARE(m_services.messages[0].kind, common::MessageKind::Warning);
    QVERIFY(m_services.messages[0].text.contains(ScratchPath()));
}

void ReportWindowTest::roughPrintToPdf() {
    const QString pdf = m_folder->filePath(QStringLiteral("rough.pdf"));
    // The scripted print dialog sends the print to a PDF file and accepts.
    m_services.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    auto window = CreateFilled();
    window->PrintMenu()->trigger();
    // One dialog, the window's caption as document name, and no print problem reported.
    QCOMPARE(m_services.printDialogs, 1);
    QCOMPARE(m_services.printerDocName, window->windowTitle());
    QCOMPARE(m_services.printProblems, 0);

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    // A size above 2000 bytes rules out an almost empty PDF.
    QVERIFY(file.size() > 2000);

    // After a rough print the whole text shows at the printer font's size.
    QTextDocument* document = window->OutMemo()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QCOMPARE(it.fragment().charFormat().fontPointSize(), double(kPrinterPoints));
        }
    }
    // RTF \fs counts half points: \fs24 is the 12-point printer size, and the 9.5-point \fs19 of
    // the filled window is gone.
    QVERIFY(window->OutMemo()->rtf().find("\\fs24 ") != std::string::npos);
    QVERIFY(window->OutMemo()->rtf().find("\\fs19 ") == std::string::npos);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // QSKIP ends the test here; the checks above have already run.
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed: the PDF's text is not read back");
    QProcess process;
    // -enc UTF-8 keeps the Greek text and the euro sign readable; "-" sends the text to standard
    // output.
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    // simplified turns every run of white space, line breaks included, into one space, the same
    // spacing the amounts use.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    // Every amount of the report ("39 596.11"), also those at the end of its longest
    // lines; the text around them may come out in another order.
    const QRegularExpression amount(QStringLiteral("\\d{1,3}(?: \\d{3})*\\.\\d{2}(?= ?€)"));
    QStringList amounts;
    for (const std::string& line : m_project->ReportLines) {
        for (const QRegularExpressionMatch& m : amount.globalMatch(Utf8(report::PlainLineText(line))))
            amounts << m.captured();
    }
    QVERIFY(amounts.contains(QStringLiteral("39 596.11")));
    // Every amount found in the report's lines must appear in the PDF text.
    for (const QString& a : amounts) QVERIFY2(text.contains(a), qPrintable(a));
}

void ReportWindowTest::roughPrintCancelled() {
    // The dialog starts from the program's printer and page.
    QPrinter programPrinter;
    // The program's printer is landscape, and the scripted dialog records the orientation it was
    // handed.
    programPrinter.setPageOrientation(QPageLayout::Landscape);
    ReportWindowEnvironment environment = Environment();
    environment.printer = &programPrinter;
    auto window = ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, environment);
    QVERIFY(window->fill(Request()));
    const std::string before = window->OutMemo()->rtf();
    // The print is cancelled, so the view's RTF stays as filled: the sizes only change when a
    // print goes ahead.
    window->PrintBtnClick();
    QCOMPARE(m_services.printDialogs, 1);
    QCOMPARE(m_services.orientation, QPageLayout::Landscape);
    QCOMPARE(Bytes(window->OutMemo()->rtf()), Bytes(before));
    QCOMPARE(m_services.printProblems, 0);
}

void ReportWindowTest::roughPrintThatCannotStart() {
    // The PDF's folder is a plain file, so the printer cannot open its output.
    const QString pdf = m_folder->filePath(QStringLiteral("plain-file/rough.pdf"));
    QFile file(m_folder->filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_services.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    auto window = CreateFilled();
    window->PrintBtnClick();
    // One print problem reported, and the busy cursor taken back.
    QCOMPARE(m_services.printProblems, 1);
    QVERIFY(!QApplication::overrideCursor());
}

// Regression: long lines wrapped on paper, and an amount came out split over two
// lines ("Ε·(ΤΑο)·ΣΒν= 19" / "680.38€"). A large printer font makes many lines too
// long for the page.
void ReportWindowTest::roughPrintKeepsEveryLineWhole() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed: the PDF's text is not read back");
    const QString pdf = m_folder->filePath(QStringLiteral("rough.pdf"));
    m_services.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    ReportWindowEnvironment environment = Environment();
    environment.printerFont.setPointSize(20);
    auto window = ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, environment);
    QVERIFY(window->fill(Request()));
    window->OutMemo()->setZoom(1.5);  // the window's zoom does not reach the paper
    window->PrintMenu()->trigger();

    QProcess process;
    // -layout keeps each printed line on its own output line, so a line split on paper would show
    // as two.
    process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                              QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QStringList printed;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        printed << line.simplified();
    int longLines = 0;
    for (QTextBlock block = window->OutMemo()->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().simplified();
        if (line.isEmpty()) continue;
        // Lines of more than 60 characters are counted, to make sure the long-line case really
        // occurs.
        if (line.size() > 60) ++longLines;
        bool whole = false;
        // A shown line is whole if any printed line, after simplifying, contains it.
        for (const QString& p : printed) whole = whole || p.contains(line);
        QVERIFY2(whole, qPrintable(line));
    }
    QVERIFY(longLines > 0);
}

// Every page of the rough print starts with a page break and is made smaller as a
// whole: one size a page, the one its widest line needs.
void ReportWindowTest::roughPrintTakesOneSizePerPage() {
    ReportWindowEnvironment environment = Environment();
    // At 16 points some lines are too wide, so some pages have to be scaled down.
    environment.printerFont.setPointSize(16);
    auto window = ui_common::TSaveIniForm::CreateAt<TFem2DOutputForm02>(m_main.get(), 0, 0, environment);
    QVERIFY(window->fill(Request()));
    const QTextDocument& shown = *window->OutMemo()->document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder->filePath(QStringLiteral("unused.pdf")));
    // RoughPrintDocument builds the paper copy for this printer without printing; it has one block
    // per shown block, so the two documents are walked side by side.
    const std::unique_ptr<QTextDocument> paper = RoughPrintDocument(shown, printer);
    QCOMPARE(paper->blockCount(), shown.blockCount());

    std::vector<std::vector<qreal>> pages;  // the scale of each block with text, by page
    QTextBlock original = shown.begin();
    for (QTextBlock block = paper->begin(); block.isValid(); block = block.next(), original = original.next()) {
        // A new page starts at the first block and at every block with a page break before it.
        if (pages.empty() || block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            pages.emplace_back();
        // Blank blocks carry no size worth comparing.
        if (block.text().trimmed().isEmpty()) continue;
        const QTextCharFormat now = block.begin().fragment().charFormat();
        const QTextCharFormat was = original.begin().fragment().charFormat();
        // A block's scale is its paper size over its shown size, taken from each block's first
        // fragment.
        pages.back().push_back(now.fontPointSize() / was.fontPointSize());
    }
    // More than one page; within each page every scale equals the page's first to within 1e-6, and
    // at least one page is scaled below 1.
    QVERIFY(pages.size() > 1);
    int smaller = 0;
    for (const std::vector<qreal>& page : pages) {
        if (page.empty()) continue;
        for (const qreal scale : page) QVERIFY(qAbs(scale - page.front()) < 1e-6);
        if (page.front() < 1) ++smaller;
    }
    QVERIFY(smaller > 0);
}

void ReportWindowTest::copyAndSelectAll() {
    auto window = CreateFilled();
    QVERIFY(!window->CopyMenu()->isEnabled());  // nothing selected yet
    window->SelectAllMenu()->trigger();
    QVERIFY(window->CopyMenu()->isEnabled());
    // Cleared so the text read back can only come from this copy.
    QApplication::clipboard()->clear();
    window->CopyMenu()->trigger();
    // Copy gives plain text, equal to the whole view after Select all.
    QCOMPARE(QApplication::clipboard()->text(), window->OutMemo()->toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("39 596.11")));
}

// The same zoom is driven either by Ctrl with plus and minus, or by Ctrl with the wheel.
void ReportWindowTest::zoom_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("keys") << QStringLiteral("keys");
    QTest::newRow("wheel") << QStringLiteral("wheel");
}

void ReportWindowTest::zoom() {
    QFETCH(QString, how);
    auto window = CreateFilled();
    window->show();
    // Key clicks need the window active, not only exposed.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    report::RichTextView* text = window->OutMemo();
    const std::string rtf = text->rtf();
    // The point size of every fragment, in document order.
    const auto sizes = [text] {
        std::vector<qreal> all;
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) all.push_back(it.fragment().charFormat().fontPointSize());
        return all;
    };
    const std::vector<qreal> before = sizes();
    const auto step = [&](int direction) {
        if (how == QStringLiteral("keys")) {
            QTest::keyClick(text, direction > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
            return;
        }
        const QPoint at = text->viewport()->rect().center();
        // 120 is one wheel notch in eighths of a degree; the sign chooses the direction.
        QWheelEvent wheel(at, text->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(text->viewport(), &wheel);
    };
    step(+1);
    step(+1);
    // Two steps up reach 1.25; three steps down from there reach 0.9.
    QCOMPARE(text->zoom(), 1.25);
    const std::vector<qreal> larger = sizes();
    QCOMPARE(larger.size(), before.size());
    // Every fragment grows by the zoom factor itself, so zooming scales the character formats.
    for (std::size_t i = 0; i < before.size(); ++i) QVERIFY(qFuzzyCompare(larger[i], before[i] * 1.25));
    step(-1);
    step(-1);
    step(-1);
    QCOMPARE(text->zoom(), 0.9);
    // Ctrl+0 goes back to 1.0 and every size to its value before zooming.
    QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(text->zoom(), 1.0);
    const std::vector<qreal> back = sizes();
    for (std::size_t i = 0; i < before.size(); ++i) QVERIFY(qFuzzyCompare(back[i], before[i]));
    // What goes to the word processor keeps the report's own sizes.
    QCOMPARE(text->rtf(), rtf);
}

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot.
QTEST_MAIN(ReportWindowTest)
#include "qtest_report_window.moc"
