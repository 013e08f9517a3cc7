/*
 * Checks ReadRtf, which turns RTF bytes into a QTextDocument. The tests cover plain text out of
 * escapes, groups and destinations, and refusal of non-RTF input without touching the document.
 * They also cover formats written by TRichText, colour tables, and full fee reports rendered by
 * RenderReportLines, matched against ExpectedReportText. Further tests take a word processor's
 * re-saved file and use read counters to bound the cost of finding formats. RichTextViewTest
 * checks the view's load, save and resize built on the same reader and writer, and main runs both
 * classes in one QApplication.
 */
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "common/cp1253.h"
#include "common/files.h"
#include "report/markup.h"
#include "report/qt/rich_text_view.h"
#include "report/qt/rtf_reader.h"
#include "report/render_report_lines.h"
#include "report/rich_text.h"
#include "tests/report/distinct_colour_runs.h"
#include "tests/report/fee_report_projects.h"

using namespace report;

namespace {

// Selects the single character at position. With a selection, charFormat() gives the format of the
// character before the cursor's position, which is the one at position. The const_cast is needed
// only because QTextCursor takes a non-const document; nothing is edited.
QTextCharFormat FormatAt(const QTextDocument& doc, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

// What a rendered report shows, line by line: the margin and the display text of
// every line that shows at all, cells joined. The document opens with an empty line.
QString ExpectedReportText(const std::vector<std::string>& lines) {
    // Mirrors what the renderer shows. Lines longer than kMaxRichTextLine are left out, and so are
    // lines that show nothing. Each kept line is prefixed with a newline and kMarginSpaces. That
    // leading newline stands for the document's empty first block.
    QString text;
    for (const std::string& line : lines) {
        if (DisplayLength(line) > kMaxRichTextLine) continue;
        std::string shown;
        // Lines longer than one byte that start with 'X' and hold '@' are cell rows. The part
        // after 'X' is split at '@' and the cleaned cells are joined with nothing between them.
        if (line.size() > 1 && line.front() == 'X' && line.find('@') != std::string::npos) {
            for (const std::string& cell : SplitCells(line.substr(1), '@')) shown += CleanRunText(cell);
        } else {
            shown = PlainLineText(line);
        }
        if (shown.empty()) continue;
        text += QLatin1Char('\n') + QString::fromUtf8(common::Cp1253ToUtf8(std::string(kMarginSpaces) + shown));
    }
    return text;
}

}  // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void textThatIsNotRtfLeavesTheDocument_data();
    void textThatIsNotRtfLeavesTheDocument();
    void formatsOfTheWrittenDocument();
    void colourTableWithAnAutomaticEntry();
    void renderedReportReadsBackWithEveryVisibleLine();
    void reportSavedAgainByAWordProcessor();
    void manyDistinctFormatsEachFoundCheaply();
};

