// The routines every window shares: version text, local texts, dialog fonts,
// row helpers, the printer-problem warning, number format, message boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/dialog_shared.h"
#include "app/message_box_sink.h"
#include "app/number_format.h"
#include "app/print_problem.h"
#include "app/version_text.h"
#include "common/ini_store.h"
#include "common/program_folder.h"

using namespace app;

// Qt Test runs each private slot in turn, and a slot with a _data partner runs once for every row
// added there, reading that row through QFETCH and QTEST. SetSystemIsGreek changes process-wide
// state, so the tests that change it set the Greek system back to true before they end.
class DialogSharedTest : public QObject {
    Q_OBJECT
private slots:
    void versionText_data();
    void versionText();
    void programVersionHasTheDateForm();
    void localText_data();
    void localText();
    void dialogFontChoice_data();
    void dialogFontChoice();
    void dialogFontComesFromTheDefaultSettingsFile();
    void dialogFontsAndHintsOnANonGreekSystem();
    void rowHelpers();
    void captionLabelReplacesTheGroupTitle();
    void printProblemWarning();
    void numberFormat_data();
    void numberFormat();
    void messageBoxes_data();
    void messageBoxes();
};

// Kinds 4, 7, 2 and 22 read the version as year.month.day and write it as day.month.year, with a
// two-digit day and month and a trailing blank. For example, "2026.1.28.8" becomes "28.01.2026 ".
// Kinds 0, 1 and 3 keep the version text unchanged after their prefix.
void DialogSharedTest::versionText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("status bar") << "2026.1.28.8" << 4 << "Vers.28.01.2026 ";
    QTest::newRow("date alone") << "2026.1.28.8" << 7 << "28.01.2026 ";
    QTest::newRow("word and date") << "2026.1.28.8" << 2 << "Έκδοση 28.01.2026 ";
    QTest::newRow("kind 22") << "2026.12.5.1" << 22 << "Έκδοση 05.12.2026 ";
    QTest::newRow("word and version") << "2026.1.28.8" << 1 << "Έκδοση 2026.1.28.8";
    QTest::newRow("V") << "2026.1.28.8" << 3 << "V 2026.1.28.8";
    QTest::newRow("version alone") << "2026.1.28.8" << 0 << "2026.1.28.8";
    // An empty version gives a short zero date with no trailing blank. A two-digit year of 26
    // comes out as 2006, and a version with no day part shows 00 for the day.
    QTest::newRow("missing version") << "" << 4 << "Vers.00.00.00";
    QTest::newRow("two-digit year") << "26.1.2.3" << 7 << "02.01.2006 ";
    QTest::newRow("no day") << "2026.12" << 4 << "Vers.00.12.2026 ";
}

// QTEST compares the result with the "text" column of the current row and names that row when the
// check fails.
void DialogSharedTest::versionText() {
    QFETCH(QString, version);
    QFETCH(int, kind);
    QTEST(VersionText(kind, version), "text");
}

void DialogSharedTest::programVersionHasTheDateForm() {
    // The one-argument form uses the program's own version, so only its shape is checked. That
    // shape is "Vers.", two digits, a dot, two digits, a dot, four digits and one blank, as kind 4
    // gives in versionText_data. QVERIFY2 prints the actual text when the check fails.
    static const QRegularExpression form(QStringLiteral("^Vers\\.\\d\\d\\.\\d\\d\\.\\d{4} $"));
    QVERIFY2(form.match(VersionText(4)).hasMatch(), qPrintable(VersionText(4)));
}

// On a Greek system the result is the Greek text, whatever English text is given. On any other
// system the English text is used, and an empty English text falls back to the Greek one.
void DialogSharedTest::localText_data() {
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("text");
    QTest::newRow("Greek system, English given") << true << "Pages"
                                                 << "Σελίδες";
    QTest::newRow("other system, English given") << false << "Pages"
                                                 << "Pages";
    QTest::newRow("other system, no English") << false << ""
                                              << "Σελίδες";
}

void DialogSharedTest::localText() {
    QFETCH(bool, greek);
    QFETCH(QString, english);
    // LocalText reads this process-wide flag. The flag is set back to true after the check so that
    // the next rows and tests start on a Greek system.
    SetSystemIsGreek(greek);
    QTEST(LocalText(QStringLiteral("Σελίδες"), english), "text");
    SetSystemIsGreek(true);
}

// Choices 7 and 9 name the same font on either system. Only choice 0 depends on the system: MS
// Sans Serif on a Greek system, Arial on any other.
void DialogSharedTest::dialogFontChoice_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("font");
    QTest::newRow("7") << 7 << true << "Arial";
    QTest::newRow("9") << 9 << true << "Segoe UI";
    QTest::newRow("0 Greek") << 0 << true << "MS Sans Serif";
    QTest::newRow("0 other") << 0 << false << "Arial";
    QTest::newRow("9 other") << 9 << false << "Segoe UI";
}

