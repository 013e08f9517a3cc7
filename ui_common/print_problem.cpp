/*
 * Builds the one print-problem warning, naming the operating system in its text, either as a box
 * for the caller or shown modally by ShowPrintProblem.
 */
#include "ui_common/print_problem.h"

#include <QMessageBox>

#include "ui_common/no_printer.h"

namespace ui_common {

QString PrintProblemText() {
    return QStringLiteral(
               "Προσοχή!, Η εκτύπωση ή η προεπισκόπηση του τεύχους δεν μπορεί να γίνει,\n"
               "λόγω προβλήματος με τον καθορισμό του εκτυπωτή.\n"
               "Κάνε ένα ή περισσότερα από τα ακόλουθα:\n"
               "*Τοποθέτησε εκτυπωτή στο λειτουργικό σύστημα (%1), αν δεν υπάρχει.\n"
               "*Βεβαιώσου ότι ο εκτυπωτής είναι συνδεδεμένος και ανοιχτός.\n"
               "*Επέλεξε άλλον εκτυπωτή.\n"
               "*Επανατοποθέτησε τον οδηγό (driver) του εκτυπωτή.")
        .arg(OperatingSystemName());
}

// Returned unshown and owned by the caller, so the box can be checked or changed before it runs.
std::unique_ptr<QMessageBox> MakePrintProblemBox(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Προειδοποίηση"), PrintProblemText(),
                                             QMessageBox::Ok, parent);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void ShowPrintProblem(QWidget* parent) {
    // exec blocks until OK; the box is destroyed at the end of the statement.
    MakePrintProblemBox(parent)->exec();
}

}  // namespace ui_common
