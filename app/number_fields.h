#pragma once
// The number fields of the main window (the areas of the uses and τκ) as the user
// typed them. A text that is no number, one that may mean two numbers ("1.200":
// 1 200 or 1,2), or a number no fee can be computed from is shown as wrong and
// named; such a field holds no value (the project keeps none from it), so that no
// fee is priced and no file saved from a value the user did not mean.
#include <QString>

class QLineEdit;

namespace app {

struct NumberCheck {
    bool valid = true;
    // What was read and why the text is wrong ("" when valid).
    QString problem;
    bool ambiguous = false;  // "1.200": the user must say which number is meant
};

// An area in m² as typed (common::ReadTypedNumber, fees::AreaProblem).
NumberCheck CheckArea(const QString& text);
// τκ as typed (fees::TkProblem).
NumberCheck CheckTk(const QString& text);

// Shows the field as wrong (a red background, the problem in its tool tip) or as
// fine again; baseHint is the field's own tool tip.
void ShowNumberCheck(QLineEdit& field, const NumberCheck& check, const QString& baseHint);

// A field left with a text of two readings ("1.200") takes the focus back, its
// text selected, so that the user writes which number is meant (the message is
// the field's tool tip and the status line's).
void KeepFocusWhileAmbiguous(QLineEdit& field, NumberCheck (*check)(const QString&));

}  // namespace app