void DialogSharedTest::dialogFontChoice() {
    QFETCH(int, choice);
    QFETCH(bool, greek);
    QTEST(DialogFontNameFor(choice, greek), "font");
}

void DialogSharedTest::dialogFontComesFromTheDefaultSettingsFile() {
    QTemporaryDir dir;
    // A ProgramFolder built on the temporary directory gives the paths with the extensions used
    // below, and the store reads its files through it.
    const common::ProgramFolder folder(dir.path().toStdString());
    const common::IniStore store(folder);
    // The unnamed ofstream is flushed and closed at the end of this statement, so FONT=9 is
    // complete on disk before InitDialogShared reads it. Font 9 maps to Segoe UI, as in
    // dialogFontChoice.
    std::ofstream(folder.pathWithExtension(".DefaultINI"), std::ios::binary) << "[MAIN]\r\nFONT=9\r\n";
    InitDialogShared(store);
    QCOMPARE(DialogFontName(), QStringLiteral("Segoe UI"));
    // The settings file is the .INI path in the same folder that holds the .DefaultINI file.
    QCOMPARE(SettingsIniName(), QString::fromStdString(folder.pathWithExtension(".INI").string()));
    // The Greek system and the MS Sans Serif font are set again so that the tests after this one
    // see them.
    SetSystemIsGreek(true);
    SetDialogFontName(QStringLiteral("MS Sans Serif"));
}

void DialogSharedTest::dialogFontsAndHintsOnANonGreekSystem() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setToolTip(QStringLiteral("κλείσιμο παράθυρου"));
    auto* heading = new QLabel(&window);
    // The heading gets its own bold 14-point font so the test can show that ApplyDialogFonts
    // changes only the family of each child and keeps its weight and size.
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(14);
    heading->setFont(bold);

    SetDialogFontName(QStringLiteral("Arial"));
    SetSystemIsGreek(false);
    ApplyDialogFonts(&window);
    // The flag is set back before the checks, so a failing QCOMPARE cannot leave the process on a
    // non-Greek system.
    SetSystemIsGreek(true);
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
    QCOMPARE(heading->font().family(), QStringLiteral("Arial"));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->font().pointSize(), 14);
    // On a non-Greek system the Greek tooltip is removed entirely rather than translated.
    QCOMPARE(button->toolTip(), QString());
}

void DialogSharedTest::rowHelpers() {
    QWidget parent;
    auto make = [&](QRect r) {
        auto* w = new QWidget(&parent);
        w->setGeometry(r);
        return w;
    };
    QWidget* a = make({10, 20, 50, 30});
    QWidget* b = make({0, 0, 40, 10});
    // Widget a runs from x 10 to 60 (10 + 50), so PlaceRightOf puts b one pixel past that, at x
    // 61.
    PlaceRightOf(a, b);
    QCOMPARE(b->x(), 61);
    // PlaceLeftOf ends b a gap of 3 before the left edge of a: 10 - 40 - 3 = -27.
    PlaceLeftOf(b, a, 3);
    QCOMPARE(b->x(), 10 - 40 - 3);
    // Widget b is 10 high and is centred on a, which is 30 high at y 20: 20 + (30 - 10) / 2 = 30.
    CenterVerticallyOn(a, b);
    QCOMPARE(b->y(), 20 + (30 - 10) / 2);

    QWidget* c0 = make({5, 100, 20, 21});
    QWidget* c1 = make({0, 0, 30, 16});
    QWidget* c2 = make({0, 0, 25, 12});
    // The first box stays where it is. Each next box starts one pixel after the one before and is
    // centred on the first box's height using integer division. So c1 goes to x 5 + 20 + 1 = 26
    // and y 100 + (21 - 16) / 2 = 102, and c2 goes to x 26 + 30 + 1 = 57 and y 100 + (21 - 12) / 2
    // = 104.
    RowOfCheckBoxes({c0, c1, c2});
    QCOMPARE(c1->pos(), QPoint(26, 102));
    QCOMPARE(c2->pos(), QPoint(57, 104));
    QCOMPARE(c0->pos(), QPoint(5, 100));

    QWidget* b0 = make({0, 9, 75, 25});
    QWidget* b1 = make({0, 9, 75, 25});
    QWidget* b2 = make({300, 9, 75, 25});
    // The last widget stays where it is, and each earlier widget ends one pixel before the next.
    // So b1 goes to x 300 - 75 - 1 = 224, and b0 goes to x 224 - 75 - 1 = 148.
    ChainLeft({b0, b1, b2});
    QCOMPARE(b1->x(), 300 - 75 - 1);
    QCOMPARE(b0->x(), 300 - 2 * 75 - 2);
}

