// The parameter dialogs and the project names dialog: what they read from their
// cells, when they write the parameter files, the reset, the office defaults in
// the settings file, and the main window's menus that open them.
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/office_defaults.h"
#include "app/parameter_commands.h"
#include "app/parameter_editing.h"
#include "app/parameter_grid_view.h"
#include "app/parameter_sheet.h"
#include "app/teoro_set.h"
#include "app/tkvr_parameters_a.h"
#include "app/tkvr_parameters_e.h"
#include "app/tkvr_parameters_km.h"
#include "app/tkvr_prj_data.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "ui_common/help_system.h"
#include "ui_common/help_window.h"
#include "window_fixture.h"

using namespace app;
using namespace ui_common;

namespace {

// A program folder with its parameter file names, and the tables and messages of one run.
struct ParameterFixture {
    // Each fixture gets a fresh temporary folder that is removed with the fixture, so no parameter
    // file exists at the start of a test; the tests that expect no file written rely on this.
    QTemporaryDir folder;
    // Every dialog opened through open() works on these tables, and the tests read edits back from
    // them after the dialog has been destroyed.
    fees::RegulationTables tables;
    // Gathers the dialogs' messages: the tests expect it to stay empty when a file is written and
    // to hold one Error when the file cannot be written.
    common::CollectingSink sink;

    // The architectural editor A and the installation editor E both write this one use-table file,
    // while the κ/μ editor writes kmdFile().
    QString setFile() const { return folder.filePath(QStringLiteral("korvane.SET")); }
    QString kmdFile() const { return folder.filePath(QStringLiteral("korvane.KMD")); }

    template <class Dialog>
    FormPtr<Dialog> open(const QString& file) {
        FormPtr<Dialog> dialog = TSaveIniForm::CreateAt<Dialog>(nullptr, 0, 0, tables, sink);
        dialog->setParamFileName(file);
        return dialog;
    }
    // The use table as the next start of the program would load it.
    fees::RegulationTables loadedFromFiles() const {
        // Loads into fresh tables rather than f.tables, so a comparison shows what a restart would
        // read from the files and not what is held in memory.
        fees::RegulationTables loaded;
        // Load messages are discarded here so that they never reach the sink that the tests
        // inspect.
        common::CollectingSink ignored;
        loaded.LoadUseTable(setFile().toStdString(), ignored);
        loaded.LoadKmTable(kmdFile().toStdString(), ignored);
        return loaded;
    }
};

QByteArray Bytes(const QString& file) {
    // Returns an empty array when the file cannot be opened, so a before/after comparison on a
    // file that never existed compares two empty arrays.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Utf8(const std::string& cp1253) {
    // The dialogs and the settings store work in cp1253 strings; this converts them to QString so
    // they can be compared with the UTF-8 literals of the tests.
    return test::Utf8(cp1253);
}

}  // namespace

// QtTest runs the private slots in declaration order, and each *_data slot supplies the rows for
// the test slot of the same name.
class ParameterDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void readingACell_data();
    void readingACell();
    void captionsHelpTopicsAndTheHelpFileWhileOpen_data();
    void captionsHelpTopicsAndTheHelpFileWhileOpen();

    void architecturalGridShowsTheTable();
    void closingWithoutChangeWritesNoFile();
    void smallChangesStayInMemoryLargerOnesAreWritten_data();
    void smallChangesStayInMemoryLargerOnesAreWritten();
    void aCellThatIsNoNumberIsMarkedAndSaysWhatItReads();
    void closingWaitsWhileACellIsNoNumber_data();
    void closingWaitsWhileACellIsNoNumber();
    void aChangedUseValueSaysItReachesNewBuildings_data();
    void aChangedUseValueSaysItReachesNewBuildings();
    void textStillBeingTypedWhenTheDialogClosesCounts();
    void aFileThatCannotBeWrittenLeavesTheEditsInMemory();
    void installationGridShowsAndEditsTheLastUse();
    void installationColumnsAreNamedBesideTheGrid();
    void kmGridsKeepTheCategoryVPairs();
    void reset_data();
    void reset();

    void euroSymbolChoice();
    void projectNamesAndTheOfficeDefaults();
    void officeDefaultsAreStoredOnlyTheFirstTime();

    void mainWindowMenusOpenTheDialogs();
    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();
    void computeAfterAnEditUsesTheNewValue_data();
    void computeAfterAnEditUsesTheNewValue();
    void theOpenProjectTakesChangedUseValuesWhenAsked_data();
    void theOpenProjectTakesChangedUseValuesWhenAsked();
};

void ParameterDialogsTest::readingACell_data() {
    // Input columns: the typed text and the value currently in the table. Expected columns: the
    // value read, whether it counts as a change, whether the text is a number at all, and the
    // status line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("current");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("status");
    // The padded text the grid shows for 1.40 reads back as 1.40 and is no change, so merely
    // showing a cell never marks the dialog changed.
    QTest::newRow("as shown") << QStringLiteral("      1.40") << 1.4f << 1.4f << false << true
                              << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 1.40");
    // The value read is 1.0004, yet it does not count as a change because the difference of 0.0004
    // is below the threshold that 0.001 in the next row passes.
    QTest::newRow("0.0004 is no change") << QStringLiteral("1.0004") << 1.0f << 1.0004f << false << true
                                         << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.00, διαβάζεται 1.0004");
    QTest::newRow("0.001 is a change") << QStringLiteral("1.001") << 1.0f << 1.001f << true << true
                                       << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.00, διαβάζεται 1.001");
    // A comma is taken as the decimal separator: "1,5" reads 1.5.
    QTest::newRow("decimal comma") << QStringLiteral("1,5") << 1.0f << 1.5f << true << true
                                   << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.00, διαβάζεται 1.50");
    // Regression: letters and an empty cell were read as 0 and stored.
    QTest::newRow("letters keep the value")
        << QStringLiteral("abc") << 1.4f << 1.4f << false << false
        << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «abc» δεν είναι αριθμός, μένει 1.40");
    // An empty cell keeps the current value and has its own wording, «κενό κελί», instead of
    // quoting the text.
    QTest::newRow("empty keeps the value") << QString() << 1.4f << 1.4f << false << false
                                           << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: κενό κελί, μένει 1.40");
    QTest::newRow("a lone minus keeps the value")
        << QStringLiteral("-") << 1.4f << 1.4f << false << false
        << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «-» δεν είναι αριθμός, μένει 1.40");
    QTest::newRow("stray letters keep the value")
        << QStringLiteral("12a") << 1.4f << 1.4f << false << false
        << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «12a» δεν είναι αριθμός, μένει 1.40");
    // What a parameter file may not hold stays out of the table as well.
    // Read as every typed number: Greek separators, no exponent.
    QTest::newRow("an exponent is no number")
        << QStringLiteral("1e40") << 1.4f << 1.4f << false << false
        << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «1e40» δεν είναι αριθμός, μένει 1.40");
    // A lone dot is always a decimal point, even when three digits follow it: "1.200" reads 1.2
    // and not 1200.
    QTest::newRow("1.200 is no thousand coefficients")
        << QStringLiteral("1.200") << 1.4f << 1.2f << true << true
        << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 1.20");
    // Once a comma is present, the dot groups thousands: "1.200,50" reads 1200.5.
    QTest::newRow("1.200,50") << QStringLiteral("1.200,50") << 1.4f << 1200.5f << true << true
                              << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 1200.50");
    // A space also groups thousands: "1 200" reads 1200.
    QTest::newRow("1 200") << QStringLiteral("1 200") << 1.4f << 1200.0f << true << true
                           << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 1200.00");
    QTest::newRow("12,75") << QStringLiteral("12,75") << 1.4f << 12.75f << true << true
                           << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 12.75");
    // A number outside 0..10000 is read but refused: the status names the range and the value
    // stays 1.40.
    QTest::newRow("negative") << QStringLiteral("-2") << 1.4f << 1.4f << false << false
                              << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «-2» εκτός ορίων 0..10000, μένει 1.40");
    QTest::newRow("above the largest") << QStringLiteral("10000.5") << 1.4f << 1.4f << false << false
                                       << QStringLiteral(
                                              "«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «10000.5» εκτός ορίων 0..10000, μένει 1.40");
    // The upper bound is inclusive: 10000 is taken, while 10000.5 in the row above is refused.
    QTest::newRow("the largest") << QStringLiteral("10000") << 1.4f << 10000.0f << true << true
                                 << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ήταν 1.40, διαβάζεται 10000.00");
}

