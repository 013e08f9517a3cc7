// The program's version text and the number format of the whole run.
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include "app/number_format.h"
#include "app/version_text.h"

using namespace app;

// Tests that a version string and a kind number give the texts the program shows, and that each
// kind selects a process-wide number format. The data functions feed rows to versionText and
// numberFormat through QFETCH and QTEST. init saves the default locale before each test. cleanup
// sets format 0 and puts that locale back, because SetNumberFormat changes what QLocale() gives in
// later tests.
class VersionAndNumberFormatTest : public QObject {
    Q_OBJECT
private:
    QLocale m_savedLocale;

private slots:
    // The number format is process-wide; the tests that change it put back the
    // program's own format and the default locale of the process.
    void init() { m_savedLocale = QLocale(); }
    void cleanup() {
        SetNumberFormat(0);
        QLocale::setDefault(m_savedLocale);
    }

    void versionText_data();
    void versionText();
    void programVersionHasTheDateForm();
    void numberFormat_data();
    void numberFormat();
};

void VersionAndNumberFormatTest::versionText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The date kinds pad day and month to two digits and end with a space, e.g. "2026.1.28.8" at
    // kind 4 gives "Vers.28.01.2026 ".
    QTest::newRow("status bar") << "2026.1.28.8" << 4 << "Vers.28.01.2026 ";
    QTest::newRow("date alone") << "2026.1.28.8" << 7 << "28.01.2026 ";
    QTest::newRow("word and date") << "2026.1.28.8" << 2 << "Έκδοση 28.01.2026 ";
    QTest::newRow("kind 22") << "2026.12.5.1" << 22 << "Έκδοση 05.12.2026 ";
    QTest::newRow("word and version") << "2026.1.28.8" << 1 << "Έκδοση 2026.1.28.8";
    QTest::newRow("V") << "2026.1.28.8" << 3 << "V 2026.1.28.8";
    QTest::newRow("version alone") << "2026.1.28.8" << 0 << "2026.1.28.8";
    // An empty version gives the zero date "Vers.00.00.00", with no trailing space.
    QTest::newRow("missing version") << "" << 4 << "Vers.00.00.00";
    QTest::newRow("two-digit year") << "26.1.2.3" << 7 << "02.01.2006 ";
    // A version without a day shows 00 in the day's place.
    QTest::newRow("no day") << "2026.12" << 4 << "Vers.00.12.2026 ";
}

void VersionAndNumberFormatTest::versionText() {
    QFETCH(QString, version);
    QFETCH(int, kind);
    QTEST(VersionText(kind, version), "text");
}

void VersionAndNumberFormatTest::programVersionHasTheDateForm() {
    static const QRegularExpression form(QStringLiteral("^Vers\\.\\d\\d\\.\\d\\d\\.\\d{4} $"));
    // With no version argument, VersionText uses the program's own version, which must come out in
    // the dated status-bar form.
    QVERIFY2(form.match(VersionText(4)).hasMatch(), qPrintable(VersionText(4)));
}

void VersionAndNumberFormatTest::numberFormat_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::newRow("0") << 0 << QChar(u'.') << QChar(u' ');
    QTest::newRow("1") << 1 << QChar(u',') << QChar(u' ');
    QTest::newRow("2") << 2 << QChar(u',') << QChar(u'.');
    QTest::newRow("3") << 3 << QChar(u'.') << QChar(u',');
    // A kind outside 0 to 3 gives the same separators as kind 0.
    QTest::newRow("other") << 9 << QChar(u'.') << QChar(u' ');
}

void VersionAndNumberFormatTest::numberFormat() {
    QFETCH(int, kind);
    const NumberFormat f = NumberFormatFor(kind);
    QTEST(f.decimalSeparator, "decimal");
    QTEST(f.thousandSeparator, "thousands");
    QCOMPARE(f.dateSeparator, QChar(u'/'));
    QCOMPARE(f.shortDateFormat, QStringLiteral("dd/MM/yyyy"));

    SetNumberFormat(kind);
    QFETCH(QChar, decimal);
    // What the widgets show must read back with the program's own separator.
    QCOMPARE(QLocale().toString(12345.5, 'f', 1), QStringLiteral("12345") + decimal + QStringLiteral("5"));
    QCOMPARE(CurrentNumberFormat().decimalSeparator, decimal);
}

QTEST_MAIN(VersionAndNumberFormatTest)
#include "qtest_version_and_number_format.moc"
