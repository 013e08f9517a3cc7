#pragma once
// Where no printer is installed, every print command of the program takes one
// road: it offers to write what it prints into a PDF file, naming the operating
// system the program runs on (where a printer would be installed).
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace ui_common {

// The operating system as its users know it ("Debian GNU/Linux 12 (bookworm)").
QString OperatingSystemName();
// "Δεν υπάρχει εγκατεστημένος εκτυπωτής στο λειτουργικό σύστημα (…)."
QString NoPrinterText();
// The question of every print command without a printer.
QString PdfInsteadOfPrinterQuestion();
// What the printer choice says without a printer: prints become PDF files.
QString NoPrinterChoiceText();

// What a print command asks of the desktop about the printer; windows' services
// implement it, tests script it.
class PrinterOrPdfServices {
public:
    virtual ~PrinterOrPdfServices() = default;
    // Whether the system has a printer at all.
    virtual bool printerInstalled() = 0;
    // Where there is none: the question whether to write a PDF file instead, then
    // the file's name (proposed: a name to start from). Nothing when the user declines.
    virtual std::optional<QString> offerPdfFile(QWidget* parent, const QString& proposed) = 0;
};

// The Qt form of the offer: the question, then a save dialog that proposes the
// name in the user's documents folder; ".pdf" is added to a name without it.
std::optional<QString> AskPdfInsteadOfPrinter(QWidget* parent, const QString& proposed);

// Readies the printer of a print command: with a printer installed, as it is;
// otherwise, when the user accepts the offer, a PDF file. False when declined.
// pdfFile: set to the file's name when it is one.
bool PrinterOrPdf(QWidget* parent, PrinterOrPdfServices& services, QPrinter& printer, const QString& proposed,
                  QString* pdfFile = nullptr);

}  // namespace ui_common
