#pragma once
// The one warning shown whenever printing, previewing or exporting is
// impossible because of the printer set-up.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui_common {

QString PrintProblemText();

// The warning box (warning icon, OK), not yet shown.
std::unique_ptr<QMessageBox> MakePrintProblemBox(QWidget* parent = nullptr);

// Shows the warning modally.
void ShowPrintProblem(QWidget* parent = nullptr);

}  // namespace ui_common
