// Help: every topic the program opens has a page, links between pages lead
// somewhere, help sets are found beside the program before the carried ones,
// and the help window shows topics, history and a clear message for a topic
// that is not there.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "tests/ui_common/shared_state.h"
#include "ui_common/form_close_help.h"
#include "ui_common/form_ok_cancel_help.h"
#include "ui_common/help_system.h"
#include "ui_common/help_window.h"

using namespace ui_common;

namespace {

// Returns an empty string when the file cannot be opened, so a later pattern check on the text
// fails rather than the read itself.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// Creates the whole folder chain first, then writes topic.html with the title in both the head and
// the body; a failed QVERIFY returns only from this helper, so callers check the outcome
// themselves.
void WritePage(const QString& folder, const QString& topic, const QString& title) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(topic + QStringLiteral(".html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p></body></html>").arg(title).toUtf8());
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private:
    // Taken fresh before each test and written back after it, so a test that switches help sets or
    // fonts cannot leak that choice into the next one.
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    // init and cleanup run around every test function and every data row.
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    void everyTopicTheProgramOpensHasAPage_data();
    void everyTopicTheProgramOpensHasAPage();
    void linksBetweenPagesLeadToPages();
    void helpSetsBesideTheProgramComeFirst();
    void switchHelpFileGivesThePreviousOne();
    void showsTheTopicWithIndexAndHistory();
    void missingTopicSaysSo_data();
    void missingTopicSaysSo();
    void helpWindowTakesInputWhileADialogIsModal();
    void escClosesTheHelpWindow();
    void f1ShowsTheHelpOfTheDialogInFront_data();
    void f1ShowsTheHelpOfTheDialogInFront();
};

// One row per topic, tagged by the topic's name; the set column names the built-in help set it is
// looked up in, so "index" gets a row in each set.
void HelpTest::everyTopicTheProgramOpensHasAPage_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("topic");
    for (const char* topic :
         {"index", "PrgUse", "Reports", "Parameters", "P130", "P135", "SintelestesKM", "EuroSymbol", "UserData"}) {
        QTest::newRow(topic) << "KELTA717" << topic;
    }
    for (const char* topic : {"index", "Print_Parameters", "RythmishPeriuwriwnGrammatoseiras", "Report_Top_Page",
                              "Report_Bottom_Page", "Report_Cover", "Printer_Test", "Preview"}) {
        QTest::newRow(topic) << "KELTA521" << topic;
    }
}

void HelpTest::everyTopicTheProgramOpensHasAPage() {
    QFETCH(QString, set);
    QFETCH(QString, topic);
    // topicPage maps a help file and topic to a page path, empty when there is none; the row's
    // set/topic is printed on failure.
    const QString page = HelpWindow::topicPage(BuiltInHelpFile(set), topic);
    QVERIFY2(!page.isEmpty(), qPrintable(set + QLatin1Char('/') + topic));
    const QString text = ReadText(page);
    // Static so each pattern is compiled once across all rows; the title must be non-empty and the
    // body needs four Greek letters in a row (U+0391 to U+03C9).
    static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
    QVERIFY(title.match(text).hasMatch());
    // Written for Greek users: the page has Greek text.
    static const QRegularExpression greek(QStringLiteral("[\\x{0391}-\\x{03C9}]{4}"));
    QVERIFY(greek.match(text).hasMatch());
}

// Collects every href target of every .html page in both built-in sets.
void HelpTest::linksBetweenPagesLeadToPages() {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int checked = 0;
    for (const QString& set : {QStringLiteral("KELTA717"), QStringLiteral("KELTA521")}) {
        const QDir folder(BuiltInHelpFile(set));
        for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            auto it = href.globalMatch(ReadText(folder.filePath(name)));
            while (it.hasNext()) {
                const QString target = it.next().captured(1);
                // A target with a colon, such as a scheme or a resource path, counts as leaving
                // the set; any other is resolved against the set's folder and must exist.
                QVERIFY2(!target.contains(QLatin1Char(':')),
                         qPrintable(name + QStringLiteral(" links outside: ") + target));
                const QString path = QDir::cleanPath(folder.filePath(target));
                QVERIFY2(QFile::exists(path),
                         qPrintable(set + QLatin1Char('/') + name + QStringLiteral(" -> ") + target));
                ++checked;
            }
        }
    }
    // Keeps the test from passing vacuously when no pages or no links are found.
    QVERIFY(checked > 0);
}

