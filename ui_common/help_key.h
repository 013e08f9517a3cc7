#pragma once
// F1 asks for the help of the window that has the focus: in a dialog it does
// what the dialog's "Βοήθεια" button does.
class QAbstractButton;
class QWidget;

namespace ui_common {

// F1 anywhere in the window clicks the help button while it is shown and enabled.
void BindHelpKey(QWidget& window, QAbstractButton& helpButton);

}  // namespace ui_common
