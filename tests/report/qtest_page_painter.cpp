// Drawing report pages with Qt: the fonts that stand for the settings' fonts, text
// measured the way it is drawn at any resolution, the painter, the PDF writer and a
// machine without a printer.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "common/cp1253.h"
#include "common/ini_store.h"
#include "common/message_sink.h"
#include "common/version.h"
#include "report/fee_report_output.h"
#include "report/program_computation_unit.h"
#include "report/qt/page_painter.h"
#include "report/qt/pdf_writer.h"
#include "report/qt/qt_printer_output.h"
#include "report/qt/qt_text_measure.h"
#include "report/report.h"

using namespace report;

namespace {

// The leftmost and rightmost columns with ink, or {-1, -1} for a blank image.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area) {
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 160) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QImage BlankPage(int dotsPerInch, PaperSize paper = {100, 40}) {
    const double perMM = dotsPerInch / 25.4;
    QImage image(qRound(paper.width * perMM), qRound(paper.height * perMM), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Why a PDF would not open fitting the window one page at a time (empty when it
// would): its last catalog lacks the settings, or the last cross-reference section
// does not find the `objects` objects it lists where they are.
QString ViewerSettingsFault(const QByteArray& pdf, int objects) {
    const qsizetype catalog = pdf.lastIndexOf("/Type /Catalog");
    if (catalog < 0) return QStringLiteral("no catalog");
    const QByteArray object = pdf.mid(catalog, pdf.indexOf("endobj", catalog) - catalog);
    if (!object.contains("/ViewerPreferences << /FitWindow true >>") || !object.contains("/PageLayout /SinglePage"))
        return QString::fromLatin1(object);
    const QList<QByteArray> xref = pdf.mid(pdf.lastIndexOf("\nxref\n") + 1).split('\n');
    int found = 0;
    for (qsizetype i = 1; i + 1 < xref.size() && !xref[i].startsWith("trailer");) {
        const QList<QByteArray> section = xref[i].split(' ');
        const int first = section.value(0).toInt(), count = section.value(1).toInt();
        for (int k = 0; k < count; ++k) {
            const qsizetype at = xref.value(i + 1 + k).left(10).toLongLong();
            if (!pdf.mid(at).startsWith(QByteArray::number(first + k) + " 0 obj"))
                return QStringLiteral("object %1 is not at %2").arg(first + k).arg(at);
            ++found;
        }
        i += 1 + count;
    }
    return found == objects ? QString() : QStringLiteral("%1 objects updated, not %2").arg(found).arg(objects);
}

class NoPrinterDesktop : public ReportOutputEnvironment {
public:
    TextMeasure& measure() override { return fontMetrics; }
    PrintDateTime now() override { return {}; }
    void showWait(const std::string&) override {}
    void hideWait() override {}
    void setBusyCursor(bool) override {}
    void ShowPrintProblem() override { ++problems; }

    QtTextMeasure fontMetrics;
    int problems = 0;
};

}  // namespace

class PagePainterTest : public QObject {
    Q_OBJECT

private slots:
    // The settings' fonts print in the original where the system has it (Windows),
    // else in the Liberation font of the same metrics.
    void settingsFontsBecomeMetricFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("liberation");
        const QString courier = QStringLiteral("Courier New"), mono = QStringLiteral("Liberation Mono");
        const QString arial = QStringLiteral("Arial"), sans = QStringLiteral("Liberation Sans");
        const QString times = QStringLiteral("Times New Roman"), serif = QStringLiteral("Liberation Serif");
        QTest::newRow("Courier New") << QStringLiteral("Courier New") << false << courier << mono;
        QTest::newRow("letter case") << QStringLiteral("courier new") << false << courier << mono;
        QTest::newRow("Arial") << QStringLiteral("Arial") << false << arial << sans;
        QTest::newRow("Times") << QStringLiteral("Times New Roman") << false << times << serif;
        QTest::newRow("Symbol") << QStringLiteral("Symbol") << false << times << serif;
        QTest::newRow("unknown, fixed") << QStringLiteral("Κανένα Τέτοιο") << true << courier << mono;
        QTest::newRow("unknown") << QStringLiteral("No Such Font") << false << arial << sans;
        QTest::newRow("empty") << QString() << false << arial << sans;
    }
    void settingsFontsBecomeMetricFonts() {
        QFETCH(QString, name);
        QFETCH(bool, fixedPitch);
        QFETCH(QString, original);
        QFETCH(QString, liberation);
        const bool systemHasOriginal = QFontDatabase::families().contains(original, Qt::CaseInsensitive);
        QCOMPARE(PrintFamily(common::Utf8ToCp1253(name.toStdString()), fixedPitch),
                 systemHasOriginal ? original : liberation);
    }

    // Courier New's stand-in has the same metrics: 0.6 em a character, 1.133 em a line.
    void measuresWithTheFontsDesignMetrics() {
        QtTextMeasure measure;
        const LabelFont courier{"Courier New", 10};
        const double em = 10 * 25.4 / 72;
        QVERIFY(qAbs(measure.textWidth(common::Cp("Αμοιβή 13 342.64"), courier) - 16 * 0.6 * em) < 0.01);
        QVERIFY(qAbs(measure.lineHeight(courier) - 1.1328 * em) < 0.01);
        // Bold, italic and a font that does not exist are measured, never zero.
        LabelFont bold = courier;
        bold.style = kBold | kItalic;
        QVERIFY(measure.textWidth("abc", bold) > 0);
        const LabelFont missing{"No Such Font", 8};
        QVERIFY(qAbs(measure.textWidth("Wx", missing) - measure.textWidth("Wx", {"Arial", 8})) < 1e-9);
        // The Symbol font's radical, infinity and sum have widths of their own.
        const LabelFont symbol{"Symbol", 10};
        for (const char* sign : {"\xD6", "\xA5", "\xE5"}) QVERIFY(measure.textWidth(sign, symbol) > 0.5);
    }

    // Text drawn at a screen's or a printer's resolution ends where it was measured to
    // end, so that labels placed one after another never run into each other.
    void drawnTextEndsWhereItWasMeasured_data() {
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QString>("font");
        QTest::newRow("screen, Courier New") << 96 << QStringLiteral("Courier New");
        QTest::newRow("printer, Courier New") << 600 << QStringLiteral("Courier New");
        QTest::newRow("printer, Arial") << 600 << QStringLiteral("Arial");
        QTest::newRow("high, Times") << 1200 << QStringLiteral("Times New Roman");
    }
    void drawnTextEndsWhereItWasMeasured() {
        QFETCH(int, dotsPerInch);
        QFETCH(QString, font);
        QtTextMeasure measure;
        PageItem item;
        item.x = 5;
        item.y = 10;
        item.font = {font.toStdString(), 9};
        const std::string bytes = common::Cp("ΣΥΝΟΛΟ ΑΜΟΙΒΩΝ ΚΤΙΡΙΟΥ 1 = 123 456.78 €W");
        item.text = common::Cp1253ToUtf8(bytes);
        item.w = measure.textWidth(bytes, item.font);
        item.h = measure.lineHeight(item.font);
        PageSet pages;
        pages.paper = {100, 40};
        pages.pages.push_back({1, {item}});
        QImage image = BlankPage(dotsPerInch);
        {
            QPainter painter(&image);
            paintPage(pages, pages.pages[0], painter);
        }
        const double perMM = dotsPerInch / 25.4;
        const auto [first, last] = InkColumns(image, image.rect());
        QVERIFY(first >= 0);
        // Within a pixel and a half, or 0.15 mm, of the measured edges.
        const double slack = std::max(1.5, 0.15 * perMM);
        QVERIFY2(first >= item.x * perMM - slack, qPrintable(QString::number(first)));
        QVERIFY2(last <= (item.x + item.w) * perMM + slack,
                 qPrintable(QStringLiteral("%1 > %2").arg(last).arg((item.x + item.w) * perMM)));
        QVERIFY2(last >= (item.x + item.w) * perMM - 0.6 * perMM - slack, qPrintable(QString::number(last)));
    }

    void picturesLinesAndTheCubeRootSign() {
        PageSet pages;
        pages.paper = {100, 40};
        PageItem root;
        root.kind = PageItemKind::Picture;
        root.picture = "Kvr3root";
        root.x = 10;
        root.y = 10;
        root.w = 6;
        root.h = 6;
        PageItem line;
        line.kind = PageItemKind::Line;
        line.x = 30;
        line.y = 20;
        line.w = 50;
        line.pen = 0.5;
        PageItem header = root;  // a header picture from the settings
        header.picture = "TopImage";
        header.x = 85;
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "BMP");
        pages.pictures["TopImage"] = PictureRecord::fromImageFile(std::string(bmp.constData(), bmp.size()));
        PageItem missing = root;  // a picture that is not there draws nothing
        missing.picture = "Nothing";
        missing.x = 50;
        pages.pages.push_back({1, {root, line, header, missing}});
        QImage image = BlankPage(300);
        {
            QPainter painter(&image);
            paintPage(pages, pages.pages[0], painter);
        }
        const double perMM = 300 / 25.4;
        const auto area = [&](double x, double y, double w, double h) {
            return QRect(qRound(x * perMM), qRound(y * perMM), qRound(w * perMM), qRound(h * perMM));
        };
        const auto [rootFirst, rootLast] = InkColumns(image, area(9, 9, 8, 8));
        QVERIFY(rootFirst >= 0 && rootLast - rootFirst > 4 * perMM);
        const auto [lineFirst, lineLast] = InkColumns(image, area(25, 19, 60, 2));
        QVERIFY(qAbs(lineFirst - 30 * perMM) < 2 && qAbs(lineLast - 80 * perMM) < 2);
        QCOMPARE(image.pixelColor(qRound(88 * perMM), qRound(13 * perMM)), QColor(Qt::red));
        QCOMPARE(InkColumns(image, area(49, 9, 8, 8)).first, -1);
    }

    void pdfCarriesTheDocumentInformation() {
        PageSet pages;
        QByteArray pdf;
        QVERIFY(!RenderPdf(pages, {}, PdfDocumentInfo{}, pdf));  // no pages, no PDF

        PageItem text;
        text.text = "Αμοιβή";
        text.font = {"Arial", 10};
        text.x = 20;
        text.y = 20;
        pages.pages = {{1, {text}}, {2, {text}}};
        PdfDocumentInfo info;
        info.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
        info.document.title = "Σχολείο";
        info.document.author = "Γραφείο & Σία";
        QVERIFY(RenderPdf(pages, {2}, info, pdf));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);  // only the page asked for
        // Text strings in UTF-16 with the byte order mark, the XMP in escaped UTF-8.
        const auto utf16 = [](const QString& text) {
            QByteArray hex = "<FEFF";
            for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
            return hex + '>';
        };
        const QByteArray creator = QByteArray("korvane ") + common::kVersionText;
        for (const QByteArray& entry :
             {"/Title " + utf16(QStringLiteral("Σχολείο")), "/Author " + utf16(QStringLiteral("Γραφείο & Σία")),
              "/Subject " + utf16(QStringLiteral("Τεύχος προεκτιμώμενων αμοιβών")),
              "/Creator " + utf16(QString::fromLatin1(creator)), QByteArray("/CreationDate (D:20260102030405Z)"),
              "<xmp:CreatorTool>" + creator + "</xmp:CreatorTool>",
              QStringLiteral("<rdf:li>Γραφείο &amp; Σία</rdf:li>").toUtf8(),
              QStringLiteral("<rdf:li xml:lang=\"x-default\">Σχολείο</rdf:li>").toUtf8()})
            QVERIFY2(pdf.contains(entry), entry.constData());

        // The viewer opens it fitting the window, one page at a time, in plain and
        // archival form, and as the printer's PDF output writes it where no printer is
        // installed: the catalog's last revision says so, and the last cross-reference
        // section finds every object it names where it is.
        for (const bool archival : {false, true}) {
            info.archival = archival;
            QVERIFY(RenderPdf(pages, {}, info, pdf));
            const QString fault = ViewerSettingsFault(pdf, 2);  // the catalog and the document information
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setDocName(QStringLiteral("Τεύχος"));
        QVERIFY(PrintPageSet(pages, {}, printer));
        QFile printed(file);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        pdf = printed.readAll();
        const QString fault = ViewerSettingsFault(pdf, 1);  // the catalog; the printer's information stays
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QByteArray trailer = pdf.mid(pdf.lastIndexOf("trailer"));
        QVERIFY2(trailer.contains("/Info ") && trailer.contains("/Prev "), trailer.constData());
    }

    // Without a printer the report is not printed and the printer-problem warning shows.
    void printingWithoutAPrinter() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
        QCOMPARE(DefaultPrinterPaper(), (PaperSize{210, 297}));
        common::SilentSink sink;
        common::IniStore ini(QDir::temp().filePath(QStringLiteral("korvane-no.INI")).toStdString(), "");
        TReport report(sink, ini);
        report.ResetToDefaults();
        TProgramComputationUnit composer(sink);
        SetUpFeeReport(report, composer, {common::Cp("*Αμοιβή=1.000,00&€")}, "", "");
        NoPrinterDesktop desktop;
        QtPrinterOutput printer;
        report.setOutputs({&desktop, &printer, nullptr});
        int width = 0, height = 0;
        QVERIFY(!report.RunEntry("REPORT", TReport::kPrintWithWaitMode, 0, width, height));
        QCOMPARE(desktop.problems, 1);
    }

    // The settings' two-sided codes as the printer takes them; off leaves the
    // printer's own choice (a print dialog may just have made it).
    void twoSidedPrinting_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<int>("extended");
        QTest::addColumn<int>("after");
        QTest::newRow("off") << int(QPrinter::DuplexNone) << false << 0 << int(QPrinter::DuplexNone);
        QTest::newRow("off keeps the dialog's choice")
            << int(QPrinter::DuplexShortSide) << false << 0 << int(QPrinter::DuplexShortSide);
        QTest::newRow("the printer's own") << int(QPrinter::DuplexNone) << true << 0 << int(QPrinter::DuplexAuto);
        QTest::newRow("code 2: long edge") << int(QPrinter::DuplexNone) << true << 2 << int(QPrinter::DuplexLongSide);
        QTest::newRow("code 3: short edge")
            << int(QPrinter::DuplexLongSide) << true << 3 << int(QPrinter::DuplexShortSide);
    }
    void twoSidedPrinting() {
        QFETCH(int, before);
        QFETCH(bool, duplex);
        QFETCH(int, extended);
        QTEST(int(DuplexModeFor(duplex, extended, QPrinter::DuplexMode(before))), "after");
    }

    void printerPageNumbers() {
        QCOMPARE(PrinterPageNumbers(5, 0, 0), (std::vector<int>{1, 2, 3, 4, 5}));
        QCOMPARE(PrinterPageNumbers(5, 2, 3), (std::vector<int>{2, 3}));
        QCOMPARE(PrinterPageNumbers(5, 4, 9), (std::vector<int>{4, 5}));
        QCOMPARE(PrinterPageNumbers(5, 7, 9), std::vector<int>{});
    }
};

QTEST_MAIN(PagePainterTest)
#include "qtest_page_painter.moc"
