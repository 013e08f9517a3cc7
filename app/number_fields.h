#pragma once
// The number fields of the main window (the areas of the uses and τκ) as the user
// typed them. The value stored is always the one the forgiving parser reads
// (ParseDecimal: "12a" is 12, "abc" is 0); a text that does not plainly say that
// number, or a number no fee can be computed from, is shown as wrong and named,
// so that no fee is priced from a value the user did not mean.
#include <QString>

class QLineEdit;

namespace app {

struct NumberCheck {
    bool valid = true;
    // What was read and why the text is wrong ("" when valid).
    QString problem;
};

// The largest area (m²) taken: anything above is a typing error (the command-line
// tool takes the same bound).
inline constexpr double kMaxArea = 1e9;

// An area: a plain number from 0 to kMaxArea (comma or point, blanks as thousands
// separators).
NumberCheck CheckArea(const QString& text);
// τκ: a plain number above 0 that the fee formulas can hold.
NumberCheck CheckTk(const QString& text);

// Shows the field as wrong (a red background, the problem in its tool tip) or as
// fine again; baseHint is the field's own tool tip.
void ShowNumberCheck(QLineEdit& field, const NumberCheck& check, const QString& baseHint);

}  // namespace app