// Each row pairs an RTF input with the exact plain text QTextDocument must hold after reading it.
void RtfReaderTest::plainText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const QByteArray& rtf, const char* text) {
        QTest::newRow(name) << rtf << QString::fromUtf8(text);
    };
    row("empty written document", QByteArray::fromStdString(TRichText().GetDocument()), "");
    // Each \par starts a block, so the leading \par gives the opening "\n". \pard and \qc change
    // only the paragraph format, not the text.
    row("paragraphs", "{\\rtf1 \\par a\\par\\pard\\qc b}", "\na\nb");
    // Each font's \fcharset picks the code page for its \' escapes, so the same escaped bytes read
    // differently under \f0, \f1 and \f2.
    row("escapes by the font's character set",
        "{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial;}{\\f1\\fcharset0 Arial;}{\\f2\\fcharset204 Arial;}}"
        "\\f0 \\'c1\\'e2\\'80\\f1 \\'c6\\'d8\\'80\\f2 \\'c1\\'e0}",
        "Αβ€ÆØ€Ба");
    row("document code page", "{\\rtf1\\ansi\\ansicpg1253 \\'c1\\'e2}", "Αβ");
    row("western by default", "{\\rtf1\\ansi \\'c1}", "Á");
    row("raw bytes in the font's character set", "{\\rtf1{\\fonttbl{\\f0\\fcharset161 A;}}\\f0 \xe1\xc6}", "αΖ");
    // \super adds no text, and \{ is a literal brace, so only the characters between the control
    // words remain.
    row("superscripts written by the report", "{\\rtf1 x\\super 0\\super .\\super 5\\super \\{}", "x0.5{");
    // Unknown control words are dropped with their numeric parameter and one space delimiter. For
    // example, "a \foo12 b" keeps "a " and "b", and "\bar-3 c" leaves "c", giving "a bc".
    row("unknown control words", "{\\rtf1 a \\foo12 b\\bar-3 c\\qqqq}", "a bc");
    row("ignorable and known destinations",
        "{\\rtf1 {\\*\\generator X;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}a{\\*\\unknown zz}b"
        "{\\header H}{\\pict 0a0b}}",
        "ab");
    row("unknown group without a star keeps its text", "{\\rtf1 {\\foo a}b}", "ab");
    row("unicode with fallbacks", "{\\rtf1 \\u945?\\u8364?\\uc2 \\u946 ab c\\uc0\\u947 d}", "α€β cγd");
    row("symbols", "{\\rtf1 \\{\\}\\\\ \\tab x\\line y\\~z\\emdash\\-q}", "{}\\ \tx\ny z—q");
    // \bin3 takes the next three bytes as data, so the "}}}" there neither close groups nor show
    // as text.
    row("binary data is passed over", "{\\rtf1 a\\bin3 }}}b}", "ab");
    row("binary picture data is passed over", "{\\rtf1 a{\\pict\\bin4 }}{{}b}", "ab");
    // An unclosed document still yields the text read so far.
    row("document cut short", "{\\rtf1 a{\\b b", "ab");
    // Anything after the outermost group closes is ignored.
    row("text after the end", "{\\rtf1 a}b{c}", "a");
    // \cell becomes a tab and \row a newline.
    row("table cells and rows", "{\\rtf1 a\\cell b\\cell\\row c}", "a\tb\t\nc");
    // Escapes without two hex digits are dropped, and the characters after them are kept.
    row("broken escape", "{\\rtf1 \\'zq\\'4}", "zq");
    row("field result only", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "link");
    row("leading blank lines", "\r\n{\\rtf1 a}", "a");
    row("raw line breaks are no text", "{\\rtf1 a\r\nb\n}", "ab");
    // 5000 nested groups must read without failing, and their text is kept.
    const QByteArray deep = QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "y}";
    row("deep nesting", deep, "xy");
}

// Every row must read successfully and give exactly the expected plain text.
void RtfReaderTest::plainText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    QString error;
    QVERIFY(ReadRtf(rtf.toStdString(), doc, &error));
    QCOMPARE(doc.toPlainText(), text);
}

void RtfReaderTest::textThatIsNotRtfLeavesTheDocument_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain text") << QByteArray("Αμοιβή");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut header") << QByteArray("{\\rt");
    QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
    // Regression: any size was loaded; the largest report is about 12 MB of RTF.
    QByteArray huge("{\\rtf1 ");
    // The header plus kMaxRtfBytes of text puts the input just over the bound by the header's
    // length.
    huge.append(QByteArray(qsizetype(kMaxRtfBytes), 'x'));
    QTest::newRow("above the bound") << huge;
}