void DialogSharedTest::captionLabelReplacesTheGroupTitle() {
    QWidget parent;
    auto* group = new QGroupBox(QStringLiteral("Εξαγωγή κειμένου"), &parent);
    group->setGeometry(20, 60, 200, 80);
    QLabel* label = new QLabel(QStringLiteral("old"), &parent);
    // QPointer turns null when the QLabel it watches is deleted. The checks below therefore show
    // that the old label was destroyed and that label was pointed at a new one.
    QPointer<QLabel> old(label);
    // The group sits at (20, 60) and is 200 wide. The arguments 18 and 4 put the label at (20 + 4,
    // 60 - 18) = (24, 42), as wide as the group. The group's title moves into the label, and the
    // group's own title becomes empty.
    CaptionLabelOverRadioGroup(label, group, &parent, 18, 4);
    QVERIFY(old.isNull());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Εξαγωγή κειμένου"));
    QCOMPARE(group->title(), QString());
    QCOMPARE(label->geometry().topLeft(), QPoint(24, 42));
    QCOMPARE(label->width(), 200);

    group->setTitle(QStringLiteral("Σελίδες"));
    // With -1 the label sits directly on top of the group: its bottom edge lands on the group's
    // top at y 60, whatever the label's height.
    CaptionLabelOverRadioGroup(label, group, &parent, -1, 0);
    QCOMPARE(label->y(), 60 - label->height());
}

void DialogSharedTest::printProblemWarning() {
    // The warning is seven lines joined by '\n', and only the first and the last line are checked
    // word for word.
    const QStringList lines = PrintProblemText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.first(), QStringLiteral("Προσοχή!, Η εκτύπωση ή η προεπισκόπηση του τεύχους δεν μπορεί να γίνει,"));
    QCOMPARE(lines.last(), QStringLiteral("*Επανατοποθέτησε τον οδηγό (driver) του εκτυπωτή."));
    // The box built for the warning has the warning icon, only an Ok button and the same text.
    const auto box = MakePrintProblemBox();
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->text(), PrintProblemText());
}

void DialogSharedTest::numberFormat_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    // Kinds 0 to 3 each pick a pair of decimal and thousands separators. Any other kind, here 9,
    // gets the same pair as kind 0.
    QTest::newRow("0") << 0 << QChar(u'.') << QChar(u' ');
    QTest::newRow("1") << 1 << QChar(u',') << QChar(u' ');
    QTest::newRow("2") << 2 << QChar(u',') << QChar(u'.');
    QTest::newRow("3") << 3 << QChar(u'.') << QChar(u',');
    QTest::newRow("other") << 9 << QChar(u'.') << QChar(u' ');
}

void DialogSharedTest::numberFormat() {
    QFETCH(int, kind);
    const NumberFormat f = NumberFormatFor(kind);
    QTEST(f.decimalSeparator, "decimal");
    QTEST(f.thousandSeparator, "thousands");
    // Every kind shares the '/' date separator and the dd/MM/yyyy short date form.
    QCOMPARE(f.dateSeparator, QChar(u'/'));
    QCOMPARE(f.shortDateFormat, QStringLiteral("dd/MM/yyyy"));

    // SetNumberFormat also changes the default QLocale. The expected text for 12345.5 has no
    // thousands separator, so that locale writes none; kind 2, for example, gives "12345,5".
    SetNumberFormat(kind);
    QFETCH(QChar, decimal);
    // What the widgets show must read back with the program's own separator.
    QCOMPARE(QLocale().toString(12345.5, 'f', 1), QStringLiteral("12345") + decimal + QStringLiteral("5"));
    // Kind 0 is set again so that the default locale and CurrentNumberFormat hold '.' for the
    // tests that follow.
    SetNumberFormat(0);
    QCOMPARE(CurrentNumberFormat().decimalSeparator, QChar(u'.'));
}

void DialogSharedTest::messageBoxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    // Error, Warning and Information map to the Critical, Warning and Information icons of
    // QMessageBox.
    QTest::newRow("error") << int(common::MessageKind::Error) << int(QMessageBox::Critical);
    QTest::newRow("warning") << int(common::MessageKind::Warning) << int(QMessageBox::Warning);
    QTest::newRow("information") << int(common::MessageKind::Information) << int(QMessageBox::Information);
}

void DialogSharedTest::messageBoxes() {
    QFETCH(int, kind);
    const MessageBoxSink sink;
    // A file name is shown as it is, never read as markup.
    const auto box = sink.makeBox(common::MessageKind(kind), "Λάθος, δεν μπορεί να διαβάσει αρχείο: <b>x</b>\rτέλος");
    QTEST(int(box->icon()), "icon");
    // The '\r' in the given text comes out as '\n' in the box. Every kind gets only the Ok button.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο: <b>x</b>\nτέλος"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot of
// DialogSharedTest.
QTEST_MAIN(DialogSharedTest)
#include "qtest_dialog_shared.moc"
