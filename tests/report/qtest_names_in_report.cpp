// The project's names through the tool's report as text, as RTF read back, and on
// the printed pages: each name shows exactly as typed, whatever marker bytes of the
// report markup it holds.
#include <QTextDocument>
#include <QtTest>
#include <map>

#include "common/cp1253.h"
#include "common/json.h"
#include "common/message_sink.h"
#include "report/program_computation_unit.h"
#include "report/qt/rtf_reader.h"
#include "tests/cli/cli_runner.h"

namespace {

// Where each of the nine names stands in the report, as text without the line code.
const QStringList kNameLinePrefixes = {
    QStringLiteral(" ΕΡΓΟ : "),
    QStringLiteral("        "),
    QStringLiteral(" ΤΕΧΝΙΚΟ ΓΡΑΦΕΙΟ : "),
    QStringLiteral("                   "),
    QStringLiteral(" ΔΙΕΥΘΥΝΣΗ       : "),
    QStringLiteral("                   "),
};
// The names given: the title (name 1), 2, 4, 5, 7 and 9.
constexpr int kNameSlots[] = {0, 1, 3, 4, 6, 8};

// Splits UTF-8 output at every newline; empty parts are kept, so output ending in a newline gives
// an empty last line, which matches no name line.
QStringList Lines(const std::string& utf8) {
    return QString::fromStdString(utf8).split(QLatin1Char('\n'));
}

// Widths are of no matter here: every byte 2 mm.
class FixedMeasure : public report::TextMeasure {
public:
    // Width depends only on byte count, so a CP1253 name of n bytes is 2n mm wide whatever its
    // characters.
    double textWidth(const std::string& text, const report::LabelFont&) override { return 2.0 * text.size(); }
    double lineHeight(const report::LabelFont& font) override { return font.size / 2; }
};

// What each printed line shows: its labels' texts one after the other.
QStringList PrintedLines(const std::string& linesOutput) {
    // Each line of the CLI's lines output goes back to CP1253 bytes, because the composer takes
    // those bytes. Then StartReport must come before AddReportLines and BuildBands.
    std::vector<std::string> lines;
    for (const QString& line : Lines(linesOutput)) lines.push_back(common::Utf8ToCp1253(line.toStdString()));
    common::SilentSink sink;
    report::TProgramComputationUnit composer(sink);
    composer.StartReport();
    composer.AddReportLines(lines, 0);
    FixedMeasure measure;
    QStringList printed;
    // Labels are grouped by their line number. Texts on one line are joined in the order the band
    // holds them. The std::map then yields each band's lines in ascending line order.
    for (const report::Band& band : composer.BuildBands({"Courier New", 9}, 4, measure)) {
        std::map<int, std::string> byLine;
        for (const report::BandLabel& label : band.labels) byLine[label.line] += label.text;
        for (const auto& [line, text] : byLine) printed << QString::fromStdString(common::Cp1253ToUtf8(text));
    }
    return printed;
}

}  // namespace

class NamesInReport : public QObject {
    Q_OBJECT
private slots:
    // Each row is one name, and the same name fills every given slot. The rows hold characters
    // that the report markup could read as codes. That covers single ones, repeated ones, a name
    // made of one such character only, and 100 copies in a row.
    void namesShowAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no marker byte") << QStringLiteral("Κατοικία Παπαδόπουλου");
        QTest::newRow("quotes") << QStringLiteral("Έργο «Κτίριο Α»");
        QTest::newRow("at signs") << QStringLiteral("x@y@z");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Μελέτες\\2024");
        QTest::newRow("root signs") << QStringLiteral("©2024½");
        QTest::newRow("every other marker") << QStringLiteral("Α & Β $1 |^ \"Γ\" `Δ` {Ε} ®¶¬ ^«2^« @\"(E");
        QTest::newRow("a bar") << QStringLiteral("|");
        QTest::newRow("100 markers") << QString(100, QChar(0xAB));
        QTest::newRow("the literal mark itself") << QString(QChar(0xF8F9));
    }
    // Builds a project from JSON with nine names and one empty building, and reports it three
    // ways. Each name line must come out whole, with the name exactly as typed.
    void namesShowAsTyped() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string folder = dir.path().toStdString();
        const std::string json = folder + "/p.json", project = folder + "/p.OIKKvrData";

        common::JsonValue names = common::JsonValue::makeArray();
        for (int i = 0; i < 9; ++i) {
            // Slots not in kNameSlots get an empty string, so the nine positions stay in place.
            // For example, i = 2 stays empty while i = 3 gets the name.
            const bool given = std::find(std::begin(kNameSlots), std::end(kNameSlots), i) != std::end(kNameSlots);
            names.push(given ? name.toStdString() : std::string());
        }
        common::JsonValue root = common::JsonValue::makeObject();
        root.set("names", std::move(names));
        common::JsonValue buildings = common::JsonValue::makeArray();
        buildings.push(common::JsonValue::makeObject());
        root.set("buildings", std::move(buildings));
        {
            QFile file(QString::fromStdString(json));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(common::WriteJson(root)));
        }
        // The CLI's new command turns the JSON into the project file; if it fails, its error text
        // is shown.
        const clitest::Result made = clitest::RunCli({"new", "--from", json, "-o", project});
        QVERIFY2(made.code == 0, made.err.c_str());

        const clitest::Result text = clitest::RunCli({"report", project, "--format", "text"});
        QCOMPARE(text.code, 0);
        const clitest::Result rtf = clitest::RunCli({"report", project, "--format", "rtf"});
        QCOMPARE(rtf.code, 0);
        const clitest::Result lines = clitest::RunCli({"report", project, "--format", "lines"});
        QCOMPARE(lines.code, 0);
        // The lines output is laid out the way printing does it, so the printed pages are checked
        // too.
        const QStringList printedLines = PrintedLines(lines.out);
        QTextDocument document;
        QString error;
        QVERIFY2(report::ReadRtf(rtf.out, document, &error), qPrintable(error));

        const QStringList textLines = Lines(text.out);
        const QStringList rtfLines = document.toPlainText().split(QLatin1Char('\n'));
        // The six prefixes pair up with the six given slots. contains() matches whole lines, so
        // any extra or missing byte around the name fails.
        for (const QString& prefix : kNameLinePrefixes) {
            QVERIFY2(textLines.contains(prefix + name), qPrintable(prefix + name));
            // Each line of the RTF read back carries five margin spaces before the text-report
            // form.
            QVERIFY2(rtfLines.contains(QStringLiteral("     ") + prefix + name), qPrintable(prefix + name));
            QVERIFY2(printedLines.contains(prefix + name), qPrintable(prefix + name));
        }
    }
};

// QTEST_MAIN supplies main, which runs every private slot, with data rows where a _data slot
// exists.
QTEST_MAIN(NamesInReport)
#include "qtest_names_in_report.moc"
