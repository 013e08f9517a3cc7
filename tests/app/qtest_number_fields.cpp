// The number fields of the main window (the areas of the uses and τκ): a text that
// does not plainly say one usable number shows red, the status bar says what is
// wrong, the project takes no value from it, and Compute waits until the fields are
// put right.
#include <QLabel>

#include "app/number_fields.h"
#include "common/message_sink.h"
#include "fees/project0.h"
#include "window_fixture.h"

using test::WindowFixture;

// Registers app::NumberCheck with Qt's meta-type system so it can be carried in a QVariant; the
// test itself only reads its valid and problem members.
Q_DECLARE_METATYPE(app::NumberCheck)

namespace {

// True only when the field carries a "numberValid" property and that property is false; a field
// with no such property does not count as wrong.
bool MarkedWrong(const QLineEdit* field) {
    return field->property("numberValid").isValid() && !field->property("numberValid").toBool();
}

// The text of the first status-bar panel, which carries the problem of a wrongly typed field and
// is empty once the field is put right.
QString Status(const WindowFixture& f) {
    return f.find<QLabel>(QStringLiteral("StatusPanel1"))->text();
}

}  // namespace

class NumberFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is checked by checks() with no window; "says" must be a substring of the problem,
    // so an empty "says" holds for any text.
    void checks_data() {
        QTest::addColumn<bool>("area");  // an area, else τκ
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("says");  // part of the problem
        // The typed texts of an area field: a value, or the question which one is meant.
        QTest::newRow("area") << true << "120" << true << "";
        QTest::newRow("area with comma") << true << "120,5" << true << "";
        // A blank, a no-break space and a thin space between thousands are all accepted, and "1
        // 200" later reads as 1200.
        QTest::newRow("1 200") << true << "1 200" << true << "";
        QTest::newRow("1 200 no-break") << true << QStringLiteral("1\u00a0200") << true << "";
        QTest::newRow("1 200 thin") << true << QStringLiteral("1\u2009200") << true << "";
        // A text with both a point and a comma is accepted either way round; the round-trip test
        // reads both as 1200.5.
        QTest::newRow("1.200,50") << true << "1.200,50" << true << "";
        QTest::newRow("1,200.50") << true << "1,200.50" << true << "";
        QTest::newRow("0.350") << true << "0.350" << true << "";
        QTest::newRow("12.75") << true << "12.75" << true << "";
        QTest::newRow("thousands blank") << true << "1 200.5" << true << "";
        QTest::newRow("zero area") << true << "0" << true << "";
        // A single point or comma followed by exactly three digits is refused, and the problem
        // offers both readings; "1,2340", with four digits, is accepted below.
        QTest::newRow("1.200") << true << "1.200" << false << "1 200 ή 1,2; Γράψτε 1200 ή 1,2.";
        QTest::newRow("1,200") << true << "1,200" << false << "1 200 ή 1,2; Γράψτε 1200 ή 1,2.";
        // An area in the shown form " 120.500" is refused, although the τκ " 1.435" is accepted,
        // so areas and τκ follow different rules.
        QTest::newRow("the old shown form") << true << " 120.500" << false << "120 500 ή 120,5;";
        QTest::newRow("abc12") << true << "abc12" << false << "«abc12»: δεν είναι αριθμός";
        QTest::newRow("digits and letters") << true << "12a" << false << "δεν είναι αριθμός";
        // Exponent notation is refused for areas and, as "1e12" below, for τκ.
        QTest::newRow("1e3") << true << "1e3" << false << "δεν είναι αριθμός";
        QTest::newRow("empty") << true << "" << false << "κενό πεδίο";
        // The minus sign U+2212 counts as a minus, so it gets the negative-area problem, not the
        // not-a-number one.
        QTest::newRow("−5") << true << QStringLiteral("\u22125") << false << "αρνητικό εμβαδόν";
        QTest::newRow("negative") << true << "-5" << false << "αρνητικό εμβαδόν";
        QTest::newRow("too large") << true << "2000000000" << false << "πάνω από 1 000 000 000 m²";
        QTest::newRow("τκ") << false << "1.435" << true << "";
        // For τκ, "1,420" is valid where the area "1,200" is not.
        QTest::newRow("τκ 1,420") << false << "1,420" << true << "";
        QTest::newRow("τκ with comma") << false << "1,25" << true << "";
        QTest::newRow("τκ as shown") << false << " 1.435" << true << "";
        // Zero is a valid area but not a valid τκ, which must be above 0.
        QTest::newRow("τκ zero") << false << "0" << false << "πάνω από 0";
        QTest::newRow("τκ negative") << false << "-1" << false << "πάνω από 0";
        QTest::newRow("τκ letters") << false << "x" << false << "δεν είναι αριθμός";
        QTest::newRow("τκ 1e12") << false << "1e12" << false << "δεν είναι αριθμός";
        QTest::newRow("τκ lone minus") << false << "-" << false << "δεν είναι αριθμός";
        // Forty nines are all digits yet beyond a float, so the problem differs from that of
        // letters.
        QTest::newRow("τκ beyond a float") << false << QString(40, QLatin1Char('9')) << false << "πολύ μεγάλος";
    }
    void checks() {
        QFETCH(bool, area);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, says);
        // CheckArea and CheckTk need no window, so the rule can be tested alone.
        const app::NumberCheck check = area ? app::CheckArea(text) : app::CheckTk(text);
        QCOMPARE(check.valid, valid);
        QVERIFY2(check.problem.contains(says), qPrintable(check.problem));
        // A valid text needs nothing more; its problem only had to contain the empty "says".
        if (valid) return;
        // An empty text has nothing to quote, so only non-blank input must appear trimmed inside
        // «».
        if (!text.trimmed().isEmpty())
            QVERIFY(check.problem.contains(QStringLiteral("«") + text.trimmed() + QStringLiteral("»")));
        // Said plainly: what is wrong and that the field holds nothing until mended,
        // never a reading that contradicts it ("δεν είναι αριθμός, διαβάζεται 12.000").
        QVERIFY2(check.problem.contains(QStringLiteral("Το πεδίο μένει χωρίς τιμή ώσπου να διορθωθεί.")),
                 qPrintable(check.problem));
        // Bans the contradicting wording quoted in the comment above.
        QVERIFY2(!check.problem.contains(QStringLiteral("διαβάζεται")), qPrintable(check.problem));
    }

    // What the field holds reads back: areas are shown without trailing zero decimals,
    // with blanks between thousands, and a shown area typed again is the same area.
    void typedAreasReachTheProjectAndAreShownAsTheyRead_data() {
        // Columns: the typed text, the float the project must hold, and the text the field shows
        // after ProjectToWindow.
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 200") << "1 200" << 1200.0f << "1 200";
        QTest::newRow("1.200,50") << "1.200,50" << 1200.5f << "1 200.5";
        QTest::newRow("1,200.50") << "1,200.50" << 1200.5f << "1 200.5";
        QTest::newRow("240") << "240" << 240.0f << "240";
        QTest::newRow("120,5") << "120,5" << 120.5f << "120.5";
        QTest::newRow("0.350") << "0.350" << 0.35f << "0.35";
        // Four digits after the comma read as decimals, 1.234, and the shown form keeps the four
        // digits as "1.2340".
        QTest::newRow("1,234 as decimals") << "1,2340" << 1.234f << "1.2340";
    }
    void typedAreasReachTheProjectAndAreShownAsTheyRead() {
        QFETCH(QString, text);
        QFETCH(float, stored);
        QFETCH(QString, shown);
        WindowFixture f;
        // Choosing study 0 and use 0 of building 0 gives GetUse(0, 0, ...) a use to return.
        f.chooseStudies(0, {0});
        f.chooseUses(0, {0});
        f.typeInto(QStringLiteral("edx0_0_1"), text);
        f.window->WindowToProject();
        float read = 0;
        std::string name;
        QVERIFY(f.window->project().GetUse(0, 0, read, name));
        QCOMPARE(read, stored);
        // ProjectToWindow rewrites the field from the stored float, so the comparison checks the
        // whole round trip, not the typed text.
        f.window->ProjectToWindow();
        auto* area = f.find<QLineEdit>(QStringLiteral("edx0_0_1"));
        QCOMPARE(area->text(), shown);
        // A shown area must pass the check again when read back.
        QVERIFY(!MarkedWrong(area));
    }

    // Regression: "abc" was stored as 0 while the field still showed "abc", and the
    // report priced the use at 0 m² without a word.
    void aWrongAreaShowsAndStopsCompute_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc12";
        QTest::newRow("negative") << "-180";
        QTest::newRow("too large") << "2000000000";
        QTest::newRow("ambiguous") << "1.200";
    }
    void aWrongAreaShowsAndStopsCompute() {
        QFETCH(QString, text);
        // A wrong text keeps no value: the project holds the last area the field took.
        const float stored = 95.0f;
        WindowFixture f;
        int computed = 0;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest&) { ++computed; });
        f.setBuildings(2);
        f.chooseStudies(1, {0});
        f.chooseUses(1, {0});
        auto* area = f.find<QLineEdit>(QStringLiteral("edx1_0_1"));
        // Storing 95 first gives a previous value that the wrong text below must leave in place.
        f.typeInto(QStringLiteral("edx1_0_1"), QStringLiteral("95"));
        f.window->WindowToProject();
        f.typeInto(QStringLiteral("edx1_0_1"), text);
        QVERIFY(MarkedWrong(area));
        // The status quotes the typed text, and the field's tooltip repeats the status.
        QVERIFY2(Status(f).contains(QStringLiteral("«") + text + QStringLiteral("»")), qPrintable(Status(f)));
        QVERIFY(area->toolTip().contains(Status(f)));

        f.window->WindowToProject();
        // read starts at 1, not 95, so a GetUse that wrote nothing would fail the comparison.
        float read = 1;
        std::string name;
        QVERIFY(f.window->project().GetUse(1, 0, read, name));
        QCOMPARE(read, stored);

        // Starting from the first building's tab, Compute must switch to tab 1 and focus the wrong
        // field to show it.
        auto* tabs = f.find<QTabWidget>(QStringLiteral("KtirioTab"));
        tabs->setCurrentIndex(0);
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 0);
        // Exactly one message, naming the building and the text, and the report handler is never
        // called.
        QCOMPARE(f.services.messages.size(), std::size_t(1));
        QVERIFY(f.services.messages[0].contains(QStringLiteral("ΚΤΙΡΙΟ 2")));
        QVERIFY(f.services.messages[0].contains(text));
        QCOMPARE(tabs->currentIndex(), 1);  // the wrong field is shown
        QCOMPARE(f.window->focusWidget(), area);

        // Typing a right value clears the mark and the status with no further step, and Compute
        // then runs once.
        f.typeInto(QStringLiteral("edx1_0_1"), QStringLiteral("120"));
        QVERIFY(!MarkedWrong(area));
        QVERIFY(Status(f).isEmpty());
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 1);
    }

    // Regression: Αποθήκευση wrote "abc12" as 12 m² and "-180" as -180 m² without a word.
    void saveWithAWrongFieldAsksToGoBackOrSaveItEmpty_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saveEmpty");
        QTest::newRow("letters, go back") << "abc12" << false;
        QTest::newRow("letters, save empty") << "abc12" << true;
        QTest::newRow("negative, save empty") << "-180" << true;
        QTest::newRow("ambiguous, go back") << "1.200" << false;
    }
    void saveWithAWrongFieldAsksToGoBackOrSaveItEmpty() {
        QFETCH(QString, text);
        QFETCH(bool, saveEmpty);
        WindowFixture f;
        const QString file = f.meletes(QStringLiteral("wrong.OIKKvrData"));
        f.create(file);
        f.setBuildings(2);
        f.chooseStudies(1, {0});
        f.chooseUses(1, {0});
        f.typeInto(QStringLiteral("edx1_0_1"), QStringLiteral("95"));
        // This first save writes 95 to the file; answering "go back" later must leave the file as
        // it is.
        f.trigger("SaveMenu");
        f.typeInto(QStringLiteral("edx1_0_1"), text);
        auto* tabs = f.find<QTabWidget>(QStringLiteral("KtirioTab"));
        tabs->setCurrentIndex(0);
        const std::size_t asked = f.services.questions.size();
        // The answer is queued before the save that asks, and exactly one new question must
        // follow.
        f.services.answers.push_back(saveEmpty);
        f.trigger("SaveMenu");
        QCOMPARE(f.services.questions.size(), asked + 1);
        const QString question = f.services.questions.back();
        // The question names the building, the area as typed, and the use.
        for (const QString& named :
             {QStringLiteral("ΚΤΙΡΙΟ 2"), QStringLiteral("Εμβαδόν «") + text + QStringLiteral("»"),
              QStringLiteral("χρήση ")})
            QVERIFY2(question.contains(named), qPrintable(question));

        fees::RegulationTables tables;
        fees::TkvrPROJECT0 saved(tables);
        common::SilentSink sink;
        QVERIFY(saved.LoadFromFile(file.toStdString(), sink));
        float area = -1;
        std::string name;
        QVERIFY(saved.GetUse(1, 0, area, name));
        auto* field = f.find<QLineEdit>(QStringLiteral("edx1_0_1"));
        // Saving empty writes 0 and clears the field; going back keeps 95 in the file and the
        // wrong text in the field, with its tab shown and focus on it.
        if (saveEmpty) {
            QCOMPARE(area, 0.0f);  // never 12, never -180
            QCOMPARE(field->text(), QString());
        } else {
            QCOMPARE(area, 95.0f);  // the file as it was
            QCOMPARE(field->text(), text);
            QCOMPARE(tabs->currentIndex(), 1);
            QCOMPARE(f.window->focusWidget(), field);
        }
    }

    void aWrongTkShowsAndStopsCompute() {
        WindowFixture f;
        int computed = 0;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest&) { ++computed; });
        auto* tk = f.find<QLineEdit>(QStringLiteral("EdTk"));
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1,2x"));
        QVERIFY(MarkedWrong(tk));
        // The τκ check reports "1,2x" as not a number, so "1,2" is not read from it.
        QVERIFY(Status(f).contains(QStringLiteral("«1,2x»: δεν είναι αριθμός")));
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 0);
        // The refusal names τκ and quotes the wrong text.
        QVERIFY(f.services.messages.back().contains(QStringLiteral("τκ «1,2x»")));
        // Choosing a year puts a right value in.
        f.find<QComboBox>(QStringLiteral("TkCombo"))->activated(3);
        // Choosing a year puts a valid value into EdTk, which clears the mark, so Compute then
        // runs once.
        QVERIFY(!MarkedWrong(tk));
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 1);
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, feeding every _data
// row to the slot of the same name.
QTEST_MAIN(NumberFieldsTest)
#include "qtest_number_fields.moc"