void ParameterDialogsTest::readingACell() {
    QFETCH(QString, text);
    QFETCH(float, current);
    // Both the typed text and the status are cp1253 strings, so the literal is converted before
    // reading and the result after.
    const CellReading reading = ReadParameterCell(ui_common::ToCp(text), current);
    QTEST(reading.value, "value");
    QTEST(reading.changed, "changed");
    QTEST(reading.isNumber, "isNumber");
    const std::string status =
        CellStatusText(common::Cp("ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ"), common::Cp("  ΣΒν"), ui_common::ToCp(text), current, reading, 2);
    QTEST(Utf8(status), "status");
}

void ParameterDialogsTest::captionsHelpTopicsAndTheHelpFileWhileOpen_data() {
    // The help topic is checked after clicking HelpBtn, and the legislation topic after clicking
    // LoveBtn. An empty legislation topic means that the dialog has no such button.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpTopic");
    QTest::addColumn<QString>("legislationTopic");
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("ΑΡΧΙΤΕΚΤΟΝΙΚΕΣ ΚΑΙ ΣΤΑΤΙΚΕΣ ΜΕΛΕΤΕΣ")
                       << QStringLiteral("Parameters") << QStringLiteral("P130");
    QTest::newRow("E") << QStringLiteral("E") << QStringLiteral("ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΕΩΝ, ΣΥΝΤΕΛΕΣΤΕΣ ΣΗΜ %")
                       << QStringLiteral("Parameters") << QStringLiteral("P135");
    QTest::newRow("KM") << QStringLiteral("KM") << QStringLiteral("κ και μ αμοιβών") << QStringLiteral("SintelestesKM")
                        << QString();
    QTest::newRow("Euro") << QStringLiteral("Euro") << QStringLiteral("Σύμβολο Ευρώ") << QStringLiteral("EuroSymbol")
                          << QString();
    QTest::newRow("names") << QStringLiteral("names") << QStringLiteral("Έργο Ονομασίες") << QStringLiteral("UserData")
                           << QString();
}

void ParameterDialogsTest::captionsHelpTopicsAndTheHelpFileWhileOpen() {
    QFETCH(QString, dialog);
    QFETCH(QString, legislationTopic);
    ParameterFixture f;
    // The help system is rooted at the fixture folder, and help.window() reports the topic that
    // the last click opened.
    ui_common::HelpSystem help(f.folder.path().toStdString());
    // The test starts from a known help file so that it can check that it is switched to KELTA717
    // while the dialog exists and restored once the dialog is gone.
    SetApplicationHelpFile(LocateHelpFile(QStringLiteral("KELTA521")));
    const QString before = ApplicationHelpFile();
    // Only the names dialog takes the settings store. It is built over the same temporary folder
    // so that nothing outside the test is touched.
    const common::IniStore ini(common::ProgramFolder(f.folder.path().toStdString()));
    {
        // Any of the five dialogs fits this pointer. The inner braces destroy it before the help
        // file is checked at the end.
        FormPtr<TFormCloseHelp> form;
        if (dialog == QLatin1String("A")) form = f.open<TkvrParametersA>(f.setFile());
        if (dialog == QLatin1String("E")) form = f.open<TkvrParametersE>(f.setFile());
        if (dialog == QLatin1String("KM")) form = f.open<TkvrParametersKM>(f.kmdFile());
        if (dialog == QLatin1String("Euro")) form = TSaveIniForm::CreateAt<TEoroSet>(nullptr, 0, 0);
        if (dialog == QLatin1String("names")) form = TSaveIniForm::CreateAt<TkvrPrjData>(nullptr, 0, 0, ini);
        // Fails here when the row names a dialog that none of the branches above creates.
        QVERIFY(form);
        form->show();
        QTEST(form->windowTitle(), "caption");
        QCOMPARE(ApplicationHelpFile(), LocateHelpFile(QStringLiteral("KELTA717")));
        QTest::mouseClick(form->HelpBtn(), Qt::LeftButton);
        QTEST(help.window()->currentTopic(), "helpTopic");
        auto* love = form->findChild<QPushButton*>(QStringLiteral("LoveBtn"));
        // LoveBtn exists exactly for the dialogs whose row gives a legislation topic (A and E),
        // and for no others.
        QCOMPARE(love != nullptr, !legislationTopic.isEmpty());
        if (love) {
            QCOMPARE(love->text(), QStringLiteral("Νομ/σία"));
            QTest::mouseClick(love, Qt::LeftButton);
            QCOMPARE(help.window()->currentTopic(), legislationTopic);
        }
    }
    // Destroying the dialog restored the help file that was in place before it opened.
    QCOMPARE(ApplicationHelpFile(), before);
}

void ParameterDialogsTest::architecturalGridShowsTheTable() {
    ParameterFixture f;
    FormPtr<TkvrParametersA> dialog = f.open<TkvrParametersA>(f.setFile());
    ParameterGridView* grid = dialog->mGrid();
    // CellText counts the heading as row 0 and the names as column 0, while rowCount and
    // columnCount count only the value cells. So 51 rows and 3 columns are read as CellText rows
    // 1..51 and columns 1..3, and CellText row r is UseTable()[r-1].
    QCOMPARE(grid->rowCount(), 51);
    QCOMPARE(grid->columnCount(), 3);
    const QStringList headings{QStringLiteral("ΕΙΔΟΣ ΚΤΙΡΙΟΥ Η ΧΡΗΣΗ"), QStringLiteral("  ΣΒν"), QStringLiteral("  ΣΑ"),
                               QStringLiteral("  Σστ")};
    // Four headings, because column 0 here is the names column and not one of the three counted
    // value columns.
    for (int c = 0; c < 4; ++c) QCOMPARE(grid->CellText(0, c), headings[c]);
    // Row 2 is the office building: ΣΒν 1.4, ΣΑ 1, Σστ 0.3, each "%10.2f".
    QCOMPARE(grid->CellText(2, 0), QStringLiteral("ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ"));
    QCOMPARE(grid->CellText(2, 1), QStringLiteral("      1.40"));
    QCOMPARE(grid->CellText(2, 2), QStringLiteral("      1.00"));
    QCOMPARE(grid->CellText(2, 3), QStringLiteral("      0.30"));
    QCOMPARE(dialog->ResetBtn()->text(), QStringLiteral("Επανέφερε αρχικές τιμές"));
    // The reset button keeps a fixed place and size in the dialog.
    QCOMPARE(dialog->ResetBtn()->geometry(), QRect(16, 10, 175, 25));
    QVERIFY(!dialog->Changed());
    // Three number columns with room for ten digits, the names across the rest.
    const int w = grid->fontMetrics().horizontalAdvance(QStringLiteral("0000000000"));
    QVERIFY(grid->columnWidth(0) > w);
    QCOMPARE(grid->columnWidth(1), grid->columnWidth(0));
    // The names column takes what the three equal number columns leave of the client width, less
    // 14 pixels, and never less than the longest name needs.
    QVERIFY(grid->NameColumnWidth() >= grid->ClientWidth() - 3 * grid->columnWidth(0) - 14);
    QVERIFY(grid->NameColumnWidth() >= grid->NameWidth());
}

