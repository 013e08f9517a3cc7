// The number fields of the main window (the areas of the uses and τκ): a text that
// does not plainly say a usable number shows red, the status bar says what was
// read, the project keeps the value the parser reads, and Compute waits until the
// fields are put right.
#include <QLabel>

#include "app/number_fields.h"
#include "window_fixture.h"

using test::WindowFixture;

Q_DECLARE_METATYPE(app::NumberCheck)

namespace {

bool MarkedWrong(const QLineEdit* field) {
    return field->property("numberValid").isValid() && !field->property("numberValid").toBool();
}

QString Status(const WindowFixture& f) {
    return f.find<QLabel>(QStringLiteral("StatusPanel1"))->text();
}

}  // namespace

class NumberFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void checks_data() {
        QTest::addColumn<bool>("area");  // an area, else τκ
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("says");  // part of the problem
        QTest::newRow("area") << true << "120" << true << "";
        QTest::newRow("area with comma") << true << "120,5" << true << "";
        QTest::newRow("area as shown") << true << " 120.500" << true << "";
        QTest::newRow("thousands blank") << true << "1 200.5" << true << "";
        QTest::newRow("zero area") << true << "0" << true << "";
        QTest::newRow("letters") << true << "abc" << false << "δεν είναι αριθμός, διαβάζεται 0.000";
        QTest::newRow("digits and letters") << true << "12a" << false << "διαβάζεται 12.000";
        QTest::newRow("exponent") << true << "1e3" << false << "διαβάζεται 1000.000";
        QTest::newRow("two separators") << true << "1.200,5" << false << "δεν είναι αριθμός";
        QTest::newRow("empty") << true << "" << false << "κενό, διαβάζεται 0.000";
        QTest::newRow("negative") << true << "-5" << false << "αρνητικός";
        QTest::newRow("too large") << true << "2000000000" << false << "πολύ μεγάλος αριθμός (το πολύ 1000000000.000)";
        QTest::newRow("τκ") << false << "1.435" << true << "";
        QTest::newRow("τκ with comma") << false << "1,25" << true << "";
        QTest::newRow("τκ as shown") << false << " 1.435" << true << "";
        QTest::newRow("τκ zero") << false << "0" << false << "πάνω από 0";
        QTest::newRow("τκ negative") << false << "-1" << false << "πάνω από 0";
        QTest::newRow("τκ letters") << false << "x" << false << "δεν είναι αριθμός, διαβάζεται 0.000";
        QTest::newRow("τκ lone minus") << false << "-" << false << "μένει η προηγούμενη τιμή";
        QTest::newRow("τκ beyond a float") << false << QString(40, QLatin1Char('9')) << false << "πολύ μεγάλος";
    }
    void checks() {
        QFETCH(bool, area);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, says);
        const app::NumberCheck check = area ? app::CheckArea(text) : app::CheckTk(text);
        QCOMPARE(check.valid, valid);
        QVERIFY2(check.problem.contains(says), qPrintable(check.problem));
        if (!valid) QVERIFY(check.problem.contains(QStringLiteral("«") + text.trimmed() + QStringLiteral("»")));
    }

    // Regression: "abc" was stored as 0 while the field still showed "abc", and the
    // report priced the use at 0 m² without a word.
    void aWrongAreaShowsAndStopsCompute_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("stored");  // what the project keeps, as the parser reads it
        QTest::newRow("letters") << "abc" << 0.0f;
        QTest::newRow("negative") << "-5" << -5.0f;
        QTest::newRow("too large") << "2000000000" << 2e9f;
    }
    void aWrongAreaShowsAndStopsCompute() {
        QFETCH(QString, text);
        QFETCH(float, stored);
        WindowFixture f;
        int computed = 0;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest&) { ++computed; });
        f.setBuildings(2);
        f.chooseStudies(1, {0});
        f.chooseUses(1, {0});
        auto* area = f.find<QLineEdit>(QStringLiteral("edx1_0_1"));
        f.typeInto(QStringLiteral("edx1_0_1"), text);
        QVERIFY(MarkedWrong(area));
        QVERIFY2(Status(f).contains(QStringLiteral("«") + text + QStringLiteral("»")), qPrintable(Status(f)));
        QVERIFY(area->toolTip().contains(Status(f)));

        f.window->WindowToProject();
        float read = 1;
        std::string name;
        QVERIFY(f.window->project().GetUse(1, 0, read, name));
        QCOMPARE(read, stored);

        auto* tabs = f.find<QTabWidget>(QStringLiteral("KtirioTab"));
        tabs->setCurrentIndex(0);
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 0);
        QCOMPARE(f.services.messages.size(), std::size_t(1));
        QVERIFY(f.services.messages[0].contains(QStringLiteral("ΚΤΙΡΙΟ 2")));
        QVERIFY(f.services.messages[0].contains(text));
        QCOMPARE(tabs->currentIndex(), 1);  // the wrong field is shown
        QCOMPARE(f.window->focusWidget(), area);

        f.typeInto(QStringLiteral("edx1_0_1"), QStringLiteral("120"));
        QVERIFY(!MarkedWrong(area));
        QVERIFY(Status(f).isEmpty());
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 1);
    }

    void aWrongTkShowsAndStopsCompute() {
        WindowFixture f;
        int computed = 0;
        f.window->setReportHandler(0, [&](const ui_common::ReportRequest&) { ++computed; });
        auto* tk = f.find<QLineEdit>(QStringLiteral("EdTk"));
        f.typeInto(QStringLiteral("EdTk"), QStringLiteral("1,2x"));
        QVERIFY(MarkedWrong(tk));
        QVERIFY(Status(f).contains(QStringLiteral("διαβάζεται 1.200")));
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 0);
        QVERIFY(f.services.messages.back().contains(QStringLiteral("τκ «1,2x»")));
        // Choosing a year puts a right value in.
        f.find<QComboBox>(QStringLiteral("TkCombo"))->activated(3);
        QVERIFY(!MarkedWrong(tk));
        f.trigger("ComputeKvrMenu");
        QCOMPARE(computed, 1);
    }
};

QTEST_MAIN(NumberFieldsTest)
#include "qtest_number_fields.moc"