void HelpTest::helpSetsBesideTheProgramComeFirst() {
    QTemporaryDir program;
    QVERIFY(program.isValid());
    HelpSystem help(program.path().toStdString());

    // With an empty temporary folder as the program folder, both sets resolve to the carried
    // resource folders.
    QCOMPARE(help.LocateHelpFile(QStringLiteral("KELTA717")), QStringLiteral(":/help/KELTA717"));
    QCOMPARE(help.LocateHelpFile(QStringLiteral("KELTA521")), QStringLiteral(":/help/KELTA521"));

    // A set in HLP beside the program wins over the carried one; base + "GRE" over base.
    const QString hlp = program.path() + QStringLiteral("/HLP/KELTA717");
    // Writing one page creates HLP/KELTA717, and the lookup now returns that folder instead of the
    // carried one.
    WritePage(hlp, QStringLiteral("PrgUse"), QStringLiteral("Τοπική βοήθεια"));
    QCOMPARE(help.LocateHelpFile(QStringLiteral("KELTA717")), hlp);
    const QString gre = program.path() + QStringLiteral("/KELTA717GRE");
    WritePage(gre, QStringLiteral("PrgUse"), QStringLiteral("Ελληνική βοήθεια"));
    // KELTA717GRE beside the program wins even though HLP/KELTA717 still exists.
    QCOMPARE(help.LocateHelpFile(QStringLiteral("KELTA717")), gre);

    // Names that would leave the program's folders are not searched.
    for (const QString& name :
         {QStringLiteral("../KELTA717GRE"), QStringLiteral("HLP/KELTA717"), QStringLiteral("."), QString()}) {
        // FindHelpFile returns empty for a name that climbs out, contains a separator, is the
        // current folder or is empty.
        QCOMPARE(help.FindHelpFile(name), QString());
    }
    // An absolute path to an existing set is returned unchanged.
    QCOMPARE(help.FindHelpFile(gre), gre);

    // A set nobody has still has a name, and showing it says the help is missing.
    const QString unknown = help.LocateHelpFile(QStringLiteral("NOSUCH"));
    // An unknown set still gets a non-empty name, and showing a topic from it fills the browser
    // with the not-found text rather than leaving it blank.
    QVERIFY(!unknown.isEmpty());
    help.ShowHelpTopic(unknown, QStringLiteral("PrgUse"));
    QVERIFY(help.window()->browser()->toPlainText().contains(QStringLiteral("Δεν βρέθηκε")));
}

// SwitchHelpFile returns the help file in force before the call (empty when none) and stores the
// located name of the new set.
void HelpTest::switchHelpFileGivesThePreviousOne() {
    SetApplicationHelpFile(QString());
    QCOMPARE(SwitchHelpFile(QStringLiteral("KELTA717")), QString());
    QCOMPARE(ApplicationHelpFile(), QStringLiteral(":/help/KELTA717"));
    QCOMPARE(SwitchHelpFile(QStringLiteral("KELTA521")), QStringLiteral(":/help/KELTA717"));
    QCOMPARE(ApplicationHelpFile(), QStringLiteral(":/help/KELTA521"));
}

void HelpTest::showsTheTopicWithIndexAndHistory() {
    QTemporaryDir program;
    HelpSystem help(program.path().toStdString());
    SwitchHelpFile(QStringLiteral("KELTA717"));
    // The free ShowHelpTopic uses the application's help file chosen just above and shows the page
    // in the window of the HelpSystem created here.
    ShowHelpTopic(QStringLiteral("PrgUse"));
    HelpWindow* window = help.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentTopic(), QStringLiteral("PrgUse"));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Χρήση του προγράμματος")));
    QVERIFY(window->windowTitle().contains(QStringLiteral("Χρήση του προγράμματος")));
    // Regression: the projects' folder was said to be beside the program; it is in the
    // folder this run uses, named as the system writes it.
    const QString page = window->browser()->toPlainText();
    // The page must name the temporary program folder with native separators, and the
    // programFolderMark placeholder must have been replaced.
    QVERIFY2(page.contains(QDir::toNativeSeparators(program.path())), qPrintable(page.left(600)));
    QVERIFY(!page.contains(HelpWindow::programFolderMark()));
    QVERIFY(!page.contains(QStringLiteral("δίπλα στο πρόγραμμα")));

    // The index lists the set's topics (not its contents page); choosing one shows it.
    QListWidget* index = window->index();
    QStringList topics;
    // Each index item carries its topic name under Qt::UserRole; only that, not the visible
    // caption, is compared.
    for (int i = 0; i < index->count(); ++i) topics << index->item(i)->data(Qt::UserRole).toString();
    QVERIFY(topics.contains(QStringLiteral("SintelestesKM")));
    QVERIFY(!topics.contains(QStringLiteral("index")));
    // The index follows the shown topic by selecting its item.
    QCOMPARE(index->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("PrgUse"));
    const int km = int(topics.indexOf(QStringLiteral("SintelestesKM")));
    // Emitting itemClicked drives the same handler a mouse click would, without the item having to
    // be visible.
    emit index->itemClicked(index->item(km));
    QCOMPARE(window->currentTopic(), QStringLiteral("SintelestesKM"));

    // Topic names are matched without regard to case, as help topics always were.
    help.ShowHelpTopic(QStringLiteral("reports"));
    // Lower-case "reports" finds the page, and currentTopic gives its stored spelling.
    QCOMPARE(window->currentTopic(), QStringLiteral("Reports"));

    // History is now PrgUse, SintelestesKM, Reports: two Back steps reach PrgUse, then Forward
    // returns to SintelestesKM.
    QVERIFY(window->backButton()->isEnabled());
    window->backButton()->click();
    QCOMPARE(window->currentTopic(), QStringLiteral("SintelestesKM"));
    window->backButton()->click();
    QCOMPARE(window->currentTopic(), QStringLiteral("PrgUse"));
    QVERIFY(window->forwardButton()->isEnabled());
    window->forwardButton()->click();
    QCOMPARE(window->currentTopic(), QStringLiteral("SintelestesKM"));

    window->contentsButton()->click();
    // Contents shows the "index" page, which is kept out of the index list.
    QCOMPARE(window->currentTopic(), QStringLiteral("index"));
}