void ParameterDialogsTest::closingWithoutChangeWritesNoFile() {
    ParameterFixture f;
    {
        FormPtr<TkvrParametersA> a = f.open<TkvrParametersA>(f.setFile());
        QVERIFY(!a->Changed());
    }
    { FormPtr<TkvrParametersE> e = f.open<TkvrParametersE>(f.setFile()); }
    { FormPtr<TkvrParametersKM> km = f.open<TkvrParametersKM>(f.kmdFile()); }
    // Opening and closing A, E and KM without an edit leaves both parameter files uncreated.
    QVERIFY(!QFileInfo::exists(f.setFile()));
    QVERIFY(!QFileInfo::exists(f.kmdFile()));

    // An existing file is not rewritten either, even when the table holds values
    // with more decimals than the grid shows (they are rounded in memory only).
    f.tables.UseTable()[0].SBn = 1.0002f;
    QVERIFY(f.tables.SaveUseTable(f.setFile().toStdString(), f.sink));
    const QDateTime written = QFileInfo(f.setFile()).lastModified();
    const QByteArray bytes = Bytes(f.setFile());
    // The wait lets a rewrite show up in the modification time as well as in the bytes.
    QTest::qWait(20);
    { FormPtr<TkvrParametersA> a = f.open<TkvrParametersA>(f.setFile()); }
    QCOMPARE(Bytes(f.setFile()), bytes);
    QCOMPARE(QFileInfo(f.setFile()).lastModified(), written);
    // The table now holds 1.0, the rounded value, while the file still holds 1.0002. The change of
    // 0.0002 is under the threshold, so nothing was written and no message was sent.
    QCOMPARE(f.tables.UseTable()[0].SBn, 1.0f);
    QVERIFY(f.sink.messages().empty());
}

void ParameterDialogsTest::smallChangesStayInMemoryLargerOnesAreWritten_data() {
    // The house's ΣΒν is 1, so each row's typed value differs from it by 0.0004, 0.001 or 0.25.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("inMemory");
    QTest::addColumn<bool>("written");
    // The house's ΣΒν is 1.
    QTest::newRow("0.0004") << QStringLiteral("1.0004") << 1.0004f << false;
    QTest::newRow("0.001") << QStringLiteral("1.001") << 1.001f << true;
    QTest::newRow("decimal comma") << QStringLiteral("1,25") << 1.25f << true;
}

void ParameterDialogsTest::smallChangesStayInMemoryLargerOnesAreWritten() {
    QFETCH(QString, typed);
    QFETCH(float, inMemory);
    QFETCH(bool, written);
    ParameterFixture f;
    {
        FormPtr<TkvrParametersA> dialog = f.open<TkvrParametersA>(f.setFile());
        // CellText row 1, column 1 is UseTable()[0].SBn, the house's ΣΒν.
        dialog->mGrid()->SetCellText(1, 1, typed);
        // Nothing is read before the dialog closes.
        QCOMPARE(f.tables.UseTable()[0].SBn, 1.0f);
    }
    QCOMPARE(f.tables.UseTable()[0].SBn, inMemory);
    QCOMPARE(QFileInfo::exists(f.setFile()), written);
    if (written) {
        // A written use file always has the fixed size kUseFileSize, and reading it back gives the
        // whole table that is in memory.
        QCOMPARE(QFileInfo(f.setFile()).size(), qint64(fees::kUseFileSize));
        QCOMPARE(f.loadedFromFiles().UseTable(), f.tables.UseTable());
    }
}

void ParameterDialogsTest::aCellThatIsNoNumberIsMarkedAndSaysWhatItReads() {
    ParameterFixture f;
    {
        FormPtr<TkvrParametersA> dialog = f.open<TkvrParametersA>(f.setFile());
        ParameterGridView* grid = dialog->mGrid();
        // Row 2 is the office building and column 1 is ΣΒν, so the status quotes the kept 1.40.
        grid->SetCellText(2, 1, QStringLiteral("abc"));
        QVERIFY(grid->IsMarked(2, 1));
        QCOMPARE(dialog->StatusLine()->text(),
                 QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: «abc» δεν είναι αριθμός, μένει 1.40"));
        // Row 3, column 3 is the shops' Σστ, so the status quotes 0.30.
        grid->SetCellText(3, 3, QStringLiteral("-"));
        QVERIFY(grid->IsMarked(3, 3));
        QCOMPARE(dialog->StatusLine()->text(), QStringLiteral("«ΚΑΤΑΣΤΗΜΑΤΑ» Σστ: «-» δεν είναι αριθμός, μένει 0.30"));
        // The cell keeps what was typed until the user mends it.
        QCOMPARE(grid->CellText(2, 1), QStringLiteral("abc"));
        // Mending the cell removes its mark and reports the old and new value in the same way as
        // any valid edit.
        grid->SetCellText(3, 3, QStringLiteral("0.45"));
        QVERIFY(!grid->IsMarked(3, 3));
        QCOMPARE(dialog->StatusLine()->text(), QStringLiteral("«ΚΑΤΑΣΤΗΜΑΤΑ» Σστ: ήταν 0.30, διαβάζεται 0.45"));
        // Moving to a cell says what it holds.
        grid->setCurrentCell(0, 1);
        QCOMPARE(dialog->StatusLine()->text(), QStringLiteral("«ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΩΝ (ΜΕΣΗΣ ΚΑΤΗΓΟΡΙΑΣ)» ΣΑ: 1.00"));
    }
    // Gone without OK (as when its owner closes), the dialog stores no letters.
    QCOMPARE(f.tables.UseTable()[1].SBn, 1.4f);
    QCOMPARE(f.tables.UseTable()[2].Sst, 0.45f);
    QVERIFY(QFileInfo::exists(f.setFile()));
}

void ParameterDialogsTest::textStillBeingTypedWhenTheDialogClosesCounts() {
    ParameterFixture f;
    {
        FormPtr<TkvrParametersKM> dialog = f.open<TkvrParametersKM>(f.kmdFile());
        dialog->show();
        // GrEgk is the installations grid, and view cell (1,1) is CellText (2,2): category II μ,
        // which is km(2,2).Mu.
        ParameterGridView* grid = dialog->GrEgk();
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        // Typing starts the edit of the current cell; the dialog goes before Enter.
        QTest::keyClick(grid, Qt::Key_2);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral(".25"));
    }
    // The text left in the open editor was read as 2.25 when the dialog was destroyed, and it was
    // also written to the file.
    QCOMPARE(f.tables.km(2, 2).Mu, 2.25f);
    QCOMPARE(f.loadedFromFiles().km(2, 2).Mu, 2.25f);
}

