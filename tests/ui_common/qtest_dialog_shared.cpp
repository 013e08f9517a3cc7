// The routines every window shares: dialog fonts, row helpers,
// the printer-problem warning, message boxes.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "common/ini_store.h"
#include "common/program_folder.h"
#include "tests/ui_common/shared_state.h"
#include "ui_common/dialog_shared.h"
#include "ui_common/message_box_sink.h"
#include "ui_common/no_printer.h"
#include "ui_common/print_problem.h"

using namespace ui_common;

class DialogSharedTest : public QObject {
    Q_OBJECT
private:
    // Shared state, such as the dialog font name, is restored after each test.
    ui_common_test::SharedStateSnapshot m_saved;

private slots:
    void init() { m_saved = ui_common_test::SharedStateSnapshot(); }
    void cleanup() { m_saved.restore(); }

    void dialogFontChoice_data();
    void dialogFontChoice();
    void dialogFontComesFromTheDefaultSettingsFile();
    void dialogFontsKeepStylesAndHints();
    void rowHelpers();
    void printProblemWarning();
    void withoutAPrinterAPdfIsOffered();
    void messageBoxes_data();
    void messageBoxes();
};

// Choice 7 gives Arial and 9 gives Segoe UI. Zero and any other value fall back to MS Sans Serif.
void DialogSharedTest::dialogFontChoice_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("font");
    QTest::newRow("7") << 7 << "Arial";
    QTest::newRow("9") << 9 << "Segoe UI";
    QTest::newRow("0") << 0 << "MS Sans Serif";
    QTest::newRow("other") << 3 << "MS Sans Serif";
}

void DialogSharedTest::dialogFontChoice() {
    QFETCH(int, choice);
    QTEST(DialogFontNameFor(choice), "font");
}

void DialogSharedTest::dialogFontComesFromTheDefaultSettingsFile() {
    QTemporaryDir dir;
    const common::ProgramFolder folder(dir.path().toStdString());
    const common::IniStore store(folder);
    // Written in binary mode so the CRLF line ends reach the file unchanged. FONT=9 should then
    // give Segoe UI.
    std::ofstream(folder.pathWithExtension(".DefaultINI"), std::ios::binary) << "[MAIN]\r\nFONT=9\r\n";
    InitDialogShared(store);
    QCOMPARE(DialogFontName(), QStringLiteral("Segoe UI"));
    // The settings file is korvane.INI inside the program folder.
    QCOMPARE(SettingsIniName(), dir.filePath(QStringLiteral("korvane.INI")));
}

void DialogSharedTest::dialogFontsKeepStylesAndHints() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setToolTip(QStringLiteral("κλείσιμο παράθυρου"));
    auto* heading = new QLabel(&window);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(14);
    heading->setFont(bold);

    SetDialogFontName(QStringLiteral("Arial"));
    // Changes the family on the window and every child. The heading's bold weight and 14-point
    // size must survive the change.
    ApplyDialogFonts(&window);
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    QCOMPARE(button->font().family(), QStringLiteral("Arial"));
    QCOMPARE(heading->font().family(), QStringLiteral("Arial"));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->font().pointSize(), 14);
    // The hints are Greek like every text, whatever the system's language.
    QCOMPARE(button->toolTip(), QStringLiteral("κλείσιμο παράθυρου"));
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
    // a ends at x = 60 (10 + 50), so b goes one pixel after it, at 61.
    PlaceRightOf(a, b);
    QCOMPARE(b->x(), 61);
    // 10 - 40 - 3 = -33: b's right edge ends 3 pixels before a.
    PlaceLeftOf(b, a, 3);
    QCOMPARE(b->x(), 10 - 40 - 3);
    CenterVerticallyOn(a, b);
    // b, 10 high, is centred on a's 30 height: 20 + 10 = 30.
    QCOMPARE(b->y(), 20 + (30 - 10) / 2);

    QWidget* c0 = make({5, 100, 20, 21});
    QWidget* c1 = make({0, 0, 30, 16});
    QWidget* c2 = make({0, 0, 25, 12});
    RowOfCheckBoxes({c0, c1, c2});
    // c0 stays put. Each box follows the one before it with a 1-pixel gap (5 + 20 + 1 = 26, then
    // 26 + 30 + 1 = 57) and is centred on c0's height: 100 + 5/2 = 102, 100 + 9/2 = 104.
    QCOMPARE(c1->pos(), QPoint(26, 102));
    QCOMPARE(c2->pos(), QPoint(57, 104));
    QCOMPARE(c0->pos(), QPoint(5, 100));

    QWidget* b0 = make({0, 9, 75, 25});
    QWidget* b1 = make({0, 9, 75, 25});
    QWidget* b2 = make({300, 9, 75, 25});
    ChainLeft({b0, b1, b2});
    // The last widget stays at 300, and each earlier one goes 75 wide with a 1-pixel gap to its
    // left: 224, then 148.
    QCOMPARE(b1->x(), 300 - 75 - 1);
    QCOMPARE(b0->x(), 300 - 2 * 75 - 2);
}