// A refused input must report a non-empty error and leave the earlier content, "old", as it was.
void RtfReaderTest::textThatIsNotRtfLeavesTheDocument() {
    QFETCH(QByteArray, text);
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old"));
    QString error;
    QVERIFY(!ReadRtf(text.toStdString(), doc, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(doc.toPlainText(), QStringLiteral("old"));
}

// Writes runs with changing font, charset, style, size and colour, plus a superscript and four
// alignments, then reads every format back.
void RtfReaderTest::formatsOfTheWrittenDocument() {
    TRichText rtf;
    rtf.NewParagraph(Alignment::Left);
    rtf.SetFont("Courier New", kGreekCharset);
    rtf.SetStyle(kBold | kUnderline);
    // RTF sizes are in half points, so size 19 reads back as 9.5 pt and 20 as 10 pt.
    rtf.SetFontSize(19);
    rtf.SetColor(kRed);
    rtf.AddText("a");
    rtf.SetFont("Courier New", kWesternCharset);
    rtf.SetStyle(kItalic | kStrikeOut);
    rtf.SetFontSize(20);
    rtf.SetColor(kGray);
    rtf.AddText("b");
    rtf.SetFont("Arial", kGreekCharset);
    rtf.SetColor(kRed);
    rtf.AddSuperscript("2");
    for (const Alignment a : {Alignment::Center, Alignment::Right, Alignment::Justify}) {
        rtf.NewParagraph(a);
        rtf.AddText("x");
    }
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf.GetDocument(), doc));
    // The written document opens with an empty block. So position 0 is its end, and 'a', 'b' and
    // '2' sit at positions 1, 2 and 3.
    QCOMPARE(doc.toPlainText(), QStringLiteral("\nab2\nx\nx\nx"));

    const QTextCharFormat a = FormatAt(doc, 1);
    QCOMPARE(a.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    QCOMPARE(a.fontPointSize(), 9.5);
    QCOMPARE(a.fontWeight(), int(QFont::Bold));
    QVERIFY(a.fontUnderline());
    QVERIFY(!a.fontItalic());
    QVERIFY(!a.fontStrikeOut());
    QCOMPARE(a.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(a.verticalAlignment(), QTextCharFormat::AlignNormal);

    const QTextCharFormat b = FormatAt(doc, 2);
    QCOMPARE(b.fontPointSize(), 10.0);
    QCOMPARE(b.fontWeight(), int(QFont::Normal));
    QVERIFY(b.fontItalic());
    QVERIFY(b.fontStrikeOut());
    QVERIFY(!b.fontUnderline());
    QCOMPARE(b.foreground().color(), QColor(128, 128, 128));

    const QTextCharFormat sup = FormatAt(doc, 3);
    QCOMPARE(sup.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    QCOMPARE(sup.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(sup.fontPointSize(), 12.0);  // "\plain" resets the size
    QCOMPARE(sup.foreground().color(), QColor(255, 0, 0));

    // Five blocks: the empty first one, "ab2" on the left, then one "x" each centred,
    // right-aligned and justified.
    QCOMPARE(doc.blockCount(), 5);
    QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(doc.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(doc.findBlockByNumber(4).blockFormat().alignment(), Qt::AlignJustify);
}

// The colour table's first entry is empty. \cf1 picks blue, while \cf0 (the automatic entry) and
// \cf7 (past the table's end) leave no foreground set.
void RtfReaderTest::colourTableWithAnAutomaticEntry() {
    QTextDocument doc;
    QVERIFY(ReadRtf("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\cf1 a\\cf0 b\\cf7 c}", doc));
    QCOMPARE(doc.toPlainText(), QStringLiteral("abc"));
    QCOMPARE(FormatAt(doc, 0).foreground().color(), QColor(0, 0, 255));
    QVERIFY(!FormatAt(doc, 1).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!FormatAt(doc, 2).hasProperty(QTextFormat::ForegroundBrush));  // no such entry
}

void RtfReaderTest::renderedReportReadsBackWithEveryVisibleLine() {
    const std::vector<std::string> lines = testing::LargestFeeReport();
    QTextDocument doc;
    QVERIFY(ReadRtf(RenderReportLines(lines, "Courier New", 8, 2, kRed), doc));
    const QString expected = ExpectedReportText(lines);
    const QString text = doc.toPlainText();
    // The size check after the loop catches extra or missing lines when every shared line matched.
    if (text != expected) {
        // Show the first line that differs rather than two texts of megabytes.
        const QStringList got = text.split(QLatin1Char('\n'));
        const QStringList want = expected.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) {
            QCOMPARE(got[i], want[i]);
        }
        QCOMPARE(got.size(), want.size());
    }
    // Guards against both texts being empty or cut short: building 10's totals must be in the
    // text.
    QVERIFY(text.contains(QString::fromUtf8("Σύνολα Αμοιβών ΚΤΙΡΙΟ 10")));
}

// The report of one house of 100 m² with its architectural study, as the program
// wrote it and a word processor (LibreOffice 7.4) saved it again: Unicode escapes
// with fallbacks, style sheet, information and page groups, many control words.
void RtfReaderTest::reportSavedAgainByAWordProcessor() {
    std::string rtf;
    QVERIFY(common::ReadWholeFile(KORVANE_TEST_DATA "/report_resaved_by_word_processor.rtf", rtf));
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc));
    const QString text = doc.toPlainText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A line matches only if it equals the margin spaces followed by the whole given text.
    const auto has = [&](const char* utf8) {
        return lines.contains(QString(kMarginSpaces.size(), QLatin1Char(' ')) + QString::fromUtf8(utf8));
    };
    QVERIFY(has("Υπολογισμός Αμοιβών Μελετών"));
    QVERIFY(has("Υπολογισµός αµοιβών μελετών σύµφωνα µε την Υπουργική Απόφαση ΔΝΣγ /32129/ΦΝ 466"));
    QVERIFY(has(" ΕΡΓΟ : Κατοικία Παπαδόπουλου"));
    QVERIFY(has("Αμοιβή={ 2.10+50.00/[  975.00x100/(178.3x1.435)]^0.33}x 1.06x    975.00x1.435= 13 342.64 €"));
    QVERIFY(!text.contains(QLatin1String("Normal")));       // the style sheet
    QVERIFY(!text.contains(QLatin1String("LibreOffice")));  // the generator
    QVERIFY(!text.contains(QLatin1String("Default Page Style")));
    // The heading must come after the document's opening, and its first character must read back
    // bold and underlined.
    const int heading = text.indexOf(QString::fromUtf8("Υπολογισμός Αμοιβών"));
    QVERIFY(heading > 0);
    QCOMPARE(FormatAt(doc, heading).fontWeight(), int(QFont::Bold));
    QVERIFY(FormatAt(doc, heading).fontUnderline());
}

// A document that gives every run a colour of its own: each run keeps its colour,
// and finding a run's format costs a few comparisons however many formats came
// before (a search through all of them made such files take seconds).
void RtfReaderTest::manyDistinctFormatsEachFoundCheaply() {
    constexpr int kRuns = 20000;
    const std::string rtf = testing::DistinctColourRunsRtf(kRuns);
    QTextDocument doc;
    RtfReadCounts counts;
    QVERIFY(ReadRtf(rtf, doc, nullptr, &counts));
    QCOMPARE(doc.toPlainText(), QString(kRuns, QLatin1Char('x')));
    QCOMPARE(counts.runs, std::size_t{kRuns});
    QCOMPARE(counts.formats, std::size_t{kRuns});
    // At most four comparisons per run on average, so a lookup does not grow with the number of
    // formats made before it.
    QVERIFY2(counts.formatComparisons <= 4 * counts.runs, QByteArray::number(qulonglong(counts.formatComparisons)));
    // Every 997th run plus the last one is sampled; each must keep its own colour.
    for (int run = 0; run < kRuns; run += 997) {
        QCOMPARE(FormatAt(doc, run).foreground().color(), testing::DistinctColour(run));
    }
    QCOMPARE(FormatAt(doc, kRuns - 1).foreground().color(), testing::DistinctColour(kRuns - 1));

    // The report's own few formats are made once each and found again.
    const std::string report = RenderReportLines(testing::ComposedFeeReport(1, 3), "Courier New", 8, 2, kRed);
    // A composed report reuses its formats: fewer than 20 are made across more than 100 runs.
    QVERIFY(ReadRtf(report, doc, nullptr, &counts));
    QVERIFY(counts.formats < 20);
    QVERIFY(counts.runs > 100);
}

class RichTextViewTest : public QObject {
    Q_OBJECT
private slots:
    void savesTheLoadedRtfUnchanged();
    void failedLoadKeepsTheContent();
    void emptyBoxSavesAnEmptyDocument();
    void failedSaveReportsAndKeepsTheOldFile();
    void wholeTextSizeChangesTextAndRtf();
};

// A view filled by RenderReportLines must hold byte for byte the RTF of the string form and show
// the expected text. saveRtf must then replace an existing file with exactly those bytes.
void RichTextViewTest::savesTheLoadedRtfUnchanged() {
    const std::vector<std::string> lines = testing::ComposedFeeReport(2, 3);
    RichTextView view;
    QVERIFY(view.isReadOnly());
    QString error;
    QVERIFY(RenderReportLines(view, lines, "Courier New", 8, 2, &error));
    const std::string rtf = RenderReportLines(lines, "Courier New", 8, 2);
    QCOMPARE(view.rtf(), rtf);
    QCOMPARE(view.toPlainText(), ExpectedReportText(lines));

    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(QStringLiteral("scratch.rtf")).toStdString();
    QVERIFY(common::WriteFileAtomically(path, "old"));
    QVERIFY(view.saveRtf(path));
    std::string saved;
    QVERIFY(common::ReadWholeFile(path, saved));
    QCOMPARE(QByteArray::fromStdString(saved), QByteArray::fromStdString(rtf));
}

// A refused load must keep both the shown text and the stored RTF of the last good load.
void RichTextViewTest::failedLoadKeepsTheContent() {
    RichTextView view;
    QVERIFY(view.loadRtf("{\\rtf1 old}"));
    QString error;
    QVERIFY(!view.loadRtf("not rtf", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(view.toPlainText(), QStringLiteral("old"));
    QCOMPARE(view.rtf(), std::string("{\\rtf1 old}"));
}

// A view never loaded saves the bytes of an empty TRichText document, and ReadRtf accepts those
// bytes.
void RichTextViewTest::emptyBoxSavesAnEmptyDocument() {
    RichTextView view;
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(QStringLiteral("empty.rtf")).toStdString();
    QVERIFY(view.saveRtf(path));
    std::string saved;
    QVERIFY(common::ReadWholeFile(path, saved));
    QCOMPARE(saved, TRichText().GetDocument());
    QTextDocument doc;
    QVERIFY(ReadRtf(saved, doc));
}

// Saving fails because a folder stands at the path. The error is set and the folder is still there
// afterwards.
void RichTextViewTest::failedSaveReportsAndKeepsTheOldFile() {
    RichTextView view;
    QVERIFY(view.loadRtf("{\\rtf1 new}"));
    QTemporaryDir dir;
    // A folder in the file's place cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scratch.rtf")));
    std::string error;
    QVERIFY(!view.saveRtf(dir.filePath(QStringLiteral("scratch.rtf")).toStdString(), &error));
    QVERIFY(!error.empty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("scratch.rtf"))).isDir());
}

// After resizing, both a character early on and the last one (characterCount() - 2, skipping the
// final paragraph separator) are 11 pt. The RTF has \fs22 and no \fs19 left, and it reads back to
// the same text.
void RichTextViewTest::wholeTextSizeChangesTextAndRtf() {
    RichTextView view;
    QVERIFY(RenderReportLines(view, std::vector<std::string>{"*a", "4b"}, "Arial", 8, 2));
    view.setWholeTextPointSize(11);
    QCOMPARE(FormatAt(*view.document(), 7).fontPointSize(), 11.0);
    QCOMPARE(FormatAt(*view.document(), view.document()->characterCount() - 2).fontPointSize(), 11.0);
    QVERIFY(view.rtf().find("\\fs19") == std::string::npos);
    QVERIFY(view.rtf().find("\\fs22 ") != std::string::npos);
    QTextDocument reread;
    QVERIFY(ReadRtf(view.rtf(), reread));
    QCOMPARE(reread.toPlainText(), view.toPlainText());
}

// A QApplication is needed because RichTextView is a widget. Each test object lives in its own
// block, and the exit codes are OR-ed, so a failure in either class makes the status non-zero.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        RtfReaderTest reader;
        status |= QTest::qExec(&reader, argc, argv);
    }
    {
        RichTextViewTest view;
        status |= QTest::qExec(&view, argc, argv);
    }
    return status;
}

#include "qtest_rtf_reader.moc"