void ParameterDialogsTest::aFileThatCannotBeWrittenLeavesTheEditsInMemory() {
    ParameterFixture f;
    // A file where a folder should be: nothing can be created below it.
    QFile blocker(f.folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = f.folder.filePath(QStringLiteral("blocker/korvane.SET"));
    {
        FormPtr<TkvrParametersA> dialog = f.open<TkvrParametersA>(unwritable);
        dialog->mGrid()->SetCellText(1, 1, QStringLiteral("1.5"));
    }
    // A failed write still leaves the edit in memory, and it produces exactly one Error message
    // that names the file and its missing folder.
    QCOMPARE(f.tables.UseTable()[0].SBn, 1.5f);
    QCOMPARE(f.sink.messages().size(), std::size_t(1));
    QCOMPARE(f.sink.messages()[0].kind, common::MessageKind::Error);
    QCOMPARE(QString::fromStdString(f.sink.messages()[0].text), QStringLiteral("Λάθος, δεν μπορεί να γράψει αρχείο: ") +
                                                                    unwritable +
                                                                    QStringLiteral(" (ο φάκελός του δεν υπάρχει)"));

    // The sink is emptied so that the KM case is counted on its own.
    f.sink.clear();
    {
        FormPtr<TkvrParametersKM> dialog = f.open<TkvrParametersKM>(f.folder.filePath(QStringLiteral("blocker/k.KMD")));
        // GrArx CellText (3,1) is architectural category III κ, which is km(0,3).Kappa.
        dialog->GrArx()->SetCellText(3, 1, QStringLiteral("2.2"));
    }
    QCOMPARE(f.tables.km(0, 3).Kappa, 2.2f);
    QCOMPARE(f.sink.messages().size(), std::size_t(1));
}

void ParameterDialogsTest::closingWaitsWhileACellIsNoNumber_data() {
    QTest::addColumn<QString>("dialog");
    // closing may be OK, Esc or anything else for the title bar, but every row here uses OK.
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    // Status prefix for the A rows, whose typed cell is the office building's ΣΒν.
    const QString office = QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΒν: ");
    // Άκυρο, Esc and the title bar close without keeping anything: nothing to wait for.
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("OK") << QStringLiteral("abc")
                       << office + QStringLiteral("«abc» δεν είναι αριθμός, μένει 1.40");
    QTest::newRow("A, empty") << QStringLiteral("A") << QStringLiteral("OK") << QString()
                              << office + QStringLiteral("κενό κελί, μένει 1.40");
    QTest::newRow("A, stray letter") << QStringLiteral("A") << QStringLiteral("OK") << QStringLiteral("1.5x")
                                     << office + QStringLiteral("«1.5x» δεν είναι αριθμός, μένει 1.40");
    // In E, column 1 is ΣΗΜ 1, so the kept value is the office building's 2.00 %.
    QTest::newRow("E") << QStringLiteral("E") << QStringLiteral("OK") << QStringLiteral("abc")
                       << QStringLiteral("«ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ» ΣΗΜ 1: «abc» δεν είναι αριθμός, μένει 2.00");
    // In KM, CellText (2,1) of GrArx is category II κ.
    QTest::newRow("KM") << QStringLiteral("KM") << QStringLiteral("OK") << QStringLiteral("abc")
                        << QStringLiteral("«Αρχιτεκτονικά II» κ: «abc» δεν είναι αριθμός, μένει 1.00");
}

void ParameterDialogsTest::closingWaitsWhileACellIsNoNumber() {
    QFETCH(QString, dialog);
    QFETCH(QString, closing);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    ParameterFixture f;
    FormPtr<TFormCloseHelp> form;
    // A, E and KM all derive from ParameterEditing, which carries the refusal hook; the grid is
    // the one whose cell (2,1) gets the typed text.
    ParameterEditing* editing = nullptr;
    ParameterGridView* grid = nullptr;
    if (dialog == QLatin1String("A")) {
        FormPtr<TkvrParametersA> a = f.open<TkvrParametersA>(f.setFile());
        editing = a.get();
        grid = a->mGrid();
        form = std::move(a);
    } else if (dialog == QLatin1String("E")) {
        FormPtr<TkvrParametersE> e = f.open<TkvrParametersE>(f.setFile());
        editing = e.get();
        grid = e->mGrid();
        form = std::move(e);
    } else {
        FormPtr<TkvrParametersKM> km = f.open<TkvrParametersKM>(f.kmdFile());
        editing = km.get();
        grid = km->GrArx();
        form = std::move(km);
    }
    QStringList refusals;
    // The hook collects refusal texts in place of a message box, so the test can count them and
    // close without a user.
    editing->setRefusal([&](QWidget*, const QString& text) { refusals << text; });
    form->show();
    grid->SetCellText(2, 1, typed);
    // The current cell is moved away from the bad cell first, so that finding it current again
    // after the refusal shows that the dialog moved there itself.
    grid->setCurrentCell(0, 1);
    const auto close = [&] {
        if (closing == QLatin1String("OK"))
            QTest::mouseClick(form->CloseBtn(), Qt::LeftButton);
        else if (closing == QLatin1String("Esc"))
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();
    };
    close();
    // Regression: the letters were stored as 0.00 and the dialog closed.
    QVERIFY(form->isVisible());
    // One attempt to close gives exactly one refusal, and its text starts with the row's expected
    // status.
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals[0].startsWith(refusal), qPrintable(refusals[0]));
    // The dialog waits on the cell, in its edit.
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 0);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // A number typed into the reopened editor lets the second close go through without a further
    // refusal.
    editor->setText(QStringLiteral("2.25"));
    close();
    QVERIFY(!form->isVisible());
    QCOMPARE(refusals.size(), 1);
    // Destroying the form stores the edited values into the tables.
    form.reset();
    // The same cell (2,1) reaches a different value in each dialog: architectural category II κ,
    // the office building's ΣΗΜ 1, or its ΣΒν.
    const float stored = dialog == QLatin1String("KM")  ? f.tables.km(0, 2).Kappa
                         : dialog == QLatin1String("E") ? f.tables.UseTable()[1].shm(1)
                                                        : f.tables.UseTable()[1].SBn;
    QCOMPARE(stored, 2.25f);
}

void ParameterDialogsTest::aChangedUseValueSaysItReachesNewBuildings_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    // note tells whether the line saying that new values apply to buildings added later should
    // appear.
    QTest::addColumn<bool>("note");
    // The use table's editors: their values reach the buildings made afterwards.
    QTest::newRow("A, changed") << QStringLiteral("A") << QStringLiteral("1.2") << true;
    // Typing the value the cell already holds is no change, so no note is shown.
    QTest::newRow("A, as it was") << QStringLiteral("A") << QStringLiteral("1.4") << false;
    // Letters are refused, so they are no change either and the note stays hidden.
    QTest::newRow("A, letters") << QStringLiteral("A") << QStringLiteral("abc") << false;
    QTest::newRow("E, changed") << QStringLiteral("E") << QStringLiteral("3") << true;
    // κ and μ reach every later computation: nothing to say.
    QTest::newRow("KM, changed") << QStringLiteral("KM") << QStringLiteral("2.5") << false;
}

void ParameterDialogsTest::aChangedUseValueSaysItReachesNewBuildings() {
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(bool, note);
    ParameterFixture f;
    FormPtr<TFormCloseHelp> form;
    QLabel* noteLine = nullptr;
    ParameterGridView* grid = nullptr;
    if (dialog == QLatin1String("KM")) {
        FormPtr<TkvrParametersKM> km = f.open<TkvrParametersKM>(f.kmdFile());
        noteLine = km->NoteLine();
        grid = km->GrArx();
        form = std::move(km);
    } else {
        // A and E share TkvrParameters, which provides NoteLine and mGrid, so one branch serves
        // both.
        FormPtr<TkvrParameters> use;
        if (dialog == QLatin1String("A"))
            use = f.open<TkvrParametersA>(f.setFile());
        else
            use = f.open<TkvrParametersE>(f.setFile());
        noteLine = use->NoteLine();
        grid = use->mGrid();
        form = std::move(use);
    }
    form->show();
    QVERIFY(!noteLine->isVisible());
    const QRect gridBefore = grid->geometry();
    grid->SetCellText(2, 1, typed);
    QCOMPARE(noteLine->isVisible(), note);
    // Rows without a note have nothing further to check.
    if (!note) return;
    QVERIFY(noteLine->text().startsWith(QStringLiteral("Οι νέες τιμές ισχύουν για τα κτίρια που θα προστεθούν")));
    // The note takes room from the grid and stands whole below the status line.
    QVERIFY(grid->height() < gridBefore.height());
    QVERIFY(noteLine->y() >= grid->geometry().bottom());
    QVERIFY(noteLine->height() >= noteLine->heightForWidth(noteLine->width()));
}