// The one road of every print command without a printer: the question names the
// system the program runs on, plainly (regression: "Windows 6.1"); the printer
// writes the file the user names.
void DialogSharedTest::withoutAPrinterAPdfIsOffered() {
#if defined(Q_OS_WIN)
    const QString system = QStringLiteral("Windows");
#else
    const QString system = QStringLiteral("Linux");
#endif
    // Both texts must open with the same sentence naming the running system.
    for (const QString& text : {PdfInsteadOfPrinterQuestion(), NoPrinterChoiceText()}) {
        QVERIFY2(text.startsWith(QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής στο λειτουργικό σύστημα (") +
                                 system + QStringLiteral(").\n")),
                 qPrintable(text));
    }
    QVERIFY(PdfInsteadOfPrinterQuestion().endsWith(QStringLiteral("PDF;")));

    struct Scripted : PrinterOrPdfServices {
        bool installed = true;
        std::optional<QString> answer;
        QStringList offers;
        bool printerInstalled() override { return installed; }
        std::optional<QString> offerPdfFile(QWidget*, const QString& proposed) override {
            offers << proposed;
            return answer;
        }
    } services;
    QPrinter printer;
    QString pdf;
    // With a printer installed, nothing is offered and the printer's output file stays empty.
    QVERIFY(PrinterOrPdf(nullptr, services, printer, QStringLiteral("a.pdf"), &pdf));
    QVERIFY(services.offers.isEmpty());
    QVERIFY(printer.outputFileName().isEmpty());
    services.installed = false;
    // No printer and no file named: the call fails and leaves the printer and the name alone.
    QVERIFY(!PrinterOrPdf(nullptr, services, printer, QStringLiteral("a.pdf"), &pdf));
    QVERIFY(printer.outputFileName().isEmpty());
    QVERIFY(pdf.isEmpty());
    services.answer = QStringLiteral("/tmp/β.pdf");
    QVERIFY(PrinterOrPdf(nullptr, services, printer, QStringLiteral("a.pdf"), &pdf));
    // Two offers, one from the declined call and one from this call, both proposing the same name.
    QCOMPARE(services.offers, QStringList(2, QStringLiteral("a.pdf")));
    // Accepting switches the printer to PDF output at the named file, and the same name is handed
    // back through pdf.
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), QStringLiteral("/tmp/β.pdf"));
    QCOMPARE(pdf, QStringLiteral("/tmp/β.pdf"));
}

void DialogSharedTest::printProblemWarning() {
    const QStringList lines = {
        QStringLiteral("Προσοχή!, Η εκτύπωση ή η προεπισκόπηση του τεύχους δεν μπορεί να γίνει,"),
        QStringLiteral("λόγω προβλήματος με τον καθορισμό του εκτυπωτή."),
        QStringLiteral("Κάνε ένα ή περισσότερα από τα ακόλουθα:"),
        // The system the program runs on, not one it was once written for.
        QStringLiteral("*Τοποθέτησε εκτυπωτή στο λειτουργικό σύστημα (%1), αν δεν υπάρχει.").arg(OperatingSystemName()),
        QStringLiteral("*Βεβαιώσου ότι ο εκτυπωτής είναι συνδεδεμένος και ανοιχτός."),
        QStringLiteral("*Επέλεξε άλλον εκτυπωτή."),
        QStringLiteral("*Επανατοποθέτησε τον οδηγό (driver) του εκτυπωτή."),
    };
    // Splitting on newlines compares the warning line by line. Its fourth line names the system
    // OperatingSystemName returns.
    QCOMPARE(PrintProblemText().split(QLatin1Char('\n')), lines);
    const auto box = MakePrintProblemBox();
    QCOMPARE(box->icon(), QMessageBox::Warning);
    // The warning box has an OK button and nothing else.
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->text(), lines.join(QLatin1Char('\n')));
}

void DialogSharedTest::messageBoxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    // Each message kind maps to its own icon: Error to Critical, Warning and Information to their
    // namesakes.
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
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // Plain-text format keeps "<b>x</b>" as literal characters, and the carriage return comes out
    // as a newline.
    QCOMPARE(box->text(), QStringLiteral("Λάθος, δεν μπορεί να διαβάσει αρχείο: <b>x</b>\nτέλος"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(DialogSharedTest)
#include "qtest_dialog_shared.moc"
