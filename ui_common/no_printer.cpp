/*
 * Builds the no-printer texts and the offer to print into a PDF file instead. PrinterOrPdf asks
 * the services whether a printer is installed. If none is, it takes a file name from offerPdfFile,
 * whose Qt form is AskPdfInsteadOfPrinter, and turns the printer to PDF output into that file.
 */
#include "ui_common/no_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>

namespace ui_common {

// Chosen at compile time; on any other system, the kernel type Qt reports.
QString OperatingSystemName() {
    // The family the user knows it by: the system's own product name may be a
    // version number ("Windows 6.1") or a distribution's full title.
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

QString NoPrinterText() {
    return QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής στο λειτουργικό σύστημα (%1).")
        .arg(OperatingSystemName());
}

QString PdfInsteadOfPrinterQuestion() {
    return NoPrinterText() + QStringLiteral("\nΝα γραφτεί η εκτύπωση σε αρχείο PDF;");
}

QString NoPrinterChoiceText() {
    return NoPrinterText() + QStringLiteral(
                                 "\nΚάθε εκτύπωση του προγράμματος προσφέρεται να γραφτεί σε αρχείο PDF."
                                 "\nΓια εκτύπωση σε χαρτί, προσθέστε εκτυπωτή από τις ρυθμίσεις εκτυπωτών του "
                                 "συστήματος.");
}

// Returns nothing when the user cancels, closes the question or cancels the save dialog. A
// relative proposed name goes into the documents folder, or the home folder when there is none, so
// "fees.pdf" starts as "<documents>/fees.pdf". A chosen name with no suffix gets ".pdf": "fees"
// becomes "fees.pdf", while "fees.txt" stays as it is.
std::optional<QString> AskPdfInsteadOfPrinter(QWidget* parent, const QString& proposed) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Εκτύπωση"), PdfInsteadOfPrinterQuestion(),
                    QMessageBox::NoButton, parent);
    box.setAccessibleName(QStringLiteral("Εκτύπωση χωρίς εκτυπωτή"));
    QPushButton* pdf = box.addButton(QStringLiteral("Αρχείο PDF..."), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
    box.setDefaultButton(pdf);
    box.exec();
    if (box.clickedButton() != pdf) return std::nullopt;

    QString start = proposed;
    if (QFileInfo(start).isRelative()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
        start = QDir(folder).filePath(start);
    }
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Εκτύπωση σε αρχείο PDF"), start,
                                                QStringLiteral("PDF (*.pdf)"));
    if (name.isEmpty()) return std::nullopt;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    return name;
}

// With a printer installed, neither the printer nor pdfFile is touched. Only an accepted file name
// switches the output to PDF.
bool PrinterOrPdf(QWidget* parent, PrinterOrPdfServices& services, QPrinter& printer, const QString& proposed,
                  QString* pdfFile) {
    if (services.printerInstalled()) return true;
    const std::optional<QString> file = services.offerPdfFile(parent, proposed);
    if (!file) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    if (pdfFile) *pdfFile = *file;
    return true;
}

}  // namespace ui_common