void ParameterDialogsTest::installationGridShowsAndEditsTheLastUse() {
    ParameterFixture f;
    {
        FormPtr<TkvrParametersE> dialog = f.open<TkvrParametersE>(f.setFile());
        ParameterGridView* grid = dialog->mGrid();
        // 51 rows for the 50 uses plus the heading and 20 percentage columns, addressed by
        // CellText as rows 0..51 and columns 0..20.
        QCOMPARE(grid->rowCount(), 51);
        QCOMPARE(grid->columnCount(), 20);
        QCOMPARE(grid->CellText(0, 0), QStringLiteral("ΕΙΔΟΣ ΚΤΙΡΙΟΥ Η ΧΡΗΣΗ"));
        QCOMPARE(grid->CellText(0, 1), QStringLiteral("  1"));
        QCOMPARE(grid->CellText(0, 20), QStringLiteral(" 20"));
        // The house: water supply 2.5 %, the combined study 30 %, "%5.2f".
        QCOMPARE(grid->CellText(1, 1), QStringLiteral(" 2.50"));
        QCOMPARE(grid->CellText(1, 20), QStringLiteral("30.00"));
        QCOMPARE(grid->CellText(51, 0), QStringLiteral("ΙΚΡΙΩΜΑΤΑ ΑΝΤΙΣΤΗΡΙΞΗΣ ΥΦΙΣΤΑΜΕΝΩΝ ΔΟΜΗΜΑΤΩΝ"));
        // CellText row 51 is UseTable()[50], and column 7 is its ΣΗΜ 7.
        QCOMPARE(grid->CellText(51, 7), QStringLiteral(" 0.00"));
        // A comma decimal works in this grid as well: "12,5" reads 12.50.
        grid->SetCellText(51, 7, QStringLiteral("12,5"));
        QCOMPARE(dialog->StatusLine()->text(),
                 QStringLiteral("«ΙΚΡΙΩΜΑΤΑ ΑΝΤΙΣΤΗΡΙΞΗΣ ΥΦΙΣΤΑΜΕΝΩΝ ΔΟΜΗΜΑΤΩΝ» ΣΗΜ 7: ήταν 0.00, διαβάζεται 12.50"));
    }
    QCOMPARE(f.tables.UseTable()[50].shm(7), 12.5f);
    // The edit both lands in memory and is written to the use file that E shares with A.
    QCOMPARE(f.loadedFromFiles().UseTable()[50].shm(7), 12.5f);
}