// An unknown name, a relative path into the other set, markup and the empty name must all give the
// not-found page.
void HelpTest::missingTopicSaysSo_data() {
    QTest::addColumn<QString>("topic");
    QTest::newRow("unknown") << "NoSuchTopic";
    QTest::newRow("path") << "../KELTA521/Report_Cover";
    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("empty") << "";
}

void HelpTest::missingTopicSaysSo() {
    QFETCH(QString, topic);
    QTemporaryDir program;
    HelpSystem help(program.path().toStdString());
    SwitchHelpFile(QStringLiteral("KELTA717"));
    help.ShowHelpTopic(QStringLiteral("PrgUse"));
    help.ShowHelpTopic(topic);
    HelpWindow* window = help.window();
    const QString text = window->browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Δεν βρέθηκε το θέμα βοήθειας")), qPrintable(text));
    // The topic is quoted in guillemets as typed, so the markup row passes only if its tags appear
    // as text rather than being rendered.
    QVERIFY(text.contains(QStringLiteral("«") + topic + QStringLiteral("»")));
    // A missing topic leaves currentTopic empty but keeps the index filled, and it takes a history
    // step of its own, which is why Back lands on PrgUse.
    QCOMPARE(window->currentTopic(), QString());
    QVERIFY(window->index()->count() > 0);
    // Back returns to the page shown before.
    window->backButton()->click();
    QCOMPARE(window->currentTopic(), QStringLiteral("PrgUse"));
}

void HelpTest::helpWindowTakesInputWhileADialogIsModal() {
    QTemporaryDir program;
    HelpSystem help(program.path().toStdString());
    SwitchHelpFile(QStringLiteral("KELTA521"));

    auto dialog = std::make_unique<QDialog>();
    // An application-modal dialog blocks input to every other top-level window.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QCOMPARE(QApplication::activeModalWidget(), dialog.get());
    ShowHelpTopic(QStringLiteral("Print_Parameters"));
    QPointer<HelpWindow> window = help.window();
    QVERIFY(window);
    // Only the modal dialog's own windows take input while it runs.
    QCOMPARE(window->parentWidget(), dialog.get());
    QVERIFY(window->isWindow());
    QCOMPARE(window->currentTopic(), QStringLiteral("Print_Parameters"));

    // Destroying the dialog also deletes its child help window, as the null QPointer shows; the
    // next topic then builds a new window with no parent.
    dialog.reset();
    QVERIFY(window.isNull());
    ShowHelpTopic(QStringLiteral("Report_Cover"));
    QVERIFY(help.window());
    QCOMPARE(help.window()->parentWidget(), nullptr);
    QCOMPARE(help.window()->currentTopic(), QStringLiteral("Report_Cover"));
}

void HelpTest::escClosesTheHelpWindow() {
    QTemporaryDir program;
    HelpSystem help(program.path().toStdString());
    SwitchHelpFile(QStringLiteral("KELTA717"));
    ShowHelpTopic(QStringLiteral("PrgUse"));
    HelpWindow* window = help.window();
    // The key only reaches the window once it is active; Escape on the browser must hide it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->browser(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void HelpTest::f1ShowsTheHelpOfTheDialogInFront_data() {
    // true builds a TFormOKCancelHelp, false a TFormCloseHelp; both are given the same topic.
    QTest::addColumn<bool>("okCancel");  // which dialog base
    QTest::newRow("OK, Ακυρο, Βοήθεια") << true;
    QTest::newRow("OK, Βοήθεια") << false;
}

void HelpTest::f1ShowsTheHelpOfTheDialogInFront() {
    QFETCH(bool, okCancel);
    QTemporaryDir program;
    HelpSystem help(program.path().toStdString());
    SwitchHelpFile(QStringLiteral("KELTA521"));
    FormPtr<TFormEmpty> dialog;
    if (okCancel) {
        auto form = TSaveIniForm::CreateAt<TFormOKCancelHelp>(nullptr, 0, 0);
        form->setHelpTopic(QStringLiteral("Report_Cover"));
        dialog = std::move(form);
    } else {
        auto form = TSaveIniForm::CreateAt<TFormCloseHelp>(nullptr, 0, 0);
        form->setHelpTopic(QStringLiteral("Report_Cover"));
        dialog = std::move(form);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // F1 on the active dialog opens its topic from the current set, KELTA521.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QVERIFY(help.window());
    QCOMPARE(help.window()->currentTopic(), QStringLiteral("Report_Cover"));
}

QTEST_MAIN(HelpTest)
#include "qtest_help.moc"