void ParameterDialogsTest::installationColumnsAreNamedBesideTheGrid() {
    ParameterFixture f;
    FormPtr<TkvrParametersE> dialog = f.open<TkvrParametersE>(f.setFile());
    QTableWidget* info = dialog->infoGr();
    // One row for each of the 20 installation columns, with the study name and the column number.
    // The names cannot be edited.
    QCOMPARE(info->rowCount(), 20);
    QCOMPARE(info->columnCount(), 2);
    QCOMPARE(info->item(0, 0)->text(), QStringLiteral("ΜΕΛΕΤΗ ΕΓΚΑΤΑΣΤΑΣΗΣ ΥΔΡΕΥΣΗΣ"));
    QCOMPARE(info->item(0, 1)->text(), QStringLiteral(" 1"));
    QCOMPARE(info->item(19, 0)->text(), QStringLiteral("ΜΕΛΕΤΗ ΣΥΝΟΛΟΥ ΜΕ ΚΛΙΜΑΤΙΣΜΟ"));
    QCOMPARE(info->item(19, 1)->text(), QStringLiteral("20"));
    QVERIFY(!(info->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The panel stands at the right end of the names column, two heading heights
    // down, shown at the top of the grid; wherever the grid is scrolled, it never
    // covers the name of a row beside it (it steps aside instead).
    dialog->show();
    ParameterGridView* grid = dialog->mGrid();
    QWidget* panel = dialog->PanelInfogr();
    // The panel's right edge meets the right edge of the names column, with the grid's frame
    // counted.
    QCOMPARE(panel->x() + panel->width(), grid->x() + grid->frameWidth() + grid->NameColumnWidth());
    QCOMPARE(panel->y(), grid->y() + 2 * grid->HeadingHeight());
    QVERIFY(panel->isVisible());
    // As on a short screen, where the long names of rows 44 to 47 scroll past the panel.
    grid->resize(grid->width(), 300);
    const QFontMetrics metrics = grid->verticalHeader()->fontMetrics();
    const QPoint namesTopLeft = grid->verticalHeader()->mapTo(grid->parentWidget(), QPoint(0, 0));
    QScrollBar* scroll = grid->verticalScrollBar();
    // Counts the scroll positions at which the panel steps aside by hiding.
    int hidden = 0;
    // Every scroll position is tried: at each one the panel is either hidden or clear of every
    // row's name.
    for (int value = scroll->minimum(); value <= scroll->maximum(); ++value) {
        scroll->setValue(value);
        if (!panel->isVisible()) {
            ++hidden;
            continue;
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            // r + 1, because CellText row 0 is the heading while row r of the view is data row r.
            const QString name = grid->CellText(r + 1, 0);
            // The text with the margin the header keeps before it.
            const QRect text(namesTopLeft + QPoint(0, grid->rowViewportPosition(r)),
                             QSize(metrics.horizontalAdvance(name) + 8, grid->rowHeight(r)));
            QVERIFY2(!text.intersects(panel->geometry()), qPrintable(name));
        }
    }
    // At least one position must have hidden the panel, and at the top it shows again.
    QVERIFY(hidden > 0);
    scroll->setValue(0);
    QVERIFY(panel->isVisible());
}

void ParameterDialogsTest::kmGridsKeepTheCategoryVPairs() {
    ParameterFixture f;
    // Category V pairs unlike the category IV ones, so that a copy of IV would show.
    fees::KmPairs& km = f.tables.KmTable();
    km[fees::KmPairIndex(1, 5)] = {3.9f, 39.0f};
    km[fees::KmPairIndex(2, 5)] = {2.7f, 47.0f};
    {
        FormPtr<TkvrParametersKM> dialog = f.open<TkvrParametersKM>(f.kmdFile());
        QCOMPARE(dialog->Label1()->text(), QStringLiteral("Αρχιτεκτονικά"));
        QCOMPARE(dialog->Label2()->text(), QStringLiteral("Στατικά"));
        QCOMPARE(dialog->Label3()->text(), QStringLiteral("Εγκαταστάσεις"));
        QCOMPARE(dialog->GrArx()->rowCount(), 5);
        QCOMPARE(dialog->GrStat()->rowCount(), 4);
        QCOMPARE(dialog->GrEgk()->rowCount(), 4);
        QCOMPARE(dialog->GrArx()->geometry(), QRect(12, 24, 200, 200));
        QCOMPARE(dialog->GrStat()->geometry(), QRect(252, 24, 200, 200));
        QCOMPARE(dialog->GrEgk()->geometry(), QRect(496, 22, 200, 200));
        const QStringList heading{QStringLiteral("KAT"), QStringLiteral(" κ"), QStringLiteral(" μ")};
        for (int c = 0; c < 3; ++c) QCOMPARE(dialog->GrStat()->CellText(0, c), heading[c]);
        QCOMPARE(dialog->GrArx()->CellText(5, 0), QStringLiteral("  V"));
        // Architectural category V shows its built-in κ 2.90.
        QCOMPARE(dialog->GrArx()->CellText(5, 1), QStringLiteral("2.90"));
        QCOMPARE(dialog->GrStat()->CellText(4, 0), QStringLiteral(" IV"));
        QCOMPARE(dialog->GrStat()->CellText(4, 2), QStringLiteral("35.00"));
        QCOMPARE(dialog->GrEgk()->CellText(1, 1), QStringLiteral("1.50"));
        // Statics category IV κ changes from 3.70 to 3.80.
        dialog->GrStat()->SetCellText(4, 1, QStringLiteral("3.8"));
        QCOMPARE(dialog->StatusLine()->text(), QStringLiteral("«Στατικά IV» κ: ήταν 3.70, διαβάζεται 3.80"));
    }
    const fees::RegulationTables loaded = f.loadedFromFiles();
    // The edited pair is written, and the hidden category V pairs come back from the file as they
    // were set, so saving keeps the whole κ/μ table and not only the rows the grids show.
    QCOMPARE(loaded.km(1, 4), (fees::KmPair{3.8f, 35.0f}));
    QCOMPARE(loaded.km(1, 5), (fees::KmPair{3.9f, 39.0f}));
    QCOMPARE(loaded.km(2, 5), (fees::KmPair{2.7f, 47.0f}));
    QCOMPARE(loaded.KmTable(), f.tables.KmTable());
}

void ParameterDialogsTest::reset_data() {
    QTest::addColumn<QString>("dialog");
    // fileExists: whether a parameter file holds the user's values before the dialog opens.
    // confirmed: the answer to the reset question. editAfter: whether a cell is edited after the
    // reset. written: whether the file's bytes change.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("editAfter");
    QTest::addColumn<bool>("written");
    for (const QString& dialog : {QStringLiteral("A"), QStringLiteral("KM")}) {
        const QByteArray d = dialog.toLatin1();
        QTest::addRow("%s: no file", d.constData()) << dialog << false << true << false << false;
        // With no file, a confirmed reset alone writes nothing, but an edit made after it does
        // write.
        QTest::addRow("%s: no file, then a cell", d.constData()) << dialog << false << true << true << true;
        QTest::addRow("%s: file", d.constData()) << dialog << true << true << false << true;
        // A declined reset keeps both the file and the table as they were.
        QTest::addRow("%s: cancelled", d.constData()) << dialog << true << false << false << false;
    }
}

void ParameterDialogsTest::reset() {
    QFETCH(QString, dialog);
    QFETCH(bool, fileExists);
    QFETCH(bool, confirmed);
    QFETCH(bool, editAfter);
    QFETCH(bool, written);
    ParameterFixture f;
    const bool km = dialog == QLatin1String("KM");
    const QString file = km ? f.kmdFile() : f.setFile();
    // The user's own values, in the file when there is one.
    f.tables.UseTable()[0].SBn = 1.7f;
    // SHM belongs to the E editor, yet a reset in A also returns it to its built-in value.
    f.tables.UseTable()[0].SHM[0] = 4.0f;  // another editor's column: a reset takes it back too
    f.tables.KmTable()[fees::KmPairIndex(0, 3)].Kappa = 2.6f;
    if (fileExists) {
        QVERIFY(km ? f.tables.SaveKmTable(file.toStdString(), f.sink)
                   : f.tables.SaveUseTable(file.toStdString(), f.sink));
    }
    // Empty when there is no file; compared at the end with what is there then.
    const QByteArray before = Bytes(file);
    QStringList questions;
    // Records each question and answers it with the row's confirmed value, in place of a message
    // box.
    const ResetQuestion answer = [&](QWidget*, const QString& text) {
        questions << text;
        return confirmed;
    };
    {
        FormPtr<TkvrParametersA> a;
        FormPtr<TkvrParametersKM> k;
        ParameterGridView* grid = nullptr;
        if (km) {
            k = f.open<TkvrParametersKM>(file);
            k->setResetQuestion(answer);
            QTest::mouseClick(k->ResetBtn(), Qt::LeftButton);
            grid = k->GrArx();
            // GrArx CellText (3,1) is category III κ: the built-in 2.10 after a confirmed reset,
            // or the user's 2.60 otherwise.
            QCOMPARE(grid->CellText(3, 1), confirmed ? QStringLiteral("2.10") : QStringLiteral("2.60"));
            // A confirmed reset marks the dialog changed only when a file existed. With no file
            // the built-in values are already what a start would load, so nothing is written
            // unless a cell is edited afterwards.
            QCOMPARE(k->Changed(), confirmed && fileExists);
        } else {
            a = f.open<TkvrParametersA>(file);
            a->setResetQuestion(answer);
            QTest::mouseClick(a->ResetBtn(), Qt::LeftButton);
            grid = a->mGrid();
            QCOMPARE(grid->CellText(1, 1), confirmed ? QStringLiteral("      1.00") : QStringLiteral("      1.70"));
            QCOMPARE(a->Changed(), confirmed && fileExists);
        }
        // One click asks exactly one question, whatever the answer.
        QCOMPARE(questions, QStringList{QStringLiteral("Κλικ ΟΚ για επαναφορά αρχικών τιμών προγράμματος ")});
        if (editAfter) grid->SetCellText(2, 2, QStringLiteral("55"));
    }
    QCOMPARE(Bytes(file) != before, written);
    // A confirmed reset brings the built-in values back at once, whatever is written.
    if (km)
        QCOMPARE(f.tables.km(0, 3).Kappa == fees::KmDefaults()[fees::KmPairIndex(0, 3)].Kappa, confirmed);
    else
        QCOMPARE(f.tables.UseTable()[0] == fees::UseCatalogue()[0], confirmed);
    // When written, the file matches byte for byte what the table in memory serialises to.
    if (written)
        QCOMPARE(Bytes(file), QByteArray::fromStdString(km ? f.tables.kmFileBytes() : f.tables.useFileBytes()));
}

void ParameterDialogsTest::euroSymbolChoice() {
    // Four radio items; the dialog starts at index 0, "€".
    FormPtr<TEoroSet> dialog = TSaveIniForm::CreateAt<TEoroSet>(nullptr, 0, 0);
    QCOMPARE(dialog->RdG()->title(), QStringLiteral("Σύμβολο Ευρώ"));
    const QStringList texts{QStringLiteral("€"), QStringLiteral("E"), QStringLiteral("Euro"), QStringLiteral("Ευρώ")};
    for (int i = 0; i < 4; ++i) QCOMPARE(dialog->Item(i)->text(), texts[i]);
    QCOMPARE(dialog->GetIndex(), 0);
    dialog->SetIndex(3);
    QCOMPARE(dialog->GetIndex(), 3);
    // Clicking an item changes the index just as SetIndex does.
    dialog->Item(1)->click();
    QCOMPARE(dialog->GetIndex(), 1);
    // The report prints an unknown index as "€"; the dialog shows it so.
    dialog->SetIndex(7);
    QCOMPARE(dialog->GetIndex(), 0);
}

void ParameterDialogsTest::projectNamesAndTheOfficeDefaults() {
    QTemporaryDir folder;
    // A fresh settings store in a temporary folder, so that nothing from an earlier run has been
    // stored.
    const common::IniStore ini(common::ProgramFolder(folder.path().toStdString()));
    const QString iniFile = QString::fromStdString(ini.SettingsIniName());
    std::array<std::string, 9> names;
    // Nine cp1253 texts: the first three are project names, and the last six are office and
    // address lines.
    for (int i = 0; i < 9; ++i) names[i] = ui_common::ToCp(QStringLiteral("κείμενο %1").arg(i + 1));
    {
        FormPtr<TkvrPrjData> dialog = TSaveIniForm::CreateAt<TkvrPrjData>(nullptr, 0, 0, ini);
        dialog->setSettingsFile(iniFile);
        dialog->SetTexts(names);
        // Edits 3..8 are named Edit11, 12, 13, 21, 22, 23, and their ENGDATA keys follow these
        // names: Edit(3) is "11", Edit(4) is "12" and Edit(6) is "21".
        QCOMPARE(dialog->Edit(3)->objectName(), QStringLiteral("Edit11"));
        QCOMPARE(dialog->Edit(8)->objectName(), QStringLiteral("Edit23"));
        QCOMPARE(dialog->Edit(8)->geometry().topLeft(), QPoint(166, 256));
        QCOMPARE(dialog->Label2()->text(), QStringLiteral("Τεχνικό Γραφείο"));
        QCOMPARE(dialog->FromFileBtn()->text(), QStringLiteral("από αρχείο"));
        QCOMPARE(dialog->ToFileBtn()->text(), QStringLiteral("σε αρχείο"));
        QCOMPARE(dialog->GetTexts(), names);

        // Nothing stored yet: "από αρχείο" empties the office and address lines only.
        QTest::mouseClick(dialog->FromFileBtn(), Qt::LeftButton);
        std::array<std::string, 9> expected = names;
        for (int i = 3; i < 9; ++i) expected[i].clear();
        QCOMPARE(dialog->GetTexts(), expected);
        dialog->Edit(3)->setText(QStringLiteral("ΓΡΑΦΕΙΟ ΜΕΛΕΤΩΝ Α.Ε."));
        dialog->Edit(6)->setText(QStringLiteral("Οδός 1, Αθήνα"));
    }
    // Closing stored the office and address typed, the first ones.
    QCOMPARE(Utf8(ini.ReadIniString("", "ENGDATA", "11", "?")), QStringLiteral("ΓΡΑΦΕΙΟ ΜΕΛΕΤΩΝ Α.Ε."));
    QCOMPARE(Utf8(ini.ReadIniString("", "ENGDATA", "12", "?")), QString());
    QCOMPARE(Utf8(ini.ReadIniString("", "ENGDATA", "21", "?")), QStringLiteral("Οδός 1, Αθήνα"));

    // "σε αρχείο" and "από αρχείο" round trip through the settings file.
    {
        FormPtr<TkvrPrjData> dialog = TSaveIniForm::CreateAt<TkvrPrjData>(nullptr, 0, 0, ini);
        dialog->setSettingsFile(iniFile);
        for (int i = 3; i < 9; ++i) dialog->Edit(i)->setText(QStringLiteral("γραμμή %1").arg(i));
        QTest::mouseClick(dialog->ToFileBtn(), Qt::LeftButton);
        for (int i = 0; i < 9; ++i) dialog->Edit(i)->clear();
        QTest::mouseClick(dialog->FromFileBtn(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QVERIFY(dialog->Edit(i)->text().isEmpty());
        for (int i = 3; i < 9; ++i) QCOMPARE(dialog->Edit(i)->text(), QStringLiteral("γραμμή %1").arg(i));
    }
    const OfficeTexts stored = ReadOfficeTexts(ini, "");
    // ReadOfficeTexts returns the six office lines, so stored[i] is Edit(i + 3).
    for (int i = 0; i < 6; ++i) QCOMPARE(Utf8(stored[i]), QStringLiteral("γραμμή %1").arg(i + 3));
}

void ParameterDialogsTest::officeDefaultsAreStoredOnlyTheFirstTime() {
    QTemporaryDir folder;
    const common::IniStore ini(common::ProgramFolder(folder.path().toStdString()));
    const OfficeTexts first{common::Cp("Α"), "", "", common::Cp("Δ"), "", ""};
    const OfficeTexts second{common::Cp("Β"), "", "", common::Cp("Ε"), "", ""};
    // The first store reports true and writes; the second reports false and leaves the first texts
    // in place.
    QVERIFY(StoreFirstOfficeTexts(ini, "", first));
    QVERIFY(!StoreFirstOfficeTexts(ini, "", second));
    QCOMPARE(ReadOfficeTexts(ini, ""), first);
}

void ParameterDialogsTest::mainWindowMenusOpenTheDialogs() {
    test::WindowFixture f;
    for (const char* name :
         {"ParametersArxmenu", "ParametersEgkmenu", "Parameterskm", "EuroSymbolmenu", "ProjeckDataMenu"})
        QVERIFY2(f.action(name)->isEnabled(), name);

    // Σύμβολο Ευρώ: the choice becomes the window's and is kept in the settings file at once.
    f.services.dialogScripts.push_back([](QDialog& d) {
        auto& euro = dynamic_cast<TEoroSet&>(d);
        QCOMPARE(euro.GetIndex(), 0);
        euro.Item(3)->click();
    });
    f.trigger("EuroSymbolmenu");
    // Choosing "Ευρώ" sets the window's index and writes EURO INDEX to the settings file without
    // any further step.
    QCOMPARE(f.window->EuroIndex(), 3);
    const common::IniStore ini(common::ProgramFolder(f.folder.path().toStdString()));
    QCOMPARE(ini.ReadIniInteger("", "EURO", "INDEX", -1), 3);

    // Εργο Ονομασίες: the texts go into the project; the title follows the first.
    f.find<QLineEdit>("EdProject")->setText(QStringLiteral("ΠΑΛΙΟ"));
    f.services.dialogScripts.push_back([](QDialog& d) {
        auto& names = dynamic_cast<TkvrPrjData&>(d);
        QCOMPARE(names.Edit(0)->text(), QStringLiteral("ΠΑΛΙΟ"));
        names.Edit(0)->setText(QStringLiteral("ΝΕΟ ΣΧΟΛΕΙΟ"));
        names.Edit(2)->setText(QStringLiteral("τρίτη γραμμή"));
        names.Edit(4)->setText(QStringLiteral("Μηχανικοί"));
    });
    f.trigger("ProjeckDataMenu");
    const app::Project& project = f.window->project();
    QCOMPARE(Utf8(project.NameTexts[0].text()), QStringLiteral("ΝΕΟ ΣΧΟΛΕΙΟ"));
    QCOMPARE(Utf8(project.NameTexts[2].text()), QStringLiteral("τρίτη γραμμή"));
    QCOMPARE(Utf8(project.NameTexts[4].text()), QStringLiteral("Μηχανικοί"));
    QCOMPARE(Utf8(project.Title.text()), QStringLiteral("ΝΕΟ ΣΧΟΛΕΙΟ"));
    QCOMPARE(f.find<QLineEdit>("EdProject")->text(), QStringLiteral("ΝΕΟ ΣΧΟΛΕΙΟ"));
    // Edit(4) is key "12", stored because this fresh folder had no office texts yet.
    QCOMPARE(Utf8(ini.ReadIniString("", "ENGDATA", "12", "?")), QStringLiteral("Μηχανικοί"));

    // The parameter editors get the program's parameter files.
    f.services.dialogScripts.push_back([&](QDialog& d) {
        // The architectural and installation editors both get korvane.SET in the program folder,
        // and the κ/μ editor gets korvane.KMD.
        QCOMPARE(dynamic_cast<TkvrParametersA&>(d).ParamFileName(), f.path(QStringLiteral("korvane.SET")));
    });
    f.services.dialogScripts.push_back([&](QDialog& d) {
        QCOMPARE(dynamic_cast<TkvrParametersE&>(d).ParamFileName(), f.path(QStringLiteral("korvane.SET")));
    });
    f.services.dialogScripts.push_back([&](QDialog& d) {
        QCOMPARE(dynamic_cast<TkvrParametersKM&>(d).ParamFileName(), f.path(QStringLiteral("korvane.KMD")));
    });
    f.trigger("ParametersArxmenu");
    f.trigger("ParametersEgkmenu");
    f.trigger("Parameterskm");
    // The window opened the dialogs in the order of the triggers, each recorded by its object
    // name.
    QCOMPARE(
        f.services.dialogs,
        (std::vector<QString>{QStringLiteral("EoroSet"), QStringLiteral("kvrPrjData"), QStringLiteral("kvrParametersA"),
                              QStringLiteral("kvrParametersE"), QStringLiteral("kvrParametersKM")}));
    // Every queued script ran, so each trigger opened exactly one dialog.
    QVERIFY(f.services.dialogScripts.empty());
    // Nothing was changed: no parameter file.
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("korvane.SET"))));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("korvane.KMD"))));
}

void ParameterDialogsTest::cancelLeavesEverythingAsItWas_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("escape");
    // Four menus, each closed by Άκυρο and by Esc: eight rows.
    for (const char* menu : {"ParametersArxmenu", "ParametersEgkmenu", "Parameterskm", "EuroSymbolmenu"}) {
        QTest::addRow("%s, Άκυρο", menu) << QString::fromLatin1(menu) << false;
        QTest::addRow("%s, Esc", menu) << QString::fromLatin1(menu) << true;
    }
}

// Regression: the parameter tables and Σύμβολο Ευρώ had only OK and Βοήθεια, and Esc
// kept every edit, a confirmed reset of the table included.
void ParameterDialogsTest::cancelLeavesEverythingAsItWas() {
    QFETCH(QString, menu);
    QFETCH(bool, escape);
    test::WindowFixture f;
    const fees::RegulationTables& tables = f.window->tables();
    // Copies of both tables taken before any dialog opens, to be compared after the cancel.
    const auto use = tables.UseTable();
    const auto km = tables.KmTable();
    f.services.dialogScripts.push_back([&](QDialog& d) {
        auto& form = dynamic_cast<ui_common::TFormCloseHelp&>(d);
        QVERIFY(form.CancelBtn()->isVisibleTo(&form));
        QCOMPARE(form.CancelBtn()->text(), QStringLiteral("Άκυρο"));
        // The Euro dialog changes its choice before being cancelled, so a kept choice would show
        // in EuroIndex.
        if (auto* euro = dynamic_cast<TEoroSet*>(&d)) euro->Item(3)->click();
        // A cell that is no number does not keep Άκυρο from closing.
        const auto noRefusal = [](QWidget*, const QString& text) { QFAIL(qPrintable(text)); };
        // A and E get a confirmed reset, an edit and a cell of letters; KM gets a confirmed reset
        // and an edit.
        if (auto* a = dynamic_cast<TkvrParameters*>(&d)) {
            a->setResetQuestion([](QWidget*, const QString&) { return true; });
            a->setRefusal(noRefusal);
            QTest::mouseClick(a->ResetBtn(), Qt::LeftButton);
            a->mGrid()->SetCellText(1, 1, QStringLiteral("1,70"));
            a->mGrid()->SetCellText(2, 1, QStringLiteral("abc"));
        }
        if (auto* k = dynamic_cast<TkvrParametersKM*>(&d)) {
            k->setResetQuestion([](QWidget*, const QString&) { return true; });
            k->setRefusal(noRefusal);
            QTest::mouseClick(k->ResetBtn(), Qt::LeftButton);
            k->GrArx()->SetCellText(3, 1, QStringLiteral("2.50"));
        }
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(form.CancelBtn(), Qt::LeftButton);
        // Both Esc and Άκυρο leave the dialog marked cancelled.
        QVERIFY(form.Cancelled());
    });
    f.trigger(menu.toLatin1().constData());
    QVERIFY(f.services.dialogScripts.empty());
    // Nothing reached the window, the tables or the files, and the open project was not asked
    // about use values.
    QCOMPARE(f.window->EuroIndex(), 0);
    QCOMPARE(tables.UseTable(), use);
    QCOMPARE(tables.KmTable(), km);
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("korvane.SET"))));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("korvane.KMD"))));
    QVERIFY(f.services.questions.empty());
}

void ParameterDialogsTest::computeAfterAnEditUsesTheNewValue_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("fee");
    // A house (row 1: ΤΑο 9.75, ΣΒν 1, ΣΑ 1) of 100 m², the architectural study at
    // category III, τκ 1.435: K = A = 9.75 x 1 x 100 = 975.00, and with the built-in
    // κ 2.10, μ 50 the fee {κ + μ / ∛[100K/(178.3τκ)]} x 1.06 x A x τκ is 13 342.64.
    //
    // κ of category III made 2.50: q = 100 x 975/(178.3 x 1.435) = 381.0670,
    // g = ∛q = 7.249930, fee = (2.50 + 50/7.249930) x 1.06 x 975.00 x 1.435
    // = (2.50 + 6.896618) x 1483.0725 = 13 935.87.
    QTest::newRow("κ") << QStringLiteral("κ") << QStringLiteral("13 935.87");
    // ΣΒν of the house made 1.20 (it reaches buildings made afterwards: a new
    // project): K = A = 9.75 x 1.20 x 100 = 1170.00, q = 100 x 1170/(178.3 x 1.435)
    // = 457.2805, g = 7.704200, fee = (2.10 + 50/7.704200) x 1.06 x 1170.00 x 1.435
    // = (2.10 + 6.489966) x 1779.6870 = 15 287.45.
    QTest::newRow("ΣΒν") << QStringLiteral("ΣΒν") << QStringLiteral("15 287.45");
}

void ParameterDialogsTest::computeAfterAnEditUsesTheNewValue() {
    QFETCH(QString, edit);
    QFETCH(QString, fee);
    test::WindowFixture f;
    std::vector<std::string> lines;
    // Report handler 0 composes the project's report and keeps its lines, so the fee can be read
    // from them.
    f.window->setReportHandler(0, [&](const ui_common::ReportRequest& r) {
        common::CollectingSink sink;
        QVERIFY(r.project->ComposeReport(sink));
        lines = r.project->ReportLines;
    });
    // The κ edit is written to korvane.KMD and applies to the existing project at once. The ΣΒν
    // edit is written to korvane.SET and is seen only by a project created after it.
    if (edit == QStringLiteral("κ")) {
        f.services.dialogScripts.push_back(
            [](QDialog& d) { dynamic_cast<TkvrParametersKM&>(d).GrArx()->SetCellText(3, 1, QStringLiteral("2.50")); });
        f.trigger("Parameterskm");
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("korvane.KMD"))));
    } else {
        f.services.dialogScripts.push_back(
            [](QDialog& d) { dynamic_cast<TkvrParametersA&>(d).mGrid()->SetCellText(1, 1, QStringLiteral("1,20")); });
        f.trigger("ParametersArxmenu");
        QVERIFY(QFileInfo::exists(f.path(QStringLiteral("korvane.SET"))));
        f.create(f.meletes(QStringLiteral("ΝΕΟ.OIKKvrData")));
    }
    // Building 0 gets use 0, the house, with 100 m² and study 0, the architectural study.
    f.chooseUses(0, {0});
    f.typeInto(QStringLiteral("edx0_0_1"), QStringLiteral("100"));
    f.chooseStudies(0, {0});
    f.trigger("ComputeKvrMenu");
    QString feeLine;
    // The last report line starting with "+Αμοιβή μελέτης" is kept; rfind with position 0 is a
    // prefix test.
    for (const std::string& line : lines)
        if (line.rfind(common::Cp("+Αμοιβή μελέτης"), 0) == 0) feeLine = Utf8(line);
    QVERIFY2(feeLine.contains(QStringLiteral("ΑΡΧΙΤΕΚΤΟΝΙΚΗ ΜΕΛΕΤΗ")), qPrintable(feeLine));
    QVERIFY2(feeLine.contains(fee), qPrintable(feeLine));
}

void ParameterDialogsTest::theOpenProjectTakesChangedUseValuesWhenAsked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("fee");
    // The house of 100 m² as above: its own ΣΒν 1 gives 13 342.64, ΣΒν 1.20 gives 15 287.45.
    QTest::newRow("taken") << QStringLiteral("1,20") << QList<bool>{true} << 1 << QStringLiteral("15 287.45");
    QTest::newRow("declined") << QStringLiteral("1,20") << QList<bool>{false} << 1 << QStringLiteral("13 342.64");
    // Retyping 1.00 is no change: no question is asked, and no answer is queued.
    QTest::newRow("no change, no question")
        << QStringLiteral("1.00") << QList<bool>{} << 0 << QStringLiteral("13 342.64");
}

void ParameterDialogsTest::theOpenProjectTakesChangedUseValuesWhenAsked() {
    QFETCH(QString, typed);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(QString, fee);
    test::WindowFixture f;
    std::vector<std::string> lines;
    f.window->setReportHandler(0, [&](const ui_common::ReportRequest& r) {
        common::CollectingSink sink;
        QVERIFY(r.project->ComposeReport(sink));
        lines = r.project->ReportLines;
    });
    // The project with its house exists before the edit, so the changed use value reaches it only
    // through the question.
    f.chooseUses(0, {0});
    f.typeInto(QStringLiteral("edx0_0_1"), QStringLiteral("100"));
    f.chooseStudies(0, {0});
    for (const bool answer : answers) f.services.answers.push_back(answer);
    f.services.dialogScripts.push_back(
        [typed](QDialog& d) { dynamic_cast<TkvrParametersA&>(d).mGrid()->SetCellText(1, 1, typed); });
    f.trigger("ParametersArxmenu");
    // Exactly one question for a change and none otherwise, and the question is the one
    // UseValuesQuestion gives.
    QCOMPARE(f.services.questions.size(), std::size_t(questions));
    if (questions) QCOMPARE(f.services.questions[0], UseValuesQuestion());
    f.trigger("ComputeKvrMenu");
    QString feeLine;
    for (const std::string& line : lines)
        if (line.rfind(common::Cp("+Αμοιβή μελέτης"), 0) == 0) feeLine = Utf8(line);
    QVERIFY2(feeLine.contains(fee), qPrintable(feeLine));
    // The building keeps its use and area whatever the answer.
    QCOMPARE(f.window->project().Buildings[0]->Uses[0].Area, 100.0f);
}

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ParameterDialogsTest)
#include "qtest_parameter_dialogs.moc"
